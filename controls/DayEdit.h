#pragma once

#include <QDateEdit>

namespace controls {

// A date box whose arrows (and Up and Down) move the date by whole days, weeks or months from
// any of its parts: on the weekday or the day of the month, Down from the 1st goes to the last
// day of the month before, rather than wrapping within the week or the month.
class DayEdit final : public QDateEdit {
    Q_OBJECT

public:
    explicit DayEdit(const QDate& date = {}, QWidget* parent = nullptr);

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
};

// The locale's short date as a date box shows it, with the year in four digits ("1/4/2027",
// "04/01/2027"), so that a box reads as the lists around it.
QString shortDateFormat();

} // namespace controls
