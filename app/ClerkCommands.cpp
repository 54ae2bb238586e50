/*
 * Decides whom a command-line step runs as, and sets up a shop's first clerks. In a shop with
 * clerks the name and secret go to the clerk store for sign-in, then the role is checked, and only
 * after that is the name set as the database's actor, so that rows written later in the step carry
 * it. A refusal explains itself on the terminal and comes back as an empty optional or a non-zero
 * exit code, which the caller must heed before it writes.
 */
#include "ClerkCommands.h"

#include "ConsoleMessages.h"
#include "clerks/core/ClerkStore.h"

#include <QCoreApplication>
#include <QTextStream>
#include <termios.h>
#include <unistd.h>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ClerkCommands)
};

} // namespace

namespace app {

namespace {

// One line of standard input; on a terminal asked for first, and not shown as it is typed.
QString readSecret(const QString& prompt) {
    // Piped input gets no prompt and no echo change, so a script can feed the secret as one line.
    const bool terminal = ::isatty(STDIN_FILENO) != 0;
    termios saved{};
    if (terminal) {
        QTextStream(stderr) << prompt << Qt::flush;
        ::tcgetattr(STDIN_FILENO, &saved);
        // The echo bit is cleared on a copy; the saved settings stay as they were, to be put back
        // after the read.
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    QString line = QTextStream(stdin).readLine();
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        // With echo off the user's Enter did not move the cursor, so the line is ended here.
        QTextStream(stderr) << '\n';
    }
    return line;
}

} // namespace

int addOwnerCommand(data::Database& database, const QString& name) {
    ConsoleMessages console;
    clerks::ClerkStore store(database);
    const auto existing = store.clerks();
    if (!existing) {
        console.tell(existing.failure());
        return 1;
    }
    // An owner can be added this way only while the shop has no clerks; this is settled before the
    // password is asked for.
    if (!existing->isEmpty()) {
        console.inform(Text::tr("This shop has its owner and clerks already. Nothing was "
                                "changed."));
        return 1;
    }
    const QString password = readSecret(Text::tr("Password for %1: ").arg(name));
    const auto added = store.addClerk(name, clerks::Role::Owner, password);
    if (!added) {
        console.inform(Text::tr("%1 No owner was added.").arg(added.failure().description));
        return 1;
    }
    return reportOutcome(true, Text::tr("%1 is the shop's owner.").arg(added->name));
}

// Must run before the step writes anything, as rows written earlier do not get this name.
QString namedForTheTrail(data::Database& database, const QString& clerk) {
    database.setActor({clerk, QString(), clerks::workstationName(QStringLiteral("command line"))});
    return clerk;
}

std::optional<QString> commandClerk(data::Database& database, const QString& name,
                                    std::optional<clerks::Permission> action) {
    ConsoleMessages console;
    clerks::ClerkStore store(database);
    store.setWorkstationNote(QStringLiteral("command line"));
    const auto all = store.clerks();
    if (!all || all->isEmpty()) {
        // A shop from before clerks (or one the step itself reports on): the computer's user.
        return namedForTheTrail(database, clerks::computerUser());
    }
    if (name.trimmed().isEmpty()) {
        console.inform(Text::tr("This shop has clerks: name the one who runs this with "
                                "--clerk NAME (the PIN or password is read from standard "
                                "input). Nothing was changed."));
        return std::nullopt;
    }
    const auto tried =
        store.signIn(name, readSecret(Text::tr("PIN or password for %1: ").arg(name.trimmed())));
    // Two kinds of refusal: the store itself failed, and its own description is shown, or it
    // answered with a result other than SignedIn, where a wrong PIN and a locked name share one
    // text.
    if (!tried || tried->result != clerks::SignIn::Result::SignedIn) {
        console.inform(!tried ? tried.failure().description
                              : Text::tr("That name and PIN do not match, or the name is "
                                         "locked for now. Nothing was changed."));
        return std::nullopt;
    }
    // With no permission to look up, the role itself decides: Clerk is turned away and other roles
    // pass.
    if (!action) {
        if (tried->clerk.role == clerks::Role::Clerk) {
            console.inform(Text::tr("Only an owner or a manager may read the audit trail; %1 "
                                    "is a clerk. Nothing was written.")
                               .arg(tried->clerk.name));
            return std::nullopt;
        }
        return namedForTheTrail(database, tried->clerk.name);
    }
    // A permission lookup that failed is refused just like an answer of no.
    const auto allowed = store.allows(tried->clerk.role, *action);
    if (!allowed || !*allowed) {
        console.inform(Text::tr("%1's role does not allow \"%2\". Nothing was changed.")
                           .arg(tried->clerk.name, clerks::permissionCaption(*action)));
        return std::nullopt;
    }
    // The trail gets the name as the store gives it, not as it was typed.
    return namedForTheTrail(database, tried->clerk.name);
}

void recordCommandStep(data::Database& database, const QString& action, const QString& clerk,
                       const QString& file) {
    clerks::AuditEntry entry;
    entry.action = action;
    entry.clerk = clerk;
    entry.newValue = file;
    entry.workstationNote = QStringLiteral("command line");
    clerks::recordAudit(database, entry);
}

data::Outcome addSampleClerks(data::Database& database) {
    clerks::ClerkStore store(database);
    const auto existing = store.clerks();
    // A failed lookup is passed on. A shop that has clerks already counts as success with nothing
    // added, so a second run makes no duplicates.
    if (!existing || !existing->isEmpty()) {
        return existing ? data::Outcome() : existing.failure();
    }
    const struct {
        const char* name;
        clerks::Role role;
        const char* pin;
    } demo[] = {{"Olivia Owner", clerks::Role::Owner, "1000"},
                {"Manny Manager", clerks::Role::Manager, "2000"},
                {"Carla Clerk", clerks::Role::Clerk, "3000"},
                {"Cody Clerk", clerks::Role::Clerk, "4000"}};
    for (const auto& clerk : demo) {
        const auto added = store.addClerk(QString::fromLatin1(clerk.name), clerk.role,
                                          QString::fromLatin1(clerk.pin));
        if (!added) {
            return added.failure();
        }
    }
    return {};
}

} // namespace app
