/*
 * Prints invoices to PDF and reads them back with pdftotext, so the checks are on what the paper
 * would say. A test puts a ticket into a fresh database, and written() takes it through reading,
 * composing and printing. From there printed() returns the text in its columns, while the overlap
 * test asks for word boxes instead. Sums, titles, phone choice, page breaks and settings are
 * compared with amounts worked out by hand. Without the poppler tool or a database server that was
 * asked for, the tests are skipped.
 */
#include "printing/engine/PrintDocument.h"
#include "support/PdfPages.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"
#include "tickets/documents/Invoice.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using testsupport::ShopFixture;
using testsupport::TestDatabase;

// The customer invoice as it comes out of the printer: what it reads, page by page.
class InvoiceTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void readsNothingForNoTicket();
    void titlesTheInvoiceByTicketNumber_data();
    void titlesTheInvoiceByTicketNumber();
    void printsThePreferredPhone_data();
    void printsThePreferredPhone();
    void printsLinesNotesAndExactTotals();
    void printsAnEmptyTicketWithEveryHeading();
    void usesTheShopsRateAndLines();
    void goesOnOverPagesWithTheHeaderAgain();
    void namesTheClerkWhoServed();
    void printsNoWordOverAnother_data();
    void printsNoWordOverAnother();

private:
    qint64 ticketWithId(qint64 id);
    // Writes the ticket's invoice into the PDF file.
    bool written(qint64 ticketId, const QString& pdf);
    // The invoice's text as laid out, pages separated by form feeds.
    QString printed(qint64 ticketId);

    // Declared before the fixture that writes into it, so that it is destroyed after it.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<ShopFixture> m_shop;
    // One folder serves the whole run; the PDFs in it are overwritten by the next test that
    // prints.
    QTemporaryDir m_folder;
    qint64 m_customer = 0;
};

void InvoiceTest::init() {
    // Looked up before a database is made: without the tool printed() would return empty text and
    // the tests would fail for a reason that has nothing to do with invoices.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        QSKIP("pdftotext (poppler-utils) is not installed");
    }
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<ShopFixture>(m_test->database());
    m_customer = m_shop->customer("Ruiz");
    // A known address block for the checks: the first and third phone are stored, the second is
    // missing, and the first is preferred.
    QVERIFY(!m_test->database()
                 .run("UPDATE customer SET address1 = '12 Oak St', city = 'Austin', state = 'TX', "
                      "zipcode = "
                      "'78701', phone1 = '5125550142', phone2 = NULL, phone3 = '2145550100', "
                      "PreferPhone = 0 "
                      "WHERE id = ?",
                      {m_customer})
                 .failed());
}

void InvoiceTest::cleanup() {
    m_shop.reset();
    m_test.reset();
}

// Writes the row directly because tests need to choose the number that appears in the title. Ids
// repeat between tests without clashing, as the database is new for each.
qint64 InvoiceTest::ticketWithId(qint64 id) {
    m_test->database().run("INSERT INTO sales (id, customerid, status, year, make, model) "
                           "VALUES (?, ?, 'Open', '2019', 'Ford', 'F-150')",
                           {id, m_customer});
    return id;
}

// False when there is no such ticket or the printing did not succeed.
bool InvoiceTest::written(qint64 ticketId, const QString& pdf) {
    const auto invoice = tickets::readInvoice(m_test->database(), ticketId);
    if (!invoice) {
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printing::PrintDocument document(printer);
    document.setSendToPrinter(true);
    // Composing has to happen between startDoc and endDoc. The result of endDoc says whether the
    // document was really printed.
    document.startDoc();
    tickets::composeInvoice(document, *invoice);
    return document.endDoc().printed;
}

QString InvoiceTest::printed(qint64 ticketId) {
    const QString pdf = m_folder.filePath("invoice.pdf");
    // A failed print gives empty text, so the searches for expected words fail; a test that only
    // looks for absent words would not notice.
    if (!written(ticketId, pdf)) {
        return {};
    }
    QProcess text;
    // Keeps columns side by side as on the page, which lets the patterns below find an amount to
    // the right of its label. Pages end in form feeds.
    text.start("pdftotext", {"-layout", pdf, "-"});
    text.waitForFinished(30000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

void InvoiceTest::readsNothingForNoTicket() {
    // Both ids are absent from a fresh database: 0 as the value of an unset id, 4242 as an
    // ordinary one.
    QVERIFY(!tickets::readInvoice(m_test->database(), 0));
    QVERIFY(!tickets::readInvoice(m_test->database(), 4242));
}

// Numbers are padded to four digits but never cut: 7 becomes A0007 and 12345 stays whole. The last
// one is too large even for 32 bits, so a narrowing anywhere on the way would show.
void InvoiceTest::titlesTheInvoiceByTicketNumber_data() {
    QTest::addColumn<qint64>("ticket");
    QTest::addColumn<QString>("title");
    QTest::newRow("padded") << qint64(7) << "Customer Invoice #A0007";
    QTest::newRow("five digits") << qint64(12345) << "Customer Invoice #A12345";
    QTest::newRow("beyond 16 bits") << qint64(5000000000) << "Customer Invoice #A5000000000";
}

void InvoiceTest::titlesTheInvoiceByTicketNumber() {
    QFETCH(qint64, ticket);
    QFETCH(QString, title);
    QVERIFY(printed(ticketWithId(ticket)).contains(title));
}

// The preference counts phones from 0, so 0 is phone1 and 2 is phone3. An empty expected line
// means no phone is printed: for phone2, which is NULL, for 3, which no phone has, and for no
// preference.
void InvoiceTest::printsThePreferredPhone_data() {
    QTest::addColumn<QVariant>("preferred");
    QTest::addColumn<QString>("line");
    QTest::newRow("home") << QVariant(0) << "(512) 555-0142";
    QTest::newRow("cell") << QVariant(2) << "(214) 555-0100";
    QTest::newRow("work, not stored") << QVariant(1) << "";
    QTest::newRow("out of range") << QVariant(3) << "";
    QTest::newRow("none") << QVariant() << "";
}

void InvoiceTest::printsThePreferredPhone() {
    QFETCH(QVariant, preferred);
    QFETCH(QString, line);
    QVERIFY(!m_test->database()
                 .run("UPDATE customer SET PreferPhone = ? WHERE id = ?", {preferred, m_customer})
                 .failed());
    const QString text = printed(ticketWithId(9));
    const QStringList lines = text.split(u'\n');
    // The phone has its place directly under the city, so the city line is the anchor. It cannot
    // be the first line, since the street stands above it.
    const qsizetype city = lines.indexOf(QRegularExpression("^\\s*Austin, TX 78701\\s*$"));
    QVERIFY2(city > 0, qPrintable(text));
    const QString next = lines[city + 1].trimmed();
    if (line.isEmpty()) {
        // With no phone some other line follows; it only must not begin like a formatted number.
        QVERIFY2(!next.startsWith(u'('), qPrintable(next));
    } else {
        QCOMPARE(next, line);
    }
}

void InvoiceTest::printsLinesNotesAndExactTotals() {
    const qint64 ticket = ticketWithId(42);
    // The name has 41 characters and is filled up with x to exactly 60, to find where the
    // description is cut: 50 characters are printed, the 51st is not.
    const QString sixty =
        QString("Double-DIN receiver with a very long name").leftJustified(60, 'x');
    // The first line has spaces round its model number and a note of blanks only. The second has a
    // price of 0.10 three times, a sum that binary fractions do not hit exactly.
    QVERIFY(
        !m_test->database()
             .run(
                 "INSERT INTO salesitem (salesid, modelnumber, description, price, quantity, note) "
                 "VALUES (?, ' KD-1 ', ?, 10, 1, '   '), (?, 'SP-2', 'Speakers', 0.10, 3, 'Rear "
                 "doors')",
                 {ticket, sixty, ticket})
             .failed());
    m_shop->payment(ticket, "20", "Visa");
    m_shop->payment(ticket, "-20", "Refund");
    const QString text = printed(ticket);
    QVERIFY(text.contains("KD-1--" + sixty.left(50)));
    QVERIFY(!text.contains(sixty.left(51)));
    QVERIFY(text.contains("Rear doors"));
    // The label must follow a space or a line start, so "Total:" does not match inside
    // "Sub-Total:". Escaping is needed for the brackets and the point in the tax label.
    const auto amountAfter = [&](const QString& label) {
        const QRegularExpression line("(?:^|\\s)" + QRegularExpression::escape(label) +
                                      "\\s+(\\S+)");
        return line.match(text).captured(1);
    };
    // 10 + 3 × 0.10 gives 10.30. Tax at 8.25% is 0.84975, rounded to 0.85, which makes 11.15.
    QCOMPARE(amountAfter("Parts:"), "10.30");
    QCOMPARE(amountAfter("Labor:"), "0.00");
    QCOMPARE(amountAfter("Sub-Total:"), "10.30");
    QCOMPARE(amountAfter("Tax (8.25%):"), "0.85");
    QCOMPARE(amountAfter("Total:"), "11.15");
    // Payments print with their sign turned, as they lessen what is owed. The 20 and the -20
    // cancel out, so the balance stays at the full total.
    QCOMPARE(amountAfter("Visa"), "-20.00");
    QCOMPARE(amountAfter("Refund"), "20.00");         // paid back: one sign, never "--20.00"
    QCOMPARE(amountAfter("Total Payments:"), "0.00"); // nothing, without a sign
    // A digit is required after the dashes because "KD-1--" rightly has two of them before the
    // description.
    QVERIFY(!text.contains(QRegularExpression("--\\d")));
    QCOMPARE(amountAfter("Balance:"), "11.15");
    // An invoice that fits on one page carries no page count.
    QVERIFY(!text.contains("Page 1 of"));
}

// Headings and zero totals must appear even where a section has no rows.
void InvoiceTest::printsAnEmptyTicketWithEveryHeading() {
    const QString text = printed(ticketWithId(3));
    for (const char* heading : {"Equipment", "Installs:", "Payments / Credits", "Vehicle:"}) {
        QVERIFY2(text.contains(QLatin1String(heading)), heading);
    }
    QVERIFY(text.contains(QRegularExpression("Total Payments:\\s+0\\.00")));
    QVERIFY(text.contains(QRegularExpression("Balance:\\s+0\\.00")));
}

void InvoiceTest::usesTheShopsRateAndLines() {
    // The rate is updated, not inserted, so it relies on a row the new database already has. An
    // update that finds none would not fail here, but the 7.50% below would be missing.
    QVERIFY(!m_test->database()
                 .run("UPDATE shopsetting SET value = '7.5' WHERE name = 'TaxRate'")
                 .failed());
    // The logo's path leads nowhere on purpose of the check: the invoice must still print, with
    // its name and phone lines.
    QVERIFY(!m_test->database()
                 .run("INSERT INTO shopsetting (name, value) VALUES ('ShopName', 'Bay Audio'), "
                      "('PhoneLine', '(512) 555-0100'), ('LogoFile', '/no/such/logo.png')")
                 .failed());
    const qint64 ticket = ticketWithId(5);
    m_shop->equipment(ticket, "10.00", 1);
    const QString text = printed(ticket);
    QVERIFY(text.contains("Bay Audio"));
    QVERIFY(text.contains("(512) 555-0100"));
    // 7.5 prints with two decimals, and 7.5% of 10.00 is 0.75.
    QVERIFY(text.contains(QRegularExpression("Tax \\(7\\.50%\\):\\s+0\\.75")));
    QVERIFY(text.contains(QRegularExpression("Total:\\s+10\\.75")));
}

void InvoiceTest::namesTheClerkWhoServed() {
    const qint64 ticket = ticketWithId(9);
    // ticketWithId leaves openedby unset, so first the line must be absent. The second print
    // overwrites the same PDF.
    QVERIFY(!printed(ticket).contains("Served by"));
    QVERIFY(!m_test->database()
                 .run("UPDATE sales SET openedby = 'Carla Clerk' WHERE id = ?", {ticket})
                 .failed());
    QVERIFY(printed(ticket).contains("Served by Carla Clerk"));
}

// Three kinds share the heading block but print different notes in it; 120 lines make the last row
// run over several pages.
void InvoiceTest::printsNoWordOverAnother_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("lines");
    QTest::newRow("invoice") << "sale" << 3;
    QTest::newRow("estimate") << "estimate" << 3;
    QTest::newRow("credit note") << "return" << 3;
    QTest::newRow("three pages") << "return" << 120;
}

// Every word of every page, the heading block's notes (who served, how long an estimate is
// valid, which invoice a credit note is for) and the column headings among them, stands clear
// of every other word.
void InvoiceTest::printsNoWordOverAnother() {
    QFETCH(QString, kind);
    QFETCH(int, lines);
    const qint64 original = ticketWithId(41);
    const qint64 ticket = ticketWithId(42);
    // The validity day is set for all kinds, the original invoice for a credit note only; an empty
    // QVariant is stored as NULL.
    QVERIFY(!m_test->database()
                 .run("UPDATE sales SET openedby = 'Carla Clerk', kind = ?, validuntil = "
                      "'2027-02-03', originalid = ? WHERE id = ?",
                      {kind, kind == u"return" ? QVariant(original) : QVariant(), ticket})
                 .failed());
    for (int i = 0; i < lines; ++i) {
        m_shop->equipment(ticket, "10.00", 1);
    }
    const QString pdf = m_folder.filePath("boxes.pdf");
    QVERIFY(written(ticket, pdf));
    const auto pages = testsupport::printedWords(pdf);
    QVERIFY(!pages.isEmpty());
    // Makes sure the notes were printed at all; without them the overlap check could pass for want
    // of words to collide.
    QVERIFY(!testsupport::lineOf(pages.first(), "Served").isEmpty());
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QString over = testsupport::wordOverAnother(pages[i]);
        QVERIFY2(over.isEmpty(), qPrintable(QString("page %1: %2").arg(i + 1).arg(over)));
    }
}

// Enough lines to fill at least three pages, checked page by page and then as a whole.
void InvoiceTest::goesOnOverPagesWithTheHeaderAgain() {
    const qint64 ticket = ticketWithId(77);
    for (int i = 0; i < 120; ++i) {
        m_shop->equipment(ticket, "1.00", 1);
    }
    // The last page ends in a form feed too, so the empty piece after it is skipped or the count
    // would be one too high.
    const QStringList pages = printed(ticket).split(u'\f', Qt::SkipEmptyParts);
    QVERIFY(pages.size() >= 3);
    const int count = static_cast<int>(pages.size());
    int lines = 0;
    for (int page = 1; page <= count; ++page) {
        const QString& text = pages[page - 1];
        QVERIFY2(text.contains(QString("Page %1 of %2").arg(page).arg(count)), qPrintable(text));
        QVERIFY(text.contains("Customer Invoice #A0077"));
        // Every later page says whose invoice it goes on with.
        QCOMPARE(text.contains(QRegularExpression("Maria\\s+Ruiz \\(continued\\)")), page > 1);
        QVERIFY(text.contains(QRegularExpression("Description\\s+Qty\\s+Price\\s+Total")));
        lines += static_cast<int>(text.count("KD-1--Car radio"));
    }
    // Counted over all pages, which shows that no line was lost or printed twice at a page break.
    QCOMPARE(lines, 120);
    // 120 × 1.00 plus 9.90 tax at 8.25%, and it must stand on the last page.
    QVERIFY(pages.last().contains(QRegularExpression("Balance:\\s+129\\.90")));
}

// Painting the invoice needs fonts, which Qt provides only with a GUI application running.
QTEST_MAIN(InvoiceTest)
#include "tst_invoice.moc"
