/*
 * Keeps the shop's clerks, checks their secrets and records sign-ins, approvals and changes in the
 * audit trail. signIn and approve both go through check, which finds the name, respects a lock,
 * and then hands over to acceptRightTry or countWrongTry. The count of wrong tries and the lock
 * live in the clerk's row, so they hold across workstations. Adding, changing or removing a clerk
 * shares a transaction with its audit row. Where an audit row cannot be written the call fails,
 * even if the secret was right.
 */
#include "ClerkStore.h"

#include "AuditLog.h"
#include "Secrets.h"
#include "data/Logging.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ClerkStore)
};

} // namespace

namespace clerks {

namespace {

// The first failure count that brings a lock; countWrongTry also falls back on it when no count
// comes back.
constexpr int triesBeforeLock = 5;

data::Outcome refused(const QString& why) {
    return {data::ErrorKind::Refused, why};
}

// The current row must have the columns id, name and role. A role key that is not known gives no
// clerk: clerks() then leaves the row out, and check() refuses the sign-in.
std::optional<Clerk> clerkFrom(const data::RecordSet& rows) {
    const auto role = roleFromKey(rows.value(u"role").toString());
    if (!role) {
        return std::nullopt;
    }
    return Clerk{rows.value(u"id").toLongLong(), rows.value(u"name").toString(), *role};
}

// Sign-in and addClerk share this query, so names that differ only in case count as the same
// clerk. Removed clerks are not found, which frees their names for new ones.
const QString activeByName =
    QStringLiteral("SELECT id, name, role, secret, failures, lockeduntil FROM clerk WHERE "
                   "lower(name) = lower(?) AND removed = 0");

} // namespace

qint64 systemSeconds() {
    return QDateTime::currentSecsSinceEpoch();
}

qint64 lockedUntil(int failures, qint64 now) {
    if (failures < triesBeforeLock) {
        return 0;
    }
    // Five failures lock for 60 seconds, six for 120, seven for 240. The cap of 16 is reached at
    // 21 failures and holds the lock at 3932160 seconds, about 45 days, so the shift cannot
    // overflow.
    const int doublings = std::min(failures - triesBeforeLock, 16);
    return now + (qint64{60} << doublings);
}

ClerkStore::ClerkStore(data::Database& database, Clock now)
    : m_database(database)
    , m_now(std::move(now)) {}

data::Result<QList<Clerk>> ClerkStore::clerks() {
    const auto rows = m_database.query(
        QStringLiteral("SELECT id, name, role FROM clerk WHERE removed = 0 ORDER BY lower(name)"));
    if (!rows) {
        return rows.failure();
    }
    QList<Clerk> all;
    for (data::RecordSet row = *rows; !row.eof(); row.moveNext()) {
        if (const auto clerk = clerkFrom(row)) {
            all.append(*clerk);
        }
    }
    return all;
}

data::Result<Clerk> ClerkStore::addClerk(const QString& name, Role role, const QString& secret) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        return refused(Text::tr("Give the clerk a name."));
    }
    // all_of is true for an empty text, so the first test keeps an empty secret from passing as a
    // PIN. Comparing with '0' to '9' leaves out digits of other scripts, which QChar::isDigit
    // would accept.
    const bool pin = !secret.isEmpty() && std::all_of(secret.cbegin(), secret.cend(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (const auto weak = weakness(secret, pin ? SecretKind::Pin : SecretKind::Password)) {
        return refused(*weak);
    }
    const auto same = m_database.query(activeByName, {trimmed});
    if (!same) {
        return same.failure();
    }
    if (!same->eof()) {
        return refused(Text::tr("There is a clerk named %1 already.").arg(trimmed));
    }
    // Hashing is done before the transaction begins, so the database is not held meanwhile. An
    // empty hash means failure and must not be stored.
    const QByteArray hash = hashSecret(secret);
    if (hash.isEmpty()) {
        return data::Outcome{data::ErrorKind::Other,
                             Text::tr("The PIN could not be stored; try again.")};
    }
    data::Database::Transaction transaction(m_database);
    const auto id = m_database.insert(
        QStringLiteral("INSERT INTO clerk (name, role, secret) VALUES (?, ?, ?) RETURNING id"),
        {trimmed, roleKey(role), QString::fromLatin1(hash)});
    if (!id) {
        return id.failure();
    }
    // The audit row is written before the commit, so a clerk is not committed without it.
    if (const data::Outcome error =
            recordChange(QStringLiteral("clerk added"), trimmed, {}, roleKey(role));
        error.failed()) {
        return error;
    }
    if (!transaction.commit()) {
        return m_database.lastError();
    }
    return Clerk{*id, trimmed, role};
}

data::Result<SignIn> ClerkStore::countWrongTry(qint64 clerkId, const QString& name) {
    // The database adds to its own current value and returns the result, so two tries at once get
    // different counts, such as 4 and 5, instead of both writing 4.
    const auto counted = m_database.query(
        QStringLiteral("UPDATE clerk SET failures = failures + 1 WHERE id = ? RETURNING failures"),
        {clerkId});
    if (!counted) {
        return counted.failure();
    }
    const int failures = counted->eof() ? triesBeforeLock : counted->value(0).toInt();
    // The fourth wrong try gives 0 and reads as Wrong; the fifth gives now + 60 and reads as
    // Locked. The count survives the end of a lock, so one more wrong try after it is the sixth
    // and locks for 120 seconds.
    const qint64 locked = lockedUntil(failures, m_now());
    if (locked > 0) {
        // Of two tries at once, the later lock stands.
        const data::Outcome error = m_database.run(
            QStringLiteral("UPDATE clerk SET lockeduntil = CASE WHEN lockeduntil > ? THEN "
                           "lockeduntil ELSE ? END WHERE id = ?"),
            {locked, locked, clerkId});
        if (error.failed()) {
            return error;
        }
    }
    return SignIn{locked ? SignIn::Result::Locked : SignIn::Result::Wrong, {}, locked, name};
}

data::Result<SignIn> ClerkStore::acceptRightTry(const Clerk& clerk) {
    // The lock is tested again inside the update, because checking the secret takes time after
    // check() read the row. The row comes back only if the name was still open at the time given.
    const auto reset = m_database.query(
        QStringLiteral("UPDATE clerk SET failures = 0, lockeduntil = 0 WHERE id = ? AND "
                       "lockeduntil <= ? RETURNING id"),
        {clerk.id, m_now()});
    if (!reset) {
        return reset.failure();
    }
    if (reset->eof()) { // a wrong try at another workstation locked the name meanwhile
        // The stored lock is not read again; the time given is a minute from now, the length of
        // the shortest lock.
        return SignIn{SignIn::Result::Locked, {}, m_now() + 60, clerk.name};
    }
    return SignIn{SignIn::Result::SignedIn, clerk, 0, clerk.name};
}

AuditEntry ClerkStore::noted(AuditEntry entry) const {
    entry.workstationNote = m_workstationNote;
    return entry;
}

data::Result<SignIn> ClerkStore::signIn(const QString& name, const QString& secret) {
    auto checked = check(name, secret);
    // A database failure returns here, before anything is logged or audited.
    if (!checked) {
        return checked;
    }
    const bool in = checked->result == SignIn::Result::SignedIn;
    // A failed try names the clerk only when the name is one; what else was typed (a PIN in
    // the name box, say) never goes into the log or the trail.
    const QString who = in                              ? checked->clerk.name
                        : !checked->knownName.isEmpty() ? checked->knownName
                                                        : QStringLiteral("unknown name");
    qCInfo(clerksLog).noquote() << (in ? "signed in:" : "sign-in refused:") << who;
    AuditEntry entry;
    entry.action = in ? QStringLiteral("sign-in") : QStringLiteral("failed sign-in");
    entry.clerk = who;
    // Covers both the try that brought the lock and a try made while it lasted.
    if (checked->result == SignIn::Result::Locked) {
        entry.newValue = QStringLiteral("locked");
    }
    // The clerk is not let in without an audit row. By then check() has already stored the new
    // count or the reset, and that stands.
    if (const data::Outcome error = recordAudit(m_database, noted(entry)); error.failed()) {
        return error;
    }
    return checked;
}

data::Result<SignIn> ClerkStore::check(const QString& name, const QString& secret) {
    const auto rows = m_database.query(activeByName, {name.trimmed()});
    if (!rows) {
        return rows.failure();
    }
    if (rows->eof()) {
        verifySecret({}, secret); // an unknown name takes no less time to refuse
        return SignIn{};
    }
    const auto clerk = clerkFrom(*rows);
    const qint64 until = rows->value(u"lockeduntil").toLongLong();
    // A row with an unknown role reads as a wrong try without a known name, so signIn records it
    // as "unknown name".
    if (!clerk) {
        return SignIn{};
    }
    // The lock is tested before the secret: while it lasts even the right secret is refused, and
    // no try is counted, so trying does not lengthen it. At the second `until` itself the name is
    // open again, which matches the "<=" in acceptRightTry.
    if (until > m_now()) {
        return SignIn{SignIn::Result::Locked, {}, until, clerk->name};
    }
    // The hash was stored as Latin-1 text by addClerk, so the same conversion gives its bytes
    // back.
    const bool right = verifySecret(rows->value(u"secret").toString().toLatin1(), secret);
    return right ? acceptRightTry(*clerk) : countWrongTry(clerk->id, clerk->name);
}

data::Result<Clerk> ClerkStore::approve(const QString& name, const QString& secret,
                                        Permission action, const QString& forClerk) {
    // The answer is held until its row is recorded, so refusals leave a trace too. If recording
    // fails, that error replaces the approval.
    auto approved = checkApproval(name, secret, action);
    AuditEntry entry;
    entry.action = approved ? QStringLiteral("approval") : QStringLiteral("refused approval");
    entry.clerk = forClerk;
    entry.approvedBy = approved ? approved->name : name.trimmed();
    entry.newValue = permissionKey(action);
    if (const data::Outcome error = recordAudit(m_database, noted(entry)); error.failed()) {
        return error;
    }
    return approved;
}

data::Result<Clerk> ClerkStore::checkApproval(const QString& name, const QString& secret,
                                              Permission action) {
    // Approvals share the count and the lock with sign-ins: wrong PINs here can lock the clerk's
    // sign-in as well. A right PIN clears the count even if the role turns out not to allow the
    // action.
    const auto signedIn = check(name, secret);
    if (!signedIn) {
        return signedIn.failure();
    }
    if (signedIn->result == SignIn::Result::Locked) {
        return refused(Text::tr("%1 is locked after too many wrong PINs; try again later.")
                           .arg(name.trimmed()));
    }
    if (signedIn->result != SignIn::Result::SignedIn) {
        return refused(Text::tr("That name and PIN do not match."));
    }
    const auto allowed = allows(signedIn->clerk.role, action);
    if (!allowed) {
        return allowed.failure();
    }
    if (!*allowed) {
        return refused(Text::tr("%1 may not approve \"%2\": their role does not allow it.")
                           .arg(signedIn->clerk.name, permissionCaption(action)));
    }
    return signedIn->clerk;
}

data::Result<std::optional<Role>> ClerkStore::currentRole(qint64 clerkId) {
    const auto rows = m_database.query(
        QStringLiteral("SELECT role FROM clerk WHERE id = ? AND removed = 0"), {clerkId});
    if (!rows) {
        return rows.failure();
    }
    // An empty role comes back both for a clerk who is not found or was removed and for an unknown
    // role key; a database failure is kept apart as a failed result.
    return rows->eof() ? std::nullopt : roleFromKey(rows->value(0).toString());
}

data::Result<bool> ClerkStore::allows(Role role, Permission action) {
    const auto rows = m_database.query(
        QStringLiteral("SELECT count(*) FROM rolepermission WHERE role = ? AND permission = ?"),
        {roleKey(role), permissionKey(action)});
    if (!rows) {
        return rows.failure();
    }
    // count(*) gives one row even when nothing matches, so the value can be read without testing
    // for the end. A permission without a row is not allowed.
    return rows->value(0).toInt() > 0;
}

data::Outcome ClerkStore::recordChange(const QString& action, const QString& clerk,
                                       const QString& oldValue, const QString& newValue) {
    AuditEntry entry;
    entry.action = action;
    entry.clerk = m_actor;
    // The clerk's name goes into the values, since the clerk column holds the actor given to
    // setActor. Adding an owner named Desk stores "Desk" before and "Desk: owner" after; removing
    // them stores "Desk: owner" before and nothing after.
    entry.oldValue = oldValue.isEmpty() ? clerk : clerk + QStringLiteral(": ") + oldValue;
    entry.newValue = newValue.isEmpty() ? QString() : clerk + QStringLiteral(": ") + newValue;
    return recordAudit(m_database, noted(entry));
}

data::Outcome ClerkStore::changeKeepingAnOwner(qint64 clerkId, bool staysOwner,
                                               const QString& change, const QVariantList& values,
                                               const QString& action, const QString& newValue) {
    data::Database::Transaction transaction(m_database);
    // The locks below last only as long as a transaction, so without one the check for the last
    // owner would prove nothing.
    if (!transaction.active()) {
        return m_database.lastError();
    }
    // The owners' rows are held until the change is done, so that of two changes at once the
    // second sees the first and cannot remove the last owner.
    const QString owners =
        QStringLiteral("SELECT id FROM clerk WHERE role = 'owner' AND removed = 0") +
        (m_database.backend() == data::Backend::Postgres ? QStringLiteral(" FOR UPDATE")
                                                         : QString());
    // SQLite has no FOR UPDATE. This update changes no value but takes the write lock, and it must
    // come before the owners are read, or two workstations could both read the same list and each
    // remove an owner.
    if (m_database.backend() == data::Backend::Sqlite) {
        if (data::Outcome error = m_database.run(
                QStringLiteral("UPDATE clerk SET failures = failures WHERE id = ?"), {clerkId});
            error.failed()) {
            return error;
        }
    }
    const auto rows = m_database.query(owners);
    if (!rows) {
        return rows.failure();
    }
    QList<qint64> ownerIds;
    for (data::RecordSet row = *rows; !row.eof(); row.moveNext()) {
        ownerIds.append(row.value(0).toLongLong());
    }
    // Refused only when the list is exactly this clerk: with owners {7}, clerk 7 must stay, with
    // {7, 9} either may go. A clerk who is no owner never matches.
    if (!staysOwner && ownerIds == QList<qint64>{clerkId}) {
        return refused(Text::tr("The shop's last owner cannot be removed or given another "
                                "role. Make another clerk an owner first."));
    }
    // Read before the change, because the audit row needs the old role. It also finds a clerk who
    // is already removed, which the change itself would not notice as it matches by id alone.
    const auto before = m_database.query(
        QStringLiteral("SELECT name, role FROM clerk WHERE id = ? AND removed = 0"), {clerkId});
    if (!before) {
        return before.failure();
    }
    if (before->eof()) {
        return {data::ErrorKind::Gone, Text::tr("That clerk was removed meanwhile.")};
    }
    if (data::Outcome error = m_database.run(change, values); error.failed()) {
        return error;
    }
    if (data::Outcome error = recordChange(action, before->value(0).toString(),
                                           before->value(1).toString(), newValue);
        error.failed()) {
        return error;
    }
    return transaction.commit() ? data::Outcome() : m_database.lastError();
}

data::Outcome ClerkStore::setRole(qint64 clerkId, Role role) {
    // Making a clerk an owner cannot leave the shop without one, so staysOwner is true then and
    // the check for the last owner is passed over.
    return changeKeepingAnOwner(
        clerkId, role == Role::Owner, QStringLiteral("UPDATE clerk SET role = ? WHERE id = ?"),
        {roleKey(role), clerkId}, QStringLiteral("role changed"), roleKey(role));
}

data::Outcome ClerkStore::remove(qint64 clerkId) {
    // The row is only marked as removed, so it keeps its id and name. The empty new value leaves
    // the "after" side of the audit row empty.
    return changeKeepingAnOwner(clerkId, false,
                                QStringLiteral("UPDATE clerk SET removed = 1 WHERE id = ?"),
                                {clerkId}, QStringLiteral("clerk removed"), {});
}

} // namespace clerks
