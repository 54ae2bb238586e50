/*
 * Steps a date box through whole dates, so a step can carry into the next month or year, and
 * supplies a short date format with a four-digit year.
 */
#include "DayEdit.h"

#include <QLocale>

namespace controls {

DayEdit::DayEdit(const QDate& date, QWidget* parent)
    : QDateEdit(date.isValid() ? date : QDate::currentDate(), parent) {}

void DayEdit::stepBy(int steps) {
    switch (currentSection()) {
    case DaySection:
        // Down from 1 March 2027 gives 28 February 2027.
        setDate(date().addDays(steps));
        break;
    case MonthSection:
        // A day the new month lacks becomes its last: 31 January 2027 steps to 28 February.
        setDate(date().addMonths(steps));
        break;
    case YearSection:
        setDate(date().addYears(steps));
        break;
    default:
        QDateEdit::stepBy(steps);
    }
}

// Up and Down work from every part as long as the date stays within the box's range.
QAbstractSpinBox::StepEnabled DayEdit::stepEnabled() const {
    StepEnabled enabled = StepNone;
    if (date() > minimumDate()) {
        enabled |= StepDownEnabled;
    }
    if (date() < maximumDate()) {
        enabled |= StepUpEnabled;
    }
    return enabled;
}

QString shortDateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // "M/d/yy" becomes "M/d/yyyy"; without this test "yyyy" would double to eight letters.
    if (!format.contains(QStringLiteral("yyyy"))) {
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    }
    return format;
}

} // namespace controls
