/*
 * Runs the life of a printed document and holds its drawing state. startDoc measures the printable
 * area and opens a printer target or a preview surface, newPage moves on, and endDoc finishes the
 * job or shows the preview window. m_sendToPrinter picks the branch in each of them and in
 * target(), so it must stay the same from startDoc to endDoc. Preview pages share one surface,
 * which savePage writes to a file before it is cleared.
 */
#include "PrintDocument.h"

#include "PageFolder.h"
#include "PageTarget.h"
#include "PreviewWindow.h"

#include <QFontDatabase>
#include <QPageLayout>
#include <QPrinter>
#include <cmath>

namespace printing {

namespace {

// The fonts documents name, answered by installed fonts of the same metrics.
void installFontSubstitutes() {
    // A static initialiser runs once, so making more documents does not add the substitutions
    // again.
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

// A name with a registered substitute counts as known even when the font itself is not installed.
bool fontKnown(const QString& name) {
    return !name.trimmed().isEmpty() &&
           (QFontDatabase::hasFamily(name) || !QFont::substitutes(name).isEmpty());
}

} // namespace

// Takes red, green and blue from the low byte upwards: 33023 is 255 + 128 * 256, so red 255, green
// 128, blue 0. The value -1 would come out white, so callers resolve it first.
QColor colorFromRgbNumber(qint64 number) {
    const auto value = static_cast<quint32>(number);
    return {static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>((value >> 16) & 0xFF)};
}

PrintDocument::PrintDocument(QPrinter& printer, data::Messages& messages, QObject* parent)
    : QObject(parent)
    , m_printer(printer)
    , m_messages(messages) {
    installFontSubstitutes();
    m_font = QFont(QStringLiteral("Arial"));
    m_font.setPointSizeF(10);
    // In this order: the colour mode is only stored, since the target is not the printer yet.
    m_sendToPrinter = false;
    setColorMode(2);
    setOrientation(1);
    setPrintCopies(1);
    m_sendToPrinter = true;
    m_italicMain = true;
}

PrintDocument::~PrintDocument() {
    // The window deletes itself on close, which empties this QPointer. One still open must go
    // before m_pages, which it was given by reference.
    if (m_preview) {
        delete m_preview;
    }
}

PreviewWindow* PrintDocument::previewWindow() const {
    return m_preview;
}

// Null before startDoc and again after endDoc, so callers check it before drawing.
PageTarget* PrintDocument::target() const {
    if (m_sendToPrinter) {
        return m_printerTarget.get();
    }
    return m_surface.get();
}

void PrintDocument::setOrientation(int orientation) {
    m_printer.setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_orientation = orientation;
}

void PrintDocument::setColorMode(int mode) {
    m_colorMode = mode & 0xFF;
    if (m_sendToPrinter) {
        m_printer.setColorMode(m_colorMode == 1 ? QPrinter::GrayScale : QPrinter::Color);
    }
}

int PrintDocument::printCopies() const {
    return m_printer.copyCount();
}

void PrintDocument::setPrintCopies(int copies) {
    m_printer.setCopyCount(copies);
}

void PrintDocument::startDoc() {
    m_pageIndex = 0;
    // The size is taken once, so the orientation has to be set before startDoc.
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
        // The page is saved before the surface is cleared and the index moves, since savePage
        // names the file by m_pageIndex.
        savePage();
        m_surface->clear();
        m_pageIndex = std::min(m_pageIndex + 1, 32767);
    }
    m_x = 0;
    m_y = 0;
}

bool PrintDocument::endDoc(int modal, QWidget* owner) {
    if (m_sendToPrinter) {
        const bool printed = m_printerTarget && m_printerTarget->finish();
        m_printerTarget.reset();
        // Turning to the preview lets the same document be composed again from startDoc.
        m_sendToPrinter = false;
        return printed;
    }
    // The last page has had no newPage after it, so it is saved here.
    savePage();
    m_surface.reset();
    if (!m_pages) {
        return false;
    }
    m_preview = new PreviewWindow(*this, *m_pages, m_messages, m_pageIndex, owner);
    m_preview->setAttribute(Qt::WA_DeleteOnClose);
    if (modal == 1) {
        m_preview->exec();
    } else {
        // Returns at once, so the document must outlive the open window.
        m_preview->open();
    }
    return true;
}

int PrintDocument::page() const {
    return m_sendToPrinter ? m_printerPage : m_pageIndex + 1;
}

void PrintDocument::setFontName(const QString& name) {
    m_font.setFamily(fontKnown(name) ? name : QStringLiteral("Arial"));
    printOnTarget(QString(), true);
}

void PrintDocument::useFont(const QString& name) {
    m_font.setFamily(name);
    printOnTarget(QString(), true);
}

int PrintDocument::fontSize() const {
    return static_cast<int>(std::nearbyint(m_font.pointSizeF()));
}

void PrintDocument::setFontSize(double points) {
    m_font.setPointSizeF(std::max(points, 1.0));
}

void PrintDocument::setBackColor(qint64 color) {
    m_transparent = color == -1;
    // -1 means no background and stores white; another colour makes the background opaque.
    m_backColor = color == -1 ? 16777215 : color;
}

void PrintDocument::setFontTransparent(bool on) {
    if (on && m_sendToPrinter) {
        setBackColor(-1);
        return;
    }
    m_transparent = on;
}

void PrintDocument::setDrawWidth(int width) {
    m_drawWidth = std::max(width, 1);
}

int PrintDocument::drawWidth() const {
    if (m_sendToPrinter) {
        return m_drawWidth;
    }
    // The preview rounds to an even width of at least 2: 1 gives 2, 5 gives 4 and 7 gives 8, as
    // halves round to the even number.
    return 2 * std::max(static_cast<int>(std::nearbyint(m_drawWidth / 2.0)), 1);
}

int PrintDocument::deviceLineWidth() const {
    if (const PageTarget* on = target()) {
        return on->lineWidthFor(m_drawWidth);
    }
    return m_sendToPrinter ? m_drawWidth : drawWidth() / 2;
}

} // namespace printing
