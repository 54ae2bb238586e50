/*
 * Turns a day's appointments into a print job with a separate sheet for each bay that has work.
 * scheduleJob() only packs copies of the data into a function; the pages are drawn when that
 * function is called with a document. composeSchedule() then sorts the entries by bay, and
 * SheetComposer draws the headings, the appointments and the page breaks.
 */
#include "ScheduleSheet.h"

#include "data/Language.h"
#include "data/NumberFormat.h"
#include "shop/documents/Letterhead.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ScheduleSheet)
};

} // namespace

namespace schedule {

using data::documentText;

using printing::PrintDocument;

namespace {

constexpr double margin = 0.6; // inches, each side
constexpr shop::BodyMargins body{margin, margin};
constexpr double indent = 1.6; // where an appointment's details start

QString dayTitle(const QDate& day) {
    return data::documentLocale().toString(day, QLocale::LongFormat);
}

// Draws onto one document and remembers the current bay and the number of bays begun. It holds
// references to the document and the shop settings, so both must outlive it.
class SheetComposer final {
public:
    SheetComposer(PrintDocument& document, const QDate& day, const shop::ShopSettings& shop,
                  const QDateTime& printedAt)
        : m_doc(document)
        , m_day(day)
        , m_shop(shop)
        , m_printedAt(printedAt) {}

    void bayPage(const QString& bay, const QList<const SheetEntry*>& entries) {
        // The first bay uses the page the document starts with; each later bay begins a new one,
        // so a sheet never mixes bays.
        if (m_pages++ > 0) {
            m_doc.newPage();
        }
        // Kept for newPageWhenFull(), which repeats the bay's name when its sheet runs on.
        m_bay = bay;
        heading(documentText("ScheduleSheet", "Install Schedule: %1").arg(bay));
        for (const SheetEntry* entry : entries) {
            appointment(*entry);
        }
    }

    void emptyDay() {
        heading(documentText("ScheduleSheet", "Install Schedule"));
        m_doc.printText(documentText("ScheduleSheet", "No appointments on this day."), margin);
    }

private:
    void heading(const QString& title, bool continued = false) {
        shop::printTitle(m_doc, title, body);
        // The width between the margins: 8.5-inch paper leaves 8.5 - 0.6 - 0.6 = 7.3 inches,
        // centred from the left margin.
        const double width = m_doc.paperWidth() - body.left - body.right;
        m_doc.setFontBold(true);
        m_doc.printCentred(
            continued ? documentText("ScheduleSheet", "%1 (continued)").arg(dayTitle(m_day))
                      : dayTitle(m_day),
            false, width, body.left);
        m_doc.setFontBold(false);
        m_doc.setFontSize(9);
        m_doc.printCentred(
            documentText("ScheduleSheet", "%1  \u00b7  Printed %2")
                .arg(data::trimSpaces(m_shop.name),
                     data::documentLocale().toString(m_printedAt, QLocale::ShortFormat)),
            false, width, body.left);
        m_doc.drawRule(margin, m_doc.paperWidth() - margin, 2);
        // Leaves size 10 and no bold for what follows; the room reckoned in appointment() depends
        // on this text height.
        m_doc.setFontSize(10);
    }

    // A bay's sheet that runs onto another page names the bay and the day there again.
    void newPageWhenFull(double room) {
        if (m_doc.atEndOfPage(room)) {
            m_doc.newPage();
            heading(documentText("ScheduleSheet", "Install Schedule: %1").arg(m_bay), true);
        }
    }

    void appointment(const SheetEntry& entry) {
        const Appointment& booked = entry.appointment;
        // Asks for one text height per work line and four for the rest, so 3 work lines need room
        // for 7. It comes before the bold type is set, because a new page's heading changes the
        // font and ends with bold off.
        newPageWhenFull(m_doc.textHeight() * (4 + entry.lines.size()));
        const double right = m_doc.paperWidth() - margin;
        m_doc.setFontBold(true);
        m_doc.printText(shop::timeOfDayText(booked.start) + QStringLiteral("–") +
                            shop::timeOfDayText(booked.end()),
                        margin, true);
        m_doc.printWrapped(booked.customer + (booked.vehicle.isEmpty()
                                                  ? QString()
                                                  : QStringLiteral("  \u2014  ") + booked.vehicle),
                           indent, right);
        m_doc.setFontBold(false);
        const QString technician = booked.technician.isEmpty()
                                       ? documentText("ScheduleSheet", "not set")
                                       : booked.technician;
        // All three values go in with one arg() call, so a "%" in a technician's name is not taken
        // for a placeholder. The status goes through carStatusSource() to come out in the
        // document's language; carStatusText() would give the program's.
        const QString facts =
            (booked.estimate
                 ? documentText("ScheduleSheet", "Estimate %1  \u00b7  %2  \u00b7  Technician: %3")
                 : documentText("ScheduleSheet", "Ticket %1  \u00b7  %2  \u00b7  Technician: %3"))
                .arg(appointmentTicketText(booked),
                     data::documentText("Schedule", carStatusSource(booked.status)), technician);
        m_doc.printWrapped(facts, indent, right);
        for (const QString& line : entry.lines) {
            m_doc.printWrapped(QStringLiteral("\u2022 ") + line, indent + 0.15, right);
        }
        if (!entry.note.isEmpty()) {
            m_doc.setFontItalic(true);
            m_doc.printWrapped(documentText("ScheduleSheet", "Note: %1").arg(entry.note),
                               indent + 0.15, right);
            m_doc.setFontItalic(false);
        }
        m_doc.halfSpace();
        m_doc.drawRule(margin, right);
    }

    PrintDocument& m_doc;
    QDate m_day;
    const shop::ShopSettings& m_shop;
    QDateTime m_printedAt;
    QString m_bay;
    int m_pages = 0;
};

void composeSchedule(PrintDocument& document, const QDate& day, const QList<SheetEntry>& entries,
                     const shop::ShopSettings& shop, const QDateTime& printedAt) {
    SheetComposer sheet(document, day, shop, printedAt);
    QList<Appointment> appointments;
    for (const SheetEntry& entry : entries) {
        appointments.append(entry.appointment);
    }
    if (entries.isEmpty()) {
        sheet.emptyDay();
        return;
    }
    for (const QString& bay : baysOfDay(shop.bays, appointments)) {
        // Pointers into `entries`, which stays unchanged while they are used. Entries keep their
        // given order within a bay, so the caller must pass them sorted by start, as readSheets()
        // does.
        QList<const SheetEntry*> ofBay;
        for (const SheetEntry& entry : entries) {
            if (entry.appointment.bay == bay) {
                ofBay.append(&entry);
            }
        }
        if (!ofBay.isEmpty()) {
            sheet.bayPage(bay, ofBay);
        }
    }
}

} // namespace

// The shop's bays come first in their own order, then other bays in the order they turn up, each
// once: bays 1 and 2 with two appointments in bay 3 give 1, 2, 3. Without the added ones,
// appointments in a bay the shop has since dropped would be left off the sheets.
QStringList baysOfDay(const QStringList& shopBays, const QList<Appointment>& appointments) {
    QStringList bays = shopBays;
    for (const Appointment& appointment : appointments) {
        if (!bays.contains(appointment.bay)) {
            bays.append(appointment.bay);
        }
    }
    return bays;
}

printing::PrintJob scheduleJob(const QDate& day, const QList<SheetEntry>& entries,
                               const shop::ShopSettings& shop, const QDateTime& printedAt) {
    // Everything is captured by value because the function may run after the caller's data is
    // gone; the composer's reference to the settings then points at the copy held here.
    return {documentText("ScheduleSheet", "Install Schedule %1").arg(day.toString(Qt::ISODate)),
            [day, entries, shop, printedAt](PrintDocument& document) {
                composeSchedule(document, day, entries, shop, printedAt);
            },
            Text::tr("The printer did not take the schedule. Check that the printer is on "
                     "and set up."),
            shop::shopPaper(shop)};
}

} // namespace schedule
