// A statement on the kept connection against one that opens its own connection each time.

#include "data/Database.h"
#include "support/Backends.h"
#include "support/Timing.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Measures what surrounds a statement: first reading the settings from a temporary store, then, on
// each back end, one lookup run through a lasting Database and through a new one every time. Calls
// are timed in batches and divided afterwards, so that a very short call still gives a usable
// figure.
const QString query = QStringLiteral("SELECT code FROM State WHERE code = ?");
constexpr int statements = 200;

void compare(testsupport::TestDatabase& test, const QString& name) {
    data::Database& kept = test.database();
    // Run once untimed, so that first-use costs of the kept database stay out of the figures.
    kept.query(query, {QStringLiteral("TX")});
    const auto reused = bench::measure(15, [&] {
        for (int i = 0; i < statements; ++i) {
            kept.query(query, {QStringLiteral("TX")});
        }
    });
    const auto perStatement = bench::measure(15, [&] {
        for (int i = 0; i < statements; ++i) {
            // Made and destroyed on every pass, so both ends of its life are timed with the
            // statement.
            data::Database own(test.settings());
            own.query(query, {QStringLiteral("TX")});
        }
    });
    // Scales a batch to one statement: a median of 30 ms over 200 becomes 0.15 ms. The p99 is
    // therefore one of batch averages, not of single statements.
    const auto perCall = [](bench::Timing timing) {
        return bench::Timing{timing.medianMs / statements, timing.minMs / statements,
                             timing.maxMs / statements, timing.p99Ms / statements};
    };
    bench::report(name + QStringLiteral(": statement on the kept connection"), perCall(reused),
                  QStringLiteral("per statement"));
    bench::report(name + QStringLiteral(": statement with a connection of its own"),
                  perCall(perStatement), QStringLiteral("per statement"));
}

} // namespace

// The settings are read before every database action.
void settingsRead() {
    QTemporaryDir folder;
    // Must come before the first QSettings object is made: a path set later does not reach
    // existing ones.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings(QStringLiteral("Quillbay"), QStringLiteral("Quillbay"))
        .setValue(QStringLiteral("Database/Servername"), QStringLiteral("shop-server"));
    const data::StoredSettings settings;
    constexpr int reads = 1000;
    const auto timing = bench::measure(9, [&] {
        for (int i = 0; i < reads; ++i) {
            settings.read();
        }
    });
    bench::report(
        QStringLiteral("Settings read before an action"),
        {timing.medianMs / reads, timing.minMs / reads, timing.maxMs / reads, timing.p99Ms / reads},
        QStringLiteral("per read"));
}

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    settingsRead();
    bench::forEachBackend(compare);
    return 0;
}
