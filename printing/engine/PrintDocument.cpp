/*
 * Carries one document from startDoc(), which measures the printable area and opens a print job or
 * a preview surface, through newPage() to endDoc(), which hands back the result. m_sendToPrinter
 * chooses the branch at each stage, so it must not change in between. The preview reuses a single
 * surface: each page is saved to the page folder before the surface is wiped for the next. Pen
 * positions are inches from the top left of the printable area.
 */
#include "PrintDocument.h"

#include "PageFolder.h"
#include "PageTarget.h"

#include <QFontDatabase>
#include <QPageLayout>
#include <QPrinter>
#include <cmath>

namespace printing {

namespace {

// The fonts documents name, answered by installed fonts of the same metrics.
void installFontSubstitutes() {
    // The static is initialised once per process, so further documents do not register the
    // substitutions again.
    static const bool installed = [] {
        QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                                  QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Century Gothic"), QStringLiteral("URW Gothic"));
        QFont::insertSubstitution(QStringLiteral("Symbol"), QStringLiteral("Standard Symbols PS"));
        return true;
    }();
    Q_UNUSED(installed);
}

// A name that has just a registered substitute counts as known, so "Times New Roman" is kept
// without being installed.
bool fontKnown(const QString& name) {
    return !name.trimmed().isEmpty() &&
           (QFontDatabase::hasFamily(name) || !QFont::substitutes(name).isEmpty());
}

} // namespace

PrintDocument::PrintDocument(QPrinter& printer, QObject* parent)
    : QObject(parent)
    , m_printer(printer) {
    installFontSubstitutes();
    m_font = QFont(QStringLiteral("Arial"));
    m_font.setPointSizeF(10);
    setOrientation(Orientation::Portrait);
    m_printer.setCopyCount(1);
}

PrintDocument::~PrintDocument() = default;

// Null before startDoc() and after endDoc(), which is why the drawing methods test it.
PageTarget* PrintDocument::target() const {
    if (m_sendToPrinter) {
        return m_printerTarget.get();
    }
    return m_surface.get();
}

// The paper size is read in startDoc(), so a later change does not alter the layout in hand.
void PrintDocument::setOrientation(Orientation orientation) {
    m_printer.setPageOrientation(pageOrientation(orientation));
    m_orientation = orientation;
}

// The preview shows colour pages either way; only the printer takes the mode.
void PrintDocument::setColorMode(ColorMode mode) {
    m_colorMode = mode;
    if (m_sendToPrinter) {
        m_printer.setColorMode(mode == ColorMode::Greyscale ? QPrinter::GrayScale
                                                            : QPrinter::Color);
    }
}

void PrintDocument::startDoc() {
    m_pageIndex = 0;
    const QRectF printable = m_printer.pageLayout().paintRect(QPageLayout::Inch);
    m_paperWidth = printable.width();
    m_paperHeight = printable.height();
    m_x = 0;
    m_y = 0;
    if (m_sendToPrinter) {
        m_printerTarget = std::make_unique<PrinterTarget>(m_printer);
        m_printerPage = 1;
        return;
    }
    m_pages = std::make_unique<PageFolder>();
    m_surface = std::make_unique<SurfaceTarget>(m_paperWidth, m_paperHeight);
}

void PrintDocument::savePage() {
    if (m_surface && m_pages && m_pages->isValid()) {
        m_surface->image().save(m_pages->pageFile(m_pageIndex), "BMP");
    }
}

void PrintDocument::newPage() {
    if (m_sendToPrinter) {
        if (m_printerTarget) {
            m_printerTarget->newPage();
            ++m_printerPage;
        }
    } else if (m_surface) {
        savePage();
        m_surface->clear();
        // The index stops at 32767; pages beyond that are saved under the same index.
        m_pageIndex = std::min(m_pageIndex + 1, 32767);
    }
    m_x = 0;
    m_y = 0;
}

ComposedPages PrintDocument::endDoc() {
    ComposedPages composed;
    if (m_sendToPrinter) {
        composed.onPrinter = true;
        // The result of finish() has to be taken before the reset, because the destructor ends the
        // job without reporting.
        composed.printed = m_printerTarget && m_printerTarget->finish();
        m_printerTarget.reset();
        return composed;
    }
    // newPage() saves the page it leaves, so the last page is still unsaved here.
    savePage();
    m_surface.reset();
    if (m_pages && m_pages->isValid()) {
        composed.pageCount = m_pageIndex + 1;
        composed.folder = std::move(m_pages);
    }
    return composed;
}

int PrintDocument::page() const {
    return m_sendToPrinter ? m_printerPage : m_pageIndex + 1;
}

void PrintDocument::setFontName(const QString& name) {
    m_font.setFamily(fontKnown(name) ? name : QStringLiteral("Arial"));
    // Empty text on the same line draws nothing and leaves the pen where it is.
    printOnTarget(QString(), true);
}

int PrintDocument::fontSize() const {
    return static_cast<int>(std::nearbyint(m_font.pointSizeF()));
}

void PrintDocument::setFontSize(double points) {
    m_font.setPointSizeF(std::max(points, 1.0));
}

void PrintDocument::setDrawWidth(int width) {
    m_drawWidth = std::max(width, 1);
}

} // namespace printing
