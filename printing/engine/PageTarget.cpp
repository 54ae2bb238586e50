/*
 * Sets up the two surfaces a document is drawn on: a running QPrinter job, or a white image
 * standing for one preview page. Each constructor opens its painter, so drawing can start at once.
 */
#include "PageTarget.h"

#include <QPrinter>
#include <cmath>

namespace printing {

PrinterTarget::PrinterTarget(QPrinter& printer)
    : m_printer(printer) {
    m_painter.begin(&m_printer);
}

// finish() may have ended the painter already, so end() is called here just for a job still open.
PrinterTarget::~PrinterTarget() {
    if (m_painter.isActive()) {
        m_painter.end();
    }
}

double PrinterTarget::pixelsPerInchX() const {
    return m_printer.logicalDpiX();
}

double PrinterTarget::pixelsPerInchY() const {
    return m_printer.logicalDpiY();
}

void PrinterTarget::newPage() {
    m_printer.newPage();
}

bool PrinterTarget::finish() {
    return !m_painter.isActive() || m_painter.end();
}

namespace {

// A printable area of 8 by 10.5 inches gives 792 by 1032 pixels; the minimum of 1 avoids a null
// image that could not be painted on.
QImage surfaceImage(double paperWidth, double paperHeight) {
    const int width =
        static_cast<int>(std::lround((paperWidth + 0.25) * SurfaceTarget::screenPixelsPerInch));
    const int height =
        static_cast<int>(std::lround((paperHeight + 0.25) * SurfaceTarget::screenPixelsPerInch));
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

// The scale comes from the enlarged image: 792 pixels over 8 inches is 99 per inch, not 96.
SurfaceTarget::SurfaceTarget(double paperWidth, double paperHeight)
    : m_image(surfaceImage(paperWidth, paperHeight))
    , m_perInchX(paperWidth > 0 ? m_image.width() / paperWidth : screenPixelsPerInch)
    , m_perInchY(paperHeight > 0 ? m_image.height() / paperHeight : screenPixelsPerInch) {
    // Fonts are sized by the image's resolution, so they grow with the page.
    m_image.setDotsPerMeterX(static_cast<int>(std::lround(m_perInchX / 0.0254)));
    m_image.setDotsPerMeterY(static_cast<int>(std::lround(m_perInchY / 0.0254)));
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
}

int SurfaceTarget::lineWidthFor(int drawWidth) const {
    // Width 5 gives 2.5 and so 2, width 3 gives 2, width 1 gives 0 and is raised to 1.
    return std::max(static_cast<int>(std::nearbyint(drawWidth / 2.0)), 1);
}

void SurfaceTarget::clear() {
    m_painter.fillRect(m_image.rect(), Qt::white);
}

} // namespace printing
