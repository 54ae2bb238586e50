/*
 * Records goods and install work taken back from a finalized ticket as lines with negative
 * quantities on a separate return ticket. makeReturn creates that ticket and its lines together,
 * while takeBack adds to one that is already open; both check the quantity, open a transaction,
 * lock the original ticket and write through writeTakeBack before committing. The returnof column
 * links each such line to the one it was sold on, and returnableLines sums over it to tell what
 * has been taken back. Store credit is not kept as a balance but computed from payments.
 */
#include "Returns.h"

#include "data/NumberFormat.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Returns)
};

} // namespace

namespace tickets {

using data::ErrorKind;
using data::Money;
using data::Outcome;
using data::RecordSet;

namespace {

// A value that cannot be read as money counts as the default Money instead of failing the whole
// list.
Money moneyOf(const QVariant& value) {
    return Money::fromVariant(value).value_or(Money());
}

// The lines of one table of the original with what returns took back of each.
QString returnableSelect(const char* table, const char* price) {
    // Return lines hold negative quantities, so the subselect flips the sign: lines of -1 and -2
    // give taken = 3. It does not look at the return's status, so open returns count as well.
    // Lines that themselves take something back are left out by returnof IS NULL.
    return QStringLiteral("SELECT l.id, %2 AS price, coalesce(l.quantity, 0) AS sold, %3 AS "
                          "description, %4 AS partnumber, coalesce((SELECT sum(-r.quantity) FROM "
                          "%1 r WHERE r.returnof = l.id), 0) AS taken FROM %1 l WHERE l.salesid = "
                          "? AND l.returnof IS NULL ORDER BY l.id")
        .arg(QLatin1String(table), QLatin1String(price),
             QLatin1String(table) == QLatin1String("salesitem")
                 ? QStringLiteral("coalesce(l.description, l.modelnumber)")
                 : QStringLiteral("l.description"),
             QLatin1String(table) == QLatin1String("salesitem") ? QStringLiteral("l.partnumber")
                                                                : QStringLiteral("NULL"));
}

} // namespace

QString storeCreditKind() {
    return QStringLiteral("Store Credit");
}

ReturnStore::ReturnStore(data::Database& database)
    : m_database(database) {}

// Opens no transaction of its own. makeReturn calls it inside one, so the new ticket is committed
// only together with its lines.
data::Result<qint64> ReturnStore::startReturn(qint64 originalId, const QString& clerk) {
    const auto original = m_database.query(
        QStringLiteral("SELECT customerid, status, kind, year, make, model FROM sales WHERE id = "
                       "?"),
        {originalId});
    if (!original) {
        return original.failure();
    }
    if (original->eof()) {
        return Outcome(ErrorKind::NotFound, Text::tr("There is no ticket %1.").arg(originalId));
    }
    if (!isClosedStatus(original->value(u"status").toString())) {
        return Outcome(ErrorKind::Refused,
                       Text::tr("Ticket %1 is still open: change it instead of returning "
                                "from it.")
                           .arg(originalId));
    }
    // A null kind reads as an empty string here, so a sale stored without a kind passes.
    if (original->value(u"kind").toString() == u"return") {
        return Outcome(ErrorKind::Refused,
                       Text::tr("Ticket %1 is itself a return; take back from the ticket "
                                "the goods were sold on.")
                           .arg(originalId));
    }
    const QString now =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return m_database.insert(
        QStringLiteral("INSERT INTO sales (customerid, saledate, status, openedby, kind, "
                       "originalid, year, make, model) VALUES (?, ?, 'Open', ?, 'return', ?, ?, "
                       "?, ?) RETURNING id"),
        {original->value(u"customerid"), now, data::textOrNull(clerk, 50), originalId,
         original->value(u"year"), original->value(u"make"), original->value(u"model")});
}

data::Result<qint64> ReturnStore::makeReturn(qint64 originalId, const QString& clerk,
                                             const QList<TakeBack>& lines) {
    // Every quantity is checked before the transaction starts, so a value outside 1 to 100000 is
    // refused before anything is locked or written.
    for (const TakeBack& taken : lines) {
        if (taken.quantity <= 0 || taken.quantity > 100000) {
            return Outcome(ErrorKind::Refused,
                           Text::tr("The quantity taken back is a whole number from 1 up."));
        }
    }
    data::Database::Transaction transaction(m_database);
    if (!transaction.active()) {
        return m_database.lastError();
    }
    if (Outcome error = lockOriginal(originalId); error.failed()) {
        return error;
    }
    const auto made = startReturn(originalId, clerk);
    if (!made) {
        return made.failure();
    }
    // Two entries for the same line end up in one row, because writeTakeBack first tries to grow
    // an existing one: 2 and then 1 leave a quantity of -3. A failure returns before commit, which
    // the all-or-nothing promise depends on.
    for (const TakeBack& taken : lines) {
        if (Outcome error = writeTakeBack(*made, originalId, taken); error.failed()) {
            return error;
        }
    }
    if (!transaction.commit()) {
        return m_database.lastError();
    }
    return *made;
}

data::Result<QList<ReturnableLine>> ReturnStore::returnableLines(qint64 originalId) {
    QList<ReturnableLine> lines;
    // Equipment comes first, then install work, each by line id. The table name also steers
    // returnableSelect, which falls back to the model number for equipment without a description
    // and gives NULL as the part number of install work.
    for (const auto& [table, price, kind] :
         {std::tuple{"salesitem", "l.price", LineKind::Equipment},
          std::tuple{"saleslabor", "l.charge", LineKind::Install}}) {
        auto rows = m_database.query(returnableSelect(table, price), {originalId});
        if (!rows) {
            return rows.failure();
        }
        for (; !rows->eof(); rows->moveNext()) {
            ReturnableLine line;
            line.kind = kind;
            line.lineId = rows->value(u"id").toLongLong();
            line.partNumber = data::trimSpaces(rows->value(u"partnumber").toString());
            line.description = data::trimSpaces(rows->value(u"description").toString());
            line.sold = rows->value(u"sold").toLongLong();
            line.takenBack = rows->value(u"taken").toLongLong();
            line.price = moneyOf(rows->value(u"price"));
            lines.append(line);
        }
    }
    return lines;
}

// The original ticket's row is locked before any line is written, in every return: two
// returns of one line then wait for each other, in one order, instead of each holding what the
// other needs (the server would end one with "deadlock detected"). The embedded file takes one
// writer at a time already.
Outcome ReturnStore::lockOriginal(qint64 originalId) {
    if (m_database.backend() != data::Backend::Postgres) {
        return {};
    }
    return m_database.run(QStringLiteral("SELECT id FROM sales WHERE id = ? FOR UPDATE"),
                          {originalId});
}

Outcome ReturnStore::lockOpenReturn(qint64 returnId, qint64& originalId) {
    RecordSet locked;
    // Setting status to itself changes no data but locks the row and tests it in the same
    // statement, so the return cannot be finalized between this check and the caller's commit. It
    // therefore has to run inside the caller's transaction.
    if (Outcome error = m_database.run(
            QStringLiteral("UPDATE sales SET status = status WHERE id = ? AND upper(trim(status)) "
                           "= 'OPEN' AND kind = 'return' RETURNING originalid"),
            {returnId}, &locked);
        error.failed()) {
        return error;
    }
    // No row comes back when the id is unknown, the ticket is no longer open or it is not a
    // return; all of these are reported as Gone.
    if (locked.eof()) {
        return {ErrorKind::Gone, Text::tr("Return %1 has been finalized or removed "
                                          "meanwhile; nothing was taken back.")
                                     .arg(returnId)};
    }
    originalId = locked.value(0).toLongLong();
    return {};
}

Outcome ReturnStore::takeBack(qint64 returnId, const TakeBack& taken) {
    if (taken.quantity <= 0 || taken.quantity > 100000) {
        return {ErrorKind::Refused,
                Text::tr("The quantity taken back is a whole number from 1 up.")};
    }
    data::Database::Transaction transaction(m_database);
    if (!transaction.active()) {
        return m_database.lastError();
    }
    qint64 originalId = 0;
    // The return is locked first because only its row tells which original ticket to lock next.
    if (Outcome error = lockOpenReturn(returnId, originalId); error.failed()) {
        return error;
    }
    if (Outcome error = lockOriginal(originalId); error.failed()) {
        return error;
    }
    if (Outcome error = writeTakeBack(returnId, originalId, taken); error.failed()) {
        return error;
    }
    if (!transaction.commit()) {
        return m_database.lastError();
    }
    return {};
}

// Expects a positive quantity, an open transaction and the original already locked, as both
// callers arrange. It does not compare the quantity with what was sold.
Outcome ReturnStore::writeTakeBack(qint64 returnId, qint64 originalId, const TakeBack& taken) {
    const bool equipment = taken.kind == LineKind::Equipment;
    const QString table = equipment ? QStringLiteral("salesitem") : QStringLiteral("saleslabor");
    // The line id comes from the caller, and the INSERT statements below select by id alone;
    // without this check a line of some other ticket could be copied onto the return.
    const auto sold = m_database.query(
        QStringLiteral("SELECT id FROM %1 WHERE id = ? AND salesid = ?").arg(table),
        {taken.lineId, originalId});
    if (!sold || sold->eof()) {
        return sold ? Outcome(ErrorKind::NotFound,
                              Text::tr("That line is not on the original ticket."))
                    : sold.failure();
    }
    RecordSet grown;
    // Subtracting makes the negative quantity larger: -2 with 1 more taken back becomes -3.
    // RETURNING id shows whether such a row existed. If it did, the error returned below is a
    // success and no second row is inserted.
    if (Outcome error = m_database.run(
            QStringLiteral("UPDATE %1 SET quantity = quantity - ? WHERE salesid = ? AND returnof "
                           "= ? RETURNING id")
                .arg(table),
            {taken.quantity, returnId, taken.lineId}, &grown);
        error.failed() || !grown.eof()) {
        return error;
    }
    if (equipment) {
        // Price and product fields are copied from the sold line in SQL, so the refund follows the
        // price on the ticket and not a current one. The sold line's id becomes returnof.
        return m_database.run(
            QStringLiteral("INSERT INTO salesitem (salesid, productid, partnumber, barcode, "
                           "modelnumber, description, price, quantity, returnof, restock) SELECT "
                           "?, productid, partnumber, barcode, modelnumber, description, price, ?, "
                           "id, ? FROM salesitem WHERE id = ?"),
            {returnId, -taken.quantity, taken.restock ? 1 : 0, taken.lineId});
    }
    // Without a charge in taken, a null string is bound and coalesce falls back to the charge on
    // the sold line; a given charge replaces it.
    return m_database.run(
        QStringLiteral("INSERT INTO saleslabor (salesid, description, charge, quantity, "
                       "returnof) SELECT ?, description, coalesce(?, charge), ?, id FROM "
                       "saleslabor WHERE id = ?"),
        {returnId,
         taken.charge ? QVariant(taken.charge->toText()) : QVariant(QMetaType::fromType<QString>()),
         -taken.quantity, taken.lineId});
}

data::Result<Money> ReturnStore::storeCredit(qint64 customerId) {
    // Each amount is rounded to whole cents before summing, so fractions do not build up. Credit
    // given is a negative payment and credit spent a positive one, hence the minus below: -50.00
    // and 20.00 sum to -3000 cents and give 30.00. A customer without such payments gets zero
    // through coalesce, and payments on tickets that are not closed do not count.
    const auto rows = m_database.query(
        QStringLiteral("SELECT coalesce(sum(CAST(round(p.amount * 100) AS bigint)), 0) FROM "
                       "payment p JOIN sales s ON s.id = p.salesid WHERE s.customerid = ? AND "
                       "upper(trim(s.status)) = 'CLOSE' AND upper(trim(p.description)) = 'STORE "
                       "CREDIT'"),
        {customerId});
    if (!rows) {
        return rows.failure();
    }
    return Money::fromCents(-rows->value(0).toLongLong());
}

} // namespace tickets
