// Text output of the document engine: printing at the pen, wrapping, centring, right
// alignment, page headers and footers, the printed-on line and the small spacings.

#include "PageTarget.h"
#include "TextFunctions.h"
#include "clsMultiPgPreview.h"
#include "data/NumberFormat.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPrinter>

namespace printing {

namespace {

constexpr double rightMarginGap = 0.1;

// Counts each code below 33 as a break: space, tab, CR, LF and other control characters. A
// no-break space (160) offers no place to wrap.
bool isBreak(QChar c) {
    return c.unicode() < 33;
}

bool hasLineBreaks(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

// Whether a as a single-precision number is at least b, as the engine compares widths.
bool atLeast(double a, double b) {
    // Rounding makes nearly equal widths count as equal: 7.9999999999 against 8 gives true, where
    // comparing doubles would give false.
    return static_cast<float>(a) >= static_cast<float>(b);
}

} // namespace

const QFontMetricsF& clsMultiPgPreview::metrics() const {
    PageTarget* on = target();
    const QPaintDevice* device = on ? on->painter().device() : &m_printer;
    // Wrapping measures character by character, so the metrics are kept until the font or the
    // device changes. The returned reference holds until the next rebuild.
    if (!m_metrics || m_metricsDevice != device || !(m_metricsFont == m_font) ||
        m_metricsFont.family() != m_font.family()) {
        m_metrics.emplace(m_font, device);
        m_metricsFont = m_font;
        m_metricsDevice = device;
    }
    return *m_metrics;
}

double clsMultiPgPreview::perInchX() const {
    const PageTarget* on = target();
    return on ? on->pixelsPerInchX() : m_printer.logicalDpiX();
}

double clsMultiPgPreview::perInchY() const {
    const PageTarget* on = target();
    return on ? on->pixelsPerInchY() : m_printer.logicalDpiY();
}

double clsMultiPgPreview::GetTextWidth(const QString& text) const {
    return metrics().horizontalAdvance(text) / perInchX();
}

// Ignores its text: the height is the line spacing of the current font.
double clsMultiPgPreview::GetTextHeight(const QString&) const {
    return metrics().lineSpacing() / perInchY();
}

// Draws with the top left corner at the pen, then moves the pen right by the width, or down a line
// and back to x 0, not to the left margin. It neither wraps nor checks for the page end.
void clsMultiPgPreview::printOnTarget(const QString& text, bool sameLine) {
    PageTarget* on = target();
    const double width = GetTextWidth(text);
    if (on && !text.isEmpty()) {
        QPainter& painter = on->painter();
        const QFontMetricsF metrics(m_font, painter.device());
        const QPointF at(m_x * on->pixelsPerInchX(), m_y * on->pixelsPerInchY());
        painter.setFont(m_font);
        if (!m_transparent) {
            painter.fillRect(QRectF(at, QSizeF(metrics.horizontalAdvance(text), metrics.height())),
                             colorFromRgbNumber(m_backColor));
        }
        painter.setPen(colorFromRgbNumber(m_foreColor));
        // drawText takes the baseline, so the ascent is added.
        painter.drawText(at + QPointF(0, metrics.ascent()), text);
        Q_EMIT textPrinted(text, m_x, m_y);
    }
    if (sameLine) {
        m_x += width;
    } else {
        m_x = 0;
        m_y += GetTextHeight();
    }
}

// Prints on one line if the text fits before the paper edge, else wraps. With 8 inches of paper
// and a margin of 1, a 7.5 inch text would end at 8.5, so it goes to pMultiline. Empty text stays
// here, because pMultiline sends its own empty text back to this method.
void clsMultiPgPreview::pPrint(const QString& text, double leftMargin, bool sameLine) {
    if (!text.isEmpty()) {
        if (leftMargin == -1) {
            leftMargin = m_x;
        }
        if (!atLeast(m_paperWidth, GetTextWidth(text) + leftMargin) || hasLineBreaks(text)) {
            pMultiline(text, leftMargin, m_paperWidth - rightMarginGap, QString(), sameLine, true);
            return;
        }
    }
    if (leftMargin >= 0) {
        m_x = leftMargin;
    }
    printOnTarget(text, sameLine);
}

// Walks the text once and prints a line whenever a CR comes or the width is reached. If "one two
// three" reaches the width at its 10th character, breakAt is 8, "one two " is printed and "th" is
// carried over. The indent goes before the lines after the first; sameLine affects the last line
// alone.
void clsMultiPgPreview::pMultiline(const QString& text, double leftMargin, double rightMargin,
                                   const QString& indent, bool sameLine, bool usePageBreaks) {
    if (leftMargin == -1) {
        leftMargin = m_x;
    }
    if (leftMargin > m_paperWidth - rightMarginGap) {
        leftMargin = m_paperWidth - 0.5;
    }
    // Also catches the default of -1.
    if (rightMargin < leftMargin) {
        rightMargin = m_paperWidth - rightMarginGap;
    }
    const double width = rightMargin - leftMargin;
    if (text.isEmpty()) {
        pPrint(QString(), -1, sameLine);
        return;
    }
    const qsizetype n = text.size();
    const bool breaks = hasLineBreaks(text);
    qsizetype lineStart = 0; // where the current line starts, from 0
    // A count of characters from lineStart, not a position in the text; n stands for no break
    // found yet.
    qsizetype breakAt = n;
    QString prefix;
    bool firstLine = true;
    double prefixWidth = 0;
    double characterSum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype k = i + 1 - lineStart;
        if (isBreak(text[i])) {
            breakAt = k;
        }
        characterSum += metrics().horizontalAdvance(text[i]) / perInchX();
        // The running sum spares measuring the whole line at each character; the exact width is
        // taken once the sum reaches nine tenths of the room. Reaching the width exactly counts as
        // over.
        const bool over = !surelyFits(characterSum + prefixWidth, width) &&
                          atLeast(GetTextWidth(text.mid(lineStart, k)) + prefixWidth, width);
        // A CR forces a new line. A line feed is just a place to break, so the one in a CR LF pair
        // starts the next piece.
        if (text[i] != u'\r' && !over) {
            continue;
        }
        // With no break in the line, the word is cut before the character that went over, and
        // earlier by the length of the indent: at k 12 with a 4 character indent, 7 are kept. The
        // floor of 0 prevents a negative length.
        if (breakAt > k) {
            breakAt = std::max<qsizetype>(k - prefix.size() - 1, 0);
        }
        QString piece = text.mid(lineStart, breakAt);
        if (breaks) {
            piece = data::trimSpaces(GetRemoveCRLF(piece));
        }
        m_x = leftMargin;
        printOnTarget(prefix + piece, false);
        lineStart += breakAt;
        breakAt = n;
        if (firstLine) {
            prefix = indent;
            prefixWidth = GetTextWidth(prefix);
            firstLine = false;
        }
        // Characters already read past the break belong to the new line, so its sum starts with
        // them.
        characterSum = 0;
        for (qsizetype c = lineStart; c <= i; ++c) {
            characterSum += metrics().horizontalAdvance(text[c]) / perInchX();
        }
        // The footer has to be drawn before pNewPage, while the full page is still current. Footer
        // and header both put the font back, so the text goes on unchanged.
        if (usePageBreaks && pEndOfPage(0, true)) {
            pFooter();
            pNewPage();
            pHeader();
        }
    }
    QString rest = text.mid(lineStart);
    if (breaks) {
        rest = data::trimSpaces(GetRemoveCRLF(rest));
    }
    m_x = leftMargin;
    printOnTarget(prefix + rest, sameLine);
}

void clsMultiPgPreview::pCenterMultiline(const QString& text, double leftMargin, double rightMargin,
                                         bool removeCrLf, bool sameLine) {
    if (rightMargin == -1) {
        rightMargin = m_paperWidth;
    }
    const double width = rightMargin - leftMargin;
    if (text.isEmpty()) {
        pPrint(QString(), -1, false);
        return;
    }
    const qsizetype n = text.size();
    const bool breaks = hasLineBreaks(text);
    const auto centred = [&](QString piece, bool onSameLine) {
        // Trimmed before measuring, so outer spaces do not shift the piece: 3 inches in a width of
        // 8 start 2.5 from the left margin.
        piece = data::trimSpaces(piece);
        if (breaks) {
            piece = GetRemoveCRLF(piece);
        }
        m_x = (width - GetTextWidth(piece)) / 2 + leftMargin;
        printOnTarget(piece, onSameLine);
    };
    qsizetype lineStart = 0;
    qsizetype breakAt = n;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype k = i + 1 - lineStart;
        if (isBreak(text[i])) {
            breakAt = k;
        }
        const bool over = atLeast(GetTextWidth(text.mid(lineStart, k)), width);
        // With removeCrLf set, a CR does not end the line by itself and is one more place to
        // break.
        if (!(text[i] == u'\r' && !removeCrLf) && !over) {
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

// Wrapping here depends on the paper's width, not the column's: a 3 inch text in a 2 inch column
// at margin 1 starts at 0.5 and overhangs both sides.
double clsMultiPgPreview::pCenter(const QString& text, bool sameLine, double columnWidth,
                                  double leftMargin) {
    if (columnWidth == -1) {
        columnWidth = m_paperWidth - leftMargin;
    }
    const double width = GetTextWidth(text);
    if (width > m_paperWidth) {
        pCenterMultiline(text, leftMargin, leftMargin + columnWidth, true, sameLine);
        return columnWidth;
    }
    m_x = (columnWidth - width) / 2 + leftMargin;
    pPrint(text, -1, sameLine);
    return columnWidth;
}

void clsMultiPgPreview::pRightJust(const QVariant& value, double rightMargin, bool sameLine) {
    const QString text = value.toString();
    const double width = GetTextWidth(text);
    // For -1 the right edge is chosen so that the text starts at the pen.
    if (rightMargin == -1) {
        rightMargin = m_x + width;
    }
    m_x = rightMargin - width;
    printOnTarget(text, sameLine);
}

void clsMultiPgPreview::pRightTab(const QVariant& value, double fromRight, bool sameLine) {
    const QString text = value.toString();
    m_x = m_paperWidth - (GetTextWidth(text) + fromRight);
    printOnTarget(text, sameLine);
}

// The footer reserve is two lines at size 10, the height pFooter takes from the bottom. With 10
// inches of paper, a 0.2 inch line and a 0.16 inch footer line, the page ends from y 9.48 on.
bool clsMultiPgPreview::pEndOfPage(double less, bool saveRoomForFooter) {
    const double line = GetTextHeight();
    double reserve = line;
    if (saveRoomForFooter) {
        const int size = FontSize();
        setFontSize(10);
        reserve = 2 * GetTextHeight();
        setFontSize(size);
    }
    return m_y + line + reserve + less >= m_paperHeight;
}

// Titles and the italic choice stay in members, so pMultiline can repeat the header without
// arguments. An empty sub title clears the old one, a missing one keeps it. With no title at all,
// pen and font stay untouched.
void clsMultiPgPreview::pHeader(const QString& mainTitle, const std::optional<QString>& subTitle,
                                std::optional<bool> italicMain) {
    if (mainTitle.isEmpty() && m_title.isEmpty()) {
        return;
    }
    const QFont kept = m_font;
    m_x = 0;
    m_y = 0;
    if (!mainTitle.isEmpty()) {
        m_title = mainTitle;
    }
    if (subTitle) {
        m_subTitle = *subTitle;
    }
    if (italicMain) {
        m_italicMain = *italicMain;
    }
    pFontName(QStringLiteral("Times New Roman"));
    setFontSize(16);
    setFontBold(true);
    setFontItalic(m_italicMain);
    pCenter(m_title, false, -1, 0);
    setFontSize(11);
    setFontBold(false);
    setFontItalic(false);
    if (!m_subTitle.isEmpty()) {
        pCenter(m_subTitle, false, -1, 0);
    }
    pDoubleLine(0, -1, 1, true);
    pHalfSpace();
    m_font = kept;
}

QString clsMultiPgPreview::pFooter(const QString& footerText) {
    const QFont kept = m_font;
    pFontName(QStringLiteral("Times New Roman"));
    setFontSize(10);
    setFontBold(false);
    setFontItalic(false);
    setFontUnderline(false);
    setFontStrikethru(false);
    // Measured after the footer font is set, since the height depends on it. The pen stays near
    // the bottom afterwards, so body text needs a new page or position.
    m_y = m_paperHeight - 2 * GetTextHeight();
    pLine(0, -1, 6, true);
    QString text = footerText;
    if (text.isEmpty()) {
        text = QStringLiteral("Printed: ") +
               QLocale::system().toString(QDateTime::currentDateTime(),
                                          QStringLiteral("ddd. MMMM d, yyyy @ h:mm AP"));
    }
    pPrint(text, 0.5, true);
    pRightJust(QStringLiteral("Pg. %1").arg(GetPage()), m_paperWidth - 0.5, false);
    m_font = kept;
    return text;
}

void clsMultiPgPreview::pPrintedDate(bool centered, double leftMargin, bool sameLine) {
    const QString family = m_font.family();
    const QFont kept = m_font;
    setFontSize(9);
    setFontBold(false);
    setFontUnderline(false);
    setFontItalic(false);
    setFontStrikethru(false);
    const QString text = QStringLiteral("Printed: ") +
                         QLocale::system().toString(QDateTime::currentDateTime(),
                                                    QStringLiteral("ddd. MMM. d, yyyy @ h:mm AP"));
    if (centered) {
        pCenter(text, sameLine, -1, 0);
    } else {
        pPrint(text, leftMargin, sameLine);
    }
    m_font = kept;
    m_font.setFamily(family);
}

// The gap is an empty line printed in a smaller font, which also returns the pen to x 0. Division
// drops the fraction, so size 11 by 4 gives 2, and the floor of 1 keeps the size above zero.
void clsMultiPgPreview::halfStep(int divisor) {
    const int size = FontSize();
    setFontSize(std::max(size / divisor, 1));
    pPrint(QString(), -1, false);
    setFontSize(size);
}

void clsMultiPgPreview::pHalfSpace() {
    halfStep(2);
}

void clsMultiPgPreview::pQuarterSpace() {
    halfStep(4);
}

void clsMultiPgPreview::p15Space() {
    pPrint(QString(), -1, false);
    halfStep(2);
}

} // namespace printing
