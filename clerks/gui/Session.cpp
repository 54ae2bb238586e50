/*
 * Keeps the clerk at work and checks an action before the caller does it. permit() reads the role
 * again through currentRole(), asks the store about that role, and opens the approval dialog only
 * when the answer is no. The database's actor is shared state: setClerk() sets it, and an approval
 * adds the approver's name until the event loop next runs.
 */
#include "Session.h"

#include "ApprovalDialog.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Session)
};

} // namespace

namespace clerks {

Session::Session(data::Database& database, controls::Messages& messages, QWidget* window)
    : m_database(database)
    , m_store(database)
    , m_messages(messages)
    , m_window(window) {}

void Session::setClerk(const Clerk& clerk) {
    m_clerk = clerk;
    m_store.setActor(clerk.name);
    m_database.setActor({clerk.name, QString(), QString()});
}

std::optional<Role> Session::currentRole() {
    const auto role = m_store.currentRole(m_clerk.id);
    if (!role) {
        m_messages.tell(role.failure());
        return std::nullopt;
    }
    // Two layers: a failure means the store could not answer, an empty role inside a good answer
    // means the clerk is gone.
    if (!*role) {
        m_messages.inform(Text::tr("%1 is no longer one of the shop's clerks, so this was "
                                   "not done. Sign in again.")
                              .arg(m_clerk.name));
        if (m_signOut) {
            m_signOut();
        }
        return std::nullopt;
    }
    m_clerk.role = **role;
    return m_clerk.role;
}

bool Session::isOwnerOrManager() {
    const std::optional<Role> role = currentRole();
    // Without a role, currentRole() has already told the clerk why, so nothing is said twice.
    if (role && *role == Role::Clerk) {
        m_messages.inform(Text::tr("The audit trail is for the owner and managers."));
    }
    return role && *role != Role::Clerk;
}

bool Session::permit(Permission action) {
    if (!currentRole()) {
        return false;
    }
    const auto allowed = m_store.allows(m_clerk.role, action);
    if (!allowed) {
        m_messages.tell(allowed.failure());
        return false;
    }
    if (*allowed) {
        return true;
    }
    ApprovalDialog approval(m_store, action, m_clerk.name, m_window);
    if (approval.exec() != QDialog::Accepted) {
        return false;
    }
    // The approval covers the action the caller runs now, before the event loop turns again:
    // the rows it writes name the manager too.
    m_database.setActor({m_clerk.name, approval.approver(), QString()});
    // A caller that opens a dialog before writing turns the event loop, and its rows then lack the
    // approver.
    QTimer::singleShot(0, m_window, [this] {
        m_database.setActor({m_clerk.name, QString(), QString()});
    });
    return true;
}

} // namespace clerks
