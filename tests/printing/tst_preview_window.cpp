/*
 * Tests the print preview in two ways. Most tests compose pages into a folder with the printer
 * switched off and open the preview window on them, then drive it by object name with keys and
 * clicks. The last two go through a print run, which composes, shows the preview itself and, if
 * asked to print, composes again; a timer operates the window meanwhile. Printing goes to a PDF
 * file in a temporary folder, so no printer is needed and the file's presence shows whether
 * anything was printed.
 */
#include "printing/engine/PageFolder.h"
#include "printing/engine/PrintDocument.h"
#include "printing/gui/PreviewWindow.h"
#include "printing/gui/PrintRun.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using printing::PreviewWindow;
using printing::PrintDocument;

class PreviewWindowTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void showsAOnePageDocument();
    void pagesWithKeysAndButtons();
    void goesToATypedPage();
    void keepsThePrintRangeWithinTheDocument();
    void printsEachChosenPageAsAJob();
    void copiesAllPagesToAFolder_data();
    void copiesAllPagesToAFolder();
    void fitsThePageToTheScreen();
    void zoomsAndFitsTheWidth();
    void exitsWithoutPrinting();
    void exitEndsTheComposing();
    void printsAllByComposingAgain();

private:
    PreviewWindow* compose(int pages);
    void composePages(int pages);
    // Runs the step on the preview once the print run shows it.
    void whenPreviewShows(const std::function<void(PreviewWindow*)>& step);
    void outputToPdf(QPrinter& printer);
    // Finds a widget by its object name and type, and gives null if either does not match. The
    // callers use the result unchecked, so renaming a widget in the window means changing its name
    // here.
    template <typename T> T* child(const char* name) {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    void keyOnPage(Qt::Key key);
    void typeInto(const char* box, const QString& text);

    // Later members build on earlier ones: the PDF lies in this folder, the document draws on the
    // printer, and the window uses the printer and the composed pages. The order of declaration
    // keeps destruction the right way round.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QPrinter> m_printer;
    testsupport::ScriptedMessages m_messages;
    std::unique_ptr<PrintDocument> m_doc;
    printing::ComposedPages m_pages;
    // Given to the window when compose() creates it, so a test has to set it before that call.
    QString m_title;
    std::unique_ptr<PreviewWindow> m_window;
};

void PreviewWindowTest::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    // Set before the document exists, so that code looking up TEMP finds a folder that is removed
    // after the test. The variable stays set afterwards, and the next init() points it to a new
    // folder.
    qputenv("TEMP", m_folder->path().toLocal8Bit());
    m_printer = std::make_unique<QPrinter>();
    outputToPdf(*m_printer);
    m_doc = std::make_unique<PrintDocument>(*m_printer);
    m_title.clear();
}

// Used for the test's own printer and for the one inside a print run. The fixed page size keeps
// the layout independent of the machine's default paper.
void PreviewWindowTest::outputToPdf(QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_folder->filePath("out.pdf"));
    printer.setPageSize(QPageSize(QPageSize::Letter));
}

void PreviewWindowTest::cleanup() {
    // The window goes first, because it was given the page folder and the printer that are
    // released after it.
    m_window.reset();
    m_pages = {};
    m_doc.reset();
    m_printer.reset();
    m_folder.reset();
}

// Leaves the document open: the caller chooses beforehand whether it goes to the printer and calls
// endDoc() afterwards. A new page is started between pages and not after the last, so 3 pages take
// 2 calls of newPage() and no blank page follows.
void PreviewWindowTest::composePages(int pages) {
    m_doc->startDoc();
    m_doc->setFontSize(28);
    for (int page = 1; page <= pages; ++page) {
        m_doc->printText(QStringLiteral("Page %1").arg(page), 1);
        if (page < pages) {
            m_doc->newPage();
        }
    }
}

PreviewWindow* PreviewWindowTest::compose(int pages) {
    // Must be set before composePages() starts the document, so that the pages are kept for the
    // preview instead of being printed.
    m_doc->setSendToPrinter(false);
    composePages(pages);
    // Held in a member because the window works on this folder for as long as it is open.
    m_pages = m_doc->endDoc();
    m_window = std::make_unique<PreviewWindow>(
        printing::PreviewPages{*m_pages.folder, m_pages.pageCount, *m_printer, m_doc->orientation(),
                               m_title},
        m_messages);
    m_window->open();
    // Opening does not wait for the window system, so the keys and size checks that follow need
    // this pause. If the window is never exposed, a warning is logged and the test goes on.
    if (!QTest::qWaitForWindowExposed(m_window.get())) {
        qWarning("preview window not exposed");
    }
    return m_window.get();
}

// Has to be called before PrintRun::preview(), which does not return until the preview is
// finished. The timer ticks every 10 ms inside the preview's own event loop and runs the step once
// the active modal widget is a preview window.
void PreviewWindowTest::whenPreviewShows(const std::function<void(PreviewWindow*)>& step) {
    auto* waiter = new QTimer(this);
    connect(waiter, &QTimer::timeout, this, [waiter, step] {
        if (auto* preview = qobject_cast<PreviewWindow*>(QApplication::activeModalWidget())) {
            waiter->deleteLater();
            // Stopped before the step runs: printing may process events, and another tick would
            // then start the same step again. The deletion is deferred, so the lambda and its copy
            // of the step last until it returns.
            waiter->stop();
            step(preview);
        }
    });
    waiter->start(10);
}

void PreviewWindowTest::keyOnPage(Qt::Key key) {
    auto* page = child<QLabel>("pageView");
    // Sends the release alone, which is what the paging keys react to.
    QTest::keyRelease(page, key);
}

void PreviewWindowTest::typeInto(const char* box, const QString& text) {
    auto* edit = child<QLineEdit>(box);
    edit->setFocus();
    // Selecting the old text first makes the typed keys replace it. The keys arrive one by one, so
    // the box can correct a figure while it is being typed.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void PreviewWindowTest::showsAOnePageDocument() {
    compose(1);
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->geometry(), QGuiApplication::primaryScreen()->geometry());
    QCOMPARE(child<QLabel>("pageIndicator")->text(), "Page 1 of 1");
    // With a single page, none of the forward keys has anywhere to go. shownPage() counts from 0,
    // while the indicator counts from 1.
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Right, Qt::Key_End}) {
        keyOnPage(key);
        QCOMPARE(m_window->shownPage(), 0);
    }
    QVERIFY(child<QLabel>("goToCaption")->text().endsWith("(1 to 1)"));
    QVERIFY(!child<QLabel>("pageView")->pixmap().isNull());
}

void PreviewWindowTest::pagesWithKeysAndButtons() {
    compose(5);
    keyOnPage(Qt::Key_PageDown);
    QCOMPARE(m_window->shownPage(), 1);
    keyOnPage(Qt::Key_End);
    QCOMPARE(m_window->shownPage(), 4);
    QCOMPARE(child<QLabel>("pageIndicator")->text(), "Page 5 of 5");
    // Already on the last page, so the button changes nothing; PageUp on the first page below is
    // the same case at the other end.
    child<QPushButton>("nextPageButton")->click();
    QCOMPARE(m_window->shownPage(), 4);
    child<QPushButton>("previousPageButton")->click();
    QCOMPARE(m_window->shownPage(), 3);
    keyOnPage(Qt::Key_Home);
    QCOMPARE(m_window->shownPage(), 0);
    keyOnPage(Qt::Key_PageUp);
    QCOMPARE(m_window->shownPage(), 0);
    // Comparing the pictures proves that the displayed page changes and not just the page number.
    const QImage first = child<QLabel>("pageView")->pixmap().toImage();
    keyOnPage(Qt::Key_PageDown);
    QVERIFY(child<QLabel>("pageView")->pixmap().toImage() != first);
}

void PreviewWindowTest::goesToATypedPage() {
    compose(3);
    QTest::keyClick(child<QLabel>("pageView"), Qt::Key_G);
    QVERIFY(child<QWidget>("goToPanel")->isVisible());
    // The current page number is selected when the panel opens, so the next digit replaces it
    // instead of being added to it.
    QCOMPARE(child<QLineEdit>("goToBox")->selectedText(), "1");
    typeInto("goToBox", "9");
    // 9 lies beyond the last page and is brought down to 3 in the box, which is index 2 once
    // Return is pressed.
    QCOMPARE(child<QLineEdit>("goToBox")->text(), "3");
    QTest::keyClick(child<QLineEdit>("goToBox"), Qt::Key_Return);
    QCOMPARE(m_window->shownPage(), 2);
    QVERIFY(!child<QWidget>("goToPanel")->isVisible());

    child<QPushButton>("goToButton")->click();
    // Confirming an empty box neither moves to another page nor closes the panel, so the user can
    // still type a number.
    child<QLineEdit>("goToBox")->clear();
    child<QPushButton>("goToOkButton")->click();
    QCOMPARE(m_window->shownPage(), 2);
    QVERIFY(child<QWidget>("goToPanel")->isVisible());
}

// The rule under test is 1 <= from <= to <= 3. Typing past a limit gives the nearest allowed page,
// and the arrow keys stop at it.
void PreviewWindowTest::keepsThePrintRangeWithinTheDocument() {
    compose(3);
    child<QPushButton>("printOptionsButton")->click();
    QVERIFY(child<QWidget>("printOptions")->isVisible());
    QVERIFY(child<QRadioButton>("printOption_3")->isChecked());
    QCOMPARE(child<QLineEdit>("toPageBox")->text(), "3");
    typeInto("toPageBox", "2");
    // The upper end is 2 at this point, so 3 is brought down to 2. Next, 7 becomes 3, the last
    // page, and 0 becomes 1.
    typeInto("fromPageBox", "3");
    QCOMPARE(child<QLineEdit>("fromPageBox")->text(), "2");
    typeInto("toPageBox", "7");
    QCOMPARE(child<QLineEdit>("toPageBox")->text(), "3");
    typeInto("fromPageBox", "0");
    QCOMPARE(child<QLineEdit>("fromPageBox")->text(), "1");
    QTest::keyClick(child<QLineEdit>("toPageBox"), Qt::Key_Up);
    QCOMPARE(child<QLineEdit>("toPageBox")->text(), "3");
    // Two steps take the lower end from 1 to 3, where it meets the upper end. A third step up has
    // no effect, nor does a step down in the other box, since the two would cross.
    QTest::keyClick(child<QLineEdit>("fromPageBox"), Qt::Key_Up);
    QTest::keyClick(child<QLineEdit>("fromPageBox"), Qt::Key_Up);
    QCOMPARE(child<QLineEdit>("fromPageBox")->text(), "3");
    QTest::keyClick(child<QLineEdit>("fromPageBox"), Qt::Key_Up);
    QCOMPARE(child<QLineEdit>("fromPageBox")->text(), "3");
    QTest::keyClick(child<QLineEdit>("toPageBox"), Qt::Key_Down);
    QCOMPARE(child<QLineEdit>("toPageBox")->text(), "3");
}

void PreviewWindowTest::printsEachChosenPageAsAJob() {
    compose(5);
    keyOnPage(Qt::Key_PageDown);
    // Taken before printing, to compare with afterwards: printing pages 2 and 3 must leave the
    // window on the page it showed.
    const QImage shown = child<QLabel>("pageView")->pixmap().toImage();
    QSignalSpy printed(m_window.get(), &PreviewWindow::pagePrinted);
    child<QPushButton>("printOptionsButton")->click();
    QTest::mouseClick(child<QRadioButton>("printOption_2"), Qt::LeftButton);
    typeInto("fromPageBox", "2");
    typeInto("toPageBox", "3");
    child<QPushButton>("printButton")->click();
    // The signal comes once per page, so the range from 2 to 3 gives two. The first option adds a
    // single page later, which brings the total to 3.
    QCOMPARE(printed.count(), 2);
    QVERIFY(QFile::exists(m_folder->filePath("out.pdf")));
    QCOMPARE(m_window->shownPage(), 1);
    QCOMPARE(child<QLabel>("pageView")->pixmap().toImage(), shown);
    QVERIFY(!child<QWidget>("printOptions")->isVisible());

    child<QPushButton>("printOptionsButton")->click();
    QTest::mouseClick(child<QRadioButton>("printOption_1"), Qt::LeftButton);
    child<QPushButton>("printButton")->click();
    QCOMPARE(printed.count(), 3);
}

// The files are named base, page number and .bmp. A title is trimmed and followed by the word
// page; an empty title, or one with a slash or backslash, gives way to PPview, because a path
// separator cannot be part of a plain file name.
void PreviewWindowTest::copiesAllPagesToAFolder_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("base");
    QTest::newRow("titled") << " Invoice 12 "
                            << "Invoice 12 page ";
    QTest::newRow("no title") << ""
                              << "PPview";
    QTest::newRow("title with a backslash") << "a\\b"
                                            << "PPview";
    QTest::newRow("title with a slash") << "../up"
                                        << "PPview";
}

void PreviewWindowTest::copiesAllPagesToAFolder() {
    QFETCH(QString, title);
    QFETCH(QString, base);
    m_title = title;
    compose(3);
    QTemporaryDir target;
    child<QPushButton>("printOptionsButton")->click();
    QTest::mouseClick(child<QRadioButton>("printOption_4"), Qt::LeftButton);
    // With the fourth option this button prints nothing yet: it opens the folder panel, and the
    // copying starts when that panel is confirmed.
    child<QPushButton>("printButton")->click();
    QVERIFY(child<QWidget>("folderPanel")->isVisible());
    m_window->openFolder(target.path());
    child<QPushButton>("folderOkButton")->click();
    const QStringList copies = QDir(target.path()).entryList(QDir::Files, QDir::Name);
    // The whole listing is compared, so a missing page and a stray extra file both fail the test.
    QCOMPARE(copies, (QStringList{base + "1.bmp", base + "2.bmp", base + "3.bmp"}));
    QVERIFY(!child<QWidget>("folderPanel")->isVisible());
    QVERIFY(!child<QWidget>("printOptions")->isVisible());

    m_messages.textAnswers = {"  Saved pages "};
    // click() works although the panel is hidden by now. The scripted name is trimmed, and the new
    // folder is created inside the open one and becomes the chosen folder.
    child<QPushButton>("newFolderButton")->click();
    QVERIFY(QDir(target.filePath("Saved pages")).exists());
    QCOMPARE(m_window->folderPath(), QDir(target.filePath("Saved pages")).absolutePath());
}

void PreviewWindowTest::fitsThePageToTheScreen() {
    compose(2);
    auto* fit = child<QToolButton>("fitPageButton");
    fit->click();
    // The fitted page has a label of its own. Exactly one of the two labels is visible at a time,
    // and the same button switches back.
    auto* whole = child<QLabel>("wholePageView");
    QVERIFY(whole->isVisible());
    QVERIFY(!child<QLabel>("pageView")->isVisible());
    QVERIFY(!whole->pixmap().isNull());
    QVERIFY(whole->width() <= m_window->width());
    keyOnPage(Qt::Key_PageDown); // paging keeps the fit view and redraws it
    // The document has two pages, so the second PageDown finds no further page and the index is 1
    // after both keys.
    QTest::keyRelease(whole, Qt::Key_PageDown);
    QCOMPARE(m_window->shownPage(), 1);
    fit->click();
    QVERIFY(!whole->isVisible());
    QVERIFY(child<QLabel>("pageView")->isVisible());
}

// The toolbar's zoom and its keys: in and out by steps, the page as wide as the window; the first
// and last page buttons go there.
void PreviewWindowTest::zoomsAndFitsTheWidth() {
    compose(3);
    auto* page = child<QLabel>("pageView");
    // The starting width is the reference: one step in must widen the page, and one step out with
    // the keyboard must restore exactly this width.
    const int width = page->width();
    child<QPushButton>("zoomInButton")->click();
    QVERIFY(page->width() > width);
    QTest::keyClick(page, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(page->width(), width);
    QTest::keyClick(page, Qt::Key_0, Qt::ControlModifier);
    const QWidget* area = child<QWidget>("pageArea");
    // The fitted width depends on the screen, so the test sets bounds instead of a number:
    // narrower than the area, yet more than half of it.
    QVERIFY(page->width() < area->width());
    QVERIFY(page->width() > area->width() / 2);
    child<QPushButton>("lastPageButton")->click();
    QCOMPARE(m_window->shownPage(), 2);
    QCOMPARE(child<QLabel>("pageIndicator")->text(), "Page 3 of 3");
    child<QPushButton>("firstPageButton")->click();
    QCOMPARE(m_window->shownPage(), 0);
    QCOMPARE(child<QPushButton>("nextPageButton")->accessibleName(), "Next page");
}

void PreviewWindowTest::exitsWithoutPrinting() {
    compose(2);
    // The path is noted before the window closes. Afterwards the page pictures must be gone even
    // though m_pages still holds the folder object; a folder that no longer exists also lists as
    // empty.
    const QString pages = m_pages.folder->path();
    QTest::keyClick(child<QLabel>("pageView"), Qt::Key_Escape);
    QVERIFY(!m_window->isVisible());
    QVERIFY(QDir(pages).entryList({"PPview*.bmp"}, QDir::Files).isEmpty());
}

void PreviewWindowTest::exitEndsTheComposing() {
    whenPreviewShows(
        [](PreviewWindow* window) { window->findChild<QPushButton*>("closeButton")->click(); });
    printing::PrintRun run(m_messages, nullptr);
    // A print run has a printer of its own, so it must be directed to the PDF file separately from
    // the one set up in init().
    outputToPdf(run.printer());
    int runs = 0;
    QVERIFY(run.preview({"Only a preview",
                         [&](PrintDocument& document) {
                             ++runs;
                             document.printText("Only a preview");
                         },
                         "not printed", std::nullopt}));
    // Leaving the preview still counts as success, but the document is composed once, for the
    // preview alone, and no PDF is written.
    QCOMPARE(runs, 1);
    QVERIFY(!QFile::exists(m_folder->filePath("out.pdf")));
}

void PreviewWindowTest::printsAllByComposingAgain() {
    // The print run: preview, and once more on the printer after "Print All".
    whenPreviewShows([](PreviewWindow* window) {
        window->findChild<QPushButton*>("printOptionsButton")->click();
        window->findChild<QRadioButton*>("printOption_3")->click();
        window->findChild<QPushButton*>("printButton")->click();
    });
    printing::PrintRun run(m_messages, nullptr);
    outputToPdf(run.printer());
    int runs = 0;
    // The compose function runs twice, first for the preview and then for the printer, so it must
    // produce the same pages each time and set what it needs, such as the font size, itself.
    QVERIFY(run.preview({"Two pages",
                         [&](PrintDocument& document) {
                             ++runs;
                             document.setFontSize(28);
                             document.printText("Page 1", 1);
                             document.newPage();
                             document.printText("Page 2", 1);
                         },
                         "not printed", std::nullopt}));
    QCOMPARE(runs, 2);
    QVERIFY(m_messages.shown.isEmpty());
    QVERIFY(QFile::exists(m_folder->filePath("out.pdf")));
    // This check runs where the pdftotext tool is installed and is passed over elsewhere. Finding
    // the words in the PDF shows that the pages were printed as text and not as the preview's
    // pictures.
    if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        QProcess extract;
        extract.start("pdftotext", {m_folder->filePath("out.pdf"), "-"});
        QVERIFY(extract.waitForFinished());
        const QString text = QString::fromUtf8(extract.readAllStandardOutput());
        QVERIFY(text.contains("Page 1"));
        QVERIFY(text.contains("Page 2"));
    }
}

QTEST_MAIN(PreviewWindowTest)
#include "tst_preview_window.moc"
