#pragma once

#include "clerks/core/Roles.h"
#include "controls/Messages.h"
#include "customers/gui/CustomerRecordPanel.h"
#include "schedule/core/Schedule.h"
#include "tickets/core/TicketStore.h"
#include "tickets/gui/TicketView.h"

#include <QMainWindow>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace controls {
class Command;
class Grid;
class Splitter;
} // namespace controls

namespace printing {
class PrintRun;
}

namespace counter {

// Where the ticket panel sits in its pane for a scroll bar value: when the panel is taller than
// the pane the bar shows, and its ten steps move the panel through the whole overflow.
struct ScrollPlacement {
    bool barVisible = false;
    double panelTop = 0; // twips
};
ScrollPlacement scrollPlacement(double panelHeight, double paneHeight, int value);

// What the counter offers the program's menus and shortcuts: its own commands, each shown by a
// button of the window, and those of the customer panel and the ticket view it holds.
struct CounterCommands {
    controls::Command* newTicket = nullptr; // F5
    controls::Command* newEstimate = nullptr;
    controls::Command* makeTicket = nullptr;
    controls::Command* returnTicket = nullptr;
    controls::Command* book = nullptr;
    controls::Command* print = nullptr; // Ctrl+P
    controls::Command* importCustomers = nullptr;
    controls::Command* exportCustomers = nullptr;
    customers::CustomerCommands customer;
    tickets::TicketCommands ticket;
};

// The start-up window: the customer panel and the customer's tickets above the splitter, the
// chosen ticket below. It ties the customer panel to tickets and keeps the current customer.
class SalesWindow final : public QMainWindow {
    Q_OBJECT

public:
    SalesWindow(data::Database& database, controls::Messages& messages, QWidget* parent = nullptr);
    // A cell or box being edited is written first.
    ~SalesWindow() override;

    // Names the clerk signed in here in the window's title.
    void setClerk(const QString& name);
    // What the clerk may do; removing an open ticket, finalizing and importing ask it first.
    void setPermit(clerks::Permit permit);
    // Where "Print Ticket" prints; none: nothing is printed.
    void setPrintRun(printing::PrintRun* printRun) { m_printRun = printRun; }
    const CounterCommands& commands() const { return m_commands; }

    // Lists the customer's tickets and shows none.
    void listTickets(qint64 customerId);
    void loadTicket(qint64 ticketId);
    void removeTicket(qint64 ticketId);
    qint64 currentCustomerId() const { return m_currentCustomerId; }
    qint64 currentSalesId() const;
    tickets::TicketView* ticketView() const { return m_ticket; }
    customers::CustomerRecordPanel* customerInfo() const { return m_customer; }
    // Shows the customer with the ticket chosen in the history.
    void showTicket(qint64 customerId, qint64 ticketId);
    // Shows the window where the clerk left it, or maximized the first time.
    void showFitted();
    // Reads today's appointments again into their list.
    void refreshToday();

Q_SIGNALS:
    // A booking was made, changed or removed here.
    void scheduleChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildCommands();
    void showPaneHint();
    bool keyboardIsBusy() const;
    void printTicket();
    void buildCustomerPane();
    void importCustomers();
    void exportCustomers();
    void buildTicketList();
    void buildTicketPane();
    void onCustomerLoad(qint64 customerId);
    void newTicket();
    void returnTicket();
    void newEstimate();
    void makeTicketOfEstimate();
    void bookTicket();
    void buildTodayList();
    void chooseToday();
    void showStoreCredit(qint64 customerId);
    void chooseTicket();
    void applyAutoHide();
    void layOutWindow();
    void layOutCustomerPane();
    void layOutTicketList();
    void layOutTicketPane();
    void nameThePrintCommand(const tickets::TicketHeader& header);
    void applyScrollRule();
    void setSplit(int percent);
    void placePrintButton();

    tickets::TicketStore m_store;
    data::Database& m_database;
    QString m_clerk; // the clerk signed in, named on the returns they open
    controls::Messages& m_messages;
    clerks::Permit m_permit = [](clerks::Permission) {
        return true;
    };
    qint64 m_currentCustomerId = 0;
    qint64 m_shownTicket = 0; // the ticket the panel shows, to know another from a reload
    QWidget* m_body;
    controls::Splitter* m_splitter;
    QWidget* m_customerPane;
    customers::CustomerRecordPanel* m_customer;
    QWidget* m_listArea;
    QLabel* m_foldedBar = nullptr; // the customer area folded away: its caption and name
    bool m_folded = false;
    QLabel* m_listCaption = nullptr;
    controls::Grid* m_tickets = nullptr;
    QLabel* m_paneHint = nullptr; // what to do next, while no ticket is shown
    QPushButton* m_newTicket = nullptr;
    QPushButton* m_returnTicket = nullptr;
    QPushButton* m_newEstimate = nullptr;
    QPushButton* m_makeTicket = nullptr;
    QPushButton* m_book = nullptr; // books the ticket shown into the schedule
    QLabel* m_todayCaption = nullptr;
    controls::Grid* m_today = nullptr; // today's appointments
    QList<schedule::Appointment> m_todayAppointments;
    QLabel* m_storeCredit = nullptr; // the customer's store credit, when there is any
    QCheckBox* m_autoHide = nullptr;
    QWidget* m_ticketPane;
    tickets::TicketView* m_ticket;
    QScrollBar* m_scroll = nullptr;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    QPushButton* m_print = nullptr;
    printing::PrintRun* m_printRun = nullptr;
    CounterCommands m_commands;
};

} // namespace counter
