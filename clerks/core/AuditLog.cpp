#include "AuditLog.h"

#include "data/CsvImport.h"

#include <QSysInfo>
#include <pwd.h>
#include <unistd.h>

namespace clerks {

namespace {

QVariant textOrNull(const QString& text, qsizetype longest) {
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text.left(longest));
}

QVariant idOrNull(const std::optional<qint64>& id) {
    return id ? QVariant(*id) : QVariant(QMetaType::fromType<qint64>());
}

} // namespace

QString computerUser() {
    const passwd* user = ::getpwuid(::getuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString();
}

QString workstationName(const QString& note) {
    const QString host = QSysInfo::machineHostName();
    return note.isEmpty() ? host : QStringLiteral("%1 (%2)").arg(host, note);
}

data::Outcome recordAudit(data::Database& database, const AuditEntry& entry) {
    const QString workstation = workstationName(entry.workstationNote);
    return database.run(
        QStringLiteral("INSERT INTO audit (clerk, approvedby, workstation, action, ticket, "
                       "product, oldvalue, newvalue) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {textOrNull(entry.clerk, 50), textOrNull(entry.approvedBy, 50),
         textOrNull(workstation, 100), entry.action.left(50), idOrNull(entry.ticket),
         idOrNull(entry.product), textOrNull(entry.oldValue, 4000),
         textOrNull(entry.newValue, 4000)});
}

data::Report exportAudit(data::Database& database, const QDate& from, const QDate& to,
                         const QString& file) {
    if (!from.isValid() || !to.isValid() || to < from) {
        return data::Outcome(data::ErrorKind::Refused,
                             QStringLiteral("The export needs a first day on or before its last "
                                            "day."));
    }
    // The days are dates the program formats itself, so they go into the statement as text.
    const auto dayStart = [](const QDate& day) {
        return day.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
    };
    return data::exportCsv(
        database, file,
        {QStringLiteral("When"), QStringLiteral("Clerk"), QStringLiteral("Approved By"),
         QStringLiteral("Workstation"), QStringLiteral("Action"), QStringLiteral("Ticket"),
         QStringLiteral("Product"), QStringLiteral("Before"), QStringLiteral("After")},
        QStringLiteral("SELECT at, clerk, approvedby, workstation, action, ticket, product, "
                       "oldvalue, newvalue FROM audit WHERE at >= '%1' AND at < '%2' ORDER BY id")
            .arg(dayStart(from), dayStart(to.addDays(1))));
}

} // namespace clerks
