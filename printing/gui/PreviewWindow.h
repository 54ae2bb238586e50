#pragma once

#include "controls/Messages.h"
#include "printing/engine/PrintDocument.h"

#include <QDialog>
#include <QImage>
#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QComboBox;
class QGraphicsDropShadowEffect;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;

class QPrinter;

namespace printing {

class PageFolder;

// What the clerk chose in the preview: just to close it, or "Print All", to have the document
// composed once more on the printer.
enum class PreviewChoice { Closed, PrintAll };

// The pages a preview shows, and what it prints them on: the printer and the orientation they
// were composed for. The title names the copies written to a folder.
struct PreviewPages {
    const PageFolder& folder;
    int pageCount = 1;
    QPrinter& printer;
    Orientation orientation = Orientation::Portrait;
    QString title;
};

// Shows a document's preview pages full screen, one at a time on a grey ground with a shadow,
// zoomed, as wide as the window or whole, with a toolbar along the top; prints them, puts one on
// the clipboard or copies them all to a folder. Closing it removes
// the page files. The print run opens it for the pages it composed.
class PreviewWindow final : public QDialog {
    Q_OBJECT

public:
    PreviewWindow(const PreviewPages& pages, controls::Messages& messages,
                  QWidget* owner = nullptr);
    ~PreviewWindow() override;

    // Shows the window until the clerk closes it, and says how it was closed.
    PreviewChoice choose();

    int pageNumber() const { return m_pageNumber; }
    int shownPage() const { return m_shownPage; }
    void showPage(int index);
    void goToPage(int index);
    // The folder list's current folder, where "Copy all pages to a Folder" writes.
    QString folderPath() const { return m_folderPath; }
    void openFolder(const QString& path);

    // What the window leaves behind: the next page printed from it, for each job.
Q_SIGNALS:
    void pagePrinted(int pageIndex);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

public Q_SLOTS:
    void reject() override;

private:
    void buildToolStrip();
    void addShortcuts();
    void setScrollRanges();
    void zoomBy(double factor);
    void fitWidth();
    void setZoom(double zoom);
    int pageRoom() const;
    void placeUnder(QWidget* panel, const QWidget* button);
    static QGraphicsDropShadowEffect* pageShadow(QWidget* page);
    void buildGoToPanel();
    void buildPrintOptions();
    void buildFolderPanel();
    void layOut();
    void updatePageIndicator();
    void activate();
    void previousPage();
    void nextPage();
    void showFitView(bool on);
    void drawFitView();
    void openGoTo();
    void confirmGoTo();
    void openPrintOptions();
    void selectOption(int option);
    void stepPageBox(QLineEdit* box, int step);
    void runPrintOption();
    void printPages();
    void printPageImage();
    void copyAllPages();
    void newFolder();
    void hidePanels();
    void finishPrintOptions();
    void resetScrollBars();
    void scrollStep(QScrollBar* bar, int direction);
    bool handlePageKey(int key, QObject* from);
    void dragPage(QMouseEvent* event);

    PreviewPages m_source;
    const PageFolder& m_pages;
    PreviewChoice m_choice = PreviewChoice::Closed;
    controls::Messages& m_messages;
    int m_pageNumber = 0;
    int m_shownPage = 0;
    int m_printOption = 3;
    QPoint m_dragStart;
    QImage m_pageImage;
    QString m_folderPath;

    double m_zoom = 1.0;
    QWidget* m_area = nullptr; // below the toolbar: the page on its grey ground
    QLabel* m_page = nullptr;
    QLabel* m_fit = nullptr;
    QWidget* m_strip = nullptr;
    QPushButton* m_quit = nullptr;
    QPushButton* m_print = nullptr;
    QToolButton* m_fitToggle = nullptr;
    QLabel* m_indicator = nullptr;
    std::array<QPushButton*, 2> m_turn{};
    QPushButton* m_goTo = nullptr;
    QScrollBar* m_vertical = nullptr;
    QWidget* m_bottomStrip = nullptr;
    QScrollBar* m_horizontal = nullptr;
    QWidget* m_goToPanel = nullptr;
    QLabel* m_goToCaption = nullptr;
    QLineEdit* m_goToBox = nullptr;
    QWidget* m_options = nullptr;
    std::array<QRadioButton*, 5> m_optionButtons{};
    QLineEdit* m_from = nullptr;
    QLineEdit* m_to = nullptr;
    QLabel* m_progress = nullptr;
    QPushButton* m_optionsOk = nullptr;
    QWidget* m_folderPanel = nullptr;
    QComboBox* m_drives = nullptr;
    QListWidget* m_folders = nullptr;
};

} // namespace printing
