/*
 * Carries out backup and restore from the command line, turning each result into a message and an
 * exit code. Backup checks the output file before copying. Restore settles who is running it,
 * replaces the database, then opens the restored shop to record the step there.
 */
#include "BackupCommands.h"

#include "ClerkCommands.h"
#include "ConsoleMessages.h"
#include "clerks/core/AuditLog.h"
#include "data/Backup.h"
#include "data/Database.h"
#include "data/OutputFile.h"

#include <QFile>

namespace app {

namespace {

int report(const data::Report& outcome) {
    return reportOutcome(outcome.has_value(), data::reportText(outcome));
}

} // namespace

int otherServerSessions(const data::SettingsSource& settings) {
    data::Database database(settings);
    // Leaves out the session this very query runs in, so 0 means nobody else is connected.
    const auto rows =
        database.query(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = "
                                      "current_database() AND pid <> pg_backend_pid()"));
    return rows && !rows->eof() ? rows->value(0).toInt() : -1;
}

int backUpCommand(const data::SettingsSource& settings, const QString& file, bool force) {
    const data::ConnectionSettings where = settings.read();
    if (const data::Outcome refused =
            data::checkOutput(where, file, data::OutputKind::Backup, force);
        refused.failed()) {
        return report(refused);
    }
    return report(data::backUp(where, file));
}

int restoreCommand(const data::SettingsSource& settings, const QString& file,
                   const QString& clerkName) {
    const data::ConnectionSettings where = settings.read();
    std::optional<QString> clerk = clerks::computerUser();
    // An SQLite shop file that does not exist yet has no clerks to ask, so the computer's user
    // stands and no sign-in is needed. The block ends this Database before the restore begins
    // replacing what it had open.
    if (where.backend == data::Backend::Postgres || QFile::exists(where.file)) {
        data::Database database(settings);
        clerk = commandClerk(database, clerkName, clerks::Permission::Restore);
    }
    if (!clerk) {
        return 1;
    }
    const data::Report outcome =
        data::restore(where, file, [&] { return otherServerSessions(settings); });
    if (outcome) {
        // Into the restored shop's own trail (a shop from before the trail has none).
        data::Database restored(settings);
        recordCommandStep(restored, QStringLiteral("restore"), *clerk, file);
    }
    return report(outcome);
}

} // namespace app
