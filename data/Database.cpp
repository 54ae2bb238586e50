#include "Database.h"

#include "ErrorLog.h"
#include "Logging.h"
#include "NumberFormat.h"
#include "SqliteFunctions.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSysInfo>
#include <QUrl>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Database)
};

} // namespace

namespace data {

namespace {

// Qt keeps connections in a process-wide register by name, so two Database objects must not share
// one. The first is "quillbay-0"; the atomic counter keeps names distinct across threads.
QString nextConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("quillbay-%1").arg(counter.fetchAndAddRelaxed(1));
}

// A text that SQLite's URI form reads as this file; mode "rw" never creates a missing file.
QString sqliteUri(const QString& file) {
    QString uri = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
    return uri + QStringLiteral("?mode=rw");
}

// The schema names its SQLite checks "len_<table>_<column>" (text width) and
// "num_<table>_<column>" (a number column given text).
Outcome classifySqliteCheck(const QString& text) {
    if (text.contains(QStringLiteral("database is locked")) ||
        text.contains(QStringLiteral("database is busy"))) {
        return {ErrorKind::Busy,
                Text::tr("The database is busy: another program or workstation is writing "
                         "to it. Try again in a moment.")};
    }
    static const QRegularExpression check(QStringLiteral("CHECK constraint failed: (len|num)_"
                                                         "([A-Za-z]+)_([A-Za-z0-9]+)"));
    const auto match = check.match(text);
    if (!match.hasMatch()) {
        return {ErrorKind::Other, text};
    }
    const QString column = match.captured(2) + u'.' + match.captured(3);
    if (match.captured(1) == u"len") {
        return {ErrorKind::TooLong, QStringLiteral("value too long for column %1").arg(column)};
    }
    return {ErrorKind::NotANumber, QStringLiteral("invalid number for column %1").arg(column)};
}

Outcome classifyPostgres(const QSqlError& error, const QString& text) {
    // The server's errors are told apart by their SQLSTATE code, because the message text changes
    // with the server's language.
    const QString state = error.nativeErrorCode();
    if (state == u"22001") {
        return {ErrorKind::TooLong, text};
    }
    if (state == u"22P02" || state == u"22003") {
        return {ErrorKind::NotANumber, text};
    }
    return {ErrorKind::Other, text};
}

// Why the shop's database could not be opened, in the clerk's words: a refused password or an
// unknown login or database says so (the owner puts it right), anything else is a server out
// of reach.
QString connectionFailureText(const ConnectionSettings& settings, const QString& serverText) {
    if (settings.backend == Backend::Sqlite) {
        return Text::tr("The shop's database file %1 cannot be opened.").arg(settings.file);
    }
    if (serverText.contains(QStringLiteral("password authentication failed")) ||
        serverText.contains(QStringLiteral("no password supplied"))) {
        return Text::tr("The shop's database server refused the password of the login %1. Ask "
                        "the shop's owner to set this computer's password for it.")
            .arg(settings.login);
    }
    if (serverText.contains(QStringLiteral("role \"")) &&
        serverText.contains(QStringLiteral("does not exist"))) {
        return Text::tr("The shop's database server has no login %1. Ask the shop's owner to "
                        "check this computer's connection settings.")
            .arg(settings.login);
    }
    if (serverText.contains(QStringLiteral("database \"")) &&
        serverText.contains(QStringLiteral("does not exist"))) {
        return Text::tr("The shop's database server has no database %1. Ask the shop's owner to "
                        "check this computer's connection settings.")
            .arg(settings.databaseName);
    }
    return Text::tr("The shop's database server cannot be reached. Check that it is running and "
                    "that this computer is on its network.");
}

// The server's first line without its "ERROR:" and code, as a clerk can read it.
QString firstLine(QString text) {
    static const QRegularExpression code(QStringLiteral("\\s*\\([0-9A-Z]{5}\\)\\s*$"));
    // The later lines go first, then the prefix, then the code: "ERROR:  no such shop (12345)"
    // followed by a detail line ends as "no such shop".
    text = text.section(u'\n', 0, 0).trimmed();
    if (text.startsWith(QStringLiteral("ERROR:"))) {
        text = text.mid(6).trimmed();
    }
    return text.remove(code);
}

// What the clerk reads for a failure: one sentence in plain words.
QString plainWords(const Outcome& error) {
    switch (error.kind) {
    case ErrorKind::TooLong:
        return Text::tr("A text is longer than its field holds.");
    case ErrorKind::NotANumber:
        return Text::tr("A value must be a number, like 1000.00.");
    case ErrorKind::Busy:
    case ErrorKind::None:
    case ErrorKind::NewerSchema:
    case ErrorKind::NotAShop:
    case ErrorKind::Refused:
    case ErrorKind::NotFound:
    case ErrorKind::Gone:
        return error.description;
    case ErrorKind::NoConnection:
    case ErrorKind::Other:
        break;
    }
    const QString line = firstLine(error.description);
    return line.isEmpty() ? Text::tr("The database refused the change.") : line;
}

} // namespace

// No connection is made here; the first statement or transaction opens it through ensureOpen.
Database::Database(const SettingsSource& settings)
    : m_settings(settings)
    , m_connectionName(nextConnectionName()) {
    m_actor.workstation = QSysInfo::machineHostName();
}

Database::~Database() {
    close();
}

ConnectionSettings Database::where() const {
    return m_settings.read();
}

Backend Database::backend() const {
    // While a connection is open, its own settings answer: the stored ones may have changed since
    // and take effect at the next ensureOpen outside a transaction.
    return m_open ? m_openSettings.backend : m_settings.read().backend;
}

void Database::close() {
    // The prepared queries hold on to the connection, so they must be gone before it is removed.
    // The `false` below fetches the connection without opening it, and closing twice does no harm.
    m_statements.clear();
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
    m_open = false;
}

void Database::setBusyWait(std::optional<int> milliseconds) {
    // The wait is kept for later connections as well as applied to the open one; nothing given
    // brings back the timeout from the settings.
    m_busyWait = milliseconds;
    if (!m_open || m_openSettings.backend != Backend::Sqlite) {
        return; // a connection opened later takes it from the start
    }
    QSqlQuery pragma(QSqlDatabase::database(m_connectionName, false));
    pragma.exec(QStringLiteral("PRAGMA busy_timeout = %1")
                    .arg(milliseconds.value_or(m_openSettings.busyTimeoutMs)));
}

Outcome Database::open(const ConnectionSettings& settings) {
    close();
    const bool sqlite = settings.backend == Backend::Sqlite;
    QSqlDatabase db = QSqlDatabase::addDatabase(
        sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), m_connectionName);
    if (sqlite) {
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1")
                                 .arg(m_busyWait.value_or(settings.busyTimeoutMs)));
        db.setDatabaseName(sqliteUri(settings.file));
    } else {
        db.setConnectOptions(QStringLiteral("connect_timeout=5"));
        db.setHostName(settings.serverName);
        db.setPort(settings.port);
        db.setDatabaseName(settings.databaseName);
        db.setUserName(settings.login);
    }
    if (!db.open()) {
        const QSqlError error = db.lastError();
        QString text = error.databaseText().trimmed();
        if (text.isEmpty()) {
            text = error.text().trimmed();
        }
        db = QSqlDatabase();
        close();
        logFailure(QStringLiteral("connection failed"), text);
        qCInfo(dataLog).noquote() << "connection failed:" << text;
        return {ErrorKind::NoConnection, connectionFailureText(settings, text), text};
    }
    m_open = true;
    m_openSettings = settings;
    if (sqlite) {
        QSqlQuery pragma(db);
        pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        // A big shop's lists and searches read from a page cache of 32 MB. The file is not
        // mapped: its mapped pages would count as the program's memory, up to the whole file.
        pragma.exec(QStringLiteral("PRAGMA cache_size = -32768"));
        addSearchFunctions(db);
        addActorFunction(db, &m_actor);
    } else {
        // Statements are planned for the values they are run with: a search "begins with"
        // uses its index only when the planner sees the text.
        QSqlQuery setting(db);
        setting.exec(QStringLiteral("SET plan_cache_mode = force_custom_plan"));
        // A clerk's statements each read a screen of rows: starting parallel workers for one
        // takes longer than the reading, and twenty workstations' workers would crowd the
        // server's cores.
        setting.exec(QStringLiteral("SET max_parallel_workers_per_gather = 0"));
    }
    sendActor();
    return {};
}

Outcome Database::ensureOpen() {
    // Within a transaction neither changed settings nor a changed actor are acted on; both wait
    // for the first call after it ends.
    if (m_transactions > 0) {
        return {};
    }
    const ConnectionSettings settings = m_settings.read();
    if (!m_open || settings != m_openSettings) {
        if (Outcome error = open(settings); error.failed()) {
            return error;
        }
    }
    // A fresh connection has been sent the actor by open. This serves an actor set since then, and
    // tries again after a failed sending.
    if (!m_actorSent) {
        sendActor();
    }
    return {};
}

// On a server the new actor travels with the next ensureOpen outside a transaction, so it must be
// set before the transaction whose rows are to bear its name.
void Database::setActor(const Actor& actor) {
    m_actor = actor;
    if (m_actor.workstation.isEmpty()) {
        m_actor.workstation = QSysInfo::machineHostName();
    }
    m_actorSent = false;
}

Outcome Database::recordInTrail(const QString& action, const QString& oldValue,
                                const QString& newValue) {
    // Going through run makes the entry part of a transaction already under way. The action is cut
    // to 50 units and bound as text even when empty.
    return run(QStringLiteral("INSERT INTO audit (clerk, approvedby, workstation, action, "
                              "oldvalue, newvalue) VALUES (?, ?, ?, ?, ?, ?)"),
               {textOrNull(m_actor.clerk, 50), textOrNull(m_actor.approvedBy, 50),
                textOrNull(m_actor.workstation, 100), action.left(50), textOrNull(oldValue, 4000),
                textOrNull(newValue, 4000)});
}

void Database::sendActor() {
    // An embedded connection reads the actor through its own function as each row is written.
    // A server keeps it as settings of the session, set outside any transaction so that no
    // rollback takes them back.
    m_actorSent = true;
    if (m_openSettings.backend == Backend::Sqlite) {
        return;
    }
    QSqlQuery setting(QSqlDatabase::database(m_connectionName, false));
    // PostgreSQL's SET takes no bound values, but set_config does; its `false` makes the setting
    // last for the session, not just for one transaction.
    setting.prepare(QStringLiteral("SELECT set_config('quillbay.clerk', ?, false), "
                                   "set_config('quillbay.approvedby', ?, false), "
                                   "set_config('quillbay.workstation', ?, false)"));
    setting.addBindValue(m_actor.clerk);
    setting.addBindValue(m_actor.approvedBy);
    setting.addBindValue(m_actor.workstation);
    if (!setting.exec()) {
        // The flag is taken back so that the next ensureOpen tries again; the failure is logged
        // but does not stop the caller's statement.
        m_actorSent = false;
        logFailure(QStringLiteral("naming the clerk failed"), setting.lastError().text());
    }
}

Outcome Database::classify(const QSqlError& error) const {
    QString text = error.databaseText().trimmed();
    if (text.isEmpty()) {
        text = error.text().trimmed();
    }
    Outcome classified = m_openSettings.backend == Backend::Sqlite ? classifySqliteCheck(text)
                                                                   : classifyPostgres(error, text);
    // The database's own words are kept in `detail` for the log, since plainWords replaces the
    // description. It chooses by kind, so the classifying must come first.
    classified.detail = error.nativeErrorCode() + u' ' + error.text();
    classified.description = plainWords(classified);
    return classified;
}

QSqlQuery* Database::prepared(const QString& statement, Outcome& error) {
    auto found = m_statements.find(statement);
    if (found != m_statements.end()) {
        return found->second.get();
    }
    // The exact text is the key. When 128 are held, the next new one empties the whole store, so a
    // returned pointer is good only until another statement is prepared or the connection closes.
    if (m_statements.size() >= 128) {
        m_statements.clear();
    }
    auto query = std::make_unique<QSqlQuery>(QSqlDatabase::database(m_connectionName, false));
    query->setForwardOnly(true);
    // High precision has numbers fetched as text where the driver supports it, so exact amounts
    // are not rounded through a double.
    query->setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query->prepare(statement)) {
        error = classify(query->lastError());
        return nullptr;
    }
    return m_statements.emplace(statement, std::move(query)).first->second.get();
}

namespace {

RecordSet readRows(QSqlQuery& query) {
    // The names are read before the first row, so an empty result still has its columns.
    const QSqlRecord record = query.record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i) {
        columns.append(record.fieldName(i));
    }
    QList<QVariant> values;
    const int width = static_cast<int>(columns.size());
    while (query.next()) {
        for (int i = 0; i < width; ++i) {
            // The values lie in one flat list, row after row: with 3 columns, row 2 and column 1,
            // both counted from 0, are at 2 * 3 + 1 = 7.
            values.append(query.value(i));
        }
    }
    return RecordSet(columns, std::move(values));
}

} // namespace

Outcome Database::performOnce(const QString& statement, const QVariantList& values,
                              RecordSet* rows) {
    // A statement without values runs as it is, in one round trip; one with values is
    // prepared once and kept for the next call.
    QSqlQuery direct(QSqlDatabase::database(m_connectionName, false));
    QSqlQuery* query = &direct;
    Outcome error;
    if (values.isEmpty()) {
        direct.setForwardOnly(true);
        direct.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!direct.exec(statement)) {
            return classify(direct.lastError());
        }
    } else {
        query = prepared(statement, error);
        if (!query) {
            return error;
        }
        for (qsizetype i = 0; i < values.size(); ++i) {
            // Values are bound by position over those of the last call, so each call must give one
            // for every placeholder.
            query->bindValue(static_cast<int>(i), values[i]);
        }
        if (!query->exec()) {
            error = classify(query->lastError());
            query->finish();
            return error;
        }
    }
    if (rows) {
        *rows = readRows(*query);
    }
    // The rows have been copied, so the cursor can be released. A kept SQLite statement left in
    // mid-read would go on holding its read lock.
    query->finish();
    return {};
}

bool Database::connectionAlive() {
    const QSqlDatabase connection = QSqlDatabase::database(m_connectionName, false);
    if (!connection.isOpen()) {
        return false;
    }
    // isOpen tells only what Qt believes; a lost server shows itself when a statement is really
    // sent.
    QSqlQuery probe(connection);
    return probe.exec(QStringLiteral("SELECT 1"));
}

Outcome Database::perform(const QString& statement, const QVariantList& values, RecordSet* rows) {
    Outcome error = ensureOpen();
    if (error.failed()) {
        return error;
    }
    error = performOnce(statement, values, rows);
    // Success and the recognised failures return without a probe, so the extra round trip is paid
    // only after an unexplained one. Within a transaction nothing is retried, because its earlier
    // statements would be lost with the connection.
    if (error.kind != ErrorKind::Other || m_transactions > 0 || connectionAlive()) {
        return error;
    }
    // The connection died under us (a server restart, a dropped network): open a new one
    // and try once more.
    error = open(m_settings.read());
    if (error.failed()) {
        return error;
    }
    return performOnce(statement, values, rows);
}

Outcome Database::run(const QString& statement, const QVariantList& values, RecordSet* rows) {
    const bool timed = dataLog().isDebugEnabled();
    QElapsedTimer timer;
    if (timed) {
        timer.start();
    }
    m_lastError = perform(statement, values, rows);
    if (timed) {
        qCDebug(dataLog).noquote() << QStringLiteral("%1 ms, %2 values, %3 rows:")
                                          .arg(double(timer.nsecsElapsed()) / 1e6, 0, 'f', 3)
                                          .arg(values.size())
                                          .arg(rows ? rows->count() : 0)
                                   << statement.simplified();
    }
    if (m_lastError.failed()) {
        qCDebug(dataLog).noquote()
            << "failed:" << statement.simplified() << "::" << m_lastError.detail;
        logFailure(QStringLiteral("statement failed"),
                   statement.simplified() + QStringLiteral(" :: ") + m_lastError.detail +
                       QStringLiteral(" :: ") + m_lastError.description);
    }
    return m_lastError;
}

Result<qint64> Database::insert(const QString& statement, const QVariantList& values) {
    RecordSet rows;
    if (run(statement, values, &rows).failed()) {
        return m_lastError;
    }
    if (rows.eof()) {
        return Outcome(ErrorKind::Other, Text::tr("The new record was not added."));
    }
    return rows.value(0).toLongLong();
}

Result<RecordSet> Database::query(const QString& query, const QVariantList& values) {
    RecordSet rows;
    if (run(query, values, &rows).failed()) {
        return m_lastError;
    }
    return rows;
}

namespace {

// The statements of a script: each ends with ";" at a line end, except inside a "$$" quoted
// function body. Comment lines are left out.
QStringList scriptStatements(const QString& script) {
    QStringList statements;
    QString statement;
    const auto finish = [&] {
        statement = statement.trimmed();
        if (statement.endsWith(u';')) {
            statement.chop(1);
        }
        if (!statement.isEmpty()) {
            statements.append(statement);
        }
        statement.clear();
    };
    for (const QString& line : script.split(u'\n')) {
        if (line.trimmed().startsWith(QStringLiteral("--"))) {
            continue;
        }
        statement += line + u'\n';
        // An even count of "$$" means no body is open. After "AS $$" the count is 1 and inner
        // lines ending in ";" stay together; the closing "$$ LANGUAGE plpgsql;" makes it 2 and
        // ends the statement.
        if (line.trimmed().endsWith(u';') && statement.count(QStringLiteral("$$")) % 2 == 0) {
            finish();
        }
    }
    // This takes a last statement that has no ";", and adds nothing when only blank lines are
    // left.
    finish();
    return statements;
}

} // namespace

Outcome Database::runScript(const QString& script) {
    // The first failure ends the script, and the statements before it stay done unless the caller
    // holds a Transaction around the call.
    for (const QString& statement : scriptStatements(script)) {
        Outcome error = ensureOpen();
        if (!error.failed()) {
            QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
            if (!query.exec(statement)) {
                error = classify(query.lastError());
            }
        }
        if (error.failed()) {
            m_lastError = error;
            return error;
        }
    }
    return {};
}

Database::Transaction::Transaction(Database& database)
    : m_database(database) {
    // The count rises only after a successful start, because beginTransaction refuses when it is
    // above zero. A second Transaction inside the first is therefore inactive, and its end touches
    // nothing.
    m_active = m_database.beginTransaction();
    if (m_active) {
        ++m_database.m_transactions;
    }
}

Database::Transaction::~Transaction() {
    if (m_active) {
        --m_database.m_transactions;
        QSqlDatabase::database(m_database.m_connectionName, false).rollback();
    }
}

bool Database::Transaction::commit() {
    if (!m_active) {
        return false;
    }
    m_active = false;
    --m_database.m_transactions;
    QSqlDatabase connection = QSqlDatabase::database(m_database.m_connectionName, false);
    if (connection.commit()) {
        return true;
    }
    m_database.m_lastError = m_database.classify(connection.lastError());
    if (!m_database.m_lastError.failed()) {
        m_database.m_lastError = {ErrorKind::Other, Text::tr("The change was not saved.")};
    }
    connection.rollback();
    return false;
}

// On the embedded file a change takes the file's write lock at its start (waiting for it as
// long as the busy wait allows): two changes that both read first and then write would
// otherwise find, at their first write, that neither can go on, and one is refused at once.
bool Database::startTransaction() {
    QSqlDatabase connection = QSqlDatabase::database(m_connectionName, false);
    if (m_openSettings.backend != Backend::Sqlite) {
        return connection.transaction();
    }
    QSqlQuery begin(connection);
    if (begin.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        return true;
    }
    m_lastError = classify(begin.lastError());
    return false;
}

bool Database::beginTransaction() {
    if (m_transactions > 0) {
        m_lastError = {ErrorKind::Other, Text::tr("A change is already under way.")};
        return false;
    }
    m_lastError = ensureOpen();
    if (m_lastError.failed()) {
        return false;
    }
    if (startTransaction()) {
        return true;
    }
    // A server restart leaves a dead connection that only a statement notices.
    if (!connectionAlive()) {
        m_lastError = open(m_settings.read());
        if (!m_lastError.failed() && startTransaction()) {
            return true;
        }
    }
    if (!m_lastError.failed()) {
        m_lastError = classify(QSqlDatabase::database(m_connectionName, false).lastError());
    }
    if (!m_lastError.failed()) {
        m_lastError = {ErrorKind::Other, Text::tr("The change could not be started.")};
    }
    return false;
}

} // namespace data
