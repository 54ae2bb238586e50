#pragma once

#include "clerks/core/ClerkStore.h"
#include "controls/Messages.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace clerks {

// The owner's list of clerks: add one with a role and a PIN or password, give a clerk another
// role, or remove one. The last owner stays, whatever is tried. Every change is recorded in the
// audit trail under the name of the one who made it.
class ClerksWindow final : public QDialog {
    Q_OBJECT

public:
    ClerksWindow(data::Database& database, controls::Messages& messages, const QString& actor,
                 QWidget* parent = nullptr);

    // Fills the list again from the database.
    void refresh();

private:
    QWidget* makeChangeArea();
    QWidget* makeNewClerkArea();
    QComboBox* makeRoleBox(const char* name, const QString& caption);
    std::optional<Clerk> selected() const;
    void addClerk();
    void changeRole();
    void removeClerk();

    ClerkStore m_store;
    controls::Messages& m_messages;
    QList<Clerk> m_clerks;
    QTableWidget* m_grid = nullptr;
    QComboBox* m_role = nullptr;
    QLineEdit* m_newName = nullptr;
    QComboBox* m_newRole = nullptr;
    QLineEdit* m_newSecret = nullptr;
    QLineEdit* m_newRepeat = nullptr;
};

} // namespace clerks
