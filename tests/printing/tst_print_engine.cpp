/*
 * Drives PrintDocument from paper setup to finished pages, both as preview images and as a PDF.
 * Before each test a new printer and document are set up in a temporary folder, and the
 * textPrinted signal records the texts with their places. Tests then check the pen, those records,
 * or the pixels of a page read back after endDoc(). The paper size is known only after startDoc(),
 * so the layout tests begin with startPreview(). Positions are in inches from the top left of the
 * printable area.
 */
#include "printing/engine/PageFolder.h"
#include "printing/engine/PageTarget.h"
#include "printing/engine/PrintDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using printing::ColorMode;
using printing::Orientation;
using printing::PrintDocument;

namespace {

// One textPrinted signal as received: the text of one printed line and where it starts, in inches.
// A text that wraps or breaks gives an entry for each of its lines.
struct Printed {
    QString text;
    double x;
    double y;
};

// The bounding box of the pixels of one colour in an image.
QRect areaOf(const QImage& image, QColor colour) {
    // A default QRect is empty, and uniting it with a pixel's rectangle gives just that pixel, so
    // the first match needs no special case. Without a match the result stays empty, with width 0.
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only exact matches count. A pixel blended at the edge of a shape is left out, which
            // is why the callers allow a pixel or more of difference.
            if (image.pixelColor(x, y) == colour) {
                found = found.united(QRect(x, y, 1, 1));
            }
        }
    }
    return found;
}

} // namespace

// One object serves all tests. Qt runs init() and cleanup() around each test function, and around
// each row where it has data, so state kept in members has to be renewed there.
class PrintEngineTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsPortraitWithOneCopy();
    void storesTheColourModeUntilThePrinterIsTheTarget();
    void knowsThePaperOnlyAfterTheStart();
    void halvesLineWidthsOnTheSurface_data();
    void halvesLineWidthsOnTheSurface();
    void roundsFontSizesAndResolvesFontNames();
    void movesThePenAsEachOperationSays();
    void printsAtTheMarginAndMovesToTheNextLine();
    void wrapsTextBetweenMargins();
    void hangsAPrefixOnContinuationLines();
    void breaksLinesAtCarriageReturns();
    void centresTexts();
    void alignsToTheRight();
    void knowsWhenThePageIsFull();
    void printsFootersAndBreaksPagesWhileWrapping();
    void drawsRulesAndBoxesOnTheSurface();
    void scalesPicturesKeepingTheirShape();
    void writesOnePageFilePerPage_data();
    void writesOnePageFilePerPage();
    void printsToAPdfPrinter();
    void breaksPagesInThePreviewWhereThePrinterDoes();

private:
    void startPreview();
    QImage surfacePage();

    // Declared in order of dependence: the printer writes into the folder, and the document works
    // on the printer. Members are destroyed in reverse, which matches the order in cleanup().
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<PrintDocument> m_doc;
    printing::ComposedPages m_pages;
    QList<Printed> m_printed;
};

void PrintEngineTest::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    // The preview's page folder is made under TEMP. Pointing it at the test's own folder keeps the
    // pages there, so it has to be set before a document is started.
    qputenv("TEMP", m_folder->path().toLocal8Bit());
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(m_folder->filePath("out.pdf"));
    // Letter paper is 8.5 by 11 inches. A quarter inch off each side leaves 8.0 by 10.5, the paper
    // size the tests expect.
    m_printer->setPageSize(QPageSize(QPageSize::Letter));
    m_printer->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    m_doc = std::make_unique<PrintDocument>(*m_printer);
    m_printed.clear();
    // The connection ends with this m_doc, so the next test starts with a single recorder. Within
    // a test the entries pile up; a test that wants to count from 0 again clears the list itself.
    connect(m_doc.get(), &PrintDocument::textPrinted, this,
            [this](const QString& text, double x, double y) {
                m_printed.append({text, x, y});
            });
}

void PrintEngineTest::cleanup() {
    // What depends on something else is let go first: the pages lie inside m_folder, and the
    // document works on the printer.
    m_pages = {};
    m_doc.reset();
    m_printer.reset();
    m_folder.reset();
}

void PrintEngineTest::startPreview() {
    // The target has to be chosen before the start, because a new document sends to the printer.
    m_doc->setSendToPrinter(false);
    m_doc->startDoc();
}

// Ends the document and reads its last page back; the next drawing starts a new preview.
QImage PrintEngineTest::surfacePage() {
    m_pages = m_doc->endDoc();
    // Page files are numbered from 0, so a document of one page has its last page at index 0.
    QImage page(m_pages.folder->pageFile(m_pages.pageCount - 1));
    m_doc->startDoc();
    return page;
}

void PrintEngineTest::startsPortraitWithOneCopy() {
    // Landscape and three copies are set first, so the checks prove that the constructor resets
    // the printer and do not merely meet its defaults.
    m_printer->setPageOrientation(QPageLayout::Landscape);
    m_printer->setCopyCount(3);
    PrintDocument fresh(*m_printer);
    QCOMPARE(m_printer->pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(m_printer->copyCount(), 1);
    QCOMPARE(fresh.orientation(), Orientation::Portrait);
    QVERIFY(fresh.sendToPrinter());
    fresh.setOrientation(Orientation::Landscape);
    QCOMPARE(m_printer->pageLayout().orientation(), QPageLayout::Landscape);
}

void PrintEngineTest::storesTheColourModeUntilThePrinterIsTheTarget() {
    m_printer->setColorMode(QPrinter::Color);
    m_doc->setSendToPrinter(false);
    m_doc->setColorMode(ColorMode::Greyscale);
    QCOMPARE(m_doc->colorMode(), ColorMode::Greyscale);
    QCOMPARE(m_printer->colorMode(), QPrinter::Color);
    m_doc->setSendToPrinter(true);
    // The document already holds Greyscale here. Setting it again with the printer as the target
    // still has to end with the printer on grey.
    m_doc->setColorMode(ColorMode::Greyscale);
    QCOMPARE(m_printer->colorMode(), QPrinter::GrayScale);
}

void PrintEngineTest::knowsThePaperOnlyAfterTheStart() {
    QCOMPARE(m_doc->paperWidth(), 0.0);
    startPreview();
    QCOMPARE(m_doc->paperWidth(), 8.0);
    QCOMPARE(m_doc->paperHeight(), 10.5);
    QCOMPARE(m_doc->page(), 1);
}

// The device width is half the written one, rounded to the nearest whole number with halves going
// to the even neighbour, and at least 1. So 3 gives 1.5 and becomes 2, 5 gives 2.5 and also
// becomes 2, and 7 gives 3.5 and becomes 4, while 0 and 1 are lifted to 1.
void PrintEngineTest::halvesLineWidthsOnTheSurface_data() {
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("device");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 1;
    QTest::newRow("3") << 3 << 2;
    QTest::newRow("5") << 5 << 2;
    QTest::newRow("6") << 6 << 3;
    QTest::newRow("7") << 7 << 4;
}

void PrintEngineTest::halvesLineWidthsOnTheSurface() {
    QFETCH(int, written);
    QFETCH(int, device);
    const printing::SurfaceTarget surface(8, 10.5);
    QCOMPARE(surface.lineWidthFor(written), device);
}

void PrintEngineTest::roundsFontSizesAndResolvesFontNames() {
    startPreview();
    m_doc->setFontSize(9);
    QCOMPARE(m_doc->fontSize(), 9);
    m_doc->setFontSize(8.25);
    QCOMPARE(m_doc->fontSize(), 8);
    // Each pair holds a name to ask for and the start of the family that font matching puts in its
    // place. The document keeps the asked name; only QFontInfo tells which face is used. These
    // families have to be installed for the test to pass.
    const struct {
        const char* asked;
        const char* installed;
    } fonts[] = {{"Times New Roman", "Liberation Serif"},
                 {"Arial", "Liberation Sans"},
                 {"Century Gothic", "URW Gothic"},
                 {"Symbol", "Standard Symbols PS"}};
    for (const auto& font : fonts) {
        m_doc->setFontName(font.asked);
        QCOMPARE(m_doc->fontName(), QString::fromLatin1(font.asked));
        QFont used(m_doc->fontName());
        QVERIFY(QFontInfo(used).family().startsWith(QString::fromLatin1(font.installed)));
    }
    // A name without a match is not kept: fontName() then gives the fallback.
    m_doc->setFontName("No Such Face At All");
    QCOMPARE(m_doc->fontName(), "Arial");
}

void PrintEngineTest::movesThePenAsEachOperationSays() {
    startPreview();
    // Measured at the starting font, before the size changes below alter the line height.
    const double line = m_doc->textHeight();
    const auto at = [this](double x, double y) {
        m_doc->setCurrentX(x);
        m_doc->setCurrentY(y);
    };
    const auto pen = [this] {
        return QPointF(m_doc->currentX(), m_doc->currentY());
    };
    at(1, 2);
    m_doc->drawRule();
    QCOMPARE(pen(), QPointF(1, 2.06));
    at(1, 2);
    // With false as the last argument the double rule moves the pen down 0.09 instead of 0.12. In
    // both cases x stays where it was.
    m_doc->drawDoubleRule(0, -1, 1, false);
    QCOMPARE(pen(), QPointF(1, 2.09));
    at(1, 2);
    m_doc->drawDoubleRule();
    QCOMPARE(pen(), QPointF(1, 2.12));
    at(1, 2);
    m_doc->drawBox();
    QCOMPARE(pen(), QPointF(1, 2));
    at(2, 3);
    // An empty text that stays on its line moves nothing. Without staying, as in the next call, it
    // acts as a line feed: x returns to 0 and y grows by one line.
    m_doc->printText(QString(), -1, true);
    QCOMPARE(pen(), QPointF(2, 3));
    m_doc->printText();
    QCOMPARE(pen(), QPointF(0, 3 + line));
    at(1, 2);
    m_doc->halfSpace();
    m_doc->setFontSize(5);
    QVERIFY(m_doc->currentY() > 2 && m_doc->currentY() < 2 + line);
    // Even at size 1, halfSpace() has to hand the font size back unchanged.
    m_doc->setFontSize(1);
    m_doc->halfSpace();
    QCOMPARE(m_doc->fontSize(), 1);
}

void PrintEngineTest::printsAtTheMarginAndMovesToTheNextLine() {
    startPreview();
    m_doc->setCurrentX(3);
    m_doc->setCurrentY(2);
    // The given margin wins over the pen: x is 3, but the text starts at 1. Afterwards x goes back
    // to 0, not to the margin.
    m_doc->printText("Short", 1);
    QCOMPARE(m_printed.size(), 1);
    QCOMPARE(m_printed[0].x, 1.0);
    QCOMPARE(m_printed[0].y, 2.0);
    QCOMPARE(m_doc->currentX(), 0.0);
    QCOMPARE(m_doc->currentY(), 2 + m_doc->textHeight());
    m_doc->printText("Same", 1, true);
    QCOMPARE(m_doc->currentX(), 1 + m_doc->textWidth("Same"));
}

void PrintEngineTest::wrapsTextBetweenMargins() {
    startPreview();
    m_doc->setFontSize(12);
    // Find a size at which "ab cd" does not fit in half an inch, but "ab " does.
    while (m_doc->textWidth("ab cd") < 0.5) {
        m_doc->setFontSize(m_doc->fontSize() + 1);
    }
    // Now shrink until "ab c" fits as well. As "ab cd" still must not fit, a break by characters
    // alone would print "ab c"; getting "ab " proves that the line breaks at the space.
    while (m_doc->textWidth("ab c") >= 0.5 && m_doc->fontSize() > 2) {
        m_doc->setFontSize(m_doc->fontSize() - 1);
    }
    QVERIFY(m_doc->textWidth("ab cd") >= 0.5);
    m_doc->printWrapped("ab cd", 1, 1.5);
    QCOMPARE(m_printed.size(), 2);
    QCOMPARE(m_printed[0].text, "ab ");
    QCOMPARE(m_printed[1].text, "cd");
    QCOMPARE(m_printed[0].x, 1.0);
    QCOMPARE(m_printed[1].x, 1.0);
    QVERIFY(m_printed[1].y > m_printed[0].y);

    m_printed.clear();
    // A left margin of 10 lies off the 8 inch paper, so it is pulled back to half an inch before
    // the right edge, at 7.5.
    m_doc->printWrapped("far right", 10);
    QCOMPARE(m_printed[0].x, m_doc->paperWidth() - 0.5);
}

void PrintEngineTest::hangsAPrefixOnContinuationLines() {
    startPreview();
    // A single word wider than the column of 2 - 1 = 1 inch, so it has to be broken between its
    // letters.
    const QString word(30, 'W');
    m_doc->printWrapped(word, 1, 2, "--");
    QVERIFY(m_printed.size() > 2);
    // What fits after the prefix, and two characters fewer on each continuation line.
    qsizetype fits = 0;
    while (m_doc->textWidth(QString(fits + 1, 'W')) + m_doc->textWidth("--") < 1.0) {
        ++fits;
    }
    QString joined = m_printed[0].text;
    for (qsizetype i = 1; i < m_printed.size(); ++i) {
        QVERIFY(m_printed[i].text.startsWith("--"));
        joined += m_printed[i].text.mid(2);
        // If 7 letters fit beside the prefix, a full continuation line holds 5. The last line
        // takes what is left and may be shorter, so its length is not checked.
        if (i + 1 < m_printed.size()) {
            QCOMPARE(m_printed[i].text.size() - 2, fits - 2);
        }
    }
    // Joined without their prefixes the lines give back the word, so no letter is lost or doubled
    // at a break.
    QCOMPARE(joined, word);
    for (const Printed& line : m_printed) {
        QVERIFY(m_doc->textWidth(line.text) < 1.0);
    }
}

void PrintEngineTest::breaksLinesAtCarriageReturns() {
    startPreview();
    // Carriage return and line feed together count as one break: no empty line comes between the
    // two.
    m_doc->printWrapped("one\r\ntwo", 1, 5);
    QCOMPARE(m_printed.size(), 2);
    QCOMPARE(m_printed[0].text, "one");
    QCOMPARE(m_printed[1].text, "two");
    m_printed.clear();
    m_doc->printText("first\rsecond", 0.5);
    QCOMPARE(m_printed.size(), 2);
    QCOMPARE(m_printed[1].x, 0.5);
}

void PrintEngineTest::centresTexts() {
    startPreview();
    const double page = m_doc->paperWidth();
    m_doc->printCentred("one two");
    QCOMPARE(m_printed[0].x, (page - m_doc->textWidth("one two")) / 2);

    m_printed.clear();
    const QString wide = "A heading wider than its small column";
    const double width = m_doc->textWidth(wide);
    // Centres in a column 1 inch wide that starts at 2. A wider text sticks out equally on both
    // sides: one of 2 inches would start at (1 - 2) / 2 + 2 = 1.5.
    m_doc->printCentred(wide, false, 1, 2);
    QCOMPARE(m_printed[0].x, (1 - width) / 2 + 2);

    m_printed.clear();
    m_doc->setFontSize(40);
    m_doc->printCentred(QString(40, 'M'));
    QVERIFY(m_printed.size() > 1); // wider than the page: wrapped and centred line by line
}

void PrintEngineTest::alignsToTheRight() {
    startPreview();
    // Without a distance the text ends 0.1 inch before the right edge. The 3.0 below puts the end
    // at 8 - 3 = 5, where the pen then stays.
    m_doc->printRightTab("189.42");
    QCOMPARE(m_printed[0].x + m_doc->textWidth("189.42"), m_doc->paperWidth() - 0.1);
    m_doc->printRightTab("Qty", 3.0, true);
    QCOMPARE(m_printed[1].x + m_doc->textWidth("Qty"), m_doc->paperWidth() - 3.0);
    QCOMPARE(m_doc->currentX(), m_doc->paperWidth() - 3.0);
}

void PrintEngineTest::knowsWhenThePageIsFull() {
    startPreview();
    const double line = m_doc->textHeight();
    m_doc->setFontSize(10);
    const double footer = 2 * m_doc->textHeight();
    m_doc->setFontSize(12);
    const double twelve = m_doc->textHeight();
    Q_UNUSED(line);
    // The page counts as full once there is no room for one line at the current size plus two
    // footer lines at size 10.
    const double bottom = m_doc->paperHeight() - twelve - footer;
    m_doc->setCurrentY(bottom - 0.01);
    QVERIFY(!m_doc->atEndOfPage());
    m_doc->setCurrentY(bottom + 0.001);
    QVERIFY(m_doc->atEndOfPage());
    QCOMPARE(m_doc->fontSize(), 12);
    // Without the footer, room for two lines at size 12 is enough. This y is already past bottom,
    // so the page would be full if the footer were counted.
    m_doc->setCurrentY(m_doc->paperHeight() - 2 * twelve - 0.01);
    QVERIFY(!m_doc->atEndOfPage(0, false));
}

void PrintEngineTest::printsFootersAndBreaksPagesWhileWrapping() {
    startPreview();
    m_doc->setFontName("Arial");
    m_doc->setFontSize(12);
    const QString footer = m_doc->printFooter();
    QVERIFY(footer.startsWith("Printed: "));
    QVERIFY(footer.contains(" @ "));
    QCOMPARE(m_printed.size(), 2);
    QCOMPARE(m_printed[0].x, 0.5);
    QCOMPARE(m_printed[1].text, "Pg. 1");
    QCOMPARE(m_doc->fontName(), "Arial");
    QCOMPARE(m_doc->fontSize(), 12);
    // The footer is set in Times New Roman at size 10 and then restores the font, so the test has
    // to choose that font itself to measure "Pg. 1" as it was printed.
    m_doc->setFontName("Times New Roman");
    m_doc->setFontSize(10);
    QCOMPARE(m_printed[1].x + m_doc->textWidth("Pg. 1"), m_doc->paperWidth() - 0.5);
    QCOMPARE(m_doc->printFooter("Given text"), "Given text");

    // Wrapping past the foot puts the footer below and goes on at the top of the next page.
    m_printed.clear();
    m_doc->setCurrentY(m_doc->paperHeight() - 0.8);
    // Puts a space after each run of nine letters: 400 of them become 44 words of nine and one of
    // four, more than fits above the foot of the page.
    m_doc->printWrapped(QString(400, 'x').replace(QRegularExpression("(x{9})"), "\\1 "), 0, 7);
    QCOMPARE(m_doc->page(), 2);
    QVERIFY(std::any_of(m_printed.begin(), m_printed.end(),
                        [](const Printed& p) { return p.text == "Pg. 1"; }));
    QVERIFY(std::any_of(m_printed.begin(), m_printed.end(),
                        [](const Printed& p) { return p.y == 0.0; }));
}

void PrintEngineTest::drawsRulesAndBoxesOnTheSurface() {
    startPreview();
    m_doc->setCurrentY(1);
    m_doc->drawRule(1, 3, 6, false);
    m_doc->drawBox(4, 4, 2, 1, QColor(Qt::blue), QColor(Qt::green), PrintDocument::Fill::Solid);
    m_doc->drawBox(1, 6, 2, 1);
    const QImage page = surfacePage();
    const double sx = page.width() / m_doc->paperWidth();
    const double sy = page.height() / m_doc->paperHeight();

    // Only the top 2 inches are searched, because the outline of the lower box is black too and
    // would stretch the area found.
    const QRect rule = areaOf(page.copy(0, 0, page.width(), qRound(2 * sy)), Qt::black);
    QCOMPARE(rule.height(), 3); // DrawWidth 6 is 3 pixels on the surface
    QVERIFY(qAbs(rule.left() - sx) <= 1);
    QVERIFY(qAbs(rule.right() - 3 * sx) <= 1);
    QVERIFY(qAbs(rule.center().y() - sy) <= 2);

    const QRect filled = areaOf(page, QColor(0, 255, 0));
    QVERIFY(qAbs(filled.left() - 4 * sx) <= 2);
    QVERIFY(qAbs(filled.width() - 2 * sx) <= 3);
    // The middle of the left edge, 4 inches across and 4.5 down, lies on the blue outline and not
    // in the green fill.
    QCOMPARE(page.pixelColor(qRound(4 * sx), qRound(4.5 * sy)), QColor(0, 0, 255));
    // Without a fill a box is an outline only, in the text colour.
    QCOMPARE(page.pixelColor(qRound(2 * sx), qRound(6.5 * sy)), QColor(Qt::white));
    QCOMPARE(page.pixelColor(qRound(1 * sx), qRound(6.5 * sy)), QColor(Qt::black));
}

void PrintEngineTest::scalesPicturesKeepingTheirShape() {
    startPreview();
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    PrintDocument::PictureBox box;
    box.width = 2;
    // Only the width is given, so the box becomes 2 by 2. The picture keeps its shape and is drawn
    // 2 by 1 at the left edge, centred on the height of the paper: its top is at (10.5 - 1) / 2 =
    // 4.75.
    m_doc->drawPicture(wide, box);
    QCOMPARE(box.height, 2.0);
    QVERIFY(!box.scaleToFit);
    const QImage page = surfacePage();
    const double sx = page.width() / m_doc->paperWidth();
    const double sy = page.height() / m_doc->paperHeight();
    const QRect drawn = areaOf(page, Qt::red);
    QVERIFY(qAbs(drawn.width() - 2 * sx) <= 2);
    QVERIFY(qAbs(drawn.height() - 1 * sy) <= 2);
    QVERIFY(drawn.left() <= 1);
    QVERIFY(qAbs(drawn.top() - (m_doc->paperHeight() - 1) / 2 * sy) <= 2);

    // With neither width nor height given, the picture is scaled to the full width of the page.
    PrintDocument::PictureBox whole;
    m_doc->drawPicture(wide, whole);
    QVERIFY(whole.scaleToFit);
    const QRect fitted = areaOf(surfacePage(), Qt::red);
    QVERIFY(qAbs(fitted.width() - m_doc->paperWidth() * sx) <= 2);
}

void PrintEngineTest::writesOnePageFilePerPage_data() {
    QTest::addColumn<int>("newPages");
    QTest::newRow("one page") << 0;
    QTest::newRow("four pages") << 3;
}

void PrintEngineTest::writesOnePageFilePerPage() {
    QFETCH(int, newPages);
    startPreview();
    for (int page = 0; page < newPages; ++page) {
        m_doc->printText(QStringLiteral("Page %1").arg(page + 1));
        m_doc->newPage();
    }
    QCOMPARE(m_doc->page(), newPages + 1);
    const printing::ComposedPages composed = m_doc->endDoc();
    QVERIFY(!composed.onPrinter);
    QCOMPARE(composed.pageCount, newPages + 1);
    const QString folder = composed.folder->path();
    QVERIFY(folder.startsWith(m_folder->path()));
    // The mask keeps the read bits of group and others; both have to be off.
    QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFileDevice::Permissions());
    QStringList expected;
    for (int page = 0; page <= newPages; ++page) {
        expected.append(QStringLiteral("PPview%1.bmp").arg(page));
    }
    QDir pages(folder);
    QStringList found = pages.entryList({"*.bmp"}, QDir::Files, QDir::Name);
    std::sort(expected.begin(), expected.end());
    QCOMPARE(found, expected);
    QFile keep(pages.filePath("notes.txt"));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();
    composed.folder->removePages();
    QVERIFY(pages.entryList({"*.bmp"}, QDir::Files).isEmpty());
    QVERIFY(keep.exists()); // only the page files go
}

void PrintEngineTest::printsToAPdfPrinter() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        QSKIP("pdftotext is not installed");
    }
    m_doc->startDoc();
    m_doc->setFontName("Times New Roman");
    m_doc->setFontSize(14);
    m_doc->printText("Hello from Quillbay");
    m_doc->drawRule();
    m_doc->newPage();
    QCOMPARE(m_doc->page(), 2);
    m_doc->printRightTab("189.42");
    const printing::ComposedPages composed = m_doc->endDoc();
    QVERIFY(composed.onPrinter && composed.printed);
    QProcess extract;
    extract.start("pdftotext", {"-layout", m_folder->filePath("out.pdf"), "-"});
    QVERIFY(extract.waitForFinished());
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    QVERIFY2(text.contains("Hello from Quillbay"), qPrintable(text));
    QVERIFY(text.contains("189.42"));
    // pdftotext ends each page with a form feed, so two pages give two of them.
    QCOMPARE(text.count(QChar('\f')), 2);
}

void PrintEngineTest::breaksPagesInThePreviewWhereThePrinterDoes() {
    // Each line's page and place, as composed for one target.
    const auto compose = [this](bool toPrinter) {
        QList<std::pair<int, double>> placed;
        PrintDocument document(*m_printer);
        document.setSendToPrinter(toPrinter);
        connect(&document, &PrintDocument::textPrinted, this,
                [&](const QString&, double, double y) {
                    placed.append({document.page(), y});
                });
        document.startDoc();
        document.setFontName("Times New Roman");
        document.setFontSize(11);
        for (int line = 1; line <= 150; ++line) {
            // Both targets have to answer this alike for every line. A small difference in line
            // height would move a break and shift the lines after it.
            if (document.atEndOfPage()) {
                document.newPage();
            }
            document.printText(QStringLiteral("Line %1 of the invoice").arg(line), 0.5);
        }
        document.endDoc();
        return placed;
    };
    const auto previewed = compose(false);
    const auto printed = compose(true);
    QCOMPARE(previewed.size(), printed.size());
    for (qsizetype i = 0; i < printed.size(); ++i) {
        QCOMPARE(previewed[i].first, printed[i].first);
        QCOMPARE(previewed[i].second, printed[i].second);
    }
    // The lines have to run onto a third page, so that at least two breaks are compared.
    QVERIFY(printed.last().first >= 3);
}

// Fonts and QPrinter need a GUI application object, which this main creates. The moc output is
// included afterwards because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(PrintEngineTest)
#include "tst_print_engine.moc"
