/*
 * Runs the built program as a child process and judges it from outside: by exit code, by what it
 * prints and by the files it leaves. Each test that needs a shop makes its own temporary folder,
 * so the tests share no state and can run alone. A test typically prepares a shop file, calls
 * runProgram() with the arguments, then reads the result back through ShopFile or through the
 * Poppler tools pdftotext and pdfinfo, which must be installed. Success is exit code 0 and a
 * refusal is 1, mostly with a fragment of the expected message checked as well.
 */
#include "data/Database.h"
#include "data/Schema.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The program's own command-line steps, run as a shop owner would run them.
class CommandLineTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls the private slots as tests in the order declared here. A slot whose name ends
    // in _data is not a test itself: it fills the table whose rows the slot of the same name is
    // run with.
    void listsEveryCommandOnALineOfItsOwn();
    void initialisesANewFileAtTheCurrentVersion();
    void refusesADatabaseOfALaterVersionAndLeavesIt();
    void refusesWhatItCannotFollowAndTouchesNothing_data();
    void refusesWhatItCannotFollowAndTouchesNothing();
    void keepsANewShopPrivate();
    void writesAnInvoiceAsAPdfWithoutAWindow();
    void refusesAnUnknownTicketOrFolderAndWritesNothing_data();
    void refusesAnUnknownTicketOrFolderAndWritesNothing();
    void writesTheDayReportAsAPdf();
    void refusesBadReportDates_data();
    void refusesBadReportDates();
    void writesTheStockDocumentsAsPdf();
    void writesTheScheduleAndItsCalendar();
    void backsUpImportsAndExportsWithoutAWindow();
    void setsUpTheOwnerFromStandardInput();
    void restoresAndImportsOnlyForAClerkWhoMay();

private:
    struct Run {
        // Stays at -1 when the program did not finish, which matches neither 0 nor 1, so a hang
        // cannot pass as a success or as a refusal.
        int exitCode = -1;
        QString errors;
        QString output;
    };
    static Run runProgram(const QStringList& arguments, const QByteArray& input = {});
};

namespace {

// An SQLite shop file opened beside the program, for setting up and reading back.
struct ShopFile {
    // A lambda called on the spot fills the settings, so that they are complete before the
    // database member, declared after them, is made from them. The order of the two members
    // matters for that reason.
    explicit ShopFile(const QString& file)
        : settings([&] {
            data::ConnectionSettings where;
            where.file = file;
            return where;
        }()) {}
    // Gives -1 when no version can be read, so a comparison with a real version fails instead of
    // reading an empty optional.
    int storedVersion() { return data::storedSchemaVersion(database).value_or(-1); }

    data::FixedSettings settings;
    data::Database database{settings};
};

} // namespace

// Starts the program, feeds it the input and waits up to 30 seconds. A program that hangs or
// cannot start yields the default Run with its exit code of -1.
CommandLineTest::Run CommandLineTest::runProgram(const QStringList& arguments,
                                                 const QByteArray& input) {
    QProcess program;
    program.start(QStringLiteral(QUILLBAY_PROGRAM), arguments);
    program.write(input);
    // The channel closes once the input has been written. Without this, a program that reads
    // standard input to its end would wait until the timeout.
    program.closeWriteChannel();
    if (!program.waitForFinished(30000)) {
        program.kill();
        return {};
    }
    // The order follows the fields of Run: exit code, then errors, then output. Both texts are
    // QString, so swapping them would compile unnoticed.
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError()),
            QString::fromUtf8(program.readAllStandardOutput())};
}

// Looks for each option in the help text and wants a description beside it. An option added to the
// program is covered only once it is added to this list.
void CommandLineTest::listsEveryCommandOnALineOfItsOwn() {
    const Run run = runProgram({QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.output.split(u'\n');
    for (const char* option : {"--database",
                               "--init-db",
                               "--sample-data",
                               "--backup",
                               "--restore",
                               "--import-products",
                               "--import-customers",
                               "--dry-run",
                               "--export-products",
                               "--export-customers",
                               "--export-tickets",
                               "--print-invoice",
                               "--day-report",
                               "--print-po",
                               "--stock-valuation",
                               "--stock-moves",
                               "--check-stock",
                               "--import-install",
                               "--export-install",
                               "--pdf",
                               "--help"}) {
        const QString name = QString::fromLatin1(option);
        // An option counts when it opens the line or stands between spaces, as after a short form.
        // The space behind the name keeps a longer option with the same beginning from matching.
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& text) {
            return text.trimmed().startsWith(name + u' ') || text.contains(u' ' + name + u' ');
        });
        // A failed check returns from the test, so the next line never dereferences the end
        // iterator.
        QVERIFY2(line != lines.end(), option);
        // For "--pdf", five characters long, the trimmed line must be longer than 15 characters,
        // which the bare name cannot reach.
        QVERIFY2(line->trimmed().size() > name.size() + 10, qPrintable(*line)); // says what it does
    }
}

void CommandLineTest::initialisesANewFileAtTheCurrentVersion() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("shop.db"));
    const Run run = runProgram({QStringLiteral("--init-db"), QStringLiteral("--database"), file});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(ShopFile(file).storedVersion(), data::currentSchemaVersion);
}

void CommandLineTest::refusesADatabaseOfALaterVersionAndLeavesIt() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("shop.db"));
    QCOMPARE(runProgram({QStringLiteral("--init-db"), QStringLiteral("--database"), file}).exitCode,
             0);
    // Version 99 plays the later version. The temporary ShopFile is gone at the end of this
    // statement, before the program opens the same file.
    QVERIFY(!ShopFile(file)
                 .database.run(QStringLiteral("UPDATE schema_version SET version = 99"))
                 .failed());
    // Asks for sample data as well, so that a program that carried on past the version check would
    // leave products behind for the last check to find.
    const Run run = runProgram({QStringLiteral("--init-db"), QStringLiteral("--sample-data"),
                                QStringLiteral("--database"), file});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(QStringLiteral("newer version of Quillbay")),
             qPrintable(run.errors));
    ShopFile shop(file);
    QCOMPARE(shop.storedVersion(), 99);
    QCOMPARE(shop.database.query(QStringLiteral("SELECT count(*) FROM product"))->value(0).toInt(),
             0);
}

// Each row gives the arguments and a fragment of the message expected on standard error. The
// database, stray and output files named here do not exist beforehand, apart from notes.db, so one
// that turns up later was made by the program.
void CommandLineTest::refusesWhatItCannotFollowAndTouchesNothing_data() {
    QTest::addColumn<QStringList>("arguments"); // "DIR" stands for the test's folder
    QTest::addColumn<QString>("message");
    QTest::newRow("empty database name")
        << QStringList{"--init-db", "--database", ""} << "--database needs the name";
    QTest::newRow("file without --database")
        << QStringList{"--init-db", "DIR/stray.db"} << "Unexpected argument";
    QTest::newRow("another program's database")
        << QStringList{"--init-db", "--database", "DIR/notes.db"} << "another program's tables";
    QTest::newRow("mistyped shop file")
        << QStringList{"--database", "DIR/typo.db", "--print-invoice", "1", "--pdf", "DIR/x.pdf"}
        << "does not exist";
    QTest::newRow("another program's file to print from")
        << QStringList{"--database", "DIR/notes.db", "--print-invoice", "1", "--pdf", "DIR/x.pdf"}
        << "another program's tables";
    // The customers file is never written. Expecting the complaint about the tables means that the
    // foreign database has to be reported and not the missing list.
    QTest::newRow("another program's file to import into")
        << QStringList{"--database", "DIR/notes.db", "--import-customers", "DIR/customers.csv"}
        << "another program's tables";
}

void CommandLineTest::refusesWhatItCannotFollowAndTouchesNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir folder;
    {
        ShopFile notes(folder.filePath(QStringLiteral("notes.db")));
        QFile(folder.filePath(QStringLiteral("notes.db"))).open(QIODevice::WriteOnly);
    }
    ShopFile notes(folder.filePath(QStringLiteral("notes.db")));
    // Another program's database, with a customer table and a version of its own.
    QVERIFY(!notes.database.run(QStringLiteral("CREATE TABLE customer (lastname TEXT)")).failed());
    // The foreign database shares table names with a shop, and even has a plausible version
    // number, so neither of these may be enough for the program to accept it.
    QVERIFY(!notes.database.run(QStringLiteral("CREATE TABLE schema_version (version INTEGER)"))
                 .failed());
    QVERIFY(!notes.database.run(QStringLiteral("INSERT INTO schema_version VALUES (3)")).failed());
    // The folder is known only now, since the data function runs before it exists. The mark is
    // replaced wherever it occurs in an argument, so "DIR/x.pdf" becomes a path inside the folder.
    for (QString& argument : arguments) {
        argument.replace(QStringLiteral("DIR"), folder.path());
    }
    const Run run = runProgram(arguments);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    // The exact list shows that no shop file, PDF or stray file was made. Hidden files are listed
    // too, so a leftover under a dotted name would also fail.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("notes.db")});
    const auto tables = notes.database.query(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"));
    // The two tables are the ones created above; a higher count would mean that the program had
    // begun to set up its own schema.
    QCOMPARE(tables->value(0).toInt(), 2);
    QCOMPARE(
        notes.database.query(QStringLiteral("SELECT count(*) FROM customer"))->value(0).toInt(), 0);
}

void CommandLineTest::keepsANewShopPrivate() {
    QTemporaryDir folder;
    // The "shop" folder does not exist yet, so the program has to create it along with the file,
    // and the permissions of both are its own doing.
    const QString file = folder.filePath(QStringLiteral("shop/quillbay.db"));
    QCOMPARE(runProgram({QStringLiteral("--init-db"), QStringLiteral("--database"), file}).exitCode,
             0);
    // Owner, group and others as the file system keeps them: nothing for group and others.
    const auto kept = [](const QString& path) {
        // Qt also reports what the current user may do, in separate flags. The mask drops those,
        // as they would make the exact comparisons below fail.
        return QFileInfo(path).permissions() &
               (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                QFile::ExeOther);
    };
    QCOMPARE(kept(file), QFile::ReadOwner | QFile::WriteOwner);
    // The folder needs the execute bit as well, without which its owner could not reach the file
    // inside.
    QCOMPARE(kept(QFileInfo(file).absolutePath()),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

namespace {

// A shop file with one ticket (number 1) on it.
QString shopWithATicket(const QTemporaryDir& folder) {
    // Builds the shop through the data library and not through the program, so that a test of
    // printing or exporting does not depend on --init-db. The ShopFile closes with the function,
    // and the caller gets only the path.
    QString file = folder.filePath(QStringLiteral("shop.db"));
    data::prepareSqliteFile(file);
    ShopFile shop(file);
    data::initialiseDatabase(shop.database, true);
    // The demo shop's own tickets and estimates (with their bookings) make way for this one.
    for (const char* table : {"appointment", "saleslabor", "salesitem", "sales"}) {
        // The tables are emptied in this order so that the rows that belong to a ticket go before
        // the ticket itself.
        shop.database.run(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    }
    // The id is given outright because the tests ask for ticket 1 by number. Customer 1 comes from
    // the demo data, which is why only the tickets are cleared and not the customers.
    shop.database.run(QStringLiteral("INSERT INTO sales (id, customerid) VALUES (1, 1)"));
    shop.database.run(QStringLiteral(
        "INSERT INTO salesitem (salesid, modelnumber, description, price) VALUES (1, 'KD-1', "
        "'Car radio', 99.95)"));
    return file;
}

} // namespace

// Prints the same ticket four times over one PDF: as it stands, on each of two paper sizes, and in
// Spanish. The settings are changed in the shop file between runs, so each run has to read them
// afresh.
void CommandLineTest::writesAnInvoiceAsAPdfWithoutAWindow() {
    QTemporaryDir folder;
    const QString shop = shopWithATicket(folder);
    const QString pdf = folder.filePath(QStringLiteral("invoice.pdf"));
    const Run run =
        runProgram({QStringLiteral("--database"), shop, QStringLiteral("--print-invoice"),
                    QStringLiteral("1"), QStringLiteral("--pdf"), pdf});
    QCOMPARE(run.exitCode, 0);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(printed.contains(QStringLiteral("Customer Invoice #A0001")), qPrintable(printed));
    QVERIFY(printed.contains(QStringLiteral("Quillbay Demo Car Audio")));
    // The one item costs 99.95. Tax at 8.25% is 8.2459, rounded to 8.25, which makes 108.20.
    QVERIFY(printed.contains(QStringLiteral("108.20")));
    // The two files are the shop and the PDF; a temporary or journal file left behind would make
    // it three.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // The PDF is on the shop's paper.
    for (const auto& [paper, size] : {std::pair{"Letter", "(letter)"}, {"A4", "(A4)"}}) {
        // The old row goes first, so that the shop holds a single PaperSize whether the setting
        // came with the demo data or from the previous round.
        ShopFile(shop).database.run(
            QStringLiteral("DELETE FROM shopsetting WHERE name = 'PaperSize'"));
        ShopFile(shop).database.run(
            QStringLiteral("INSERT INTO shopsetting (name, value) VALUES ('PaperSize', ?)"),
            {QString::fromLatin1(paper)});
        QCOMPARE(runProgram({QStringLiteral("--database"), shop, QStringLiteral("--print-invoice"),
                             QStringLiteral("1"), QStringLiteral("--pdf"), pdf})
                     .exitCode,
                 0);
        // pdfinfo puts the name of a known paper size in brackets after the page's measurements,
        // which is what the second half of each pair matches.
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(30000));
        const QString about = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(about.contains(QString::fromLatin1(size)), qPrintable(about));
    }

    // In the shop's language, whatever the workstation's.
    ShopFile(shop).database.run(
        QStringLiteral("INSERT INTO shopsetting (name, value) VALUES ('Language', 'es')"));
    QCOMPARE(runProgram({QStringLiteral("--database"), shop, QStringLiteral("--print-invoice"),
                         QStringLiteral("1"), QStringLiteral("--pdf"), pdf})
                 .exitCode,
             0);
    // The same QProcess can be started again because its first run has finished and its output has
    // been read, so only the new text comes back.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString spanish = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(spanish.contains(QStringLiteral("Factura al cliente #A0001")), qPrintable(spanish));
    QVERIFY(spanish.contains(QStringLiteral("Saldo:")));
    // The amount keeps its decimal point in Spanish: only the words change with the language.
    QVERIFY(spanish.contains(QStringLiteral("108.20")));
}

// Each row has a single mistake, so the message can only come from that one: the ticket is wrong
// while the file name is good, or the other way round.
void CommandLineTest::refusesAnUnknownTicketOrFolderAndWritesNothing_data() {
    QTest::addColumn<QString>("ticket");
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown ticket") << "7"
                                    << "invoice.pdf"
                                    << "There is no ticket 7.";
    QTest::newRow("not a number") << "seven"
                                  << "invoice.pdf"
                                  << "The ticket number must be a whole number";
    QTest::newRow("no such folder") << "1"
                                    << "missing/invoice.pdf"
                                    << "does not exist";
    QTest::newRow("no file named") << "1"
                                   << ""
                                   << "Name the PDF file";
}

void CommandLineTest::refusesAnUnknownTicketOrFolderAndWritesNothing() {
    QFETCH(QString, ticket);
    QFETCH(QString, pdf);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString shop = shopWithATicket(folder);
    const Run run =
        runProgram({QStringLiteral("--database"), shop, QStringLiteral("--print-invoice"), ticket,
                    QStringLiteral("--pdf"), pdf.isEmpty() ? QString() : folder.filePath(pdf)});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("shop.db")});
}

namespace {

// Returns the text of a PDF, or an empty string if pdftotext could not run, which then fails the
// caller's searches for expected words.
QString pdfText(const QString& pdf) {
    QProcess text;
    // The -layout option keeps a caption and its figure on one line, as the day report's test
    // needs in order to pair them.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished(30000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

} // namespace

void CommandLineTest::writesTheDayReportAsAPdf() {
    QTemporaryDir folder;
    const QString file = shopWithATicket(folder);
    {
        ShopFile shop(file);
        // Paying 100.00 of the ticket's 108.20 leaves the 8.20 expected below as still owed.
        shop.database.run(QStringLiteral(
            "INSERT INTO payment (salesid, description, amount) VALUES (1, 'Visa', 100.00)"));
        // The sale and the closing fall on different days. The ticket is expected in the report
        // for 1 June, so the report has to go by the closing date and not by the sale date of 30
        // May.
        shop.database.run(QStringLiteral(
            "UPDATE sales SET status = 'Close', saledate = '2026-05-30 09:00:00', closedat = "
            "'2026-06-01 10:00:00' WHERE id = 1"));
    }
    const QString pdf = folder.filePath(QStringLiteral("day.pdf"));
    const Run day = runProgram({QStringLiteral("--database"), file, QStringLiteral("--day-report"),
                                QStringLiteral("2026-06-01"), QStringLiteral("--pdf"), pdf});
    QCOMPARE(day.exitCode, 0);
    const QString printed = pdfText(pdf);
    QVERIFY2(printed.contains(QStringLiteral("Day Report 1 Jun 2026")), qPrintable(printed));
    const QStringList lines = printed.split(u'\n');
    // Takes the last word of the first line that starts with the caption: "Tax (8.25%)   8.25"
    // gives "8.25". A caption that is not printed gives an empty string, so the comparison fails
    // and shows which figure is absent.
    const auto figure = [&](const QString& caption) {
        for (const QString& line : lines) {
            if (line.trimmed().startsWith(caption)) {
                return line.split(u' ', Qt::SkipEmptyParts).constLast();
            }
        }
        return QString();
    };
    QCOMPARE(figure(QStringLiteral("Tickets finalized")), QStringLiteral("1"));
    QCOMPARE(figure(QStringLiteral("Parts")), QStringLiteral("99.95"));
    QCOMPARE(figure(QStringLiteral("Tax (8.25%)")), QStringLiteral("8.25"));
    QCOMPARE(figure(QStringLiteral("Total")), QStringLiteral("108.20")); // as its invoice
    QCOMPARE(figure(QStringLiteral("Visa")), QStringLiteral("100.00"));
    QCOMPARE(figure(QStringLiteral("Balance still owed")), QStringLiteral("8.20"));
    // The chart of takings belongs to a range of days. This report covers one day and must not
    // have it, while the range below must.
    QVERIFY(!printed.contains(QStringLiteral("Takings per")));

    // Two dates after the option make a range, here four days from 30 May to 2 June. The PDF of
    // the single day is overwritten.
    const Run range = runProgram({QStringLiteral("--database"), file,
                                  QStringLiteral("--day-report"), QStringLiteral("2026-05-30"),
                                  QStringLiteral("2026-06-02"), QStringLiteral("--pdf"), pdf});
    QCOMPARE(range.exitCode, 0);
    const QString chart = pdfText(pdf);
    QVERIFY(chart.contains(QStringLiteral("Day Report 30 May 2026 to 2 Jun 2026")));
    QVERIFY(chart.contains(QStringLiteral("Takings per day")));
}

// Covers text that is no date, a well-formed date that is not in the calendar, a range that runs
// backwards and one date too many. The last row also wants the surplus date quoted in the message.
void CommandLineTest::refusesBadReportDates_data() {
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a date") << QStringList{"June"} << "is not a date";
    QTest::newRow("no such day") << QStringList{"2026-02-30"} << "is not a date";
    QTest::newRow("reversed") << QStringList{"2026-06-02", "2026-06-01"}
                              << "first day on or before";
    QTest::newRow("a third date") << QStringList{"2026-06-01", "2026-06-02", "2026-06-03"}
                                  << "Unexpected argument \"2026-06-03\"";
}

void CommandLineTest::refusesBadReportDates() {
    QFETCH(QStringList, dates);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString shop = shopWithATicket(folder);
    const Run run =
        runProgram(QStringList{QStringLiteral("--database"), shop, QStringLiteral("--day-report")} +
                   dates + QStringList{QStringLiteral("--pdf"), folder.filePath("x.pdf")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    QVERIFY(!QFile::exists(folder.filePath("x.pdf")));
}

// The demo shop's open order, the valuation and the day's movements, each as a PDF; an order
// that is not there writes nothing.
void CommandLineTest::writesTheStockDocumentsAsPdf() {
    QTemporaryDir folder;
    const QString shop = folder.filePath(QStringLiteral("shop.db"));
    // Here the program itself makes the demo shop, so its purchase order and stock are in place,
    // unlike in shopWithATicket(), which is built around a single ticket.
    QCOMPARE(runProgram({QStringLiteral("--init-db"), QStringLiteral("--sample-data"),
                         QStringLiteral("--database"), shop})
                 .exitCode,
             0);
    const QString pdf = folder.filePath(QStringLiteral("stock.pdf"));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // Each pair holds a command and the texts its PDF must contain. The movements are asked for
    // today, when the new shop has none, so that document must say so instead of coming out blank.
    const QList<std::pair<QStringList, QStringList>> documents{
        {{"--print-po", "1"}, {"Purchase Order 1", "Metro Install Supply", "WK-0400", "471.00"}},
        {{"--stock-valuation"}, {"Stock Valuation", "Amplifiers", "Total"}},
        {{"--stock-moves", today}, {"Stock Movements", "No movements on these days."}},
    };
    for (const auto& [command, expected] : documents) {
        const Run run = runProgram(QStringList{QStringLiteral("--database"), shop} + command +
                                   QStringList{QStringLiteral("--pdf"), pdf});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        const QString printed = pdfText(pdf);
        for (const QString& text : expected) {
            QVERIFY2(printed.contains(text), qPrintable(text + u'\n' + printed));
        }
        // Removed after each round, so that the next document cannot pass on the text of the one
        // before, and so that the last check can tell that a refused order wrote no file.
        QFile::remove(pdf);
    }
    const Run missing =
        runProgram({QStringLiteral("--database"), shop, QStringLiteral("--print-po"),
                    QStringLiteral("99"), QStringLiteral("--pdf"), pdf});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY2(missing.errors.contains(QStringLiteral("There is no purchase order 99.")),
             qPrintable(missing.errors));
    QVERIFY(!QFile::exists(pdf));
}

// The demo shop's day as the technicians' sheets, and its next weeks as a calendar file: never
// over another kind of file unless forced, never over the shop itself.
void CommandLineTest::writesTheScheduleAndItsCalendar() {
    QTemporaryDir folder;
    const QString shop = folder.filePath(QStringLiteral("shop.db"));
    QCOMPARE(runProgram({"--init-db", "--sample-data", "--database", shop}).exitCode, 0);
    const QString pdf = folder.filePath(QStringLiteral("day.pdf"));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const Run sheets = runProgram({"--database", shop, "--schedule", today, "--pdf", pdf});
    QVERIFY2(sheets.exitCode == 0, qPrintable(sheets.errors));
    const QString printed = pdfText(pdf);
    // The texts are picked from different parts of the sheets: bays, a customer, the work, a note
    // and a technician.
    for (const char* text : {"Bay 1", "Bay 2", "Maria Garcia", "Install remote start system",
                             "Customer waits in the lounge.", "Technician: Ana Patel"}) {
        QVERIFY2(printed.contains(QLatin1String(text)), qPrintable(printed));
    }
    // A day has to be given as a date; a word such as "tomorrow" is refused.
    QCOMPARE(runProgram({"--database", shop, "--schedule", "tomorrow", "--pdf", pdf}).exitCode, 1);

    const QString ics = folder.filePath(QStringLiteral("shop.ics"));
    const Run calendar = runProgram({"--database", shop, "--export-calendar", ics});
    QVERIFY2(calendar.exitCode == 0, qPrintable(calendar.errors));
    QFile written(ics);
    // Opened without text mode, so that the bytes arrive unchanged and the carriage returns that
    // iCalendar requires at line ends can be checked.
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    written.close();
    QVERIFY(text.startsWith("BEGIN:VCALENDAR\r\n"));
    // The count depends on the bookings in the demo data and has to change with them.
    QCOMPARE(text.count("BEGIN:VEVENT"), 8); // the demo shop's week
    // Again over it: replaced, as it is a calendar.
    QCOMPARE(runProgram({"--database", shop, "--export-calendar", ics}).exitCode, 0);

    const QString notes = folder.filePath(QStringLiteral("notes.txt"));
    QFile other(notes);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("Call the supplier on Monday\n");
    other.close();
    // The file already exists and holds something other than a calendar, so the export must
    // refuse. Its content is read back afterwards, since an exit code alone would not show that it
    // had been emptied first.
    const Run refused = runProgram({"--database", shop, "--export-calendar", notes});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.errors.contains("is not an iCalendar file"), qPrintable(refused.errors));
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(other.readAll(), QByteArray("Call the supplier on Monday\n"));
    other.close();
    QCOMPARE(runProgram({"--database", shop, "--export-calendar", notes, "--force"}).exitCode, 0);
    // Force lets the export replace a foreign file but not the database it is reading from. The
    // stored version is then read back to show that the file is still a shop.
    const Run overShop = runProgram({"--database", shop, "--export-calendar", shop, "--force"});
    QCOMPARE(overShop.exitCode, 1);
    QCOMPARE(ShopFile(shop).storedVersion(), data::currentSchemaVersion);
}

void CommandLineTest::backsUpImportsAndExportsWithoutAWindow() {
    QTemporaryDir folder;
    const QString shop = shopWithATicket(folder);
    const QString copy = folder.filePath(QStringLiteral("copy.db"));
    const Run backup =
        runProgram({QStringLiteral("--database"), shop, QStringLiteral("--backup=") + copy});
    QCOMPARE(backup.exitCode, 0);
    QVERIFY(QFile::exists(copy));

    QFile list(folder.filePath(QStringLiteral("list.csv")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("Part Number,UPC,Price\nX-1,9990001,5.00\nX-2,9990001,6.00\n");
    list.close();
    const Run refused = runProgram(
        {QStringLiteral("--database"), shop, QStringLiteral("--import-products"), list.fileName()});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.errors.contains(QStringLiteral("Line 3: duplicate UPC 9990001")),
             qPrintable(refused.errors));

    const QString tickets = folder.filePath(QStringLiteral("tickets.csv"));
    // The export takes two dates and then the file. The wide range is there to take in the ticket
    // whatever its date.
    const Run exported =
        runProgram({QStringLiteral("--database"), shop, QStringLiteral("--export-tickets"),
                    QStringLiteral("2000-01-01"), QStringLiteral("2099-12-31"), tickets});
    QCOMPARE(exported.exitCode, 0);
    QVERIFY(QFile::exists(tickets));

    // The CSV list stands in for a backup, so the restore has to notice that it is no shop file
    // and say that the current shop was left as it was.
    const Run restored = runProgram(
        {QStringLiteral("--database"), shop, QStringLiteral("--restore"), list.fileName()});
    QCOMPARE(restored.exitCode, 1);
    QVERIFY2(restored.errors.contains(QStringLiteral("Nothing was changed")),
             qPrintable(restored.errors));
}

void CommandLineTest::setsUpTheOwnerFromStandardInput() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("shop.db"));
    // Sets up the same file on each call, with a new password on standard input each time, and
    // returns the exit code with the errors.
    const auto initialise = [&](const QByteArray& typed) {
        QProcess program;
        program.start(QStringLiteral(QUILLBAY_PROGRAM),
                      {"--init-db", "--owner", "Olga Ortiz", "--database", file});
        program.write(typed);
        program.closeWriteChannel();
        program.waitForFinished(30000);
        return std::pair{program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
    };
    // "short" has five characters, under the minimum of eight. The next call uses the same path
    // and must succeed, so the refusal may leave nothing behind that blocks a second try.
    const auto [shortCode, shortErrors] = initialise("short\n");
    QCOMPARE(shortCode, 1);
    QVERIFY2(shortErrors.contains("at least 8 characters"), qPrintable(shortErrors));
    QCOMPARE(initialise("counter-2026\n").first, 0);
    // The password is kept only as its hash, and a second owner is not made over the first.
    ShopFile shop(file);
    const auto rows = shop.database.query(QStringLiteral("SELECT name, role, secret FROM clerk"));
    QCOMPARE(rows->count(), 1);
    QCOMPARE(rows->value(0).toString(), QStringLiteral("Olga Ortiz"));
    QCOMPARE(rows->value(1).toString(), QStringLiteral("owner"));
    QVERIFY(!rows->value(2).toString().contains(QStringLiteral("counter-2026")));
    // The clerk made by the second call is already there, so even an acceptable password is
    // refused now.
    QCOMPARE(initialise("another-pass\n").first, 1);
}

// Restores, imports and the audit trail's export run only for a clerk whose role allows them.
void CommandLineTest::restoresAndImportsOnlyForAClerkWhoMay() {
    QTemporaryDir folder;
    const QString shop = folder.filePath(QStringLiteral("shop.db"));
    QCOMPARE(runProgram({"--init-db", "--sample-data", "--database", shop}).exitCode, 0);
    const QString copy = folder.filePath(QStringLiteral("copy.db"));
    // The backup is taken before any import, so it holds the shop as first made, with the demo
    // clerks that the later steps sign in as.
    QCOMPARE(runProgram({"--database", shop, "--backup", copy}).exitCode, 0);
    QFile list(folder.filePath(QStringLiteral("customers.csv")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("Last Name\nNew\n");
    list.close();
    const QStringList import{"--database", shop, "--import-customers", list.fileName()};
    const QStringList restore{"--database", shop, "--restore", copy};
    const QStringList audit{"--database",     shop,
                            "--export-audit", "2000-01-01",
                            "2100-01-01",     folder.filePath(QStringLiteral("trail.csv"))};
    // The steps run in this order on one shop, and each names the clerk, what is typed on standard
    // input, the exit code and a fragment of the message. A manager may import and read the trail
    // but not restore; the owner may restore. The steps after the restore work on the restored
    // copy.
    const struct {
        QStringList arguments;
        QByteArray pin;
        int exitCode;
        const char* says;
    } steps[] = {
        {import, {}, 1, "--clerk NAME"},
        {import + QStringList{"--clerk", "Carla Clerk"}, "3000\n", 1, "does not allow"},
        {import + QStringList{"--clerk", "Manny Manager"}, "9999\n", 1, "do not match"},
        {import + QStringList{"--clerk", "Manny Manager"}, "2000\n", 0, ""},
        {restore + QStringList{"--clerk", "Manny Manager"}, "2000\n", 1, "does not allow"},
        {restore + QStringList{"--clerk", "Olivia Owner"}, "1000\n", 0, ""},
        // The trail is read only by an owner or a manager.
        {audit, {}, 1, "--clerk NAME"},
        {audit + QStringList{"--clerk", "Carla Clerk"}, "3000\n", 1, "Only an owner or a manager"},
        {audit + QStringList{"--clerk", "Manny Manager"}, "2000\n", 0, ""},
    };
    for (const auto& step : steps) {
        const Run run = runProgram(step.arguments, step.pin);
        QCOMPARE(run.exitCode, step.exitCode);
        QVERIFY2(run.errors.contains(QLatin1String(step.says)), qPrintable(run.errors));
    }
    // The restore is in the restored shop's trail under the owner's name, from the command line.
    ShopFile restored(shop);
    // The backup is older than the restore, so this row can only have been written after the copy
    // was put in place. A record made beforehand would have been replaced along with the old shop.
    const auto trail = restored.database.query(
        QStringLiteral("SELECT clerk, workstation FROM audit WHERE action = 'restore'"));
    QCOMPARE(trail->value(0).toString(), QStringLiteral("Olivia Owner"));
    QVERIFY(trail->value(1).toString().endsWith(QStringLiteral(" (command line)")));
}

// The test process needs an event loop but no display, as anything graphical happens in the
// program it starts. The moc file is included because the class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
