#include "WeekView.h"

#include "ScheduleBoard.h"
#include "controls/Look.h"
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
    m_closesAt = std::max(closesAt, opensAt + 60);
    m_days = QList<Day>(7);
    for (const Appointment& appointment : appointments) {
        const qint64 index = first.daysTo(appointment.day);
        if (index < 0 || index >= 7) {
            continue;
        }
        Day& day = m_days[index];
        ++day.appointments;
        day.minutes += appointment.minutes;
        day.blocks.append(appointment);
        if (!m_bays.contains(appointment.bay)) {
            m_bays.append(appointment.bay);
        }
    }
    setChosen(std::clamp(m_chosen, 0, 6));
}

void WeekView::chooseDay(const QDate& day) {
    const qint64 index = m_first.daysTo(day);
    if (index >= 0 && index < 7) {
        setChosen(int(index));
    }
}

QString WeekView::dayText(int index) const {
    const Day& day = m_days[index];
    const int capacity = int(std::max<qsizetype>(m_bays.size(), 1)) * (m_closesAt - m_opensAt);
    return Text::tr("%1: %2 appointments, %3, %4 % of the bays' hours")
        .arg(QLocale().toString(m_first.addDays(index), Text::tr("ddd d MMM")))
        .arg(day.appointments)
        .arg(tickets::minutesText(day.minutes))
        .arg(day.minutes * 100 / capacity);
}

void WeekView::setChosen(int index) {
    m_chosen = index;
    describeChoice(this, dayText(index));
    Q_EMIT chosenChanged();
}

int WeekView::headerHeight() const {
    return fontMetrics().height() * 4;
}

QSize WeekView::sizeHint() const {
    return {7 * fontMetrics().horizontalAdvance(QLatin1Char('x')) * 20,
            headerHeight() + fontMetrics().height() * 24};
}

QSize WeekView::minimumSizeHint() const {
    return {7 * fontMetrics().horizontalAdvance(QLatin1Char('x')) * 11,
            headerHeight() + fontMetrics().height() * 8};
}

int WeekView::columnAt(int x) const {
    return std::clamp(x * 7 / std::max(width(), 1), 0, 6);
}

void WeekView::paintDay(QPainter& painter, int index, const QRect& column) const {
    const Day& day = m_days[index];
    const QFontMetrics metrics = fontMetrics();
    const int capacity = int(std::max<qsizetype>(m_bays.size(), 1)) * (m_closesAt - m_opensAt);
    const QRect header = column.adjusted(4, 2, -4, 0);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(palette().text().color());
    painter.drawText(QRect(header.left(), header.top(), header.width(), metrics.height()),
                     Qt::AlignLeft,
                     QLocale().toString(m_first.addDays(index), Text::tr("ddd d MMM")));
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
    const int lanes = int(std::max<qsizetype>(m_bays.size(), 1));
    const double perMinute = double(board.height()) / (m_closesAt - m_opensAt);
    const int laneWidth = std::max(board.width() / lanes, 1);
    for (const Appointment& block : day.blocks) {
        const int lane = int(std::max<qsizetype>(m_bays.indexOf(block.bay), 0));
        const int top = board.top() + int((block.start - m_opensAt) * perMinute);
        const int height = std::max(int(block.minutes * perMinute) - 1, 2);
        painter.fillRect(board.left() + lane * laneWidth + 1, top, laneWidth - 2, height,
                         statusColour(block.status).darker(115));
    }
}

void WeekView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    for (int index = 0; index < 7; ++index) {
        const int left = width() * index / 7;
        const QRect column(left, 0, width() * (index + 1) / 7 - left, height());
        if (index == m_chosen) {
            painter.fillRect(column, palette().highlight().color().lighter(170));
        }
        paintDay(painter, index, column);
        painter.setPen(palette().mid().color());
        painter.drawLine(column.topRight(), column.bottomRight());
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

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
    setChosen(columnAt(event->position().toPoint().x()));
    Q_EMIT dayOpened(chosenDay());
}

} // namespace schedule
