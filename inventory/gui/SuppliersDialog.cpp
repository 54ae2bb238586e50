/*
 * Lists the suppliers in an editable table and writes each change straight to the database, with
 * no separate save step. load fills the table, an edited cell leads through itemChanged to
 * saveRow, and adding or removing a supplier ends in a fresh load. The supplier's id travels in
 * the name cell, and m_loading keeps the table's own filling from being taken for edits.
 */
#include "SuppliersDialog.h"

#include "inventory/core/Purchasing.h"

#include <QCoreApplication>
#include <QTableWidget>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(SuppliersDialog)
};

} // namespace

namespace inventory {

namespace {

// The order must match the captions given to setColumns, since these values serve as column
// numbers.
enum Column { Name, Account, Phone, Email, LeadDays };

} // namespace

SuppliersDialog::SuppliersDialog(data::Database& database, controls::Messages& messages,
                                 printing::PrintRun& printRun, QWidget* parent)
    : StockDialog(database, messages, printRun, Text::tr("Suppliers"), parent) {
    setObjectName(QStringLiteral("suppliersDialog"));
    setHeading(Text::tr("The shop's suppliers. Type in a cell to change it."));
    setColumns({Text::tr("Name"), Text::tr("Account"), Text::tr("Telephone"), Text::tr("E-mail"),
                Text::tr("Lead Time (days)")},
               "suppliersGrid", Text::tr("Suppliers"));
    addButton("addSupplierButton", Text::tr("Add Supplier..."), [this] { addSupplier(); });
    addButton("removeSupplierButton", Text::tr("Remove Supplier"), [this] { removeSupplier(); });
    // itemChanged also fires when code sets a cell, not only when the clerk types. Without the
    // flag, load would call saveRow on rows whose later cells do not exist yet, and item() would
    // give null there.
    connect(table(), &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_loading) {
            saveRow(item->row());
        }
    });
    load();
}

void SuppliersDialog::load() {
    const auto suppliers = readSuppliers(m_database);
    // A failed read leaves the table as it was.
    if (!suppliers) {
        m_messages.tell(suppliers.failure());
        return;
    }
    m_loading = true;
    table()->setRowCount(static_cast<int>(suppliers->size()));
    for (int row = 0; row < suppliers->size(); ++row) {
        const Supplier& supplier = suppliers->at(row);
        auto* name = cell(supplier.name, false, true);
        // The id is kept beside the visible text, so renaming a supplier does not lose track of
        // which record the row stands for.
        name->setData(Qt::UserRole, supplier.id);
        table()->setItem(row, Name, name);
        table()->setItem(row, Account, cell(supplier.account, false, true));
        table()->setItem(row, Phone, cell(supplier.phone, false, true));
        table()->setItem(row, Email, cell(supplier.email, false, true));
        // A supplier without a lead time gets an empty cell, which keeps it apart from a lead time
        // of 0 days.
        table()->setItem(
            row, LeadDays,
            cell(supplier.leadDays ? QString::number(*supplier.leadDays) : QString(), true, true));
    }
    m_loading = false;
    fitColumns();
}

void SuppliersDialog::saveRow(int row) {
    Supplier supplier;
    supplier.id = table()->item(row, Name)->data(Qt::UserRole).toLongLong();
    supplier.name = table()->item(row, Name)->text();
    supplier.account = table()->item(row, Account)->text();
    supplier.phone = table()->item(row, Phone)->text();
    supplier.email = table()->item(row, Email)->text();
    const QString lead = table()->item(row, LeadDays)->text().trimmed();
    // An empty cell is valid and leaves leadDays unset. Otherwise toInt decides: "7" gives 7,
    // while "1.5" or "a week" sets whole to false and nothing is saved.
    bool whole = lead.isEmpty();
    if (!lead.isEmpty()) {
        supplier.leadDays = lead.toInt(&whole);
    }
    // The refusal is wrapped in the same result type that saveSupplier returns, so one branch
    // below handles both kinds of failure.
    const auto saved =
        whole
            ? saveSupplier(m_database, supplier)
            : data::Result<qint64>(data::Outcome(
                  data::ErrorKind::Refused, Text::tr("The lead time is a number of days from 0 to "
                                                     "365.")));
    if (!saved) {
        m_messages.tell(saved.failure());
        load(); // the row shows what is stored
    }
}

void SuppliersDialog::addSupplier() {
    const auto name = m_messages.askText(Text::tr("The new supplier's name:"),
                                         Text::tr("Add Supplier"), QString());
    // Cancelling and entering only blanks both end here without a message.
    if (!name || name->trimmed().isEmpty()) {
        return;
    }
    Supplier supplier;
    supplier.name = *name;
    const auto saved = saveSupplier(m_database, supplier);
    if (!saved) {
        m_messages.tell(saved.failure());
        return;
    }
    load();
    // load has rebuilt the rows, so the new supplier is found by the id that saveSupplier
    // returned. The cursor lands on its account, the first detail still to be filled in.
    for (int row = 0; row < table()->rowCount(); ++row) {
        if (table()->item(row, Name)->data(Qt::UserRole).toLongLong() == *saved) {
            table()->setCurrentCell(row, Account);
        }
    }
}

void SuppliersDialog::removeSupplier() {
    const int row = table()->currentRow();
    // currentRow() is -1 when no cell is current, for example in an empty list.
    if (row < 0) {
        m_messages.inform(Text::tr("Choose the supplier to remove in the list first."));
        return;
    }
    const QString name = table()->item(row, Name)->text();
    if (!m_messages.askYesNo(Text::tr("Remove the supplier %1? Its products and orders "
                                      "keep everything else.")
                                 .arg(name))) {
        return;
    }
    // The inventory:: prefix is needed: inside the class the plain name finds this method, which
    // hides the free function. The outcome goes to tell whether or not it succeeded, and the list
    // is read again either way.
    m_messages.tell(inventory::removeSupplier(
        m_database, table()->item(row, Name)->data(Qt::UserRole).toLongLong()));
    load();
}

} // namespace inventory
