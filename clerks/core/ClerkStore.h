#pragma once

#include "AuditLog.h"
#include "Roles.h"
#include "data/Database.h"

#include <QList>
#include <functional>

namespace clerks {

struct Clerk {
    qint64 id = 0;
    QString name;
    Role role = Role::Clerk;
};

// How a sign-in went. A name that is not a clerk's reads as a wrong secret, so that trying
// names tells nothing.
struct SignIn {
    enum class Result { SignedIn, Wrong, Locked };
    Result result = Result::Wrong;
    Clerk clerk;          // when signed in
    qint64 lockedUntil{}; // when locked: the second (since 1970) the name opens again
    QString knownName;    // the clerk's name as stored, when the name typed is a clerk's
};

// The time now, in seconds since 1970; a test gives its own.
using Clock = std::function<qint64()>;
qint64 systemSeconds();

// Five wrong tries in a row lock a name for a minute, each further one doubles the time: the
// second the name opens again after `failures` wrong tries, or 0 while it stays open.
qint64 lockedUntil(int failures, qint64 now);

// The shop's clerks, as the database keeps them. The caller owns it.
class ClerkStore final {
public:
    explicit ClerkStore(data::Database& database, Clock now = systemSeconds);
    Q_DISABLE_COPY_MOVE(ClerkStore)

    // Who makes the changes below, as the audit trail names them.
    void setActor(const QString& name) { m_actor = name; }
    // A note on the workstation of every row this store adds to the audit trail.
    void setWorkstationNote(const QString& note) { m_workstationNote = note; }

    // The clerks who may sign in, by name.
    data::Result<QList<Clerk>> clerks();
    // A new clerk; the secret is a PIN when all digits, else a password, and must be strong
    // enough for its kind. A name a clerk already has is refused.
    data::Result<Clerk> addClerk(const QString& name, Role role, const QString& secret);
    // Checks the name and secret, and records the sign-in or the failed try in the audit trail.
    data::Result<SignIn> signIn(const QString& name, const QString& secret);
    // A second person's PIN for one action of `forClerk`'s: checked as for signIn, and their
    // role must allow the action. The approval, or the refused try, is recorded with both names.
    data::Result<Clerk> approve(const QString& name, const QString& secret, Permission action,
                                const QString& forClerk);
    // The clerk's role as the database says now; nothing once they are removed.
    data::Result<std::optional<Role>> currentRole(qint64 clerkId);
    // Whether the role may do it, as the database says now.
    data::Result<bool> allows(Role role, Permission action);
    // Changing a clerk's role, or removing them, keeps at least one owner, also when two
    // workstations try it at once.
    data::Outcome setRole(qint64 clerkId, Role role);
    data::Outcome remove(qint64 clerkId);

private:
    data::Outcome changeKeepingAnOwner(qint64 clerkId, bool staysOwner, const QString& change,
                                       const QVariantList& values, const QString& action,
                                       const QString& newValue);
    data::Outcome recordChange(const QString& action, const QString& clerk, const QString& oldValue,
                               const QString& newValue);
    // A wrong try, counted in one atomic step however many arrive at once: the failures after
    // it, and the lock they bring.
    data::Result<SignIn> countWrongTry(qint64 clerkId, const QString& name);
    // A right one: the count starts again, unless a wrong try locked the name meanwhile.
    data::Result<SignIn> acceptRightTry(const Clerk& clerk);
    AuditEntry noted(AuditEntry entry) const;
    // The name and secret checked, wrong tries counted and locks kept; nothing audited.
    data::Result<SignIn> check(const QString& name, const QString& secret);
    data::Result<Clerk> checkApproval(const QString& name, const QString& secret,
                                      Permission action);

    data::Database& m_database;
    Clock m_now;
    QString m_actor;
    QString m_workstationNote;
};

} // namespace clerks
