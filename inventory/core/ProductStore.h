#pragma once

#include "data/Database.h"
#include "data/KeysetPages.h"
#include "data/Money.h"

#include <QString>
#include <memory>
#include <optional>

namespace inventory {

// A product's record as the inventory window edits it: every text as stored (null kept as a
// null QString); amounts exact, none where nothing is stored.
struct Product {
    qint64 id = 0;
    bool found = false;
    QString category;
    QString modelNumber;
    QString barcode;
    QString partNumber;
    std::optional<data::Money> msrp;
    std::optional<data::Money> price;
    std::optional<data::Money> cost;
    std::optional<data::Money> grossMargin;
    QString onHand;
    QString reorderPoint;
    QString reorderQuantity;
    qint64 supplierId = 0; // 0: none named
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
    ReorderPoint,
    ReorderQuantity,
    Description,
};

// The most characters a text field holds; 0 for the number fields.
int maxLength(ProductField field);
// Whether the stock list shows the field, so that a change of it is shown there at once.
bool listedInStockList(ProductField field);

// Rows of the stock list (products with the units on open tickets taken off), read without
// copying; amounts exact.
class ProductList final : public data::RowList {
public:
    ProductList() = default;
    explicit ProductList(data::RecordSet rows);

    QVariant modelNumber(qsizetype row) const { return value(row, ModelNumber); }
    QVariant description(qsizetype row) const { return value(row, Description); }
    QVariant onHand(qsizetype row) const { return value(row, OnHand); }
    QVariant available(qsizetype row) const { return value(row, Available); }
    std::optional<data::Money> price(qsizetype row) const;

private:
    enum Column { Id, ModelNumber, Description, OnHand, Available, Price };
};

// The shop's product operations, for any front end. A value that a field cannot hold is
// refused before anything is written, with a sentence that names the field; each operation
// hands back what came of it. The caller owns the store.
class ProductStore final {
public:
    explicit ProductStore(data::Database& database);
    Q_DISABLE_COPY_MOVE(ProductStore)

    // The whole stock list, in the order the products were added.
    data::Result<ProductList> listProducts();
    // The same list, read a page at a time; its failed() and failure() tell when it could not
    // be counted.
    std::unique_ptr<data::KeysetPages> listPages();
    // The stock-list row of one product (none when it is gone).
    data::Result<ProductList> listProduct(qint64 id);
    data::Result<Product> readProduct(qint64 id);
    // A placeholder product with a new part number, its id taken from the insert.
    data::Result<qint64> createProduct();
    data::Outcome removeProduct(qint64 id);

    // Writes the clerk's text (trimmed) into one field. Amounts are exact to the cent and below
    // 10,000,000,000.00 in size, the quantity on hand a whole number; an empty number field is
    // stored as no value. An emptied part number is replaced by a new one. Gives the value
    // written, or why the text was refused (Refused) or the write failed. A new part number is
    // taken by the lines of open tickets that carried the old one.
    struct FieldChange {
        QString value;
        int linesFollowed = 0;
    };
    data::Result<FieldChange> changeField(qint64 id, ProductField field, const QString& typed);
    // Names the product's supplier (0: none).
    data::Outcome changeSupplier(qint64 id, qint64 supplierId);
    // The reason a new quantity on hand gives the stock ledger: "count", "damaged" or
    // "correction" (the default).
    void setStockReason(const QString& reason) { m_stockReason = reason; }

    // A part number for a new product: a random fraction times 100 plus today's serial day
    // number (days since 30 December 1899, rounded to the nearest day).
    static QString generatePartNumber();

private:
    data::Result<QVariant> checkedValue(ProductField field, const QString& text);
    // Brings the quantity on hand to `onHand` by a movement of the stock ledger with the reason.
    data::Result<FieldChange> adjustStock(qint64 id, int onHand, const QString& reason);
    data::Result<FieldChange> changePartNumber(qint64 id, const QString& partNumber);

    data::Database& m_database;
    QString m_stockReason = QStringLiteral("correction");
};

} // namespace inventory
