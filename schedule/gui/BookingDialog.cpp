/*
 * Puts a ticket's install on the schedule through a form. The constructor builds the widgets,
 * reads the ticket and its booking, and hands over to fill(), which loads the shop's choices and
 * sets the form for a new or an existing booking. From then on the id in m_booked decides the
 * path: 0 makes save() book, another value makes it change that booking. wanted() turns the form
 * into an Appointment, and a refusal by the store leaves the dialog open with the input intact.
 */
#include "BookingDialog.h"

#include "controls/DayEdit.h"
#include "controls/Look.h"
#include "data/NumberFormat.h"
#include "shop/core/ShopSettings.h"
#include "tickets/core/TicketStore.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(BookingDialog)
};

} // namespace

namespace schedule {

namespace {

// Minutes between the offered start times, and also the smallest length and the jump of the length
// box.
constexpr int step = 15;

// Rounds up to whole steps and gives at least one step: 50 becomes (50 + 14) / 15 * 15 = 60, 45
// stays 45, and 0 becomes 15.
int roundedUp(int minutes) {
    return std::max(step, (minutes + step - 1) / step * step);
}

// Picks the item whose data is `value`; the first when none has it.
void pick(QComboBox* box, const QVariant& value) {
    // findData() gives -1 when nothing matches, which would leave the box without a choice; the
    // maximum turns that into item 0.
    box->setCurrentIndex(std::max(box->findData(value), 0));
}

} // namespace

BookingDialog::BookingDialog(data::Database& database, controls::Messages& messages,
                             qint64 ticketId, QWidget* parent)
    : QDialog(parent)
    , m_database(database)
    , m_messages(messages)
    , m_store(database)
    , m_ticketId(ticketId)
    , m_heading(new QLabel(this))
    , m_day(new controls::DayEdit(QDate(), this))
    , m_start(new QComboBox(this))
    , m_minutes(new QSpinBox(this))
    , m_bay(new QComboBox(this))
    , m_technician(new QComboBox(this))
    , m_remove(new QPushButton(Text::tr("&Remove Booking"), this)) {
    setObjectName(QStringLiteral("bookingDialog"));
    setWindowTitle(Text::tr("Book Install"));
    controls::paintBackground(this, controls::surfaceColour());
    m_heading->setObjectName(QStringLiteral("bookingHeading"));
    m_heading->setWordWrap(true);
    m_day->setObjectName(QStringLiteral("bookingDate"));
    m_day->setCalendarPopup(true);
    m_day->setDisplayFormat(Text::tr("ddd d MMM yyyy"));
    m_start->setObjectName(QStringLiteral("bookingStart"));
    m_minutes->setObjectName(QStringLiteral("bookingMinutes"));
    m_minutes->setSingleStep(step);
    // The range has to be set before fill() gives a value, as a spin box cuts values to its range
    // and starts with 0 to 99. The single step only guides the arrows: a typed length such as 50
    // is kept.
    m_minutes->setRange(step, 24 * 60);
    m_minutes->setSuffix(Text::tr(" min"));
    m_bay->setObjectName(QStringLiteral("bookingBay"));
    m_technician->setObjectName(QStringLiteral("bookingTechnician"));
    m_remove->setObjectName(QStringLiteral("removeBookingButton"));

    // Named for a screen reader, which reads a list box by its choice otherwise.
    m_day->setAccessibleName(Text::tr("Day"));
    m_start->setAccessibleName(Text::tr("Start"));
    m_minutes->setAccessibleName(Text::tr("Length in minutes"));
    m_bay->setAccessibleName(Text::tr("Bay"));
    m_technician->setAccessibleName(Text::tr("Technician"));
    auto* form = new QFormLayout;
    form->addRow(Text::tr("&Day:"), m_day);
    form->addRow(Text::tr("&Start:"), m_start);
    form->addRow(Text::tr("&Length:"), m_minutes);
    form->addRow(Text::tr("&Bay:"), m_bay);
    form->addRow(Text::tr("&Technician:"), m_technician);
    auto* buttons = new QDialogButtonBox(this);
    m_bookButton = buttons->addButton(Text::tr("Boo&k"), QDialogButtonBox::AcceptRole);
    m_bookButton->setObjectName(QStringLiteral("bookButton"));
    m_bookButton->setDefault(true);
    buttons->addButton(m_remove, QDialogButtonBox::DestructiveRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    // The click goes to save() and not to accept(), so the dialog closes only once the store has
    // taken the booking.
    connect(m_bookButton, &QPushButton::clicked, this, &BookingDialog::save);
    connect(m_remove, &QPushButton::clicked, this, &BookingDialog::remove);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addLayout(form);
    layout->addWidget(buttons);

    const auto ticket = tickets::TicketStore(database).readTicket(ticketId);
    const auto booked = m_store.bookingOf(ticketId);
    m_messages.tell(booked.failure());
    // When there is no booking or it could not be read, a default Appointment stands in, and the
    // form opens as for a new booking.
    m_booked = booked ? *booked : Appointment();
    const QString number =
        (ticket && ticket->header.isEstimate ? Text::tr("estimate E%1") : Text::tr("ticket %1"))
            .arg(data::formatNumber(ticketId, u"0000"));
    const QString vehicle =
        ticket ? data::trimSpaces(ticket->header.year + u' ' + ticket->header.make + u' ' +
                                  ticket->header.model)
               : QString();
    // Comes last because it needs m_booked to be read and m_bookButton to exist. A ticket that
    // could not be read is named by its number alone and counts as having no install time.
    fill(vehicle.isEmpty() ? number : number + QStringLiteral(", ") + vehicle,
         ticket ? int(ticket->installMinutes()) : 0);
}

// Fills the lists first and chooses in them afterwards, since pick() can only find items that are
// already there.
void BookingDialog::fill(const QString& ticketText, int installMinutes) {
    const shop::ScheduleSettings shop = shop::ShopSettingsStore(m_database).scheduleSettings();
    // Opening time is offered and closing time is not: from 480 to 1080 the last start is 1065,
    // which is 17:45. Each item carries its minute as data, which wanted() reads back, so the
    // shown text can change freely.
    for (int minute = shop.opensAt; minute < shop.closesAt; minute += step) {
        m_start->addItem(shop::timeOfDayText(minute), minute);
    }
    for (const QString& bay : shop.bays) {
        m_bay->addItem(bay, bay);
    }
    // The empty data stands for no particular technician and reaches the booking as an empty name.
    m_technician->addItem(Text::tr("(anyone)"), QString());
    for (const QString& technician : shop.technicians) {
        m_technician->addItem(technician, technician);
    }
    if (m_booked.id != 0) {
        // A bay or technician the shop has since removed still shows as booked.
        if (m_bay->findData(m_booked.bay) < 0) {
            // Without this item pick() would fall back to the first bay, and saving any other
            // change would move the install there.
            m_bay->addItem(m_booked.bay, m_booked.bay);
        }
        if (m_technician->findData(m_booked.technician) < 0) {
            m_technician->addItem(m_booked.technician, m_booked.technician);
        }
        m_bookButton->setText(Text::tr("&Save Booking"));
        m_heading->setText(Text::tr("The install of %1 is booked for %2.")
                               .arg(ticketText, appointmentWhenText(m_booked)));
        m_day->setDate(m_booked.day);
        pick(m_start, m_booked.start);
        m_minutes->setValue(m_booked.minutes);
        pick(m_bay, m_booked.bay);
        pick(m_technician, m_booked.technician);
        return;
    }
    // A ticket without install work has no install time to tell: the booking starts at an hour.
    m_heading->setText(
        installMinutes > 0
            ? Text::tr("Book the install of %1 (install time %2).")
                  .arg(ticketText, tickets::minutesText(installMinutes))
            : Text::tr("Book the install of %1 (no install work on it yet).").arg(ticketText));
    // No start is picked for a new booking, so the list stays on its first item, the opening time.
    m_day->setDate(QDate::currentDate().addDays(1));
    // An install time of 50 minutes is proposed as 60, and so is a ticket without install work.
    m_minutes->setValue(installMinutes > 0 ? roundedUp(installMinutes) : 60);
    // With no booking read there is nothing to remove.
    m_remove->hide();
}

// Takes the list values from the items' data and not from their text. The id is not set here;
// save() passes the booking's id separately.
Appointment BookingDialog::wanted() const {
    Appointment wanted;
    wanted.ticket = m_ticketId;
    wanted.day = m_day->date();
    wanted.start = m_start->currentData().toInt();
    wanted.minutes = m_minutes->value();
    wanted.bay = m_bay->currentData().toString();
    wanted.technician = m_technician->currentData().toString();
    return wanted;
}

void BookingDialog::save() {
    const Appointment booking = wanted();
    // The question about a past day is asked only when the day is newly chosen. Correcting the
    // technician on last week's booking, with its day left alone, goes through without it.
    const bool newDay = m_booked.id == 0 || booking.day != m_booked.day;
    if (newDay && booking.day < QDate::currentDate() &&
        !m_messages.askYesNo(Text::tr("%1 is in the past. Book the install for that day "
                                      "anyway?")
                                 .arg(QLocale().toString(booking.day, QLocale::LongFormat)))) {
        return;
    }
    if (m_booked.id != 0) {
        // Returning without accept() keeps the dialog open, so the user can adjust the refused
        // booking and try again.
        if (const data::Outcome changed = m_store.change(m_booked.id, booking); changed.failed()) {
            m_messages.tell(changed);
            return;
        }
        accept();
        return;
    }
    const auto made = m_store.book(booking);
    if (!made) {
        m_messages.tell(made.failure());
        return;
    }
    // Set before accept(), so that appointmentId() already gives the new booking when the caller
    // hears of the closing. The other fields of m_booked keep what was read.
    m_booked.id = *made;
    accept();
}

void BookingDialog::remove() {
    if (m_booked.id == 0 || !m_messages.askYesNo(Text::tr("Take this booking off the schedule?"))) {
        return;
    }
    if (const data::Outcome removed = m_store.cancel(m_booked.id); removed.failed()) {
        m_messages.tell(removed);
        return;
    }
    // Makes appointmentId() report 0, which tells the caller that the booking is gone.
    m_booked.id = 0;
    accept();
}

} // namespace schedule
