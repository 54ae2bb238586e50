/*
 * Reads one product's movements from the stock ledger, names their reasons, and compares every
 * product's stored quantity with the sum of its movements. Reasons are kept in the database as
 * fixed English words and translated only on the way out, for the screen or for documents, after
 * one shared lookup. The comparison is done in SQL by findStockDrift, and checkStock turns its
 * result into a report for people to read. A failed query ends each of these functions at once,
 * its failure handed on to the caller.
 */
#include "StockLedger.h"

#include "data/Language.h"
#include "data/NumberFormat.h"

#include <QCoreApplication>
#include <array>
#include <limits>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(StockLedger)
};

} // namespace

namespace inventory {

namespace {

// Every reason the ledger keeps, as the schema allows them.
constexpr std::array reasons{
    QT_TRANSLATE_NOOP("StockLedger", "opening balance"),
    QT_TRANSLATE_NOOP("StockLedger", "sale"),
    QT_TRANSLATE_NOOP("StockLedger", "return"),
    QT_TRANSLATE_NOOP("StockLedger", "received"),
    QT_TRANSLATE_NOOP("StockLedger", "count"),
    QT_TRANSLATE_NOOP("StockLedger", "damaged"),
    QT_TRANSLATE_NOOP("StockLedger", "correction"),
    QT_TRANSLATE_NOOP("StockLedger", "import"),
};

// Gives back the table's own literal, not the stored text, because that literal is the key the
// translations are looked up by. The match is exact, case included; null tells the callers to show
// the stored text as it is.
const char* reasonOf(const QString& stored) {
    for (const char* reason : reasons) {
        if (stored == QLatin1String(reason)) {
            return reason;
        }
    }
    return nullptr;
}

} // namespace

QString moveReasonText(const QString& stored) {
    const char* reason = reasonOf(stored);
    return reason ? QCoreApplication::translate("StockLedger", reason) : stored;
}

// The ticket is looked at first, so a movement that had both a ticket and an order would name the
// ticket alone.
QString moveReasonDocumentText(const QString& stored, std::optional<qint64> ticket,
                               std::optional<qint64> order) {
    const char* reason = reasonOf(stored);
    QString name = reason ? data::documentText("StockLedger", reason) : stored;
    if (ticket) {
        return data::documentText("StockLedger", "%1 on ticket %2").arg(name).arg(*ticket);
    }
    if (order) {
        return data::documentText("StockLedger", "%1 on purchase order %2").arg(name).arg(*order);
    }
    return name;
}

data::Result<QList<StockMove>> readMoves(data::Database& database, qint64 product,
                                         std::optional<qint64> before, int limit) {
    // Pages go by id, not by date: the caller passes the last id of one page as `before` and gets
    // the next without overlap. With no `before`, the largest qint64 is bound, so the same
    // statement serves the first page.
    const auto rows =
        database.query(QStringLiteral("SELECT id, at, change, reason, ticket, purchaseorder, "
                                      "clerk, note FROM stockmove WHERE "
                                      "product = ? AND id < ? ORDER BY id DESC LIMIT %1")
                           .arg(limit),
                       {product, before.value_or(std::numeric_limits<qint64>::max())});
    if (!rows) {
        return rows.failure();
    }
    QList<StockMove> moves;
    for (data::RecordSet row = *rows; !row.eof(); row.moveNext()) {
        StockMove move;
        move.id = row.value(u"id").toLongLong();
        move.at =
            data::storedDateTime(row.value(u"at")).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        move.change = row.value(u"change").toLongLong();
        move.reason = row.value(u"reason").toString();
        // A null stays an empty optional; read as a number it would turn into ticket 0.
        if (!row.value(u"ticket").isNull()) {
            move.ticket = row.value(u"ticket").toLongLong();
        }
        if (!row.value(u"purchaseorder").isNull()) {
            move.purchaseOrder = row.value(u"purchaseorder").toLongLong();
        }
        move.clerk = data::storedText(row.value(u"clerk"));
        move.note = data::storedText(row.value(u"note"));
        moves.append(move);
    }
    return moves;
}

data::Result<QList<StockDrift>> findStockDrift(data::Database& database) {
    // The left join keeps products without any movement, and coalesce counts a missing quantity or
    // sum as 0. So 5 on hand with no movements is listed as 5 against 0, while a null quantity
    // with no movements agrees.
    const auto rows = database.query(QStringLiteral(
        "SELECT p.id, p.partnumber, coalesce(p.qoh, 0) AS onhand, coalesce(m.total, 0) AS ledger "
        "FROM product p LEFT JOIN (SELECT product, sum(change) AS total FROM stockmove GROUP BY "
        "product) m ON m.product = p.id WHERE coalesce(p.qoh, 0) <> coalesce(m.total, 0) ORDER BY "
        "p.id"));
    if (!rows) {
        return rows.failure();
    }
    QList<StockDrift> drift;
    for (data::RecordSet row = *rows; !row.eof(); row.moveNext()) {
        drift.append({row.value(u"id").toLongLong(),
                      data::storedText(row.value(u"partnumber")).trimmed(),
                      row.value(u"onhand").toLongLong(), row.value(u"ledger").toLongLong()});
    }
    return drift;
}

data::Report checkStock(data::Database& database) {
    const auto drift = findStockDrift(database);
    if (!drift) {
        return drift.failure();
    }
    const auto products = database.query(QStringLiteral("SELECT count(*) FROM product"));
    if (!products) {
        return products.failure();
    }
    if (drift->isEmpty()) {
        return Text::tr("The quantity on hand of all %1 products is what the stock ledger "
                        "adds up to.")
            .arg(products->value(0).toLongLong());
    }
    QStringList lines = {Text::tr("%1 of %2 products disagree with the stock ledger:")
                             .arg(drift->size())
                             .arg(products->value(0).toLongLong())};
    for (const StockDrift& product : *drift) {
        lines.append(
            Text::tr("  %1 (product %2): %3 on hand, the ledger adds up to %4")
                .arg(product.partNumber.isEmpty() ? QStringLiteral("-") : product.partNumber)
                .arg(product.product)
                .arg(product.onHand)
                .arg(product.ledger));
    }
    return data::Outcome(data::ErrorKind::Other, lines.join(u'\n'));
}

} // namespace inventory
