#pragma once

#include "ConnectionSettings.h"
#include "Outcome.h"
#include "RecordSet.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>
#include <unordered_map>

class QSqlError;
class QSqlQuery;

namespace data {

// Who works through a connection, as the rows the database writes into its audit trail name
// them: the clerk, a manager approving the one action under way, and the workstation.
struct Actor {
    QString clerk;
    QString approvedBy;
    QString workstation;
};

// The only code that talks to the SQL driver. It keeps one connection open and reuses it (with
// its prepared statements); before every action it reads the settings again and reopens the
// connection when they changed, and a connection found dead is reopened once before the action
// is reported as failed. Every value goes in as a bound parameter.
//
// Nothing here tells the clerk anything: every action hands back what came of it, and a
// failure's technical detail goes to the log.
class Database final {
public:
    explicit Database(const SettingsSource& settings);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    // rows, when given, receives what the statement returns (an insert, update or delete with
    // "RETURNING").
    Outcome run(const QString& statement, const QVariantList& values = {},
                RecordSet* rows = nullptr);
    // Runs an insert ending in "RETURNING id" and gives the new row's id.
    Result<qint64> insert(const QString& statement, const QVariantList& values = {});
    Result<RecordSet> query(const QString& query, const QVariantList& values = {});
    // Runs statements separated by ";" at line ends, as the schema files are written.
    Outcome runScript(const QString& script);
    const Outcome& lastError() const { return m_lastError; }
    Backend backend() const;
    // Where the database is, as the settings say now.
    ConnectionSettings where() const;

    // Everything run between construction and commit() happens as one; without commit() the
    // destructor rolls it back. A connection found dead when the transaction begins is opened
    // again once; when it still cannot begin, active() is false and lastError() says why.
    class Transaction final {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Q_DISABLE_COPY_MOVE(Transaction)
        bool active() const { return m_active; }
        bool commit();

    private:
        Database& m_database;
        bool m_active = false;
    };

    // Closes the connection (a restore needs the database to itself); the next action opens
    // it again.
    void close();

    // How long an action waits on an embedded file another writer holds, in milliseconds, on
    // the connection now open; nothing puts back the settings' wait. A server ignores it.
    void setBusyWait(std::optional<int> milliseconds);

    // Names who works through this connection from its next action on (a reopened connection
    // names them too). The workstation is this computer's host name unless set.
    void setActor(const Actor& actor);
    const Actor& actor() const { return m_actor; }
    // Adds a row to the audit trail, under the actor, for a step no table's trigger sees as
    // one (an import, a changed setting). Run in the step's transaction, it goes or stays with it.
    Outcome recordInTrail(const QString& action, const QString& oldValue, const QString& newValue);

private:
    Outcome ensureOpen();
    bool beginTransaction();
    bool startTransaction();
    Outcome open(const ConnectionSettings& settings);
    Outcome perform(const QString& statement, const QVariantList& values, RecordSet* rows);
    Outcome performOnce(const QString& statement, const QVariantList& values, RecordSet* rows);
    QSqlQuery* prepared(const QString& statement, Outcome& error);
    bool connectionAlive();
    void sendActor();
    Outcome classify(const QSqlError& error) const;

    const SettingsSource& m_settings;
    const QString m_connectionName;
    ConnectionSettings m_openSettings;
    bool m_open = false;
    int m_transactions = 0;
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> m_statements;
    Outcome m_lastError;
    std::optional<int> m_busyWait;
    Actor m_actor;
    bool m_actorSent = false;
};

} // namespace data
