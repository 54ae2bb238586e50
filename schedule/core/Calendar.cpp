/*
 * Turns a run of scheduled appointments into an iCalendar file that other calendar programs can
 * read. exportCalendar reads the appointments and the shop's name, has calendarText build the
 * whole text in memory, and then writes it to disk. Each appointment becomes one event, and every
 * line passes through contentLine, which does the folding and line ends. Free text has to go
 * through escaped before that, because folding works on the final bytes.
 */
#include "Calendar.h"

#include "shop/core/ShopSettings.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Calendar)
};

} // namespace

namespace schedule {

namespace {

// A text value with the characters the standard reserves escaped.
QByteArray escaped(const QString& text) {
    QString value = text;
    // Backslashes come first, or those added by the later steps would be doubled: "a;b" must
    // become "a\;b", not "a\\;b".
    value.replace(u'\\', QStringLiteral("\\\\"));
    value.replace(u';', QStringLiteral("\\;"));
    value.replace(u',', QStringLiteral("\\,"));
    // A real line break would end the content line, so CRLF and a lone LF each become the two
    // characters \n; a lone CR is dropped.
    value.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    value.replace(u'\n', QStringLiteral("\\n"));
    value.remove(u'\r');
    return value.toUtf8();
}

// In UTF-8, bytes of the form 10xxxxxx continue a character; any other byte starts one.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// One content line, folded so that no line is longer than 75 octets and no UTF-8 character is
// split, each ended by CRLF.
QByteArray contentLine(const QByteArray& line) {
    QByteArray folded;
    qsizetype from = 0;
    qsizetype room = 75;
    // A line of 160 ASCII bytes is cut after 75 and again after 74 more, leaving 11; with the
    // leading space the pieces measure 75, 75 and 12.
    while (line.size() - from > room) {
        qsizetype cut = from + room;
        // Steps back to the start of a character. A three-byte dash starting at byte 74 would be
        // split by a cut at 75, so the cut moves to 74 and the dash goes whole to the next line.
        while (cut > from && !startsCharacter(line[cut])) {
            --cut;
        }
        folded += line.mid(from, cut - from) + "\r\n ";
        from = cut;
        room = 74; // the leading space counts
    }
    return folded + line.mid(from) + "\r\n";
}

QByteArray utcText(const QDateTime& moment) {
    return moment.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
}

// Minutes count from midnight, so 570 is 09:30 by the wall clock, also on a day when the clocks
// change. They must stay below 1440: addSecs wraps round to 00:00 and the date does not move on.
QDateTime localMoment(const QDate& day, int minutes) {
    return QDateTime(day, QTime(0, 0).addSecs(minutes * 60), Qt::LocalTime);
}

QByteArray statusValue(CarStatus status) {
    return status == CarStatus::Booked ? "TENTATIVE" : "CONFIRMED";
}

QByteArray eventLines(const Appointment& appointment, const QString& shopName,
                      const QByteArray& stamp) {
    QString summary = appointment.customer;
    if (!appointment.vehicle.isEmpty()) {
        summary += QStringLiteral(" \u2014 ") + appointment.vehicle;
    }
    QStringList description{
        (appointment.estimate ? QStringLiteral("Estimate ") : QStringLiteral("Ticket ")) +
        appointmentTicketText(appointment)};
    if (!appointment.work.isEmpty()) {
        description.append(appointment.work);
    }
    if (!appointment.technician.isEmpty()) {
        description.append(QStringLiteral("Technician: ") + appointment.technician);
    }
    description.append(QStringLiteral("Status: ") + carStatusText(appointment.status));
    const QString location =
        shopName.isEmpty() ? appointment.bay : appointment.bay + QStringLiteral(", ") + shopName;
    QByteArray lines = contentLine("BEGIN:VEVENT");
    // Built from the appointment's id alone, so a later export gives the same event the same UID
    // even if its time or text has changed.
    lines += contentLine("UID:quillbay-appointment-" + QByteArray::number(appointment.id));
    lines += contentLine("DTSTAMP:" + stamp);
    lines += contentLine("DTSTART:" + utcText(localMoment(appointment.day, appointment.start)));
    lines += contentLine("DTEND:" + utcText(localMoment(appointment.day, appointment.end())));
    lines += contentLine("SUMMARY:" + escaped(summary));
    lines += contentLine("LOCATION:" + escaped(location));
    // Joined with real line breaks first; escaped then turns them into the \n form, keeping the
    // description one content line.
    lines += contentLine("DESCRIPTION:" + escaped(description.join(u'\n')));
    lines += contentLine("STATUS:" + statusValue(appointment.status));
    return lines + contentLine("END:VEVENT");
}

} // namespace

QByteArray calendarText(const QList<Appointment>& appointments, const QString& shopName,
                        const QDateTime& stamp) {
    QByteArray text = contentLine("BEGIN:VCALENDAR");
    text += contentLine("VERSION:2.0");
    text += contentLine("PRODID:-//Quillbay//Install schedule//EN");
    text += contentLine("CALSCALE:GREGORIAN");
    text += contentLine("METHOD:PUBLISH");
    text += contentLine("X-WR-CALNAME:" + escaped(shopName.isEmpty()
                                                      ? QStringLiteral("Install schedule")
                                                      : shopName + QStringLiteral(" installs")));
    // Worked out once, so all events of one export carry the same stamp.
    const QByteArray stampText = utcText(stamp);
    for (const Appointment& appointment : appointments) {
        text += eventLines(appointment, shopName, stampText);
    }
    return text + contentLine("END:VCALENDAR");
}

data::Outcome exportCalendar(data::Database& database, const QString& file, const QDate& first) {
    const auto appointments =
        ScheduleStore(database).readDays(first, first.addDays(calendarDays - 1));
    if (!appointments) {
        return appointments.failure();
    }
    const QString shopName = shop::ShopSettingsStore(database).read().name.trimmed();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // export leaves an earlier file as it was.
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly)) {
        return {data::ErrorKind::Other,
                Text::tr("%1 cannot be written: %2").arg(file, output.errorString())};
    }
    // The calendar names the shop's customers: readable by its owner only.
    output.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    output.write(calendarText(*appointments, shopName, QDateTime::currentDateTimeUtc()));
    // A failed write above is remembered by QSaveFile and makes commit return false, so this one
    // check covers both.
    if (!output.commit()) {
        return {data::ErrorKind::Other,
                Text::tr("%1 could not be written: %2").arg(file, output.errorString())};
    }
    return {};
}

} // namespace schedule
