#pragma once

#include "clerks/core/ClerkStore.h"
#include "controls/Messages.h"

class QWidget;

namespace clerks {

// The clerk working at this workstation, and the check before each action their role may not
// allow: the role is read again each time (a clerk removed meanwhile is refused and signed
// out), and an action outside it asks for a manager's PIN on the spot.
class Session final {
public:
    Session(data::Database& database, controls::Messages& messages, QWidget* window);
    Q_DISABLE_COPY_MOVE(Session)

    // The clerk's name goes with every change the database records from now on.
    void setClerk(const Clerk& clerk);
    const Clerk& clerk() const { return m_clerk; }
    // What happens when the clerk turns out to be removed: the sign-in screen, as a rule.
    void setSignOut(std::function<void()> signOut) { m_signOut = std::move(signOut); }

    // Whether the clerk is the owner or a manager now (the audit trail is theirs); told
    // otherwise.
    bool isOwnerOrManager();
    // Whether the clerk may do the action now, approved or not; false when refused.
    bool permit(Permission action);
    Permit permitter() {
        return [this](Permission action) {
            return permit(action);
        };
    }

private:
    // The clerk's role as it is now; nothing (told, and signed out) when they were removed.
    std::optional<Role> currentRole();

    data::Database& m_database;
    ClerkStore m_store;
    controls::Messages& m_messages;
    QWidget* m_window;
    Clerk m_clerk;
    std::function<void()> m_signOut;
};

} // namespace clerks
