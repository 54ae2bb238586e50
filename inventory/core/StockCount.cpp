#include "StockCount.h"

#include "RowValues.h"
#include "data/NumberFormat.h"

#include <QCoreApplication>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(StockCount)
};

} // namespace

namespace inventory {

using data::ErrorKind;
using data::Money;
using data::Outcome;
using data::RecordSet;
using data::Result;

namespace {

// Keeps a missing number apart from 0, which is what toLongLong() would make of a NULL.
std::optional<qint64> optionalId(const QVariant& value) {
    if (value.isNull()) {
        return std::nullopt;
    }
    return value.toLongLong();
}

} // namespace

// A blank category gives the whole stock list. Otherwise the category is compared trimmed on both
// sides, so it matches the names that readCategories gives. The counted figures are left unset for
// the caller to fill.
Result<QList<CountLine>> readCountSheet(data::Database& database, const QString& category) {
    const QString wanted = category.trimmed();
    const QString select = QStringLiteral(
        "SELECT id, category, partnumber, modelnumber, barcode, description, qoh FROM product %1 "
        "ORDER BY lower(trim(category)), partnumber, id");
    auto rows =
        wanted.isEmpty()
            ? database.query(select.arg(QString()))
            : database.query(select.arg(QStringLiteral("WHERE trim(category) = ?")), {wanted});
    if (!rows) {
        return rows.failure();
    }
    QList<CountLine> lines;
    for (; !rows->eof(); rows->moveNext()) {
        CountLine line;
        line.productId = rows->value(u"id").toLongLong();
        line.category = rowText(*rows, u"category");
        line.partNumber = rowText(*rows, u"partnumber");
        line.modelNumber = rowText(*rows, u"modelnumber");
        line.barcode = rowText(*rows, u"barcode");
        line.description = rowText(*rows, u"description");
        line.onHand = rows->value(u"qoh").toLongLong();
        lines.append(line);
    }
    return lines;
}

// The test against empty text also drops products whose category is NULL, since that comparison
// isn't true for them.
Result<QStringList> readCategories(data::Database& database) {
    auto rows = database.query(QStringLiteral(
        "SELECT DISTINCT trim(category) AS c FROM product WHERE trim(category) <> '' ORDER BY c"));
    if (!rows) {
        return rows.failure();
    }
    QStringList categories;
    for (; !rows->eof(); rows->moveNext()) {
        categories.append(rows->value(0).toString());
    }
    return categories;
}

// A line not counted is no difference, but one counted as 0 is: 4 on hand and 0 counted is listed,
// 4 on hand and no figure isn't.
QList<CountLine> countDifferences(const QList<CountLine>& lines) {
    QList<CountLine> differences;
    for (const CountLine& line : lines) {
        if (line.counted && *line.counted != line.onHand) {
            differences.append(line);
        }
    }
    return differences;
}

Result<int> applyCount(data::Database& database, const QList<CountLine>& lines) {
    data::Database::Transaction transaction(database);
    if (!transaction.active()) {
        return database.lastError();
    }
    const data::Actor& actor = database.actor();
    int changed = 0;
    for (const CountLine& line : lines) {
        if (!line.counted) {
            continue;
        }
        if (*line.counted < 0 || *line.counted > 100000) {
            return Outcome(ErrorKind::Refused,
                           Text::tr("A counted figure is a whole number from 0 to 100000; "
                                    "%1 has %2. Nothing was changed.")
                               .arg(line.partNumber)
                               .arg(*line.counted));
        }
        RecordSet written;
        if (Outcome error = database.run(
                QStringLiteral("INSERT INTO stockmove (product, change, reason, clerk, "
                               "workstation) SELECT id, ? - coalesce(qoh, 0), 'count', ?, ? FROM "
                               "product WHERE id = ? AND coalesce(qoh, 0) <> ? RETURNING id"),
                {*line.counted, data::textOrNull(actor.clerk, 50),
                 data::textOrNull(actor.workstation, 100), line.productId, *line.counted},
                &written);
            error.failed()) {
            return error;
        }
        changed += written.eof() ? 0 : 1;
    }
    if (!transaction.commit()) {
        return database.lastError();
    }
    return changed;
}

Result<StockValuation> readStockValuation(data::Database& database) {
    auto rows = database.query(QStringLiteral(
        "SELECT coalesce(nullif(trim(category), ''), '(no category)') AS c, count(*) AS "
        "products, sum(CASE WHEN qoh > 0 THEN qoh ELSE 0 END) AS units, sum(CAST(round(CASE WHEN "
        "qoh > 0 THEN qoh ELSE 0 END * coalesce(cost, 0) * 100) AS bigint)) AS cents FROM "
        "product GROUP BY coalesce(nullif(trim(category), ''), '(no category)') ORDER BY c"));
    if (!rows) {
        return rows.failure();
    }
    StockValuation valuation;
    for (; !rows->eof(); rows->moveNext()) {
        ValuationRow row;
        row.category = rows->value(u"c").toString();
        row.products = rows->value(u"products").toLongLong();
        row.units = rows->value(u"units").toLongLong();
        row.value = Money::fromCents(rows->value(u"cents").toLongLong());
        valuation.products += row.products;
        valuation.units += row.units;
        valuation.value = valuation.value + row.value;
        valuation.rows.append(row);
    }
    return valuation;
}

Result<QList<MovementRow>> readMovements(data::Database& database, const QDate& from,
                                         const QDate& to) {
    auto rows = database.query(
        QStringLiteral("SELECT m.at, m.change, m.reason, m.ticket, m.purchaseorder, m.clerk, "
                       "m.note, p.partnumber, p.description FROM stockmove m JOIN product p ON "
                       "p.id = m.product WHERE m.at >= ? AND m.at < ? AND m.reason <> 'opening "
                       "balance' ORDER BY m.at, m.id"),
        {from.toString(Qt::ISODate) + QStringLiteral(" 00:00:00"),
         to.addDays(1).toString(Qt::ISODate) + QStringLiteral(" 00:00:00")});
    if (!rows) {
        return rows.failure();
    }
    QList<MovementRow> movements;
    for (; !rows->eof(); rows->moveNext()) {
        MovementRow row;
        row.at = data::storedDateTime(rows->value(u"at"));
        row.partNumber = rowText(*rows, u"partnumber");
        row.description = rowText(*rows, u"description");
        row.change = rows->value(u"change").toLongLong();
        row.reason = rows->value(u"reason").toString();
        row.ticket = optionalId(rows->value(u"ticket"));
        row.order = optionalId(rows->value(u"purchaseorder"));
        row.clerk = rowText(*rows, u"clerk");
        row.note = rowText(*rows, u"note");
        movements.append(row);
    }
    return movements;
}

} // namespace inventory
