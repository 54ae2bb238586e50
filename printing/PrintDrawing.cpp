// Drawing of the document engine: rules, boxes, circles, pictures, rotated text, bullets and
// fillers. Every operation that changes the fill leaves it transparent again.

#include "PageTarget.h"
#include "PrintDocument.h"

#include <QFontMetricsF>

namespace printing {

namespace {

// In inches, like the positions it is added to.
constexpr double ruleGap = 0.03;

// Style 1 and unlisted numbers give no fill.
Qt::BrushStyle brushStyle(int fillStyle) {
    switch (fillStyle) {
    case 0:
        return Qt::SolidPattern;
    case 2:
        return Qt::HorPattern;
    case 3:
        return Qt::VerPattern;
    case 4:
        return Qt::BDiagPattern;
    case 5:
        return Qt::FDiagPattern;
    case 6:
        return Qt::CrossPattern;
    case 7:
        return Qt::DiagCrossPattern;
    default:
        return Qt::NoBrush;
    }
}

// Outlines in the line colour; fills with the fill colour unless the style is 1 (none).
void prepareShape(QPainter& painter, int lineWidth, qint64 line, qint64 fill, int fillStyle) {
    painter.setPen(QPen(colorFromRgbNumber(line), lineWidth));
    painter.setBrush(fillStyle == 1 ? QBrush(Qt::NoBrush)
                                    : QBrush(colorFromRgbNumber(fill), brushStyle(fillStyle)));
}

} // namespace

// Sets the line width for one operation when it names one, and puts the old width back.
class PrintDocument::LineWidthScope final {
public:
    // A width of 0 or less keeps the current one. The raw member is kept instead of drawWidth(),
    // whose preview value is rounded and would not restore the same width.
    LineWidthScope(PrintDocument& document, int lineWidth)
        : m_document(document)
        , m_kept(document.m_drawWidth)
        , m_active(lineWidth > 0) {
        if (m_active) {
            m_document.setDrawWidth(lineWidth);
        }
    }
    ~LineWidthScope() {
        if (m_active) {
            m_document.m_drawWidth = m_kept;
        }
    }
    Q_DISABLE_COPY_MOVE(LineWidthScope)

private:
    PrintDocument& m_document;
    int m_kept;
    bool m_active;
};

// Positions stay in inches until here, where each axis is scaled by its own resolution. Without a
// started document nothing is drawn.
void PrintDocument::drawLine(double x1, double y1, double x2, double y2) {
    PageTarget* on = target();
    if (!on) {
        return;
    }
    QPainter& painter = on->painter();
    QPen pen(colorFromRgbNumber(m_foreColor), on->lineWidthFor(m_drawWidth));
    // Flat ends stop the line exactly at its end points; Qt's default square cap would lengthen it
    // by half the pen width at both ends.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double sx = on->pixelsPerInchX();
    const double sy = on->pixelsPerInchY();
    painter.drawLine(QPointF(x1 * sx, y1 * sy), QPointF(x2 * sx, y2 * sy));
}

// Draws across at the current height and moves m_y past the rule. From m_y 2.00 with space, the
// line lies at 2.03 and m_y ends at 2.06; without space m_y does not move.
void PrintDocument::drawRule(double leftMargin, double rightMargin, int lineWidth,
                             bool includeSpace) {
    if (leftMargin == -1) {
        leftMargin = m_x;
    }
    if (includeSpace) {
        m_y += ruleGap;
    }
    // A right margin at or left of the left one, the default -1 included, means the right edge of
    // the printable area.
    if (!(rightMargin > leftMargin)) {
        rightMargin = m_paperWidth;
    }
    {
        const LineWidthScope width(*this, lineWidth);
        drawLine(leftMargin, m_y, rightMargin, m_y);
    }
    if (includeSpace) {
        m_y += ruleGap;
    }
}

// Each stroke steps down before it is drawn: from m_y 1.00 the lines lie at 1.03 and 1.06, and m_y
// ends at 1.09, or 1.12 with the extra space. The left position is used as given, so -1 does not
// stand for the current x here as it does in drawRule.
void PrintDocument::drawDoubleRule(double leftPos, double rightPos, int lineWidth,
                                   bool includeSpace) {
    if (!(rightPos > leftPos)) {
        rightPos = m_paperWidth;
    }
    {
        const LineWidthScope width(*this, lineWidth);
        for (int stroke = 0; stroke < 2; ++stroke) {
            m_y += ruleGap;
            drawLine(leftPos, m_y, rightPos, m_y);
        }
    }
    m_y += ruleGap;
    if (includeSpace) {
        m_y += ruleGap;
    }
}

void PrintDocument::drawVerticalRule(double leftPos, double topPos, double bottomPos,
                                     int lineWidth) {
    const LineWidthScope width(*this, lineWidth);
    if (bottomPos == -1) {
        // Down to where the page footer begins.
        const int size = fontSize();
        // textHeight depends on the current font size, so the footer's room of two lines is
        // measured at 10 points whatever size the text has.
        setFontSize(10);
        bottomPos = m_paperHeight - 2 * textHeight();
        setFontSize(size);
    }
    if (leftPos == -1) {
        leftPos = m_x;
    }
    // A position past the right edge is pulled back to just inside it, so the line still shows.
    if (leftPos > m_paperWidth) {
        leftPos = m_paperWidth - 0.01;
    }
    if (topPos == -1) {
        topPos = m_y;
    }
    drawLine(leftPos, topPos, leftPos, bottomPos); // the pen stays where it was
}

// With the defaults this outlines a box one text line high from the current position. The default
// width is the whole printable width, not what is left of the line. The current position does not
// move.
void PrintDocument::drawBox(double left, double top, double width, double height, qint64 colorLine,
                            qint64 colorFill, int fillStyle) {
    const qint64 line = colorLine == -1 ? m_foreColor : colorLine;
    // Resolved after the line colour, so a box given just a line colour and a fill style is filled
    // in that same colour.
    const qint64 fill = colorFill == -1 ? line : colorFill;
    if (left == -1) {
        left = m_x;
    }
    if (top == -1) {
        top = m_y;
    }
    if (width == -1) {
        width = m_paperWidth;
    }
    if (height == -1) {
        height = textHeight();
    }
    PageTarget* on = target();
    if (!on) {
        return;
    }
    QPainter& painter = on->painter();
    prepareShape(painter, on->lineWidthFor(m_drawWidth), line, fill, fillStyle);
    const double sx = on->pixelsPerInchX();
    const double sy = on->pixelsPerInchY();
    painter.drawRect(QRectF(left * sx, top * sy, width * sx, height * sy));
    painter.setBrush(Qt::NoBrush);
}

void PrintDocument::fillArea(double left, double top, double width, double height) {
    PageTarget* on = target();
    if (!on) {
        return;
    }
    const double sx = on->pixelsPerInchX();
    const double sy = on->pixelsPerInchY();
    // fillRect uses neither the painter's pen nor its brush, so no line width enlarges the area
    // and no fill has to be reset.
    on->painter().fillRect(QRectF(left * sx, top * sy, width * sx, height * sy),
                           colorFromRgbNumber(m_foreColor));
}

void PrintDocument::drawCircle(double centreX, double centreY, double radius, qint64 colorLine,
                               qint64 colorFill, int fillStyle, double aspectRatio) {
    const qint64 line = colorLine == -1 ? m_foreColor : colorLine;
    const qint64 fill = colorFill == -1 ? line : colorFill;
    // The current position moves to the centre even when there is no target to draw on.
    m_x = centreX;
    m_y = centreY;
    PageTarget* on = target();
    if (!on) {
        return;
    }
    // Above 1 the radius is the vertical one, otherwise the horizontal one.
    const double across = aspectRatio > 1 ? radius / aspectRatio : radius;
    // With radius 1, a ratio of 2 gives half-axes of 0.5 across and 1 down; a ratio of 0.5 gives 1
    // across and 0.5 down.
    const double down = aspectRatio > 1 ? radius : radius * aspectRatio;
    QPainter& painter = on->painter();
    prepareShape(painter, on->lineWidthFor(m_drawWidth), line, fill, fillStyle);
    const double sx = on->pixelsPerInchX();
    const double sy = on->pixelsPerInchY();
    painter.drawEllipse(QPointF(centreX * sx, centreY * sy), across * sx, down * sy);
    painter.setBrush(Qt::NoBrush);
}

// Settles the area first, then fits the picture into it. One missing size is copied from the
// other, giving a square area, and two missing sizes mean the whole page. These changes reach the
// caller's box even when the picture is null; the fitted size and place stay local.
void PrintDocument::drawPicture(const QImage& picture, PictureBox& box, bool maintainRatio) {
    if (box.width == 0) {
        box.width = box.height;
    }
    if (box.height == 0) {
        box.height = box.width;
    }
    if (box.width == 0 && box.height == 0) {
        box.scaleToFit = true;
    }
    if (picture.isNull()) {
        return;
    }
    const double ratio = static_cast<double>(picture.height()) / picture.width();
    double w = box.scaleToFit ? m_paperWidth : box.width;
    double h = box.scaleToFit ? m_paperHeight : box.height;
    double left = box.left == -1 ? 0 : box.left;
    double top = box.top;
    if (!maintainRatio) {
        top = top == -1 ? (m_paperHeight - h) / 2 : top;
    } else if (static_cast<float>(h / w) > static_cast<float>(ratio)) {
        // The area is taller in proportion than the picture, so the width holds and the height
        // shrinks. A 400 by 200 picture has ratio 0.5; in a 4 by 4 inch area it becomes 4 by 2,
        // and on an 11 inch page a default top centres it at 4.5.
        h = ratio * w;
        top = top == -1 ? (m_paperHeight - h) / 2 : top;
    } else {
        // Here the height holds. A 200 by 400 picture has ratio 2 and becomes 2 by 4 in the same
        // area; on an 8 inch wide page a default left centres it at 3, while a default top is 0.
        w = h / ratio;
        left = box.left == -1 ? (m_paperWidth - w) / 2 : box.left;
        top = top == -1 ? 0 : top;
    }
    PageTarget* on = target();
    if (!on) {
        return;
    }
    const double sx = on->pixelsPerInchX();
    const double sy = on->pixelsPerInchY();
    on->painter().drawImage(QRectF(left * sx, top * sy, w * sx, h * sy), picture);
}

void PrintDocument::printRotated(const QString& text, int degree, double leftMargin) {
    if (text.isEmpty()) {
        return;
    }
    // Angles are limited, not wrapped: 360 becomes 359 and -90 becomes 0.
    degree = std::clamp(degree, 0, 359);
    if (leftMargin != -1) {
        m_x = leftMargin;
    }
    PageTarget* on = target();
    if (!on) {
        return;
    }
    // Only the face and the size follow the document's font.
    QFont turned(m_font.family());
    turned.setPointSize(fontSize());
    QPainter& painter = on->painter();
    const QFontMetricsF metrics(turned, painter.device());
    // The shift and the turn would otherwise apply to whatever is drawn next on this painter.
    painter.save();
    painter.setFont(turned);
    painter.setPen(colorFromRgbNumber(m_foreColor));
    // The origin moves to the current position before the turn, so the text pivots about its own
    // start and not the page corner.
    painter.translate(m_x * on->pixelsPerInchX(), m_y * on->pixelsPerInchY());
    // Qt turns clockwise for positive angles, so the minus makes 90 read upwards.
    painter.rotate(-degree);
    // drawText places the baseline; adding the ascent makes the current position the top of the
    // text.
    painter.drawText(QPointF(0, metrics.ascent()), text);
    painter.restore();
    // On the preview x advances by the text's unturned length, whatever the angle; on the printer
    // it stays put.
    if (!on->isPrinter()) {
        m_x += metrics.horizontalAdvance(text) / on->pixelsPerInchX();
    }
}

void PrintDocument::printBullet(double leftMargin) {
    if (leftMargin == -1) {
        leftMargin = m_x;
    }
    const QFont kept = m_font;
    m_font.setFamily(QStringLiteral("Symbol"));
    m_font.setBold(false);
    m_font.setItalic(false);
    m_font.setUnderline(false);
    m_font.setStrikeOut(false);
    // 183 is the "Symbol" font's bullet, as the substituted font draws it too.
    printText(QString(QChar(183)) + QStringLiteral("  "), leftMargin, true);
    // Family and styles go back to what they were, while the point size in force after printing is
    // carried over.
    const double size = m_font.pointSizeF();
    m_font = kept;
    m_font.setPointSizeF(size);
}

void PrintDocument::printDots(double rightMargin, double leftMargin) {
    if (leftMargin > 0) {
        m_x = leftMargin;
    }
    const QString dot = QStringLiteral(".");
    // The loop relies on printText moving m_x. With dots 0.04 wide from 1.00 to a margin of 1.10,
    // they start at 1.00, 1.04 and 1.08, so the last may pass the margin, but none starts that
    // would cross the page edge.
    while (m_x < rightMargin && m_x + textWidth(dot) <= m_paperWidth) {
        printText(dot, -1, true);
    }
}

void PrintDocument::printSpaces(double rightMargin, double leftMargin, bool useSymbol) {
    const QString family = m_font.family();
    const qint64 colour = m_foreColor;
    if (leftMargin != -1) {
        m_x = leftMargin;
    }
    if (rightMargin == -1) {
        rightMargin = m_paperWidth;
    }
    QString fill = QStringLiteral(" ");
    if (useSymbol) {
        // The font changes before the loop because textWidth measures the filler in the current
        // font. Family and colour are put back at the end.
        setFontName(QStringLiteral("Symbol"));
        m_foreColor = 65280;
        fill = QStringLiteral("\\");
    }
    while (m_x < rightMargin && m_x + textWidth(fill) <= m_paperWidth) {
        printText(fill, -1, true);
    }
    m_font.setFamily(family);
    m_foreColor = colour;
}

void PrintDocument::printCancelledNotice() {
    // The size, bold and red set here stay in force afterwards, so text printed later needs its
    // own settings.
    setFontSize(12);
    setFontBold(true);
    setForeColor(255);
    printText(QString(), -1, false);
    printText(QStringLiteral("**** PRINTING CANCLED ****"), 0.5, false);
}

} // namespace printing
