/*
 * Lays the day report out on a print document, from the heading down to the bar chart, and wraps
 * it as a print job. dayReportJob keeps copies of its data in a callback, which runs
 * composeDayReport; that makes one composer and calls its sections in the order they stand on the
 * paper. The sections share the document's current position and font, so each one starts where the
 * last ended and has to set back the font it changed. Page breaks are asked for before something
 * is printed, never in the middle of it.
 */
#include "DayReportDocument.h"

#include "data/Language.h"
#include "data/NumberFormat.h"
#include "printing/engine/PrintDocument.h"
#include "shop/documents/Letterhead.h"
#include "tickets/core/PaymentKinds.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(DayReportDocument)
};

} // namespace

namespace reports {

using data::documentText;

using data::formatNumber;
using data::Money;

namespace {

const QColor barBlue(32, 96, 160);
constexpr double left = 1.0;
constexpr double amountRight = 1.5; // from the right edge
constexpr shop::BodyMargins body{left, amountRight};

QString money(Money amount) {
    return formatNumber(amount, u"0.00");
}

QString dateText(const QDate& date) {
    return data::documentLocale().toString(date, QStringLiteral("d MMM yyyy"));
}

// Holds references only, so the document and the report must outlive it; composeDayReport keeps it
// for a single pass.
class ReportComposer final {
public:
    ReportComposer(printing::PrintDocument& document, const DayReport& report)
        : m_doc(document)
        , m_report(report) {}

    void heading(const shop::ShopSettings& shop, const QDateTime& printedAt);
    void figures();
    void paymentsByKind();
    void returns();
    void chart();

private:
    void line(const QString& caption, const QString& value, bool strong = false);
    void section(const QString& caption);
    void newPageWhenFull(double room);

    printing::PrintDocument& m_doc;
    const DayReport& m_report;
};

void ReportComposer::heading(const shop::ShopSettings& shop, const QDateTime& printedAt) {
    shop::printTitle(m_doc, dayReportTitle(m_report), body);
    // The width between the body margins, so the centred lines stand in the middle of the body and
    // not of the paper, whose right margin is wider.
    const double width = m_doc.paperWidth() - body.left - body.right;
    m_doc.printCentred(data::trimSpaces(shop.name), false, width, body.left);
    m_doc.printCentred(documentText("DayReport", "Printed %1")
                           .arg(data::documentLocale().toString(printedAt, QLocale::ShortFormat)),
                       false, width, body.left);
    m_doc.printText();
}

void ReportComposer::line(const QString& caption, const QString& value, bool strong) {
    newPageWhenFull(0);
    m_doc.setFontBold(strong);
    m_doc.printText(caption, left, true);
    m_doc.printRightTab(value, amountRight);
    // Bold goes off again here, so a strong line never makes the next one bold.
    m_doc.setFontBold(false);
}

void ReportComposer::section(const QString& caption) {
    // Asks for two text lines of room, so that a caption does not stand alone at the foot of a
    // page with its figures on the next.
    newPageWhenFull(m_doc.textHeight() * 2);
    m_doc.halfSpace();
    const double top = m_doc.currentY();
    // The frame reaches 0.05 past the text on both sides: on paper 8.5 wide it runs from 0.95 to
    // 7.05, while the amounts end at 7.0.
    m_doc.drawBox(left - 0.05, top - 0.03, m_doc.paperWidth() - left - amountRight + 0.1, 0.25);
    // Back to the height saved before the box, so the caption is printed inside the frame wherever
    // drawing left the position.
    m_doc.setCurrentY(top);
    m_doc.setFontBold(true);
    m_doc.printText(caption, left);
    m_doc.setFontBold(false);
    m_doc.halfSpace();
}

void ReportComposer::newPageWhenFull(double room) {
    if (m_doc.atEndOfPage(room)) {
        m_doc.newPage();
        m_doc.setCurrentY(0.5);
    }
}

void ReportComposer::figures() {
    const DayReport& report = m_report;
    section(documentText("DayReport", "Finalized tickets"));
    line(documentText("DayReport", "Tickets finalized"), QString::number(report.finalized));
    line(documentText("DayReport", "Parts"), money(report.parts));
    line(documentText("DayReport", "Labor"), money(report.install));
    line(documentText("DayReport", "Tax (%1%)").arg(shop::taxRateText(report.taxRate)),
         money(report.tax));
    line(documentText("DayReport", "Total"), money(report.total), true);
    line(documentText("DayReport", "Payments"), money(report.payments));
    line(documentText("DayReport", "Balance still owed"), money(report.balance), true);
    section(documentText("DayReport", "Tickets still open"));
    line(documentText("DayReport", "Open tickets"), QString::number(report.stillOpen));
    line(documentText("DayReport", "Their total"), money(report.stillOpenTotal));
}

void ReportComposer::paymentsByKind() {
    section(documentText("DayReport", "Payments by kind"));
    if (m_report.paymentsByKind.isEmpty()) {
        // A day without payments still gets a zero line under its caption; the loop below then has
        // nothing to add.
        line(documentText("DayReport", "No payments"), money(Money()));
    }
    for (const auto& [kind, amount] : m_report.paymentsByKind) {
        line(kind.isEmpty() ? documentText("DayReport", "(no description)")
                            : tickets::paymentKindDocumentText(kind),
             money(amount));
    }
}

// Returns apart from the sales, their amounts below zero, and the takings net of them.
void ReportComposer::returns() {
    const ReturnFigures& returns = m_report.returns;
    // Without returns both sections are left out, the net takings too, as there is nothing to take
    // off the sales.
    if (returns.count == 0) {
        return;
    }
    section(documentText("DayReport", "Returns"));
    line(documentText("DayReport", "Returns finalized"), QString::number(returns.count));
    line(documentText("DayReport", "Parts taken back"), money(returns.parts));
    line(documentText("DayReport", "Labor refunded"), money(returns.install));
    line(documentText("DayReport", "Tax"), money(returns.tax));
    line(documentText("DayReport", "Total"), money(returns.total), true);
    for (const auto& [kind, amount] : returns.refundsByKind) {
        line(documentText("DayReport", "Refunded as %1")
                 .arg(kind.isEmpty() ? documentText("DayReport", "(no description)")
                                     : tickets::paymentKindDocumentText(kind)),
             money(amount));
    }
    section(documentText("DayReport", "Net takings"));
    line(documentText("DayReport", "Sales less returns"), money(m_report.netTakings()), true);
}

void ReportComposer::chart() {
    const QList<Takings>& bars = m_report.takings;
    // An empty list must stop here: the code below reads the first and last bar and divides by
    // their number.
    if (bars.isEmpty()) {
        return;
    }
    constexpr double chartHeight = 2.5;
    // Room for the whole chart, its caption and its labels is asked for at once, because the bars
    // are placed from one base line and cannot run over a page break.
    newPageWhenFull(chartHeight + 1.0);
    // Bars on consecutive days span one day less than their number: 1 to 7 June is 6 days for 7
    // bars, so per day. Bars at 1 January, 1 February and 1 March span 59 days for 3 bars, so per
    // month. A single bar counts as per day.
    section(bars.first().start.daysTo(bars.last().start) == bars.size() - 1
                ? documentText("DayReport", "Takings per day")
                : documentText("DayReport", "Takings per month"));
    Money highest;
    for (const Takings& bar : bars) {
        highest = std::max(highest, bar.total);
    }
    // One text line is left free above the bars for the highest amount, which is the chart's only
    // scale.
    const double top = m_doc.currentY() + m_doc.textHeight();
    const double width = m_doc.paperWidth() - left - amountRight;
    const double slot = width / static_cast<double>(bars.size());
    const double base = top + chartHeight;
    m_doc.setFontSize(8);
    m_doc.setCurrentY(top - m_doc.textHeight());
    m_doc.printText(money(highest), left);
    // Labels under the bars, as many as fit side by side.
    const double labelWidth = m_doc.textWidth(QStringLiteral("30 Sep")) * 1.2;
    // Labels every so many bars, rounded up: a label 0.5 wide over slots of 0.2 gives 2 + 1, so
    // every third bar has one. With slots wider than a label it is 1, and each bar has its own.
    const qsizetype every = std::max<qsizetype>(1, static_cast<qsizetype>(labelWidth / slot) + 1);
    for (qsizetype i = 0; i < bars.size(); ++i) {
        const double x = left + slot * static_cast<double>(i);
        // Only takings above zero get a bar. This also keeps the division below from a zero
        // highest amount, and a day of net refunds from a negative height.
        if (highest.cents() > 0 && bars[i].total.cents() > 0) {
            // Heights are in proportion to the highest bar, which fills the chart: 50.00 against a
            // highest of 200.00 is 2.5 * 5000 / 20000 = 0.625.
            const double height = chartHeight * static_cast<double>(bars[i].total.cents()) /
                                  static_cast<double>(highest.cents());
            // The bar takes the middle 70% of its slot, leaving 15% free on either side as the gap
            // to its neighbours.
            m_doc.drawBox(x + slot * 0.15, base - height, slot * 0.7, height, barBlue, barBlue,
                          printing::PrintDocument::Fill::Solid);
        }
        if (i % every == 0) {
            m_doc.setCurrentY(base + 0.05);
            m_doc.printText(bars[i].label, x);
        }
    }
    m_doc.drawRule(left, m_doc.paperWidth() - amountRight, 1, false);
    m_doc.setFontSize(10);
    // Moves on below the labels by two text lines, measured after the size is back at 10, so later
    // text does not run into them.
    m_doc.setCurrentY(base + 0.05 + 2 * m_doc.textHeight());
}

} // namespace

QString dayReportTitle(const DayReport& report) {
    if (report.from == report.to) {
        return documentText("DayReport", "Day Report %1").arg(dateText(report.from));
    }
    return documentText("DayReport", "Day Report %1 to %2")
        .arg(dateText(report.from), dateText(report.to));
}

void composeDayReport(printing::PrintDocument& document, const DayReport& report,
                      const shop::ShopSettings& shop, const QDateTime& printedAt) {
    ReportComposer composer(document, report);
    composer.heading(shop, printedAt);
    composer.figures();
    composer.paymentsByKind();
    composer.returns();
    composer.chart();
}

printing::PrintJob dayReportJob(const DayReport& report, const shop::ShopSettings& shop,
                                const QDateTime& printedAt) {
    // The callback captures by value, since it runs after this function has returned. The fixed
    // print time also makes each pass print the same heading.
    return {dayReportTitle(report),
            [report, shop, printedAt](printing::PrintDocument& document) {
                composeDayReport(document, report, shop, printedAt);
            },
            Text::tr("The printer did not take the day report. Check that the printer is "
                     "on and set up."),
            shop::shopPaper(shop)};
}

} // namespace reports
