/*
 * Runs the CSV reader, the product and customer imports and the exports against a test database
 * and real files in a temporary folder. A test writes a file or some rows, hands them to an import
 * or export, and then checks the report text and what the tables or the written file hold. The
 * third argument of the imports is the dry run: true checks and reports but writes nothing. Line
 * numbers in the reports count from 1, with the header included.
 */
#include "customers/core/CustomerExchange.h"
#include "data/Csv.h"
#include "inventory/core/ProductExchange.h"
#include "reports/core/TicketExport.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace testsupport;

// Supplier price lists and customer lists in, the shop's lists out, as CSV.
class CsvExchangeTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void readsWhatSpreadsheetsWrite();
    void refusesWhatIsNotCsv_data();
    void refusesWhatIsNotCsv();
    void listsEveryBadRowAndWritesNothing();
    void importsAllRowsInOneGo();
    void keepsTheDryRunDry();
    void exportsWhatItImports();
    void exportsTicketsWithTheirTotals();
    void refusesRowsItWouldReadWrong();
    void roundTripsTextsASpreadsheetWouldRun();
    void exportsNoFormulaASpreadsheetRuns();

private:
    QString write(const char* name, const QByteArray& text);
    qint64 count(const char* table);

    // Qt Test calls init before each test function and each data row, and cleanup after it, so
    // every case gets a TestDatabase of its own.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void CsvExchangeTest::init() {
    m_test = std::make_unique<TestDatabase>();
    // Having no database to test with skips the test; one that is available but not ready fails
    // it. The folder is made only after both checks, which is enough because Qt Test does not run
    // a test function whose init skipped or failed.
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_folder = std::make_unique<QTemporaryDir>();
}

void CsvExchangeTest::cleanup() {
    m_test.reset();
}

// Writes the bytes unchanged, without text mode, so that byte order marks, line ends and broken
// UTF-8 reach the reader as given. A second call with the same name replaces the file.
QString CsvExchangeTest::write(const char* name, const QByteArray& text) {
    QString file = m_folder->filePath(QString::fromLatin1(name));
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(text);
    return file;
}

qint64 CsvExchangeTest::count(const char* table) {
    return m_test->database()
        .query(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table)))
        ->value(0)
        .toLongLong();
}

void CsvExchangeTest::readsWhatSpreadsheetsWrite() {
    QString problem;
    const auto table = data::readCsv(
        write("sheet.csv", "\xEF\xBB\xBFName,Note\r\n\"Radio, 2 DIN\",\"says \"\"hi\"\"\"\r\n"
                           "Caf\xC3\xA9,\"two\r\nlines\"\r\n\r\nLast,\r\n"),
        &problem);
    QVERIFY2(table, qPrintable(problem));
    QCOMPARE(table->header, (QStringList{"Name", "Note"}));
    QCOMPARE(table->rows.size(), 3);
    QCOMPARE(table->rows[0], (QStringList{"Radio, 2 DIN", "says \"hi\""}));
    QCOMPARE(table->rows[1], (QStringList{"Café", "two\r\nlines"}));
    QCOMPARE(table->rows[2], (QStringList{"Last", ""}));
    QCOMPARE(table->lines.value(0), 2);
    QCOMPARE(table->lines.value(1), 3);
    QCOMPARE(table->lines.value(2), 6); // after a field of two lines and a blank line
}

void CsvExchangeTest::refusesWhatIsNotCsv_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    // A null text stands for no file at all; the test then passes a path that was never written.
    QTest::newRow("missing") << QByteArray() << "There is no file";
    // The length is given because the text holds zero bytes, where a plain C string would end. The
    // literal is split so that the E of ELF is not read as another digit of the hex escape.
    QTest::newRow("binary") << QByteArray("\x7f"
                                          "ELF\x02\x01\0\0",
                                          8)
                            << "not a CSV text file";
    QTest::newRow("quote left open")
        << QByteArray("Part Number,Price\nA-1,\"19.99\n") << "does not close";
    // E9 alone is é in Latin-1; in UTF-8 it starts a character of three bytes, and a line end
    // cannot continue it.
    QTest::newRow("not UTF-8") << QByteArray("Description\nCaf\xE9\n") << "UTF-8";
    QTest::newRow("empty") << QByteArray("\n\n") << "is empty";
    QTest::newRow("header only") << QByteArray("Part Number,Price\r\n") << "nothing to import";
    QTest::newRow("no column known") << QByteArray("Colour,Size\nred,XL\n")
                                     << "no column Quillbay knows. Its first line must "
                                        "name columns such as: Part Number, UPC";
}

void CsvExchangeTest::refusesWhatIsNotCsv() {
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    const QString file = text.isNull() ? m_folder->filePath("none.csv") : write("given.csv", text);
    const data::Report outcome = inventory::importProducts(m_test->database(), file, false);
    QVERIFY(!outcome.has_value());
    QVERIFY2(data::reportText(outcome).contains(message), qPrintable(data::reportText(outcome)));
    QCOMPARE(count("product"), 0);
}

void CsvExchangeTest::listsEveryBadRowAndWritesNothing() {
    QVERIFY(!m_test->database()
                 .run("INSERT INTO product (partnumber, barcode) VALUES "
                      "('OLD', '0009')")
                 .failed());
    const QString file = write("list.csv", "part_number, UPC ,price,Qty On Hand,Colour\n"
                                           "A-1,0001,19.99,2,red\n"
                                           "A-2,0002,abc,1,blue\n"
                                           "A-3,0001,5,1,\n"
                                           "A-4,0009,5,1,\n"
                                           "A-5,0005,5,2.5,\n"
                                           "A-6,012345678901234567890,5,1,\n"
                                           "A-7,0007,1e3,1,\n");
    const data::Report outcome = inventory::importProducts(m_test->database(), file, false);
    QVERIFY(!outcome.has_value());
    const QString& report = data::reportText(outcome);
    QVERIFY2(report.contains("Columns not known, left out: Qty On Hand, Colour"),
             qPrintable(report));
    QVERIFY(report.contains("Line 3: Price is not an amount"));
    QVERIFY(report.contains("Line 4: duplicate UPC 0001"));
    QVERIFY(report.contains("Line 5: duplicate UPC 0009")); // already in the stock list
    QVERIFY(report.contains("Line 7: UPC is too long"));
    // 1e3 would pass a plain number parser as 1000; a price has to be written out.
    QVERIFY(report.contains("Line 8: Price is not an amount"));
    QVERIFY(!report.contains("Line 2:"));
    QVERIFY(report.contains("2 of 7 rows are good"));
    // Just the row put in at the start: the two good rows are not written either when others are
    // bad.
    QCOMPARE(count("product"), 1);
}

void CsvExchangeTest::importsAllRowsInOneGo() {
    const QString file =
        write("customers.csv", "Last Name,First Name,Phone,Cell Phone,State,Zip,E-Mail\n"
                               "O'Neill,James,(512) 555-0142,,TX,78701,j@example.com\n"
                               "García,María,214.555.0178,7135550000,TX,,\n");
    qsizetype reported = 0;
    const data::Report outcome = customers::importCustomers(
        m_test->database(), file, false, [&](qsizetype done, qsizetype) { reported = done; });
    QVERIFY2(outcome.has_value(), qPrintable(data::reportText(outcome)));
    QCOMPARE(reported, 2);
    const auto rows = m_test->database().query(
        "SELECT lastname, firstname, phone1, phone3, email FROM customer ORDER BY id");
    // value reads from the first record, valueAt from the record given, counted from 0. Column 2
    // is phone1, stored as digits only: (512) 555-0142 has become 5125550142.
    QCOMPARE(rows->value(0).toString(), "O'Neill");
    QCOMPARE(rows->value(2).toString(), "5125550142");
    QCOMPARE(rows->value(4).toString(), "j@example.com");
    QCOMPARE(rows->valueAt(1, 0).toString(), "García");
    QCOMPARE(rows->valueAt(1, 3).toString(), "7135550000");

    // A row the database refuses (a state longer than its column) rolls every row back.
    const QString refused = write("refused.csv", "Last Name,State\nA,TX\nB,TEXAS\n");
    QVERIFY(!customers::importCustomers(m_test->database(), refused, false).has_value());
    QCOMPARE(count("customer"), 2);
}

void CsvExchangeTest::keepsTheDryRunDry() {
    const QString file = write("list.csv", "Part Number,Price\nA-1,19.99\nA-2,5\n");
    const data::Report outcome = inventory::importProducts(m_test->database(), file, true);
    QVERIFY(outcome.has_value());
    QVERIFY(data::reportText(outcome).contains("2 of 2 rows are good"));
    QVERIFY(data::reportText(outcome).contains("nothing was written"));
    QCOMPARE(count("product"), 0);
}

void CsvExchangeTest::exportsWhatItImports() {
    const QByteArray list = "Part Number,UPC,Description,Price,QOH\n"
                            "A-1,0001,\"Radio, \"\"2 DIN\"\"\",19.9,3\n"
                            "A-2,0002,\"Two\nlines, café\",5,\n";
    QVERIFY(
        inventory::importProducts(m_test->database(), write("in.csv", list), false).has_value());
    const QString out = m_folder->filePath("out.csv");
    const data::Report exported = inventory::exportProducts(m_test->database(), out);
    QVERIFY2(exported.has_value(), qPrintable(data::reportText(exported)));
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF\"Part Number\",\"UPC\""));
    QVERIFY(bytes.contains("\"Radio, \"\"2 DIN\"\"\""));
    QVERIFY(bytes.contains("\"19.90\""));
    // The imported list has bare line feeds, so a CR LF can only come from the export.
    QVERIFY(bytes.contains("\r\n"));
    // Read back, the export is the list it came from.
    QString problem;
    const auto table = data::readCsv(out, &problem);
    QCOMPARE(table->rows.size(), 2);
    // The description is field 3 here but field 2 in the imported list: the export has its own
    // column order. The bare line feed inside the value is not turned into CR LF.
    QCOMPARE(table->rows[1][3], "Two\nlines, café");
    QVERIFY(
        !inventory::importProducts(m_test->database(), out, true).has_value()); // UPCs are taken
}

void CsvExchangeTest::exportsTicketsWithTheirTotals() {
    const qint64 customer = *m_test->database().insert(
        "INSERT INTO customer (lastname, firstname) VALUES ('Ruiz', 'Ana') RETURNING id");
    const qint64 ticket = *m_test->database().insert(
        "INSERT INTO sales (customerid, saledate, status, make) VALUES (?, "
        "'2026-06-01 10:00:00', 'Open', 'Ford') RETURNING id",
        {customer});
    QVERIFY(
        !m_test->database()
             .run("INSERT INTO salesitem (salesid, price, quantity) VALUES (?, 99.95, 2)", {ticket})
             .failed());
    QVERIFY(!m_test->database()
                 .run("INSERT INTO payment (salesid, description, amount) VALUES (?, 'Cash', 200)",
                      {ticket})
                 .failed());
    QVERIFY(!m_test->database()
                 .run("UPDATE sales SET status = 'Close' WHERE id = ?", {ticket})
                 .failed());
    const QString out = m_folder->filePath("tickets.csv");
    // The ticket is from 10:00 on the day that both starts and ends the range, so the last day has
    // to count beyond its midnight.
    QVERIFY(reports::exportTickets(m_test->database(), QDate(2026, 6, 1), QDate(2026, 6, 1), out)
                .has_value());
    QString problem;
    const auto table = data::readCsv(out, &problem);
    QCOMPARE(table->rows.size(), 1);
    const QStringList row = table->rows.first();
    QCOMPARE(row[4], "Ruiz");
    // Two at 99.95 make 199.90; with 16.49 added that is 216.39, and the payment of 200.00 leaves
    // 16.39.
    QCOMPARE(row.mid(9),
             (QStringList{"199.90", "0.00", "16.49", "216.39", "200.00", "16.39", "sale", ""}));
    QVERIFY(!reports::exportTickets(m_test->database(), QDate(2026, 6, 2), QDate(2026, 6, 1), out)
                 .has_value());
}

void CsvExchangeTest::refusesRowsItWouldReadWrong() {
    const QByteArray longPrice(100'000, '9');
    const QString file = write("list.csv", "\n\nPart Number,UPC,Price,Description\n"
                                           "A-1,0001,3.00,Amp\n"
                                           "\n\n"
                                           "X-3,0003,3.00,Amp, 4 channel\n"
                                           "X-4,0004,abc,Amp,\n"
                                           "X-5,0005," +
                                               longPrice + ",Amp\n");
    const data::Report outcome = inventory::importProducts(m_test->database(), file, false);
    QVERIFY(!outcome.has_value());
    const QString& report = data::reportText(outcome);
    // Lines as an editor shows them, blank lines counted.
    QVERIFY2(report.contains("Line 7: the row has 5 fields but the header names 4"),
             qPrintable(report));
    QVERIFY(report.contains("Line 8: Price is not an amount like 19.99 (\"abc\")"));
    // A long bad value is quoted by its start only.
    QVERIFY(report.contains("Line 9: Price is not an amount like 19.99 (\"" + QString(40, u'9') +
                            "...\" (100000 characters))"));
    QVERIFY(report.size() < 1000);
    QCOMPARE(count("product"), 0);
}

void CsvExchangeTest::roundTripsTextsASpreadsheetWouldRun() {
    // Each emoji takes two UTF-16 units, so the city has 26 characters but a QString size of 52; a
    // check by units would refuse it at a limit of 50.
    const QString emoji = QString("\U0001F600").repeated(26);
    // The first four start with a sign that a spreadsheet may read as a formula. The two with
    // quotes of their own in front show whether the import takes off more than the export put on.
    // O'Neill has its quote inside, and -5 is a plain number.
    const QStringList names = {"=HYPERLINK(\"http://x\",\"y\")",
                               "+1 Cable",
                               "-2+3+cmd",
                               "@SUM(A1)",
                               "'=already quoted",
                               "''+twice",
                               "O'Neill",
                               "-5"};
    for (const QString& name : names) {
        QVERIFY(!m_test->database()
                     .run("INSERT INTO customer (lastname, city) VALUES (?, ?)", {name, emoji})
                     .failed());
    }
    const QString out = m_folder->filePath("customers.csv");
    QVERIFY(customers::exportCustomers(m_test->database(), out).has_value());
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The single quote in front makes a spreadsheet take the cell as text; -5 and O'Neill must go
    // out without one.
    QVERIFY(bytes.contains("\"'=HYPERLINK("));
    QVERIFY(bytes.contains("\"'@SUM(A1)\""));
    QVERIFY(bytes.contains("\"-5\""));
    QVERIFY(bytes.contains("\"O'Neill\""));
    // Readable by the owner only, as the database is.
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    QCOMPARE(QFile::permissions(out) & others, QFile::Permissions());
    QVERIFY(QFile::permissions(out) & QFile::ReadOwner);
    // Read back, every name is exactly as stored, and a 26-emoji city fits its 50 characters.
    QVERIFY(!m_test->database().run("DELETE FROM customer").failed());
    const data::Report imported = customers::importCustomers(m_test->database(), out, false);
    QVERIFY2(imported.has_value(), qPrintable(data::reportText(imported)));
    const auto rows = m_test->database().query("SELECT lastname, city FROM customer ORDER BY id");
    QCOMPARE(rows->count(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        QCOMPARE(rows->valueAt(i, 0).toString(), names[i]);
        QCOMPARE(rows->valueAt(i, 1).toString(), emoji);
    }
}

void CsvExchangeTest::exportsNoFormulaASpreadsheetRuns() {
    const QString office = QStandardPaths::findExecutable("soffice");
    if (office.isEmpty()) {
        QSKIP("LibreOffice is not installed here");
    }
    for (const char* name : {"=HYPERLINK(\"http://x\",\"y\")", "+1+1", "-2+3", "@SUM(1,2)"}) {
        QVERIFY(!m_test->database()
                     .run("INSERT INTO customer (lastname) VALUES (?)", {QString(name)})
                     .failed());
    }
    const QString out = m_folder->filePath("customers.csv");
    QVERIFY(customers::exportCustomers(m_test->database(), out).has_value());
    QProcess convert;
    // A profile of its own inside the temporary folder keeps the run apart from the user's
    // settings and from an office already open. The fods format is one plain XML file, so its
    // cells can be searched as text.
    convert.start(office,
                  {"-env:UserInstallation=file://" + m_folder->filePath("profile"), "--headless",
                   "--convert-to", "fods", "--outdir", m_folder->path(), out});
    QVERIFY(convert.waitForFinished(120'000));
    QFile sheet(m_folder->filePath("customers.fods"));
    QVERIFY2(sheet.open(QIODevice::ReadOnly), convert.readAllStandardError().constData());
    const QByteArray contents = sheet.readAll();
    // The names have to come through first: an empty sheet would hold no formula either, and the
    // last check would pass for nothing.
    QVERIFY(contents.contains("HYPERLINK"));
    QVERIFY(contents.contains("@SUM(1,2)"));
    QVERIFY2(!contents.contains("table:formula="), "a cell of the export holds a formula");
}

// The tests need no window, so a QCoreApplication is enough. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(CsvExchangeTest)
#include "tst_csv_exchange.moc"
