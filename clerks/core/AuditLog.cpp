/*
 * Writes rows to the audit table and reads them back, as pages for a view or as one CSV file.
 * recordAudit leaves the id and the time to the database. For reading, a filter becomes a WHERE
 * text and a list of values in the same order, and the rows come newest id first, so the last id
 * of one page serves as `before` for the next. The stored words and keys stay untouched in the
 * rows; auditActionText and auditValueText turn them into captions for display.
 */
#include "AuditLog.h"

#include "Roles.h"
#include "data/CsvImport.h"
#include "data/NumberFormat.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <pwd.h>
#include <unistd.h>

namespace clerks {

namespace {

// A missing id becomes a null that still has the integer type, not an invalid QVariant. An id of 0
// counts as present.
QVariant idOrNull(const std::optional<qint64>& id) {
    return id ? QVariant(*id) : QVariant(QMetaType::fromType<qint64>());
}

// The null test comes first because toLongLong() turns a null into 0, which would read as a real
// id.
std::optional<qint64> idOf(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional(value.toLongLong());
}

// The fixed, zero-padded format makes comparing as text give the order in time. The zeros in the
// pattern are plain characters, so the result is the day's midnight.
QString dayStart(const QDate& day) {
    return day.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}

// The conditions of the filter, each with its values bound.
QString auditConditions(const AuditFilter& filter, std::optional<qint64> before,
                        QVariantList& values) {
    // The range is half open: for 3 to 5 March it runs from midnight on the 3rd up to, but not
    // including, midnight on the 6th. The last day is thus covered to its end, whatever fraction
    // of a second a time carries.
    QStringList conditions = {QStringLiteral("at >= ?"), QStringLiteral("at < ?")};
    values = {dayStart(filter.from), dayStart(filter.to.addDays(1))};
    if (!filter.clerk.trimmed().isEmpty()) {
        conditions.append(
            QStringLiteral("(lower(clerk) = lower(?) OR lower(approvedby) = lower(?))"));
        // The same name is bound twice, once for each question mark; values must keep the order of
        // the conditions.
        values << filter.clerk.trimmed() << filter.clerk.trimmed();
    }
    if (filter.ticket) {
        conditions.append(QStringLiteral("ticket = ?"));
        values << *filter.ticket;
    }
    const QString product = filter.product.trimmed();
    if (!product.isEmpty()) {
        // The text may be an id or a part number, so both are tried: "4711" finds product 4711 and
        // also a product whose part number is 4711. "AB-12" is no number, so -1 fills the first
        // question mark and the part number decides.
        bool number = false;
        const qint64 id = product.toLongLong(&number);
        conditions.append(QStringLiteral("(product = ? OR product IN (SELECT id FROM product "
                                         "WHERE upper(trim(partnumber)) = upper(?)))"));
        values << (number ? id : qint64(-1)) << product;
    }
    // Paging by id rather than by offset keeps pages steady: rows added while someone reads get
    // higher ids and do not shift older ones.
    if (before) {
        conditions.append(QStringLiteral("id < ?"));
        values << *before;
    }
    return conditions.join(QStringLiteral(" AND "));
}

} // namespace

data::Result<QList<AuditRow>> readAudit(data::Database& database, const AuditFilter& filter,
                                        std::optional<qint64> before, int limit) {
    QVariantList values;
    // This call fills `values`, so it must come before the query. The conditions hold question
    // marks instead of typed text, so a percent sign in a filter cannot disturb the arg() calls
    // below.
    const QString where = auditConditions(filter, before, values);
    const auto rows = database.query(
        QStringLiteral("SELECT id, at, clerk, approvedby, workstation, action, ticket, product, "
                       "oldvalue, newvalue FROM audit WHERE %1 ORDER BY id DESC LIMIT %2")
            .arg(where)
            .arg(limit),
        values);
    if (!rows) {
        return rows.failure();
    }
    QList<AuditRow> found;
    // The loop moves a copy of the record set, as the result itself is const.
    for (data::RecordSet row = *rows; !row.eof(); row.moveNext()) {
        const auto text = [&](const char16_t* column) {
            return data::storedText(row.value(column)).trimmed();
        };
        AuditRow entry;
        entry.id = row.value(u"id").toLongLong();
        entry.at =
            data::storedDateTime(row.value(u"at")).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        entry.clerk = text(u"clerk");
        entry.approvedBy = text(u"approvedby");
        entry.workstation = text(u"workstation");
        entry.action = text(u"action");
        entry.ticket = idOf(row.value(u"ticket"));
        entry.product = idOf(row.value(u"product"));
        entry.oldValue = text(u"oldvalue");
        entry.newValue = text(u"newvalue");
        found.append(entry);
    }
    return found;
}

namespace {

// The actions the program and the database's triggers write, by their stored words.
const char* const actionTexts[] = {
    QT_TRANSLATE_NOOP("AuditActions", "sign-in"),
    QT_TRANSLATE_NOOP("AuditActions", "failed sign-in"),
    QT_TRANSLATE_NOOP("AuditActions", "approval"),
    QT_TRANSLATE_NOOP("AuditActions", "refused approval"),
    QT_TRANSLATE_NOOP("AuditActions", "clerk added"),
    QT_TRANSLATE_NOOP("AuditActions", "clerk removed"),
    QT_TRANSLATE_NOOP("AuditActions", "role changed"),
    QT_TRANSLATE_NOOP("AuditActions", "setting changed"),
    QT_TRANSLATE_NOOP("AuditActions", "logo changed"),
    QT_TRANSLATE_NOOP("AuditActions", "restore"),
    QT_TRANSLATE_NOOP("AuditActions", "ticket created"),
    QT_TRANSLATE_NOOP("AuditActions", "ticket changed"),
    QT_TRANSLATE_NOOP("AuditActions", "ticket finalized"),
    QT_TRANSLATE_NOOP("AuditActions", "ticket removed"),
    QT_TRANSLATE_NOOP("AuditActions", "line added"),
    QT_TRANSLATE_NOOP("AuditActions", "line changed"),
    QT_TRANSLATE_NOOP("AuditActions", "line removed"),
    QT_TRANSLATE_NOOP("AuditActions", "payment added"),
    QT_TRANSLATE_NOOP("AuditActions", "payment changed"),
    QT_TRANSLATE_NOOP("AuditActions", "payment removed"),
    QT_TRANSLATE_NOOP("AuditActions", "product added"),
    QT_TRANSLATE_NOOP("AuditActions", "product changed"),
    QT_TRANSLATE_NOOP("AuditActions", "product removed"),
    QT_TRANSLATE_NOOP("AuditActions", "price changed"),
    QT_TRANSLATE_NOOP("AuditActions", "cost changed"),
    QT_TRANSLATE_NOOP("AuditActions", "stock changed"),
    QT_TRANSLATE_NOOP("AuditActions", "appointment booked"),
    QT_TRANSLATE_NOOP("AuditActions", "appointment moved"),
    QT_TRANSLATE_NOOP("AuditActions", "appointment removed"),
    QT_TRANSLATE_NOOP("AuditActions", "car booked"),
    QT_TRANSLATE_NOOP("AuditActions", "car arrived"),
    QT_TRANSLATE_NOOP("AuditActions", "car in bay"),
    QT_TRANSLATE_NOOP("AuditActions", "car done"),
    QT_TRANSLATE_NOOP("AuditActions", "car picked up"),
    QT_TRANSLATE_NOOP("AuditActions", "import customer"),
    QT_TRANSLATE_NOOP("AuditActions", "import product"),
};

} // namespace

// The stored word is itself the translation key. A word that is not in the table comes back
// unchanged, so a row with a new action still shows something readable.
QString auditActionText(const QString& action) {
    for (const char* known : actionTexts) {
        if (action == QLatin1String(known)) {
            return QCoreApplication::translate("AuditActions", known);
        }
    }
    return action;
}

QString auditValueText(const QString& action, const QString& value) {
    // ClerkStore::approve stores the permission's key as the new value. A key that
    // permissionFromKey does not know is shown as stored.
    if (action == u"approval" || action == u"refused approval") {
        const auto permission = permissionFromKey(value);
        return permission ? permissionCaption(*permission) : value;
    }
    if (action == u"role changed") {
        const auto role = roleFromKey(value);
        return role ? roleCaption(*role) : value;
    }
    return value;
}

QString computerUser() {
    // getpwuid gives null when the user id has no entry, and otherwise a pointer to storage that a
    // later call may overwrite. The name is therefore copied into a QString straight away.
    const passwd* user = ::getpwuid(::getuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString();
}

QString workstationName(const QString& note) {
    const QString host = QSysInfo::machineHostName();
    // A host "till-2" with the note "command line" gives "till-2 (command line)". Passing both
    // texts to one arg() call keeps a "%2" inside the host name from being replaced.
    return note.isEmpty() ? host : QStringLiteral("%1 (%2)").arg(host, note);
}

data::Outcome recordAudit(data::Database& database, const AuditEntry& entry) {
    const QString workstation = workstationName(entry.workstationNote);
    // The values follow the order of the eight columns. The action is cut to 50 characters here
    // and is bound as text even when empty, not as null.
    return database.run(
        QStringLiteral("INSERT INTO audit (clerk, approvedby, workstation, action, ticket, "
                       "product, oldvalue, newvalue) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {data::textOrNull(entry.clerk, 50), data::textOrNull(entry.approvedBy, 50),
         data::textOrNull(workstation, 100), entry.action.left(50), idOrNull(entry.ticket),
         idOrNull(entry.product), data::textOrNull(entry.oldValue, 4000),
         data::textOrNull(entry.newValue, 4000)});
}

data::Report exportAudit(data::Database& database, const QDate& from, const QDate& to,
                         const QString& file) {
    // An invalid date would format as empty text and spoil the range, so it is refused before the
    // statement is built. The same day twice is allowed and exports that one day.
    if (!from.isValid() || !to.isValid() || to < from) {
        return data::Outcome(data::ErrorKind::Refused,
                             QStringLiteral("The export needs a first day on or before its last "
                                            "day."));
    }
    // The days are dates the program formats itself, so they go into the statement as text.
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
