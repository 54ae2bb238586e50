#pragma once

#include "data/Database.h"

#include <QDate>
#include <optional>

namespace clerks {

// One row of the audit trail: what was done, by whom, approved by whom, on which ticket or
// product, and the value before and after where something changed.
struct AuditEntry {
    QString action;
    QString clerk;
    QString approvedBy;
    std::optional<qint64> ticket;
    std::optional<qint64> product;
    QString oldValue;
    QString newValue;
    QString workstationNote; // "command line" for the steps run without a window
};

// The name a step run without a window goes by in a shop without clerks: the computer's user.
QString computerUser();

// This computer's host name, and the note in brackets when there is one.
QString workstationName(const QString& note = {});

// What a row of the trail did, in the clerk's language ("ticket created", "Ticket erstellt");
// the trail keeps the English words.
QString auditActionText(const QString& action);
// A row's value as the clerk reads it: an approval's permission by its caption, a role by its
// name; any other value as stored.
QString auditValueText(const QString& action, const QString& value);

// Adds the row, with this computer's host name (and the note) as the workstation and the
// database's clock as the time. The trail only grows: the database refuses to change or remove its
// rows.
data::Outcome recordAudit(data::Database& database, const AuditEntry& entry);

// Which rows of the trail to read: the days (both included), and where given, one clerk (or
// approver), ticket and product (its number, or a part number).
struct AuditFilter {
    QDate from;
    QDate to;
    QString clerk;
    std::optional<qint64> ticket;
    QString product;
};

struct AuditRow {
    qint64 id = 0;
    QString at; // the time as the database's clock gave it, to the second
    QString clerk;
    QString approvedBy;
    QString workstation;
    QString action;
    std::optional<qint64> ticket;
    std::optional<qint64> product;
    QString oldValue;
    QString newValue;
};

// Up to `limit` rows of the filter, newest first, older than the row `before` when given (the
// next page).
data::Result<QList<AuditRow>> readAudit(data::Database& database, const AuditFilter& filter,
                                        std::optional<qint64> before, int limit);

// Writes the trail of those days (both included), oldest first, as a CSV file.
data::Report exportAudit(data::Database& database, const QDate& from, const QDate& to,
                         const QString& file);

} // namespace clerks
