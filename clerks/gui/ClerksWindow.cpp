/*
 * Lets the shop's clerks be listed, added, given another role and removed, with the changes made
 * through a ClerkStore the window owns. refresh() copies the store's clerks into m_clerks and
 * fills the grid from it, so a row's number is also its index in m_clerks, and selected() depends
 * on that. Choosing a row puts the clerk's role in the role box; the buttons act on the chosen row
 * or on the new-clerk form, and a successful change is followed by another refresh().
 */
#include "ClerksWindow.h"

#include "FormParts.h"
#include "controls/Look.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ClerksWindow)
};

} // namespace

namespace clerks {

namespace {

// The order in which both role boxes offer the roles. Each item carries its role's number as data,
// so the code looks roles up by that and not by position.
constexpr Role roles[] = {Role::Owner, Role::Manager, Role::Clerk};

QPushButton* button(const char* name, const QString& text) {
    auto* made = new QPushButton(text);
    made->setObjectName(QString::fromLatin1(name));
    // Push buttons in a dialog are auto-default otherwise, and Enter typed in a box could then
    // press one such as "Remove Clerk".
    made->setAutoDefault(false);
    return made;
}

} // namespace

ClerksWindow::ClerksWindow(data::Database& database, controls::Messages& messages,
                           const QString& actor, QWidget* parent)
    : QDialog(parent)
    , m_store(database)
    , m_messages(messages) {
    // Set before any button can be used, since changes are recorded under this name.
    m_store.setActor(actor);
    setObjectName(QStringLiteral("clerksWindow"));
    setWindowTitle(Text::tr("Clerks"));
    controls::paintBackground(this, controls::surfaceColour());
    m_grid = new QTableWidget(0, 2);
    m_grid->setObjectName(QStringLiteral("clerkGrid"));
    m_grid->setAccessibleName(Text::tr("Clerks"));
    m_grid->setHorizontalHeaderLabels({Text::tr("Name"), Text::tr("Role")});
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_grid->verticalHeader()->hide();
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    // This creates m_role, which the selection handler below uses, so it has to come before the
    // first refresh().
    layout->addWidget(makeChangeArea());
    layout->addWidget(makeNewClerkArea());
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close);
    close->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(close);
    // Connected before the first refresh(), whose choice of the first row then fills the role box.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this] {
        if (const auto clerk = selected()) {
            m_role->setCurrentIndex(m_role->findData(static_cast<int>(clerk->role)));
        }
    });
    refresh();
    resize(460, 520);
}

QComboBox* ClerksWindow::makeRoleBox(const char* name, const QString& caption) {
    auto* made = new QComboBox;
    made->setObjectName(QString::fromLatin1(name));
    made->setAccessibleName(caption);
    for (const Role role : roles) {
        made->addItem(roleCaption(role), static_cast<int>(role));
    }
    return made;
}

QWidget* ClerksWindow::makeChangeArea() {
    auto* area = new QGroupBox(Text::tr("Chosen clerk"));
    auto* row = new QHBoxLayout(area);
    m_role = makeRoleBox("roleBox", Text::tr("Role of the chosen clerk"));
    auto* change = button("changeRoleButton", Text::tr("Change Role"));
    auto* remove = button("removeClerkButton", Text::tr("Remove Clerk"));
    row->addWidget(new QLabel(Text::tr("Role:")));
    row->addWidget(m_role, 1);
    row->addWidget(change);
    row->addWidget(remove);
    connect(change, &QPushButton::clicked, this, &ClerksWindow::changeRole);
    connect(remove, &QPushButton::clicked, this, &ClerksWindow::removeClerk);
    return area;
}

QWidget* ClerksWindow::makeNewClerkArea() {
    auto* area = new QGroupBox(Text::tr("New clerk"));
    auto* form = new QFormLayout(area);
    m_newName = new QLineEdit;
    m_newName->setObjectName(QStringLiteral("newNameBox"));
    m_newName->setAccessibleName(Text::tr("New clerk's name"));
    m_newName->setMaxLength(50);
    m_newRole = makeRoleBox("newRoleBox", Text::tr("New clerk's role"));
    // Without this the box would open at its first entry, Owner, and a hasty "Add Clerk" would
    // make another owner.
    m_newRole->setCurrentIndex(m_newRole->findData(static_cast<int>(Role::Clerk)));
    m_newSecret = secretBox("newSecretBox", Text::tr("PIN or password"));
    m_newRepeat = secretBox("newRepeatBox", Text::tr("PIN or password again"));
    addCaptioned(form, Text::tr("&Name:"), m_newName);
    addCaptioned(form, Text::tr("R&ole:"), m_newRole);
    addCaptioned(form, Text::tr("&PIN or password:"), m_newSecret);
    addCaptioned(form, Text::tr("&Again:"), m_newRepeat);
    auto* add = button("addClerkButton", Text::tr("Add Clerk"));
    form->addRow(add);
    connect(add, &QPushButton::clicked, this, &ClerksWindow::addClerk);
    return area;
}

// When the clerks can't be read, the failure is told and both the old list and the grid stay as
// they are, still in step.
void ClerksWindow::refresh() {
    const auto all = m_store.clerks();
    if (!all) {
        m_messages.tell(all.failure());
        return;
    }
    // Replaced before the grid is resized: dropping rows can move the current cell and call the
    // selection handler, which must find the new list.
    m_clerks = *all;
    m_grid->setRowCount(static_cast<int>(m_clerks.size()));
    for (int row = 0; row < m_clerks.size(); ++row) {
        // The grid owns its items and deletes the one it replaces, so filling it again leaks
        // nothing.
        m_grid->setItem(row, 0, new QTableWidgetItem(m_clerks[row].name));
        m_grid->setItem(row, 1, new QTableWidgetItem(roleCaption(m_clerks[row].role)));
    }
    if (!m_clerks.isEmpty()) {
        m_grid->setCurrentCell(0, 0);
    }
}

// The row is -1 when nothing is chosen, which gives no clerk. The result is a copy, so it stays
// valid after refresh() has replaced m_clerks.
std::optional<Clerk> ClerksWindow::selected() const {
    const int row = m_grid->currentRow();
    return row >= 0 && row < m_clerks.size() ? std::optional(m_clerks[row]) : std::nullopt;
}

void ClerksWindow::addClerk() {
    // Both boxes are read before they are cleared. They are cleared whatever the outcome, so after
    // a refusal the secret is typed again, while the name stays in its box until the clerk has
    // been added.
    const QString secret = m_newSecret->text();
    const bool same = secret == m_newRepeat->text();
    m_newSecret->clear();
    m_newRepeat->clear();
    if (!same) {
        m_messages.inform(Text::tr("The two PINs differ; type them again."));
        m_newSecret->setFocus();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto added = m_store.addClerk(
        m_newName->text(), static_cast<Role>(m_newRole->currentData().toInt()), secret);
    // Restored before the result is looked at, so that a message isn't shown under the wait cursor
    // and each override is undone once.
    QApplication::restoreOverrideCursor();
    if (!added) {
        m_messages.tell(added.failure());
        return;
    }
    m_newName->clear();
    refresh();
}

// Does nothing when no row is chosen. The clerk is named to the store by id, and the list is read
// again even after a refusal, so the grid shows what the store holds.
void ClerksWindow::changeRole() {
    if (const auto clerk = selected()) {
        m_messages.tell(
            m_store.setRole(clerk->id, static_cast<Role>(m_role->currentData().toInt())));
        refresh();
    }
}

void ClerksWindow::removeClerk() {
    const auto clerk = selected();
    // The test for a chosen clerk comes first and ends the condition when there is none; the
    // question needs the clerk's name.
    if (!clerk || !m_messages.askYesNo(Text::tr("Remove %1 from the shop's clerks? They "
                                                "can no longer sign in.")
                                           .arg(clerk->name))) {
        return;
    }
    m_messages.tell(m_store.remove(clerk->id));
    refresh();
}

} // namespace clerks
