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
class frmMultiPgPreview;

// Colours as 32-bit RGB numbers with red in the low byte (255 red, 65280 green); -1 for none.
QColor colorFromRgbNumber(qint64 number);

// Composes a document of pages in inches on the printable area, either straight onto the
// printer or onto a preview page surface whose finished pages become files that the preview
// window shows. A composing routine makes one for each print run.
class clsMultiPgPreview final : public QObject {
    Q_OBJECT

public:
    // Sets the printer to portrait and one copy.
    clsMultiPgPreview(QPrinter& printer, data::Messages& messages, QObject* parent = nullptr);
    ~clsMultiPgPreview() override;

    // Document life cycle.
    void pStartDoc();
    void pNewPage();
    // Ends the document: the printer job (false when it failed, and the target turns to the
    // preview), or the preview window on page 1 (modal = 1 waits until it closes).
    bool pEndDoc(int modal = 1, QWidget* owner = nullptr);
    int GetPage() const;
    double GetPaperWidth() const { return m_paperWidth; }
    double GetPaperHeight() const { return m_paperHeight; }

    // Printer settings.
    bool SendToPrinter() const { return m_sendToPrinter; }
    void setSendToPrinter(bool on) { m_sendToPrinter = on; }
    int Orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    int ColorMode() const { return m_colorMode; }
    void setColorMode(int mode);
    int PrintCopies() const;
    void setPrintCopies(int copies);
    QString ReportTitle() const { return m_title; }
    void setReportTitle(const QString& title) { m_title = title; }
    QString ReportSubTitle() const { return m_subTitle; }
    void setReportSubTitle(const QString& title) { m_subTitle = title; }

    // Drawing state.
    double CurrentX() const { return m_x; }
    void setCurrentX(double x) { m_x = x; }
    double CurrentY() const { return m_y; }
    void setCurrentY(double y) { m_y = y; }
    QString FontName() const { return m_font.family(); }
    // Sets the font; a name no installed font answers to gives "Arial".
    void setFontName(const QString& name);
    void pFontName(const QString& name = QStringLiteral("Times New Roman"));
    int FontSize() const;
    void setFontSize(double points);
    bool FontBold() const { return m_font.bold(); }
    void setFontBold(bool on) { m_font.setBold(on); }
    bool FontItalic() const { return m_font.italic(); }
    void setFontItalic(bool on) { m_font.setItalic(on); }
    bool FontUnderline() const { return m_font.underline(); }
    void setFontUnderline(bool on) { m_font.setUnderline(on); }
    bool FontStrikethru() const { return m_font.strikeOut(); }
    void setFontStrikethru(bool on) { m_font.setStrikeOut(on); }
    qint64 ForeColor() const { return m_foreColor; }
    void setForeColor(qint64 color) { m_foreColor = color; }
    qint64 BackColor() const { return m_backColor; }
    void setBackColor(qint64 color);
    bool FontTransparent() const { return m_transparent; }
    void setFontTransparent(bool on);
    int DrawWidth() const;
    void setDrawWidth(int width);
    // The pixel width a line of DrawWidth takes on the current target.
    int deviceLineWidth() const;
    double GetTextWidth(const QString& text) const;
    double GetTextHeight(const QString& text = QStringLiteral("Sample Text")) const;

    // Text, wrapping and page furniture.
    void pPrint(const QString& text = {}, double leftMargin = -1, bool sameLine = false);
    void pMultiline(const QString& text, double leftMargin = -1, double rightMargin = -1,
                    const QString& indent = {}, bool sameLine = false, bool usePageBreaks = true);
    void pCenterMultiline(const QString& text, double leftMargin = 0, double rightMargin = -1,
                          bool removeCrLf = true, bool sameLine = false);
    // Centres the text in a column; gives the column width used (-1 means the page from
    // leftMargin on).
    double pCenter(const QString& text, bool sameLine = false, double columnWidth = -1,
                   double leftMargin = 0);
    void pRightJust(const QVariant& value, double rightMargin = -1, bool sameLine = false);
    void pRightTab(const QVariant& value, double fromRight = 0.1, bool sameLine = false);
    bool pEndOfPage(double less = 0, bool saveRoomForFooter = true);
    void pHeader(const QString& mainTitle = {}, const std::optional<QString>& subTitle = {},
                 std::optional<bool> italicMain = {});
    // Gives the footer text used ("Printed: ..." when none was given).
    QString pFooter(const QString& footerText = {});
    void pPrintedDate(bool centered = false, double leftMargin = -1, bool sameLine = false);
    void pHalfSpace();
    void pQuarterSpace();
    void p15Space();

    // Rules, boxes, circles and pictures.
    void pLine(double leftMargin = -1, double rightMargin = -1, int lineWidth = 1,
               bool includeSpace = true);
    void pDoubleLine(double leftPos = 0, double rightPos = -1, int lineWidth = 1,
                     bool includeSpace = true);
    void pVerticalLine(double leftPos = -1, double topPos = -1, double bottomPos = -1,
                       int lineWidth = 0);
    void pBox(double left = -1, double top = -1, double width = -1, double height = -1,
              qint64 colorLine = -1, qint64 colorFill = -1, int fillStyle = 1);
    void pCircle(double centreX, double centreY, double radius, qint64 colorLine = -1,
                 qint64 colorFill = -1, int fillStyle = 1, double aspectRatio = 1);
    // Where a picture goes; the sizes and scaleToFit come back adjusted.
    struct PictureBox {
        double left = -1;
        double top = -1;
        double width = 0;
        double height = 0;
        bool scaleToFit = false;
    };
    void pPrintPicture(const QImage& picture, PictureBox& box, bool maintainRatio = true);

    // Rotated text, fillers and notices.
    void pPrintRotate(const QString& text = {}, int degree = 0, double leftMargin = -1);
    void pBullet(double leftMargin = -1);
    void pDots(double rightMargin, double leftMargin = 0);
    void pSpaces(double rightMargin = -1, double leftMargin = -1, bool useSymbol = false);
    void pCancled();

    // The preview's pages (preview mode, after pStartDoc).
    int PageIndex() const { return m_pageIndex; }
    const PageFolder* pageFolder() const { return m_pages.get(); }
    frmMultiPgPreview* previewWindow() const;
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
    QPointer<frmMultiPgPreview> m_preview;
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
