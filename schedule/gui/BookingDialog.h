#pragma once

#include "controls/Messages.h"
#include "schedule/core/Schedule.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;

namespace schedule {

// Books a ticket or estimate into the install schedule, or changes or removes its booking:
// the day, the start, the length (the install time by default), the bay and the technician.
// A refused booking is told and the dialog stays open; a day in the past is asked about first.
class BookingDialog final : public QDialog {
    Q_OBJECT

public:
    BookingDialog(data::Database& database, controls::Messages& messages, qint64 ticketId,
                  QWidget* parent = nullptr);

    // The booking made or changed; 0 when there is none (never booked, or removed).
    qint64 appointmentId() const { return m_booked.id; }

private:
    void fill(const QString& ticketText, int installMinutes);
    void save();
    void remove();
    Appointment wanted() const;

    data::Database& m_database;
    controls::Messages& m_messages;
    ScheduleStore m_store;
    qint64 m_ticketId;
    Appointment m_booked; // the ticket's booking as read; id 0 when none
    QLabel* m_heading;
    QDateEdit* m_day;
    QComboBox* m_start;
    QSpinBox* m_minutes;
    QComboBox* m_bay;
    QComboBox* m_technician;
    QPushButton* m_remove;
    QPushButton* m_bookButton = nullptr;
};

} // namespace schedule
