/*
 * Lays out the purchase order, count sheet, stock valuation and movement list, and wraps each as a
 * print job. The public functions copy their data into a closure, which calls the matching compose
 * function when the job draws. The layouts share TableSheet, which keeps the column places and the
 * title that later pages repeat. Its calls have an order: fit, where it is used, comes before
 * heading, because heading already prints the captions at the column places; rows follow, and a
 * box comes straight after its row.
 */
#include "StockDocuments.h"

#include "data/Language.h"
#include "data/NumberFormat.h"
#include "inventory/core/StockLedger.h"
#include "shop/documents/Letterhead.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <numeric>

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

constexpr shop::BodyMargins body{0.5, 0.5};
constexpr double gap = 0.15; // between two columns

// A column's caption, its share of the page's width, and whether it holds numbers (set right).
struct Column {
    QString caption;
    double share = 1;
    bool number = false;
};

// Shortens the text from its end, one character at a time, until it fits together with the
// ellipsis. Widths are measured in the font the document has set at that moment, so the caller
// sets bold first. When no character fits, the ellipsis alone is left.
QString fitted(const PrintDocument& document, QString text, double width) {
    if (document.textWidth(text) <= width) {
        return text;
    }
    while (!text.isEmpty() && document.textWidth(text + u'\u2026') > width) {
        text.chop(1);
    }
    return text + u'\u2026';
}

// The text in lines that fit the width, broken between words; a word longer than a whole line
// is cut, ending in an ellipsis.
QStringList wrapped(const PrintDocument& document, const QString& text, double width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        // The first word of a line is taken whatever its width, so a word that is too long gets a
        // line of its own and no empty line comes before it; fitted cuts it when the line is
        // stored.
        if (line.isEmpty() || document.textWidth(longer) <= width) {
            line = longer;
            continue;
        }
        lines.append(fitted(document, line, width));
        line = word;
    }
    // Also reached for an empty text, so the result has at least one line.
    lines.append(fitted(document, line, width));
    return lines;
}

QString money(Money amount) {
    return data::formatNumber(amount, u"0.00");
}

QString whole(qint64 number) {
    return data::documentLocale().toString(number);
}

// A document of one table: a title and its heading lines, then rows under the column captions;
// each later page has the title, "(continued)" and the captions again. A cell that does not fit
// its column goes on over more lines.
class TableSheet final {
public:
    // The shares are relative and need not add up to anything fixed. The count sheet's add up to
    // 7.7: on 8.5 inch paper 6.9 inches remain after the margins and four gaps, and the
    // description, with a share of 3, gets about 2.69 of them.
    TableSheet(PrintDocument& document, QList<Column> columns)
        : m_doc(document)
        , m_columns(std::move(columns)) {
        QList<double> widths;
        double shares = 0;
        for (const Column& column : m_columns) {
            shares += column.share;
        }
        for (const Column& column : m_columns) {
            widths.append(available() * column.share / shares);
        }
        place(widths);
    }

    // Gives each column the width its widest cell needs, when the page has it; else the widest
    // columns give up room (never below their longest word) until the table fits.
    void fit(const QList<QStringList>& rows) {
        // Text widths depend on the font, so the face is set before anything is measured.
        shop::useBodyFace(m_doc);
        QList<double> natural;
        QList<double> least;
        for (qsizetype i = 0; i < m_columns.size(); ++i) {
            natural.append(0);
            least.append(0);
            for (const QStringList& cells : rows) {
                // A row with fewer cells than columns counts as having empty ones, here and in
                // row().
                natural[i] = std::max(natural[i], m_doc.textWidth(cells.value(i)));
                for (const QString& word : cells.value(i).split(u' ', Qt::SkipEmptyParts)) {
                    least[i] = std::max(least[i], m_doc.textWidth(word));
                }
            }
            // Captions are printed bold, so they are measured bold too. The whole caption counts
            // towards the least width, which keeps it on one line even where it has several words.
            m_doc.setFontBold(true);
            least[i] = std::max(least[i], m_doc.textWidth(m_columns[i].caption));
            m_doc.setFontBold(false);
            // A caption may be wider than every cell under it; the natural width must not fall
            // below the least one, or the search in shared() would start from too low a cap.
            natural[i] = std::max(natural[i], least[i]);
        }
        place(shared(natural, least));
    }

    void heading(const QString& title, const QStringList& lines) {
        // Kept before anything is printed, for continuePage to repeat.
        m_title = title;
        shop::printTitle(m_doc, title, body);
        for (const QString& line : lines) {
            // A null line asks for half a line of space, while a line that is blank but not null
            // is left out altogether.
            if (line.isNull()) {
                m_doc.halfSpace();
            } else if (!line.trimmed().isEmpty()) {
                m_doc.printText(line, body.left);
            }
        }
        m_doc.halfSpace();
        captions();
    }

    // A row of at least `lines` lines high; the bold ones are totals.
    void row(const QStringList& cells, bool strong = false, int lines = 1) {
        // Set before wrapping, as bold text is wider and may break into more lines.
        m_doc.setFontBold(strong);
        QList<QStringList> wraps;
        qsizetype height = lines;
        for (qsizetype i = 0; i < m_columns.size(); ++i) {
            wraps.append(wrapped(m_doc, cells.value(i), m_width[i]));
            height = std::max(height, wraps.last().size());
        }
        // The height of the whole row is tested before its first line is printed, so a row that
        // would run over the page's end moves to the next page in one piece.
        if (m_doc.atEndOfPage(m_doc.textHeight() * static_cast<double>(height))) {
            continuePage();
            // continuePage prints the captions through this same method, which switches bold off
            // at its end; without this line a total carried to a new page would lose its bold.
            m_doc.setFontBold(strong);
        }
        // Taken after a possible page break, so that it belongs to the page the row is really on.
        m_rowTop = m_doc.currentY();
        for (qsizetype line = 0; line < height; ++line) {
            for (qsizetype i = 0; i < m_columns.size(); ++i) {
                // The cells of one printed line stay at the same height, and the empty text after
                // them moves down. A cell with fewer lines than the row gives empty text for the
                // rest.
                cell(i, wraps[i].value(line));
            }
            m_doc.printText(QString(), body.left);
        }
        m_doc.setFontBold(false);
    }

    // A blank box in the last column of the row just printed, to write a figure in: the row's
    // height less a gap, so that the boxes of two rows never touch.
    void boxInLastColumn() {
        // Works from the top of the latest row and the current position, so it has to be called
        // before anything else is printed. A row 0.34 inch high gets a box 0.22 high, starting
        // 0.04 below the row's top and ending 0.08 above its bottom; the boxes of two successive
        // rows are thus 0.12 apart.
        const qsizetype last = m_columns.size() - 1;
        const double height = m_doc.currentY() - m_rowTop;
        m_doc.drawBox(m_left[last], m_rowTop + 0.04, m_width[last], height - 0.12);
    }

    void rule() { m_doc.drawRule(body.left, m_doc.paperWidth() - body.right); }

    void note(const QString& text) {
        m_doc.halfSpace();
        m_doc.printWrapped(text, body.left, m_doc.paperWidth() - body.right);
    }

private:
    // What the columns themselves can share: the paper less both margins and the gaps, of which
    // there is one fewer than there are columns.
    double available() const {
        return m_doc.paperWidth() - body.left - body.right -
               gap * static_cast<double>(m_columns.size() - 1);
    }

    // The widths, each at most `cap` (but never below its least), for the highest cap that
    // fits the page; the room left over goes to the columns in the shares of their needs.
    QList<double> shared(const QList<double>& natural, const QList<double>& least) const {
        // The total width never shrinks as the cap grows, which is what lets the cap be found by
        // halving. With needs of 1, 2 and 6 inches, small least widths and 7 inches available, the
        // cap settles at 4 and the columns get 1, 2 and 4.
        const auto capped = [&](double cap) {
            QList<double> widths;
            for (qsizetype i = 0; i < natural.size(); ++i) {
                widths.append(std::max(least[i], std::min(natural[i], cap)));
            }
            return widths;
        };
        const auto total = [](const QList<double>& widths) {
            return std::accumulate(widths.begin(), widths.end(), 0.0);
        };
        double low = 0;
        // No cap above the widest need changes anything, so the search ends there. This needs at
        // least one column.
        double high = *std::max_element(natural.begin(), natural.end());
        // Forty halvings bring a range of 10 inches down to less than a billionth of an inch, so
        // no test for an early end is needed.
        for (int step = 0; step < 40; ++step) {
            const double cap = (low + high) / 2;
            (total(capped(cap)) > available() ? high : low) = cap;
        }
        // The low end is used because it is the highest cap found to fit. If even the least widths
        // are too much for the page, it stays 0 and each column gets its least width.
        QList<double> widths = capped(low);
        // Needs of 1, 2 and 2 inches on 7 available leave 2 spare, and the columns grow to 1.4,
        // 2.8 and 2.8. The floor of 0 keeps columns already at their least width from being made
        // narrower.
        const double spare = std::max(0.0, available() - total(widths));
        const double sum = total(widths);
        for (double& width : widths) {
            width += sum > 0 ? spare * width / sum : 0;
        }
        return widths;
    }

    // Runs in the constructor and again from fit, so the old left edges are cleared first. Both
    // lists keep one entry for each column, in column order.
    void place(const QList<double>& widths) {
        m_left.clear();
        m_width = widths;
        double x = body.left;
        for (double width : widths) {
            m_left.append(x);
            x += width + gap;
        }
    }

    void cell(qsizetype column, const QString& text) {
        if (m_columns[column].number) {
            // The right tab is given as a distance from the paper's right edge: on 8.5 inch paper
            // a column starting at 6 and 1 inch wide has its numbers end 1.5 inches from that
            // edge.
            m_doc.printRightTab(text, m_doc.paperWidth() - m_left[column] - m_width[column], true);
        } else {
            m_doc.printText(text, m_left[column], true);
        }
    }

    // The captions go out through row() again, so they have to fit below the title of a fresh
    // page. Italic is switched off before them, or they and the rows after them would be slanted.
    void continuePage() {
        m_doc.newPage();
        shop::printTitle(m_doc, m_title, body);
        m_doc.setFontItalic(true);
        m_doc.printText(documentText("StockDocuments", "(continued)"), body.left);
        m_doc.setFontItalic(false);
        m_doc.halfSpace();
        captions();
    }

    void captions() {
        QStringList cells;
        for (const Column& column : m_columns) {
            cells.append(column.caption);
        }
        row(cells, true);
        rule();
    }

    // Held by reference: the document must outlive the sheet.
    PrintDocument& m_doc;
    QList<Column> m_columns;
    // Left edges, measured from the left edge of the paper.
    QList<double> m_left;
    QList<double> m_width;
    QString m_title;
    // Where the latest row began, for boxInLastColumn.
    double m_rowTop = 0;
};

QString printedText(const QDateTime& printedAt) {
    return documentText("StockDocuments", "Printed %1")
        .arg(data::documentLocale().toString(printedAt, QLocale::ShortFormat));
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
    // An absent account gives an empty text instead of the bare word "account", and empty parts
    // are dropped before joining, so the dot stands only between two details that are there.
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
    const QString made = data::documentLocale().toString(order.made, QLocale::ShortFormat);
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
    // The null text between the shop's lines and the supplier's makes heading leave half a line of
    // space there.
    sheet.heading(orderTitle(order),
                  shop::shopLines(shop) + QStringList{QString()} + supplierLines(order));
    Money total;
    qint64 units = 0;
    for (const OrderLine& line : order.lines) {
        // The larger figure counts. At a cost of 2.50, 10 ordered and 4 received come to 25.00,
        // and 10 ordered and 12 received to 30.00. The units in the total row add up the same
        // quantities, so they match the amounts and may differ from the sum of either column.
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

// The quantity on hand that each line carries is not printed; the clerk sees only the empty box.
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
        // Two lines a product: room to write a figure by hand.
        sheet.row({line.category, line.partNumber, line.modelNumber, line.description, QString()},
                  false, 2);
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
    // The totals below come ready in the valuation and are not added up here, so it is up to
    // whoever fills it that they match the rows.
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
    TableSheet sheet(document, {{documentText("StockDocuments", "When"), 1.4},
                                {documentText("StockDocuments", "Part Number"), 1.1},
                                {documentText("StockDocuments", "Description"), 1.9},
                                {documentText("StockDocuments", "Change"), 0.8, true},
                                {documentText("StockDocuments", "Reason"), 2.1},
                                {documentText("StockDocuments", "Clerk"), 1.2}});
    const QLocale locale = data::documentLocale();
    // The map keeps its keys sorted, so the net changes are printed in the order of the reason
    // texts as the document shows them.
    QMap<QString, qint64> byReason;
    // All cells are made before anything is printed, because fit must see every row to choose the
    // widths, and heading already uses them.
    QList<QStringList> cells;
    for (const MovementRow& row : rows) {
        cells.append({locale.toString(row.at, QLocale::ShortFormat), row.partNumber,
                      row.description, whole(row.change),
                      moveReasonDocumentText(row.reason, row.ticket, row.order), row.clerk});
        // Keyed by the reason without its ticket or order: -2 on ticket 12 and -1 on ticket 13
        // both go under "sale" and give a net change of -3.
        byReason[moveReasonDocumentText(row.reason, std::nullopt, std::nullopt)] += row.change;
    }
    sheet.fit(cells);
    sheet.heading(documentText("StockDocuments", "Stock Movements"),
                  {data::trimSpaces(shop.name),
                   documentText("StockDocuments", "%1 to %2")
                       .arg(locale.toString(from, QLocale::ShortFormat),
                            locale.toString(to, QLocale::ShortFormat)),
                   printedText(printedAt)});
    for (const QStringList& row : cells) {
        sheet.row(row);
    }
    // With no rows the captions are still printed, this note stands in place of the rows, and no
    // net changes follow the rule.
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

// Gives the four documents the same failure message, with the job's name set into it in lower
// case, and the shop's paper.
printing::PrintJob job(const QString& name, std::function<void(PrintDocument&)> compose,
                       const shop::ShopSettings& shop) {
    return {name, std::move(compose),
            Text::tr("The printer did not take the %1. Check that the printer is on and "
                     "set up.")
                .arg(name.toLower()),
            shop::shopPaper(shop)};
}

} // namespace

// The order's title is both the name of the job and the heading on the paper.
printing::PrintJob purchaseOrderJob(const PurchaseOrder& order, const shop::ShopSettings& shop) {
    return job(
        orderTitle(order),
        [order, shop](PrintDocument& document) { composeOrder(document, order, shop); }, shop);
}

// The job's name leaves the category out, though the printed title has it. The time is fixed by
// the caller, not read while drawing, so drawing the job again shows the same one.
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
