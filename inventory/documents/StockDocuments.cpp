#include "StockDocuments.h"

#include "data/Language.h"
#include "data/NumberFormat.h"
#include "shop/documents/Letterhead.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(StockDocuments)
};

} // namespace

namespace inventory {

using data::documentText;

using data::Money;
using printing::PrintDocument;

namespace {

constexpr double margin = 0.5; // inches, each side
constexpr double top = 0.5;

// A column's caption, its share of the page's width, and whether it holds numbers (set right).
struct Column {
    QString caption;
    double share = 1;
    bool number = false;
};

QString fitted(const PrintDocument& document, QString text, double width) {
    if (document.textWidth(text) <= width) {
        return text;
    }
    while (!text.isEmpty() && document.textWidth(text + u'\u2026') > width) {
        text.chop(1);
    }
    return text + u'\u2026';
}

QString money(Money amount) {
    return data::formatNumber(amount, u"0.00");
}

QString whole(qint64 number) {
    return QLocale().toString(number);
}

// A document of one table: a heading, then rows under the column captions, which come again at
// the top of each new page.
class TableSheet final {
public:
    TableSheet(PrintDocument& document, QList<Column> columns)
        : m_doc(document)
        , m_columns(std::move(columns)) {
        double shares = 0;
        for (const Column& column : m_columns) {
            shares += column.share;
        }
        const double width = m_doc.paperWidth() - 2 * margin;
        double x = margin;
        for (const Column& column : m_columns) {
            m_left.append(x);
            m_width.append(width * column.share / shares);
            x += m_width.last();
        }
    }

    void heading(const QString& title, const QStringList& lines) {
        m_doc.setFontName(QStringLiteral("Arial"));
        m_doc.setFontSize(16);
        m_doc.setFontBold(true);
        m_doc.setCurrentY(top);
        m_doc.printText(title, margin);
        m_doc.setFontSize(10);
        m_doc.setFontBold(false);
        for (const QString& line : lines) {
            if (line.isNull()) {
                m_doc.halfSpace();
            } else if (!line.trimmed().isEmpty()) {
                m_doc.printText(line, margin);
            }
        }
        m_doc.halfSpace();
        captions();
    }

    void row(const QStringList& cells, bool strong = false) {
        if (m_doc.atEndOfPage(m_doc.textHeight())) {
            m_doc.newPage();
            m_doc.setCurrentY(top);
            captions();
        }
        m_doc.setFontBold(strong);
        for (qsizetype i = 0; i < m_columns.size(); ++i) {
            const QString cell = fitted(m_doc, cells.value(i), m_width[i] - 0.08);
            if (m_columns[i].number) {
                m_doc.printRightTab(cell, m_doc.paperWidth() - m_left[i] - m_width[i] + 0.04, true);
            } else {
                m_doc.printText(cell, m_left[i], true);
            }
        }
        m_doc.printText(QString(), margin);
        m_doc.setFontBold(false);
    }

    // A blank box in the last column of the row just printed, to write a figure in.
    void boxInLastColumn() {
        const double height = m_doc.textHeight();
        const qsizetype last = m_columns.size() - 1;
        m_doc.drawBox(m_left[last] + 0.1, m_doc.currentY() - height, m_width[last] - 0.15,
                      height * 0.9);
    }

    void rule() { m_doc.drawRule(margin, m_doc.paperWidth() - margin); }

    void note(const QString& text) {
        m_doc.halfSpace();
        m_doc.printWrapped(text, margin, m_doc.paperWidth() - margin);
    }

private:
    void captions() {
        QStringList cells;
        for (const Column& column : m_columns) {
            cells.append(column.caption);
        }
        m_doc.setFontBold(true);
        for (qsizetype i = 0; i < m_columns.size(); ++i) {
            if (m_columns[i].number) {
                m_doc.printRightTab(cells[i], m_doc.paperWidth() - m_left[i] - m_width[i] + 0.04,
                                    true);
            } else {
                m_doc.printText(cells[i], m_left[i], true);
            }
        }
        m_doc.printText(QString(), margin);
        m_doc.setFontBold(false);
        rule();
    }

    PrintDocument& m_doc;
    QList<Column> m_columns;
    QList<double> m_left;
    QList<double> m_width;
};

QString printedText(const QDateTime& printedAt) {
    return documentText("StockDocuments", "Printed %1")
        .arg(QLocale().toString(printedAt, QLocale::ShortFormat));
}

QString orderTitle(const PurchaseOrder& order) {
    return (order.walkIn ? documentText("StockDocuments", "Walk-in Delivery %1")
                         : documentText("StockDocuments", "Purchase Order %1"))
        .arg(order.id);
}

QStringList supplierLines(const PurchaseOrder& order) {
    const Supplier& supplier = order.supplier;
    QStringList lines{documentText("StockDocuments", "To: %1")
                          .arg(supplier.name.isEmpty()
                                   ? documentText("StockDocuments", "(no supplier named)")
                                   : supplier.name)};
    QStringList contact;
    for (const QString& part :
         {supplier.account.isEmpty()
              ? QString()
              : documentText("StockDocuments", "account %1").arg(supplier.account),
          supplier.phone, supplier.email}) {
        if (!part.isEmpty()) {
            contact.append(part);
        }
    }
    lines.append(contact.join(QStringLiteral("  \u00b7  ")));
    const QString made = QLocale().toString(order.made, QLocale::ShortFormat);
    const QString ordered =
        order.clerk.isEmpty()
            ? documentText("StockDocuments", "Ordered %1").arg(made)
            : documentText("StockDocuments", "Ordered %1 by %2").arg(made, order.clerk);
    lines.append(order.open
                     ? ordered
                     : documentText("StockDocuments", "%1 \u00b7 received in full").arg(ordered));
    return lines;
}

void composeOrder(PrintDocument& document, const PurchaseOrder& order,
                  const shop::ShopSettings& shop) {
    TableSheet sheet(document, {{documentText("StockDocuments", "Part Number"), 1.3},
                                {documentText("StockDocuments", "Model"), 1.3},
                                {documentText("StockDocuments", "Description"), 3},
                                {documentText("StockDocuments", "Ordered"), 1, true},
                                {documentText("StockDocuments", "Received"), 1, true},
                                {documentText("StockDocuments", "Cost"), 0.9, true},
                                {documentText("StockDocuments", "Amount"), 1, true}});
    sheet.heading(orderTitle(order),
                  shop::shopLines(shop) + QStringList{QString()} + supplierLines(order));
    Money total;
    qint64 units = 0;
    for (const OrderLine& line : order.lines) {
        const qint64 quantity = std::max(line.ordered, line.received);
        const Money amount = line.cost * quantity;
        total = total + amount;
        units += quantity;
        sheet.row({line.partNumber, line.modelNumber, line.description, whole(line.ordered),
                   whole(line.received), money(line.cost), money(amount)});
    }
    sheet.rule();
    sheet.row({documentText("StockDocuments", "Total"), QString(),
               documentText("StockDocuments", "%1 units").arg(whole(units)), QString(), QString(),
               QString(), money(total)},
              true);
    if (!order.note.isEmpty()) {
        sheet.note(order.note);
    }
}

void composeCountSheet(PrintDocument& document, const QList<CountLine>& lines,
                       const QString& category, const shop::ShopSettings& shop,
                       const QDateTime& printedAt) {
    TableSheet sheet(document, {{documentText("StockDocuments", "Category"), 1.2},
                                {documentText("StockDocuments", "Part Number"), 1.2},
                                {documentText("StockDocuments", "Model"), 1.2},
                                {documentText("StockDocuments", "Description"), 3},
                                {documentText("StockDocuments", "Counted"), 1.1}});
    sheet.heading(category.isEmpty()
                      ? documentText("StockDocuments", "Count Sheet")
                      : documentText("StockDocuments", "Count Sheet: %1").arg(category),
                  {data::trimSpaces(shop.name), printedText(printedAt),
                   documentText("StockDocuments",
                                "%1 products. Write the number found on the shelf in the box.")
                       .arg(whole(lines.size()))});
    for (const CountLine& line : lines) {
        sheet.row({line.category, line.partNumber, line.modelNumber, line.description, QString()});
        sheet.boxInLastColumn();
    }
}

void composeValuation(PrintDocument& document, const StockValuation& valuation,
                      const shop::ShopSettings& shop, const QDateTime& printedAt) {
    TableSheet sheet(document, {{documentText("StockDocuments", "Category"), 3},
                                {documentText("StockDocuments", "Products"), 1, true},
                                {documentText("StockDocuments", "Units on Hand"), 1.2, true},
                                {documentText("StockDocuments", "Value at Cost"), 1.5, true}});
    sheet.heading(documentText("StockDocuments", "Stock Valuation"),
                  {data::trimSpaces(shop.name), printedText(printedAt)});
    for (const ValuationRow& row : valuation.rows) {
        sheet.row({row.category, whole(row.products), whole(row.units), money(row.value)});
    }
    sheet.rule();
    sheet.row({documentText("StockDocuments", "Total"), whole(valuation.products),
               whole(valuation.units), money(valuation.value)},
              true);
    sheet.note(documentText("StockDocuments",
                            "Units on hand times each product's cost; a quantity below zero "
                            "counts as none."));
}

void composeMovements(PrintDocument& document, const QList<MovementRow>& rows, const QDate& from,
                      const QDate& to, const shop::ShopSettings& shop, const QDateTime& printedAt) {
    TableSheet sheet(document, {{documentText("StockDocuments", "When"), 1.5},
                                {documentText("StockDocuments", "Part Number"), 1.1},
                                {documentText("StockDocuments", "Description"), 2.2},
                                {documentText("StockDocuments", "Change"), 0.7, true},
                                {documentText("StockDocuments", "Reason"), 2},
                                {documentText("StockDocuments", "Clerk"), 1}});
    const QLocale locale;
    sheet.heading(documentText("StockDocuments", "Stock Movements"),
                  {data::trimSpaces(shop.name),
                   documentText("StockDocuments", "%1 to %2")
                       .arg(locale.toString(from, QLocale::ShortFormat),
                            locale.toString(to, QLocale::ShortFormat)),
                   printedText(printedAt)});
    QMap<QString, qint64> byReason;
    for (const MovementRow& row : rows) {
        sheet.row(
            {row.at, row.partNumber, row.description, whole(row.change), row.reason, row.clerk});
        byReason[row.reason.section(u' ', 0, 0)] += row.change;
    }
    if (rows.isEmpty()) {
        sheet.note(documentText("StockDocuments", "No movements on these days."));
    }
    sheet.rule();
    for (auto it = byReason.cbegin(); it != byReason.cend(); ++it) {
        sheet.row({QString(), QString(),
                   documentText("StockDocuments", "Net change: %1").arg(it.key()),
                   whole(it.value())},
                  true);
    }
}

printing::PrintJob job(const QString& name, std::function<void(PrintDocument&)> compose,
                       const shop::ShopSettings& shop) {
    return {name, std::move(compose),
            Text::tr("The printer did not take the %1. Check that the printer is on and "
                     "set up.")
                .arg(name.toLower()),
            shop::shopPaper(shop)};
}

} // namespace

printing::PrintJob purchaseOrderJob(const PurchaseOrder& order, const shop::ShopSettings& shop) {
    return job(
        orderTitle(order),
        [order, shop](PrintDocument& document) { composeOrder(document, order, shop); }, shop);
}

printing::PrintJob countSheetJob(const QList<CountLine>& lines, const QString& category,
                                 const shop::ShopSettings& shop, const QDateTime& printedAt) {
    return job(
        documentText("StockDocuments", "Count Sheet"),
        [lines, category, shop, printedAt](PrintDocument& document) {
            composeCountSheet(document, lines, category, shop, printedAt);
        },
        shop);
}

printing::PrintJob valuationJob(const StockValuation& valuation, const shop::ShopSettings& shop,
                                const QDateTime& printedAt) {
    return job(
        documentText("StockDocuments", "Stock Valuation"),
        [valuation, shop, printedAt](PrintDocument& document) {
            composeValuation(document, valuation, shop, printedAt);
        },
        shop);
}

printing::PrintJob movementsJob(const QList<MovementRow>& rows, const QDate& from, const QDate& to,
                                const shop::ShopSettings& shop, const QDateTime& printedAt) {
    return job(
        documentText("StockDocuments", "Stock Movements"),
        [rows, from, to, shop, printedAt](PrintDocument& document) {
            composeMovements(document, rows, from, to, shop, printedAt);
        },
        shop);
}

} // namespace inventory
