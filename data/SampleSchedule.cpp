/*
 * Fills a demo shop with tickets, estimates and bookings from a fixed table. addSampleSchedule
 * first stores the bay and technician names as settings, then takes each job in turn: addJob
 * writes the sale and its labor lines and hands back the new id, and bookJob adds an appointment
 * when the job has a day. The customers and the labor price list must be in the database
 * beforehand, because the jobs refer to both by text. The first failure ends the run and is
 * returned; no transaction is opened here, so keeping the work whole is up to the caller.
 */
#include "SampleSchedule.h"

#include <QDateTime>

namespace data {

namespace {

// A ticket or estimate of the demo shop, and its booking when it has one.
struct SampleJob {
    const char* lastName;
    const char* year;
    const char* make;
    const char* model;
    bool estimate;
    // Each text must equal a labor description exactly, as addJob looks the price and minutes up
    // by it.
    QList<const char*> tasks; // install price list descriptions
    int day;                  // days from today; -1: not booked
    // Counted from midnight, so 13 * 60 + 30 = 810 stands for 13:30.
    int start;                // minutes after midnight
    const char* bay;
    const char* technician;
    const char* note;
};

// Built on the first call and kept. The bays and technicians named here are the ones
// addSampleSchedule writes to the settings, so a change to either belongs in both places. An
// estimate may be booked too, as the one on day 4 is.
const QList<SampleJob>& sampleJobs() {
    static const QList<SampleJob> jobs{
        {"Garcia",
         "2015",
         "Ford",
         "F-150",
         false,
         {"Install remote start system"},
         0,
         9 * 60,
         "Bay 1",
         "Tom Reyes",
         "Customer waits in the lounge."},
        {"O'Neill",
         "2019",
         "Honda",
         "Civic",
         false,
         {"Install single-DIN or double-DIN receiver", "Install door speakers (pair)"},
         0,
         10 * 60,
         "Bay 2",
         "Ana Patel",
         ""},
        {"Nguyen",
         "2021",
         "Toyota",
         "RAV4",
         false,
         {"Install backup camera"},
         0,
         13 * 60 + 30,
         "Bay 1",
         "Tom Reyes",
         ""},
        {"Miller",
         "2017",
         "Chevrolet",
         "Silverado",
         false,
         {"Install amplifier with wiring kit", "Install subwoofer and enclosure"},
         1,
         8 * 60 + 30,
         "Bay 2",
         "Ana Patel",
         "Keep the factory sub box for the customer."},
        {"Schultz",
         "2020",
         "Subaru",
         "Outback",
         false,
         {"Install dash camera, hard-wired"},
         2,
         11 * 60,
         "Bay 1",
         "Tom Reyes",
         ""},
        {"Garcia",
         "2012",
         "Jeep",
         "Wrangler",
         false,
         {"Install vehicle security system"},
         3,
         9 * 60,
         "Bay 2",
         "Ana Patel",
         ""},
        {"Nguyen",
         "2018",
         "Mazda",
         "CX-5",
         true,
         {"Install remote start system"},
         4,
         14 * 60,
         "Bay 1",
         "Tom Reyes",
         "Estimate: confirm the model before the day."},
        {"O'Neill",
         "2016",
         "Ram",
         "1500",
         false,
         {"Install door speakers (pair)", "Install amplifier with wiring kit"},
         5,
         8 * 60,
         "Bay 1",
         "Ana Patel",
         ""},
        {"Miller", "2022", "Kia", "Telluride", true, {"Install backup camera"}, -1, 0, "", "", ""},
        {"Schultz",
         "2014",
         "Volkswagen",
         "Jetta",
         true,
         {"Install single-DIN or double-DIN receiver"},
         -1,
         0,
         "",
         "",
         ""},
    };
    return jobs;
}

// Writes one sale with its labor lines and returns the sale's id. The sale date is read from the
// clock, while the valid-until date counts from `today`, so passing another day moves only the
// latter.
Result<qint64> addJob(Database& database, const SampleJob& job, const QDate& today) {
    const QDateTime now = QDateTime::currentDateTime();
    // The customer's id is looked up inside the insert, so the last name is the final value, after
    // those for the selected columns. Only an estimate gets a valid-until date, 30 days on (1
    // March gives 31 March); for a sale the empty QVariant stores NULL.
    auto made = database.insert(
        QStringLiteral("INSERT INTO sales (customerid, saledate, status, openedby, kind, "
                       "validuntil, year, make, model, note) SELECT id, ?, 'Open', 'Carla Clerk', "
                       "?, ?, ?, ?, ?, ? FROM customer WHERE lastname = ? RETURNING id"),
        {now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
         job.estimate ? QStringLiteral("estimate") : QStringLiteral("sale"),
         job.estimate ? QVariant(today.addDays(30).toString(Qt::ISODate)) : QVariant(),
         QString::fromLatin1(job.year), QString::fromLatin1(job.make),
         QString::fromLatin1(job.model), QString::fromLatin1(job.note),
         QString::fromLatin1(job.lastName)});
    if (!made) {
        return made;
    }
    for (const char* task : job.tasks) {
        // Description, price and minutes are copied from the price list into the line. A task that
        // matches no labor row inserts nothing and is not an error, so a misspelt one would simply
        // be absent from the ticket.
        if (Outcome error = database.run(
                QStringLiteral("INSERT INTO saleslabor (salesid, description, charge, quantity, "
                               "minutes) SELECT ?, description, ours, 1, minutes FROM labor "
                               "WHERE description = ?"),
                {*made, QString::fromLatin1(task)});
            error.failed()) {
            return error;
        }
    }
    return made;
}

// Booked for the time its work takes, at least half an hour.
Outcome bookJob(Database& database, const SampleJob& job, qint64 ticket, const QDate& today) {
    // The lines addJob wrote are added up here, so it has to run first. coalesce turns the NULL
    // sum of a ticket without lines into 0.
    const auto work = database.query(
        QStringLiteral("SELECT coalesce(sum(minutes), 0) FROM saleslabor WHERE salesid = ?"),
        {ticket});
    if (!work) {
        return work.failure();
    }
    // Lines of 20 minutes in all are booked as 30, and lines of 90 as 90. Day 2 is stored as the
    // date two days after `today`.
    return database.run(
        QStringLiteral("INSERT INTO appointment (ticket, day, start, minutes, bay, technician) "
                       "VALUES (?, ?, ?, ?, ?, ?)"),
        {ticket, today.addDays(job.day).toString(Qt::ISODate), job.start,
         std::max(work->value(0).toInt(), 30), QString::fromLatin1(job.bay),
         QString::fromLatin1(job.technician)});
}

} // namespace

Outcome addSampleSchedule(Database& database, const QDate& today) {
    for (const auto& [name, value] :
         {std::pair{"Bays", "Bay 1, Bay 2"}, std::pair{"Technicians", "Tom Reyes, Ana Patel"}}) {
        if (Outcome error =
                database.run(QStringLiteral("INSERT INTO shopsetting (name, value) VALUES (?, ?)"),
                             {QString::fromLatin1(name), QString::fromLatin1(value)});
            error.failed()) {
            return error;
        }
    }
    for (const SampleJob& job : sampleJobs()) {
        const auto ticket = addJob(database, job, today);
        if (!ticket) {
            return ticket.failure();
        }
        // An unbooked job keeps its ticket and labor lines and just gets no appointment.
        if (job.day < 0) {
            continue;
        }
        if (Outcome error = bookJob(database, job, *ticket, today); error.failed()) {
            return error;
        }
    }
    return {};
}

} // namespace data
