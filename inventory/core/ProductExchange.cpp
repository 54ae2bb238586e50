/*
 * Moves the product list in and out of CSV by describing it to the general import and export
 * routines. Import pairs a table of columns with the shop's supplier names, then relabels the
 * stock movements that its new products caused. Export writes headings that the import table also
 * accepts, and supplier names instead of ids, so an exported list can be matched on the way back
 * in.
 */
#include "ProductExchange.h"

#include "Purchasing.h"

namespace inventory {

using Kind = data::ImportColumn::Kind;

// Each entry starts with the column of the product table, followed by the headings accepted for
// it. The text lengths equal those in the field rules of ProductStore.cpp, such as 30 for a part
// number, so a change to one belongs in the other. The supplier's choices are still empty here.
QList<data::ImportColumn> productColumns() {
    return {{QStringLiteral("partnumber"),
             {QStringLiteral("Part Number"), QStringLiteral("Part"), QStringLiteral("SKU")},
             Kind::Text,
             30},
            {QStringLiteral("barcode"),
             {QStringLiteral("UPC"), QStringLiteral("Barcode"), QStringLiteral("Bar Code")},
             Kind::Text,
             20,
             true},
            {QStringLiteral("modelnumber"),
             {QStringLiteral("Model Number"), QStringLiteral("Model")},
             Kind::Text,
             50},
            {QStringLiteral("description"), {QStringLiteral("Description")}, Kind::Text, 255},
            {QStringLiteral("category"), {QStringLiteral("Category")}, Kind::Text, 50},
            {QStringLiteral("price"), {QStringLiteral("Price")}, Kind::Money},
            {QStringLiteral("cost"), {QStringLiteral("Cost")}, Kind::Money},
            {QStringLiteral("msrp"), {QStringLiteral("MSRP")}, Kind::Money},
            {QStringLiteral("qoh"),
             {QStringLiteral("QOH"), QStringLiteral("On Hand"), QStringLiteral("Quantity")},
             Kind::Whole},
            {QStringLiteral("supplierid"), {QStringLiteral("Supplier")}, Kind::Choice},
            {QStringLiteral("reorderpoint"), {QStringLiteral("Reorder Point")}, Kind::Whole},
            {QStringLiteral("reorderqty"),
             {QStringLiteral("Reorder Quantity"), QStringLiteral("Reorder Qty")},
             Kind::Whole}};
}

namespace {

// The columns, the supplier named by the shop's supplier list.
QList<data::ImportColumn> columnsFor(data::Database& database) {
    QList<data::ImportColumn> columns = productColumns();
    const auto suppliers = readSuppliers(database);
    for (data::ImportColumn& column : columns) {
        if (column.kind == Kind::Choice && suppliers) {
            for (const Supplier& supplier : *suppliers) {
                // Names are keyed in lower case and lead to the id that the supplierid column
                // stores. When the suppliers cannot be read, the list of choices stays empty and
                // the import still goes on.
                column.choices.insert(supplier.name.toLower(), supplier.id);
            }
        }
    }
    return columns;
}

} // namespace

data::Report importProducts(data::Database& database, const QString& file, bool dryRun,
                            const std::function<void(qsizetype, qsizetype)>& progress) {
    // The new products' first quantities enter the stock ledger as imported, not as opening
    // balances of a shop's first day.
    const auto before =
        database.query(QStringLiteral("SELECT coalesce(max(id), 0) FROM stockmove"));
    // Without this mark the update below could not tell new movements from old ones, so nothing is
    // imported when it cannot be read. An empty ledger gives 0.
    if (!before) {
        return before.failure();
    }
    const qint64 last = before->value(0).toLongLong();
    // With a mark of 120, only movements from 121 on can be relabelled, and those with another
    // reason keep it. The callback refers to this function's own variables, so it must not be kept
    // for use after importCsv() returns.
    return data::importCsv(
        database, file, QStringLiteral("product"), columnsFor(database), dryRun, progress, [&] {
            // Only this workstation's rows: another may add a product meanwhile.
            return database.run(QStringLiteral("UPDATE stockmove SET reason = 'import' WHERE "
                                               "id > ? AND reason = 'opening balance' AND "
                                               "coalesce(workstation, '') = ?"),
                                {last, database.actor().workstation});
        });
}

data::Report exportProducts(data::Database& database, const QString& file) {
    // The headings and the selected columns pair up by position, so both must change together. The
    // left join keeps products without a supplier. The closing 5, 6 and 7 are positions counted
    // from 0: price, cost and MSRP, the columns that the import reads as money.
    return data::exportCsv(
        database, file,
        {QStringLiteral("Part Number"), QStringLiteral("UPC"), QStringLiteral("Model Number"),
         QStringLiteral("Description"), QStringLiteral("Category"), QStringLiteral("Price"),
         QStringLiteral("Cost"), QStringLiteral("MSRP"), QStringLiteral("QOH"),
         QStringLiteral("Supplier"), QStringLiteral("Reorder Point"),
         QStringLiteral("Reorder Quantity")},
        QStringLiteral("SELECT p.partnumber, p.barcode, p.modelnumber, p.description, "
                       "p.category, p.price, p.cost, p.msrp, p.qoh, s.name, p.reorderpoint, "
                       "p.reorderqty FROM product p LEFT JOIN supplier s ON s.id = p.supplierid "
                       "ORDER BY p.id"),
        {5, 6, 7});
}

} // namespace inventory
