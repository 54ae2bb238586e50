#pragma once

#include "data/Messages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace printing {

class PageFolder;
class PageTarget;
class PrinterTarget;
class SurfaceTarget;
class PreviewWindow;

// Colours as 32-bit RGB numbers with red in the low byte (255 red, 65280 green); -1 for none.
QColor colorFromRgbNumber(qint64 number);

// Composes a document of pages in inches on the printable area, either straight onto the
// printer or onto a preview page surface whose finished pages become files that the preview
// window shows. A composing routine makes one for each print run.
class PrintDocument final : public QObject {
    Q_OBJECT

public:
    // Sets the printer to portrait and one copy.
    PrintDocument(QPrinter& printer, data::Messages& messages, QObject* parent = nullptr);
    ~PrintDocument() override;

    // Document life cycle.
    void startDoc();
    void newPage();
    // Ends the document: the printer job (false when it failed, and the target turns to the
    // preview), or the preview window on page 1 (modal = 1 waits until it closes).
    bool endDoc(int modal = 1, QWidget* owner = nullptr);
    int page() const;
    double paperWidth() const { return m_paperWidth; }
    double paperHeight() const { return m_paperHeight; }

    // Printer settings.
    bool sendToPrinter() const { return m_sendToPrinter; }
    void setSendToPrinter(bool on) { m_sendToPrinter = on; }
    int orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    int colorMode() const { return m_colorMode; }
    void setColorMode(int mode);
    int printCopies() const;
    void setPrintCopies(int copies);
    QString reportTitle() const { return m_title; }
    void setReportTitle(const QString& title) { m_title = title; }
    QString reportSubTitle() const { return m_subTitle; }
    void setReportSubTitle(const QString& title) { m_subTitle = title; }

    // Drawing state.
    double currentX() const { return m_x; }
    void setCurrentX(double x) { m_x = x; }
    double currentY() const { return m_y; }
    void setCurrentY(double y) { m_y = y; }
    QString fontName() const { return m_font.family(); }
    // Sets the font; a name no installed font answers to gives "Arial".
    void setFontName(const QString& name);
    void useFont(const QString& name = QStringLiteral("Times New Roman"));
    int fontSize() const;
    void setFontSize(double points);
    bool fontBold() const { return m_font.bold(); }
    void setFontBold(bool on) { m_font.setBold(on); }
    bool fontItalic() const { return m_font.italic(); }
    void setFontItalic(bool on) { m_font.setItalic(on); }
    bool fontUnderline() const { return m_font.underline(); }
    void setFontUnderline(bool on) { m_font.setUnderline(on); }
    bool fontStrikethru() const { return m_font.strikeOut(); }
    void setFontStrikethru(bool on) { m_font.setStrikeOut(on); }
    qint64 foreColor() const { return m_foreColor; }
    void setForeColor(qint64 color) { m_foreColor = color; }
    qint64 backColor() const { return m_backColor; }
    void setBackColor(qint64 color);
    bool fontTransparent() const { return m_transparent; }
    void setFontTransparent(bool on);
    int drawWidth() const;
    void setDrawWidth(int width);
    // The pixel width a line of DrawWidth takes on the current target.
    int deviceLineWidth() const;
    double textWidth(const QString& text) const;
    double textHeight(const QString& text = QStringLiteral("Sample Text")) const;

    // Text, wrapping and page furniture.
    void printText(const QString& text = {}, double leftMargin = -1, bool sameLine = false);
    void printWrapped(const QString& text, double leftMargin = -1, double rightMargin = -1,
                      const QString& indent = {}, bool sameLine = false, bool usePageBreaks = true);
    void printCentredWrapped(const QString& text, double leftMargin = 0, double rightMargin = -1,
                             bool removeCrLf = true, bool sameLine = false);
    // Centres the text in a column; gives the column width used (-1 means the page from
    // leftMargin on).
    double printCentred(const QString& text, bool sameLine = false, double columnWidth = -1,
                        double leftMargin = 0);
    void printRightAligned(const QVariant& value, double rightMargin = -1, bool sameLine = false);
    void printRightTab(const QVariant& value, double fromRight = 0.1, bool sameLine = false);
    bool atEndOfPage(double less = 0, bool saveRoomForFooter = true);
    void printHeader(const QString& mainTitle = {}, const std::optional<QString>& subTitle = {},
                     std::optional<bool> italicMain = {});
    // Gives the footer text used ("Printed: ..." when none was given).
    QString printFooter(const QString& footerText = {});
    void printDate(bool centered = false, double leftMargin = -1, bool sameLine = false);
    void halfSpace();
    void quarterSpace();
    void oneAndHalfSpace();

    // Rules, boxes, circles and pictures.
    void drawRule(double leftMargin = -1, double rightMargin = -1, int lineWidth = 1,
                  bool includeSpace = true);
    void drawDoubleRule(double leftPos = 0, double rightPos = -1, int lineWidth = 1,
                        bool includeSpace = true);
    void drawVerticalRule(double leftPos = -1, double topPos = -1, double bottomPos = -1,
                          int lineWidth = 0);
    void drawBox(double left = -1, double top = -1, double width = -1, double height = -1,
                 qint64 colorLine = -1, qint64 colorFill = -1, int fillStyle = 1);
    // A solid rectangle in the text colour, without an outline: exactly the area given, at any
    // resolution (bar codes are drawn this way).
    void fillArea(double left, double top, double width, double height);
    void drawCircle(double centreX, double centreY, double radius, qint64 colorLine = -1,
                    qint64 colorFill = -1, int fillStyle = 1, double aspectRatio = 1);
    // Where a picture goes; the sizes and scaleToFit come back adjusted.
    struct PictureBox {
        double left = -1;
        double top = -1;
        double width = 0;
        double height = 0;
        bool scaleToFit = false;
    };
    void drawPicture(const QImage& picture, PictureBox& box, bool maintainRatio = true);

    // Rotated text, fillers and notices.
    void printRotated(const QString& text = {}, int degree = 0, double leftMargin = -1);
    void printBullet(double leftMargin = -1);
    void printDots(double rightMargin, double leftMargin = 0);
    void printSpaces(double rightMargin = -1, double leftMargin = -1, bool useSymbol = false);
    void printCancelledNotice();

    // The preview's pages (preview mode, after startDoc).
    int pageIndex() const { return m_pageIndex; }
    const PageFolder* pageFolder() const { return m_pages.get(); }
    PreviewWindow* previewWindow() const;
    QPrinter& printer() const { return m_printer; }

Q_SIGNALS:
    // Each text drawn, as shown, with where it starts (inches).
    void textPrinted(const QString& text, double x, double y);

private:
    class LineWidthScope;
    PageTarget* target() const;
    void printOnTarget(const QString& text, bool sameLine);
    void drawLine(double x1, double y1, double x2, double y2);
    void savePage();
    void applyTextFont(QPainter& painter) const;
    QFont targetFont() const;
    void halfStep(int divisor);
    const QFontMetricsF& metrics() const;
    double perInchX() const;
    double perInchY() const;
    // Whether the text of the line certainly fits: the sum of its characters' widths (never
    // less than the text's own width, give or take kerning) stays well inside.
    bool surelyFits(double characterSum, double width) const { return characterSum < 0.9 * width; }

    QPrinter& m_printer;
    data::Messages& m_messages;
    std::unique_ptr<PrinterTarget> m_printerTarget;
    std::unique_ptr<SurfaceTarget> m_surface;
    std::unique_ptr<PageFolder> m_pages;
    QPointer<PreviewWindow> m_preview;
    bool m_sendToPrinter = true;
    int m_orientation = 1;
    int m_colorMode = 2;
    bool m_italicMain = true;
    QString m_title;
    QString m_subTitle;
    int m_pageIndex = 0;
    int m_printerPage = 0;
    double m_paperWidth = 0;
    double m_paperHeight = 0;
    double m_x = 0;
    double m_y = 0;
    QFont m_font;
    qint64 m_foreColor = 0;
    qint64 m_backColor = 16777215;
    bool m_transparent = true;
    int m_drawWidth = 1;
    mutable std::optional<QFontMetricsF> m_metrics;
    mutable QFont m_metricsFont;
    mutable const QPaintDevice* m_metricsDevice = nullptr;
};

} // namespace printing
