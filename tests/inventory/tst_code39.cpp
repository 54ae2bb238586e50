/*
 * Checks the Code 39 encoder twice over: bit patterns, framing and messages are compared directly,
 * while drawn views and printed labels are turned into images and given to an external reader.
 * scan() saves an image in the temporary folder and runs zbarimg on it; a printed label first goes
 * through a PDF and pdftoppm. initTestCase() looks for both programs before the tests start, and
 * its result decides whether a test scans, skips, or leaves out only its scanning part. Table rows
 * reuse the same file names, so they rely on running one after another.
 */
#include "inventory/core/Code39.h"
#include "inventory/documents/BarcodeLabel.h"
#include "inventory/gui/BarcodeView.h"
#include "printing/engine/PrintDocument.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <bitset>

namespace code39 = inventory::code39;

// Code 39 as a bar-code reader sees it: every code drawn on screen or printed on a label reads
// back as the code, and a character Code 39 cannot carry is never drawn.
class Code39Test final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void buildsEveryPatternFromNineElementsThreeWide();
    void framesAndUpperCases_data();
    void framesAndUpperCases();
    void findsCharactersItCannotCarry();
    void drawsCodesAReaderReadsBack_data();
    void drawsCodesAReaderReadsBack();
    void printsLabelsAReaderReadsBack_data();
    void printsLabelsAReaderReadsBack();
    void wouldReadTheOldFallbackAsABlank();
    void showsWhyACodeCannotBeDrawn();
    void fitsTheBarsToTheViewOrSaysToWiden();
    void showsNoBarCodeForAProductWithoutOne();
    void refusesToPrintALabelItCannotEncode();

private:
    // What a reader finds in the image: the decoded texts, or a null list when it found none.
    QStringList scan(const QImage& image);
    // Rows shared by the screen and the print test: the code to encode, and the text a reader must
    // return for it.
    void addCodeTable();

    // Holds scan.png, label.pdf and label.png, overwritten from row to row and removed with the
    // test object.
    QTemporaryDir m_folder;
    // True only when both programs were found, so the screen tests skip even if just pdftoppm is
    // absent.
    bool m_haveReader = false;
};

void Code39Test::initTestCase() {
    m_haveReader = !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty() &&
                   !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
    // Without the tools a local run merely skips the reader tests; with CI set it fails here, so
    // that they cannot drop out unnoticed.
    if (!m_haveReader && qEnvironmentVariableIsSet("CI")) {
        QFAIL("zbarimg and pdftoppm are needed (zbar-tools, poppler-utils)");
    }
}

QStringList Code39Test::scan(const QImage& image) {
    const QString file = m_folder.filePath(QStringLiteral("scan.png"));
    image.save(file);
    QProcess reader;
    // Order matters: -Sdisable turns every symbology off before Code 39 alone is turned on again,
    // so a hit can only be a Code 39 one. With --raw the text comes without the symbology's name
    // before it.
    reader.start(QStringLiteral("zbarimg"),
                 {QStringLiteral("--quiet"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"),
                  QStringLiteral("-Scode39.enable"), file});
    reader.waitForFinished(30000);
    const QString out = QString::fromUtf8(reader.readAllStandardOutput());
    // The reader ends each text with a line break. Skipping empty parts drops the piece after the
    // last one, and also a text that is itself empty.
    return out.isEmpty() ? QStringList() : out.split(u'\n', Qt::SkipEmptyParts);
}

void Code39Test::buildsEveryPatternFromNineElementsThreeWide() {
    QSet<quint16> seen;
    for (const char* c = code39::alphabet; *c; ++c) {
        const auto modules = code39::pattern(QLatin1Char(*c));
        QVERIFY(modules);
        // On a failure the message shows the alphabet from the repeated character onwards.
        QVERIFY2(!seen.contains(*modules), c);
        seen.insert(*modules);
        // Bar first, a space module last (the gap); five bars and four spaces of 1 or 3
        // modules, three of them wide: 15 modules and the gap.
        const std::bitset<16> bits(*modules);
        QVERIFY(bits[15]);
        QVERIFY(!bits[0]);
        QList<int> widths;
        for (int bit = 15; bit >= 1; --bit) {
            // Measures runs of equal bits: a change of colour starts a new element, an equal bit
            // widens the last. The blank, 36538, is 1000111010111010; without its last bit the
            // runs are 1, 3, 3, 1, 1, 1, 3, 1, 1, which is nine elements and 15 modules.
            if (bit == 15 || bits[bit] != bits[bit + 1]) {
                widths.append(1);
            } else {
                ++widths.last();
            }
        }
        QCOMPARE(widths.size(), 9);
        QCOMPARE(widths.count(3), 3);
        QCOMPARE(widths.count(1), 6);
    }
    // The star used for start and stop is in the alphabet too, so it counts among the 44.
    QCOMPARE(seen.size(), 44);
    QVERIFY(!code39::pattern(u'#'));
    // A pattern exists for capitals only; framed() is what turns "a" into "A" beforehand.
    QVERIFY(!code39::pattern(u'a'));
}

void Code39Test::framesAndUpperCases_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("framed");
    QTest::newRow("digits") << "012345"
                            << "*012345*";
    QTest::newRow("already framed") << "*ABC*"
                                    << "*ABC*";
    QTest::newRow("lower case") << "abc"
                                << "*ABC*";
    QTest::newRow("empty") << ""
                           << "**";
    QTest::newRow("a missing UPC's blanks") << "   "
                                            << "*   *";
    // Only the missing star is added: "*AB" becomes "*AB*" and not "**AB*".
    QTest::newRow("start only") << "*AB"
                                << "*AB*";
}

void Code39Test::framesAndUpperCases() {
    QFETCH(QString, code);
    QFETCH(QString, framed);
    QCOMPARE(code39::framed(code), framed);
    // Sixteen modules a character, the gap after the last one included: "*ABC*" takes 5 × 16 = 80.
    QCOMPARE(code39::moduleCount(framed), 16 * framed.size());
    // The readable line leaves out the two framing stars, so "**" leaves an empty code before " -
    // cap".
    QCOMPARE(code39::readableLine(framed, "cap"), framed.mid(1, framed.size() - 2) + " - cap");
}

void Code39Test::findsCharactersItCannotCarry() {
    QVERIFY(!code39::firstUnencodable("*0-9 A.Z$/+%*"));
    QCOMPARE(code39::firstUnencodable("*12#4*"), QChar(u'#'));
    QCOMPARE(code39::firstUnencodable("*\u00C9*"), QChar(u'\u00C9'));
    // A star inside the code would stop a reader there: "A*B" scans as "A".
    QCOMPARE(code39::firstUnencodable(code39::framed("A*B")), QChar(u'*'));
    QVERIFY(!code39::firstUnencodable(code39::framed("*AB*")));
    QVERIFY(!code39::hasContent("   "));
    // Blanks and framing stars do not count as content, while a single zero does.
    QVERIFY(!code39::hasContent("* *"));
    QVERIFY(code39::hasContent(" 0 "));
    // One bad character empties the whole result, so no caller gets the bars of half a code.
    QVERIFY(code39::bars("*1#*").isEmpty());
    QVERIFY(code39::unencodableMessage(u'#').contains(QStringLiteral("\u201C#\u201D")));
}

void Code39Test::addCodeTable() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("read");
    QTest::newRow("UPC") << "012345678905"
                         << "012345678905";
    QTest::newRow("digits") << "0123456789"
                            << "0123456789";
    QTest::newRow("letters A-M") << "ABCDEFGHIJKLM"
                                 << "ABCDEFGHIJKLM";
    QTest::newRow("letters N-Z") << "NOPQRSTUVWXYZ"
                                 << "NOPQRSTUVWXYZ";
    QTest::newRow("signs") << "A-. $/+%Z"
                           << "A-. $/+%Z";
    // The expected text differs from the code in the last two rows: framing turns lower case into
    // capitals, and the reader leaves out the start and stop stars.
    QTest::newRow("lower case") << "kd-r330"
                                << "KD-R330";
    QTest::newRow("already framed") << "*ABC*"
                                    << "ABC";
}

void Code39Test::drawsCodesAReaderReadsBack_data() {
    addCodeTable();
}

void Code39Test::drawsCodesAReaderReadsBack() {
    if (!m_haveReader) {
        QSKIP("zbarimg is not installed");
    }
    QFETCH(QString, code);
    QFETCH(QString, read);
    inventory::BarcodeView view;
    view.resize(800, 120);
    view.setCode(code, "[ KD-1 ]   Car radio");
    // grab() renders the widget without it having been shown.
    QCOMPARE(scan(view.grab().toImage()), QStringList{read});
}

void Code39Test::printsLabelsAReaderReadsBack_data() {
    addCodeTable();
    // Only printing has this row; composeLabel() is handed "**" for it.
    QTest::newRow("empty") << ""
                           << "";
}

void Code39Test::printsLabelsAReaderReadsBack() {
    if (!m_haveReader) {
        QSKIP("zbarimg and pdftoppm are not installed");
    }
    QFETCH(QString, code);
    QFETCH(QString, read);
    const QString pdf = m_folder.filePath(QStringLiteral("label.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printing::PrintDocument label(printer);
    label.setSendToPrinter(true);
    label.startDoc();
    inventory::composeLabel(label, code39::framed(code), "[ KD-1 ]    Car radio");
    // The PDF must be finished here, before pdftoppm opens it.
    QVERIFY(label.endDoc().printed);
    QProcess render;
    // With -singlefile the page number is left out of the name, which gives the label.png loaded
    // below.
    render.start("pdftoppm", {"-r", "300", "-gray", "-png", "-singlefile", pdf,
                              m_folder.filePath(QStringLiteral("label"))});
    QVERIFY(render.waitForFinished(30000));
    const QImage page(m_folder.filePath(QStringLiteral("label.png")));
    QVERIFY(!page.isNull());
    const QStringList found = scan(page);
    if (read.isEmpty()) {
        // Start and stop alone carry nothing a reader reports, and nothing else is read.
        QVERIFY(found.isEmpty() || found == QStringList{QString()});
    } else {
        QCOMPARE(found, QStringList{read});
    }
}

void Code39Test::wouldReadTheOldFallbackAsABlank() {
    if (!m_haveReader) {
        QSKIP("zbarimg is not installed");
    }
    // The pattern once drawn for a character outside the alphabet is the blank's own: "1#2"
    // would have scanned as "1 2". This is why such a code is refused instead.
    QCOMPARE(code39::pattern(u' '), quint16(36538));
    QImage image(1000, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Three pixels a module, 40 pixels in from the left: five characters take 5 × 16 × 3 = 240
    // pixels, so white stays on both sides as the quiet zone a reader needs.
    for (const code39::Bar& bar : code39::bars("*1 2*")) {
        painter.fillRect(40 + bar.start * 3, 10, bar.width * 3, 80, Qt::black);
    }
    painter.end();
    QCOMPARE(scan(image), QStringList{"1 2"});
}

void Code39Test::showsWhyACodeCannotBeDrawn() {
    inventory::BarcodeView view;
    view.resize(800, 120);
    view.setCode("12#4", "caption");
    QVERIFY(view.accessibleDescription().contains(QStringLiteral("\u201C#\u201D")));
    if (m_haveReader) {
        QCOMPARE(scan(view.grab().toImage()), QStringList());
    }
    // A good code after a refused one must replace the message with the readable line.
    view.setCode("1234", "caption");
    QCOMPARE(view.accessibleDescription(), "1234 - caption");
}

void Code39Test::fitsTheBarsToTheViewOrSaysToWiden() {
    inventory::BarcodeView view;
    // Shown first, because Qt holds back a hidden widget's resize event until it is shown, and
    // here the size changes several times.
    view.show();
    view.setCode("012345678905", "caption");
    // Fourteen characters make 224 modules, plus a quiet zone on either side. The module width is
    // the view's width divided by this, rounded down.
    const int modules =
        code39::moduleCount("*012345678905*") + 2 * inventory::BarcodeView::quietModules;
    view.resize(2 * modules, 120);
    QCOMPARE(view.moduleWidth(), 2);
    view.resize(2 * modules - 1, 120); // too narrow for two pixels a module: one
    QCOMPARE(view.moduleWidth(), 1);
    QVERIFY(view.accessibleDescription().startsWith("012345678905"));
    if (m_haveReader) {
        // Bars one pixel wide are enlarged three times across before they are read.
        QCOMPARE(scan(view.grab().toImage().scaled(view.width() * 3, 360)),
                 QStringList{"012345678905"});
    }
    view.resize(modules - 1, 120); // not even one pixel a module: never a cut code
    QCOMPARE(view.moduleWidth(), 0);
    QVERIFY(view.accessibleDescription().startsWith("Widen the window"));
    if (m_haveReader) {
        QCOMPARE(scan(view.grab().toImage()), QStringList());
    }
}

void Code39Test::showsNoBarCodeForAProductWithoutOne() {
    inventory::BarcodeView view;
    view.resize(800, 120);
    view.setCode("   ", "caption");
    // Blanks could be framed as "*   *", but the view treats them as no code at all.
    QVERIFY(view.framedCode().isEmpty());
    QCOMPARE(view.accessibleDescription(), code39::noCodeMessage());
    QString refused;
    // labelJob() returns nothing and puts the reason in its last argument, the same text the view
    // shows.
    QVERIFY(!inventory::labelJob("   ", "caption", refused));
    QCOMPARE(refused, code39::noCodeMessage());
}

void Code39Test::refusesToPrintALabelItCannotEncode() {
    QString refused;
    QVERIFY(!inventory::labelJob("12#4", "caption", refused));
    QCOMPARE(refused, code39::unencodableMessage(u'#'));
    const auto job = inventory::labelJob("1234", "caption", refused);
    QVERIFY(job);
    // The job is named after the code without its stars.
    QCOMPARE(job->name, "Label 1234");
}

QTEST_MAIN(Code39Test)
#include "tst_code39.moc"
