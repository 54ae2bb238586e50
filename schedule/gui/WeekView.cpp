/*
 * Draws seven days side by side and keeps one of them chosen. setWeek sorts the appointments into
 * a record for each day, and painting and dayText work from those records without reading anything
 * themselves. Keys, mouse and callers all change the choice through setChosen, which sends
 * chosenChanged; opening a day is only reported by dayOpened and left to the listener. The hour
 * scale and the day columns are painted separately and line up only because they use the same
 * formula for heights.
 */
#include "WeekView.h"

#include "ScheduleBoard.h"
#include "controls/Look.h"
#include "shop/core/ShopSettings.h"
#include "tickets/core/Ticket.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(WeekView)
};

} // namespace

namespace schedule {

// The seven empty days are there from the start, so painting before the first setWeek finds a
// record for each column.
WeekView::WeekView(QWidget* parent)
    : QWidget(parent)
    , m_days(7) {
    setObjectName(QStringLiteral("weekView"));
    setAccessibleName(Text::tr("Week of the schedule"));
    setFocusPolicy(Qt::StrongFocus);
}

void WeekView::setWeek(const QDate& first, const QStringList& bays, int opensAt, int closesAt,
                       const QList<Appointment>& appointments) {
    m_first = first;
    m_bays = bays;
    m_opensAt = opensAt;
    // Keeps the day at least an hour long. The capacity and all heights are divided by or built
    // from this span, so it must not be zero.
    m_closesAt = std::max(closesAt, opensAt + 60);
    m_days = QList<Day>(7);
    for (const Appointment& appointment : appointments) {
        // The distance from the first day is the column number; appointments outside 0 to 6 belong
        // to other weeks and are left out.
        const qint64 index = first.daysTo(appointment.day);
        if (index < 0 || index >= 7) {
            continue;
        }
        Day& day = m_days[index];
        ++day.appointments;
        day.minutes += appointment.minutes;
        day.blocks.append(appointment);
        // A booking in a bay the list does not name adds that bay for the whole week. This gives
        // its block a lane of its own, and the added bay also counts in the capacity.
        if (!m_bays.contains(appointment.bay)) {
            m_bays.append(appointment.bay);
        }
    }
    // The chosen column is kept by position, so the third day stays the third day in another week.
    // Going through setChosen also announces the new text when the column is the same.
    setChosen(std::clamp(m_chosen, 0, 6));
}

// A day outside the week shown leaves the choice as it was.
void WeekView::chooseDay(const QDate& day) {
    const qint64 index = m_first.daysTo(day);
    if (index >= 0 && index < 7) {
        setChosen(int(index));
    }
}

// The index must be 0 to 6. The share is the booked minutes against all bays' opening minutes,
// rounded down: two bays open for 600 minutes give 1200, and 870 booked minutes are 72 %. Bookings
// that overlap can take it above 100.
QString WeekView::dayText(int index) const {
    const Day& day = m_days[index];
    const int capacity = int(std::max<qsizetype>(m_bays.size(), 1)) * (m_closesAt - m_opensAt);
    return Text::tr("%1: %2 appointments, %3, %4 % of the bays' hours")
        .arg(QLocale().toString(m_first.addDays(index), Text::tr("ddd d MMM")))
        .arg(day.appointments)
        .arg(tickets::minutesText(day.minutes))
        .arg(day.minutes * 100 / capacity);
}

// The one place that changes m_chosen. Callers bring the index into range first, because dayText
// uses it unchecked, and the signal goes out last so that listeners already see the new choice.
void WeekView::setChosen(int index) {
    m_chosen = index;
    describeChoice(this, dayText(index));
    Q_EMIT chosenChanged();
}

// Each day's head: its date, its count and time booked, how full it is, and its bays' names.
int WeekView::headerHeight() const {
    // paintDay uses the first three of these five lines for the date, the count and the bar, and
    // the last one for the bays' names.
    return fontMetrics().height() * 5;
}

// The hour scale on the left, as wide as its widest time.
int WeekView::gutterWidth() const {
    return fontMetrics().horizontalAdvance(shop::timeOfDayText(23 * 60)) + 8;
}

// Both edges come from the same formula, so neighbouring columns meet without a gap and the
// rounding is spread out. With 703 pixels of room the edges lie at 0, 100, 200, 301 and so on, and
// the last one at exactly 703.
QRect WeekView::dayColumn(int index) const {
    const int room = width() - gutterWidth();
    const int left = gutterWidth() + room * index / 7;
    return {left, 0, gutterWidth() + room * (index + 1) / 7 - left, height()};
}

// Room for about twenty letters in each day and 24 lines of text below the heads, so the size
// follows the font.
QSize WeekView::sizeHint() const {
    return {gutterWidth() + 7 * fontMetrics().horizontalAdvance(QLatin1Char('x')) * 20,
            headerHeight() + fontMetrics().height() * 24};
}

QSize WeekView::minimumSizeHint() const {
    return {gutterWidth() + 7 * fontMetrics().horizontalAdvance(QLatin1Char('x')) * 11,
            headerHeight() + fontMetrics().height() * 8};
}

// The room is taken as at least 1 to avoid dividing by zero in a very narrow widget. A click on
// the hour scale counts as the first day.
int WeekView::columnAt(int x) const {
    const int room = std::max(width() - gutterWidth(), 1);
    return std::clamp((x - gutterWidth()) * 7 / room, 0, 6);
}

// The hours beside the first day's board, level with its lines.
void WeekView::paintHours(QPainter& painter) const {
    const int top = headerHeight();
    // Must stay equal to the board's height in paintDay, including the 4 pixels left at the
    // bottom, or the times drift away from their lines.
    const int height = this->height() - headerHeight() - 4;
    painter.setPen(palette().text().color());
    // Starts at the first full hour: a shop opening at 7:30 (450) gives (450 + 59) / 60 * 60 =
    // 480, which is 8:00, while 8:00 itself stays 480.
    for (int hour = (m_opensAt + 59) / 60 * 60; hour < m_closesAt; hour += 60) {
        const int y = top + (hour - m_opensAt) * height / (m_closesAt - m_opensAt);
        painter.drawText(QRect(0, y, gutterWidth() - 4, fontMetrics().height()),
                         Qt::AlignRight | Qt::AlignTop, shop::timeOfDayText(hour));
    }
}

// A block shows its customer when a line fits, cut with an ellipsis to its lane.
void WeekView::paintBlock(QPainter& painter, const Appointment& block, const QRect& area) const {
    painter.fillRect(area, statusColour(block.status).darker(115));
    const QFontMetrics metrics = fontMetrics();
    if (area.height() >= metrics.height() && area.width() > metrics.averageCharWidth() * 3) {
        painter.setPen(QColor(0, 0, 0)); // on the light status colours in any theme
        painter.drawText(area.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignTop,
                         metrics.elidedText(block.customer, Qt::ElideRight, area.width() - 4));
    }
}

void WeekView::paintDay(QPainter& painter, int index, const QRect& column) const {
    const Day& day = m_days[index];
    const QFontMetrics metrics = fontMetrics();
    // The same capacity as in dayText, so the bar and the spoken share agree.
    const int capacity = int(std::max<qsizetype>(m_bays.size(), 1)) * (m_closesAt - m_opensAt);
    const QRect header = column.adjusted(4, 2, -4, 0);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(palette().text().color());
    painter.drawText(QRect(header.left(), header.top(), header.width(), metrics.height()),
                     Qt::AlignLeft,
                     QLocale().toString(m_first.addDays(index), Text::tr("ddd d MMM")));
    // Back to the normal font, as only the date is bold.
    painter.setFont(font());
    painter.drawText(
        QRect(header.left(), header.top() + metrics.height(), header.width(), metrics.height()),
        Qt::AlignLeft,
        metrics.elidedText(QStringLiteral("%1 \u00b7 %2")
                               .arg(day.appointments)
                               .arg(tickets::minutesText(day.minutes)),
                           Qt::ElideRight, header.width()));
    // How full the bays' hours are, as a bar.
    const QRect bar(header.left(), header.top() + metrics.height() * 2 + 2, header.width(),
                    metrics.height() - 4);
    painter.fillRect(bar, palette().mid().color().lighter(140));
    // Held to the bar's width, because overlapping bookings can exceed the capacity: 1500 minutes
    // against 1200 would make a bar of 140 pixels 175 long.
    painter.fillRect(QRect(bar.left(), bar.top(),
                           std::min(bar.width(), bar.width() * day.minutes / capacity),
                           bar.height()),
                     controls::attentionColour());
    const QRect board(column.left() + 4, column.top() + headerHeight(), column.width() - 8,
                      column.height() - headerHeight() - 4);
    painter.fillRect(board, palette().base());
    painter.setPen(palette().mid().color().lighter(130));
    for (int hour = (m_opensAt + 59) / 60 * 60; hour < m_closesAt; hour += 60) {
        const int y = board.top() + (hour - m_opensAt) * board.height() / (m_closesAt - m_opensAt);
        painter.drawLine(board.left(), y, board.right(), y);
    }
    // At least one lane, so that a week without any bays does not divide by zero below.
    const int lanes = int(std::max<qsizetype>(m_bays.size(), 1));
    const double perMinute = double(board.height()) / (m_closesAt - m_opensAt);
    // Whole pixels for each lane; what the division leaves over stays free at the right edge.
    const int laneWidth = std::max(board.width() / lanes, 1);
    painter.setPen(palette().text().color());
    for (int lane = 0; lane < m_bays.size(); ++lane) {
        const QRect caption(board.left() + lane * laneWidth, board.top() - metrics.height(),
                            laneWidth, metrics.height());
        painter.drawText(caption, Qt::AlignCenter,
                         metrics.elidedText(m_bays[lane], Qt::ElideRight, laneWidth - 2));
    }
    for (const Appointment& block : day.blocks) {
        // setWeek has added each booked bay to the list, so the lookup finds its lane; the lower
        // bound only keeps a -1 from becoming a position.
        const int lane = int(std::max<qsizetype>(m_bays.indexOf(block.bay), 0));
        // With half a pixel to the minute, a block from 9:30 in a shop that opens at 8:00 starts
        // 90 * 0.5 = 45 pixels down.
        const int top = board.top() + int((block.start - m_opensAt) * perMinute);
        // One pixel less than its time, which leaves a line between blocks that follow each other,
        // and never under 2, so a very short one can still be seen.
        const int height = std::max(int(block.minutes * perMinute) - 1, 2);
        paintBlock(painter, block,
                   QRect(board.left() + lane * laneWidth + 1, top, laneWidth - 2, height));
    }
}

void WeekView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    paintHours(painter);
    for (int index = 0; index < 7; ++index) {
        const QRect column = dayColumn(index);
        // Filled before the day is painted, so the text, bar and board lie on top of the selection
        // colour.
        if (index == m_chosen) {
            painter.fillRect(column, controls::selectionColour());
        }
        paintDay(painter, index, column);
        painter.setPen(palette().mid().color());
        painter.drawLine(column.topRight(), column.bottomRight());
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        // One pixel smaller each way, as a drawn rectangle's outline would otherwise fall outside
        // the widget at the right and bottom.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// Left and Right stop at the ends of the week and do not turn to another one. Other keys go to the
// base class, which lets the parent have them.
void WeekView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        setChosen(std::max(m_chosen - 1, 0));
        return;
    case Qt::Key_Right:
        setChosen(std::min(m_chosen + 1, 6));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT dayOpened(chosenDay());
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void WeekView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    setChosen(columnAt(event->position().toPoint().x()));
}

void WeekView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Chosen before the signal is sent, so dayOpened carries the day under the pointer.
    setChosen(columnAt(event->position().toPoint().x()));
    Q_EMIT dayOpened(chosenDay());
}

} // namespace schedule
