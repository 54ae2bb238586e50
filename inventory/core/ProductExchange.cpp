#include "ProductExchange.h"

namespace inventory {

using Kind = data::ImportColumn::Kind;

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
             Kind::Whole}};
}

data::Report importProducts(data::Database& database, const QString& file, bool dryRun,
                            const std::function<void(qsizetype, qsizetype)>& progress) {
    // The new products' first quantities enter the stock ledger as imported, not as opening
    // balances of a shop's first day.
    const auto before =
        database.query(QStringLiteral("SELECT coalesce(max(id), 0) FROM stockmove"));
    if (!before) {
        return before.failure();
    }
    const qint64 last = before->value(0).toLongLong();
    return data::importCsv(
        database, file, QStringLiteral("product"), productColumns(), dryRun, progress, [&] {
            // Only this workstation's rows: another may add a product meanwhile.
            return database.run(QStringLiteral("UPDATE stockmove SET reason = 'import' WHERE "
                                               "id > ? AND reason = 'opening balance' AND "
                                               "coalesce(workstation, '') = ?"),
                                {last, database.actor().workstation});
        });
}

data::Report exportProducts(data::Database& database, const QString& file) {
    return data::exportCsv(
        database, file,
        {QStringLiteral("Part Number"), QStringLiteral("UPC"), QStringLiteral("Model Number"),
         QStringLiteral("Description"), QStringLiteral("Category"), QStringLiteral("Price"),
         QStringLiteral("Cost"), QStringLiteral("MSRP"), QStringLiteral("QOH")},
        QStringLiteral("SELECT partnumber, barcode, modelnumber, description, category, price, "
                       "cost, msrp, qoh FROM product ORDER BY id"),
        {5, 6, 7});
}

} // namespace inventory
