#pragma once

#include "data/Database.h"
#include "data/KeysetPages.h"

#include <QString>
#include <memory>
#include <optional>

namespace inventory {

// A product's record as the inventory window edits it: every field as stored (null kept as a
// null QString); amounts as exact decimal text with two places.
struct Product {
    qint64 id = 0;
    bool found = false;
    QString category;
    QString modelNumber;
    QString barcode;
    QString partNumber;
    QString msrp;
    QString price;
    QString cost;
    QString grossMargin;
    QString onHand;
    QString description;
};

enum class ProductField {
    Category,
    ModelNumber,
    Barcode,
    PartNumber,
    Msrp,
    Price,
    Cost,
    GrossMargin,
    OnHand,
    Description,
};

// The most characters a text field holds; 0 for the number fields.
int maxLength(ProductField field);
// Whether the stock list shows the field, so that a change of it is shown there at once.
bool listedInStockList(ProductField field);

// Rows of the stock list (products with the units on open tickets taken off), read without
// copying; amounts as exact decimal text.
class ProductList final {
public:
    ProductList() = default;
    explicit ProductList(data::RecordSet rows);

    qsizetype size() const { return m_rows.count(); }
    qint64 id(qsizetype row) const { return m_rows.valueAt(row, m_id).toLongLong(); }
    QVariant modelNumber(qsizetype row) const { return m_rows.valueAt(row, m_modelNumber); }
    QVariant description(qsizetype row) const { return m_rows.valueAt(row, m_description); }
    QVariant onHand(qsizetype row) const { return m_rows.valueAt(row, m_onHand); }
    QVariant available(qsizetype row) const { return m_rows.valueAt(row, m_available); }
    QVariant price(qsizetype row) const;

private:
    data::RecordSet m_rows;
    qsizetype m_id = -1;
    qsizetype m_modelNumber = -1;
    qsizetype m_description = -1;
    qsizetype m_onHand = -1;
    qsizetype m_available = -1;
    qsizetype m_price = -1;
};

// The shop's product operations, for any front end. A value that a field cannot hold is
// refused before anything is written, with a message that names the field; database failures
// are reported with the routine's name in front. The caller owns the store.
class ProductStore final {
public:
    ProductStore(data::Database& database, data::Messages& messages);
    Q_DISABLE_COPY_MOVE(ProductStore)

    // The whole stock list, in the order the products were added.
    std::optional<ProductList> listProducts();
    // The same list, read a page at a time; nothing when it could not be read (and was told).
    std::unique_ptr<data::KeysetPages> listPages();
    // The stock-list row of one product (none when it is gone).
    std::optional<ProductList> listProduct(qint64 id);
    std::optional<Product> readProduct(qint64 id);
    // A placeholder product with a new part number, its id taken from the insert.
    std::optional<qint64> createProduct();
    bool removeProduct(qint64 id);

    // Writes the clerk's text (trimmed) into one field. Amounts are exact to the cent and below
    // 10,000,000,000.00 in size, the quantity on hand a whole number; an empty number field is
    // stored as no value. An emptied part number is replaced by a new one. Gives the value
    // written, or nothing when the text was refused or the write failed.
    std::optional<QString> changeField(qint64 id, ProductField field, const QString& typed);

    // A part number for a new product: a random fraction times 100 plus today's serial day
    // number (days since 30 December 1899, rounded to the nearest day).
    static QString generatePartNumber();

private:
    std::optional<QVariant> checkedValue(ProductField field, const QString& text);

    data::Database& m_database;
    data::Messages& m_messages;
};

} // namespace inventory
