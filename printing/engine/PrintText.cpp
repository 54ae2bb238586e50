// Text output of the document engine: printing at the pen, wrapping, centring, right
// alignment, the page foot and the half line.

#include "PageTarget.h"
#include "PrintDocument.h"
#include "TextFunctions.h"
#include "data/Language.h"
#include "data/NumberFormat.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPrinter>

namespace printing {

using data::documentText;

namespace {

// Inches kept free at the right edge of the page when printWrapped is given no usable right
// margin, and when printText hands a text on to it.
constexpr double rightMarginGap = 0.1;

// Spaces, tabs, carriage returns, line feeds and the other control characters count as places to
// break. A hyphen or a non-breaking space does not, so text joined by them stays together while it
// fits.
bool isBreak(QChar c) {
    return c.unicode() < 33;
}

bool hasLineBreaks(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

// Whether a as a single-precision number is at least b, as the engine compares widths.
bool atLeast(double a, double b) {
    // Rounding to float makes widths that differ by mere calculation noise equal: 7.9999999999 and
    // 8.0 both become 8.0, so the comparison holds either way round.
    return static_cast<float>(a) >= static_cast<float>(b);
}

} // namespace

// Text is always measured as the printer measures it, on the preview's surface too: a document
// is laid out once for the printer's page, and the preview shows that layout, breaking lines
// and pages where the printer will.
const QFontMetricsF& PrintDocument::metrics() const {
    const QPaintDevice* device = &m_printer;
    // The metrics are kept between calls because wrapping measures character by character. They
    // are rebuilt when the font differs from the one last measured. The reference handed out must
    // not be held across a font change, since rebuilding replaces the object behind it.
    if (!m_metrics || m_metricsDevice != device || !(m_metricsFont == m_font) ||
        m_metricsFont.family() != m_font.family()) {
        m_metrics.emplace(m_font, device);
        m_metricsFont = m_font;
        m_metricsDevice = device;
    }
    return *m_metrics;
}

double PrintDocument::perInchX() const {
    return m_printer.logicalDpiX();
}

double PrintDocument::perInchY() const {
    return m_printer.logicalDpiY();
}

double PrintDocument::textWidth(const QString& text) const {
    return metrics().horizontalAdvance(text) / perInchX();
}

double PrintDocument::textHeight() const {
    return metrics().lineSpacing() / perInchY();
}

// The one place here that draws text. The pen moves even when nothing is drawn, so an empty text
// with sameLine off gives a blank line, and a document without a target still advances.
void PrintDocument::printOnTarget(const QString& text, bool sameLine) {
    PageTarget* on = target();
    const double width = textWidth(text);
    if (on && !text.isEmpty()) {
        QPainter& painter = on->painter();
        // drawText wants the baseline, while m_y is the top of the line. The ascent added must be
        // in the pixels of the device painted on, so these metrics come from the painter's device,
        // not from the printer's cached ones.
        const QFontMetricsF metrics(m_font, painter.device());
        const QPointF at(m_x * on->pixelsPerInchX(), m_y * on->pixelsPerInchY());
        painter.setFont(m_font);
        painter.setPen(Qt::black);
        painter.drawText(at + QPointF(0, metrics.ascent()), text);
        Q_EMIT textPrinted(text, m_x, m_y);
    }
    if (sameLine) {
        m_x += width;
    } else {
        // A finished line sends the pen back to the page's left edge, not to the margin the line
        // began at. Callers that want a margin set it again for each line.
        m_x = 0;
        m_y += textHeight();
    }
}

void PrintDocument::printText(const QString& text, double leftMargin, bool sameLine) {
    if (!text.isEmpty()) {
        if (leftMargin == -1) {
            leftMargin = m_x;
        }
        // A text that ends exactly at the page edge is still printed in one piece. On a page 8.0
        // wide with margin 0.5, a 7.5 wide text goes straight out, while a 7.6 wide one is wrapped
        // into the 7.4 left after the right gap.
        if (!atLeast(m_paperWidth, textWidth(text) + leftMargin) || hasLineBreaks(text)) {
            printWrapped(text, leftMargin, m_paperWidth - rightMarginGap, QString(), sameLine,
                         true);
            return;
        }
    }
    if (leftMargin >= 0) {
        m_x = leftMargin;
    }
    printOnTarget(text, sameLine);
}

void PrintDocument::printWrapped(const QString& text, double leftMargin, double rightMargin,
                                 const QString& indent, bool sameLine, bool usePageBreaks) {
    if (leftMargin == -1) {
        leftMargin = m_x;
    }
    // A start too far right is pulled back to half an inch from the page edge, so that there is
    // some width to wrap into. The default right margin of -1 is below any left margin from 0 up
    // and so becomes the page edge less the gap.
    if (leftMargin > m_paperWidth - rightMarginGap) {
        leftMargin = m_paperWidth - 0.5;
    }
    if (rightMargin < leftMargin) {
        rightMargin = m_paperWidth - rightMarginGap;
    }
    const double width = rightMargin - leftMargin;
    if (text.isEmpty()) {
        printText(QString(), -1, sameLine);
        return;
    }
    const qsizetype n = text.size();
    const bool breaks = hasLineBreaks(text);
    qsizetype lineStart = 0; // where the current line starts, from 0
    qsizetype breakAt = n;
    QString prefix;
    bool firstLine = true;
    double prefixWidth = 0;
    double characterSum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        // k is the length of the current line up to and including character i. breakAt is the
        // length up to its last break character, or n while none has been met.
        const qsizetype k = i + 1 - lineStart;
        if (isBreak(text[i])) {
            breakAt = k;
        }
        characterSum += metrics().horizontalAdvance(text[i]) / perInchX();
        // Measuring the whole line for every character would be slow, so the running sum of
        // character widths is tried first. The exact measurement starts once the sum reaches 90
        // percent of the width.
        const bool over = !surelyFits(characterSum + prefixWidth, width) &&
                          atLeast(textWidth(text.mid(lineStart, k)) + prefixWidth, width);
        // A carriage return ends the line even when there is room. A line feed does not: after a
        // carriage return it starts the next piece, where removeLineBreaks drops it, and elsewhere
        // it becomes a space.
        if (text[i] != u'\r' && !over) {
            continue;
        }
        // A line without a break character is cut inside the word, before the character that went
        // over: with k = 20 and no indent, 19 characters are printed. Later lines give up as many
        // characters more as the indent has.
        if (breakAt > k) {
            breakAt = std::max<qsizetype>(k - prefix.size() - 1, 0);
        }
        QString piece = text.mid(lineStart, breakAt);
        if (breaks) {
            piece = data::trimSpaces(removeLineBreaks(piece));
        }
        m_x = leftMargin;
        printOnTarget(prefix + piece, false);
        lineStart += breakAt;
        // The characters carried over hold no break, because the cut was made at the last one or
        // there was none. Starting again with no known break is therefore correct.
        breakAt = n;
        if (firstLine) {
            prefix = indent;
            prefixWidth = textWidth(prefix);
            firstLine = false;
        }
        characterSum = 0;
        // Characters already scanned but moved to the new line must be counted again. If 20 were
        // scanned and the line was cut after 15, the sum restarts with the last 5.
        for (qsizetype c = lineStart; c <= i; ++c) {
            characterSum += metrics().horizontalAdvance(text[c]) / perInchX();
        }
        // The footer has to go out before newPage, while the full page is still the current one.
        if (usePageBreaks && atEndOfPage(0, true)) {
            printFooter();
            newPage();
        }
    }
    QString rest = text.mid(lineStart);
    if (breaks) {
        rest = data::trimSpaces(removeLineBreaks(rest));
    }
    m_x = leftMargin;
    printOnTarget(prefix + rest, sameLine);
}

// Breaks lines by width alone: a carriage return is just another place to break, and no page is
// changed. Each piece is trimmed before it is measured, so that blanks at its ends do not push it
// off centre.
void PrintDocument::printCentredWrapped(const QString& text, double leftMargin, double rightMargin,
                                        bool sameLine) {
    const double width = rightMargin - leftMargin;
    if (text.isEmpty()) {
        printText(QString(), -1, false);
        return;
    }
    const qsizetype n = text.size();
    const bool breaks = hasLineBreaks(text);
    const auto centred = [&](QString piece, bool onSameLine) {
        piece = data::trimSpaces(piece);
        if (breaks) {
            piece = removeLineBreaks(piece);
        }
        m_x = (width - textWidth(piece)) / 2 + leftMargin;
        printOnTarget(piece, onSameLine);
    };
    qsizetype lineStart = 0;
    qsizetype breakAt = n;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype k = i + 1 - lineStart;
        if (isBreak(text[i])) {
            breakAt = k;
        }
        const bool over = atLeast(textWidth(text.mid(lineStart, k)), width);
        if (!over) {
            continue;
        }
        if (breakAt > k) {
            breakAt = std::max<qsizetype>(k - 1, 0);
        }
        centred(text.mid(lineStart, breakAt), false);
        lineStart += breakAt;
        breakAt = n;
    }
    centred(text.mid(lineStart), sameLine);
}

void PrintDocument::printCentred(const QString& text, bool sameLine, double columnWidth,
                                 double leftMargin) {
    if (columnWidth == -1) {
        columnWidth = m_paperWidth - leftMargin;
    }
    const double width = textWidth(text);
    // The test is against the page, not the column. For a text that stays on one line, a 1.0 wide
    // text in a column 2.0 wide starting at 3.0 gets (2.0 - 1.0) / 2 + 3.0 = 3.5.
    if (width > m_paperWidth) {
        printCentredWrapped(text, leftMargin, leftMargin + columnWidth, sameLine);
        return;
    }
    m_x = (columnWidth - width) / 2 + leftMargin;
    printText(text, -1, sameLine);
}

void PrintDocument::printRightAligned(const QString& text, double rightMargin, bool sameLine) {
    // The right margin is counted from the left edge of the page, unlike fromRight in
    // printRightTab. With a text 1.25 wide, a margin of 7.5 starts it at 6.25.
    m_x = rightMargin - textWidth(text);
    printOnTarget(text, sameLine);
}

void PrintDocument::printRightTab(const QString& text, double fromRight, bool sameLine) {
    m_x = m_paperWidth - (textWidth(text) + fromRight);
    printOnTarget(text, sameLine);
}

bool PrintDocument::atEndOfPage(double less, bool saveRoomForFooter) {
    const double line = textHeight();
    double reserve = line;
    if (saveRoomForFooter) {
        const int size = fontSize();
        // The footer is set in 10 points, so its two lines are measured at that size and the
        // caller's size is put back. With a line of 0.2 and a reserve of 0.3 on a page 10 high,
        // the page counts as full from 9.5 on.
        setFontSize(10);
        reserve = 2 * textHeight();
        setFontSize(size);
    }
    return m_y + line + reserve + less >= m_paperHeight;
}

QString PrintDocument::printFooter(const QString& footerText) {
    // The whole font is kept and restored, because a footer can fall in the middle of a wrapped
    // text that must go on in its own font. The pen is not restored; it stays below the footer.
    const QFont kept = m_font;
    m_font = QFont(QStringLiteral("Times New Roman"));
    setFontSize(10);
    m_y = m_paperHeight - 2 * textHeight();
    drawRule(0, -1, 6, true);
    QString text = footerText;
    if (text.isEmpty()) {
        text = documentText("PrintText", "Printed: %1")
                   .arg(QLocale::system().toString(QDateTime::currentDateTime(),
                                                   QStringLiteral("ddd. MMMM d, yyyy @ h:mm AP")));
    }
    // Printed with sameLine on, so that the page number lands on the same line at the right.
    printText(text, 0.5, true);
    printRightAligned(documentText("PrintText", "Pg. %1").arg(page()), m_paperWidth - 0.5, false);
    m_font = kept;
    return text;
}

void PrintDocument::halfSpace() {
    const int size = fontSize();
    // Whole-number division: an 11 point font gives a blank line of 5 points. The lower limit of 1
    // keeps a 1 point font from asking for size 0.
    setFontSize(std::max(size / 2, 1));
    printText(QString(), -1, false);
    setFontSize(size);
}

} // namespace printing
