// Drawing of the document engine: rules, boxes, solid areas and pictures. Every operation that
// changes the fill leaves it transparent again.

#include "PageTarget.h"
#include "PrintDocument.h"

#include <QFontMetricsF>

namespace printing {

namespace {

// Space in inches put before and after a rule.
constexpr double ruleGap = 0.03;

// Outlines in the line colour; fills with the fill colour when asked to.
void prepareShape(QPainter& painter, int lineWidth, const QColor& line, const QColor& fill,
                  PrintDocument::Fill style) {
    painter.setPen(QPen(line, lineWidth));
    painter.setBrush(style == PrintDocument::Fill::Solid ? QBrush(fill) : QBrush(Qt::NoBrush));
}

} // namespace

// Sets the line width for one operation when it names one, and puts the old width back.
class PrintDocument::LineWidthScope final {
public:
    // A lineWidth of zero or less keeps the document's current width. The old width is read before
    // setDrawWidth() overwrites it.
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

// Takes inches and scales them to the target's pixels. The pen position is not moved; callers
// advance m_y themselves.
void PrintDocument::drawLine(double x1, double y1, double x2, double y2) {
    PageTarget* on = target();
    if (!on) {
        return;
    }
    QPainter& painter = on->painter();
    // The same DrawWidth differs by target: 6 is 6 pixels on the printer and 3 on the preview.
    QPen pen(Qt::black, on->lineWidthFor(m_drawWidth));
    // A flat cap ends the line exactly at its end points instead of extending it by half the line
    // width.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const double sx = on->pixelsPerInchX();
    const double sy = on->pixelsPerInchY();
    painter.drawLine(QPointF(x1 * sx, y1 * sy), QPointF(x2 * sx, y2 * sy));
}

// With includeSpace and the pen at 1.00, the rule is drawn at 1.03 and the pen ends at 1.06.
// Without it the pen stays where it was.
void PrintDocument::drawRule(double leftMargin, double rightMargin, int lineWidth,
                             bool includeSpace) {
    if (leftMargin == -1) {
        leftMargin = m_x;
    }
    if (includeSpace) {
        m_y += ruleGap;
    }
    // A right margin that is not to the right of the left one, such as the default -1, means the
    // full paper width.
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

// From a pen at 1.00 the strokes fall at 1.03 and 1.06 and the pen ends at 1.09, or at 1.12 with
// includeSpace. The gaps around the strokes are added in either case.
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

// Each -1 is replaced from the pen, the paper width or the height of a text line. The pen itself
// does not move.
void PrintDocument::drawBox(double left, double top, double width, double height,
                            const QColor& line, const QColor& fill, Fill style) {
    const QColor outline = line.isValid() ? line : QColor(Qt::black);
    const QColor inside = fill.isValid() ? fill : outline;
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
    prepareShape(painter, on->lineWidthFor(m_drawWidth), outline, inside, style);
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
    // fillRect() uses no pen, so no outline widens the area.
    on->painter().fillRect(QRectF(left * sx, top * sy, width * sx, height * sy), Qt::black);
}

// The defaults for missing sizes are written back to box even when the picture is null. The size
// fitted to the picture's ratio stays in local variables.
void PrintDocument::drawPicture(const QImage& picture, PictureBox& box, bool maintainRatio) {
    // One size given alone makes the box square; with neither given, the picture is scaled to the
    // page.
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
    // The null test above also keeps this division from meeting a width of zero.
    const double ratio = static_cast<double>(picture.height()) / picture.width();
    double w = box.scaleToFit ? m_paperWidth : box.width;
    double h = box.scaleToFit ? m_paperHeight : box.height;
    double left = box.left == -1 ? 0 : box.left;
    double top = box.top;
    if (!maintainRatio) {
        top = top == -1 ? (m_paperHeight - h) / 2 : top;
    } else if (static_cast<float>(h / w) > static_cast<float>(ratio)) {
        // The box is taller than the picture needs, so the height shrinks: a 400 by 200 picture in
        // a 4 by 4 inch box becomes 4 by 2.
        h = ratio * w;
        top = top == -1 ? (m_paperHeight - h) / 2 : top;
    } else {
        // The box is too wide, so the width shrinks: a 200 by 400 picture in a 4 by 4 inch box
        // becomes 2 by 4, and with left at -1 on 8 inch paper it starts at 3.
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

} // namespace printing
