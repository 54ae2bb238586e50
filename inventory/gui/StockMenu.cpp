/*
 * Builds the stock menu and carries out its commands. The entries that open a dialog call permit
 * on each click and go on only when it agrees; openDialog then runs the dialog to its end and
 * calls stockChanged. The two report entries read from the database, tell a failed read through
 * messages, and otherwise hand a finished job to the print preview. Each click handler keeps its
 * own copy of the StockCommands, but the database and messages in it are references, so both must
 * outlive the menu.
 */
#include "StockMenu.h"

#include "CountDialog.h"
#include "ReceivingDialog.h"
#include "ReorderDialog.h"
#include "SuppliersDialog.h"
#include "controls/DayEdit.h"
#include "inventory/documents/StockDocuments.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMenu>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(StockMenu)
};

} // namespace

namespace inventory {

namespace {

using clerks::Permission;

// The first and last day of the movements to list; nothing when the clerk cancels.
std::optional<std::pair<QDate, QDate>> askDays(QWidget* owner) {
    // The dialog lives on the stack, and the form layout set on it makes the boxes added below its
    // children. They are still there to be read after exec() returns and go when the function
    // ends.
    QDialog dialog(owner);
    dialog.setWindowTitle(Text::tr("Stock Movements"));
    auto* form = new QFormLayout(&dialog);
    // Starts at the first of the current month: on the 17th, 1 - 17 moves the date back 16 days.
    auto* from = new QDateEdit(QDate::currentDate().addDays(1 - QDate::currentDate().day()));
    auto* to = new QDateEdit(QDate::currentDate());
    for (auto* box : {from, to}) {
        box->setCalendarPopup(true);
        box->setDisplayFormat(controls::shortDateFormat());
    }
    from->setObjectName(QStringLiteral("movesFromBox"));
    to->setObjectName(QStringLiteral("movesToBox"));
    form->addRow(Text::tr("&From:"), from);
    form->addRow(Text::tr("&To:"), to);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // Days entered the wrong way round are swapped: From 20 June and To 5 June gives 5 to 20 June,
    // so callers can rely on first not being after second.
    return std::pair{std::min(from->date(), to->date()), std::max(from->date(), to->date())};
}

void showValuation(const StockCommands& commands) {
    const auto valuation = readStockValuation(commands.database);
    if (!valuation) {
        commands.messages.tell(valuation.failure());
        return;
    }
    // The shop settings and the time are read afresh for each preview, so the job carries what
    // holds at the click.
    commands.printRun().preview(valuationJob(*valuation,
                                             shop::ShopSettingsStore(commands.database).read(),
                                             QDateTime::currentDateTime()));
}

void showMovements(QWidget* owner, const StockCommands& commands) {
    // Nothing here means the clerk cancelled, so it ends without a message, unlike a failed read
    // below.
    const auto days = askDays(owner);
    if (!days) {
        return;
    }
    const auto rows = readMovements(commands.database, days->first, days->second);
    if (!rows) {
        commands.messages.tell(rows.failure());
        return;
    }
    commands.printRun().preview(movementsJob(*rows, days->first, days->second,
                                             shop::ShopSettingsStore(commands.database).read(),
                                             QDateTime::currentDateTime()));
}

template <typename Dialog>
void openDialog(QWidget* owner, const StockCommands& commands,
                const std::function<void(Dialog&)>& prepare = {}) {
    Dialog dialog(commands.database, commands.messages, commands.printRun(), owner);
    // An empty std::function tests as false, so callers without preparation can leave it out. It
    // has to run before exec(), which does not return until the dialog closes.
    if (prepare) {
        prepare(dialog);
    }
    dialog.exec();
    // Called however the dialog was closed, because a dialog may write while it is open: the
    // supplier list saves cell by cell, so a cancelled dialog can still have changed data.
    commands.stockChanged();
}

} // namespace

QMenu* makeStockMenu(QWidget* owner, const StockCommands& commands) {
    auto* menu = new QMenu(owner);
    menu->setObjectName(QStringLiteral("stockMenu"));
    // The helper may capture by reference because it is only used while this function runs. The
    // handler it connects outlives the call and so holds copies of commands, needed and run.
    const auto add = [&](const char* name, const QString& text, Permission needed,
                         std::function<void()> run) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        // With owner as the context object, Qt drops the connection when that window is destroyed,
        // so the handler cannot run with a dangling owner.
        QObject::connect(action, &QAction::triggered, owner,
                         [commands, needed, run = std::move(run)] {
                             if (commands.permit(needed)) {
                                 run();
                             }
                         });
    };
    add("suppliersAction", Text::tr("&Suppliers..."), Permission::EditProducts, [owner, commands] {
        openDialog<SuppliersDialog>(owner, commands);
        // Comes after openDialog has returned, so stockChanged has already run by then.
        commands.suppliersChanged();
    });
    add("reorderAction", Text::tr("&Reorder..."), Permission::ReceiveStock,
        [owner, commands] { openDialog<ReorderDialog>(owner, commands); });
    add("receiveAction", Text::tr("Re&ceive Stock..."), Permission::ReceiveStock,
        [owner, commands] { openDialog<ReceivingDialog>(owner, commands); });
    add("walkInAction", Text::tr("&Walk-in Delivery..."), Permission::ReceiveStock,
        [owner, commands] {
            // The delivery is started through prepare, so the dialog is already in that state when
            // it appears.
            openDialog<ReceivingDialog>(
                owner, commands, [](ReceivingDialog& dialog) { dialog.startWalkInDelivery(0); });
        });
    menu->addSeparator();
    add("countAction", Text::tr("C&ount Stock..."), Permission::AdjustStock,
        [owner, commands] { openDialog<CountDialog>(owner, commands); });
    menu->addSeparator();
    QAction* valuation = menu->addAction(Text::tr("Stock &Valuation..."));
    valuation->setObjectName(QStringLiteral("valuationAction"));
    QObject::connect(valuation, &QAction::triggered, owner,
                     [commands] { showValuation(commands); });
    QAction* movements = menu->addAction(Text::tr("Stock &Movements..."));
    movements->setObjectName(QStringLiteral("movementsAction"));
    QObject::connect(movements, &QAction::triggered, owner,
                     [owner, commands] { showMovements(owner, commands); });
    return menu;
}

} // namespace inventory
