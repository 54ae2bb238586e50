/*
 * Builds and runs the counter's main window: the customer's record, tickets and today's installs
 * above a splitter, the ticket being worked on below it. Choosing a customer fills the ticket list
 * and clears the ticket shown; the ticket view's ticketLoaded signal then decides which buttons
 * show and lays out the lower pane. Commands change the store first, then list the tickets again
 * and load the one to show, in that order, because listing ends by clearing the view. Panes are
 * placed by hand from resize events caught in an event filter, and the splitter's share is kept
 * between runs.
 */
#include "SalesWindow.h"

#include "controls/Command.h"
#include "controls/CsvExchange.h"
#include "controls/Grid.h"
#include "controls/Icons.h"
#include "controls/Look.h"
#include "controls/RemoveCell.h"
#include "controls/Splitter.h"
#include "controls/Twips.h"
#include "controls/WindowPlaces.h"
#include "customers/core/CustomerExchange.h"
#include "customers/gui/CustomerRecordPanel.h"
#include "data/NumberFormat.h"
#include "schedule/core/Schedule.h"
#include "schedule/gui/BookingDialog.h"
#include "shop/core/ShopSettings.h"
#include "tickets/gui/LookupPanel.h"
#include "tickets/gui/ReturnDialog.h"
#include "tickets/gui/TicketPrinting.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <cmath>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(SalesWindow)
};

} // namespace

namespace counter {

using controls::pixelsFromTwips;
using controls::twipsFromPixels;

namespace {

// These are percentages of the splitter's height given to the customer area. The largest is
// enforced both while dragging and when a kept value is read back in showFitted.
constexpr int defaultSplit = 32;
constexpr int maximumSplit = 35;
constexpr int collapsedSplit = 0;  // the customer area wholly out of the way
constexpr int leastOpenSplit = 10; // less at the start is taken as folded away

// The customer's ticket list: its number and status first, so that they never leave the view.
enum TicketColumn {
    // The grid counts its columns from 1, so the enum does too. Its order must match the list
    // given to addColumns in buildTicketList.
    NumberColumn = 1,
    StatusColumn,
    DateColumn,
    YearColumn,
    MakeColumn,
    ModelColumn,
    RemoveColumn,
    ClerksColumn
};

// With a null parent the pane has no place yet; the constructor hands such panes to the splitter
// once their contents are built.
QWidget* pane(QWidget* parent, const char* name) {
    auto* made = new QWidget(parent);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

// Who opened the ticket, and who finalized it when that was someone else.
QString clerksText(const tickets::TicketSummary& ticket) {
    // Opened and finalized by A gives "A"; opened by A and finalized by B gives "A / B"; finalized
    // by B with no opener known gives "- / B". A ticket not yet finalized shows its opener, which
    // may be empty.
    if (ticket.finalizedBy.isEmpty() || ticket.finalizedBy == ticket.openedBy) {
        return ticket.openedBy;
    }
    return (ticket.openedBy.isEmpty() ? QStringLiteral("-") : ticket.openedBy) +
           QStringLiteral(" / ") + ticket.finalizedBy;
}

} // namespace

// Turns the scroll bar's value, 0 to 10, into the top of the ticket panel, in the units of the two
// heights (twips here). A panel that fits its pane needs no bar and stands at 0, whatever the
// value still is.
ScrollPlacement scrollPlacement(double panelHeight, double paneHeight, int value) {
    const double overflow = std::nearbyint(panelHeight - paneHeight);
    if (overflow <= 0) {
        return {false, 0};
    }
    // The overflow is covered in ten steps. A panel of 6234 in a pane of 5000 overflows by 1234,
    // so a step is 123 and the value 10 puts the top at -1230. Rounding the step leaves the end at
    // most 5 units from the exact overflow.
    const double step = std::nearbyint(overflow / 10);
    return {true, -(step * value)};
}

// The name is held in three places, the window, its store and the ticket view, and they must
// change together. The window's own copy is what returnTicket gives to its dialog.
void SalesWindow::setClerk(const QString& name) {
    m_clerk = name;
    m_store.setClerk(name);
    m_ticket->setClerk(name);
    setWindowTitle(name.isEmpty() ? Text::tr("Sales") : Text::tr("Sales \u2014 %1").arg(name));
}

void SalesWindow::setPermit(clerks::Permit permit) {
    // The copy comes before the move; the other way round, the window would copy a permit already
    // emptied. importCustomers, returnTicket and removeTicket call m_permit without testing it, so
    // it has to be callable before the clerk can reach them.
    m_permit = permit;
    m_ticket->setPermit(std::move(permit));
}

// Members given a parent here need that parent made first: the splitter needs the body, the record
// and list area the customer pane, the ticket view its own pane. Members are initialised in the
// order the class declares them, not the order of this list, so the declarations must keep it.
SalesWindow::SalesWindow(data::Database& database, controls::Messages& messages, QWidget* parent)
    : QMainWindow(parent)
    , m_store(database, &schedule::ticketBookings())
    , m_database(database)
    , m_messages(messages)
    , m_body(new QWidget(this))
    , m_splitter(new controls::Splitter(m_body))
    , m_customerPane(pane(nullptr, "customerPane"))
    , m_customer(new customers::CustomerRecordPanel(database, messages, m_customerPane))
    , m_listArea(pane(m_customerPane, "ticketListArea"))
    , m_ticketPane(pane(nullptr, "ticketPane"))
    , m_ticket(
          new tickets::TicketView(database, messages, &schedule::ticketBookings(), m_ticketPane)) {
    setObjectName(QStringLiteral("salesWindow"));
    setWindowTitle(Text::tr("Sales"));
    setCentralWidget(m_body);
    controls::paintBackground(m_body, controls::surfaceColour());
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setAccessibleName(Text::tr("Customer and ticket areas"));
    m_splitter->setOrientation(true);
    buildCustomerPane();
    buildTicketList();
    buildTicketPane();
    // Made before the panes go into the splitter, since a resize of the customer pane runs
    // layOutCustomerPane, which places this bar.
    m_foldedBar = new QLabel(m_customerPane);
    m_foldedBar->setObjectName(QStringLiteral("foldedCustomerBar"));
    m_foldedBar->setFont(controls::boldFont());
    controls::paintText(m_foldedBar, controls::accentColour());
    m_foldedBar->hide();
    m_splitter->setChild1(m_customerPane);
    m_splitter->setChild2(m_ticketPane);
    // Set before the handler below is connected, so the starting share does not pass through it.
    m_splitter->setSplitPercent(defaultSplit);
    m_splitter->setSplitterWidth(100);
    m_splitter->setSplitterColor(controls::ruleColour());
    // Runs when the split has changed, by the clerk or by the window. It holds the share to 35
    // percent, notices a folded area being dragged open, and keeps the result.
    connect(m_splitter, &controls::Splitter::resized, this, [this] {
        if (m_splitter->splitPercent() > maximumSplit) {
            m_splitter->setSplitPercent(maximumSplit);
        }
        // The folded bar normally takes a few percent, below this limit, so folding does not undo
        // itself. From 10 percent up the area is treated as open, and setSplit brings its widgets
        // back.
        if (m_folded && m_splitter->splitPercent() >= leastOpenSplit) {
            setSplit(m_splitter->splitPercent()); // dragged open again
        }
        // Shares set before the window shows are not kept, so showFitted can set the split without
        // writing to the settings.
        if (isVisible()) {
            controls::keepValue(QStringLiteral("sales"), QStringLiteral("split"),
                                m_splitter->splitPercent());
        }
    });
    // A starting size; showFitted replaces it with the kept place or the whole screen.
    resize(pixelsFromTwips(19215), pixelsFromTwips(11370));
    // Last, because commands are attached to buttons from all the panes. The ticketLoaded handler
    // renames m_commands.print, so no ticket may be loaded before this.
    buildCommands();
}

SalesWindow::~SalesWindow() {
    // Runs while the child widgets are still whole; QWidget deletes them after this body has
    // ended.
    controls::settleFocus(*this);
}

void SalesWindow::buildCustomerPane() {
    m_customer->setObjectName(QStringLiteral("customerRecord"));
    // The pane has no layout of its own: eventFilter sees its resizes and calls
    // layOutCustomerPane.
    m_customerPane->installEventFilter(this);
    connect(m_customer, &customers::CustomerRecordPanel::customerLoad, this,
            &SalesWindow::onCustomerLoad);
}

void SalesWindow::buildTicketList() {
    controls::paintBackground(m_listArea, controls::surfaceColour());
    m_listCaption = new QLabel(
        Text::tr("Sales Tickets  : ( double click below to select or create new )"), m_listArea);
    m_listCaption->setObjectName(QStringLiteral("ticketListCaption"));
    QFont bold = m_listCaption->font();
    bold.setBold(true);
    m_listCaption->setFont(bold);
    m_newTicket = new QPushButton(Text::tr("New Ticket"), m_listArea);
    m_newTicket->setObjectName(QStringLiteral("newTicketButton"));
    m_newTicket->setFont(bold);
    m_newEstimate = new QPushButton(Text::tr("New Estimate"), m_listArea);
    m_newEstimate->setObjectName(QStringLiteral("newEstimateButton"));
    m_book = new QPushButton(Text::tr("Book Install..."), m_listArea);
    m_book->setObjectName(QStringLiteral("bookButton"));
    m_book->setAccessibleName(Text::tr("Book the install of the ticket shown"));
    // Stays off until the ticketLoaded handler finds an open ticket that is not a return.
    m_book->setEnabled(false);
    m_storeCredit = new QLabel(m_listArea);
    m_storeCredit->setObjectName(QStringLiteral("storeCreditLabel"));
    m_storeCredit->setFont(bold);
    m_storeCredit->hide();
    m_autoHide = new QCheckBox(Text::tr("Auto Hide"), m_listArea);
    m_autoHide->setObjectName(QStringLiteral("autoHideBox"));
    // clicked comes from the clerk's own action, whereas setChecked in code would not fold or open
    // the area.
    connect(m_autoHide, &QCheckBox::clicked, this, &SalesWindow::applyAutoHide);

    m_tickets = new controls::Grid(m_listArea);
    m_tickets->setObjectName(QStringLiteral("ticketList"));
    m_tickets->setAccessibleName(Text::tr("Tickets"));
    m_tickets->setWholeRowSelect(true);
    m_tickets->setFocusRectVisible(false);
    m_tickets->setHighlightColor(controls::selectionColour());
    // One entry for each TicketColumn, in the same order. QT_TRANSLATE_NOOP marks a heading for
    // the translators and leaves the text itself unchanged here.
    controls::addColumns(*m_tickets,
                         {{"id", QT_TRANSLATE_NOOP("Columns", "No."), 40},
                          {"Status", QT_TRANSLATE_NOOP("Columns", "Status"), 50},
                          {"Date", QT_TRANSLATE_NOOP("Columns", "Date"), 120},
                          {"Year", QT_TRANSLATE_NOOP("Columns", "Year"), 40},
                          {"Make", QT_TRANSLATE_NOOP("Columns", "Make"), 80},
                          {"Model", QT_TRANSLATE_NOOP("Columns", "Model"), 80},
                          {"action", QT_TRANSLATE_NOOP("Columns", "Remove"), 80},
                          {"clerks", QT_TRANSLATE_NOOP("Columns", "Opened / Finalized By"), 160}});
    m_tickets->setShrinkColumn(ClerksColumn); // who opened and finalized it gives way first
    m_tickets->setKeyColumns(StatusColumn);
    connect(m_tickets, &controls::Grid::dblClick, this, &SalesWindow::chooseTicket);
    // Before layOutTicketList, which puts today's caption and grid into the layouts it makes.
    buildTodayList();
    layOutTicketList();
    // The 7 is RemoveColumn, so moving that column in the enum means changing it here as well. The
    // question names the ticket by the texts of its row, while the removal goes by id.
    controls::attachRemoveCell(*m_tickets, m_messages,
                               {7,
                                [](const controls::Grid& grid, int row) {
                                    return Text::tr("Remove ticket # %1 created on %2?")
                                        .arg(grid.cellText(row, NumberColumn),
                                             grid.cellText(row, DateColumn));
                                },
                                [this](qint64 id) {
                                    removeTicket(id);
                                }});
}

void SalesWindow::buildTicketPane() {
    // Three widgets are watched: the pane for its size, the ticket view for a change in the room
    // it needs, and the print button's place for moves and resizes. eventFilter sorts them out.
    m_ticketPane->installEventFilter(this);
    m_ticket->installEventFilter(this);
    m_ticket->printButtonPlace()->installEventFilter(this);
    // The arrows start at 60 twips and are 360 wide, so they end at 420; an indent of 480 leaves
    // 60 clear beside them.
    m_ticket->setHeaderIndent(pixelsFromTwips(480));
    m_ticket->hide();
    m_paneHint = new QLabel(m_ticketPane);
    m_paneHint->setObjectName(QStringLiteral("paneHint"));
    m_paneHint->setAlignment(Qt::AlignCenter);
    m_paneHint->setWordWrap(true);
    m_paneHint->setFont(controls::boldFont(12));
    showPaneHint();
    connect(m_ticket, &tickets::TicketView::ticketLoaded, this, [this](qint64 id) {
        // Another ticket shows from its top: its number and vehicle first.
        if (id != m_shownTicket) {
            m_shownTicket = id;
            m_scroll->setValue(0);
        }
        showPaneHint();
        m_print->setVisible(id != 0);
        // The header is read from the store for each load. Id 0 reads nothing and stands for an
        // empty ticket. When the read fails, shown is false, so both the return and the
        // make-ticket buttons are hidden and booking is off.
        const auto shown =
            id != 0 ? m_store.readTicket(id) : data::Result<tickets::Ticket>(tickets::Ticket());
        const bool sale = shown && !shown->header.isReturn && !shown->header.isEstimate;
        nameThePrintCommand(shown ? shown->header : tickets::TicketHeader());
        // The return button needs a closed sale and the make-ticket button an open estimate. A
        // sale is by definition no estimate, so the two are never shown together, which matters
        // because they share the finalize button's place.
        m_returnTicket->setVisible(sale && shown->header.isClosed());
        m_makeTicket->setVisible(shown && shown->header.isEstimate && shown->header.isOpen());
        m_book->setEnabled(shown && shown->header.isOpen() && !shown->header.isReturn);
        layOutTicketPane();
    });
    connect(m_ticket, &tickets::TicketView::finalized, this, [this](qint64 id) {
        refreshToday(); // a finalized ticket's car is picked up
        // Listing ends with loadTicket(0), so the finalized ticket has to be loaded after it to
        // come back into view.
        listTickets(m_currentCustomerId);
        loadTicket(id);
        // The closed ticket takes no keys: they go where the clerk can see them, not into a
        // customer box that may be out of sight.
        m_print->setFocus(Qt::OtherFocusReason);
    });
    m_scroll = new QScrollBar(Qt::Vertical, m_ticketPane);
    m_scroll->setObjectName(QStringLiteral("verticalScrollBar"));
    m_scroll->setAccessibleName(Text::tr("Scroll ticket"));
    // Ten steps, matching the division by 10 in scrollPlacement; changing one means changing the
    // other.
    m_scroll->setRange(0, 10);
    m_scroll->setPageStep(2);
    connect(m_scroll, &QScrollBar::valueChanged, this, &SalesWindow::applyScrollRule);

    m_up = new QToolButton(m_ticketPane);
    m_up->setObjectName(QStringLiteral("scrollUpButton"));
    m_up->setAccessibleName(Text::tr("Collapse the customer area"));
    m_up->setIcon(controls::programIcon("arrow-up"));
    m_up->setGeometry(pixelsFromTwips(60), pixelsFromTwips(60), pixelsFromTwips(360),
                      pixelsFromTwips(330));
    connect(m_up, &QToolButton::clicked, this, [this] {
        // With no ticket shown the area stays open, since it holds the lists from which one is
        // chosen.
        if (currentSalesId() != 0) {
            setSplit(collapsedSplit);
        }
    });
    m_down = new QToolButton(m_ticketPane);
    m_down->setObjectName(QStringLiteral("scrollDownButton"));
    m_down->setAccessibleName(Text::tr("Restore the customer area"));
    m_down->setIcon(controls::programIcon("arrow-down"));
    m_down->setGeometry(pixelsFromTwips(60), pixelsFromTwips(420), pixelsFromTwips(360),
                        pixelsFromTwips(330));
    // Goes back to the default share, not to the one the clerk had before folding.
    connect(m_down, &QToolButton::clicked, this, [this] { setSplit(defaultSplit); });

    // A finalized sale offers its return where "Finalize Ticket" stood.
    m_returnTicket = new QPushButton(Text::tr("Return / Exchange..."), m_ticketPane);
    m_returnTicket->setObjectName(QStringLiteral("returnButton"));
    m_returnTicket->setAccessibleName(
        Text::tr("Return or exchange goods of the finalized ticket shown"));
    m_returnTicket->setFont(m_ticket->finalizeButton()->font());
    m_returnTicket->hide();
    // An estimate still valid offers "Make Ticket" there instead.
    m_makeTicket = new QPushButton(Text::tr("Make Ticket"), m_ticketPane);
    m_makeTicket->setObjectName(QStringLiteral("makeTicketButton"));
    m_makeTicket->setFont(m_ticket->finalizeButton()->font());
    m_makeTicket->hide();
    m_print = new QPushButton(Text::tr("Print Ticket"), m_ticketPane);
    m_print->setIcon(controls::programIcon("print"));
    m_print->setObjectName(QStringLiteral("printTicketButton"));
    m_print->setFont(m_ticket->finalizeButton()->font());
    m_print->hide();
    // Room for the longest of the print button's captions, and "Finalize Ticket" as wide.
    int widest = m_ticket->printButtonPlace()->width();
    for (const QString& caption :
         {Text::tr("Print Ticket"), Text::tr("Print Estimate"), Text::tr("Print Credit Note")}) {
        widest = std::max(widest,
                          m_print->fontMetrics().horizontalAdvance(caption) + pixelsFromTwips(400));
    }
    m_ticket->printButtonPlace()->setFixedWidth(widest);
    m_ticket->finalizeButton()->setMinimumWidth(widest);
    // Tab follows what the clerk sees: the return button lies over the finalize button, and the
    // print button comes after both.
    setTabOrder(m_ticket->finalizeButton(), m_returnTicket);
    setTabOrder(m_returnTicket, m_print);
}

// Each button of the window is a command's, which the program's menus and shortcuts show too;
// the shortcuts wait while a cell editor or a lookup has the keyboard.
void SalesWindow::buildCommands() {
    // Makes a command and ties its button to it. The command is returned because some are changed
    // later, as the print command is for an estimate or a return.
    const auto offer = [this](QPushButton* button, const char* name, const QString& text,
                              controls::Command::Work work, const QKeySequence& keys = {}) {
        auto* command = new controls::Command(*this, name, text, std::move(work), keys);
        controls::pressCommand(*button, *command);
        return command;
    };
    m_commands.newTicket = offer(
        m_newTicket, "newTicketAction", Text::tr("New Ticket"), [this] { newTicket(); },
        QKeySequence(Qt::Key_F5));
    m_commands.newEstimate = offer(m_newEstimate, "newEstimateAction", Text::tr("New Estimate"),
                                   [this] { newEstimate(); });
    m_commands.makeTicket = offer(m_makeTicket, "makeTicketAction", Text::tr("Make Ticket"),
                                  [this] { makeTicketOfEstimate(); });
    m_commands.returnTicket = offer(m_returnTicket, "returnAction",
                                    Text::tr("Return / Exchange..."), [this] { returnTicket(); });
    m_commands.book =
        offer(m_book, "bookAction", Text::tr("Book Install..."), [this] { bookTicket(); });
    m_commands.print = offer(
        m_print, "printAction", Text::tr("Print Ticket..."), [this] { printTicket(); },
        QKeySequence::Print);
    m_commands.print->setIcon(controls::programIcon("print"));
    // Import and export have no button in the window, so they are made as commands without one.
    m_commands.importCustomers =
        new controls::Command(*this, "importCustomersAction", Text::tr("Import Customers..."),
                              [this] { importCustomers(); });
    m_commands.exportCustomers =
        new controls::Command(*this, "exportCustomersAction", Text::tr("Export Customers..."),
                              [this] { exportCustomers(); });
    m_commands.customer = m_customer->commands();
    m_commands.ticket = m_ticket->commands();
    // Passes a function and not its result, because the answer changes with every move of the
    // focus.
    controls::holdShortcutsWhile(*this, [this] { return keyboardIsBusy(); });
}

// Whether a cell editor or a lookup has the keyboard: the window's shortcuts wait for it.
bool SalesWindow::keyboardIsBusy() const {
    // Climbs from the focused widget to its topmost parent, since a cell's editor is a child of
    // its grid and a lookup's boxes are children of its panel. A grid with the focus but no open
    // editor does not hold the shortcuts back. With no focused widget the loop does not run.
    for (QWidget* at = QApplication::focusWidget(); at; at = at->parentWidget()) {
        if (const auto* grid = qobject_cast<const controls::Grid*>(at); grid && grid->isEditing()) {
            return true;
        }
        if (qobject_cast<const tickets::LookupPanel*>(at)) {
            return true;
        }
    }
    return false;
}

void SalesWindow::printTicket() {
    // Until a print run has been given, the command does nothing.
    if (m_printRun) {
        tickets::printTicket(*m_printRun, m_database, m_messages, currentSalesId());
    }
}

qint64 SalesWindow::currentSalesId() const {
    // The view is the one place that knows which ticket is shown, and 0 means none. m_shownTicket
    // serves just to tell a new ticket from a reload.
    return m_ticket->currentSalesId();
}

void SalesWindow::onCustomerLoad(qint64 customerId) {
    m_ticket->setEnabled(false);
    // Set before the list and the hint are renewed, because showPaneHint chooses its words by it.
    m_currentCustomerId = customerId;
    listTickets(customerId);
    showPaneHint();
}

// With no ticket shown, the empty pane says what to do next.
void SalesWindow::showPaneHint() {
    m_paneHint->setText(m_currentCustomerId == 0
                            ? Text::tr("Choose a customer: Lookup... (F2) or Clear / New")
                            : Text::tr("Choose a ticket above, or New Ticket (F5)"));
    // isHidden tells whether the view itself was put away. isVisible would also be false while the
    // whole window is not yet shown, and the hint would then be wrong for a loaded ticket.
    m_paneHint->setVisible(m_ticket->isHidden());
}

void SalesWindow::showStoreCredit(qint64 customerId) {
    // Without a customer the store is not asked and the credit counts as zero. A failed read hides
    // the label just as a zero does, and any other amount is shown.
    const auto credit = customerId > 0 ? tickets::ReturnStore(m_database).storeCredit(customerId)
                                       : data::Result<data::Money>(data::Money());
    const bool some = credit && credit->cents() != 0;
    m_storeCredit->setText(some ? Text::tr("Store credit: %1").arg(credit->toText()) : QString());
    m_storeCredit->setVisible(some);
}

// Fills the list for one customer and leaves no ticket shown, so callers that want one in view
// load it afterwards. When the read fails the clerk is told and the old rows stay, but the ticket
// is cleared all the same.
void SalesWindow::listTickets(qint64 customerId) {
    showStoreCredit(customerId);
    const auto tickets = m_store.listTickets(customerId);
    m_messages.tell(tickets.failure());
    if (tickets) {
        // Drawing is held back while the rows are replaced, and must be switched on again below.
        m_tickets->setRedraw(false);
        m_tickets->clear();
        m_tickets->setRowCount(static_cast<int>(tickets->size()));
        int row = 0;
        for (const tickets::TicketSummary& ticket : *tickets) {
            // Raised before use, because the grid's rows count from 1.
            ++row;
            controls::CellData first;
            // A return is numbered as its credit note is, and its status says what it is.
            first.text = tickets::ticketNumberText(ticket.id, ticket.isReturn, ticket.isEstimate);
            first.flags = controls::CellFlag::SingleLineEllipsis;
            // The number cell carries the id, since its text is formatted for the clerk.
            // chooseTicket and showTicket read it from there.
            first.itemData = ticket.id;
            m_tickets->setCell(row, NumberColumn, first);
            m_tickets->setCellText(row, DateColumn, data::dateTimeText(ticket.saleDate));
            m_tickets->setCellText(row, YearColumn, data::fieldText(ticket.year));
            m_tickets->setCellText(row, MakeColumn, data::fieldText(ticket.make));
            m_tickets->setCellText(row, ModelColumn, data::fieldText(ticket.model));
            m_tickets->setCellText(row, StatusColumn,
                                   tickets::summaryStatusText(ticket, QDate::currentDate()),
                                   controls::CellFlag::SingleLineEllipsis); // whole in its tooltip
            // Closed tickets get no "Remove" text, so their cell stays blank.
            if (ticket.isOpen()) {
                controls::CellData remove;
                remove.text = Text::tr("Remove");
                remove.flags = controls::CellFlag::AlignCenter;
                remove.fore = controls::attentionColour();
                m_tickets->setCell(row, RemoveColumn, remove);
            }
            m_tickets->setCellText(row, ClerksColumn, clerksText(ticket));
        }
        m_tickets->setRedraw(true);
        // Numbers, dates and vehicles are shown whole, however long.
        for (int column : {NumberColumn, StatusColumn, DateColumn, YearColumn, MakeColumn,
                           ModelColumn, ClerksColumn}) {
            m_tickets->fitColumn(column);
        }
    }
    loadTicket(0);
}

void SalesWindow::loadTicket(qint64 ticketId) {
    m_ticket->loadTicket(ticketId);
}

// Shows one customer's ticket from outside the list, as chooseToday does. The customer is set
// first so that the rows searched are that customer's. A ticket not found among them is still
// loaded, with no row selected for it.
void SalesWindow::showTicket(qint64 customerId, qint64 ticketId) {
    m_customer->setCustomerId(customerId);
    for (int row = 1; row <= m_tickets->rowCount(); ++row) {
        if (m_tickets->cellItemData(row, NumberColumn) == ticketId) {
            m_tickets->setSelectedCell(row, 1);
        }
    }
    loadTicket(ticketId);
    // After loading, because the rule asks whether a ticket is shown.
    applyAutoHide();
    raise();
    activateWindow();
}

void SalesWindow::importCustomers() {
    // Asked before the import starts, so that a clerk without the permission chooses no file for
    // nothing.
    if (!m_permit(clerks::Permission::Import)) {
        return;
    }
    controls::importFromCsv(this, m_messages, QStringLiteral("customers"),
                            [this](const QString& file, bool dryRun, const auto& progress) {
                                // dryRun is handed straight to the importer, so a trial and the
                                // real import run through the same code.
                                return customers::importCustomers(m_database, file, dryRun,
                                                                  progress);
                            });
}

void SalesWindow::exportCustomers() {
    controls::exportToCsv(
        this, m_messages, QStringLiteral("customers.csv"),
        [this](const QString& file) { return customers::exportCustomers(m_database, file); });
}

void SalesWindow::newTicket() {
    if (m_currentCustomerId == 0) {
        return;
    }
    // The ticket shown is cleared first, so it is gone from view even if making the new one fails.
    // On success the new ticket appears in the list, and the pane stays empty until the clerk
    // chooses it.
    loadTicket(0);
    if (const auto created = m_store.createTicket(m_currentCustomerId); !created) {
        m_messages.inform(
            Text::tr("The new ticket could not be made: %1").arg(created.failure().description));
        return;
    }
    listTickets(m_currentCustomerId);
}

// A return of the finalized ticket shown: the lines taken back are chosen in a dialog, and the
// new return is shown for an exchange's lines, the refund and finalizing.
void SalesWindow::returnTicket() {
    const qint64 original = currentSalesId();
    if (original == 0 || !m_permit(clerks::Permission::Returns)) {
        return;
    }
    tickets::ReturnDialog dialog(m_database, m_messages, original, m_clerk, this);
    // An accepted dialog that made no return has the id 0 and is treated as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.returnId() == 0) {
        return;
    }
    listTickets(m_currentCustomerId);
    loadTicket(dialog.returnId());
}

void SalesWindow::newEstimate() {
    if (m_currentCustomerId == 0) {
        return;
    }
    // The days an estimate stays valid are read from the shop settings each time, so a change
    // applies to the next estimate without a restart.
    const auto made = m_store.createEstimate(
        m_currentCustomerId, shop::ShopSettingsStore(m_database).read().estimateDays);
    if (!made) {
        m_messages.tell(made.failure());
        return;
    }
    listTickets(m_currentCustomerId);
    loadTicket(*made);
}

// The estimate shown becomes an open ticket with its lines; the clerk chooses the prices.
void SalesWindow::makeTicketOfEstimate() {
    const qint64 estimate = currentSalesId();
    if (estimate == 0) {
        return;
    }
    // Cancel (or Escape) leaves the estimate as it is: No makes the ticket too.
    const std::optional<bool> todaysPrices = m_messages.askYesNoCancel(
        Text::tr("Make a ticket of this estimate at today's prices? (No keeps the prices "
                 "estimated.)"));
    // Tests whether there was an answer, not what it was. No is an answer holding false, so it
    // goes on and reaches makeTicket as false.
    if (!todaysPrices) {
        return;
    }
    const auto made = m_store.makeTicket(estimate, *todaysPrices);
    if (!made) {
        m_messages.tell(made.failure());
        return;
    }
    listTickets(m_currentCustomerId);
    loadTicket(*made);
}

void SalesWindow::chooseTicket() {
    // Row 0 means that nothing is selected, as after a double click on an empty list.
    const int row = m_tickets->selectedRow();
    if (row == 0) {
        return;
    }
    loadTicket(m_tickets->cellItemData(row, NumberColumn));
    applyAutoHide();
}

void SalesWindow::applyAutoHide() {
    // The area folds when a ticket is shown and the box is ticked; in every other case it opens at
    // the default share.
    const bool collapse = currentSalesId() > 0 && m_autoHide->isChecked();
    setSplit(collapse ? collapsedSplit : defaultSplit);
}

// Folded away, the customer area is a clean bar with its caption and the customer's name rather
// than a sliver, its boxes out of sight and out of the Tab order.
void SalesWindow::setSplit(int percent) {
    // 0 is a request to fold, not a share to set: the percentage is worked out below from the
    // height the bar needs.
    const bool folded = percent == collapsedSplit;
    if (folded) {
        // The names are taken from the record's boxes as they read now. Both boxes are found by
        // object name and used untested, so the panel must keep those names.
        const auto* first = m_customer->findChild<QLineEdit*>(QStringLiteral("firstNameBox"));
        const auto* last = m_customer->findChild<QLineEdit*>(QStringLiteral("lastNameBox"));
        m_foldedBar->setText(Text::tr("Customer Info: %1 %2 (folded away; the down arrow shows it)")
                                 .arg(first->text().trimmed(), last->text().trimmed()));
        const int bar = m_foldedBar->sizeHint().height() + pixelsFromTwips(60);
        // Rounds up so the bar is not cut. A bar of 24 pixels in a splitter 700 high gives (2400 +
        // 699) / 700 = 4 percent, or 28 pixels, where rounding down would give 3 percent and 21
        // pixels. The inner max avoids dividing by zero before the splitter has a height.
        percent =
            std::max(1, (bar * 100 + m_splitter->height() - 1) / std::max(m_splitter->height(), 1));
    }
    // Set before the split changes, because the resized handler reads it. Opening to 32 percent
    // with the flag still true would look like a drag and call setSplit again.
    m_folded = folded;
    m_customer->setVisible(!folded);
    m_listArea->setVisible(!folded);
    m_foldedBar->setVisible(folded);
    m_splitter->setSplitPercent(percent);
}

void SalesWindow::removeTicket(qint64 ticketId) {
    if (!m_permit(clerks::Permission::RemoveOpenTicket)) {
        return;
    }
    // The list is read again whether or not the removal worked, so it shows what the store now
    // holds. That also clears the ticket in view.
    m_messages.tell(m_store.removeTicket(ticketId));
    listTickets(m_currentCustomerId);
}

void SalesWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layOutWindow();
}

void SalesWindow::layOutWindow() {
    // The splitter starts 50 twips in from the top left, so taking off 200 and 600 leaves 150 at
    // the right and 550 below. In a body too small for these margins the splitter keeps its former
    // size instead of getting a negative one.
    const int height = m_body->height() - pixelsFromTwips(600);
    const int width = m_body->width() - pixelsFromTwips(200);
    m_splitter->setGeometry(pixelsFromTwips(50), pixelsFromTwips(50),
                            width > 0 ? width : m_splitter->width(),
                            height > 0 ? height : m_splitter->height());
}

void SalesWindow::layOutCustomerPane() {
    const int paneHeight = m_customerPane->height();
    // The bar covers the same ground as the record and the list; setSplit shows either the bar or
    // those two.
    m_foldedBar->setGeometry(pixelsFromTwips(120), 0,
                             m_customerPane->width() - pixelsFromTwips(240), paneHeight);
    m_customer->setGeometry(0, 0, m_customer->width(), paneHeight);
    int listWidth = m_listArea->width();
    // The record keeps its own width and the list takes the rest: a pane of 1200 with a record of
    // 700 gives a list of 500. When the pane is no wider than the record, the list keeps its last
    // width and runs off the right edge.
    if (m_customer->width() < m_customerPane->width()) {
        listWidth = m_customerPane->width() - m_customer->width();
    }
    m_listArea->setGeometry(m_customer->width(), 0, listWidth, paneHeight);
}

void SalesWindow::layOutTicketList() {
    // The caption has a line of its own (wrapping only on the narrowest screens), the commands
    // and the customer's store credit the line below, so that none of them is cut.
    m_listCaption->setWordWrap(true);
    auto* top = new QHBoxLayout;
    top->setSpacing(pixelsFromTwips(200));
    top->addWidget(m_listCaption, 1);
    top->addWidget(m_autoHide);
    auto* commands = new QHBoxLayout;
    commands->setSpacing(pixelsFromTwips(120));
    commands->addWidget(m_newTicket);
    commands->addWidget(m_newEstimate);
    commands->addStretch(1);
    commands->addWidget(m_storeCredit);
    auto* layout = new QVBoxLayout(m_listArea);
    layout->setContentsMargins(pixelsFromTwips(60), pixelsFromTwips(30), pixelsFromTwips(50), 0);
    layout->setSpacing(pixelsFromTwips(60));
    layout->addLayout(top);
    layout->addLayout(commands);
    auto* lists = new QHBoxLayout;
    // Stretches of 3 and 2 give the tickets about three fifths of the width and today's installs
    // two fifths: of 500 pixels, roughly 300 and 200.
    lists->addWidget(m_tickets, 3);
    auto* todayTop = new QHBoxLayout;
    todayTop->addWidget(m_todayCaption, 1);
    todayTop->addWidget(m_book);
    auto* today = new QVBoxLayout;
    today->setSpacing(pixelsFromTwips(30));
    today->addLayout(todayTop);
    today->addWidget(m_today, 1);
    lists->addLayout(today, 2);
    layout->addLayout(lists, 1);
}

// Today's appointments beside the customer's tickets: choosing one shows its customer and
// ticket. Read again each minute, so a booking made at another workstation shows.
void SalesWindow::buildTodayList() {
    m_todayCaption = new QLabel(Text::tr("Today's &installs:"), m_listArea);
    m_todayCaption->setObjectName(QStringLiteral("todayCaption"));
    m_today = new controls::Grid(m_listArea);
    m_today->setObjectName(QStringLiteral("todayList"));
    m_today->setAccessibleName(Text::tr("Today's appointments"));
    // Makes the ampersand in the caption work: its Alt key moves the focus to the grid, which has
    // no caption of its own.
    m_todayCaption->setBuddy(m_today);
    m_today->setWholeRowSelect(true);
    m_today->setFocusRectVisible(false);
    m_today->setHighlightColor(controls::selectionColour());
    // The time and the car's status never leave the view.
    controls::addColumns(*m_today, {{"time", QT_TRANSLATE_NOOP("Columns", "Time"), 80},
                                    {"status", QT_TRANSLATE_NOOP("Columns", "Status"), 60},
                                    {"customer", QT_TRANSLATE_NOOP("Columns", "Customer"), 110},
                                    {"vehicle", QT_TRANSLATE_NOOP("Columns", "Vehicle"), 110}});
    m_today->setShrinkColumn(4); // the vehicle gives way first
    m_today->setKeyColumns(2);
    connect(m_today, &controls::Grid::dblClick, this, &SalesWindow::chooseToday);
    // Enter does what a double click does, but only while the grid itself has the focus, so it is
    // not taken from the boxes elsewhere in the window.
    auto* choose =
        new QShortcut(QKeySequence(Qt::Key_Return), m_today, nullptr, nullptr, Qt::WidgetShortcut);
    connect(choose, &QShortcut::activated, this, &SalesWindow::chooseToday);
    auto* timer = new QTimer(this);
    timer->setInterval(60 * 1000);
    connect(timer, &QTimer::timeout, this, [this] {
        // A hidden window does not read the schedule each minute.
        if (isVisible()) {
            refreshToday();
        }
    });
    timer->start();
    // Fills the list now, as the timer first fires a minute later.
    refreshToday();
}

void SalesWindow::refreshToday() {
    const auto appointments = schedule::ScheduleStore(m_database).readDay(QDate::currentDate());
    if (!appointments) {
        return; // quiet: the counter's own actions tell an outage
    }
    // The chosen appointment is remembered by id, because clearing the grid drops the selection
    // and a new booking may move its row. If it is no longer there, no row is selected again.
    const qint64 chosen =
        m_today->selectedRow() > 0 ? m_today->cellItemData(m_today->selectedRow(), 1) : 0;
    m_today->setRedraw(false);
    m_today->clear();
    m_today->setRowCount(static_cast<int>(appointments->size()));
    int row = 0;
    for (const schedule::Appointment& appointment : *appointments) {
        ++row;
        controls::CellData time;
        time.text = shop::timeOfDayText(appointment.start) + QStringLiteral("–") +
                    shop::timeOfDayText(appointment.end());
        time.itemData = appointment.id;
        m_today->setCell(row, 1, time);
        m_today->setCellText(row, 2, schedule::carStatusText(appointment.status),
                             controls::CellFlag::SingleLineEllipsis);
        m_today->setCellText(row, 3, appointment.customer);
        m_today->setCellText(row, 4, appointment.vehicle);
        if (appointment.id == chosen) {
            m_today->setSelectedCell(row, 1);
        }
    }
    m_today->setRedraw(true);
    // The times and statuses whole; names and vehicles elide.
    m_today->fitColumn(1);
    m_today->fitColumn(2);
    // Kept from the same read that filled the rows, in the same order, so that row r of the grid
    // is entry r - 1 here. chooseToday depends on it.
    m_todayAppointments = *appointments;
}

void SalesWindow::chooseToday() {
    const int row = m_today->selectedRow();
    // Row 0 is no selection, and a row beyond the list has no appointment behind it.
    if (row < 1 || row > m_todayAppointments.size()) {
        return;
    }
    const schedule::Appointment& appointment = m_todayAppointments[row - 1];
    showTicket(appointment.customerId, appointment.ticket);
}

void SalesWindow::bookTicket() {
    const qint64 ticket = currentSalesId();
    if (ticket == 0) {
        return;
    }
    schedule::BookingDialog dialog(m_database, m_messages, ticket, this);
    // Cancelling changes nothing. After a booking this window's own list is read again, and the
    // signal lets others do the same with theirs.
    if (dialog.exec() == QDialog::Accepted) {
        refreshToday();
        Q_EMIT scheduleChanged();
    }
}

// "Print Estimate" on an estimate, "Print Credit Note" on a return, "Print Ticket" else.
void SalesWindow::nameThePrintCommand(const tickets::TicketHeader& header) {
    // An estimate is tested for before a return. The button's caption has no dots, while the
    // command's text has them, so each pair must be changed together.
    const QString caption = header.isEstimate ? Text::tr("Print Estimate")
                            : header.isReturn ? Text::tr("Print Credit Note")
                                              : Text::tr("Print Ticket");
    m_print->setText(caption);
    m_commands.print->setText(header.isEstimate ? Text::tr("Print Estimate...")
                              : header.isReturn ? Text::tr("Print Credit Note...")
                                                : Text::tr("Print Ticket..."));
}

void SalesWindow::layOutTicketPane() {
    // The hint stands clear of the customer area's arrows, centred in the rest of the pane.
    const int hintLeft = m_up->geometry().right() + pixelsFromTwips(60);
    // The same margin is taken from both sides: with 30 at the left, a pane of 1000 gives the hint
    // 940. A pane narrower than both margins gives a width of 0.
    m_paneHint->setGeometry(hintLeft, 0, std::max(m_ticketPane->width() - 2 * hintLeft, 0),
                            pixelsFromTwips(1500));
    // The panel gets the height its contents need, but at least the pane's. Needing 900 in a pane
    // of 700 it is 900 high and gives up the scroll bar's width; needing 500 it is 700 high and
    // takes the full width.
    const int needed = m_ticket->minimumSizeHint().height();
    const bool overflow = needed > m_ticketPane->height();
    const int scrollWidth = overflow ? m_scroll->sizeHint().width() : 0;
    const int panelWidth = std::max(m_ticketPane->width() - scrollWidth, 0);
    m_ticket->setGeometry(0, m_ticket->y(), panelWidth, std::max(needed, m_ticketPane->height()));
    m_ticket->layout()->activate(); // places the panel's controls even while it is hidden
    m_scroll->setGeometry(panelWidth, 0, m_scroll->sizeHint().width(), m_ticketPane->height());
    // The arrows and the ticket view share a parent, and the view covers the whole pane, so the
    // arrows have to be lifted above it.
    m_up->raise();
    m_down->raise();
    // Last, because it works from the panel's new height and the positions of the controls within
    // it.
    applyScrollRule();
}

void SalesWindow::applyScrollRule() {
    // Both heights go to twips for the rule and its answer comes back to pixels, so the steps do
    // not depend on the screen's resolution.
    const ScrollPlacement placement =
        scrollPlacement(twipsFromPixels(m_ticket->height()),
                        twipsFromPixels(m_ticketPane->height()), m_scroll->value());
    m_scroll->setVisible(placement.barVisible && currentSalesId() != 0);
    m_ticket->move(m_ticket->x(), pixelsFromTwips(placement.panelTop));
    // Tells the view which part of it can be seen: moved up to y = -80 in a pane 700 high, that
    // part starts at 80 and is 700 high.
    m_ticket->keepFooterIn(-m_ticket->y(), m_ticketPane->height());
    // After the move, since the buttons laid over the panel take their places from where it now
    // stands.
    placePrintButton();
}

void SalesWindow::placePrintButton() {
    // The places belong to the ticket view and the buttons to the pane, so positions are
    // translated into the pane's coordinates.
    const auto inPane = [this](const QWidget* widget) {
        return QRect(widget->mapTo(m_ticketPane, QPoint(0, 0)), widget->size());
    };
    m_print->setGeometry(inPane(m_ticket->printButtonPlace()));
    m_print->raise();
    const QRect finalize = inPane(m_ticket->finalizeButton());
    const int width = std::max(finalize.width(), m_returnTicket->sizeHint().width());
    // Right edges line up and a wider caption grows to the left. QRect's right() is the last pixel
    // inside, hence the + 1: with right 499 and width 120 the button starts at 380 and ends at
    // 499.
    m_returnTicket->setGeometry(finalize.right() - width + 1, finalize.top(), width,
                                finalize.height());
    m_returnTicket->raise();
    m_makeTicket->setGeometry(finalize);
    m_makeTicket->raise();
}

// Where the clerk left the window and its splitter; the first time, or when that place is on
// no screen now, maximized.
void SalesWindow::showFitted() {
    // The start shows no ticket yet: the customer area is open, as the clerk left it, or as at
    // first when it was folded away (or left too thin to use).
    const int kept = m_folded ? defaultSplit
                              : controls::keptValue(QStringLiteral("sales"),
                                                    QStringLiteral("split"), defaultSplit);
    // A kept 20 is used as it is, 50 is brought down to 35, and 6, which a folded bar may have
    // left, opens at 32. This runs before the window shows, so the resized handler does not keep
    // it.
    setSplit(kept >= leastOpenSplit ? std::min(kept, maximumSplit) : defaultSplit);
    // When a kept place was restored, showing the window is all that remains; maximizing would
    // override it.
    if (controls::keepPlace(*this, QStringLiteral("sales"))) {
        show();
        return;
    }
    // A counter program has the screen to itself: maximized, on any screen.
    setGeometry(screen()->availableGeometry()); // where no window manager maximises it
    showMaximized();
}

bool SalesWindow::eventFilter(QObject* watched, QEvent* event) {
    // The panes are told apart by address, and the layout follows from the size the widget already
    // has when the event arrives.
    if (event->type() == QEvent::Resize) {
        if (watched == m_customerPane) {
            layOutCustomerPane();
        } else if (watched == m_ticketPane) {
            layOutTicketPane();
        }
    }
    // The panel asks for more room when its contents grow (a longer ticket number, say).
    if (event->type() == QEvent::LayoutRequest && watched == m_ticket) {
        layOutTicketPane();
    }
    // The place moves when the view lays itself out again, even if the pane keeps its size, and
    // the buttons lying over it have to follow.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        watched == m_ticket->printButtonPlace()) {
        placePrintButton();
    }
    // The filter just watches: the base class lets the event go on to the widget it was meant for.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace counter
