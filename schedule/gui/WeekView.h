#pragma once

#include "schedule/core/Schedule.h"

#include <QDate>
#include <QWidget>

namespace schedule {

// A week of the install schedule: a column a day with its count of appointments, its hours of
// work and how full its bays are, over a small board of the day's blocks. Left and Right
// choose a day; Enter or a double click opens it as a board.
class WeekView final : public QWidget {
    Q_OBJECT

public:
    explicit WeekView(QWidget* parent = nullptr);

    void setWeek(const QDate& first, const QStringList& bays, int opensAt, int closesAt,
                 const QList<Appointment>& appointments);
    QDate chosenDay() const { return m_first.addDays(m_chosen); }
    void chooseDay(const QDate& day);
    // "Mon 4 Jan: 12 appointments, 14 h 30 min, 60 % of the bays' hours".
    QString dayText(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void chosenChanged();
    void dayOpened(const QDate& day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Day {
        int appointments = 0;
        int minutes = 0;
        QList<Appointment> blocks;
    };

    int columnAt(int x) const;
    int headerHeight() const;
    int gutterWidth() const;
    QRect dayColumn(int index) const;
    void paintHours(QPainter& painter) const;
    void paintBlock(QPainter& painter, const Appointment& block, const QRect& area) const;
    void setChosen(int index);
    void paintDay(QPainter& painter, int index, const QRect& column) const;

    QDate m_first;
    QStringList m_bays;
    int m_opensAt = 8 * 60;
    int m_closesAt = 18 * 60;
    QList<Day> m_days;
    int m_chosen = 0;
};

} // namespace schedule
