#pragma once

#include "ConnectionSettings.h"
#include "Messages.h"
#include "RecordSet.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>
#include <unordered_map>

class QSqlError;
class QSqlQuery;

namespace data {

enum class ErrorKind {
    None,
    NoConnection, // the database could not be reached or refused the login
    TooLong,      // a text is longer than its column
    NotANumber,   // a text where a money or number column wants a number
    NewerSchema,  // the database was made by a later version of the program
    NotAShop,     // the database is missing, or holds no shop (another program's tables)
    Busy,         // another writer holds the embedded database; a later try may go through
    Other,
};

struct DbError {
    DbError() = default;
    DbError(ErrorKind kind, QString description, QString detail = {})
        : kind(kind)
        , description(std::move(description))
        , detail(std::move(detail)) {}

    ErrorKind kind = ErrorKind::None;
    QString description; // for the clerk, in plain words
    QString detail;      // the database's own text, for the log
    bool failed() const { return kind != ErrorKind::None; }
};

// The only code that talks to the SQL driver. It keeps one connection open and reuses it (with
// its prepared statements); before every action it reads the settings again and reopens the
// connection when they changed, and a connection found dead is reopened once before the action
// is reported as failed. Every value goes in as a bound parameter.
//
// checkConnection(), execute(), insert() and query() report their own failures through
// Messages, each with its routine's name and a colon in front of the description
// ("GetConnection:", "Execute:", "GetRS:"), and hand the caller nothing; run() and runScript()
// are quiet and hand the failure back.
class Database final {
public:
    Database(const SettingsSource& settings, Messages& messages);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    bool checkConnection();
    // rows, when given, receives what the statement returns (an insert, update or delete with
    // "RETURNING").
    bool execute(const QString& statement, const QVariantList& values = {},
                 RecordSet* rows = nullptr);
    // Runs an insert ending in "RETURNING id" and gives the new row's id.
    std::optional<qint64> insert(const QString& statement, const QVariantList& values = {});
    std::optional<RecordSet> query(const QString& query, const QVariantList& values = {});

    DbError run(const QString& statement, const QVariantList& values = {},
                RecordSet* rows = nullptr);
    // Runs statements separated by ";" at line ends, as the schema files are written.
    DbError runScript(const QString& script);
    const DbError& lastError() const { return m_lastError; }
    Backend backend() const;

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

private:
    DbError ensureOpen();
    bool beginTransaction();
    DbError open(const ConnectionSettings& settings);
    DbError perform(const QString& statement, const QVariantList& values, RecordSet* rows);
    DbError performOnce(const QString& statement, const QVariantList& values, RecordSet* rows);
    QSqlQuery* prepared(const QString& statement, DbError& error);
    bool connectionAlive();
    DbError classify(const QSqlError& error) const;
    std::optional<RecordSet> reportQuery(const QString& query, const QVariantList& values);
    void report(const QString& routine, const DbError& error);

    const SettingsSource& m_settings;
    Messages& m_messages;
    const QString m_connectionName;
    ConnectionSettings m_openSettings;
    bool m_open = false;
    int m_transactions = 0;
    std::unordered_map<QString, std::unique_ptr<QSqlQuery>> m_statements;
    DbError m_lastError;
    static constexpr qint64 outageQuietMs = 3000;
    QElapsedTimer m_outageTold;
};

} // namespace data
