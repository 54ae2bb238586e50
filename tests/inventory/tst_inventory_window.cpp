/*
 * Drives a real inventory window with mouse and key events and checks the boxes, the list, the
 * messages and the database after them. Before each test init builds a new database, a fixture
 * with products R-1 and S-2, and the window; cleanup takes them down in reverse. Most tests open
 * R-1 with choose, type with retype, and then leave the box by Return, a focus change or an
 * emitted editingFinished. Typing alone must not write anything, so the tests look at stored
 * values before and after that step. Messages and questions land in the test database's messages
 * object, which also supplies the answers to yes/no questions.
 */
#include "controls/Grid.h"
#include "controls/Splitter.h"
#include "data/Money.h"
#include "inventory/gui/BarcodeView.h"
#include "inventory/gui/InventoryWindow.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using inventory::InventoryWindow;
using testsupport::ShopFixture;
using testsupport::TestDatabase;

// The inventory window driven as a clerk drives it.
class InventoryWindowTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void listsEveryProductAndLoadsTheChosenOne();
    void writesAFieldOnceWhenTheClerkLeavesIt();
    void keepsTheRowWhenAValueIsRefused();
    void asksOncePerProductBeforeAChange();
    void keepsWhatIsTypedAcrossAnApproval();
    void asksForTheStockCommandsPermissions();
    void writesANewQuantityOnHandAsOneMovement();
    void writesTheBoxBeingTypedInWhenTheWindowCloses();
    void marksAProductSoldBelowZero();
    void waitsForANumberStillBeingTyped_data();
    void waitsForANumberStillBeingTyped();
    void showsWhatIsStoredWhenTheClerkLeavesABox_data();
    void showsWhatIsStoredWhenTheClerkLeavesABox();
    void keepsTheDescriptionWhenAWholeTextIsRefused();
    void givesAnEmptiedPartNumberANewOne();
    void takesOpenTicketLinesAlongWhenTheClerkLeavesThePartNumber();
    void addsNewItemsAndOpensTheLast();
    void removesThroughTheRemoveCell();
    void refusesALabelItCannotEncode();
    void previewsTheLabelAndPrintsItFromThere();
    void opensWithTheSplitterWhereItWasLeft();

private:
    // Finds a widget by its object name, so renaming one in the window breaks the tests at run
    // time and not at compile time. The result is null when no child has both that name and that
    // type.
    template <typename T> T* child(const char* name) {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    controls::Grid* grid() { return child<controls::Grid>("stockGrid"); }
    QLineEdit* box(const char* name) { return child<QLineEdit>(name); }
    QVariant stored(const QString& column);
    void choose(int row);
    void retype(QLineEdit* box, const QString& text, QStringList* written = nullptr,
                const QString& column = {});

    // Members are destroyed in reverse order, so the window and the fixture, which were built on
    // the database, must stay declared after it.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<ShopFixture> m_shop;
    std::unique_ptr<InventoryWindow> m_window;
    // The id of product R-1, which is the row that stored() reads.
    qint64 m_radio = 0;
};

// Qt Test calls this before each test function and each data row, so no test sees another's
// products. A skip or failure here keeps the test itself from running.
void InventoryWindowTest::init() {
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<ShopFixture>(m_test->database());
    // The tests count on these values: R-1 is grid row 1 with price 99.95 and 10 on hand, S-2 is
    // row 2 with price 10.00 and 4 on hand.
    m_radio = m_shop->product("R-1", "012345678905", "99.95", 10);
    m_shop->product("S-2", "222", "10", 4);
    m_window = std::make_unique<InventoryWindow>(m_test->database(), m_test->messages);
    m_window->resize(1100, 700);
    m_window->show();
    // Visibility, focus and mouse positions mean little before the window is on the screen, so the
    // tests wait for that.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void InventoryWindowTest::cleanup() {
    // The window goes first, while the database it works on is still there. Resetting an empty
    // pointer does nothing, so this also copes with an init that stopped early and with a test
    // that has already closed the window.
    m_window.reset();
    m_shop.reset();
    m_test.reset();
}

// Reads one column of R-1 straight from the database, whatever product the window shows. A column
// name cannot be bound as a parameter, so it is put into the text of the query; the id is bound.
// The result is an invalid QVariant when the query fails or the row is gone.
QVariant InventoryWindowTest::stored(const QString& column) {
    const auto rows = m_test->database().query(
        QStringLiteral("SELECT %1 FROM product WHERE id = ?").arg(column), {m_radio});
    return rows && !rows->eof() ? rows->value(0) : QVariant();
}

// Opens a product as a clerk would, by a click and then a double click. Rows count from 1, and
// column 2 is used because column 7 is the Remove cell.
void InventoryWindowTest::choose(int row) {
    const QPoint at = grid()->cellRect(row, 2).center();
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, at);
}

// Replaces the text key by key and stays in the box, so the caller decides how it is left. Taking
// the focus also makes the box edited before it lose the focus, which writes that one. With
// `written`, the stored amount is noted after each typed character; `column` must then name a
// column that holds an amount, since the result is dereferenced. Characters go through Latin-1, so
// other text cannot be typed this way.
void InventoryWindowTest::retype(QLineEdit* box, const QString& text, QStringList* written,
                                 const QString& column) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar c : text) {
        QTest::keyClick(box, c.toLatin1());
        if (written) {
            written->append(data::Money::fromVariant(stored(column))->toText());
        }
    }
}

void InventoryWindowTest::listsEveryProductAndLoadsTheChosenOne() {
    QCOMPARE(grid()->rowCount(), 2);
    // The first column shows 1 and carries the product's database id as its item data, which is
    // what currentProductId is compared with in other tests.
    QCOMPARE(grid()->cellText(1, 1), "1");
    QCOMPARE(grid()->cellItemData(1, 1), m_radio);
    QCOMPARE(grid()->cellText(1, 2), "M-1");
    QCOMPARE(grid()->cellText(1, 3), "Product R-1");
    QCOMPARE(grid()->cellText(1, 4), "10");
    QCOMPARE(grid()->cellText(1, 5), "10");
    QCOMPARE(grid()->cellText(1, 6), "99.95");
    QCOMPARE(grid()->cellText(2, 6), "10.00");
    QCOMPARE(grid()->cellText(1, 7), "Remove");
    for (const int number : {4, 5, 6}) { // on hand, available and price line up on the right
        // The grid counts columns from 1 and the Qt model from 0, so grid cell (1, 4) is model
        // index (0, 3).
        const QModelIndex cell = grid()->model()->index(0, number - 1);
        QVERIFY(grid()->model()->data(cell, Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    }
    QVERIFY(!child<QWidget>("productDetailPane")->isVisible());

    choose(1);
    QVERIFY(child<QWidget>("productDetailPane")->isVisible());
    QCOMPARE(m_window->currentProductId(), m_radio);
    QCOMPARE(box("upcBox")->text(), "012345678905");
    QCOMPARE(box("partNumberBox")->text(), "R-1");
    QCOMPARE(box("priceBox")->text(), "99.95");
    QCOMPARE(box("onHandBox")->text(), "10");
    QCOMPARE(box("grossMarginBox")->text(), "   "); // no margin stored
    QCOMPARE(child<QPlainTextEdit>("descriptionBox")->toPlainText(), "Product R-1");
    QCOMPARE(child<inventory::BarcodeView>("barcodeView")->framedCode(), "*012345678905*");
    QCOMPARE(child<inventory::BarcodeView>("barcodeView")->accessibleDescription(),
             "012345678905 - [ M-1 ]   Product R-1");
    QVERIFY(stored("gm").isNull()); // showing the blanks wrote nothing

    // Enter on a row opens it too.
    grid()->setFocus();
    grid()->setSelectedCell(2, 1);
    QTest::keyClick(grid(), Qt::Key_Return);
    QCOMPARE(box("partNumberBox")->text(), "S-2");
    QVERIFY(m_test->messages.shown.isEmpty());
}

// A field is written when the clerk leaves it, as one change and one row of the trail, from what
// it held when the clerk came to what it holds then; the list shows it at once.
void InventoryWindowTest::writesAFieldOnceWhenTheClerkLeavesIt() {
    choose(1);
    QStringList written;
    retype(box("priceBox"), "12.5", &written, "price");
    // One entry for each of the four keys in "12.5", all with the old price: nothing was written
    // while typing.
    QCOMPARE(written, (QStringList{"99.95", "99.95", "99.95", "99.95"}));
    QTest::keyClick(box("priceBox"), Qt::Key_Return);
    QCOMPARE(data::Money::fromVariant(stored("price"))->toText(), "12.50");
    QCOMPARE(grid()->cellText(1, 6), "12.50");
    auto trail = m_test->database().query(
        "SELECT oldvalue, newvalue FROM audit WHERE action = 'price changed' AND product = ?",
        {m_radio});
    // A single row from 99.95 to 12.50 shows that the half-typed values 1, 12 and 12. never
    // reached the trail.
    QCOMPARE(trail->count(), 1);
    QCOMPARE(trail->value(0).toString(), "99.95");
    QCOMPARE(trail->value(1).toString(), "12.50");
    retype(box("onHandBox"), "7");
    QCOMPARE(grid()->cellText(1, 4), "10");
    QTest::keyClick(box("onHandBox"), Qt::Key_Return);
    QCOMPARE(grid()->cellText(1, 4), "7");
    retype(box("categoryBox"), "Audio");
    QVERIFY(stored("category").toString() != "Audio");
    auto* description = child<QPlainTextEdit>("descriptionBox");
    description->setFocus(); // leaving the category for the description writes it
    QCOMPARE(stored("category").toString(), "Audio");
    description->selectAll();
    QTest::keyClicks(description, "Radio");
    // Return would only start a new line in a multi-line text box, so the description is left by
    // moving the focus.
    box("categoryBox")->setFocus();
    QCOMPARE(stored("description").toString(), "Radio");
    QCOMPARE(grid()->cellText(1, 3), "Radio");
    QVERIFY(m_test->messages.shown.isEmpty());
}

// A quantity on hand typed but not yet left is written when the window closes, as leaving the box
// does.
void InventoryWindowTest::writesTheBoxBeingTypedInWhenTheWindowCloses() {
    choose(1);
    retype(box("onHandBox"), "4");
    // Makes sure the box has not been left yet, so the write checked below can come only from
    // closing the window.
    QVERIFY(box("onHandBox")->hasFocus());
    m_window.reset();
    QCOMPARE(stored("qoh").toInt(), 4);
}

// Editing a product, and its quantity on hand apart, needs the role's leave (or a manager's),
// asked once for the product shown; refused, the stored value stays.
// Each stock command asks for its permission first; refused, no window opens.
void InventoryWindowTest::asksForTheStockCommandsPermissions() {
    QList<clerks::Permission> asked;
    m_window->setPermit([&](clerks::Permission action) {
        asked.append(action);
        return false;
    });
    for (const char* name :
         {"suppliersAction", "reorderAction", "receiveAction", "walkInAction", "countAction"}) {
        auto* action = m_window->findChild<QAction*>(QLatin1String(name));
        QVERIFY2(action, name);
        action->trigger();
    }
    using clerks::Permission;
    // One request per command, in the order triggered: suppliers asks for EditProducts, the
    // reorder, receive and walk-in commands for ReceiveStock, and the count for AdjustStock.
    QCOMPARE(asked, (QList<Permission>{Permission::EditProducts, Permission::ReceiveStock,
                                       Permission::ReceiveStock, Permission::ReceiveStock,
                                       Permission::AdjustStock}));
    QCOMPARE(m_shop->count(QStringLiteral("purchaseorder")), 0); // no walk-in was started
}

void InventoryWindowTest::asksOncePerProductBeforeAChange() {
    QList<clerks::Permission> asked;
    bool allowed = false;
    // The answer is captured by reference, so changing `allowed` further down changes what the
    // same callback returns.
    m_window->setPermit([&](clerks::Permission action) {
        asked.append(action);
        return allowed;
    });
    choose(1);
    box("priceBox")->setFocus();
    // Puts the cursor at the end without selecting anything. An accepted 9 would give 99.959, so
    // the unchanged 99.95 shows that the key was refused.
    box("priceBox")->end(false);
    QTest::keyClick(box("priceBox"), '9');
    QCOMPARE(asked, QList<clerks::Permission>{clerks::Permission::EditProducts});
    QCOMPARE(box("priceBox")->text(), "99.95");
    QCOMPARE(data::Money::fromVariant(stored("price"))->cents(), 9995);

    // A refusal is not remembered, so the next key asks for EditProducts again. That approval then
    // covers both price and cost, and one for AdjustStock covers both changes of the quantity,
    // which makes three requests in all.
    allowed = true;
    retype(box("priceBox"), "12.5");
    retype(box("costBox"), "7");
    retype(box("onHandBox"), "8");
    QTest::keyClick(box("onHandBox"), Qt::Key_Return);
    retype(box("onHandBox"), "9");
    QTest::keyClick(box("onHandBox"), Qt::Key_Return);
    using Asked = QList<clerks::Permission>;
    QCOMPARE(asked, (Asked{clerks::Permission::EditProducts, clerks::Permission::EditProducts,
                           clerks::Permission::AdjustStock}));
    QCOMPARE(data::Money::fromVariant(stored("price"))->cents(), 1250);
    QCOMPARE(stored("qoh").toInt(), 9);
    // Another clerk signs in at this window: the leave was the last clerk's, and is asked again.
    m_window->forgetApprovals();
    retype(box("priceBox"), "13");
    QTest::keyClick(box("priceBox"), Qt::Key_Return);
    // The three requests from before and one new one for EditProducts, although the same product
    // is still shown.
    QCOMPARE(asked.size(), 4);
    QCOMPARE(asked.last(), clerks::Permission::EditProducts);
}

// A manager's approval, asked at the first key, takes the focus from the box for a while: the box
// keeps what the clerk types, and the whole of it is written once, when the clerk leaves.
void InventoryWindowTest::keepsWhatIsTypedAcrossAnApproval() {
    m_window->setPermit([&](clerks::Permission) {
        QLineEdit* price = box("priceBox");
        // Moving the focus away and back looks to the price box like being left. It must not take
        // that for the end of the edit, or an unfinished price would be written while the approval
        // is pending.
        box("costBox")->setFocus(); // the approval window has the focus meanwhile
        price->setFocus();
        return true;
    });
    choose(1);
    retype(box("priceBox"), "89.99");
    QCOMPARE(box("priceBox")->text(), "89.99");
    QCOMPARE(data::Money::fromVariant(stored("price"))->cents(), 9995);
    QTest::keyClick(box("priceBox"), Qt::Key_Return);
    QCOMPARE(data::Money::fromVariant(stored("price"))->cents(), 8999);
    QCOMPARE(box("priceBox")->text(), "89.99");
    // Counts the price changes of all products, so a write caused by the focus moving away would
    // make it 2.
    QCOMPARE(m_test->database()
                 .query("SELECT count(*) FROM audit WHERE action = 'price changed'")
                 ->value(0)
                 .toInt(),
             1);
}

void InventoryWindowTest::writesANewQuantityOnHandAsOneMovement() {
    choose(1);
    auto* reason = child<QComboBox>("stockReasonBox");
    // Chosen by its stored value and not by its visible label, and before the quantity is written,
    // because the movement takes its reason from this box.
    reason->setCurrentIndex(reason->findData("damaged"));
    retype(box("onHandBox"), "7");
    QTest::keyClick(box("onHandBox"), Qt::Key_Return);
    QCOMPARE(stored("qoh").toInt(), 7);
    auto moves = m_test->database().query(
        "SELECT change, reason FROM stockmove WHERE product = ? ORDER BY id", {m_radio});
    QCOMPARE(moves->count(), 2); // the opening balance, then the damaged units
    moves->moveNext();
    // The box holds the new total and the ledger the difference: 7 - 10 = -3.
    QCOMPARE(moves->value(u"change").toInt(), -3);
    QCOMPARE(moves->value(u"reason").toString(), "damaged");
    auto* listed = child<QTableWidget>("stockMovesGrid"); // newest first
    QCOMPARE(listed->rowCount(), 2);
    QCOMPARE(listed->item(0, 1)->text(), "-3");
    QCOMPARE(listed->item(0, 2)->text(), "damaged");
    QCOMPARE(listed->item(1, 1)->text(), "+10");
    QTest::keyClick(box("onHandBox"), Qt::Key_Return); // the same quantity again: no movement
    // Counts the whole table: two movements of R-1 and the opening balance of S-2.
    QCOMPARE(m_test->database().query("SELECT count(*) FROM stockmove")->value(0).toInt(), 3);
}

void InventoryWindowTest::marksAProductSoldBelowZero() {
    QVERIFY(!grid()->cell(1, 4).back.isValid()); // 10 on hand: as any row
    choose(1);
    retype(box("onHandBox"), "-2");
    QTest::keyClick(box("onHandBox"), Qt::Key_Return);
    QCOMPARE(grid()->cellText(1, 4), "-2");
    // An invalid background means the cell has no colour of its own. Below zero the part number
    // cell is coloured as well as the quantity, while the other product's row stays as it was.
    QVERIFY(grid()->cell(1, 4).back.isValid());
    QVERIFY(grid()->cell(1, 2).back.isValid());
    QVERIFY(!grid()->cell(2, 4).back.isValid());
}

void InventoryWindowTest::keepsTheRowWhenAValueIsRefused() {
    choose(1);
    box("priceBox")->setFocus();
    box("priceBox")->end(false);
    QTest::keyClick(box("priceBox"), 'x');
    // The letter is let into the box, and the value is judged as a whole on leaving. Then a single
    // message appears and the box goes back to the stored price.
    QCOMPARE(box("priceBox")->text(), "99.95x");
    QVERIFY(m_test->messages.shown.isEmpty()); // said when the clerk leaves the box
    QTest::keyClick(box("priceBox"), Qt::Key_Return);
    QCOMPARE(m_test->messages.shown,
             QStringList{"The price must be a number, like 12.50; it was not changed."});
    QCOMPARE(box("priceBox")->text(), "99.95");
    QCOMPARE(data::Money::fromVariant(stored("price"))->cents(), 9995);
    QCOMPARE(grid()->cellText(1, 6), "99.95");
}

// Each text passes through a state that is not a number yet, such as ".", "-" or "-.". The type of
// the last column picks the comparison: an int for a count, a text for an amount.
void InventoryWindowTest::waitsForANumberStillBeingTyped_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("amount from its point") << "priceBox"
                                           << "price"
                                           << ".99" << QVariant("0.99");
    QTest::newRow("negative count") << "onHandBox"
                                    << "qoh"
                                    << "-5" << QVariant(-5);
    QTest::newRow("negative amount") << "costBox"
                                     << "cost"
                                     << "-.5" << QVariant("-0.50");
}

void InventoryWindowTest::waitsForANumberStillBeingTyped() {
    QFETCH(QString, box);
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    choose(1);
    // The fetched variables `box` and `stored` hide the methods of the same names, hence the calls
    // through this->.
    retype(this->box(qPrintable(box)), typed);
    QVERIFY2(m_test->messages.shown.isEmpty(), qPrintable(m_test->messages.shown.join('|')));
    QCOMPARE(this->box(qPrintable(box))->text(), typed);         // no key was lost
    QTest::keyClick(this->box(qPrintable(box)), Qt::Key_Return); // written on leaving
    const QVariant value = this->stored(column);
    if (stored.typeId() == QMetaType::Int) {
        QCOMPARE(value.toInt(), stored.toInt());
    } else {
        QCOMPARE(data::Money::fromVariant(value)->toText(), stored.toString());
    }
}

void InventoryWindowTest::showsWhatIsStoredWhenTheClerkLeavesABox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("messages");
    // `shown` is expected in the box and, as text, in the database. 19.999 rounds to 20.00 and is
    // kept, while a refused entry puts back 99.95 with one message. An emptied box stores no value
    // without a message and then shows three spaces.
    QTest::newRow("rounded to the cent") << "19.999"
                                         << "20.00" << 0;
    QTest::newRow("refused letter") << "19.99x"
                                    << "99.95" << 1;
    QTest::newRow("only a sign") << "-"
                                 << "99.95" << 1;
    QTest::newRow("emptied: no value, shown as a loaded one") << ""
                                                              << "   " << 0;
}

void InventoryWindowTest::showsWhatIsStoredWhenTheClerkLeavesABox() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, messages);
    choose(1);
    QLineEdit* price = box("priceBox");
    retype(price, typed);
    Q_EMIT price->editingFinished(); // the clerk leaves the box
    QCOMPARE(price->text(), shown);
    QCOMPARE(m_test->messages.shown.size(), messages);
    const auto stored = data::Money::fromVariant(this->stored("price"));
    // A missing price is turned into the same three spaces the box shows, so one comparison covers
    // stored and empty values.
    QCOMPARE(stored ? stored->toText() : QStringLiteral("   "), shown);
}

void InventoryWindowTest::keepsTheDescriptionWhenAWholeTextIsRefused() {
    choose(1);
    auto* description = child<QPlainTextEdit>("descriptionBox");
    // Set whole, as assistive technology sets a text: removed, then inserted.
    description->setFocus();
    description->setPlainText(QString(300, 'x'));
    box("categoryBox")->setFocus(); // leaving the box writes it, or says why not
    // Replacing the whole text is a removal and an insertion, yet the clerk must be told just
    // once.
    QCOMPARE(m_test->messages.shown.size(), 1);
    QVERIFY(m_test->messages.shown[0].contains("description"));
    QCOMPARE(stored("description").toString(), "Product R-1");
    QCOMPARE(description->toPlainText(), "Product R-1");
}

void InventoryWindowTest::givesAnEmptiedPartNumberANewOne() {
    choose(1);
    // Cleared from code and not by keys; the signal emitted next stands for leaving the box. The
    // number made up for the product must be in the box and in the database alike.
    box("partNumberBox")->clear();
    Q_EMIT box("partNumberBox")->editingFinished(); // the clerk leaves the box
    const QString generated = box("partNumberBox")->text();
    QVERIFY(!generated.isEmpty());
    QCOMPARE(stored("partnumber").toString(), generated);
}

void InventoryWindowTest::takesOpenTicketLinesAlongWhenTheClerkLeavesThePartNumber() {
    const qint64 ticket = m_shop->ticket(m_shop->customer());
    const qint64 line = m_shop->equipment(ticket, "99.95", 2, "R-1");
    // Runs the query anew at each call, so it can be used before and after the part number is
    // written.
    const auto lineGoesWith = [&] {
        return m_test->database()
            .query("SELECT partnumber FROM salesitem WHERE id = ?", {line})
            ->value(0)
            .toString();
    };
    choose(1);
    QLineEdit* part = box("partNumberBox");
    part->selectAll();
    // After three keys the box reads S-2, which belongs to the other product. Writing at each key
    // would run into that number, so the ticket line must still say R-1 here.
    QTest::keyClicks(part, "S-2X"); // passes through the other product's "S-2" on the way
    QCOMPARE(lineGoesWith(), "R-1");
    QVERIFY(m_test->messages.shown.isEmpty());
    Q_EMIT part->editingFinished();
    QCOMPARE(stored("partnumber").toString(), "S-2X");
    QCOMPARE(lineGoesWith(), "S-2X");
    // The message counts ticket lines and not units: the line has a quantity of 2 but is reported
    // as 1 line.
    QCOMPARE(m_test->messages.shown,
             QStringList{"1 line of an open ticket now carries the new part number."});
    Q_EMIT part->editingFinished(); // leaving again, unchanged, writes and says nothing
    QCOMPARE(m_test->messages.shown.size(), 1);
}

void InventoryWindowTest::addsNewItemsAndOpensTheLast() {
    auto* newItem = child<QPushButton>("newItemButton");
    QTest::mouseClick(newItem, Qt::LeftButton);
    const QString firstPart = box("partNumberBox")->text();
    QTest::mouseClick(newItem, Qt::LeftButton);
    // The two products from init and the two new ones. The second new item is in row 4 and is the
    // one left open, with the focus in its category box.
    QCOMPARE(grid()->rowCount(), 4);
    QCOMPARE(box("categoryBox")->text(), "item category");
    QCOMPARE(child<QPlainTextEdit>("descriptionBox")->toPlainText(), "new item description");
    QVERIFY(box("partNumberBox")->text() != firstPart);
    QCOMPARE(m_window->currentProductId(), grid()->cellItemData(4, 1));
    QCOMPARE(QApplication::focusWidget(), box("categoryBox"));
}

void InventoryWindowTest::removesThroughTheRemoveCell() {
    choose(1);
    // Sends just the release of the button over the Remove cell, with the selection set to column
    // 1 beforehand so that each attempt starts from the same state.
    const auto releaseOnRemove = [&](Qt::MouseButton button) {
        grid()->setSelectedCell(1, 1);
        QTest::mouseRelease(grid()->viewport(), button, {}, grid()->cellRect(1, 7).center());
    };
    // The right button must ask nothing and so uses up no answer. The first left click gets the no
    // and keeps both products; the second gets the yes and removes R-1.
    m_test->messages.yesNoAnswers = {false, true};
    releaseOnRemove(Qt::RightButton);
    QVERIFY(m_test->messages.asked.isEmpty());
    releaseOnRemove(Qt::LeftButton);
    QCOMPARE(m_test->messages.asked, QStringList{"Remove part R-1, Product R-1?"});
    QCOMPARE(m_shop->count("product"), 2);
    releaseOnRemove(Qt::LeftButton);
    QCOMPARE(m_shop->count("product"), 1);
    QCOMPARE(grid()->rowCount(), 1);
    // The Delete key asks the same question.
    m_test->messages.yesNoAnswers = {true};
    grid()->setFocus();
    // With R-1 gone, S-2 has moved up to row 1.
    grid()->setSelectedCell(1, 2);
    QTest::keyClick(grid(), Qt::Key_Delete);
    QCOMPARE(m_test->messages.asked.last(), "Remove part S-2, Product S-2?");
    QCOMPARE(m_shop->count("product"), 0);
    QVERIFY(!child<QWidget>("productDetailPane")->isVisible());
}

void InventoryWindowTest::refusesALabelItCannotEncode() {
    choose(1);
    box("upcBox")->setText("12#4");
    QTest::mouseClick(child<QPushButton>("printUpcButton"), Qt::LeftButton);
    QCOMPARE(m_test->messages.shown.size(), 1);
    // The message has to name the character that cannot be encoded, in curly quotation marks, so
    // the clerk can find it in the code.
    QVERIFY(m_test->messages.shown[0].contains(QStringLiteral("\u201C#\u201D")));
}

void InventoryWindowTest::previewsTheLabelAndPrintsItFromThere() {
    QTemporaryDir folder;
    printing::PrintRun printRun(m_test->messages, m_window.get());
    // Printing goes to a PDF in a temporary folder, so the test needs no printer and can check the
    // result as a file.
    printRun.printer().setOutputFormat(QPrinter::PdfFormat);
    printRun.printer().setOutputFileName(folder.filePath("label.pdf"));
    m_window->setPrintRun(&printRun);
    choose(1);
    // Once the preview is up (it is modal), "Print All" from its print options.
    QTimer waiter;
    // The click on the print button does not return while the modal preview is open, so the steps
    // inside it must come from a timer that fires in the preview's own event loop. It tries every
    // 10 ms until the active modal window is the preview.
    connect(&waiter, &QTimer::timeout, this, [&waiter] {
        auto* preview = QApplication::activeModalWidget();
        if (!preview || preview->objectName() != u"previewWindow") {
            return;
        }
        // Stopped before the clicks, because one of them may run an event loop in which the timer
        // would fire again and repeat the steps.
        waiter.stop();
        preview->findChild<QPushButton*>("printOptionsButton")->click();
        preview->findChild<QRadioButton*>("printOption_3")->click();
        preview->findChild<QPushButton*>("printButton")->click();
    });
    waiter.start(10);
    QTest::mouseClick(child<QPushButton>("printUpcButton"), Qt::LeftButton);
    QVERIFY(QFileInfo(folder.filePath("label.pdf")).size() > 0);
    QVERIFY(m_test->messages.shown.isEmpty());
}

QTEST_MAIN(InventoryWindowTest)
void InventoryWindowTest::opensWithTheSplitterWhereItWasLeft() {
    // The second window is made on the same database while the first is still open, so the
    // position must be stored when it changes and not when the window closes. It is read back
    // without being shown, so the constructor already restores it.
    auto* splitter = child<controls::Splitter>("splitter");
    QCOMPARE(splitter->splitPercent(), 50);
    splitter->setSplitPercent(64);
    InventoryWindow again(m_test->database(), m_test->messages);
    QCOMPARE(again.findChild<controls::Splitter*>("splitter")->splitPercent(), 64);
    splitter->setSplitPercent(50); // as the next window of this run expects it
}

#include "tst_inventory_window.moc"
