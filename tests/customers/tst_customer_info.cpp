/*
 * Drives the customer record panel in a real, active window with simulated clicks, keys and focus
 * changes, and checks both what it shows and what it stores. A typical test inserts a row by SQL,
 * loads it with setCustomerId, edits some boxes, lets the focus move away, and then reads the row
 * back by SQL, past the panel. The panel saves when a field loses the focus, so the order of
 * setting text, focusing and leaving matters. Database, window and panel are made anew before each
 * test and released after it.
 */
#include "controls/Grid.h"
#include "controls/Look.h"
#include "customers/gui/CustomerRecordPanel.h"
#include "customers/gui/CustomerSearchPanel.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using customers::CustomerRecordPanel;
using testsupport::TestDatabase;

class CustomerInfoTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before each test function, and again for each data row, with cleanup
    // following in turn.
    void init();
    void cleanup();
    void startsLockedWithTheStateList();
    void makesANewCustomer();
    // Qt Test calls this for its rows first, then runs the function of the same name without _data
    // once per row.
    void storesPhonesJoinedAndSplitsThemOnLoad_data();
    void storesPhonesJoinedAndSplitsThemOnLoad();
    void followsThePreferredPhone();
    void matchesTheStoredState();
    void savesWhenFieldsAreLeft();
    void skipsSavesWhileALoadHasFailed();
    void refusesOverLongValues();
    void findsACustomerThroughLookup();
    void walksThroughNameAndPhoneBoxesByKeyboard();
    void movesOnWithEnterAndIgnoresEscape();
    void letsFullPhoneBoxesBeReachedAndCorrected();

private:
    qint64 addCustomer(const QString& sql, const QVariantList& values = {});
    QVariant stored(qint64 id, const QString& column);
    // findChild gives null unless both the type and the object name match, so the names used in
    // these tests are tied to those the panel gives its widgets.
    template <typename T> T* child(const QString& name) { return m_panel->findChild<T*>(name); }
    QLineEdit* box(const QString& name) { return child<QLineEdit>(name); }
    QLineEdit* phone(int group, int part);
    void leave(QWidget* field);

    // Declared ahead of the window, so that even plain member destruction, which runs in reverse,
    // takes the panel down before its database.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window through Qt's parent and child tree, as m_outside is; both pointers are
    // good only until cleanup resets the window.
    CustomerRecordPanel* m_panel = nullptr;
    // A box beside the panel that can take the focus, so that a field inside the panel loses it.
    QLineEdit* m_outside = nullptr;
};

void CustomerInfoTest::init() {
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        // QSKIP leaves init at once and the test body is not run. cleanup still is, and resetting
        // a window that was never made does nothing.
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_window = std::make_unique<QWidget>();
    m_window->resize(900, 400);
    m_panel = new CustomerRecordPanel(m_test->database(), m_test->messages, m_window.get());
    m_outside = new QLineEdit(m_window.get());
    m_outside->setGeometry(600, 350, 100, 25);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    // Focus changes are delivered only within the active window. Without this wait, focusWidget
    // could be null and no field would be left in the sense that triggers a save.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void CustomerInfoTest::cleanup() {
    // The window goes first because it deletes the panel, which was built on the database and
    // messages held by m_test.
    m_window.reset();
    m_test.reset();
}

// The text must be a plain INSERT, since RETURNING id is appended to it. A failed insert comes
// back as 0, the same number the panel reports while no customer is loaded.
qint64 CustomerInfoTest::addCustomer(const QString& sql, const QVariantList& values) {
    return m_test->database().insert(sql + " RETURNING id", values).value_or(0);
}

// Asks the database directly, so a value seen here was really written. A failed query or a missing
// row gives an invalid QVariant, which also counts as null; tests that expect a null column
// therefore compare another column of the same row as well.
QVariant CustomerInfoTest::stored(qint64 id, const QString& column) {
    const auto rows = m_test->database().query("SELECT * FROM customer WHERE id = ?", {id});
    return rows && !rows->eof() ? rows->value(column) : QVariant();
}

// Builds the object name from the group and the box within it: phone(1, 2) is "workPhoneBox_2".
// Both numbers run from 0 to 2, and the group is used as an array index without a check.
QLineEdit* CustomerInfoTest::phone(int group, int part) {
    const char* names[] = {"phoneBox", "workPhoneBox", "cellPhoneBox"};
    return box(QStringLiteral("%1_%2").arg(QLatin1String(names[group])).arg(part));
}

// Types each character into whichever box has the focus at that moment.
void typeAlong(const QString& text) {
    for (const QChar c : text) {
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
}

// The field has to hold the focus before it can lose it. Text put in with setText does not move
// the focus, so tests that fill boxes that way call this to set off the save.
void CustomerInfoTest::leave(QWidget* field) {
    field->setFocus(Qt::MouseFocusReason);
    QVERIFY(field->hasFocus());
    m_outside->setFocus(Qt::MouseFocusReason);
}

void CustomerInfoTest::startsLockedWithTheStateList() {
    QVERIFY(!child<QWidget>("customerForm")->isEnabled());
    QVERIFY(child<QPushButton>("newCustomerButton")->isEnabled());
    QVERIFY(child<QPushButton>("lookupButton")->isEnabled());
    auto* states = child<QComboBox>("stateBox");
    // The states are already listed before any customer has been loaded, with TX as the current
    // entry.
    QCOMPARE(states->count(), 51);
    QCOMPARE(states->currentText(), "TX");
    QVERIFY(states->currentData().toLongLong() > 0);
    QCOMPARE(child<QLabel>("customerUpdated")->text(), "");
    QCOMPARE(m_panel->customerId(), 0);
    // Locked, the form's captions and fields stay readable on its lavender.
    auto* form = child<QWidget>("customerForm");
    // Labels are measured against the form's window colour, line edits further down against their
    // own Base colour, which is what lies behind their text.
    const QColor lavender = form->palette().color(QPalette::Window);
    for (QWidget* part : form->findChildren<QWidget*>()) {
        // A widget counts as disabled when its parent is, so locking the form is enough to bring
        // its labels in here and make the Disabled colours the ones that show.
        if (qobject_cast<QLabel*>(part) && !part->isEnabled()) {
            const QColor text = part->palette().color(QPalette::Disabled, QPalette::WindowText);
            QVERIFY2(controls::contrastRatio(text, lavender) >= 4.5,
                     qPrintable(part->objectName()));
        }
        if (auto* box = qobject_cast<QLineEdit*>(part)) {
            const QPalette colours = box->palette();
            QVERIFY(controls::contrastRatio(colours.color(QPalette::Disabled, QPalette::Text),
                                            colours.color(QPalette::Disabled, QPalette::Base)) >=
                    4.5);
        }
    }
}

void CustomerInfoTest::makesANewCustomer() {
    // The spy has to exist before the click, as it records only signals sent after it was made.
    // The signal's first argument is the customer's id.
    QSignalSpy loads(m_panel, &CustomerRecordPanel::customerLoad);
    QTest::mouseClick(child<QPushButton>("newCustomerButton"), Qt::LeftButton);
    QCOMPARE(loads.count(), 1);
    const qint64 id = loads.last().first().toLongLong();
    QVERIFY(id > 0);
    QCOMPARE(m_panel->customerId(), id);
    QCOMPARE(box("firstNameBox")->text(), "enter name");
    QCOMPARE(box("lastNameBox")->text(), "");
    QCOMPARE(phone(0, 0)->text(), "");
    QVERIFY(child<QWidget>("customerForm")->isEnabled());
    QCOMPARE(stored(id, "firstname").toString(), "enter name");

    // A second click adds another row rather than reusing the untouched one, hence the greater id.
    QTest::mouseClick(child<QPushButton>("newCustomerButton"), Qt::LeftButton);
    QVERIFY(loads.last().first().toLongLong() > id);
}

void CustomerInfoTest::storesPhonesJoinedAndSplitsThemOnLoad_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("joined");
    QTest::addColumn<QStringList>("reloaded");
    QTest::newRow("full") << QStringList{"312", "555", "0199"} << "3125550199"
                          << QStringList{"312", "555", "0199"};
    // The column keeps no trace of where one box ended. "31", "555" and "0199" join to
    // "315550199", which is cut again after three and six characters into "315", "550" and "199".
    QTest::newRow("short parts") << QStringList{"31", "555", "0199"} << "315550199"
                                 << QStringList{"315", "550", "199"};
    // Each part is trimmed before joining: " 31" and "5 " become "31" and "5", together "315",
    // which on loading all fits in the first box.
    QTest::newRow("blanks trimmed")
        << QStringList{" 31", "5 ", ""} << "315" << QStringList{"315", "", ""};
}

void CustomerInfoTest::storesPhonesJoinedAndSplitsThemOnLoad() {
    QFETCH(QStringList, typed);
    QFETCH(QString, joined);
    QFETCH(QStringList, reloaded);
    const qint64 id = addCustomer("INSERT INTO customer (lastname) VALUES ('Phones')");
    m_panel->setCustomerId(id);
    QCOMPARE(phone(0, 0)->text(), ""); // a null phone gives empty boxes
    for (int part = 0; part < 3; ++part) {
        phone(0, part)->setText(typed[part]);
    }
    // Only now is anything saved. The three parts were set without moving the focus, so this one
    // departure has to store the whole number, not just the last box.
    leave(phone(0, 2));
    QCOMPARE(stored(id, "phone1").toString(), joined);
    // Giving the same id again still reads the record afresh; the "short parts" row depends on it,
    // as its boxes change here.
    m_panel->setCustomerId(id);
    for (int part = 0; part < 3; ++part) {
        QCOMPARE(phone(0, part)->text(), reloaded[part]);
    }
}

void CustomerInfoTest::followsThePreferredPhone() {
    const qint64 cell = addCustomer("INSERT INTO customer (lastname, PreferPhone) VALUES ('C', 2)");
    const qint64 other = addCustomer("INSERT INTO customer (lastname) VALUES ('N')");
    m_panel->setCustomerId(cell);
    QVERIFY(child<QRadioButton>("preferredPhone_2")->isChecked());
    QTest::mouseClick(child<QRadioButton>("preferredPhone_1"), Qt::LeftButton);
    // The choice is stored by the click itself, with no field to leave first.
    QCOMPARE(stored(cell, "PreferPhone").toInt(), 1);
    // Button 1 is checked because of the click above, so finding it still checked shows that the
    // null neither cleared nor reset the group.
    m_panel->setCustomerId(other); // a null choice leaves the buttons as they were
    QVERIFY(child<QRadioButton>("preferredPhone_1")->isChecked());
}

void CustomerInfoTest::matchesTheStoredState() {
    const qint64 lower = addCustomer("INSERT INTO customer (lastname, state) VALUES ('L', 'ca')");
    const qint64 unknown = addCustomer("INSERT INTO customer (lastname, state) VALUES ('U', 'ZZ')");
    auto* states = child<QComboBox>("stateBox");
    // The order of the two loads matters. "ca" first moves the box from TX to CA regardless of
    // letter case; "ZZ" then matches no entry and leaves CA, which could not be told from a reset
    // to TX if TX were still showing.
    m_panel->setCustomerId(lower);
    QCOMPARE(states->currentText(), "CA");
    m_panel->setCustomerId(unknown);
    QCOMPARE(states->currentText(), "CA");
}

void CustomerInfoTest::savesWhenFieldsAreLeft() {
    const qint64 id =
        addCustomer("INSERT INTO customer (firstname, lastname) VALUES ('Ann', 'Lee')");
    m_panel->setCustomerId(id);
    // The load is finished when setCustomerId returns, so the test need not wait before editing.
    QVERIFY(!m_panel->isLoading());
    // Changed at another workstation meanwhile: a save writes only what the clerk changed here,
    // so the other change stays.
    m_test->database().run("UPDATE customer SET lastname = 'Elsewhere' WHERE id = ?", {id});
    // Passes through both name boxes without typing, to show that leaving an unchanged field
    // writes nothing.
    box("firstNameBox")->setFocus(Qt::MouseFocusReason);
    box("lastNameBox")->setFocus(Qt::MouseFocusReason);
    m_outside->setFocus(Qt::MouseFocusReason);
    QCOMPARE(stored(id, "lastname").toString(), "Elsewhere");
    QVERIFY(child<QLabel>("customerUpdated")->text().isEmpty()); // nothing written, nothing said

    box("cityBox")->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box("cityBox"), "Austin");
    m_outside->setFocus(Qt::MouseFocusReason);
    QCOMPARE(stored(id, "lastname").toString(), "Elsewhere");
    QCOMPARE(stored(id, "city").toString(), "Austin");
    QVERIFY(stored(id, "state").isNull()); // shown as TX, but never chosen
    QVERIFY(stored(id, "PreferPhone").isNull());
    QVERIFY(child<QLabel>("customerUpdated")->text().startsWith("Customer data updated "));

    box("lastNameBox")->setFocus(Qt::MouseFocusReason);
    // end(false) puts the cursor behind the text with nothing selected, so "ds" is added to "Lee"
    // instead of replacing it.
    box("lastNameBox")->end(false); // clicked after the text
    QTest::keyClicks(box("lastNameBox"), "ds");
    box("firstNameBox")->setFocus(Qt::MouseFocusReason);
    QCOMPARE(stored(id, "lastname").toString(), "Leeds"); // the panel showed "Lee"

    auto* states = child<QComboBox>("stateBox");
    states->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(states, Qt::Key_Up);
    m_outside->setFocus(Qt::MouseFocusReason);
    // Compared with whatever the box now shows, so the test does not depend on which state stands
    // above TX.
    QCOMPARE(stored(id, "state").toString(), states->currentText());
    QVERIFY(m_test->messages.shown.isEmpty());
}

void CustomerInfoTest::skipsSavesWhileALoadHasFailed() {
    const qint64 id = addCustomer("INSERT INTO customer (lastname, city) VALUES ('Lee', 'Waco')");
    m_panel->setCustomerId(id);
    QSignalSpy loads(m_panel, &CustomerRecordPanel::customerLoad);
    // A copy, taken before the settings are spoiled, so that they can be put back whole.
    const auto good = m_test->settings().value;
    m_test->settings().value.file = "/nonexistent-folder/shop.db";
    m_test->settings().value.port = 1;
    m_test->settings().value.serverName = "127.0.0.1";
    m_panel->setCustomerId(id);
    QCOMPARE(loads.count(), 0);
    // The states and the record both fail to load: one fault, told once.
    QCOMPARE(m_test->messages.shown.size(), 1);
    QVERIFY(!m_test->messages.shown[0].startsWith("GetConnection:"));
    // Restored before the edit on purpose. With the database reachable again, "Waco" can stay only
    // because the panel holds back the save after its failed load, not because the save itself
    // could not connect.
    m_test->settings().value = good;

    box("cityBox")->setText("Dallas");
    leave(box("cityBox"));
    QCOMPARE(stored(id, "city").toString(), "Waco");
    // A load that succeeds lifts the block. The spy was made after the first load and heard
    // nothing from the failed one, so this brings its count to 1.
    m_panel->setCustomerId(id);
    QCOMPARE(loads.count(), 1);
    box("cityBox")->setText("Dallas");
    leave(box("cityBox"));
    QCOMPARE(stored(id, "city").toString(), "Dallas");
}

void CustomerInfoTest::refusesOverLongValues() {
    const qint64 id = addCustomer("INSERT INTO customer (lastname, city) VALUES ('Lee', 'Waco')");
    m_panel->setCustomerId(id);
    // The boxes stop at the columns' widths; a wider box stands for a narrower database.
    box("cityBox")->setMaxLength(80);
    // setText cuts text to the box's maximum length, so the limit has to be raised first for 51
    // characters to reach the save.
    box("cityBox")->setText(QString(51, 'x'));
    leave(box("cityBox"));
    // value(0) gives an empty string when no message was shown, so the comparison fails cleanly
    // instead of reading past the end of the list.
    QCOMPARE(m_test->messages.shown.value(0), "Data length too long for field width in database");
    QCOMPARE(stored(id, "city").toString(), "Waco");
    QCOMPARE(child<QLabel>("customerUpdated")->text(), "");
}

void CustomerInfoTest::findsACustomerThroughLookup() {
    const qint64 id =
        addCustomer("INSERT INTO customer (firstname, lastname) VALUES ('Ann', 'Lee')");
    QSignalSpy loads(m_panel, &CustomerRecordPanel::customerLoad);
    QTest::mouseClick(child<QPushButton>("lookupButton"), Qt::LeftButton);
    auto* find = m_panel->searchPanel();
    QVERIFY(find->isVisible());
    QVERIFY(!child<QWidget>("customerForm")->isVisible());
    QVERIFY(!child<QWidget>("customerButtons")->isVisible());
    auto* grid = find->findChild<controls::Grid*>("customerGrid");
    QCOMPARE(grid->rowCount(), 1);
    // With one customer in the grid, its cell is addressed as row 1, not row 0.
    const QPoint at = grid->cellRect(1, 1).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    // The single click only picks the row; click and double click together make one load.
    QCOMPARE(loads.count(), 1);
    QCOMPARE(loads.last().first().toLongLong(), id);
    QVERIFY(!find->isVisible());
    QVERIFY(child<QWidget>("customerForm")->isVisible());
    QCOMPARE(box("lastNameBox")->text(), "Lee");
    // Nothing was written, so nothing is said to have been.
    QVERIFY(child<QLabel>("customerUpdated")->text().isEmpty());
    QVERIFY2(m_test->messages.shown.isEmpty(), qPrintable(m_test->messages.shown.join('|')));
}

void CustomerInfoTest::walksThroughNameAndPhoneBoxesByKeyboard() {
    const qint64 id = addCustomer("INSERT INTO customer (lastname) VALUES ('Keys')");
    m_panel->setCustomerId(id);
    // Filled beforehand to show that a box reached by typing has its old text selected, ready to
    // be overtyped.
    phone(1, 0)->setText("214");
    phone(0, 0)->setFocus(Qt::MouseFocusReason);
    // The digits fall into the boxes as "512", "555" and "0142". Each full box hands the focus on,
    // and the tenth digit carries it out of the first phone into the second, which also saves.
    typeAlong("5125550142");
    QCOMPARE(phone(0, 0)->text(), "512");
    QCOMPARE(phone(0, 1)->text(), "555");
    QCOMPARE(phone(0, 2)->text(), "0142");
    QCOMPARE(QApplication::focusWidget(), phone(1, 0));
    QCOMPARE(phone(1, 0)->selectedText(), "214");
    QCOMPARE(stored(id, "phone1").toString(), "5125550142");

    phone(2, 0)->setFocus(Qt::MouseFocusReason);
    typeAlong("7135550000");
    // The last box of the last phone has no phone box after it, so the focus stays there when it
    // is full.
    QCOMPARE(QApplication::focusWidget(), phone(2, 2));
    QCOMPARE(phone(2, 2)->text(), "0000");
}

void CustomerInfoTest::movesOnWithEnterAndIgnoresEscape() {
    m_panel->setCustomerId(addCustomer("INSERT INTO customer (lastname) VALUES ('Keys')"));
    box("firstNameBox")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(box("firstNameBox"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), box("lastNameBox"));
    QTest::keyClick(box("lastNameBox"), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), phone(0, 0));
    // Two digits leave the box short of full, so it does not move on by itself and the Return key
    // has to do it.
    QTest::keyClicks(phone(0, 0), "51");
    phone(0, 1)->setText("99");
    QTest::keyClick(phone(0, 0), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), phone(0, 1));
    QCOMPARE(phone(0, 1)->selectedText(), "99");
    QTest::keyClick(phone(0, 1), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), phone(0, 1));
    QVERIFY(m_window->isVisible());
}

// A key as a keyboard sends it: pressed where the focus is, released where the focus went.
void strike(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyPress(QApplication::focusWidget(), key, modifiers);
    // The focus is asked for again because the press may have moved it. The release then lands in
    // a box that may already be full and must not send the focus on once more.
    QTest::keyRelease(QApplication::focusWidget(), key, modifiers);
}

void CustomerInfoTest::letsFullPhoneBoxesBeReachedAndCorrected() {
    const qint64 id =
        addCustomer("INSERT INTO customer (lastname, phone1) VALUES ('Full', '5125550142')");
    m_panel->setCustomerId(id);
    phone(0, 2)->setFocus(Qt::TabFocusReason);
    strike(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), phone(0, 1)); // stays in the full box it reached
    strike(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), phone(0, 0));
    strike(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), phone(0, 1));
    // End drops the selection that tabbing in makes and puts the cursor behind "555"; Left moves
    // it one back, so Backspace removes the middle digit and "7" goes in between the two that
    // remain.
    strike(Qt::Key_End);
    strike(Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), phone(0, 1));
    strike(Qt::Key_Backspace); // "555" less its middle digit
    QCOMPARE(QApplication::focusWidget(), phone(0, 1));
    typeAlong("7");
    QCOMPARE(phone(0, 1)->text(), "575");
    QCOMPARE(QApplication::focusWidget(), phone(0, 2)); // full again: on to the next box
    // Moving on from the corrected box has already saved the number: "512", "575" and "0142".
    QCOMPARE(stored(id, "phone1").toString(), "5125750142");
}

// Provides the QApplication that widgets need. The moc include after it is required because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(CustomerInfoTest)
#include "tst_customer_info.moc"
