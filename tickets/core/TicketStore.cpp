/*
 * Keeps a shop's sales, estimates and returns, with their equipment lines, install lines and
 * payments, in the sales, salesitem, saleslabor and payment tables. Adding or changing a line or
 * taking a payment is first tried on a copy read from the database, to see that the totals stay in
 * range, and then goes through writeToOpenTicket, which holds the ticket's row locked in a
 * transaction while the write runs. Changes to the sales row alone go through writeTicketRow,
 * whose one statement tests for an open ticket as it writes. Finalizing closes the row, moves the
 * stock and calls the follower in one transaction, and making a ticket from an estimate is
 * likewise one transaction. Failures travel back as Outcome or Result values, and the clerk given
 * to setClerk signs the tickets opened and finalized after it.
 */
#include "TicketStore.h"

#include "LeadingNumber.h"
#include "Returns.h"
#include "data/Logging.h"
#include "data/NumberFormat.h"
#include "data/SqlDialect.h"
#include "shop/core/ShopSettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <algorithm>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    // Gives Text a static tr() that looks texts up under "TicketStore". The QT_TRANSLATE_NOOP
    // texts further down name the same context; if the two differed, their translations would not
    // be found.
    Q_DECLARE_TR_FUNCTIONS(TicketStore)
};

} // namespace

namespace tickets {

using data::Money;
using data::Outcome;
using data::RecordSet;

namespace {

// Every amount stays below 10,000,000,000.00 in size, as the server's money columns hold them,
// so sums never wrap; quantities stay within what a shop can use, returns included.
constexpr qint64 amountLimit = 1'000'000'000'000; // cents
// A price below 1,000,000,000,000 cents times 100,000 units stays below 1e17, well within the
// 9.2e18 that a qint64 holds, so an extended amount can be computed first and checked afterwards.
constexpr qint64 quantityLimit = 100'000;

// Both ends are excluded: 9,999,999,999.99 passes and 10,000,000,000.00 does not, with either
// sign.
bool inRange(Money amount) {
    return amount.cents() > -amountLimit && amount.cents() < amountLimit;
}

// The ticket's totals from its lines as they would be; false when a line or a total would leave
// the range.
bool totalsInRange(Ticket& ticket) {
    // The sums are built anew and only the tax rate is carried over, because ticket.totals still
    // holds the sums from before the change being tried.
    TicketTotals totals;
    totals.taxRate = ticket.totals.taxRate;
    for (const EquipmentLine& line : ticket.equipment) {
        const qint64 quantity = line.quantity.value_or(0);
        // The order of the tests matters: price and quantity are checked before extendedPrice() is
        // called, so that it works on numbers already known to be within their limits.
        if (!inRange(line.price) || std::abs(quantity) > quantityLimit ||
            !inRange(line.extendedPrice())) {
            return false;
        }
        totals.addEquipment(line.price, quantity);
    }
    for (const InstallLine& line : ticket.installs) {
        const qint64 quantity = line.quantity.value_or(0);
        if (!inRange(line.charge) || std::abs(quantity) > quantityLimit ||
            !inRange(line.extendedCharge())) {
            return false;
        }
        totals.addInstall(line.charge, quantity);
    }
    // A single payment is not tested here; takePayment tests the new amount before it gets this
    // far, and the sum of the payments is tested below.
    for (const Payment& payment : ticket.payments) {
        totals.addPayment(payment.amount);
    }
    // Lines that each fit can still add up past the limit: two of 6,000,000,000.00 make
    // 12,000,000,000.00 of equipment. So the sums are tested again, and the total and the balance
    // with them.
    return inRange(totals.equipment) && inRange(totals.install) && inRange(totals.payments) &&
           inRange(totals.total()) && inRange(totals.balance());
}
// The SQL counterpart of isOpenStatus, ignoring case and surrounding spaces. Placed in a
// statement's WHERE, it makes the test and the write one step. A null status does not match, so
// such a row counts as not open.
const QString openCondition = QStringLiteral("upper(trim(status)) = 'OPEN'");

// A day as stored: a date on the server, "yyyy-MM-dd" text in an embedded file.
QDate dayOf(const QVariant& value) {
    // No day gives an invalid QDate, as does text that is not an ISO date. The expiry checks test
    // isValid() first, so an estimate without a day does not count as expired.
    if (value.isNull()) {
        return {};
    }
    return value.typeId() == QMetaType::QDate ? value.toDate()
                                              : QDate::fromString(value.toString(), Qt::ISODate);
}

// An empty quantity is kept apart from 0, so the line can show that none was stored; the sums
// count it as 0.
std::optional<qint64> quantityOf(const QVariant& value) {
    if (value.isNull()) {
        return std::nullopt;
    }
    return value.toLongLong();
}

// A stored amount; a missing or unreadable one counts as 0.00.
Money moneyOf(const QVariant& value) {
    return Money::fromVariant(value).value_or(Money());
}

// Spaces around the typed text are dropped, so " brake " searches for "%brake%". Empty text gives
// "%%", which matches every description that is not null.
QString likeContaining(const QString& text) {
    return u'%' + text.trimmed() + u'%';
}

// A table or column name cannot be bound as a value, so it is put into the statement's text. This
// function and columnOf supply such names from fixed literals, not from what the clerk typed.
const char* tableOf(LineKind kind) {
    return kind == LineKind::Equipment ? "salesitem" : "saleslabor";
}

// The return after the switch serves a value that no case names.
const char* columnOf(VehicleField field) {
    switch (field) {
    case VehicleField::Year:
        return "year";
    case VehicleField::Make:
        return "make";
    case VehicleField::Model:
        return "model";
    }
    return "year";
}

// The cell's column and the value to bind for the clerk's text, or why the text is refused;
// nothing for a cell the kind of line does not have.
struct CellValue {
    // Empty when the text is refused, so a caller must look at the refusal before building a
    // statement with the column.
    QString column;
    QVariant value;
    QString refusal;
};

// There are three ways out, and changeLine treats each differently: no value means the line has no
// such cell (not found), a filled refusal is handed to the clerk, and otherwise column and value
// are ready to write.
std::optional<CellValue> cellValue(LineKind kind, LineField field, const QString& typed) {
    const bool equipment = kind == LineKind::Equipment;
    switch (field) {
    case LineField::Quantity: {
        // The second argument is the number of decimals to keep: 0 reads whole units here, and 2
        // further down reads cents for Money::fromCents.
        const qint64 quantity = readLeadingNumber(typed, 0);
        // The size is tested without the sign because units taken back have quantities below zero;
        // -100000 and 100000 themselves are accepted.
        if (std::abs(quantity) > quantityLimit) {
            return CellValue{{},
                             {},
                             Text::tr("The quantity must be a whole number from -100000 "
                                      "to 100000; the line was not changed.")};
        }
        return CellValue{QStringLiteral("quantity"), QVariant(quantity), {}};
    }
    case LineField::Price:
    case LineField::Charge: {
        // Lets price through for equipment and charge for install work only. For an equipment
        // line, Price compares true with true and goes on, while Charge compares true with false
        // and yields nothing; for an install line it is the other way round.
        if (equipment != (field == LineField::Price)) {
            return std::nullopt;
        }
        const Money amount = Money::fromCents(readLeadingNumber(typed, 2));
        // The column's name is also the word shown in the refusal, as in "The price must be less
        // than ...".
        const QString column = equipment ? QStringLiteral("price") : QStringLiteral("charge");
        if (!inRange(amount)) {
            return CellValue{{},
                             {},
                             Text::tr("The %1 must be less than 10,000,000,000.00 in size; "
                                      "the line was not changed.")
                                 .arg(column)};
        }
        // The amount is bound as its decimal text. applyCell reads this same value back with
        // moneyOf, so the amount that is tried is the amount that is written.
        return CellValue{column, QVariant(amount.toText()), {}};
    }
    case LineField::Note:
        return CellValue{QStringLiteral("note"), QVariant(data::trimSpaces(typed)), {}};
    }
    return std::nullopt;
}

// The ticket as it would be with the cell changed (the note changes no amount).
void applyCell(Ticket& ticket, LineKind kind, qint64 lineId, LineField field,
               const QVariant& value) {
    // One generic lambda serves both lists. amountOf returns a reference to the price or the
    // charge, so assigning through it changes the line in the list; returning a copy would lose
    // the change, and the range test would look at the old amount.
    const auto change = [&](auto& lines, auto amountOf) {
        for (auto& line : lines) {
            // An id that is not on this ticket leaves the copy as it was; the UPDATE in changeLine
            // then matches no row either, since it also asks for the ticket's id.
            if (line.id != lineId) {
                continue;
            }
            if (field == LineField::Quantity) {
                line.quantity = value.toLongLong();
            } else if (field != LineField::Note) {
                amountOf(line) = moneyOf(value);
            }
        }
    };
    if (kind == LineKind::Equipment) {
        change(ticket.equipment, [](EquipmentLine& line) -> Money& { return line.price; });
    } else {
        change(ticket.installs, [](InstallLine& line) -> Money& { return line.charge; });
    }
}

// The names read here must be among the columns that readLines selects from salesitem; a new field
// needs both places changed.
EquipmentLine equipmentLine(const RecordSet& row) {
    EquipmentLine line;
    line.id = row.value(u"id").toLongLong();
    line.partNumber = data::storedText(row.value(u"partnumber"));
    line.barcode = data::storedText(row.value(u"barcode"));
    line.modelNumber = data::storedText(row.value(u"modelnumber"));
    line.description = data::storedText(row.value(u"description"));
    line.quantity = quantityOf(row.value(u"quantity"));
    line.price = moneyOf(row.value(u"price"));
    line.note = data::storedText(row.value(u"note"));
    // A null reads as 0, so 0 stands for a line that takes nothing back.
    line.returnOf = row.value(u"returnof").toLongLong();
    // Anything but 1 reads as false, a null included, in step with the restock test in
    // moveStockOfLines.
    line.restock = row.value(u"restock").toInt() == 1;
    return line;
}

// Works as equipmentLine does, for saleslabor. Missing minutes read as 0, so a task without an
// estimated time cannot be told from one of no minutes.
InstallLine installLine(const RecordSet& row) {
    InstallLine line;
    line.id = row.value(u"id").toLongLong();
    line.description = data::storedText(row.value(u"description"));
    line.quantity = quantityOf(row.value(u"quantity"));
    line.charge = moneyOf(row.value(u"charge"));
    line.note = data::storedText(row.value(u"note"));
    line.returnOf = row.value(u"returnof").toLongLong();
    line.minutes = row.value(u"minutes").toLongLong();
    return line;
}

// The values fill Payment by position, so their order must follow the order of its fields.
Payment payment(const RecordSet& row) {
    return {row.value(u"id").toLongLong(), data::storedText(row.value(u"description")),
            moneyOf(row.value(u"amount"))};
}

} // namespace

// Must accept the same statuses as openCondition: " open " is open in both. If they drifted apart,
// a ticket could look open on the screen while the statements refuse to write to it.
bool isOpenStatus(const QString& status) {
    return status.trimmed().toUpper() == u"OPEN";
}

// The stored word is "Close", so "close " counts as closed but "Closed" does not.
bool isClosedStatus(const QString& status) {
    return status.trimmed().toUpper() == u"CLOSE";
}

// 45 gives "45 min", 120 gives "2 h" and 135 gives "2 h 15 min". Zero and anything negative take
// the first form.
QString minutesText(qint64 minutes) {
    if (minutes < 60) {
        return QStringLiteral("%1 min").arg(minutes);
    }
    return minutes % 60 == 0 ? QStringLiteral("%1 h").arg(minutes / 60)
                             : Text::tr("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
}

// The C of a return wins over the E of an estimate if both flags are set; a plain sale has no
// letter.
QString ticketNumberText(qint64 id, bool isReturn, bool isEstimate) {
    return (isReturn     ? QStringLiteral("C")
            : isEstimate ? QStringLiteral("E")
                         : QString()) +
           data::formatNumber(id, u"0000");
}

QString estimateStatusText(const QString& status, const QDate& validUntil, const QDate& today,
                           qint64 madeTicket) {
    // Tested before the expiry, so an estimate that became a ticket keeps saying so after its last
    // day has passed.
    if (isClosedStatus(status)) {
        // madeTicket is 0 when no row of sales names this estimate, as after its ticket was
        // removed; the text then does without a number.
        return madeTicket > 0 ? Text::tr("Estimate, made ticket %1")
                                    .arg(data::formatNumber(madeTicket, u"0000"))
                              : Text::tr("Estimate, made a ticket");
    }
    // The last day still counts: an estimate valid to the 10th is valid on the 10th and expired on
    // the 11th. estimateRefusal compares in the same way, so the text shown and the right to
    // change agree.
    if (validUntil.isValid() && validUntil < today) {
        return Text::tr("Estimate, expired");
    }
    return Text::tr("Estimate, valid to %1")
        .arg(QLocale().toString(validUntil, QLocale::ShortFormat));
}

// Only "Open" and "Close" are translated; another status is shown as stored, without its outer
// spaces. A return names its original and leaves out any returns of its own, while a sale names
// its first return.
QString statusText(const QString& status, qint64 originalId, qint64 firstReturn, qint64 returns) {
    QString shown = data::trimSpaces(status);
    if (shown.compare(u"Open", Qt::CaseInsensitive) == 0) {
        shown = Text::tr("Open");
    } else if (isClosedStatus(status)) {
        // The second argument is a note for translators; it tells this "Close" from the same word
        // used as a command, and is not shown.
        shown = Text::tr("Close", "the status of a finalized ticket");
    }
    if (originalId > 0) {
        return Text::tr("Return of %1 (%2)").arg(data::formatNumber(originalId, u"0000"), shown);
    }
    if (firstReturn <= 0) {
        return shown;
    }
    const QString first = data::formatNumber(firstReturn, u"0000");
    // tr() fills %n itself with the returns beyond the first, so three returns give "and 2 more".
    // The two-argument arg() then fills %1 and %2 in one pass, so a "%2" inside a stored status is
    // not taken for a placeholder.
    return returns > 1 ? Text::tr("%1, returned on C%2 and %n more", nullptr, int(returns - 1))
                             .arg(shown, first)
                       : Text::tr("%1, returned on C%2").arg(shown, first);
}

// Estimates have wording of their own, with the expiry in it, and skip statusText. For other
// tickets the estimate they came from is added last, after any mention of returns.
QString summaryStatusText(const TicketSummary& ticket, const QDate& today) {
    if (ticket.isEstimate) {
        return estimateStatusText(ticket.status, ticket.validUntil, today, ticket.madeTicket);
    }
    const QString shown =
        statusText(ticket.status, ticket.originalId, ticket.firstReturn, ticket.returns);
    return ticket.estimateId > 0
               ? Text::tr("%1, from E%2").arg(shown, data::formatNumber(ticket.estimateId, u"0000"))
               : shown;
}

// The follower may be null; makeTicket and finalizeTicket test it before they call it.
TicketStore::TicketStore(data::Database& database, TicketFollower* follower)
    : m_database(database)
    , m_follower(follower) {}

namespace {

// The columns of a ticket's row that its header and its summary read.
// A sale's returns and an estimate's ticket come with it.
const QString ticketColumns = QStringLiteral(
    "id, customerid, saledate, status, year, make, model, note, openedby, finalizedby, kind, "
    "originalid, validuntil, estimateid, (SELECT min(r.id) FROM sales r WHERE r.originalid = "
    "sales.id AND r.kind = 'return') AS firstreturn, (SELECT count(*) FROM sales r WHERE "
    "r.originalid = sales.id AND r.kind = 'return') AS returns, (SELECT min(t.id) FROM sales t "
    "WHERE t.estimateid = sales.id) AS madeticket");

// The values fill TicketSummary by position. Several neighbours share a type, so a swapped pair
// would still compile and show wrong data. The first return, the made ticket and the original read
// as 0 when the database has none.
TicketSummary summaryOf(const RecordSet& row) {
    return {row.value(u"id").toLongLong(),
            row.value(u"saledate"),
            data::storedText(row.value(u"year")),
            data::storedText(row.value(u"make")),
            data::storedText(row.value(u"model")),
            data::storedText(row.value(u"status")),
            data::storedText(row.value(u"openedby")).trimmed(),
            data::storedText(row.value(u"finalizedby")).trimmed(),
            row.value(u"kind").toString() == u"return",
            row.value(u"originalid").toLongLong(),
            row.value(u"kind").toString() == u"estimate",
            dayOf(row.value(u"validuntil")),
            row.value(u"firstreturn").toLongLong(),
            row.value(u"returns").toLongLong(),
            row.value(u"madeticket").toLongLong(),
            row.value(u"estimateid").toLongLong()};
}

TicketHeader headerOf(const RecordSet& row) {
    TicketHeader header;
    header.id = row.value(u"id").toLongLong();
    // Set only when a row was read. For an id without a row, readTicket does not come here and
    // hands back a header that holds just the id asked for.
    header.found = true;
    header.status = data::storedText(row.value(u"status"));
    header.saleDate = row.value(u"saledate");
    header.year = data::storedText(row.value(u"year"));
    header.make = data::storedText(row.value(u"make"));
    header.model = data::storedText(row.value(u"model"));
    header.note = data::storedText(row.value(u"note"));
    header.openedBy = data::storedText(row.value(u"openedby"));
    header.finalizedBy = data::storedText(row.value(u"finalizedby"));
    header.customerId = row.value(u"customerid").toLongLong();
    header.isReturn = row.value(u"kind").toString() == u"return";
    header.originalId = row.value(u"originalid").toLongLong();
    header.isEstimate = row.value(u"kind").toString() == u"estimate";
    header.validUntil = dayOf(row.value(u"validuntil"));
    header.estimateId = row.value(u"estimateid").toLongLong();
    header.madeTicket = row.value(u"madeticket").toLongLong();
    return header;
}

// The columns of a product that a ticket's line copies from it.
const QString lineProductColumns =
    QStringLiteral("id, partnumber, barcode, modelnumber, description, price");

// The columns of an install task that a ticket's install line copies from it.
const QString installTaskColumns = QStringLiteral("id, Category, description, OURS, COG, minutes");

} // namespace

data::Result<QList<TicketSummary>> TicketStore::listTickets(qint64 customerId) {
    // ticketColumns refers to the outer row as "sales.id" in its sub-selects, so a statement using
    // it must select from sales under that name and not under an alias. The id settles the order
    // of tickets with the same saledate.
    auto rows = m_database.query(
        QStringLiteral("SELECT %1 FROM sales WHERE customerid = ? ORDER BY saledate, id")
            .arg(ticketColumns),
        {customerId});
    if (!rows) {
        return rows.failure();
    }
    QList<TicketSummary> tickets;
    tickets.reserve(rows->count());
    for (; !rows->eof(); rows->moveNext()) {
        tickets.append(summaryOf(*rows));
    }
    return tickets;
}

// The name goes into openedby and finalizedby. Stock movements do not use it: moveStockOfLines
// takes the clerk from the database's actor.
void TicketStore::setClerk(const QString& name) {
    m_clerk = name;
}

QVariant TicketStore::clerkValue() const {
    return data::textOrNull(m_clerk);
}

// The kind is not named, so the table's default applies. The time is local, to the second, in a
// form that also sorts correctly as text.
data::Result<qint64> TicketStore::createTicket(qint64 customerId) {
    const QString now =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return m_database.insert(
        QStringLiteral("INSERT INTO sales (customerid, saledate, status, openedby) VALUES (?, ?, "
                       "'Open', ?) RETURNING id"),
        {customerId, now, clerkValue()});
}

// The number of days is held between 1 and 3650, so 0 or a negative number makes an estimate valid
// until tomorrow; 30 days from 1 March run to 31 March.
data::Result<qint64> TicketStore::createEstimate(qint64 customerId, int validDays) {
    // The clock is read once for both dates; two readings around midnight could count the validity
    // from another day than the saledate.
    const QDateTime now = QDateTime::currentDateTime();
    return m_database.insert(
        QStringLiteral("INSERT INTO sales (customerid, saledate, status, openedby, kind, "
                       "validuntil) VALUES (?, ?, 'Open', ?, 'estimate', ?) RETURNING id"),
        {customerId, now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), clerkValue(),
         now.date().addDays(std::clamp(validDays, 1, 3650)).toString(Qt::ISODate)});
}

// Returns the new ticket's id. The estimate's last day is not tested here: an expired one may
// still become a ticket, as the refusal text in estimateRefusal advises. The commit comes last, so
// the closed estimate, the new row, its lines and the follower's work take effect together.
data::Result<qint64> TicketStore::makeTicket(qint64 estimateId, bool todaysPrices) {
    data::Database::Transaction transaction(m_database);
    if (!transaction.active()) {
        return m_database.lastError();
    }
    // The estimate's row is locked and closed first: made into a ticket once, at one workstation.
    RecordSet estimate;
    if (Outcome error = m_database.run(
            QStringLiteral("UPDATE sales SET status = 'Close', closedat = ?, finalizedby = ? "
                           "WHERE id = ? AND kind = 'estimate' AND %1 RETURNING customerid, year, "
                           "make, model, note")
                .arg(openCondition),
            {QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
             clerkValue(), estimateId},
            &estimate);
        error.failed()) {
        return error;
    }
    // No row came back because the estimate is closed, does not exist, or is not an estimate. A
    // second workstation that waited for the row lock also ends up here, since the status it then
    // finds is no longer open.
    if (estimate.eof()) {
        return refuse(Text::tr("Estimate # %1 has been made a ticket already, or is gone.")
                          .arg(data::formatNumber(estimateId, u"0000")));
    }
    // The estimate's values are passed on as they were read, so a null stays null. The estimateid
    // written here is what ticketColumns later finds as madeticket and what summaryStatusText
    // shows as "from E". The clerk who makes the ticket is its opener, whoever opened the
    // estimate.
    const auto made = m_database.insert(
        QStringLiteral("INSERT INTO sales (customerid, saledate, status, openedby, kind, year, "
                       "make, model, note, estimateid) VALUES (?, ?, 'Open', ?, 'sale', ?, ?, ?, "
                       "?, ?) RETURNING id"),
        {estimate.value(u"customerid"),
         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), clerkValue(),
         estimate.value(u"year"), estimate.value(u"make"), estimate.value(u"model"),
         estimate.value(u"note"), estimateId});
    if (!made) {
        return made.failure();
    }
    if (Outcome error = copyEstimateLines(estimateId, *made, todaysPrices); error.failed()) {
        return error;
    }
    // Called after the lines are copied, so the follower can read the complete ticket, and before
    // the commit, so its failure stops the whole change.
    if (m_follower) {
        if (Outcome error = m_follower->estimateMadeTicket(m_database, estimateId, *made);
            error.failed()) {
            return error;
        }
    }
    if (!transaction.commit()) {
        return m_database.lastError();
    }
    return *made;
}

// The estimate's lines onto the ticket, in their order; today's price is the product's (by part
// number) where there is one.
Outcome TicketStore::copyEstimateLines(qint64 estimateId, qint64 ticketId, bool todaysPrices) {
    // coalesce falls back to the estimate's own price when no product has the part number or none
    // of those has a price. A line estimated at 80.00 whose product now costs 95.00 goes on at
    // 95.00; without such a product it stays at 80.00. Of several products sharing the part
    // number, the lowest id that has a price decides.
    const QString price =
        todaysPrices ? QStringLiteral("coalesce((SELECT p.price FROM product p WHERE p.partnumber "
                                      "= i.partnumber AND p.price IS NOT NULL ORDER BY p.id "
                                      "LIMIT 1), i.price)")
                     : QStringLiteral("i.price");
    // Inserting in the order of the old ids matters because readLines sorts by id: the ticket's
    // lines then appear in the estimate's order.
    if (Outcome error = m_database.run(
            QStringLiteral("INSERT INTO salesitem (salesid, productid, partnumber, barcode, "
                           "modelnumber, description, price, quantity, note) SELECT ?, "
                           "i.productid, i.partnumber, i.barcode, i.modelnumber, i.description, "
                           "%1, i.quantity, i.note FROM salesitem i WHERE i.salesid = ? ORDER BY "
                           "i.id")
                .arg(price),
            {ticketId, estimateId});
        error.failed()) {
        return error;
    }
    // Install charges are copied as estimated whichever prices were asked for; todaysPrices
    // touches equipment only.
    return m_database.run(
        QStringLiteral("INSERT INTO saleslabor (salesid, description, charge, quantity, note, "
                       "minutes) SELECT ?, description, charge, quantity, note, minutes FROM "
                       "saleslabor WHERE salesid = ? ORDER BY id"),
        {ticketId, estimateId});
}

// An unknown id is not a failure: the ticket comes back with that id and no row behind it, and the
// caller tells by header.found. A failure means that the database could not be read.
data::Result<Ticket> TicketStore::readTicket(qint64 ticketId) {
    const auto rows = m_database.query(
        QStringLiteral("SELECT %1 FROM sales WHERE id = ?").arg(ticketColumns), {ticketId});
    if (!rows) {
        return rows.failure();
    }
    Ticket ticket;
    ticket.header.id = ticketId;
    if (!rows->eof()) {
        ticket.header = headerOf(*rows);
    }
    // The rate comes from the shop's settings at the time of reading, not from the ticket's row.
    ticket.totals.taxRate = shop::ShopSettingsStore(m_database).taxRate();
    if (const Outcome read = readLines(ticketId, ticket); read.failed()) {
        return read;
    }
    return ticket;
}

Outcome TicketStore::readLines(qint64 ticketId, Ticket& ticket) {
    Outcome error;
    // The lambda returns false on failure so that the && chain below stops at the first table that
    // cannot be read, leaving that failure in error for the final return. Lines already read stay
    // in the ticket, but readTicket then hands back the failure instead of it.
    const auto read = [&](const char* table, const char* columns, auto add) {
        RecordSet rows;
        error = m_database.run(QStringLiteral("SELECT %1 FROM %2 WHERE salesid = ? ORDER BY id")
                                   .arg(QLatin1String(columns), QLatin1String(table)),
                               {ticketId}, &rows);
        if (error.failed()) {
            return false;
        }
        for (; !rows.eof(); rows.moveNext()) {
            add(rows);
        }
        return true;
    };
    TicketTotals& totals = ticket.totals;
    read("salesitem",
         "id, partnumber, barcode, modelnumber, description, quantity, price, note, returnof, "
         "restock",
         [&](const RecordSet& row) {
             // emplaceBack returns a reference into the list, which holds until the next line is
             // added; it is used up at once. The totals grow with the lines, and an empty quantity
             // adds nothing.
             const EquipmentLine& line = ticket.equipment.emplaceBack(equipmentLine(row));
             totals.addEquipment(line.price, line.quantity.value_or(0));
         }) &&
        read("saleslabor", "id, description, quantity, charge, note, returnof, minutes",
             [&](const RecordSet& row) {
                 const InstallLine& line = ticket.installs.emplaceBack(installLine(row));
                 totals.addInstall(line.charge, line.quantity.value_or(0));
             }) &&
        read("payment", "id, description, amount", [&](const RecordSet& row) {
            totals.addPayment(ticket.payments.emplaceBack(payment(row)).amount);
        });
    return error;
}

bool TicketStore::belowCost(qint64 lineId, const QString& typedPrice) {
    const std::optional<Money> price = Money::fromText(typedPrice.trimmed());
    const auto cost = m_database.query(
        QStringLiteral("SELECT p.cost FROM salesitem i JOIN product p ON trim(p.partnumber) = "
                       "trim(i.partnumber) WHERE i.id = ? AND p.cost IS NOT NULL"),
        {lineId});
    // False also means "cannot tell": the typed price is unreadable, the query failed, or no
    // product with a cost matches the line. Otherwise a cost of 50.00 gives true for 49.99 and
    // false for 50.00.
    if (!price || !cost || cost->eof()) {
        return false;
    }
    return price->cents() < moneyOf(cost->value(0)).cents();
}

Outcome TicketStore::removeTicket(qint64 ticketId) {
    // Lines and payments go with their ticket. A ticket finalized meanwhile at another
    // workstation is kept: its stock has been taken.
    return writeTicketRow(
        ticketId,
        QStringLiteral("DELETE FROM sales WHERE id = ? AND %1 RETURNING id").arg(openCondition),
        {ticketId});
}

// If several products share the barcode, the lowest id is taken, so scanning it again finds the
// same product. A failed query is passed on as it is, for addProduct to report.
Outcome TicketStore::addEquipmentByBarcode(qint64 ticketId, const QString& barcode) {
    return addProduct(
        ticketId, m_database.query(
                      QStringLiteral("SELECT %1 FROM product WHERE barcode = ? ORDER BY id LIMIT 1")
                          .arg(lineProductColumns),
                      {barcode.trimmed()}));
}

Outcome TicketStore::addEquipmentByProductId(qint64 ticketId, qint64 productId) {
    return addProduct(
        ticketId, m_database.query(
                      QStringLiteral("SELECT %1 FROM product WHERE id = ?").arg(lineProductColumns),
                      {productId}));
}

// Takes the whole result of the look-up so that both ways of finding a product share the failure,
// not-found, range and insert steps.
Outcome TicketStore::addProduct(qint64 ticketId, const data::Result<RecordSet>& product) {
    if (!product) {
        return product.failure();
    }
    if (product->eof()) {
        return notFound();
    }
    // A product without a price goes on at 0.00, and the clerk types the price into the line.
    const Money price = moneyOf(product->value(u"price"));
    // The line is tried with quantity 1, while the INSERT below names no quantity and leaves it to
    // the table's default; the two must agree for this test to mean anything.
    if (!keepsTotalsInRange(ticketId, [&](Ticket& ticket) {
            EquipmentLine line;
            line.quantity = 1;
            line.price = price;
            ticket.equipment.append(line);
        })) {
        return refuse(outOfRangeText());
    }
    // The product's texts and price are copied into the line, so later changes to the product
    // leave the ticket alone. The product's id goes along because moveStockOfLines uses it to find
    // the stock to lower.
    return insertLine(ticketId,
                      QStringLiteral("INSERT INTO salesitem (salesid, productid, partnumber, "
                                     "barcode, modelnumber, description, price) VALUES (?, ?, ?, "
                                     "?, ?, ?, ?)"),
                      {product->value(u"id"), product->value(u"partnumber"),
                       product->value(u"barcode"), product->value(u"modelnumber"),
                       product->value(u"description"), price.toText()});
}

Outcome TicketStore::addInstallWork(qint64 ticketId, qint64 installWorkId, ChargeColumn charge) {
    // labor is the price list of tasks; saleslabor, written below, holds the ticket's own copies,
    // which can be repriced without touching the list.
    const auto found = m_database.query(
        QStringLiteral("SELECT %1 FROM labor WHERE id = ?").arg(installTaskColumns),
        {installWorkId});
    if (!found) {
        return found.failure();
    }
    if (found->eof()) {
        return notFound();
    }
    // A price-list row without the chosen charge goes on at 0.00, for the clerk to price.
    const Money amount = moneyOf(found->value(charge == ChargeColumn::Cog ? u"COG" : u"OURS"));
    // As for equipment, the trial line has quantity 1 and the INSERT leaves the quantity to the
    // table's default.
    if (!keepsTotalsInRange(ticketId, [&](Ticket& ticket) {
            InstallLine line;
            line.quantity = 1;
            line.charge = amount;
            ticket.installs.append(line);
        })) {
        return refuse(outOfRangeText());
    }
    // The task's estimated time goes with it, as the price list has it today.
    return insertLine(ticketId,
                      QStringLiteral("INSERT INTO saleslabor (salesid, description, charge, "
                                     "minutes) VALUES (?, ?, ?, ?)"),
                      {found->value(u"description"), amount.toText(), found->value(u"minutes")});
}

data::Result<QList<ProductMatch>> TicketStore::searchProducts(const QString& text) {
    const data::SqlDialect dialect(m_database.backend());
    // The dialect supplies the comparison for the database in use, with the placeholder that the
    // one bound value, the %text% pattern, fills.
    auto rows = m_database.query(QStringLiteral("SELECT id, PartNumber, barcode, modelnumber, "
                                                "description, Price, QOH, Available FROM "
                                                "vw_product_available WHERE ") +
                                     dialect.containsIgnoringCase(QStringLiteral("description")),
                                 {likeContaining(text)});
    if (!rows) {
        return rows.failure();
    }
    QList<ProductMatch> found;
    found.reserve(rows->count());
    for (; !rows->eof(); rows->moveNext()) {
        // Price and quantities are handed on as raw values, so a product without a price still
        // shows as empty rather than as 0.00.
        found.append({rows->value(u"id").toLongLong(), rows->value(u"PartNumber"),
                      rows->value(u"barcode"), rows->value(u"modelnumber"),
                      rows->value(u"description"), rows->value(u"Price"), rows->value(u"QOH"),
                      rows->value(u"Available")});
    }
    return found;
}

data::Result<QList<InstallWork>> TicketStore::searchInstallWork(const QString& text) {
    const data::SqlDialect dialect(m_database.backend());
    auto rows =
        m_database.query(QStringLiteral("SELECT %1 FROM labor WHERE ").arg(installTaskColumns) +
                             dialect.containsIgnoringCase(QStringLiteral("description")),
                         {likeContaining(text)});
    if (!rows) {
        return rows.failure();
    }
    QList<InstallWork> found;
    found.reserve(rows->count());
    for (; !rows->eof(); rows->moveNext()) {
        found.append({rows->value(u"id").toLongLong(), rows->value(u"Category"),
                      rows->value(u"description"), rows->value(u"OURS"), rows->value(u"COG")});
    }
    return found;
}

// The steps run from cheap to costly: the text is read, then the changed totals are tried on a
// copy, and only then is the ticket locked and written. A refusal at an earlier step leaves the
// database untouched.
Outcome TicketStore::changeLine(qint64 ticketId, LineKind kind, qint64 lineId, LineField field,
                                const QString& typed) {
    const auto cell = cellValue(kind, field, typed);
    if (!cell) {
        return notFound();
    }
    if (!cell->refusal.isEmpty()) {
        return refuse(cell->refusal);
    }
    const bool fitsTheTicket = keepsTotalsInRange(
        ticketId, [&](Ticket& ticket) { applyCell(ticket, kind, lineId, field, cell->value); });
    if (!fitsTheTicket) {
        return refuse(outOfRangeText());
    }
    // Asking for the ticket's id as well keeps the write to lines of the ticket that is locked; a
    // line id from another ticket matches nothing.
    const QString statement = QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ? AND salesid = ?")
                                  .arg(QLatin1String(tableOf(kind)), cell->column);
    return writeToOpenTicket(ticketId, [&] {
        return m_database.run(statement, {cell->value, lineId, ticketId});
    });
}

Outcome TicketStore::takePayment(qint64 ticketId, const QString& payType,
                                 const QString& amountText) {
    // Plain decimal numbers only: no exponents, no "NaN" or "Infinity", no separators.
    const std::optional<Money> amount = Money::fromText(amountText.trimmed());
    if (!amount) {
        return refuse(Text::tr("The amount must be a number, like 1000.00; no payment "
                               "was taken."));
    }
    // The single amount is tested before the totals, so that an oversized one never enters the
    // sums. Amounts below zero pass; only zero is refused further down.
    if (!inRange(*amount)) {
        return refuse(Text::tr("The amount must be less than 10,000,000,000.00 in size; "
                               "no payment was taken."));
    }
    if (amount->cents() == 0) {
        return refuse(Text::tr("Type the amount taken: a payment of 0.00 is not recorded."));
    }
    // The trial payment carries id 0, as it has no row yet; the totals use only its amount.
    if (!keepsTotalsInRange(ticketId, [&](Ticket& ticket) {
            ticket.payments.append({0, payType, *amount});
        })) {
        return refuse(outOfRangeText());
    }
    // Passing a text as the last argument is what bars estimates: estimateRefusal hands it back
    // translated. The macro only marks the text for translation here.
    return writeToOpenTicket(
        ticketId,
        [&] {
            return m_database.run(QStringLiteral("INSERT INTO payment (salesid, description, "
                                                 "amount) VALUES (?, ?, ?)"),
                                  {ticketId, payType, amount->toText()});
        },
        QT_TRANSLATE_NOOP("TicketStore", "An estimate takes no payments: make it a ticket first."));
}

// The change is made to a copy read for this purpose and thrown away afterwards; nothing is saved.
// An id without a row reads as an empty ticket and may pass, and writeToOpenTicket then reports
// that it is not open.
bool TicketStore::keepsTotalsInRange(qint64 ticketId, const std::function<void(Ticket&)>& change) {
    data::Result<Ticket> ticket = readTicket(ticketId);
    if (!ticket) {
        return true; // the write will meet the same failure and hand it back
    }
    change(*ticket);
    return totalsInRange(*ticket);
}

Outcome TicketStore::refuse(const QString& why) {
    return {data::ErrorKind::Refused, why};
}

// The text is left empty on purpose of the kind: the caller goes by NotFound and words the message
// itself.
Outcome TicketStore::notFound() {
    return {data::ErrorKind::NotFound, QString()};
}

QString TicketStore::outOfRangeText() {
    return Text::tr("This would take the ticket's amounts beyond 9,999,999,999.99; nothing "
                    "was changed.");
}

// A line that is already gone does not count as a failure: the DELETE matches no row and the
// outcome is still success.
Outcome TicketStore::removeLine(qint64 ticketId, LineKind kind, qint64 lineId) {
    const QString statement = QStringLiteral("DELETE FROM %1 WHERE id = ? AND salesid = ?")
                                  .arg(QLatin1String(tableOf(kind)));
    return writeToOpenTicket(ticketId, [&] {
        return m_database.run(statement, {lineId, ticketId});
    });
}

Outcome TicketStore::removePayment(qint64 ticketId, qint64 paymentId) {
    return writeToOpenTicket(ticketId, [&] {
        return m_database.run(QStringLiteral("DELETE FROM payment WHERE id = ? AND salesid = ?"),
                              {paymentId, ticketId});
    });
}

// The two-argument arg() puts in the column and the condition together. The text itself is bound,
// and is stored just as typed, whereas setNote trims its text.
Outcome TicketStore::setVehicle(qint64 ticketId, VehicleField field, const QString& text) {
    return writeTicketRow(ticketId,
                          QStringLiteral("UPDATE sales SET %1 = ? WHERE id = ? AND %2 RETURNING id")
                              .arg(QLatin1String(columnOf(field)), openCondition),
                          {text, ticketId});
}

// One statement both tests that the ticket is open and writes the note, so no separate lock is
// needed.
Outcome TicketStore::setNote(qint64 ticketId, const QString& text) {
    return writeTicketRow(
        ticketId,
        QStringLiteral("UPDATE sales SET note = ? WHERE id = ? AND %1 RETURNING id")
            .arg(openCondition),
        {data::trimSpaces(text), ticketId});
}

// The notice is optional. It is filled before the last steps have run, so it means something only
// when the outcome is a success.
Outcome TicketStore::finalizeTicket(qint64 ticketId, QString* notice) {
    Outcome done = writeToOpenTicket(
        ticketId,
        [&] {
            const QString now =
                QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            // Comes before the close so that a shortage of credit is reported with nothing written
            // yet. Each later step runs only if the ones before it succeeded.
            Outcome error = checkStoreCredit(ticketId);
            if (!error.failed()) {
                // The open status is not asked for again: writeToOpenTicket has tested it and
                // holds the row lock.
                error = m_database.run(
                    QStringLiteral(
                        "UPDATE sales SET status = 'Close', closedat = ?, finalizedby = ? "
                        "WHERE id = ?"),
                    {now, clerkValue(), ticketId});
            }
            if (!error.failed() && notice) {
                error = noteLinesOfRemovedProducts(ticketId, *notice);
            }
            if (!error.failed()) {
                error = moveStockOfLines(ticketId);
            }
            // The follower runs last, when the ticket is closed and its stock moved, still inside
            // the transaction; its failure keeps the commit from happening.
            if (!error.failed() && m_follower) {
                error = m_follower->ticketFinalized(m_database, ticketId);
            }
            return error;
        },
        QT_TRANSLATE_NOOP("TicketStore",
                          "An estimate is not finalized: make it a ticket, then finalize the "
                          "ticket."));
    // Logged after writeToOpenTicket has returned, so the line appears only for a ticket whose
    // close was committed.
    if (!done.failed()) {
        qCInfo(ticketsLog) << "finalized ticket" << ticketId << "by" << m_clerk;
    }
    return done;
}

// The units sold of each line's product leave the shelf, and those taken back to the shelf
// (their quantities below zero) return to it: one movement of the stock ledger per product and
// reason, all in one statement (the ledger moves the quantity on hand), in the order of the
// products, so that tickets finalized at once on two workstations take the products' locks in
// the same order. A line lowers the one product it was sold from; a line written before lines
// named their product, the first product of its part number. Faulty units taken back stay off.
Outcome TicketStore::moveStockOfLines(qint64 ticketId) {
    // The ledger is signed with the database's actor, not with the name given to setClerk. The
    // ticket's id is bound twice below, first as the movement's ticket and last to pick the lines.
    const data::Actor& actor = m_database.actor();
    // GROUP BY 1, 2 means product and reason. Lines of 2 and 3 units of one product make one
    // movement of -5 for 'sale'; a restocked line of -1 makes +1 for 'return'. A sum of zero
    // writes no movement. The join drops lines whose product no longer exists, since no stock is
    // left to move.
    return m_database.run(
        QStringLiteral(
            "INSERT INTO stockmove (product, change, reason, ticket, clerk, workstation) SELECT "
            "product.id, -lines.units, lines.reason, ?, ?, ? FROM (SELECT coalesce(i.productid, "
            "(SELECT min(p.id) FROM product p WHERE p.partnumber = trim(i.partnumber))) AS sold, "
            "CASE WHEN i.returnof IS NULL THEN 'sale' ELSE 'return' END AS reason, "
            "sum(coalesce(i.quantity, 0)) AS units FROM salesitem i WHERE i.salesid = ? AND "
            "(i.productid IS NOT NULL OR i.partnumber IS NOT NULL) AND (i.returnof IS NULL OR "
            "i.restock = 1) GROUP BY 1, 2) AS lines JOIN product ON product.id = lines.sold WHERE "
            "lines.units <> 0 ORDER BY product.id, lines.reason"),
        {ticketId, data::textOrNull(actor.clerk), data::textOrNull(actor.workstation), ticketId});
}

// Lines whose product has been removed since they were sold lower no stock: the clerk is told
// which.
Outcome TicketStore::noteLinesOfRemovedProducts(qint64 ticketId, QString& notice) {
    // The conditions on quantity, return and restock repeat those of moveStockOfLines and must
    // change with them, or the notice would name other lines than the ones passed over. Lines that
    // name no product id are left out.
    RecordSet rows;
    if (Outcome error = m_database.run(
            QStringLiteral("SELECT i.partnumber, i.description FROM salesitem i WHERE i.salesid = "
                           "? AND i.productid IS NOT NULL AND coalesce(i.quantity, 0) <> 0 AND "
                           "(i.returnof IS NULL OR i.restock = 1) AND NOT EXISTS (SELECT 1 FROM "
                           "product p WHERE p.id = i.productid) ORDER BY i.id"),
            {ticketId}, &rows);
        error.failed()) {
        return error;
    }
    QStringList lines;
    for (; !rows.eof(); rows.moveNext()) {
        const QString part = data::trimSpaces(data::fieldText(rows.value(u"partnumber")));
        const QString description = data::trimSpaces(data::fieldText(rows.value(u"description")));
        lines.append(part.isEmpty() ? description : part + QStringLiteral(" ") + description);
    }
    // Assigned even when there is nothing to tell, so a text left from an earlier call is cleared.
    // If the query fails, the notice stays as it was.
    notice = lines.isEmpty()
                 ? QString()
                 : Text::tr("The stock of these lines was not changed: their products are no "
                            "longer in the inventory.\n%1")
                       .arg(lines.join(u'\n'));
    return {};
}

// Store credit spent on the ticket must be there: the customer's row is locked so that two
// tickets finalized at once cannot spend the same credit.
Outcome TicketStore::checkStoreCredit(qint64 ticketId) {
    // Each payment is rounded to whole cents before summing. Where 19.99 times 100 comes out as
    // 1998.9999 in floating point, it counts as 1999 and is not cut to 1998.
    const auto spent = m_database.query(
        QStringLiteral("SELECT s.customerid, coalesce(sum(CAST(round(p.amount * 100) AS bigint)), "
                       "0) AS cents FROM payment p JOIN sales s ON s.id = p.salesid WHERE "
                       "p.salesid = ? AND upper(trim(p.description)) = 'STORE CREDIT' GROUP BY "
                       "s.customerid"),
        {ticketId});
    // Without a store credit payment the grouped query returns no row, and there is nothing to
    // check; the same goes for a sum of zero or less. The failed query is tested first because the
    // other tests read the result.
    if (!spent || spent->eof() || spent->value(u"cents").toLongLong() <= 0) {
        return spent ? Outcome() : spent.failure();
    }
    const qint64 customer = spent->value(u"customerid").toLongLong();
    // FOR UPDATE is asked for on Postgres only. The lock lasts until the transaction begun by
    // writeToOpenTicket ends, so it still holds while the ticket is being closed.
    if (m_database.backend() == data::Backend::Postgres) {
        if (Outcome error = m_database.run(
                QStringLiteral("SELECT id FROM customer WHERE id = ? FOR UPDATE"), {customer});
            error.failed()) {
            return error;
        }
    }
    // Read after the lock is taken; a balance read earlier could miss what another workstation has
    // just spent.
    const auto credit = ReturnStore(m_database).storeCredit(customer);
    if (!credit) {
        return credit.failure();
    }
    // Spending exactly what is there is allowed: 50.00 of credit covers a payment of 50.00.
    if (credit->cents() < spent->value(u"cents").toLongLong()) {
        return refuse(Text::tr("The customer has %1 of store credit, less than this ticket "
                               "takes as \"Store Credit\". Change that payment, then "
                               "finalize.")
                          .arg(credit->toText()));
    }
    return {};
}

// The ticket's id is put in front of the values, so the statement's first placeholder must be
// salesid and callers leave the id out of their list. The list is taken by value because it is
// changed here.
Outcome TicketStore::insertLine(qint64 ticketId, const QString& statement, QVariantList values) {
    values.prepend(ticketId);
    return writeToOpenTicket(ticketId, [&] { return m_database.run(statement, values); });
}

// The statement must hold openCondition and end in RETURNING: the returned row is the only sign
// that something was written. Without RETURNING, a successful write would be reported as a ticket
// no longer open.
Outcome TicketStore::writeTicketRow(qint64 ticketId, const QString& statement,
                                    const QVariantList& values) {
    RecordSet written;
    if (Outcome error = m_database.run(statement, values, &written); error.failed()) {
        return error;
    }
    if (written.eof()) {
        return notOpen(ticketId);
    }
    return {};
}

// An estimate past its day takes no change; payments and finalizing never go on one.
Outcome TicketStore::estimateRefusal(const RecordSet& locked, const char* notOnEstimates) {
    // The expiry is tested before the caller's text, so a payment on an expired estimate is
    // answered with the expiry. An estimate in its last day can still be changed.
    const QDate validUntil = dayOf(locked.value(u"validuntil"));
    if (validUntil.isValid() && validUntil < QDate::currentDate()) {
        return refuse(Text::tr("This estimate expired on %1 and can no longer be changed. "
                               "Make it a ticket, or make a new estimate.")
                          .arg(QLocale().toString(validUntil, QLocale::ShortFormat)));
    }
    // A null text means that the write is allowed on estimates and gives a success. Otherwise the
    // literal marked by the caller is translated here, at the time of use.
    return notOnEstimates ? refuse(Text::tr(notOnEstimates)) : Outcome();
}

// Runs the caller's write between the lock and the commit. The write must use the same database
// object to fall within the transaction, and must return its failure, since a success leads
// straight to the commit.
Outcome TicketStore::writeToOpenTicket(qint64 ticketId, const Write& write,
                                       const char* notOnEstimates) {
    // An id of zero or less cannot name a ticket, so the call ends before a transaction is opened,
    // with no text to show.
    if (ticketId <= 0) {
        return {data::ErrorKind::Gone, QString()};
    }
    data::Database::Transaction transaction(m_database);
    // From here on the first failure is carried in error and the later steps are skipped, so the
    // locked row is read only after its query has succeeded.
    Outcome error = transaction.active() ? Outcome() : m_database.lastError();
    // Taking the ticket's row lock first: finalizing at another workstation waits for this
    // write, or this write sees the ticket closed.
    RecordSet locked;
    if (!error.failed()) {
        // Setting the status to itself alters nothing but makes the statement an update, which
        // locks the row. RETURNING brings back the kind and the last day, so the estimate test
        // needs no second read.
        error = m_database.run(
            QStringLiteral("UPDATE sales SET status = status WHERE id = ? AND %1 RETURNING id, "
                           "kind, validuntil")
                .arg(openCondition),
            {ticketId}, &locked);
    }
    if (!error.failed() && locked.eof()) {
        return notOpen(ticketId);
    }
    if (!error.failed() && locked.value(u"kind").toString() == u"estimate") {
        error = estimateRefusal(locked, notOnEstimates);
    }
    if (!error.failed()) {
        error = write();
    }
    // Reached with a success only, so a refused or failed write is not committed. A commit that
    // fails turns the success into a failure.
    if (!error.failed() && !transaction.commit()) {
        error = m_database.lastError();
    }
    return error;
}

// Shared by both ways of writing. A closed ticket and one that no longer exists are reported
// alike, as both leave the locking or writing statement without a row.
Outcome TicketStore::notOpen(qint64 ticketId) {
    return {data::ErrorKind::Gone, Text::tr("Ticket # %1 is no longer open; nothing was "
                                            "changed.")
                                       .arg(data::formatNumber(ticketId, u"0000"))};
}

} // namespace tickets
