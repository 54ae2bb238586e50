/*
 * Works a customer search panel through its three filter boxes, its grid and its header, against
 * the eight customers a fixture puts into the database. Typing in a box runs a new search at each
 * keystroke, listAllCustomers() lists everyone whatever the boxes hold, and choosing a row reports
 * its id through a signal. The tests read results from the grid, usually as the list of last
 * names, so they check the order of rows too. Grid rows and columns count from 1 in the grid's own
 * calls, but header sections count from 0.
 */
#include "controls/Grid.h"
#include "controls/Twips.h"
#include "customers/gui/CustomerSearchPanel.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using customers::CustomerSearchPanel;
using testsupport::TestDatabase;

class FindCustomerTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void startsEmptyAndListsEveryoneOnRefresh();
    void narrowsOnEveryKeystroke_data();
    void narrowsOnEveryKeystroke();
    void combinesTheBoxes();
    void seesCustomersAddedElsewhereAtTheNextKeystroke();
    void showsEveryoneAfterRefreshUntilTheNextChange();
    void setsFiltersForTheHost();
    void sortsEachColumnBackAndForth();
    void laysTheBoxesOutAlongTheColumns();
    void choosesARowByDoubleClickOrEnter();
    void keepsTheListWhenTheDatabaseIsGone();

private:
    QLineEdit* box(const char* name) { return m_panel->findChild<QLineEdit*>(QLatin1String(name)); }
    // Looked up by object name on each call; the result is null if the panel has no grid of that
    // name.
    controls::Grid* grid() {
        return m_panel->findChild<controls::Grid*>(QStringLiteral("customerGrid"));
    }
    QStringList lastNames();

    // Declared before the panel, which is built on its database and messages, so that it is
    // destroyed after it.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<CustomerSearchPanel> m_panel;
};

void FindCustomerTest::init() {
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    // The customers are added before the panel exists, so the empty grid in the first test is the
    // panel's own doing and not a lack of rows.
    testsupport::ShopFixture(m_test->database()).searchCustomers();
    m_panel = std::make_unique<CustomerSearchPanel>(m_test->database(), m_test->messages);
    m_panel->resize(900, 500);
    m_panel->show();
    // Mouse clicks and positions need a window that is on screen and laid out. Focus is not
    // needed, as keys are sent straight to a given widget.
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

void FindCustomerTest::cleanup() {
    // The panel goes before the database it was built on.
    m_panel.reset();
    m_test.reset();
}

QStringList FindCustomerTest::lastNames() {
    QStringList names;
    // Starts at 1 and includes rowCount(), as rows count from 1; column 1 holds the last name.
    for (int row = 1; row <= grid()->rowCount(); ++row) {
        names.append(grid()->cellText(row, 1));
    }
    return names;
}

void FindCustomerTest::startsEmptyAndListsEveryoneOnRefresh() {
    QCOMPARE(grid()->rowCount(), 0);
    m_panel->listAllCustomers();
    QCOMPARE(grid()->rowCount(), 8);
    QCOMPARE(grid()->cellText(1, 1), "Garcia");
    QCOMPARE(grid()->cellText(1, 2), "Maria");
    QCOMPARE(grid()->cellText(1, 3), "5125550142");
    QCOMPARE(grid()->cellText(1, 4), "1 Main St 78701");
    // The first column's cell also carries the customer's id, which later tests compare with the
    // id the panel reports.
    QVERIFY(grid()->cellItemData(1, 1) > 0);
    QCOMPARE(grid()->columnKey(1), "LastName");
    QVERIFY(m_test->messages.shown.isEmpty());
}

void FindCustomerTest::narrowsOnEveryKeystroke_data() {
    QTest::addColumn<QByteArray>("boxName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("prefix") << QByteArray("lastNameFilter") << "Garc" << QStringList{"Garcia"};
    QTest::newRow("first name") << QByteArray("firstNameFilter") << "ma" << QStringList{"Garcia"};
    QTest::newRow("phone from its start")
        << QByteArray("phoneFilter") << "512" << QStringList{"Garcia", "garrett"};
}

void FindCustomerTest::narrowsOnEveryKeystroke() {
    QFETCH(QByteArray, boxName);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    // Sends one key at a time, so "Garc" sets off four searches; only the list after the last one
    // is compared.
    QTest::keyClicks(box(boxName.constData()), typed);
    QCOMPARE(lastNames(), expected);
    QVERIFY(m_test->messages.shown.isEmpty());
}

void FindCustomerTest::combinesTheBoxes() {
    QTest::keyClicks(box("lastNameFilter"), "Gar");
    QCOMPARE(grid()->rowCount(), 3);
    QTest::keyClicks(box("firstNameFilter"), "b");
    QCOMPARE(lastNames(), QStringList{"Garner"});
    // Clearing one box must run the search again with what is left in the others: "b" alone still
    // finds only Garner.
    box("lastNameFilter")->clear();
    QCOMPARE(lastNames(), QStringList{"Garner"});
    box("firstNameFilter")->clear();
    QCOMPARE(grid()->rowCount(), 8);
}

void FindCustomerTest::seesCustomersAddedElsewhereAtTheNextKeystroke() {
    QTest::keyClicks(box("lastNameFilter"), "Ga");
    QCOMPARE(grid()->rowCount(), 3);
    // Goes into the database behind the panel's back. "Gat" can find Gates only if the keystroke
    // runs a new query; narrowing the three rows on show would give none.
    testsupport::ShopFixture(m_test->database()).customer("Gates", "Bill", "");
    QTest::keyClicks(box("lastNameFilter"), "t");
    QCOMPARE(lastNames(), QStringList{"Gates"});
}

void FindCustomerTest::showsEveryoneAfterRefreshUntilTheNextChange() {
    QTest::keyClicks(box("lastNameFilter"), "Garc");
    QCOMPARE(grid()->rowCount(), 1);
    m_panel->listAllCustomers();
    QCOMPARE(grid()->rowCount(), 8);
    // Listing everyone leaves the typed text in place although it no longer applies. The next key
    // makes it "Garci", and the filter takes hold again.
    QCOMPARE(box("lastNameFilter")->text(), "Garc");
    QTest::keyClicks(box("lastNameFilter"), "i");
    QCOMPARE(grid()->rowCount(), 1);
}

void FindCustomerTest::setsFiltersForTheHost() {
    QTest::keyClicks(box("firstNameFilter"), "x");
    // Sets both boxes at once: the "x" typed before is replaced by the empty text, or the list
    // would not show all three "gar" names.
    m_panel->setFilter("gar", "");
    QCOMPARE(box("lastNameFilter")->text(), "gar");
    QCOMPARE(box("firstNameFilter")->text(), "");
    QCOMPARE(grid()->rowCount(), 3);
    m_panel->setFilter("gar", "an");
    QCOMPARE(lastNames(), QStringList{"garrett"});
}

void FindCustomerTest::sortsEachColumnBackAndForth() {
    QTest::keyClicks(box("lastNameFilter"), "gar");
    QSignalSpy clicks(grid(), &controls::Grid::columnClick);
    QHeaderView* header = grid()->horizontalHeader();
    const auto clickHeader = [&](int section) {
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(section) + 10, header->height() / 2));
    };
    clickHeader(0);
    QCOMPARE(lastNames(), (QStringList{"Garcia", "Garner", "garrett"}));
    clickHeader(0);
    QCOMPARE(lastNames(), (QStringList{"garrett", "Garner", "Garcia"}));
    // A column clicked for the first time sorts upwards, whatever direction the column before it
    // had.
    clickHeader(1);
    QCOMPARE(lastNames(), (QStringList{"garrett", "Garner", "Garcia"})); // Ann, Bob, Maria
    clickHeader(1);
    QCOMPARE(lastNames(), (QStringList{"Garcia", "Garner", "garrett"}));
    // The last name was sorted downwards when last used, yet coming back to it starts upwards
    // again. The rows already stood in this order, so the click count below is what shows that the
    // click arrived.
    clickHeader(0);
    QCOMPARE(lastNames(), (QStringList{"Garcia", "Garner", "garrett"}));
    QCOMPARE(clicks.count(), 5);
}

void FindCustomerTest::laysTheBoxesOutAlongTheColumns() {
    QLineEdit* last = box("lastNameFilter");
    QLineEdit* first = box("firstNameFilter");
    QLineEdit* phone = box("phoneFilter");
    auto* hint = m_panel->findChild<QLabel*>("searchHint");
    QCOMPARE(last->width(), 100);
    QCOMPARE(first->x(), last->x() + 100);
    // At first a small gap, given in twips and converted to pixels, separates the hint from the
    // phone box.
    QCOMPARE(hint->x(), phone->x() + phone->width() + controls::pixelsFromTwips(100));
    const int phoneLeft = phone->x();
    // Section 1 is the first name, the second column. Widening it from 100 to 150 moves the phone
    // box by the 50 pixels gained, and the hint now follows directly, with no gap.
    grid()->horizontalHeader()->resizeSection(1, 150);
    QCOMPARE(first->width(), 150);
    QCOMPARE(phone->x(), phoneLeft + 50);
    QCOMPARE(hint->x(), phone->x() + phone->width());
    // The fourth column has no filter box of its own and lies to the right of the phone, so its
    // width must not move the boxes.
    grid()->horizontalHeader()->resizeSection(3, 400);
    QCOMPARE(phone->x(), phoneLeft + 50);
}

void FindCustomerTest::choosesARowByDoubleClickOrEnter() {
    m_panel->listAllCustomers();
    QStringList order;
    qint64 chosen = 0;
    connect(m_panel.get(), &CustomerSearchPanel::dblClick, this,
            [&](int row, int) { order.append(QStringLiteral("DblClick %1").arg(row)); });
    connect(m_panel.get(), &CustomerSearchPanel::selectCustomer, this, [&](qint64 id) {
        order.append(QStringLiteral("SelectCustomer"));
        chosen = id;
    });
    const QPoint at = grid()->cellRect(2, 1).center();
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, at);
    // A single click already makes the row's customer the current one, but it emits neither
    // signal: the list compared below holds only what the double click added.
    QCOMPARE(m_panel->customerId(), grid()->cellItemData(2, 1));
    QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, at);
    // The order is part of the check: the host hears of the double click before it gets the
    // customer.
    QCOMPARE(order, (QStringList{"DblClick 2", "SelectCustomer"}));
    QCOMPARE(chosen, grid()->cellItemData(2, 1));

    grid()->setSelectedCell(3, 1);
    // Enter on the selected row chooses it just as a double click does.
    QTest::keyClick(grid(), Qt::Key_Return);
    QCOMPARE(chosen, grid()->cellItemData(3, 1));
}

void FindCustomerTest::keepsTheListWhenTheDatabaseIsGone() {
    QTest::keyClicks(box("lastNameFilter"), "Gar");
    QCOMPARE(grid()->rowCount(), 3);
    // Copied so that the working settings can be put back after the live ones are spoiled.
    const auto good = m_test->settings().value;
    m_test->settings().value.file = "/nonexistent-folder/shop.db";
    m_test->settings().value.serverName = "127.0.0.1";
    m_test->settings().value.port = 1;
    // The search fails: one message is shown and the three rows stay, so an error cannot be
    // mistaken for an empty result.
    QTest::keyClicks(box("lastNameFilter"), "c");
    QCOMPARE(m_test->messages.shown.size(), 1);
    QVERIFY(!m_test->messages.shown[0].startsWith("GetConnection:"));
    QCOMPARE(grid()->rowCount(), 3);
    m_panel->listAllCustomers();
    QCOMPARE(grid()->rowCount(), 3);
    m_test->settings().value = good;
    // The box kept the "c" typed during the failure, so this key makes it "Garci", and the search
    // works again without a new panel.
    QTest::keyClicks(box("lastNameFilter"), "i");
    QCOMPARE(lastNames(), QStringList{"Garcia"});
}

// The panel is a widget and needs the application object this macro creates.
QTEST_MAIN(FindCustomerTest)
#include "tst_find_customer.moc"
