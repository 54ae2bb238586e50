/*
 * Drives the sales window with simulated clicks and keys and checks each result twice where it
 * matters: in what the widgets show and in what the tables hold. Before each test init() builds a
 * database, a customer with a ticket, and a window with both loaded; cleanup() takes them down in
 * reverse. The tests add rows through m_shop or SQL, reload the ticket, act through helpers such
 * as scan(), edit() and pay(), and read back with field() or count(). The messages object stands
 * between window and clerk: it records what was shown or asked and answers questions from
 * yesNoAnswers. Grid rows and columns are counted from 1.
 */
#include "controls/Grid.h"
#include "counter/SalesWindow.h"
#include "customers/gui/CustomerRecordPanel.h"
#include "data/NumberFormat.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"
#include "tickets/gui/TicketView.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using counter::SalesWindow;
using testsupport::ShopFixture;
using testsupport::TestDatabase;

// Qt Test runs the private slots in turn, with init() and cleanup() around each one and around
// each data row of editsLinesInPlace. Tests may therefore count whole tables or select without a
// WHERE, since no lines or payments are left from an earlier test.
class TicketEditingTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void scansOneLinePerEnter();
    void takesAtMostTwelveCharacters();
    void searchesEquipmentByDescription();
    void editsLinesInPlace_data();
    void editsLinesInPlace();
    void replacesTheValueWithATypedKey();
    void editsOnADoubleClick();
    void writesTheCellBeingEditedWhenTheWindowCloses();
    void refusesEditsOutsideTheEditableColumns();
    void addsInstallWorkAtTheChosenCharge();
    void takesPayments();
    void refusesAPaymentThatIsNotANumber();
    void removesLinesAndPayments();
    void removesWithTheDeleteKey();
    void offersRemoveToAssistiveTechnology();
    void finalizesAndLowersStock();
    void finalizesOnlyWhatTheClerkMayFinalize();
    void asksBeforeAPriceBelowCost();
    void keepsEverythingWhenFinalizingFails();
    void staysUsableAfterTheDatabaseWasOutOfReach();
    void writesTheVehicleAndNoteAsTyped();

private:
    // Names repeat between the customer panels and the ticket, so the ticket's own come first.
    template <typename T> T* child(const char* name) {
        // findChild() searches the whole subtree, so the panel does not matter. When neither
        // search finds the name with this type the result is null, and the tests use it unchecked:
        // renaming a widget means changing its name here too.
        if (T* own = m_window->ticketView()->findChild<T*>(QLatin1String(name))) {
            return own;
        }
        return m_window->findChild<T*>(QLatin1String(name));
    }
    controls::Grid* grid(const char* name) { return child<controls::Grid>(name); }
    void scan(const QString& code);
    QVariant field(const QString& query, const QVariantList& values = {});
    void clickCell(controls::Grid* grid, int row, int column);
    void doubleClickCell(controls::Grid* grid, int row, int column);
    void releaseOnRemove(controls::Grid* grid, int row, int column);
    void pay(const QString& type, const QString& amount);
    void edit(controls::Grid* grid, int row, int column, const QString& typed);

    // Declared in the order they depend on each other, so that destruction in reverse order takes
    // the window down before the database it works on, just as cleanup() does.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<ShopFixture> m_shop;
    std::unique_ptr<SalesWindow> m_window;
    // Ids of the rows that init() adds; the ticket belongs to this customer.
    qint64 m_customer = 0;
    qint64 m_ticket = 0;
};

void TicketEditingTest::init() {
    m_test = std::make_unique<TestDatabase>();
    // A database that cannot be had in this environment skips the test, while one that is there
    // but cannot be made ready fails it. The two must stay apart, or a broken set-up would pass as
    // a missing server.
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<ShopFixture>(m_test->database());
    m_customer = m_shop->customer();
    m_ticket = m_shop->ticket(m_customer);
    m_window = std::make_unique<SalesWindow>(m_test->database(), m_test->messages);
    m_window->resize(1300, 1300);
    m_window->show();
    // The helpers click at the centre of cell rectangles and check focus and visibility, so the
    // window must be on screen and laid out before a test begins.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->customerInfo()->setCustomerId(m_customer);
    // The window reads the ticket here, while it has no lines. A test that adds rows through
    // m_shop afterwards has to call loadTicket() again before the grids show them.
    m_window->loadTicket(m_ticket);
}

// The window goes first because it still writes on its way out when a cell is being edited, which
// needs the database. reset() on an empty pointer does nothing, so a test may already have closed
// the window itself.
void TicketEditingTest::cleanup() {
    m_window.reset();
    m_shop.reset();
    m_test.reset();
}

// Gives the first column of the first row. A failed query and an empty result both come back as an
// invalid QVariant, which reads as 0 or as an empty string, so an expected 0 alone does not prove
// that the row exists.
QVariant TicketEditingTest::field(const QString& query, const QVariantList& values) {
    const auto rows = m_test->database().query(query, values);
    return rows && !rows->eof() ? rows->value(0) : QVariant();
}

// Works as a hand scanner does: the code arrives as single key presses and ends with Enter. The
// click first puts the focus in the box, wherever the previous step left it.
void TicketEditingTest::scan(const QString& code) {
    auto* box = child<QLineEdit>("scanBox");
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, code);
    QTest::keyClick(box, Qt::Key_Return);
}

// The cells are drawn on the grid's viewport, and that is the widget that receives mouse events; a
// click sent to the grid itself would not reach a cell.
void TicketEditingTest::clickCell(controls::Grid* grid, int row, int column) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row, column).center());
}

// A real double click begins with an ordinary click, which selects the cell, so one is sent first.
void TicketEditingTest::doubleClickCell(controls::Grid* grid, int row, int column) {
    clickCell(grid, row, column);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row, column).center());
}

// Sends only the release, with no press before it, because the release over the "Remove" cell is
// what brings up the question. The row is selected beforehand through column 1, so the release is
// the first event on the "Remove" cell itself.
void TicketEditingTest::releaseOnRemove(controls::Grid* grid, int row, int column) {
    grid->setSelectedCell(row, 1);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row, column).center());
}

// Opening the panel fills in the balance due, so the amount is set afterwards and replaces it. A
// failed QVERIFY in a helper leaves only the helper: the test is marked as failed, yet the calling
// function goes on with its next line.
void TicketEditingTest::pay(const QString& type, const QString& amount) {
    QTest::mouseClick(child<QPushButton>("paymentButton"), Qt::LeftButton);
    QVERIFY(child<QWidget>("paymentPanel")->isVisible());
    child<QComboBox>("payTypeBox")->setCurrentText(type);
    child<QLineEdit>("amountBox")->setText(amount);
    QTest::mouseClick(child<QPushButton>("paymentOkButton"), Qt::LeftButton);
}

// Goes the long way round: select the cell, open the editor with F2, type, confirm with Return. It
// expects the cell to be editable; for the other columns the first QVERIFY fails.
void TicketEditingTest::edit(controls::Grid* grid, int row, int column, const QString& typed) {
    clickCell(grid, row, column);
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = child<QLineEdit>("cellEditor");
    QVERIFY(editor->isVisible());
    // F2 opens the editor on the present value, so without selecting it the typed text would be
    // added to the old one.
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QVERIFY(!editor->isVisible());
}

void TicketEditingTest::staysUsableAfterTheDatabaseWasOutOfReach() {
    m_shop->product("R-1", "012345678905", "99.95");
    scan("012345678905");
    controls::Grid* lines = grid("equipmentGrid");
    QCOMPARE(lines->rowCount(), 1);
    // A copy, so that the working settings can be put back whole after the fields below are
    // changed.
    const auto good = m_test->settings().value;
    // Both the file and the server address are spoiled, so the database is lost whichever backend
    // the run uses. The window is not told: it has to find out on its next access.
    m_test->settings().value.file = "/nonexistent-folder/shop.db";
    m_test->settings().value.serverName = "127.0.0.1";
    m_test->settings().value.port = 1;
    scan("012345678905");
    QCOMPARE(m_test->messages.shown.size(), 1); // the fault, told once
    // The panel keeps what it last read, and stays usable.
    QCOMPARE(lines->rowCount(), 1);
    QVERIFY(m_window->ticketView()->isEnabled());
    QVERIFY(m_window->ticketView()->finalizeButton()->isEnabled());

    // With the settings back, the same window must recover without being reopened. The count
    // becomes 2 and not 3, because the scan that failed is dropped and not made up for later.
    m_test->settings().value = good;
    scan("012345678905");
    QCOMPARE(lines->rowCount(), 2);
    QCOMPARE(child<QLineEdit>("scanBox"), QApplication::focusWidget());
    // Still the one message from the failed scan: recovering adds none.
    QCOMPARE(m_test->messages.shown.size(), 1);
}

void TicketEditingTest::scansOneLinePerEnter() {
    const qint64 radio = m_shop->product("R-1", "012345678905", "99.95");
    // Two products now answer to one code. The scan must take a single one, the product added
    // first, so the line below carries R-1 at 99.95 and not R-2 at 10.00.
    m_shop->product("R-2", "012345678905", "10.00"); // the same bar code, added later
    auto* box = child<QLineEdit>("scanBox");
    QCOMPARE(box->text(), "");
    QVERIFY(!box->placeholderText().isEmpty());
    scan("012345678905");
    controls::Grid* lines = grid("equipmentGrid");
    QCOMPARE(lines->rowCount(), 1);
    QCOMPARE(box->text(), ""); // ready for the next scan
    // Needs no WHERE, as the scan above added the only line in the table. The fields show that the
    // line gets its own copy of the product's texts and price.
    const auto line = m_test->database().query("SELECT * FROM salesitem");
    QCOMPARE(line->value(u"partnumber").toString(), "R-1");
    QCOMPARE(line->value(u"modelnumber").toString(), "M-1");
    QCOMPARE(line->value(u"description").toString(), "Product R-1");
    QCOMPARE(line->value(u"quantity").toInt(), 1);
    // Compared in whole cents, 99.95 being 9995, so that no rounding of a fraction can blur the
    // result.
    QCOMPARE(data::Money::fromVariant(line->value(u"price"))->cents(), 9995);

    // Scanning the same code again adds a second line and does not raise the quantity of the
    // first. An unknown code adds nothing and raises no message, so a clerk can simply scan on.
    scan("012345678905");
    QCOMPARE(lines->rowCount(), 2);
    scan("999999999999");
    QCOMPARE(lines->rowCount(), 2);
    QVERIFY(m_test->messages.shown.isEmpty());
    // Stock stays at the 10 that the fixture gives a product: putting a line on the ticket does
    // not touch it, only finalizing does.
    QCOMPARE(field("SELECT qoh FROM product WHERE id = ?", {radio}).toInt(), 10);
    // Two lines at 99.95 make 199.90.
    QCOMPARE(child<QLineEdit>("subtotalBox")->text(), "199.90");
}

void TicketEditingTest::takesAtMostTwelveCharacters() {
    m_shop->product("R-1", "012345678905", "5");
    // Thirteen digits are typed, and the first twelve are the product's bar code. The line appears
    // only if the box drops the last digit; with all thirteen the code would match nothing.
    scan("0123456789059");
    QCOMPARE(grid("equipmentGrid")->rowCount(), 1);
}

void TicketEditingTest::searchesEquipmentByDescription() {
    m_shop->product("R-1", "1", "5");
    m_shop->product("S-2", "2", "6");
    // Only R-1 gets a new description. S-2 keeps the fixture's text, which begins with "Product",
    // so each search below can tell the two apart.
    m_test->database().run(
        "UPDATE product SET description = 'Double-DIN Radio' WHERE partnumber = 'R-1'");
    QTest::mouseClick(child<QPushButton>("equipmentButton"), Qt::LeftButton);
    QVERIFY(child<QWidget>("productLookup")->isVisible());
    controls::Grid* found = grid("productGrid");
    auto* search = child<QLineEdit>("productSearchBox");
    const auto searchFor = [&](const QString& text) {
        search->setText(text);
        QTest::mouseClick(child<QPushButton>("productSearchButton"), Qt::LeftButton);
        return found->rowCount();
    };
    // An empty search lists every product.
    QCOMPARE(searchFor(""), 2);
    // The spaces around the text are dropped and case is ignored, so this finds "Double-DIN
    // Radio".
    QCOMPARE(searchFor("  radio "), 1);
    QCOMPARE(found->cellText(1, 1), "R-1");
    QCOMPARE(found->cellText(1, 6), "10");
    // The pattern asks for a "d" with an "o" somewhere after it. "Double-DIN Radio" has both in
    // that order; in "Product S-2" the only "o" comes before the "d", which leaves one match.
    QCOMPARE(searchFor("d%o"), 1); // the clerk's wildcard keeps its meaning
    QCOMPARE(searchFor("nothing like it"), 0);

    // Cancelling closes the lookup and empties the result list but keeps the search text, so that
    // the clerk can pick up the same search again.
    searchFor("Product");
    QTest::mouseClick(child<QPushButton>("productCancelButton"), Qt::LeftButton);
    QVERIFY(!child<QWidget>("productLookup")->isVisible());
    QCOMPARE(found->rowCount(), 0);
    QCOMPARE(search->text(), "Product");

    QTest::mouseClick(child<QPushButton>("equipmentButton"), Qt::LeftButton);
    searchFor("Product");
    // "Product" now matches S-2 alone, so row 1 is that product. A double click on a result puts
    // it on the ticket and closes the lookup in one step.
    doubleClickCell(found, 1, 4);
    QVERIFY(!child<QWidget>("productLookup")->isVisible());
    QCOMPARE(found->rowCount(), 0);
    QCOMPARE(grid("equipmentGrid")->cellText(1, 2), "S-2");
}

// Each row gives the grid column, the text typed and the text expected from the database. Column 6
// is the quantity, 7 the price and 9 the note.
void TicketEditingTest::editsLinesInPlace_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Quantities are whole numbers: a half goes up, so 2.5 becomes 3 while 2.4 becomes 2. A
    // negative quantity is kept, and text that is no number counts as 0 without a message.
    QTest::newRow("quantity 2.5") << 6 << "2.5"
                                  << "3";
    QTest::newRow("quantity 2.4") << 6 << "2.4"
                                  << "2";
    QTest::newRow("quantity -1") << 6 << "-1"
                                 << "-1";
    QTest::newRow("quantity abc") << 6 << "abc"
                                  << "0";
    // Prices are rounded to cents, so 19.999 becomes 20.00. Reading stops at a comma, which turns
    // 12,50 into 12.00, while a space between digits is skipped, which turns 1 250 into 1250.00.
    QTest::newRow("price 19.999") << 7 << "19.999"
                                  << "20.00";
    QTest::newRow("price 12,50") << 7 << "12,50"
                                 << "12.00";
    QTest::newRow("price 1 250") << 7 << "1 250"
                                 << "1250.00";
    // The spaces at both ends go and the apostrophe stays, which also shows that a quote in the
    // text does not upset the SQL.
    QTest::newRow("note") << 9 << "  it's here "
                          << "it's here";
}

void TicketEditingTest::editsLinesInPlace() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const qint64 line = m_shop->equipment(m_ticket, "49.99", 1);
    m_window->loadTicket(m_ticket);
    edit(grid("equipmentGrid"), 1, column, typed);
    const char* names[] = {"quantity", "price", "note"};
    // Any column other than 6 or 7 is taken as the note, so a data row for a further column needs
    // its own case here.
    const QString name = QLatin1String(names[column == 6 ? 0 : column == 7 ? 1 : 2]);
    // A column name cannot be bound as a parameter, so it is put into the statement from the fixed
    // list above; the id is bound.
    const QVariant value =
        field(QStringLiteral("SELECT %1 FROM salesitem WHERE id = ?").arg(name), {line});
    // A price goes through Money to get its two-decimal text, so that 20 reads as "20.00" and can
    // be compared with the expected string.
    const QString shown =
        column == 7 ? data::Money::fromVariant(value)->toText() : value.toString();
    QCOMPARE(shown, stored);
    QVERIFY(m_test->messages.shown.isEmpty());
}

void TicketEditingTest::replacesTheValueWithATypedKey() {
    const qint64 line = m_shop->equipment(m_ticket, "10", 1);
    m_window->loadTicket(m_ticket);
    controls::Grid* lines = grid("equipmentGrid");
    clickCell(lines, 1, 6);
    // A typed character opens the editor and takes the place of the old value. The quantity was 1,
    // so an editor that kept it would show 15 or 51 and not 5.
    QTest::keyClick(lines, Qt::Key_5);
    auto* editor = child<QLineEdit>("cellEditor");
    QCOMPARE(editor->text(), "5");
    QVERIFY(editor->alignment() & Qt::AlignRight);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(field("SELECT quantity FROM salesitem WHERE id = ?", {line}).toInt(), 5);
    // The line total follows the new quantity at once: 5 at 10.00 is 50.00.
    QCOMPARE(lines->cellText(1, 8), "50.00");
}

void TicketEditingTest::editsOnADoubleClick() {
    m_shop->equipment(m_ticket, "10", 1);
    m_window->loadTicket(m_ticket);
    controls::Grid* lines = grid("equipmentGrid");
    doubleClickCell(lines, 1, 7);
    auto* editor = child<QLineEdit>("cellEditor");
    QVERIFY(editor->isVisible());
    // The editor opens on the price with two decimals, although the line was added as "10".
    QCOMPARE(editor->text(), "10.00");
    // Escape closes the editor, which leaves it free to open again on another column below; the
    // same widget serves both cells and must change its alignment.
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(!editor->isVisible());
    doubleClickCell(lines, 1, 9); // the note is left-aligned
    QVERIFY(editor->isVisible());
    QVERIFY(editor->alignment() & Qt::AlignLeft);
}

// Closing the window with a cell being edited writes what was typed, as leaving the cell does.
void TicketEditingTest::writesTheCellBeingEditedWhenTheWindowCloses() {
    const qint64 line = m_shop->equipment(m_ticket, "10", 1);
    m_window->loadTicket(m_ticket);
    controls::Grid* lines = grid("equipmentGrid");
    clickCell(lines, 1, 6);
    QTest::keyClick(lines, Qt::Key_7);
    // Return is never pressed, so the 7 exists only in the open editor when the window goes.
    QVERIFY(child<QLineEdit>("cellEditor")->hasFocus());
    // Destroys the window while the database in m_test lives on, so the result can still be read.
    // From here on child() and grid() must not be called, as they go through m_window.
    m_window.reset();
    QCOMPARE(field("SELECT quantity FROM salesitem WHERE id = ?", {line}).toInt(), 7);
}

void TicketEditingTest::refusesEditsOutsideTheEditableColumns() {
    m_shop->equipment(m_ticket, "10", 1);
    m_shop->install(m_ticket, "20", 1);
    m_window->loadTicket(m_ticket);
    auto* editor = child<QLineEdit>("cellEditor");
    // These are the equipment columns other than quantity, price and note (6, 7 and 9). In each of
    // them a typed key must open no editor.
    for (const int column : {1, 2, 3, 4, 5, 8, 10}) {
        clickCell(grid("equipmentGrid"), 1, column);
        QTest::keyClick(grid("equipmentGrid"), Qt::Key_7);
        // The column number goes into the failure text, since inside a loop the line alone would
        // not tell which column let the edit through.
        QVERIFY2(!editor->isVisible(), qPrintable(QString::number(column)));
        QVERIFY(!grid("equipmentGrid")->isEditing());
    }
    for (const int column : {1, 2, 5, 7}) {
        clickCell(grid("installGrid"), 1, column);
        QTest::keyClick(grid("installGrid"), Qt::Key_7);
        QVERIFY(!editor->isVisible());
    }
    // The quantity of install work sits in column 3 and is rounded as on equipment lines: 1.5
    // becomes 2, and 2 at 20.00 gives 40.00.
    edit(grid("installGrid"), 1, 3, "1.5");
    QCOMPARE(grid("installGrid")->cellText(1, 3), "2");
    QCOMPARE(grid("installGrid")->cellText(1, 5), "40.00");
}

void TicketEditingTest::addsInstallWorkAtTheChosenCharge() {
    // The first job has both charges, the second none under OURS. In the result list OURS is
    // column 3 and COG column 4, and the column that is double-clicked decides the price.
    m_test->database().run("INSERT INTO labor (Category, description, OURS, COG) VALUES "
                           "('Audio', 'Install radio', 90, 120)");
    m_test->database().run("INSERT INTO labor (Category, description, OURS, COG) VALUES "
                           "('Audio', 'Install speakers', NULL, 45)");
    QTest::mouseClick(child<QPushButton>("installButton"), Qt::LeftButton);
    controls::Grid* found = grid("installWorkGrid");
    child<QLineEdit>("installSearchBox")->setText("install");
    QTest::mouseClick(child<QPushButton>("installSearchButton"), Qt::LeftButton);
    QCOMPARE(found->rowCount(), 2);

    // Column 2 is the description and names no charge. The clerk is told to pick one, the lookup
    // stays open with its results, and nothing goes on the ticket.
    doubleClickCell(found, 1, 2);
    QCOMPARE(m_test->messages.shown, QStringList{"Select OURS or COG pricing box"});
    QVERIFY(child<QWidget>("installLookup")->isVisible());
    QCOMPARE(found->rowCount(), 2);
    QCOMPARE(grid("installGrid")->rowCount(), 0);

    doubleClickCell(found, 1, 4);
    QVERIFY(!child<QWidget>("installLookup")->isVisible());
    controls::Grid* installs = grid("installGrid");
    QCOMPARE(installs->cellText(1, 2), "Install radio");
    QCOMPARE(installs->cellText(1, 4), "120.00");

    // Types no new search text: the search runs on what the box holds from before and has to list
    // both jobs again in the same order, since the calls below go by row number.
    const auto addFromRow = [&](int row, int column) {
        QTest::mouseClick(child<QPushButton>("installButton"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>("installSearchButton"), Qt::LeftButton);
        doubleClickCell(found, row, column);
    };
    addFromRow(1, 3);
    QCOMPARE(installs->cellText(2, 4), "90.00");
    addFromRow(2, 3); // no OURS charge: the line goes on at 0.00, ready to be priced
    QCOMPARE(installs->rowCount(), 3);
    QCOMPARE(installs->cellText(3, 4), "00.00");
    // The three lines add up to 120.00 + 90.00 + 0.00 = 210.00.
    QCOMPARE(child<QLineEdit>("installTotalBox")->text(), "210.00");
}

void TicketEditingTest::takesPayments() {
    m_shop->equipment(m_ticket, "100", 1);
    m_window->loadTicket(m_ticket);
    // One line of 100.00 leaves 108.25 due. The later balances count down from there: 108.25 -
    // 10.00 = 98.25.
    QCOMPARE(child<QLineEdit>("balanceBox")->text(), "108.25");
    pay("Coupon", "10");
    controls::Grid* payments = grid("paymentGrid");
    QCOMPARE(payments->cellText(1, 2), "Coupon");
    QCOMPARE(payments->cellText(1, 3), "10.00");
    QCOMPARE(child<QLineEdit>("balanceBox")->text(), "98.25");
    // After a payment the amount goes back to zero but the payment type stays, so a second payment
    // of the same kind needs only its amount.
    QCOMPARE(child<QLineEdit>("amountBox")->text(), "00.00");
    QCOMPARE(child<QComboBox>("payTypeBox")->currentText(), "Coupon");

    // A negative amount is accepted and raises the balance again: 98.25 + 5.00 = 103.25.
    pay("Coupon", "-5");
    QCOMPARE(child<QLineEdit>("balanceBox")->text(), "103.25");

    // The entry starts at the balance due, below the list's header.
    QTest::mouseClick(child<QPushButton>("paymentButton"), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>("amountBox")->text(), "103.25");
    QVERIFY(child<QWidget>("paymentPanel")->geometry().top() >
            payments->geometry().top() + payments->horizontalHeader()->height());
    QTest::mouseClick(child<QPushButton>("paymentCancelButton"), Qt::LeftButton);
    QVERIFY(!child<QWidget>("paymentPanel")->isVisible());
    // Cancelling drops the amount that was filled in and records nothing, so the list still has
    // the two payments.
    QCOMPARE(child<QLineEdit>("amountBox")->text(), "0");
    QCOMPARE(payments->rowCount(), 2);
    // Enter on nothing due takes no payment of 0.00 in silence.
    pay("Cash", "0");
    QCOMPARE(payments->rowCount(), 2);
    QVERIFY(m_test->messages.shown.constLast().contains("0.00 is not recorded"));

    // Scanning while the panel is open reloads the ticket, which closes the panel.
    QTest::mouseClick(child<QPushButton>("paymentButton"), Qt::LeftButton);
    // No product has this code, so the reload comes from the scan itself and not from a new line.
    scan("nothing");
    QVERIFY(!child<QWidget>("paymentPanel")->isVisible());
}

void TicketEditingTest::refusesAPaymentThatIsNotANumber() {
    pay("Cash", "abc");
    // Text that is no number is refused with a message and writes no row, and the amount goes back
    // to zero. An empty amount below is not recorded either.
    QCOMPARE(m_test->messages.shown.size(), 1);
    QVERIFY(m_test->messages.shown[0].startsWith("The amount must be a number"));
    QCOMPARE(m_shop->count("payment"), 0);
    QCOMPARE(child<QLineEdit>("amountBox")->text(), "00.00");
    pay("Cash", "");
    QCOMPARE(m_shop->count("payment"), 0);
}

void TicketEditingTest::removesLinesAndPayments() {
    m_shop->equipment(m_ticket, "10", 1);
    m_shop->install(m_ticket, "20", 1);
    // The two payments are alike in type and amount, so only the id can show which one was
    // removed.
    const qint64 kept = m_shop->payment(m_ticket, "25", "Visa");
    m_shop->payment(m_ticket, "25", "Visa");
    m_window->loadTicket(m_ticket);
    // The answers are used up in the order of the questions: yes for the equipment, yes for the
    // install work, then no and yes for the payment.
    m_test->messages.yesNoAnswers = {true, true, false, true};

    releaseOnRemove(grid("equipmentGrid"), 1, 10);
    releaseOnRemove(grid("installGrid"), 1, 7);
    // Sent twice for the same row. The first question is answered with no, so the payment must
    // still be there in row 2 to be asked about again.
    releaseOnRemove(grid("paymentGrid"), 2, 4);
    releaseOnRemove(grid("paymentGrid"), 2, 4);
    QCOMPARE(m_test->messages.asked,
             (QStringList{"Remove   1) KD-1?", "Remove   1) Install radio?",
                          "Remove   2=> Visa of 25.00?", "Remove   2=> Visa of 25.00?"}));
    QCOMPARE(m_shop->count("salesitem"), 0);
    QCOMPARE(m_shop->count("saleslabor"), 0);
    QCOMPARE(m_shop->count("payment"), 1);
    // The first cell of a payment row carries the payment's id as item data; the one left must be
    // the first of the pair.
    QCOMPARE(grid("paymentGrid")->cellItemData(1, 1), kept);
}

void TicketEditingTest::removesWithTheDeleteKey() {
    m_shop->equipment(m_ticket, "10", 1);
    m_shop->payment(m_ticket, "25", "Visa");
    m_window->loadTicket(m_ticket);
    // The no comes first, so the first Delete must leave the line alone and the second, on the row
    // that is still selected, must remove it.
    m_test->messages.yesNoAnswers = {false, true, true};
    controls::Grid* lines = grid("equipmentGrid");
    // Key events are handled by the grid that has the focus, and Delete acts on its selected row,
    // so both are set before the key is sent.
    lines->setFocus();
    lines->setSelectedCell(1, 2);
    QTest::keyClick(lines, Qt::Key_Delete);
    QCOMPARE(m_shop->count("salesitem"), 1);
    QTest::keyClick(lines, Qt::Key_Delete);
    QCOMPARE(m_shop->count("salesitem"), 0);
    controls::Grid* payments = grid("paymentGrid");
    payments->setFocus();
    payments->setSelectedCell(1, 1);
    QTest::keyClick(payments, Qt::Key_Delete);
    QCOMPARE(m_shop->count("payment"), 0);
    QCOMPARE(m_test->messages.asked, (QStringList{"Remove   1) KD-1?", "Remove   1) KD-1?",
                                                  "Remove   1=> Visa of 25.00?"}));
}

void TicketEditingTest::offersRemoveToAssistiveTechnology() {
    m_shop->install(m_ticket, "40", 1);
    m_window->loadTicket(m_ticket);
    m_test->messages.yesNoAnswers = {true};
    // An empty grid is still found by its headers.
    QAccessibleInterface* empty = QAccessible::queryAccessibleInterface(grid("paymentGrid"));
    QCOMPARE(empty->tableInterface()->rowCount(), 0);
    QCOMPARE(empty->tableInterface()
                 ->cellAt(0, 1)
                 ->tableCellInterface()
                 ->columnHeaderCells()
                 .value(0)
                 ->text(QAccessible::Name),
             "Description");
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid("installGrid"));
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->tableInterface()->rowCount(), 1);
    // Index 6 is column 7 of the install grid, the "Remove" column.
    QAccessibleTableCellInterface* header =
        table->tableInterface()->cellAt(0, 6)->tableCellInterface();
    QCOMPARE(header->columnHeaderCells().value(0)->text(QAccessible::Name), "Remove");
    // The first cell holds the row number and must offer no action; only the "Remove" cell does.
    QAccessibleInterface* note = table->tableInterface()->cellAt(0, 0);
    QCOMPARE(note->text(QAccessible::Name), "1");
    QVERIFY(note->actionInterface()->actionNames().isEmpty());
    QAccessibleInterface* remove = table->tableInterface()->cellAt(0, 6);
    QCOMPARE(remove->text(QAccessible::Name), "Remove");
    QCOMPARE(remove->actionInterface()->actionNames(), QStringList{"Remove"});
    remove->actionInterface()->doAction("Remove");
    // Retried for a while, because the action may be carried out only after doAction() has
    // returned. The question is asked here just as it is for a mouse click.
    QTRY_COMPARE(m_shop->count("saleslabor"), 0);
    QCOMPARE(m_test->messages.asked.size(), 1);
    QVERIFY(m_test->messages.asked.first().startsWith("Remove   1"));

    // A closed ticket's rows have no "Remove" cell, so nothing to offer.
    m_shop->install(m_ticket, "40", 1);
    // Closes the ticket directly in the table, without the window taking part, so it has to be
    // loaded again. The install line is added anew because the first one was removed above.
    m_test->database().run("UPDATE sales SET status = 'Close'", {});
    m_window->loadTicket(m_ticket);
    table = QAccessible::queryAccessibleInterface(grid("installGrid"));
    QVERIFY(table->tableInterface()->cellAt(0, 6)->actionInterface()->actionNames().isEmpty());
}

void TicketEditingTest::finalizesOnlyWhatTheClerkMayFinalize() {
    m_window->loadTicket(m_ticket);
    QList<clerks::Permission> asked;
    // Records each permission asked for and refuses it. The list must hold Finalize exactly once,
    // and a refusal has to end the matter before the closing question.
    m_window->setPermit([&](clerks::Permission action) {
        asked.append(action);
        return false; // not allowed, and no manager approved it
    });
    QTest::mouseClick(m_window->ticketView()->finalizeButton(), Qt::LeftButton);
    QCOMPARE(asked, QList<clerks::Permission>{clerks::Permission::Finalize});
    QVERIFY(m_test->messages.asked.isEmpty()); // not even asked to confirm
    QCOMPARE(field("SELECT status FROM sales WHERE id = ?", {m_ticket}).toString(), "Open");
}

void TicketEditingTest::asksBeforeAPriceBelowCost() {
    const qint64 product = m_shop->product("R-1", "1", "10", 5);
    // Sets the cost to 6 under a price of 10, and the line refers to the product by its part
    // number, which is how its cost can be found when the price is edited.
    QVERIFY(
        !m_test->database().run("UPDATE product SET cost = 6 WHERE id = ?", {product}).failed());
    const qint64 line = m_shop->equipment(m_ticket, "10", 1, "R-1");
    m_window->loadTicket(m_ticket);
    QList<clerks::Permission> asked;
    m_window->setPermit([&](clerks::Permission action) {
        asked.append(action);
        return false;
    });
    controls::Grid* lines = grid("equipmentGrid");
    // Returns the price stored in the database after the edit and not the text in the editor, so a
    // refused price shows up as the old one.
    const auto typePrice = [&](const char* price) {
        doubleClickCell(lines, 1, 7);
        auto* editor = child<QLineEdit>("cellEditor");
        editor->setText(QString::fromLatin1(price));
        QTest::keyClick(editor, Qt::Key_Return);
        return data::Money::fromVariant(field("SELECT price FROM salesitem WHERE id = ?", {line}))
            ->toText();
    };
    // The limit lies strictly below cost: 6.00 equals the cost and passes, while 5.99 asks for
    // approval, is refused and leaves 6.00 in place.
    QCOMPARE(typePrice("6.00"), "6.00"); // at cost: no one asked
    QVERIFY(asked.isEmpty());
    QCOMPARE(typePrice("5.99"), "6.00"); // below cost and not approved: the price stays
    QCOMPARE(asked, QList<clerks::Permission>{clerks::Permission::PriceBelowCost});
    QCOMPARE(lines->cellText(1, 7), "06.00"); // as the price column shows it
}

void TicketEditingTest::finalizesAndLowersStock() {
    // The stock figures are chosen with the lines below: R-1 is on two lines, once with spaces
    // around it, and both count, 5 - 2 = 3. S-2 sells all 5 on one line and reaches 0. T-3 has
    // none and goes to -1, so a lack of stock does not hold up the sale. NO-SUCH matches no
    // product and is passed over without a message.
    const qint64 twice = m_shop->product("R-1", "1", "10", 5);
    const qint64 once = m_shop->product("S-2", "2", "10", 5);
    const qint64 empty = m_shop->product("T-3", "3", "10", 0);
    m_shop->equipment(m_ticket, "10", 1, "R-1");
    m_shop->equipment(m_ticket, "10", 1, " R-1 ");
    m_shop->equipment(m_ticket, "10", 5, "S-2");
    m_shop->equipment(m_ticket, "10", 1, "T-3");
    m_shop->equipment(m_ticket, "10", 1, "NO-SUCH");
    m_window->loadTicket(m_ticket);

    // Answered with no first: the ticket stays open, and the second click has to ask again.
    m_test->messages.yesNoAnswers = {false};
    QTest::mouseClick(m_window->ticketView()->finalizeButton(), Qt::LeftButton);
    // The pattern 0000 pads the ticket number with zeros to four digits, so ticket 1 is asked
    // about as 0001.
    const QString question =
        QStringLiteral("Close ticket # %1? Ticket will be locked out once closed.")
            .arg(data::formatNumber(m_ticket, u"0000"));
    QCOMPARE(m_test->messages.asked, QStringList{question});
    QCOMPARE(field("SELECT status FROM sales WHERE id = ?", {m_ticket}).toString(), "Open");

    m_test->messages.yesNoAnswers = {true};
    QTest::mouseClick(m_window->ticketView()->finalizeButton(), Qt::LeftButton);
    QCOMPARE(field("SELECT status FROM sales WHERE id = ?", {m_ticket}).toString(), "Close");
    QCOMPARE(field("SELECT qoh FROM product WHERE id = ?", {twice}).toInt(), 3);
    QCOMPARE(field("SELECT qoh FROM product WHERE id = ?", {once}).toInt(), 0); // 5 sold
    QCOMPARE(field("SELECT qoh FROM product WHERE id = ?", {empty}).toInt(), -1);
    QVERIFY(m_test->messages.shown.isEmpty());

    controls::Grid* list = grid("ticketList");
    QCOMPARE(list->cellText(1, 2), "Close");
    QCOMPARE(list->cellText(1, 7), "");
    // The closed ticket stays the current one and in view, but its panel is disabled. The print
    // button must still work, because a closed ticket can be printed.
    QCOMPARE(m_window->currentSalesId(), m_ticket);
    QVERIFY(m_window->ticketView()->isVisible());
    QVERIFY(!m_window->ticketView()->isEnabled());
    QVERIFY(child<QPushButton>("printTicketButton")->isEnabled());
    QCOMPARE(grid("equipmentGrid")->cellText(1, 10), "");
    for (const char* box : {"yearBox", "makeBox", "modelBox"}) {
        QVERIFY2(child<QLineEdit>(box)->isReadOnly(), box);
    }
    QVERIFY(child<QPlainTextEdit>("noteBox")->isReadOnly());
    // A value set on a closed ticket's box by any other means is refused by the ticket.
    child<QLineEdit>("makeBox")->setText("Changed");
    QVERIFY(field("SELECT make FROM sales WHERE id = ?", {m_ticket}).toString() != "Changed");
    // Drops any message that the refused change brought up.
    m_test->messages.shown.clear();
    // A scan typed next lands on the Print Ticket button, never in the customer's record.
    QCOMPARE(QApplication::focusWidget(), child<QPushButton>("printTicketButton"));
    const QVariant lastName = field("SELECT lastname FROM customer WHERE id = ?", {m_customer});
    // Types into whatever holds the focus, as a scanner would, and the customer's name must come
    // out unchanged.
    QTest::keyClicks(QApplication::focusWidget(), "700000000028");
    QCOMPARE(field("SELECT lastname FROM customer WHERE id = ?", {m_customer}), lastName);
}

void TicketEditingTest::keepsEverythingWhenFinalizingFails() {
    // The two databases write triggers differently: Postgres needs a function first and then the
    // trigger that calls it, SQLite takes the body in the trigger itself. Both refuse an update of
    // the product BAD with the same text.
    const bool postgres = m_test->settings().value.backend == data::Backend::Postgres;
    const QStringList trigger =
        postgres ? QStringList{"CREATE FUNCTION refuse_bad() RETURNS trigger AS $$ BEGIN "
                               "RAISE EXCEPTION 'stock update refused'; END $$ LANGUAGE plpgsql",
                               "CREATE TRIGGER refuse_bad BEFORE UPDATE ON product FOR EACH ROW "
                               "WHEN (NEW.partnumber = 'BAD') EXECUTE FUNCTION refuse_bad()"}
                 : QStringList{"CREATE TRIGGER refuse_bad BEFORE UPDATE ON product "
                               "WHEN NEW.partnumber = 'BAD' BEGIN "
                               "SELECT RAISE(ABORT, 'stock update refused'); END"};
    for (const QString& statement : trigger) {
        QVERIFY(!m_test->database().run(statement).failed());
    }
    // The trigger acts on updates only, so both products can still be added; the refusal comes
    // when finalizing lowers the stock of BAD.
    const qint64 good = m_shop->product("R-1", "1", "10", 5);
    const qint64 bad = m_shop->product("BAD", "2", "10", 5);
    m_shop->equipment(m_ticket, "10", 1, "R-1");
    m_shop->equipment(m_ticket, "10", 1, "BAD");
    m_window->loadTicket(m_ticket);
    m_test->messages.yesNoAnswers = {true};
    QTest::mouseClick(m_window->ticketView()->finalizeButton(), Qt::LeftButton);

    QCOMPARE(m_test->messages.shown.size(), 1);
    QCOMPARE(m_test->messages.shown[0], "stock update refused");
    QCOMPARE(field("SELECT status FROM sales WHERE id = ?", {m_ticket}).toString(), "Open");
    // R-1 could have been lowered without trouble, yet it must stay at 5. The status and the stock
    // of all lines change together or not at all.
    QCOMPARE(field("SELECT qoh FROM product WHERE id = ?", {good}).toInt(), 5);
    QCOMPARE(field("SELECT qoh FROM product WHERE id = ?", {bad}).toInt(), 5);
    QVERIFY(m_window->ticketView()->isEnabled());
    QCOMPARE(grid("equipmentGrid")->cellText(1, 10), "Remove");
}

void TicketEditingTest::writesTheVehicleAndNoteAsTyped() {
    auto* year = child<QLineEdit>("yearBox");
    year->setFocus();
    QStringList written;
    // The table is read after each key, so the list shows that every key press is written at once,
    // without Enter or a change of focus.
    for (const QChar digit : QStringLiteral("2008")) {
        QTest::keyClick(year, digit.toLatin1());
        written.append(field("SELECT year FROM sales WHERE id = ?", {m_ticket}).toString());
    }
    QCOMPARE(written, (QStringList{"2", "20", "200", "2008"}));
    // The make keeps its outer spaces, unlike the note below.
    QTest::keyClicks(child<QLineEdit>("makeBox"), " Ford ");
    QCOMPARE(field("SELECT make FROM sales WHERE id = ?", {m_ticket}).toString(), " Ford ");

    // The note loses the spaces at both ends but not the line break before the last two, so the
    // stored text still ends in a newline.
    child<QPlainTextEdit>("noteBox")->setPlainText("  first line\nsecond line\n  ");
    QCOMPARE(field("SELECT note FROM sales WHERE id = ?", {m_ticket}).toString(),
             "first line\nsecond line\n");
    // Loading fills the boxes again, and that must not write an altered value back to the ticket.
    m_window->loadTicket(m_ticket);
    QCOMPARE(year->text(), "2008");
    QCOMPARE(field("SELECT year FROM sales WHERE id = ?", {m_ticket}).toString(), "2008");
}

// Supplies main() with the application object that widgets need. The moc include has to follow
// because the class is defined in this source file.
QTEST_MAIN(TicketEditingTest)
#include "tst_ticket_editing.moc"
