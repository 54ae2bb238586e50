/*
 * Reads, adds, edits and removes products in the database, and lists them with the units still
 * available. An edit enters through changeField(), which trims the text, lets checkedValue() test
 * and convert it by the field's rule, and then writes it: as a plain update, as a stock ledger
 * movement for the quantity on hand, or in a transaction for the part number. The stock reason is
 * state of the store: once set, it goes with each later quantity change until it is set again.
 * Refusals and database errors come back as results to be tested before the value is used.
 */
#include "ProductStore.h"

#include "data/Money.h"
#include "data/NumberFormat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>
#include <cmath>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ProductStore)
};

} // namespace

namespace inventory {

using data::Money;
using data::RecordSet;

namespace {

// Decides how checkedValue() reads the typed text: as it stands up to a length, as money, or as a
// whole number.
enum class Kind { Text, Amount, Whole };

// What an edit needs to know of a field: the column to update, the name a refusal uses, how to
// read the text and, for text fields, the longest length. Number fields leave maxLength at 0, as
// their size is limited by the constants below.
struct FieldRule {
    const char* column;
    const char* label;
    Kind kind;
    int maxLength;
    bool listed;
};

const FieldRule& ruleOf(ProductField field) {
    static const FieldRule rules[] = {
        {"category", "category", Kind::Text, 50, false},
        {"modelnumber", "model number", Kind::Text, 50, true},
        {"barcode", "UPC", Kind::Text, 20, false},
        {"partnumber", "part number", Kind::Text, 30, false},
        {"msrp", "MSRP", Kind::Amount, 0, false},
        {"price", "price", Kind::Amount, 0, true},
        {"cost", "cost", Kind::Amount, 0, false},
        {"gm", "GM %", Kind::Amount, 0, false},
        {"qoh", "quantity on hand", Kind::Whole, 0, true},
        {"reorderpoint", "reorder point", Kind::Whole, 0, false},
        {"reorderqty", "reorder quantity", Kind::Whole, 0, false},
        {"description", "description", Kind::Text, 255, true},
    };
    // The enum value is the index, so the rows must stay in the order of ProductField: OnHand is 8
    // and finds "qoh". A field added or moved in one place alone would make edits write to another
    // column.
    return rules[static_cast<int>(field)];
}

// The largest amount a server's money column holds, in cents, plus one.
constexpr qint64 amountLimit = 1'000'000'000'000;
// The largest 32-bit integer, applied to both signs. It lets changeField() turn a checked quantity
// into an int without loss.
constexpr qint64 wholeLimit = 2'147'483'647;

} // namespace

int maxLength(ProductField field) {
    return ruleOf(field).maxLength;
}

bool listedInStockList(ProductField field) {
    return ruleOf(field).listed;
}

// The column names stand in the order of the Column enum, whose values the getters pass to
// value(). The queries that fill this list select their columns in that order too.
ProductList::ProductList(data::RecordSet rows)
    : RowList(std::move(rows),
              {u"id", u"modelnumber", u"description", u"QOH", u"Available", u"Price"}) {}

std::optional<Money> ProductList::price(qsizetype row) const {
    return Money::fromVariant(value(row, Price));
}

// Only a reference is kept, so the database must outlive the store.
ProductStore::ProductStore(data::Database& database)
    : m_database(database) {}

data::Result<ProductList> ProductStore::listProducts() {
    auto rows = m_database.query(QStringLiteral(
        "SELECT id, modelnumber, description, QOH, Available, Price FROM vw_product_available "
        "ORDER BY id"));
    if (!rows) {
        return rows.failure();
    }
    return ProductList(std::move(*rows));
}

// The stock list's columns for a page of products: each product's units on open tickets (not
// estimates, not units being taken back) are looked up through the part-number index, so a page
// costs the same however long the list is.
std::unique_ptr<data::KeysetPages> ProductStore::listPages() {
    data::PagedQuery query;
    // With 10 on hand and open lines of 2 and 3 units, Available is 5. SUM gives NULL when no line
    // matches, so the outer COALESCE turns that into 0; otherwise such a product would show no
    // available quantity. A product without a stored quantity counts as 0 here, while its QOH
    // stays NULL.
    query.columns = QStringLiteral(
        "p.id AS id, p.modelnumber, p.description, p.qoh AS QOH, COALESCE(p.qoh, 0) - "
        "COALESCE((SELECT SUM(COALESCE(si.quantity, 0)) FROM salesitem si JOIN sales s ON s.id = "
        "si.salesid WHERE si.partnumber = p.partnumber AND upper(trim(s.status)) = 'OPEN' AND "
        "s.kind <> 'estimate' AND si.returnof IS NULL), 0) AS Available, p.price AS Price");
    query.names = QStringLiteral("id, modelnumber, description, QOH, Available, Price");
    query.from = QStringLiteral("product p");
    query.id = QStringLiteral("p.id");
    return std::make_unique<data::KeysetPages>(m_database, std::move(query));
}

data::Result<ProductList> ProductStore::listProduct(qint64 id) {
    auto rows = m_database.query(
        QStringLiteral("SELECT id, modelnumber, description, QOH, Available, Price "
                       "FROM vw_product_available WHERE id = ?"),
        {id});
    if (!rows) {
        return rows.failure();
    }
    return ProductList(std::move(*rows));
}

data::Result<Product> ProductStore::readProduct(qint64 id) {
    const auto rows = m_database.query(
        QStringLiteral("SELECT category, modelnumber, barcode, partnumber, msrp, price, cost, gm, "
                       "qoh, reorderpoint, reorderqty, supplierid, description FROM product "
                       "WHERE id = ?"),
        {id});
    if (!rows) {
        return rows.failure();
    }
    Product product;
    product.id = id;
    // A missing product is not a failure: the result succeeds with found left false and just the
    // id set, so callers must test found.
    if (rows->eof()) {
        return product;
    }
    product.found = true;
    product.category = data::storedText(rows->value(u"category"));
    product.modelNumber = data::storedText(rows->value(u"modelnumber"));
    product.barcode = data::storedText(rows->value(u"barcode"));
    product.partNumber = data::storedText(rows->value(u"partnumber"));
    product.msrp = Money::fromVariant(rows->value(u"msrp"));
    product.price = Money::fromVariant(rows->value(u"price"));
    product.cost = Money::fromVariant(rows->value(u"cost"));
    product.grossMargin = Money::fromVariant(rows->value(u"gm"));
    // Quantities are kept as text so that a missing value stays distinct from a stored 0.
    product.onHand = data::storedText(rows->value(u"qoh"));
    product.reorderPoint = data::storedText(rows->value(u"reorderpoint"));
    product.reorderQuantity = data::storedText(rows->value(u"reorderqty"));
    // NULL converts to 0, which is the mark for no supplier.
    product.supplierId = rows->value(u"supplierid").toLongLong();
    product.description = data::storedText(rows->value(u"description"));
    return product;
}

data::Result<qint64> ProductStore::createProduct() {
    // RETURNING hands the new id back from the insert itself, so no second query has to find the
    // row.
    return m_database.insert(
        QStringLiteral("INSERT INTO product (category, description, partnumber) "
                       "VALUES ('item category', 'new item description', ?) RETURNING id"),
        {generatePartNumber()});
}

data::Outcome ProductStore::removeProduct(qint64 id) {
    return m_database.run(QStringLiteral("DELETE FROM product WHERE id = ?"), {id});
}

data::Result<ProductStore::FieldChange> ProductStore::changeField(qint64 id, ProductField field,
                                                                  const QString& typed) {
    QString text = data::trimSpaces(typed);
    // Tested after trimming, so a text of spaces alone counts as empty too. The number made here
    // goes through the same check as a typed one.
    if (field == ProductField::PartNumber && text.isEmpty()) {
        text = generatePartNumber(); // a product always keeps a part number
    }
    const data::Result<QVariant> value = checkedValue(field, text);
    if (!value) {
        return value.failure();
    }
    // Leaves before the plain update below, which would change the product but not its open ticket
    // lines.
    if (field == ProductField::PartNumber) {
        return changePartNumber(id, text);
    }
    // An emptied quantity is taken as 0, since a movement needs a quantity to reach; the other
    // number fields store NULL instead.
    if (field == ProductField::OnHand) {
        return adjustStock(id, value->isNull() ? 0 : value->toInt(), m_stockReason);
    }
    // A column name cannot be bound as a parameter, so it is put into the statement. It comes from
    // the rule table, while the typed value is bound.
    const QString statement = QStringLiteral("UPDATE product SET %1 = ? WHERE id = ?")
                                  .arg(QLatin1String(ruleOf(field).column));
    if (const data::Outcome written = m_database.run(statement, {*value, id}); written.failed()) {
        return written;
    }
    return FieldChange{value->isNull() ? QString() : value->toString()};
}

data::Outcome ProductStore::changeSupplier(qint64 id, qint64 supplierId) {
    // Zero or a negative id is bound as a null of the integer type, which clears the supplier.
    return m_database.run(
        QStringLiteral("UPDATE product SET supplierid = ? WHERE id = ?"),
        {supplierId > 0 ? QVariant(supplierId) : QVariant(QMetaType::fromType<qint64>()), id});
}

data::Result<ProductStore::FieldChange> ProductStore::adjustStock(qint64 id, int onHand,
                                                                  const QString& reason) {
    // One movement of the stock ledger, from the quantity stored now to the one given; the
    // ledger moves the quantity on hand with it.
    const data::Actor& actor = m_database.actor();
    // The difference is worked out inside the insert, from the quantity stored at that moment:
    // with 7 stored and 12 given, the change is +5. If the quantity already matches, or the
    // product is gone, the SELECT yields no row and the ledger gets no movement. A missing
    // quantity counts as 0 in both places.
    if (const data::Outcome written = m_database.run(
            QStringLiteral("INSERT INTO stockmove (product, change, reason, clerk, workstation) "
                           "SELECT id, ? - coalesce(qoh, 0), ?, ?, ? FROM product WHERE id = ? "
                           "AND coalesce(qoh, 0) <> ?"),
            {onHand, reason, data::textOrNull(actor.clerk), data::textOrNull(actor.workstation), id,
             onHand});
        written.failed()) {
        return written;
    }
    // Gives the quantity asked for, also when no movement was written.
    return FieldChange{QString::number(onHand)};
}

// The lines of open tickets that carry the old part number follow it, in the same transaction:
// their units stay counted against this product and finalizing them lowers its stock. Closed
// tickets keep theirs as history.
data::Result<ProductStore::FieldChange> ProductStore::changePartNumber(qint64 id,
                                                                       const QString& partNumber) {
    // Begun before the old number is read, so the read and both updates belong to one transaction.
    data::Database::Transaction transaction(m_database);
    if (!transaction.active()) {
        return m_database.lastError();
    }
    RecordSet old;
    // The old number must be read before the update overwrites it, as it is the only link to the
    // ticket lines.
    data::Outcome error = m_database.run(
        QStringLiteral("SELECT trim(partnumber) FROM product WHERE id = ?"), {id}, &old);
    if (!error.failed()) {
        error = m_database.run(QStringLiteral("UPDATE product SET partnumber = ? WHERE id = ?"),
                               {partNumber, id});
    }
    RecordSet followed;
    const QString was = old.eof() ? QString() : data::storedText(old.value(0));
    // An empty old number is left out, because it would match the lines that carry no part number
    // at all. An unchanged number needs no second update. Both sides are trimmed, so stray spaces
    // do not hide a line.
    if (!error.failed() && !was.isEmpty() && was != partNumber) {
        error = m_database.run(
            QStringLiteral("UPDATE salesitem SET partnumber = ? WHERE trim(partnumber) = ? AND "
                           "salesid IN (SELECT id FROM sales WHERE upper(trim(status)) = 'OPEN') "
                           "RETURNING id"),
            {partNumber, was}, &followed);
    }
    // Reached with an error from any step above, this skips the commit, and the first error is the
    // one returned.
    if (!error.failed() && !transaction.commit()) {
        error = m_database.lastError();
    }
    if (error.failed()) {
        return error;
    }
    // RETURNING gave one row for each line changed, so the row count tells how many followed; it
    // is 0 when that update was skipped.
    return FieldChange{partNumber, static_cast<int>(followed.count())};
}

data::Result<QVariant> ProductStore::checkedValue(ProductField field, const QString& text) {
    const FieldRule& rule = ruleOf(field);
    const QString label = QLatin1String(rule.label);
    const auto refuse = [&](const QString& rule) {
        return data::Outcome(data::ErrorKind::Refused,
                             Text::tr("The %1 %2; it was not changed.").arg(label, rule));
    };
    if (rule.kind == Kind::Text) {
        // size() counts UTF-16 units, so a character outside the basic plane, such as an emoji,
        // counts as two.
        if (text.size() > rule.maxLength) {
            return refuse(QStringLiteral("can be at most %1 characters long").arg(rule.maxLength));
        }
        return QVariant(text);
    }
    if (text.isEmpty()) {
        // The null variant is stored as NULL, which keeps "no value" apart from 0.
        return QVariant(); // no value
    }
    if (rule.kind == Kind::Whole) {
        bool isNumber = false;
        const qint64 number = text.toLongLong(&isNumber);
        // Digits with a sign pass, but "12.0" and "1,000" do not convert and are refused.
        if (!isNumber || std::abs(number) > wholeLimit) {
            return refuse(QStringLiteral("must be a whole number, like 12"));
        }
        // Only this whole-number field refuses negatives; the quantity on hand and the reorder
        // point may go below 0.
        if (field == ProductField::ReorderQuantity && number < 0) {
            return refuse(QStringLiteral("cannot be below 0"));
        }
        return QVariant(number);
    }
    const std::optional<Money> amount = Money::fromText(text);
    if (!amount) {
        return refuse(QStringLiteral("must be a number, like 12.50"));
    }
    // Compared in cents and for both signs: 9,999,999,999.99 is 999,999,999,999 cents and passes,
    // one cent more is refused.
    if (std::abs(amount->cents()) >= amountLimit) {
        return refuse(QStringLiteral("must be less than 10,000,000,000.00 in size"));
    }
    // Handed on as text, not as a double, so the cents do not pass through binary floating point.
    return QVariant(amount->toText());
}

QString ProductStore::generatePartNumber() {
    // Seeded afresh by the system: two workstations, or two runs, never draw the same numbers.
    const double fraction = QRandomGenerator::global()->generateDouble();
    const QDateTime now = QDateTime::currentDateTime();
    // The time of day is added as a fraction of the 86,400,000 milliseconds in a day, so the
    // rounding below moves to the next day's number after noon.
    const double serialDay = static_cast<double>(QDate(1899, 12, 30).daysTo(now.date())) +
                             now.time().msecsSinceStartOfDay() / 86'400'000.0;
    // On day 45,292 at 18:00 the serial day is 45292.75 and rounds to 45293; a fraction of 0.5
    // adds 50 and gives "45343". The 15 significant digits keep about ten decimals of the random
    // part, and the text stays well within the 30 characters the field allows.
    return QString::number(fraction * 100 + std::nearbyint(serialDay), 'g', 15);
}

} // namespace inventory
