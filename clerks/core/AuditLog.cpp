#include "AuditLog.h"

#include <QSysInfo>

namespace clerks {

namespace {

QVariant textOrNull(const QString& text, qsizetype longest) {
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text.left(longest));
}

QVariant idOrNull(const std::optional<qint64>& id) {
    return id ? QVariant(*id) : QVariant(QMetaType::fromType<qint64>());
}

} // namespace

data::Outcome recordAudit(data::Database& database, const AuditEntry& entry) {
    return database.run(
        QStringLiteral("INSERT INTO audit (clerk, approvedby, workstation, action, ticket, "
                       "product, oldvalue, newvalue) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {textOrNull(entry.clerk, 50), textOrNull(entry.approvedBy, 50),
         textOrNull(QSysInfo::machineHostName(), 100), entry.action.left(50),
         idOrNull(entry.ticket), idOrNull(entry.product), textOrNull(entry.oldValue, 4000),
         textOrNull(entry.newValue, 4000)});
}

} // namespace clerks
