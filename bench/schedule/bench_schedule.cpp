// The install schedule of a busy shop: 2,000 appointments in one week over twelve bays. The
// week view read and drawn, and one day's board read and drawn, each inside a frame (16 ms).

#include "schedule/core/Schedule.h"
#include "schedule/gui/ScheduleBoard.h"
#include "schedule/gui/WeekView.h"
#include "shop/core/ShopSettings.h"
#include "support/Backends.h"
#include "support/Timing.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

namespace {

constexpr int appointments = 2'000;
constexpr int bays = 12;
constexpr int slotMinutes = 30;

// The names count from 1 and must match the "Bay n" texts that fillWeek() writes into the
// appointments.
QStringList bayNames() {
    QStringList names;
    for (int bay = 1; bay <= bays; ++bay) {
        names.append(QStringLiteral("Bay %1").arg(bay));
    }
    return names;
}

// Appointments laid side by side from 08:00, a bay after the other, day after day.
bool fillWeek(data::Database& database, const QDate& first) {
    shop::ShopSettingsStore settings(database);
    // The settings are read first and saved back whole, so only the bays and the closing time
    // change. Times are minutes after midnight: 20 * 60 is 20:00.
    shop::ShopSettings shop = settings.read();
    shop.bays = bayNames();
    shop.closesAt = 20 * 60;
    if (settings.save(shop).failed()) {
        return false;
    }
    // Opened after the settings are saved, and holds the four inserts of every appointment in one
    // commit.
    data::Database::Transaction transaction(database);
    // Rounds up so that seven days are enough: 2,006 / 7 gives 286, which leaves 284 for the last
    // day.
    const int perDay = (appointments + 6) / 7;
    for (int i = 0; i < appointments; ++i) {
        const auto customer =
            database.insert("INSERT INTO customer (firstname, lastname) VALUES (?, ?) RETURNING id",
                            {QStringLiteral("Pat"), QStringLiteral("Customer %1").arg(i)});
        const auto ticket = database.insert(
            "INSERT INTO sales (customerid, status, year, make, model) VALUES (?, 'Open', "
            "'2019', 'Honda', 'Civic') RETURNING id",
            {customer.value_or(0)});
        database.run("INSERT INTO saleslabor (salesid, description, charge, quantity, minutes) "
                     "VALUES (?, 'Install backup camera', 120, 1, 30)",
                     {ticket.value_or(0)});
        // Appointment 300 falls on day 300 / 286 = 1 with inDay 14: row 14 / 12 = 1 starts at 480
        // + 30 = 510 (08:30), in bay 14 % 12 + 1 = 3. The last of a full day, inDay 285, is in row
        // 23 and runs from 19:30 to 20:00, just at closing time; 24 rows of 12 bays hold 288.
        const int inDay = i % perDay;
        database.run("INSERT INTO appointment (ticket, day, start, minutes, bay) VALUES (?, ?, "
                     "?, ?, ?)",
                     {ticket.value_or(0), first.addDays(i / perDay).toString(Qt::ISODate),
                      8 * 60 + (inDay / bays) * slotMinutes, slotMinutes,
                      QStringLiteral("Bay %1").arg(inDay % bays + 1)});
    }
    database.run("ANALYZE");
    return transaction.commit();
}

void run(testsupport::TestDatabase& test, const QString& name) {
    data::Database& database = test.database();
    const QDate first(2027, 3, 1);
    if (!fillWeek(database, first)) {
        QTextStream(stdout) << name << ": could not fill the database\n";
        return;
    }
    schedule::ScheduleStore store(database);
    schedule::WeekView week;
    week.resize(1400, 900);
    // Made once at the widget's size and drawn over in every run, so allocating the image is not
    // part of the times.
    QImage page(week.size(), QImage::Format_ARGB32_Premultiplied);
    bench::report(name + ": week of 2,000 appointments, read and drawn", bench::measure(50, [&] {
                      const auto read = store.readPlaces(first, first.addDays(6));
                      week.setWeek(first, bayNames(), 8 * 60, 20 * 60, *read);
                      week.render(&page);
                  }));
    // The week set by the last run above is still in the widget, so this leaves out the query and
    // setWeek().
    bench::report(name + ": week of 2,000 appointments, drawn only",
                  bench::measure(50, [&] { week.render(&page); }));
    if (!qEnvironmentVariableIsEmpty("QUILLBAY_BENCH_SHOTS")) {
        page.save(qEnvironmentVariable("QUILLBAY_BENCH_SHOTS") + "/week-" + name + ".png");
    }
    schedule::ScheduleBoard board;
    board.resize(1400, 900);
    QImage day(board.size(), QImage::Format_ARGB32_Premultiplied);
    bench::report(name + ": a day's board of 286 appointments, read and drawn",
                  bench::measure(50, [&] {
                      // The third day holds appointments 572 to 857, a full day of 286.
                      const auto read = store.readDay(first.addDays(2));
                      board.setDay(bayNames(), 8 * 60, 20 * 60, *read);
                      board.render(&day);
                  }));
    bench::report(name + ": a day's board of 286 appointments, drawn only",
                  bench::measure(50, [&] { board.render(&day); }));
    if (!qEnvironmentVariableIsEmpty("QUILLBAY_BENCH_SHOTS")) {
        day.save(qEnvironmentVariable("QUILLBAY_BENCH_SHOTS") + "/day-" + name + ".png");
    }
}

} // namespace

int main(int argc, char** argv) {
    // Widgets are drawn here, which needs a QApplication rather than a QCoreApplication.
    QApplication application(argc, argv);
    bench::forEachBackend(run);
    return 0;
}
