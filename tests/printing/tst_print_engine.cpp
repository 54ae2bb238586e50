#include "printing/PageFolder.h"
#include "printing/PreviewWindow.h"
#include "printing/PrintDocument.h"
#include "printing/TextFunctions.h"

#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using printing::PrintDocument;

namespace {

struct Printed {
    QString text;
    double x;
    double y;
};

// The bounding box of the pixels of one colour in an image.
QRect areaOf(const QImage& image, QColor colour) {
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                found = found.united(QRect(x, y, 1, 1));
            }
        }
    }
    return found;
}

} // namespace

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
    void printsHeadersAndFooters();
    void fillsWithBulletsDotsAndSpaces();
    void drawsRulesAndBoxesOnTheSurface();
    void scalesPicturesKeepingTheirShape();
    void turnsText();
    void writesOnePageFilePerPage_data();
    void writesOnePageFilePerPage();
    void printsToAPdfPrinter();

private:
    void startPreview();
    QImage surfacePage();

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QPrinter> m_printer;
    data::ScriptedMessages m_messages;
    std::unique_ptr<PrintDocument> m_doc;
    QList<Printed> m_printed;
};

void PrintEngineTest::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    qputenv("TEMP", m_folder->path().toLocal8Bit());
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(m_folder->filePath("out.pdf"));
    m_printer->setPageSize(QPageSize(QPageSize::Letter));
    m_printer->setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
    m_doc = std::make_unique<PrintDocument>(*m_printer, m_messages);
    m_printed.clear();
    connect(m_doc.get(), &PrintDocument::textPrinted, this,
            [this](const QString& text, double x, double y) {
                m_printed.append({text, x, y});
            });
}

void PrintEngineTest::cleanup() {
    m_doc.reset();
    m_printer.reset();
    m_folder.reset();
}

void PrintEngineTest::startPreview() {
    m_doc->setSendToPrinter(false);
    m_doc->startDoc();
}

QImage PrintEngineTest::surfacePage() {
    m_doc->newPage();
    return QImage(m_doc->pageFolder()->pageFile(m_doc->pageIndex() - 1));
}

void PrintEngineTest::startsPortraitWithOneCopy() {
    m_printer->setPageOrientation(QPageLayout::Landscape);
    m_printer->setCopyCount(3);
    PrintDocument fresh(*m_printer, m_messages);
    QCOMPARE(m_printer->pageLayout().orientation(), QPageLayout::Portrait);
    QCOMPARE(fresh.printCopies(), 1);
    QCOMPARE(fresh.orientation(), 1);
    QVERIFY(fresh.sendToPrinter());
    fresh.setOrientation(2);
    QCOMPARE(m_printer->pageLayout().orientation(), QPageLayout::Landscape);
}

void PrintEngineTest::storesTheColourModeUntilThePrinterIsTheTarget() {
    m_printer->setColorMode(QPrinter::Color);
    m_doc->setSendToPrinter(false);
    m_doc->setColorMode(1);
    QCOMPARE(m_doc->colorMode(), 1);
    QCOMPARE(m_printer->colorMode(), QPrinter::Color);
    m_doc->setSendToPrinter(true);
    m_doc->setColorMode(1);
    QCOMPARE(m_printer->colorMode(), QPrinter::GrayScale);
}

void PrintEngineTest::knowsThePaperOnlyAfterTheStart() {
    QCOMPARE(m_doc->paperWidth(), 0.0);
    startPreview();
    QCOMPARE(m_doc->paperWidth(), 8.0);
    QCOMPARE(m_doc->paperHeight(), 10.5);
    QCOMPARE(m_doc->page(), 1);
}

void PrintEngineTest::halvesLineWidthsOnTheSurface_data() {
    QTest::addColumn<bool>("printer");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("read");
    QTest::newRow("surface 0") << false << 0 << 1 << 2;
    QTest::newRow("surface 1") << false << 1 << 1 << 2;
    QTest::newRow("surface 2") << false << 2 << 1 << 2;
    QTest::newRow("surface 3") << false << 3 << 2 << 4;
    QTest::newRow("surface 5") << false << 5 << 2 << 4;
    QTest::newRow("surface 6") << false << 6 << 3 << 6;
    QTest::newRow("surface 7") << false << 7 << 4 << 8;
    QTest::newRow("printer 0") << true << 0 << 1 << 1;
    QTest::newRow("printer 6") << true << 6 << 6 << 6;
}

void PrintEngineTest::halvesLineWidthsOnTheSurface() {
    QFETCH(bool, printer);
    QFETCH(int, written);
    QFETCH(int, device);
    QFETCH(int, read);
    m_doc->setSendToPrinter(printer);
    m_doc->startDoc();
    m_doc->setDrawWidth(written);
    QCOMPARE(m_doc->deviceLineWidth(), device);
    QCOMPARE(m_doc->drawWidth(), read);
    if (printer) {
        m_doc->endDoc();
    }
}

void PrintEngineTest::roundsFontSizesAndResolvesFontNames() {
    startPreview();
    m_doc->setFontSize(9);
    QCOMPARE(m_doc->fontSize(), 9);
    m_doc->setFontSize(8.25);
    QCOMPARE(m_doc->fontSize(), 8);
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
    m_doc->setFontName("No Such Face At All");
    QCOMPARE(m_doc->fontName(), "Arial");
}

void PrintEngineTest::movesThePenAsEachOperationSays() {
    startPreview();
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
    m_doc->drawDoubleRule(0, -1, 1, false);
    QCOMPARE(pen(), QPointF(1, 2.09));
    at(1, 2);
    m_doc->drawDoubleRule();
    QCOMPARE(pen(), QPointF(1, 2.12));
    at(1, 2);
    m_doc->drawBox();
    m_doc->drawVerticalRule(3, 1);
    QCOMPARE(pen(), QPointF(1, 2));
    m_doc->drawCircle(4, 5, 1);
    QCOMPARE(pen(), QPointF(4, 5));
    at(2, 3);
    m_doc->printText(QString(), -1, true);
    QCOMPARE(pen(), QPointF(2, 3));
    m_doc->printText();
    QCOMPARE(pen(), QPointF(0, 3 + line));
    at(1, 2);
    m_doc->halfSpace();
    m_doc->setFontSize(5);
    QVERIFY(m_doc->currentY() > 2 && m_doc->currentY() < 2 + line);
    m_doc->setFontSize(1);
    m_doc->oneAndHalfSpace();
    QCOMPARE(m_doc->fontSize(), 1);
}

void PrintEngineTest::printsAtTheMarginAndMovesToTheNextLine() {
    startPreview();
    m_doc->setCurrentX(3);
    m_doc->setCurrentY(2);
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
    m_doc->printWrapped("far right", 10);
    QCOMPARE(m_printed[0].x, m_doc->paperWidth() - 0.5);
}

void PrintEngineTest::hangsAPrefixOnContinuationLines() {
    startPreview();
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
        if (i + 1 < m_printed.size()) {
            QCOMPARE(m_printed[i].text.size() - 2, fits - 2);
        }
    }
    QCOMPARE(joined, word);
    for (const Printed& line : m_printed) {
        QVERIFY(m_doc->textWidth(line.text) < 1.0);
    }
}

void PrintEngineTest::breaksLinesAtCarriageReturns() {
    startPreview();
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
    m_doc->printCentredWrapped("one\rtwo");
    QCOMPARE(m_printed.size(), 1);
    QCOMPARE(m_printed[0].text, "one two");
    QCOMPARE(m_printed[0].x, (page - m_doc->textWidth("one two")) / 2);
    m_printed.clear();
    m_doc->printCentredWrapped("one\rtwo", 0, -1, false);
    QCOMPARE(m_printed.size(), 2);
    QCOMPARE(m_printed[1].text, "two");

    m_printed.clear();
    const QString wide = "A heading wider than its small column";
    const double width = m_doc->textWidth(wide);
    QCOMPARE(m_doc->printCentred(wide, false, 1, 2), 1.0);
    QCOMPARE(m_printed[0].x, (1 - width) / 2 + 2);
    QCOMPARE(m_doc->printCentred("x"), page);

    m_printed.clear();
    m_doc->setFontSize(40);
    m_doc->printCentred(QString(40, 'M'));
    QVERIFY(m_printed.size() > 1); // wider than the page: wrapped and centred line by line
}

void PrintEngineTest::alignsToTheRight() {
    startPreview();
    m_doc->setCurrentX(2);
    m_doc->printRightAligned(42.5, -1, true);
    QCOMPARE(m_printed[0].text, "42.5");
    QCOMPARE(m_printed[0].x, 2.0);
    m_doc->printRightAligned("end", 5);
    QCOMPARE(m_printed[1].x, 5 - m_doc->textWidth("end"));
    m_doc->printRightTab("189.42");
    QCOMPARE(m_printed[2].x + m_doc->textWidth("189.42"), m_doc->paperWidth() - 0.1);
}

void PrintEngineTest::knowsWhenThePageIsFull() {
    startPreview();
    const double line = m_doc->textHeight();
    m_doc->setFontSize(10);
    const double footer = 2 * m_doc->textHeight();
    m_doc->setFontSize(12);
    const double twelve = m_doc->textHeight();
    Q_UNUSED(line);
    const double bottom = m_doc->paperHeight() - twelve - footer;
    m_doc->setCurrentY(bottom - 0.01);
    QVERIFY(!m_doc->atEndOfPage());
    m_doc->setCurrentY(bottom + 0.001);
    QVERIFY(m_doc->atEndOfPage());
    QCOMPARE(m_doc->fontSize(), 12);
    m_doc->setCurrentY(m_doc->paperHeight() - 2 * twelve - 0.01);
    QVERIFY(!m_doc->atEndOfPage(0, false));
}

void PrintEngineTest::printsHeadersAndFooters() {
    startPreview();
    m_doc->setCurrentX(1);
    m_doc->setCurrentY(1);
    m_doc->printHeader();
    QVERIFY(m_printed.isEmpty());
    QCOMPARE(m_doc->currentY(), 1.0);

    m_doc->setFontName("Arial");
    m_doc->setFontSize(12);
    m_doc->printHeader("Stock List", QString("December"));
    QCOMPARE(m_printed.size(), 2);
    QCOMPARE(m_printed[0].text, "Stock List");
    QCOMPARE(m_printed[0].y, 0.0);
    QCOMPARE(m_doc->reportTitle(), "Stock List");
    QCOMPARE(m_doc->fontName(), "Arial");
    QCOMPARE(m_doc->fontSize(), 12);

    m_printed.clear();
    const QString footer = m_doc->printFooter();
    QVERIFY(footer.startsWith("Printed: "));
    QVERIFY(footer.contains(" @ "));
    QCOMPARE(m_printed.size(), 2);
    QCOMPARE(m_printed[0].x, 0.5);
    QCOMPARE(m_printed[1].text, "Pg. 1");
    m_doc->useFont("Times New Roman");
    m_doc->setFontSize(10);
    QCOMPARE(m_printed[1].x + m_doc->textWidth("Pg. 1"), m_doc->paperWidth() - 0.5);
    QCOMPARE(m_doc->printFooter("Given text"), "Given text");

    // Wrapping onto a new page puts the footer below and the header on top of the next one.
    m_printed.clear();
    m_doc->setCurrentY(m_doc->paperHeight() - 0.8);
    m_doc->printWrapped(QString(400, 'x').replace(QRegularExpression("(x{9})"), "\\1 "), 0, 7);
    QCOMPARE(m_doc->page(), 2);
    QVERIFY(std::any_of(m_printed.begin(), m_printed.end(),
                        [](const Printed& p) { return p.text == "Stock List"; }));
}

void PrintEngineTest::fillsWithBulletsDotsAndSpaces() {
    startPreview();
    m_doc->setFontName("Times New Roman");
    m_doc->setCurrentX(1);
    m_doc->printBullet();
    QCOMPARE(m_printed[0].text, QString(QChar(183)) + "  ");
    QCOMPARE(m_doc->fontName(), "Times New Roman");
    QVERIFY(m_doc->currentX() > 1);

    m_printed.clear();
    m_doc->setCurrentX(1);
    m_doc->printDots(3);
    QVERIFY(!m_printed.isEmpty());
    QVERIFY(m_doc->currentX() >= 3);
    QVERIFY(m_doc->currentX() < 3 + m_doc->textWidth(".") + 1e-9);
    m_printed.clear();
    m_doc->setCurrentX(4);
    m_doc->printDots(3);
    QVERIFY(m_printed.isEmpty());

    m_doc->setCurrentX(1);
    m_doc->printSpaces();
    QVERIFY(m_doc->currentX() <= m_doc->paperWidth());
    QVERIFY(m_doc->currentX() + m_doc->textWidth(" ") > m_doc->paperWidth());
    m_printed.clear();
    m_doc->setCurrentX(1);
    m_doc->printSpaces(2, -1, true);
    QVERIFY(m_printed[0].text.startsWith("\\"));
    QCOMPARE(m_doc->foreColor(), 0);
    m_doc->printCancelledNotice();
    QCOMPARE(m_printed.last().text, "**** PRINTING CANCLED ****");
    QCOMPARE(m_doc->foreColor(), 255);
}

void PrintEngineTest::drawsRulesAndBoxesOnTheSurface() {
    startPreview();
    m_doc->setForeColor(255); // red
    m_doc->setCurrentY(1);
    m_doc->drawRule(1, 3, 6, false);
    m_doc->setForeColor(0xFF0000); // blue
    m_doc->drawBox(4, 4, 2, 1, -1, 65280, 0);
    m_doc->setForeColor(0);
    m_doc->drawBox(1, 6, 2, 1, -1, 65280, 1);
    const QImage page = surfacePage();
    const double sx = page.width() / m_doc->paperWidth();
    const double sy = page.height() / m_doc->paperHeight();

    const QRect rule = areaOf(page, Qt::red);
    QCOMPARE(rule.height(), 3); // DrawWidth 6 is 3 pixels on the surface
    QVERIFY(qAbs(rule.left() - sx) <= 1);
    QVERIFY(qAbs(rule.right() - 3 * sx) <= 1);
    QVERIFY(qAbs(rule.center().y() - sy) <= 2);

    const QRect filled = areaOf(page, QColor(0, 255, 0));
    QVERIFY(qAbs(filled.left() - 4 * sx) <= 2);
    QVERIFY(qAbs(filled.width() - 2 * sx) <= 3);
    QCOMPARE(page.pixelColor(qRound(4 * sx), qRound(4.5 * sy)), QColor(0, 0, 255));
    // Fill style 1 is an outline only, in the line colour.
    QCOMPARE(page.pixelColor(qRound(2 * sx), qRound(6.5 * sy)), QColor(Qt::white));
    QCOMPARE(page.pixelColor(qRound(1 * sx), qRound(6.5 * sy)), QColor(Qt::black));
}

void PrintEngineTest::scalesPicturesKeepingTheirShape() {
    startPreview();
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    PrintDocument::PictureBox box;
    box.width = 2;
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

    PrintDocument::PictureBox whole;
    m_doc->drawPicture(wide, whole);
    QVERIFY(whole.scaleToFit);
    const QRect fitted = areaOf(surfacePage(), Qt::red);
    QVERIFY(qAbs(fitted.width() - m_doc->paperWidth() * sx) <= 2);
}

void PrintEngineTest::turnsText() {
    startPreview();
    m_doc->setFontSize(20);
    m_doc->setCurrentY(3);
    m_doc->printRotated("Upward", 90, 2);
    const QImage page = surfacePage();
    const double sx = page.width() / m_doc->paperWidth();
    const double sy = page.height() / m_doc->paperHeight();
    QImage above = page.copy(QRect(qRound(2 * sx), 0, qRound(0.5 * sx), qRound(3 * sy)));
    QVERIFY(!areaOf(above, Qt::black).isEmpty() || above.allGray());
    int dark = 0;
    for (int y = 0; y < above.height(); ++y) {
        for (int x = 0; x < above.width(); ++x) {
            dark += qGray(above.pixel(x, y)) < 128;
        }
    }
    QVERIFY(dark > 20); // the text runs up from the pen
    m_printed.clear();
    m_doc->printRotated(QString());
    QVERIFY(m_printed.isEmpty());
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
    const QString folder = m_doc->pageFolder()->path();
    QVERIFY(folder.startsWith(m_folder->path()));
    QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFileDevice::Permissions());
    QVERIFY(m_doc->endDoc(0));
    QStringList expected;
    for (int page = 0; page <= newPages; ++page) {
        expected.append(QStringLiteral("PPview%1.bmp").arg(page));
    }
    QDir pages(folder);
    QStringList found = pages.entryList({"*.bmp"}, QDir::Files, QDir::Name);
    std::sort(expected.begin(), expected.end());
    QCOMPARE(found, expected);
    QCOMPARE(m_doc->previewWindow()->pageNumber(), newPages);
    QFile keep(pages.filePath("notes.txt"));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();
    m_doc->previewWindow()->close();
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
    QVERIFY(m_doc->endDoc());
    QVERIFY(!m_doc->sendToPrinter());
    QProcess extract;
    extract.start("pdftotext", {"-layout", m_folder->filePath("out.pdf"), "-"});
    QVERIFY(extract.waitForFinished());
    const QString text = QString::fromUtf8(extract.readAllStandardOutput());
    QVERIFY2(text.contains("Hello from Quillbay"), qPrintable(text));
    QVERIFY(text.contains("189.42"));
    QCOMPARE(text.count(QChar('\f')), 2);
}

QTEST_MAIN(PrintEngineTest)
#include "tst_print_engine.moc"
