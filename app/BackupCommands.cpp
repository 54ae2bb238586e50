#include "BackupCommands.h"

#include "ConsoleMessages.h"
#include "data/Backup.h"
#include "data/Database.h"
#include "data/OutputFile.h"

namespace app {

namespace {

int report(const data::Report& outcome) {
    return reportOutcome(outcome.has_value(), data::reportText(outcome));
}

} // namespace

int otherServerSessions(const data::SettingsSource& settings) {
    data::Database database(settings);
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

int restoreCommand(const data::SettingsSource& settings, const QString& file) {
    return report(
        data::restore(settings.read(), file, [&] { return otherServerSessions(settings); }));
}

} // namespace app
