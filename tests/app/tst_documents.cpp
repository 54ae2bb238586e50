/*
 * Runs the built program as a separate process on a temporary shop database, has it write PDFs,
 * and checks the words, page sizes and pixels read back from them. The setup step creates the
 * shop, adds rows that make some documents long, and prints one invoice whose first word becomes
 * the yardstick for every title. The tests share that one database, so a test that changes a shop
 * setting sets it again before it ends. Settings go in through this process's own connection and
 * take effect when the next program run reads them.
 */
#include "data/Database.h"
#include "support/PdfPages.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using testsupport::PrintedPage;
using testsupport::printedWords;

// Every kind of document the program prints, written by its command as the owner would, and
// read back from the PDF: no line over another, one title style, frames on the body's edges,
// the shop's paper and language whatever the workstation's.
class DocumentsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void printsNoWordOverAnother_data();
    void printsNoWordOverAnother();
    void keepsFramesToTheBodysEdges_data();
    void keepsFramesToTheBodysEdges();
    void printsOnTheShopsPaperWhateverTheWorkstation_data();
    void printsOnTheShopsPaperWhateverTheWorkstation();
    void printsEveryWordInTheShopsLanguage();
    void namesAFaultyUnitOnTheCreditNote();
    void writesTheCountSheetOfACategory();

private:
    // The defaults are also the result of a program that did not finish: -1 matches neither the 0
    // nor the 1 the tests expect.
    struct Run {
        int exitCode = -1;
        QString errors;
    };
    // The program on the test's shop, on a workstation of the given locale.
    Run run(const QStringList& arguments, const QString& locale = QStringLiteral("en_US.UTF-8"));
    QString pdf(const QString& name) const { return m_folder.filePath(name); }
    void setShop(const QString& name, const QString& value);
    void fillTheShop();

    // Members are destroyed in reverse order, so the database connection closes before the folder
    // that holds its file is removed. Keep the folder first and the settings ahead of the
    // database.
    QTemporaryDir m_folder;
    QString m_shop;
    std::unique_ptr<data::FixedSettings> m_settings;
    std::unique_ptr<data::Database> m_database;
    QRectF m_invoiceTitle; // the first word of the invoice's title, as every title stands
};

namespace {

// A Monday, which the Spanish schedule relies on: it must read "lunes, 1 de marzo de 2027". The
// bookings are inserted for this day and the schedule is printed for it.
const QString scheduleDay = QStringLiteral("2027-03-01");
// Serves both as the date part of each inserted movement's time and as the day asked of
// --stock-moves, so the two cannot drift apart.
const QString movesDay = QStringLiteral("2026-11-02");

// When pdfinfo fails to start the result is empty, and the caller's search for a page size then
// fails with that empty text as its message.
QString pdfInfo(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(30000);
    return QString::fromUtf8(info.readAllStandardOutput());
}

// Joins the words with single spaces in the order they were read, so a phrase can be searched for
// even when the PDF places its words separately. An empty page gives an empty text.
QString pageText(const PrintedPage& page) {
    QStringList words;
    for (const auto& word : page) {
        words.append(word.text);
    }
    return words.join(u' ');
}

} // namespace

DocumentsTest::Run DocumentsTest::run(const QStringList& arguments, const QString& locale) {
    QProcess program;
    // The child keeps the rest of this process's environment, such as its paths and display
    // settings; only the language variables are replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANG"), locale);
    // LC_ALL outranks LANG and the single LC_ variables, so nothing inherited from the machine
    // running the test can show through.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    // Takes the part before the underscore: "es_MX.UTF-8" gives "es". A locale without one, such
    // as "C.UTF-8", is passed whole.
    environment.insert(QStringLiteral("LANGUAGE"), locale.section(u'_', 0, 0));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUILLBAY_PROGRAM),
                  QStringList{QStringLiteral("--database"), m_shop} + arguments);
    // Also false when the program could not be started. Either way the caller gets exit code -1
    // and no error text.
    if (!program.waitForFinished(60000)) {
        program.kill();
        return {};
    }
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

void DocumentsTest::setShop(const QString& name, const QString& value) {
    // Deleting first leaves one row for the name whether or not the shop had the setting already,
    // and lets the same value be set twice.
    QVERIFY(!m_database->run(QStringLiteral("DELETE FROM shopsetting WHERE name = ?"), {name})
                 .failed());
    QVERIFY(!m_database
                 ->run(QStringLiteral("INSERT INTO shopsetting (name, value) VALUES (?, ?)"),
                       {name, value})
                 .failed());
}

void DocumentsTest::initTestCase() {
    // A skip in initTestCase skips the whole test class, so a machine without these tools reports
    // a skip and not a row of failures. pdfInfo starts pdfinfo itself.
    for (const char* tool : {"pdftotext", "pdftoppm", "pdfinfo"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
            QSKIP("poppler-utils is not installed");
        }
    }
    m_shop = m_folder.filePath(QStringLiteral("shop.db"));
    // The program creates the file and its tables here, before this process opens it; the inserts
    // in fillTheShop need both the tables and the sample rows.
    QCOMPARE(run({QStringLiteral("--init-db"), QStringLiteral("--sample-data")}).exitCode, 0);
    data::ConnectionSettings where;
    where.file = m_shop;
    m_settings = std::make_unique<data::FixedSettings>(where);
    m_database = std::make_unique<data::Database>(*m_settings);
    fillTheShop();
    // Printed once the rows are in, from the same ticket 1 that later tests print, so it shows the
    // shop as they see it.
    const Run reference = run({"--print-invoice", "1", "--pdf", pdf("reference.pdf")});
    QVERIFY2(reference.exitCode == 0, qPrintable(reference.errors));
    const auto pages = printedWords(pdf("reference.pdf"));
    QVERIFY(!pages.isEmpty() && !pages.first().isEmpty());
    // The box of "Customer" in "Customer Invoice #A0001". It is the title only because the title
    // is the first text on the page, which printsNoWordOverAnother checks for each document.
    m_invoiceTitle = pages.first().first().box;
}

// The demo shop, and what makes each document long: a sale finalized and returned, a ticket
// of three pages, a bay booked over two pages, a day of many stock movements.
void DocumentsTest::fillTheShop() {
    data::Database& db = *m_database;
    // The order matters. Item 900 joins sale 2 before that sale is closed, and return 20 comes
    // after both because it names sale 2 as its original and item 900 as the line returned. The
    // fixed id 900 is what lets the return refer to that line. Sale 2 takes 50.00 in cash and
    // 20.00 by card, and the return pays 30.00 back in cash.
    const char* const statements[] = {
        "INSERT INTO payment (salesid, description, amount) VALUES (2, 'Cash', '50.00'), "
        "(2, 'Visa', '20.00')",
        "UPDATE sales SET openedby = 'Carla Clerk' WHERE id IN (1, 2, 7)",
        "INSERT INTO salesitem (id, salesid, partnumber, modelnumber, description, price, "
        "quantity, productid) SELECT 900, 2, partnumber, modelnumber, description, price, 1, id "
        "FROM product WHERE id = 1",
        "UPDATE sales SET status = 'Close', closedat = saledate WHERE id = 2",
        "INSERT INTO sales (id, customerid, kind, originalid, openedby) SELECT 20, customerid, "
        "'return', 2, 'Carla Clerk' FROM sales WHERE id = 2",
        // The unit comes back faulty: recorded, not put back on the shelf.
        "INSERT INTO salesitem (salesid, partnumber, modelnumber, description, price, quantity, "
        "productid, returnof, restock) SELECT 20, partnumber, modelnumber, description, price, "
        "-1, id, 900, 0 FROM product WHERE id = 1",
        "INSERT INTO payment (salesid, description, amount) VALUES (20, 'Cash', '-30.00')",
    };
    for (const char* statement : statements) {
        QVERIFY2(!db.run(QString::fromLatin1(statement)).failed(), statement);
    }
    // Adds 80 lines to ticket 3, eight for each of products 1 to 10, so that its invoice runs to
    // the three pages expected of it.
    for (int i = 0; i < 80; ++i) {
        QVERIFY(!db.run(QStringLiteral("INSERT INTO salesitem (salesid, partnumber, modelnumber, "
                                       "description, price, quantity, productid) SELECT 3, "
                                       "partnumber, modelnumber, description, price, 1, id FROM "
                                       "product WHERE id = ?"),
                        {i % 10 + 1})
                     .failed());
    }
    // Sixteen half-hour bookings back to back in one bay, on tickets 3 to 6 in turn. Start counts
    // minutes from midnight: the first is 480, or 8:00, and the last 480 + 30 * 15 = 930, or
    // 15:30. The first alone is "picked up", which gives the Spanish schedule its "Recogido".
    for (int i = 0; i < 16; ++i) {
        QVERIFY(!db.run(QStringLiteral("INSERT INTO appointment (ticket, day, start, minutes, "
                                       "bay, technician, status) VALUES (?, ?, ?, 30, 'Bay 1', "
                                       "'Tom Reyes', ?)"),
                        {i % 4 + 3, scheduleDay, 8 * 60 + 30 * i,
                         i == 0 ? QStringLiteral("picked up") : QStringLiteral("booked")})
                     .failed());
    }
    // Seventy movements fill two pages. The minute is padded to two digits, so i = 7 gives
    // "10:07:00"; from i = 60 it starts again at 10:00, so ten of the times occur twice. All name
    // purchase order 1, which the Spanish ledger line must mention.
    for (int i = 0; i < 70; ++i) {
        QVERIFY(
            !db.run(QStringLiteral("INSERT INTO stockmove (product, change, reason, "
                                   "purchaseorder, clerk, at) VALUES (?, 2, 'received', 1, "
                                   "'Olivia Owner', ?)"),
                    {i % 10 + 1,
                     movesDay + QStringLiteral(" 10:%1:00").arg(i % 60, 2, 10, QLatin1Char('0'))})
                 .failed());
    }
}

void DocumentsTest::printsNoWordOverAnother_data() {
    // The column names and types must match the QFETCH calls in the test. The title is what each
    // page must begin with, and the page count is the least accepted.
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("pages");
    QTest::newRow("invoice") << QStringList{"--print-invoice", "1"} << "Customer Invoice #A0001"
                             << 1;
    QTest::newRow("invoice of three pages")
        << QStringList{"--print-invoice", "3"} << "Customer Invoice #A0003" << 3;
    QTest::newRow("estimate") << QStringList{"--print-invoice", "7"} << "Estimate #E0007" << 1;
    QTest::newRow("credit note") << QStringList{"--print-invoice", "20"} << "Credit Note #C0020"
                                 << 1;
    // Two whole years, so the report covers both the movements' day and the schedule's.
    QTest::newRow("day report") << QStringList{"--day-report", "2026-01-01", "2027-12-31"}
                                << "Day Report" << 1;
    QTest::newRow("purchase order") << QStringList{"--print-po", "1"} << "Purchase Order 1" << 1;
    QTest::newRow("count sheet") << QStringList{"--count-sheet"} << "Count Sheet" << 1;
    QTest::newRow("stock valuation") << QStringList{"--stock-valuation"} << "Stock Valuation" << 1;
    QTest::newRow("stock movements")
        << QStringList{"--stock-moves", movesDay} << "Stock Movements" << 2;
    QTest::newRow("schedule") << QStringList{"--schedule", scheduleDay} << "Install Schedule: Bay 1"
                              << 2;
}

// On every page: no word over another, and the title first, where and as big as the invoice's.
void DocumentsTest::printsNoWordOverAnother() {
    QFETCH(QStringList, command);
    QFETCH(QString, title);
    QFETCH(int, pages);
    // Each row writes the same file name, so the exit code is checked before the file is read: a
    // failed run could leave the previous row's document there.
    const Run written = run(command + QStringList{"--pdf", pdf("document.pdf")});
    QVERIFY2(written.exitCode == 0, qPrintable(written.errors));
    const QList<PrintedPage> printed = printedWords(pdf("document.pdf"));
    // A lower bound, so a document may grow longer, but one that should cross a page break cannot
    // pass on fewer pages.
    QVERIFY2(printed.size() >= pages, qPrintable(QString::number(printed.size())));
    for (qsizetype i = 0; i < printed.size(); ++i) {
        const PrintedPage& page = printed[i];
        const QString where = QStringLiteral("page %1: ").arg(i + 1);
        // Empty when no word overlaps another; otherwise it is used as the failure message.
        const QString over = testsupport::wordOverAnother(page);
        QVERIFY2(over.isEmpty(), qPrintable(where + over));
        // Checked on each page, so a continuation page must repeat the title. As the title is not
        // empty, passing here also means that page.first() below has a word to return.
        QVERIFY2(pageText(page).startsWith(title), qPrintable(where + pageText(page).left(200)));
        const QRectF first = page.first().box;
        // Only the top and the height are compared, to within half a point. Left and width are
        // not, since titles begin with different words.
        QVERIFY2(qAbs(first.top() - m_invoiceTitle.top()) < 0.5 &&
                     qAbs(first.height() - m_invoiceTitle.height()) < 0.5,
                 qPrintable(where + QStringLiteral("the title stands otherwise than the "
                                                   "invoice's")));
    }
}

void DocumentsTest::keepsFramesToTheBodysEdges_data() {
    QTest::addColumn<QString>("paper");
    QTest::newRow("Letter") << "Letter";
    QTest::newRow("A4") << "A4";
}

// The invoice's frames and rules end where its amounts end, and start where its text starts.
void DocumentsTest::keepsFramesToTheBodysEdges() {
    QFETCH(QString, paper);
    // Must come before the run, as the program is a new process that reads the shop's settings
    // from the database.
    setShop(QStringLiteral("PaperSize"), paper);
    const Run written = run({"--print-invoice", "1", "--pdf", pdf("framed.pdf")});
    // Put back before the first check on the result, because a failing check leaves the function
    // and later tests would then print on this row's paper.
    setShop(QStringLiteral("PaperSize"), QStringLiteral("Letter"));
    QVERIFY2(written.exitCode == 0, qPrintable(written.errors));
    // A PDF without pages gives an empty page here, which the check below catches together with a
    // picture that failed to render.
    const PrintedPage page = printedWords(pdf("framed.pdf")).value(0);
    const QImage picture = testsupport::renderedPage(pdf("framed.pdf"), 1);
    QVERIFY(!page.isEmpty() && !picture.isNull());
    // Matches a word that is wholly an amount: "20.00" and "-30.00" do, while "1,200.00" or a part
    // number does not.
    static const QRegularExpression amount(QStringLiteral("^-?\\d+\\.\\d\\d$"));
    // The starting values cannot pass for a finding: if no amount or no "Vehicle:" is on the page,
    // a zero remains and the check after the loop fails.
    double amountsRight = 0;
    double bodyLeft = picture.width();
    double bodyTop = 0;
    for (const auto& word : page) {
        if (amount.match(word.text).hasMatch()) {
            amountsRight = std::max(amountsRight, word.box.right());
        }
        if (word.text == u"Vehicle:") {
            bodyLeft = word.box.left();
            bodyTop = word.box.top(); // below the logo
        }
    }
    QVERIFY(amountsRight > 0 && bodyTop > 0);
    int inkLeft = picture.width();
    int inkRight = 0;
    // Starts at the "Vehicle:" line so that the logo above it does not count as ink. Pixel columns
    // are compared directly with word boxes, which needs a picture of one pixel to the point.
    for (int y = static_cast<int>(bodyTop); y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Grey runs from 0 for black to 255 for white, so light shading and the pale rim of a
            // smoothed line are left out.
            if (qGray(picture.pixel(x, y)) < 128) {
                inkLeft = std::min(inkLeft, x);
                // One past the dark pixel, to match a box's right edge: ink in column 575 ends at
                // 576.
                inkRight = std::max(inkRight, x + 1);
            }
        }
    }
    // Two points absorb the rounding to whole pixels: ink ending at 577 against amounts ending at
    // 575.4 passes, at 578 it does not.
    QVERIFY2(qAbs(inkRight - amountsRight) <= 2,
             qPrintable(QStringLiteral("frames end at %1 pt, amounts at %2 pt")
                            .arg(inkRight)
                            .arg(amountsRight)));
    QVERIFY2(
        qAbs(inkLeft - bodyLeft) <= 2,
        qPrintable(
            QStringLiteral("frames start at %1 pt, the text at %2 pt").arg(inkLeft).arg(bodyLeft)));
}

void DocumentsTest::printsOnTheShopsPaperWhateverTheWorkstation_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("paper");
    // Two papers by four locales make eight rows. The United States prints on Letter by custom and
    // Germany on A4, so each paper is also asked for from a workstation that would lean to the
    // other.
    for (const char* paper : {"Letter", "A4"}) {
        for (const char* locale : {"en_US.UTF-8", "C.UTF-8", "es_MX.UTF-8", "de_DE.UTF-8"}) {
            QTest::addRow("%s from %s", paper, locale) << locale << paper;
        }
    }
}

void DocumentsTest::printsOnTheShopsPaperWhateverTheWorkstation() {
    QFETCH(QString, locale);
    QFETCH(QString, paper);
    setShop(QStringLiteral("PaperSize"), paper);
    for (const QStringList& command :
         {QStringList{"--print-invoice", "1"}, QStringList{"--schedule", scheduleDay}}) {
        const Run written = run(command + QStringList{"--pdf", pdf("paper.pdf")}, locale);
        QVERIFY2(written.exitCode == 0, qPrintable(written.errors));
        const QString info = pdfInfo(pdf("paper.pdf"));
        // A4 is about 595.28 by 841.89 points, so the height may read 841 with decimals or a
        // rounded 842. Letter is 8.5 by 11 inches at 72 points each, exactly 612 by 792. The " +"
        // allows for the padding pdfinfo puts after its labels.
        const QRegularExpression size(
            paper == u"A4" ? QStringLiteral("Page size: +595[.\\d]* x 84[12][.\\d]* pts")
                           : QStringLiteral("Page size: +612 x 792 pts"));
        QVERIFY2(info.contains(size), qPrintable(info));
    }
    setShop(QStringLiteral("PaperSize"), QStringLiteral("Letter"));
}

// A shop that prints in Spanish, on a workstation in English: dates, statuses, payment kinds and
// ledger reasons are Spanish too.
void DocumentsTest::printsEveryWordInTheShopsLanguage() {
    // Only the shop's setting changes; run keeps its default en_US locale, so Spanish in the
    // output can come from the setting alone.
    setShop(QStringLiteral("Language"), QStringLiteral("es"));
    // Each document carries a stored English word that must be translated when printed: the "Cash"
    // payment and the faulty unit of ticket 20, the "picked up" booking, and the "received"
    // movements.
    const QList<std::pair<QStringList, QStringList>> documents{
        {{"--print-invoice", "7"}, {"Válido hasta", "de 2027"}},
        {{"--print-invoice", "20"}, {"Efectivo", "(defectuoso, no repuesto)"}},
        {{"--schedule", scheduleDay}, {"lunes, 1 de marzo de 2027", "Recogido"}},
        {{"--stock-moves", movesDay}, {"recibido en la orden de compra 1"}},
    };
    // Whole words only, and case counts: "May" is caught but "Mayo" is not, nor is "booked" in
    // small letters.
    static const QRegularExpression english(
        QStringLiteral("\\b(Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday|January|"
                       "February|March|April|May|June|July|August|September|October|November|"
                       "December|Picked up|Booked|Cash|received)\\b"));
    for (const auto& [command, expected] : documents) {
        const Run written = run(command + QStringList{"--pdf", pdf("spanish.pdf")});
        QVERIFY2(written.exitCode == 0, qPrintable(written.errors));
        QString text;
        for (const PrintedPage& page : printedWords(pdf("spanish.pdf"))) {
            // The pages are gathered into one text because an expected phrase may be on any of
            // them; the line break keeps the last word of a page apart from the first of the next.
            text += pageText(page) + u'\n';
        }
        for (const QString& words : expected) {
            QVERIFY2(text.contains(words), qPrintable(words + u'\n' + text));
        }
        const auto found = english.match(text);
        QVERIFY2(!found.hasMatch(), qPrintable(found.captured(0) + u'\n' + text));
    }
    setShop(QStringLiteral("Language"), QStringLiteral("en"));
}

// A credit note says which unit came back faulty.
void DocumentsTest::namesAFaultyUnitOnTheCreditNote() {
    // Ticket 20 is the return made in fillTheShop; its one line was stored with restock 0, which
    // is what must bring out the remark.
    const Run written = run({"--print-invoice", "20", "--pdf", pdf("faulty.pdf")});
    QVERIFY2(written.exitCode == 0, qPrintable(written.errors));
    const QString text = pageText(printedWords(pdf("faulty.pdf")).value(0));
    QVERIFY2(text.contains("(faulty, not restocked)"), qPrintable(text));
}

// A known category narrows the sheet to its own products: AMP-1500 is listed and CAM-0100, from
// elsewhere in the stock, is not. An unknown one must fail with a message and write nothing.
void DocumentsTest::writesTheCountSheetOfACategory() {
    const Run written = run({"--count-sheet", "Amplifiers", "--pdf", pdf("count.pdf")});
    QVERIFY2(written.exitCode == 0, qPrintable(written.errors));
    const QString text = pageText(printedWords(pdf("count.pdf")).value(0));
    QVERIFY2(text.contains("Count Sheet: Amplifiers") && text.contains("AMP-1500") &&
                 !text.contains("CAM-0100"),
             qPrintable(text));
    const Run unknown = run({"--count-sheet", "Hovercraft", "--pdf", pdf("none.pdf")});
    // Exactly 1, so a program that hung or never started, reported as -1, does not count as a
    // proper refusal.
    QCOMPARE(unknown.exitCode, 1);
    QVERIFY2(unknown.errors.contains("No product is in the category \"Hovercraft\"."),
             qPrintable(unknown.errors));
    // No other test writes this name, so a file here could only have come from the refused run.
    QVERIFY(!QFile::exists(pdf("none.pdf")));
}

QTEST_MAIN(DocumentsTest)
#include "tst_documents.moc"
