#pragma once

#include "controls/Messages.h"
#include "schedule/core/Schedule.h"
#include "shop/core/ShopSettings.h"

#include <QMainWindow>

class QDateEdit;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTimer;

namespace printing {
class PrintRun;
}

namespace schedule {

class ScheduleBoard;
class WeekView;

// The "Schedule" window: a day of the install schedule as a board (bays across, hours down) or
// a week's load, the day's cars moved along (arrived, in bay, done, picked up), the day's sheets
// printed and the next weeks written as a calendar file. A move another workstation made shows
// at the next read, at the latest a minute later.
class ScheduleWindow final : public QMainWindow {
    Q_OBJECT

public:
    ScheduleWindow(data::Database& database, controls::Messages& messages,
                   QWidget* parent = nullptr);

    void setPrintRun(printing::PrintRun* printRun) { m_printRun = printRun; }
    // Shows the day (as a board, or its week in the week view) read afresh.
    void showDay(const QDate& day);
    void refresh();
    QDate day() const;
    bool showingWeek() const;
    void setShowingWeek(bool week);
    ScheduleBoard* board() const { return m_board; }
    WeekView* weekView() const { return m_week; }
    // Writes the calendar of the next 60 days to the file; the clerk is told how it went.
    void exportCalendarTo(const QString& file);
    // Shows the window centred over its parent, at a size the screen holds.
    void showFitted();

Q_SIGNALS:
    // The clerk asked for the appointment's ticket at the counter.
    void ticketChosen(qint64 ticketId, qint64 customerId);
    void scheduleChanged();

private:
    void buildMenu();
    QWidget* buildDayBar();
    QWidget* buildStatusBar();
    QWidget* buildLegend();
    void moveAppointment(qint64 appointmentId, int start, int minutes, const QString& bay);
    void setStatus(CarStatus status);
    void removeBooking();
    void showChosen();
    void printDay();
    void exportCalendar();

    data::Database& m_database;
    controls::Messages& m_messages;
    ScheduleStore m_store;
    printing::PrintRun* m_printRun = nullptr;
    shop::ScheduleSettings m_shop;
    QDateEdit* m_dayEdit;
    QPushButton* m_dayButton;
    QPushButton* m_weekButton;
    QStackedWidget* m_views;
    QScrollArea* m_boardArea;
    ScheduleBoard* m_board;
    WeekView* m_week;
    QLabel* m_chosenText;
    QList<QPushButton*> m_statusButtons;
    QPushButton* m_openButton;
    QPushButton* m_removeButton;
    QTimer* m_refreshTimer;
};

} // namespace schedule
