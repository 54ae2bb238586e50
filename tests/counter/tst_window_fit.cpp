/*
 * Checks the layout of the sales window with a full ticket at fixed window sizes: that controls
 * lie inside their area and uncovered, texts fit their columns, tab order follows the ticket and
 * closed totals keep enough contrast. Most tests write the same large ticket, resize the window
 * and then open the ticket through the list. The measuring is done by small helpers that compare
 * rectangles in one common coordinate system, font widths with column widths, and colours by their
 * luminance. The ticket has to be written before it is opened, because writing it also sets the
 * customer to open it for.
 */
#include "controls/Grid.h"
#include "counter/SalesWindow.h"
#include "customers/gui/CustomerRecordPanel.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"
#include "tickets/gui/TicketView.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <cmath>

using namespace testsupport;
using counter::SalesWindow;

namespace {

// Relative luminance as web accessibility rules define it, from 0 for black to 1 for white. The
// weights add up to 1 and green counts most, as it does for the eye.
double luminance(const QColor& colour) {
    // Turns a stored value from 0 to 255 into linear light. The curve is a straight line near
    // black and a power above it, so the sum has to be taken after this step, not before.
    const auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

// The ratio of the lighter to the darker colour, in either order. It runs from 1 for equal colours
// to 21 for black on white, 1.05 / 0.05.
double contrast(const QColor& one, const QColor& other) {
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The cell's text fits its column without being cut.
bool shownWhole(const controls::Grid& grid, int row, int column) {
    const int needed = grid.fontMetrics().horizontalAdvance(grid.cellText(row, column));
    // Four pixels are kept for the space around the text, so a text exactly as wide as its column
    // counts as cut.
    return needed + 4 <= grid.columnWidth(column);
}

} // namespace

// The counter screen at the sizes shops have: everything the clerk needs is in sight or one
// scroll away, nothing is cut and nothing hides behind something else.
class WindowFitTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void showsTheTicketAtEverySize_data();
    void showsTheTicketAtEverySize();
    void showsAnotherTicketFromItsTop();
    void opensMaximizedTheFirstTime();
    void showsNumbersAndDatesWhole_data();
    void showsNumbersAndDatesWhole();
    void tabsThroughTheTicketInOrder();
    void keepsClosedTotalsReadable();
    void keepsThePaymentButtonsInSight();
    void searchListUsesItsHeightAndEscLeaves();
    void showsTheBeginningOfLongTexts();

private:
    // Also sets the customer that the tests pass on when opening the ticket, so it has to run
    // first.
    qint64 fullTicket();
    void openTicket(qint64 customer);
    // Null when no child has both this name and this type, so a renamed widget shows up as a crash
    // or failed check in the test that uses it.
    template <typename T> T* child(const char* name) {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    QWidget* pane() { return child<QWidget>("ticketPane"); }
    // True when the whole widget lies in the visible part of the ticket pane and is the
    // control found at its centre there.
    bool inSight(QWidget* widget);

    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<ShopFixture> m_shop;
    std::unique_ptr<SalesWindow> m_window;
    qint64 m_customer = 0;
};

// Builds everything anew for each test and data row, which is why the ticket can have a fixed id
// without clashing. No database means a skip; a database that isn't ready means a failure.
void WindowFitTest::init() {
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<ShopFixture>(m_test->database());
    m_window = std::make_unique<SalesWindow>(m_test->database(), m_test->messages);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void WindowFitTest::cleanup() {
    // One test changes the default locale for the whole process, and without this the tests after
    // it would format numbers and dates its way.
    QLocale::setDefault(QLocale::system());
    // The window goes first, as it still works on the database that is released last.
    m_window.reset();
    m_shop.reset();
    m_test.reset();
}

// Ticket 40000 with 8 equipment lines, 3 install lines and 3 payments.
qint64 WindowFitTest::fullTicket() {
    m_customer = m_shop->customer(QStringLiteral("Quarrington"));
    // Written directly so that the id has five digits and the model is a long text; other tests
    // measure exactly these two.
    m_test->database().run(QStringLiteral("INSERT INTO sales (id, customerid, saledate, "
                                          "status, year, make, model) VALUES (40000, ?, "
                                          "'2026-12-14 10:42:00', 'Open', '2019', "
                                          "'Chevrolet', 'Silverado 1500 Crew Cab LT')"),
                           {m_customer});
    // Eight lines at 1234.56 come to 9876.48 and three installs at 149.99 to 449.97, so the total
    // boxes have to hold amounts in the thousands.
    for (int line = 0; line < 8; ++line) {
        m_shop->equipment(40000, QStringLiteral("1234.56"), 1, QStringLiteral("PN-%1").arg(line));
    }
    for (int line = 0; line < 3; ++line) {
        m_shop->install(40000, QStringLiteral("149.99"));
        m_shop->payment(40000, QStringLiteral("100.00"));
    }
    return 40000;
}

// Opens the first row of the customer's list, which has to be ticket 40000; another ticket of this
// customer needs a later date to stay below it.
void WindowFitTest::openTicket(qint64 customer) {
    m_window->customerInfo()->setCustomerId(customer);
    auto* tickets = child<controls::Grid>("ticketList");
    const QPoint at = tickets->cellRect(1, 1).center();
    QTest::mouseClick(tickets->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tickets->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(m_window->currentSalesId(), 40000);
}

bool WindowFitTest::inSight(QWidget* widget) {
    // The widget may sit several levels deep, so its corner is mapped to the pane before the two
    // rectangles are compared.
    const QRect area(widget->mapTo(pane(), QPoint(0, 0)), widget->size());
    if (!pane()->rect().contains(area)) {
        qWarning() << widget->objectName() << area << "outside" << pane()->rect();
        return false;
    }
    // Gives the innermost visible child at that point. For a grid this is a part of the grid, so a
    // descendant counts as the widget itself; any other widget found there is covering it.
    QWidget* found = pane()->childAt(area.center());
    const bool onTop = found == widget || widget->isAncestorOf(found);
    if (!onTop) {
        qWarning() << widget->objectName() << "is behind" << (found ? found->objectName() : "");
    }
    return onTop;
}

// At 1024 pixels wide the ticket may need its scroll bar; at the two larger sizes it has to fit
// without one, at 1366 by 768 with the customer area folded.
void WindowFitTest::showsTheTicketAtEverySize_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("folded");
    QTest::addColumn<bool>("mayScroll");
    QTest::newRow("1024x768") << QSize(1024, 768) << false << true;
    QTest::newRow("1024x768 folded") << QSize(1024, 768) << true << true;
    QTest::newRow("1366x768 folded") << QSize(1366, 768) << true << false;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << false << false;
}

void WindowFitTest::showsTheTicketAtEverySize() {
    QFETCH(QSize, screen);
    QFETCH(bool, folded);
    QFETCH(bool, mayScroll);
    fullTicket();
    // Sized before the ticket is opened, so that it is laid out for this screen from the start.
    m_window->resize(screen);
    openTicket(m_customer);
    if (folded) {
        child<QToolButton>("scrollUpButton")->click(); // the customer area folded away
    }
    // Lets pending layout and resize events run; positions read before that could be the old ones.
    QCoreApplication::processEvents();

    // A ticket shows from its top, with its totals and buttons in sight; scrolled to the end
    // where the pane is too short (one bar beside the ticket reaches all), they stay in sight.
    auto* bar = child<QScrollBar>("verticalScrollBar");
    // Where scrolling is allowed the bar may be there or not; where it isn't, a visible bar is a
    // failure.
    QVERIFY(mayScroll || !bar->isVisible());
    QCOMPARE(bar->value(), 0);
    QVERIFY(inSight(child<QWidget>("ticketInfo")));
    // Used twice, at the top and again at the end of the scroll way, because the totals and
    // buttons must not move out of sight in between.
    const auto totalsInSight = [&] {
        for (const char* name :
             {"subtotalBox", "installTotalBox", "taxBox", "totalBox", "paymentsBox", "balanceBox",
              "finalizeButton", "printTicketButton"}) {
            QVERIFY2(inSight(child<QWidget>(name)), name);
        }
    };
    totalsInSight();
    if (bar->isVisible()) {
        // The bar stands to the right of the ticket and takes no width from under its controls.
        QVERIFY(bar->x() >= m_window->ticketView()->width());
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
    }
    totalsInSight();
    tickets::TicketView* view = m_window->ticketView();
    // Every grid shows its last column header whole, inside the grid.
    for (controls::Grid* grid : {view->equipmentGrid(), view->installGrid(), view->paymentGrid()}) {
        const QHeaderView* header = grid->horizontalHeader();
        const int last = header->count() - 1;
        // Start and size of the last column give its right edge in the viewport; past the
        // viewport's width the column would be cut off.
        QVERIFY(header->sectionViewportPosition(last) + header->sectionSize(last) <=
                grid->viewport()->width());
        // Being inside isn't enough: the section must also be as wide as its caption asks for.
        QVERIFY(header->sectionSize(last) >= header->sectionSizeHint(last));
        const int right = grid->mapTo(pane(), QPoint(grid->width(), 0)).x();
        QVERIFY2(right <= pane()->width(), qPrintable(grid->objectName()));
    }
    // Folded away, the customer area is a bar with its caption, its boxes hidden; else its
    // commands stand inside it.
    QCOMPARE(child<QWidget>("ticketListArea")->isVisible(), !folded);
    auto* foldedBar = child<QLabel>("foldedCustomerBar");
    QCOMPARE(foldedBar->isVisible(), folded);
    if (folded) {
        QVERIFY(foldedBar->text().contains(QStringLiteral("Customer Info")));
        QVERIFY(foldedBar->height() >= foldedBar->sizeHint().height());
    } else {
        // A button's geometry counts from its parent, so it can be compared directly with the
        // parent's own rectangle.
        QVERIFY(child<QWidget>("ticketListArea")
                    ->rect()
                    .contains(child<QPushButton>("newTicketButton")->geometry()));
    }
}

// Scrolled down one ticket, the clerk opens another: it shows from its number and vehicle.
void WindowFitTest::showsAnotherTicketFromItsTop() {
    fullTicket();
    // Dated a day later than ticket 40000, so that one keeps row 1 and is still the one opened
    // first.
    m_test->database().run(QStringLiteral("INSERT INTO sales (id, customerid, saledate, status) "
                                          "VALUES (40001, ?, '2026-12-15 09:00:00', 'Open')"),
                           {m_customer});
    m_window->resize(1024, 768);
    openTicket(m_customer);
    auto* bar = child<QScrollBar>("verticalScrollBar");
    QVERIFY(bar->isVisible());
    bar->setValue(bar->maximum());
    // Loaded straight into the panel without going through the list; a different id has to put the
    // bar back to 0.
    m_window->ticketView()->loadTicket(40001);
    QCoreApplication::processEvents();
    QCOMPARE(bar->value(), 0);
    QVERIFY(inSight(child<QWidget>("ticketInfo")));
    // A reload of the same ticket (after a write) keeps the clerk's place.
    bar->setValue(bar->maximum());
    m_window->ticketView()->loadTicket(40001);
    QCOMPARE(bar->value(), bar->maximum());
}

// The first time on any screen the window takes the whole screen.
void WindowFitTest::opensMaximizedTheFirstTime() {
    // A second window, since the one built for each test was already shown at its plain size.
    SalesWindow window(m_test->database(), m_test->messages);
    window.showFitted();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Either sign is enough, the maximized state or a frame as large as the free screen area, as
    // not each platform reports the state.
    QVERIFY(window.windowState().testFlag(Qt::WindowMaximized) ||
            window.frameGeometry().size() == window.screen()->availableGeometry().size());
}

void WindowFitTest::showsNumbersAndDatesWhole_data() {
    QTest::addColumn<QString>("locale");
    // These locales differ in date order and in their separators, so the widths of the same texts
    // differ too.
    for (const char* name : {"C", "en_US", "en_GB", "de_DE"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void WindowFitTest::showsNumbersAndDatesWhole() {
    QFETCH(QString, locale);
    // Set before the customer is chosen, because the cell texts are made when the list is filled.
    QLocale::setDefault(QLocale(locale));
    fullTicket();
    m_window->resize(1024, 768);
    m_window->customerInfo()->setCustomerId(m_customer);
    auto* tickets = child<controls::Grid>("ticketList");
    // A ticket number is no amount: it shows without a thousands separator in any of the four
    // locales.
    QCOMPARE(tickets->cellText(1, 1), "40000");
    for (int column = 1; column <= 6; ++column) {
        QVERIFY2(shownWhole(*tickets, 1, column), qPrintable(tickets->cellText(1, column)));
    }
    // The number and the status are in sight at the narrowest window.
    QApplication::processEvents();
    QCOMPARE(tickets->columnKey(2), QStringLiteral("Status"));
    // A column can be wide enough for its text and still lie beyond the right edge, so the status
    // cell's position is checked as well.
    QVERIFY(tickets->cellRect(1, 2).right() < tickets->viewport()->width());
    openTicket(m_customer);
    auto* info = child<QLabel>("ticketInfo");
    QVERIFY(info->text().contains("40000"));
    // A label narrower than its size hint would cut the text it holds.
    QVERIFY(info->width() >= info->sizeHint().width());
}

// Starts in the year box and presses Tab twenty times, noting the focus before each press. The
// first eleven stops must match exactly, grids included, so Tab has to leave a grid and not walk
// through its cells. The nine stops left are enough to reach the totals and the buttons.
void WindowFitTest::tabsThroughTheTicketInOrder() {
    fullTicket();
    openTicket(m_customer);
    child<QLineEdit>("yearBox")->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int step = 0; step < 20 && visited.size() < 20; ++step) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QStringList expected = {"yearBox",         "makeBox",     "modelBox",
                                  "equipmentButton", "scanBox",     "equipmentGrid",
                                  "installButton",   "installGrid", "paymentButton",
                                  "paymentGrid",     "noteBox"};
    QCOMPARE(visited.mid(0, expected.size()), expected);
    // Position of the first visit, or -1 if the control was never reached. As the note box is at
    // 10, a control that was missed fails the first comparison.
    const auto after = [&](const char* name) {
        return visited.indexOf(QLatin1String(name));
    };
    QVERIFY(after("subtotalBox") > after("noteBox"));
    QVERIFY(after("balanceBox") > after("subtotalBox"));
    QVERIFY(after("finalizeButton") > after("balanceBox"));
    QCOMPARE(after("printTicketButton"), after("finalizeButton") + 1);
}

void WindowFitTest::keepsClosedTotalsReadable() {
    fullTicket();
    // Closes the ticket by its status alone, without the steps of finalizing, as only the look of
    // a closed ticket matters here.
    m_test->database().run(QStringLiteral("UPDATE sales SET status = 'Close'"), {});
    openTicket(m_customer);
    tickets::TicketView* view = m_window->ticketView();
    // A closed ticket disables the whole panel, which is why the checks below read the disabled
    // colours and not the active ones.
    QVERIFY(!view->isEnabled());
    const QPalette background = view->palette();
    for (const char* name : {"subtotalBox", "totalBox", "balanceBox"}) {
        const QPalette box = child<QLineEdit>(name)->palette();
        // 4.5 to 1 is the usual lowest contrast for normal text in the web accessibility
        // guidelines. Greyed text on a grey box would fall below it.
        QVERIFY(contrast(box.color(QPalette::Disabled, QPalette::Text),
                         box.color(QPalette::Disabled, QPalette::Base)) >= 4.5);
    }
    // The captions are found by their text. They are drawn on the panel and have no box of their
    // own, so their contrast is taken against the panel's window colour.
    for (QLabel* caption : view->findChildren<QLabel*>()) {
        if (caption->text() == u"Total" || caption->text() == u"Balance") {
            const QPalette colours = caption->palette();
            QVERIFY(contrast(colours.color(QPalette::Disabled, QPalette::WindowText),
                             background.color(QPalette::Window)) >= 4.5);
        }
    }
    // The picture agrees with the palette: dark text on a light box.
    const QImage total = child<QLineEdit>("totalBox")->grab().toImage();
    // One pixel near the left edge at half height stands for the background of the box as it is
    // really painted, since a style may not follow the palette.
    QVERIFY(luminance(total.pixelColor(4, total.height() / 2)) > 0.8);
}

void WindowFitTest::keepsThePaymentButtonsInSight() {
    fullTicket();
    m_window->resize(1024, 768);
    openTicket(m_customer);
    child<QPushButton>("paymentButton")->click();
    auto* panel = child<QWidget>("paymentPanel");
    QVERIFY(panel->isVisible());
    // The part of the ticket panel that the pane really shows, in the panel's own coordinates; the
    // controls are mapped to the same coordinates below.
    const QRect visible = m_window->ticketView()->visibleRegion().boundingRect();
    for (const char* name : {"paymentOkButton", "paymentCancelButton", "amountBox"}) {
        auto* button = child<QWidget>(name);
        // Inside the payment panel and inside the visible part are two separate conditions: a
        // button can fit its panel while the panel itself reaches below the pane.
        QVERIFY2(panel->rect().contains(button->geometry()), name);
        QVERIFY2(visible.contains(
                     QRect(button->mapTo(m_window->ticketView(), QPoint()), button->size())),
                 name);
        QVERIFY(button->width() >= button->sizeHint().width());
    }
}

void WindowFitTest::searchListUsesItsHeightAndEscLeaves() {
    // Forty names are more than fit, so the number of rows seen depends on the list's height and
    // not on how many customers there are.
    for (int i = 0; i < 40; ++i) {
        m_shop->customer(QStringLiteral("Smith%1").arg(i));
    }
    const qint64 shown = m_shop->customer(QStringLiteral("Shown"));
    m_window->resize(1366, 1000);
    m_window->customerInfo()->setCustomerId(shown);
    child<QPushButton>("lookupButton")->click();
    auto* list = child<controls::Grid>("customerGrid");
    QVERIFY(list->isVisible());
    // Counts whole rows only, as the division drops the rest: 200 pixels with rows of 24 would
    // give 8.
    const int rowsShown = list->viewport()->height() / list->rowHeight(0);
    QVERIFY2(rowsShown >= 8, qPrintable(QString::number(rowsShown)));
    // Both bottom edges are mapped to the window, because the list and the customer pane have
    // different parents to count from.
    QVERIFY(list->mapTo(m_window.get(), QPoint(0, list->height())).y() <=
            child<QWidget>("customerPane")->mapTo(m_window.get(), QPoint(0, 0)).y() +
                child<QWidget>("customerPane")->height());

    // Filters for other customers before leaving, so Escape has a started search to drop; the
    // customer shown before must still be the current one.
    QTest::keyClicks(child<QLineEdit>("lastNameFilter"), "Smi");
    QTest::keyClick(child<QLineEdit>("lastNameFilter"), Qt::Key_Escape);
    QVERIFY(!list->isVisible());
    QCOMPARE(child<QLineEdit>("lastNameBox")->text(), "Shown");
    QCOMPARE(m_window->currentCustomerId(), shown);
    QVERIFY(child<QPushButton>("lookupButton")->isVisible());
}

void WindowFitTest::showsTheBeginningOfLongTexts() {
    fullTicket();
    const QString address = QStringLiteral("12345 North Interstate Highway 35 Frontage Road");
    // Has no condition, as the ticket's customer is the only one written in this test.
    m_test->database().run(QStringLiteral("UPDATE customer SET address1 = ?"), {address});
    m_window->resize(1024, 768);
    openTicket(m_customer);
    for (const char* name : {"addressBox", "modelBox"}) {
        auto* box = child<QLineEdit>(name);
        // Makes sure the text really is too long for its box, since a text that fits would show
        // its beginning anyway.
        QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) > box->width());
        // A line edit scrolls to keep its cursor in view, so the cursor at 0 means that the
        // beginning is what shows.
        QCOMPARE(box->cursorPosition(), 0);
    }
}

QTEST_MAIN(WindowFitTest)
#include "tst_window_fit.moc"
