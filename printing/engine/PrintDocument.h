#pragma once

#include "PageFolder.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace printing {

class PageTarget;
class PrinterTarget;
class SurfaceTarget;

enum class Orientation { Portrait, Landscape };
enum class ColorMode { Greyscale, Colour };

inline QPageLayout::Orientation pageOrientation(Orientation orientation) {
    return orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// What a finished document leaves behind. Composed on the printer: whether the printer took
// the job. Composed for the preview: the folder of page files, removed with it, and how many.
struct ComposedPages {
    bool onPrinter = false;
    bool printed = false;
    std::unique_ptr<PageFolder> folder;
    int pageCount = 0;
};

// Composes a document of pages in inches on the printable area, either straight onto the
// printer or onto a preview page surface whose finished pages become files. It knows no shop
// and opens no window: a composing routine makes one for each print run and shows what endDoc()
// hands back as it likes.
class PrintDocument final : public QObject {
    Q_OBJECT

public:
    // Sets the printer to portrait and one copy.
    explicit PrintDocument(QPrinter& printer, QObject* parent = nullptr);
    ~PrintDocument() override;

    // Document life cycle.
    void startDoc();
    void newPage();
    ComposedPages endDoc();
    int page() const;
    double paperWidth() const { return m_paperWidth; }
    double paperHeight() const { return m_paperHeight; }

    // Printer settings.
    bool sendToPrinter() const { return m_sendToPrinter; }
    void setSendToPrinter(bool on) { m_sendToPrinter = on; }
    Orientation orientation() const { return m_orientation; }
    void setOrientation(Orientation orientation);
    ColorMode colorMode() const { return m_colorMode; }
    void setColorMode(ColorMode mode);
    QPrinter& printer() const { return m_printer; }

    // Drawing state.
    double currentX() const { return m_x; }
    void setCurrentX(double x) { m_x = x; }
    double currentY() const { return m_y; }
    void setCurrentY(double y) { m_y = y; }
    QString fontName() const { return m_font.family(); }
    // Sets the font; a name no installed font answers to gives "Arial".
    void setFontName(const QString& name);
    int fontSize() const;
    void setFontSize(double points);
    void setFontBold(bool on) { m_font.setBold(on); }
    void setFontItalic(bool on) { m_font.setItalic(on); }
    void setDrawWidth(int width);
    double textWidth(const QString& text) const;
    double textHeight() const;

    // Text, wrapping and the page foot.
    void printText(const QString& text = {}, double leftMargin = -1, bool sameLine = false);
    void printWrapped(const QString& text, double leftMargin = -1, double rightMargin = -1,
                      const QString& indent = {}, bool sameLine = false, bool usePageBreaks = true);
    // Centres the text in a column (-1: the page from leftMargin on).
    void printCentred(const QString& text, bool sameLine = false, double columnWidth = -1,
                      double leftMargin = 0);
    void printRightTab(const QString& text, double fromRight = 0.1, bool sameLine = false);
    bool atEndOfPage(double less = 0, bool saveRoomForFooter = true);
    // Gives the footer text used ("Printed: ..." when none was given).
    QString printFooter(const QString& footerText = {});
    void halfSpace();

    // Rules, boxes and pictures. An invalid colour stands for the text colour.
    enum class Fill { None, Solid };
    void drawRule(double leftMargin = -1, double rightMargin = -1, int lineWidth = 1,
                  bool includeSpace = true);
    void drawDoubleRule(double leftPos = 0, double rightPos = -1, int lineWidth = 1,
                        bool includeSpace = true);
    void drawBox(double left = -1, double top = -1, double width = -1, double height = -1,
                 const QColor& line = {}, const QColor& fill = {}, Fill style = Fill::None);
    // A solid rectangle in the text colour, without an outline: exactly the area given, at any
    // resolution (bar codes are drawn this way).
    void fillArea(double left, double top, double width, double height);
    // Where a picture goes; the sizes and scaleToFit come back adjusted.
    struct PictureBox {
        double left = -1;
        double top = -1;
        double width = 0;
        double height = 0;
        bool scaleToFit = false;
    };
    void drawPicture(const QImage& picture, PictureBox& box, bool maintainRatio = true);

Q_SIGNALS:
    // Each text drawn, as shown, with where it starts (inches).
    void textPrinted(const QString& text, double x, double y);

private:
    class LineWidthScope;
    PageTarget* target() const;
    void printOnTarget(const QString& text, bool sameLine);
    void printCentredWrapped(const QString& text, double leftMargin, double rightMargin,
                             bool sameLine);
    void printRightAligned(const QString& text, double rightMargin, bool sameLine);
    void drawLine(double x1, double y1, double x2, double y2);
    void savePage();
    const QFontMetricsF& metrics() const;
    double perInchX() const;
    double perInchY() const;
    // Whether the text of the line certainly fits: the sum of its characters' widths (never
    // less than the text's own width, give or take kerning) stays well inside.
    bool surelyFits(double characterSum, double width) const { return characterSum < 0.9 * width; }

    QPrinter& m_printer;
    std::unique_ptr<PrinterTarget> m_printerTarget;
    std::unique_ptr<SurfaceTarget> m_surface;
    std::unique_ptr<PageFolder> m_pages;
    bool m_sendToPrinter = true;
    Orientation m_orientation = Orientation::Portrait;
    ColorMode m_colorMode = ColorMode::Colour;
    int m_pageIndex = 0;
    int m_printerPage = 0;
    double m_paperWidth = 0;
    double m_paperHeight = 0;
    double m_x = 0;
    double m_y = 0;
    QFont m_font;
    int m_drawWidth = 1;
    mutable std::optional<QFontMetricsF> m_metrics;
    mutable QFont m_metricsFont;
    mutable const QPaintDevice* m_metricsDevice = nullptr;
};

// A document ready to compose: its name on the printer, how to compose it (one pass on a
// started document), and what to tell the clerk when the printer does not take it.
struct PrintJob {
    QString name;
    std::function<void(PrintDocument&)> compose;
    QString failure;
    std::optional<QPageSize> paper; // the paper it is laid out on; the printer's when none
};

} // namespace printing
