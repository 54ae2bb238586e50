/*
 * Fills a small shop in a test database and hands out named factories, each building one window or
 * dialog over it. The constructor makes the customer, ticket, product and print run; the factories
 * then pass on their ids together with the shared database, messages, printer and print run. The
 * factories refer to this object instead of copying its state, so it has to outlive the list that
 * all() returns. ready() must be true before all() is called, because a database that failed to
 * open leaves the print run null, and all() dereferences it.
 */
#include "ShopWindows.h"

#include "app/HelpDialogs.h"
#include "app/Menus.h"
#include "clerks/gui/AuditWindow.h"
#include "clerks/gui/ClerksWindow.h"
#include "counter/SalesWindow.h"
#include "inventory/gui/CountDialog.h"
#include "inventory/gui/InventoryWindow.h"
#include "inventory/gui/ReceivingDialog.h"
#include "inventory/gui/ReorderDialog.h"
#include "inventory/gui/SuppliersDialog.h"
#include "printing/gui/PrintRun.h"
#include "printing/gui/PrinterSetupDialog.h"
#include "reports/gui/DayReportDialog.h"
#include "reports/gui/HistoryWindow.h"
#include "schedule/gui/BookingDialog.h"
#include "schedule/gui/ScheduleWindow.h"
#include "shop/gui/ShopSettingsWindow.h"
#include "tickets/gui/ReturnDialog.h"

namespace testsupport {

// m_shop is built from m_test's database, which works because the class declares m_test first.
// Swapping the two members would hand over a database that is not yet constructed.
ShopWindows::ShopWindows()
    : m_shop(m_test.database()) {
    if (!m_test.ready()) {
        return;
    }
    m_customer = m_shop.customer();
    m_ticket = m_shop.ticket(m_customer);
    // The payment covers only part of the ticket: 120.00 + 45.00 = 165.00, less 50.00, leaves
    // 115.00 before any tax.
    m_shop.equipment(m_ticket, QStringLiteral("120.00"));
    m_shop.install(m_ticket, QStringLiteral("45.00"));
    m_shop.payment(m_ticket, QStringLiteral("50.00"));
    m_product = m_shop.product(QStringLiteral("KD-R690S"), QStringLiteral("012345678905"),
                               QStringLiteral("99.95"));
    m_printRun = std::make_unique<printing::PrintRun>(m_test.messages, nullptr);
}

// Defaulted here and not in the header, where PrintRun is only forward-declared: the unique_ptr
// needs the complete type to delete it.
ShopWindows::~ShopWindows() = default;

std::unique_ptr<QWidget> ShopWindows::salesWindowWithATicket() {
    auto window = std::make_unique<counter::SalesWindow>(m_test.database(), m_test.messages);
    app::addMenus(*window, app::programCommands(*window), window->commands(), m_test.database(),
                  m_test.messages);
    window->setClerk(QStringLiteral("Olivia Owner"));
    window->showFitted();
    window->showTicket(m_customer, m_ticket);
    return window;
}

// Nothing is built until a factory is called, and each call builds a new widget that the caller
// owns. The local references may be captured with [&], since they lead to members that live on
// after the return; the ticket id is a local value, so the factories that use it must copy it.
std::vector<ShopWindows::Window> ShopWindows::all() {
    data::Database& database = m_test.database();
    controls::Messages& messages = m_test.messages;
    printing::PrintRun& printRun = *m_printRun;
    const qint64 ticket = m_ticket;
    return {
        {"sales window",
         [this] {
             return salesWindowWithATicket();
         }},
        {"sales window, no customer",
         [&] {
             // Unlike salesWindowWithATicket(), this leaves out the menus, the clerk and the
             // ticket, to give the window in its bare state.
             auto window = std::make_unique<counter::SalesWindow>(database, messages);
             window->showFitted();
             return window;
         }},
        {"inventory",
         [&] {
             return std::make_unique<inventory::InventoryWindow>(database, messages);
         }},
        {"inventory, a product shown",
         [&, product = m_product] {
             auto window = std::make_unique<inventory::InventoryWindow>(database, messages);
             window->loadProduct(product);
             return window;
         }},
        {"history",
         [&] {
             return std::make_unique<reports::HistoryWindow>(database, messages);
         }},
        {"schedule",
         [&] {
             return std::make_unique<schedule::ScheduleWindow>(database, messages);
         }},
        {"shop settings",
         [&] {
             return std::make_unique<shop::ShopSettingsWindow>(database, messages);
         }},
        {"booking",
         [&, ticket] {
             return std::make_unique<schedule::BookingDialog>(database, messages, ticket);
         }},
        {"return",
         [&, ticket] {
             return std::make_unique<tickets::ReturnDialog>(database, messages, ticket,
                                                            QStringLiteral("Olivia Owner"));
         }},
        {"day report",
         [] {
             return std::make_unique<reports::DayReportDialog>();
         }},
        {"clerks",
         [&] {
             return std::make_unique<clerks::ClerksWindow>(database, messages,
                                                           QStringLiteral("Olivia Owner"));
         }},
        {"audit",
         [&] {
             return std::make_unique<clerks::AuditWindow>(database, messages);
         }},
        {"about",
         [&] {
             return std::make_unique<app::AboutDialog>(database);
         }},
        {"keyboard shortcuts",
         [] {
             // One made-up entry is enough to fill the dialog; it is not read from the program's
             // real commands.
             return std::make_unique<app::ShortcutsDialog>(QList<app::ShortcutEntry>{
                 {QStringLiteral("F2"), QStringLiteral("Lookup..."), QStringLiteral("Customers")}});
         }},
        {"count stock",
         [&] {
             return std::make_unique<inventory::CountDialog>(database, messages, printRun);
         }},
        {"receive stock",
         [&] {
             return std::make_unique<inventory::ReceivingDialog>(database, messages, printRun);
         }},
        {"reorder",
         [&] {
             return std::make_unique<inventory::ReorderDialog>(database, messages, printRun);
         }},
        {"suppliers",
         [&] {
             return std::make_unique<inventory::SuppliersDialog>(database, messages, printRun);
         }},
        {"printer setup",
         [&] {
             return std::make_unique<printing::PrinterSetupDialog>(m_printer, messages);
         }},
    };
}

} // namespace testsupport
