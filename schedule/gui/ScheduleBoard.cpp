/*
 * Draws one day's appointments as blocks in bay columns and turns keys and mouse moves into
 * requests. setDay() loads and sorts the day, and geometryOfBoard() makes a BoardGeometry from the
 * current size, which painting, hit tests and drags share, so they agree on where a block is. The
 * choice is an index into the sorted list and changes through setChosenIndex(), which also informs
 * screen readers and listeners. A drag only moves m_ghost; on release askMove() emits the wish,
 * and the appointments stay as they are until setDay() is called again.
 */
#include "ScheduleBoard.h"

#include "controls/Look.h"
#include "shop/core/ShopSettings.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ScheduleBoard)
};

} // namespace

namespace schedule {

namespace {

constexpr int stretchEdge = 6; // pixels at a block's foot that stretch it
constexpr int dragStart = 4;   // pixels the mouse travels before a press becomes a drag

// Rounds to the nearest step, on both sides of zero alike. Integer division cuts towards zero, so
// half a step is added or taken away by sign: 7 gives 0, 8 gives 15, -7 gives 0 and -8 gives -15.
int snapped(int minutes) {
    const int step = BoardGeometry::step;
    return (minutes >= 0 ? minutes + step / 2 : minutes - step / 2) / step * step;
}

// One fact to a line, the most important first, because linesThatFit() squeezes the lines at the
// end. setChosenIndex() uses the same text for the screen reader, with commas for the line breaks.
QString blockText(const Appointment& appointment) {
    QStringList lines{shop::timeOfDayText(appointment.start) + QStringLiteral("–") +
                          shop::timeOfDayText(appointment.end()) + u' ' + appointment.customer,
                      appointment.vehicle, appointment.work};
    if (!appointment.technician.isEmpty()) {
        lines.append(appointment.technician);
    }
    // Drops the empty facts, so a missing vehicle or work line leaves no gap in the block.
    lines.removeAll(QString());
    return lines.join(u'\n');
}

// The lines of a block as many as its height holds: what does not fit runs on in the last one,
// after a dot, so that its ellipsis says there is more.
QStringList linesThatFit(QStringList lines, int height, int lineHeight) {
    // At least one line is kept even in a block lower than a line. With a height of 40 and lines
    // of 15 there is room for 2, so of four lines the second, third and fourth are joined into the
    // second.
    const qsizetype room = std::max(1, height / std::max(lineHeight, 1));
    if (lines.size() > room) {
        lines[room - 1] = lines.mid(room - 1).join(QStringLiteral(" \u00b7 "));
        lines.resize(room);
    }
    return lines;
}

} // namespace

void describeChoice(QWidget* view, const QString& text) {
    view->setAccessibleDescription(text);
    // Setting the description alone does not announce it, so an event is sent, but only while an
    // assistive tool is listening.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(view, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    view->update();
}

// The switch has no default, so a compiler can warn when a new status is not handled. PickedUp
// leaves it for the grey below, which also serves any value outside the list.
QColor statusColour(CarStatus status) {
    switch (status) {
    case CarStatus::Booked:
        return {255, 224, 192}; // a pale sand
    case CarStatus::Arrived:
        return {255, 240, 150};
    case CarStatus::InBay:
        return {170, 210, 255};
    case CarStatus::Done:
        return {180, 230, 180};
    case CarStatus::PickedUp:
        break;
    }
    return {215, 215, 215};
}

// At least one bay and at least one step of opening time are assumed, so that bayWidth() and the
// pixels per minute do not divide by zero on an empty board.
BoardGeometry::BoardGeometry(QRect area, int bays, int opensAt, int closesAt)
    : m_area(area)
    , m_bays(std::max(bays, 1))
    , m_opensAt(opensAt)
    , m_closesAt(std::max(closesAt, opensAt + step)) {}

// With 600 pixels for 8:00 to 18:00 a minute is one pixel, so 9:30 (570) lies 90 pixels below the
// top of the area. Minutes outside the hours give a position outside the area.
int BoardGeometry::yOf(int minute) const {
    const double perMinute = double(m_area.height()) / (m_closesAt - m_opensAt);
    return m_area.top() + int(std::lround((minute - m_opensAt) * perMinute));
}

// Whole pixels only, so that all columns are equally wide; a remainder stays free at the right, as
// 1 pixel does with 100 pixels for 3 bays.
int BoardGeometry::bayWidth() const {
    return m_area.width() / m_bays;
}

int BoardGeometry::bayLeft(int bay) const {
    return m_area.left() + bay * bayWidth();
}

// Leaves 2 pixels free at each side and 1 above and below, so that neighbouring blocks do not
// touch. A very short block still gets 4 pixels of height and can be seen and hit.
QRect BoardGeometry::blockRect(const BlockPlace& place) const {
    const int top = yOf(place.start);
    const int bottom = yOf(place.start + place.minutes);
    return {bayLeft(place.bay) + 2, top + 1, bayWidth() - 4, std::max(bottom - top - 2, 4)};
}

// A point left or right of the columns counts for the nearest bay, so a drag beyond the board's
// side stays in the outer column.
int BoardGeometry::bayAt(int x) const {
    return std::clamp((x - m_area.left()) / std::max(bayWidth(), 1), 0, m_bays - 1);
}

// Snaps the distance from opening time and not the time of day. At one pixel a minute from 8:00,
// 97 pixels down snaps to 90 and gives 9:30. The result is not held to the opening hours.
int BoardGeometry::minuteAt(int y) const {
    const double perMinute = double(m_area.height()) / (m_closesAt - m_opensAt);
    return m_opensAt + snapped(int(std::lround((y - m_area.top()) / perMinute)));
}

// Snaps the travel and not the start, so a block at 9:05 moved by a quarter lands at 9:20. The
// latest start lets the block end at closing time: 16:00 for two hours on a day until 18:00. A
// block longer than the day is held at the opening time, which also keeps the clamp's bounds in
// order.
BlockPlace BoardGeometry::moved(const BlockPlace& from, int dy, int bay) const {
    const double perMinute = double(m_area.height()) / (m_closesAt - m_opensAt);
    const int start = from.start + snapped(int(std::lround(dy / perMinute)));
    return {std::clamp(start, m_opensAt, std::max(m_opensAt, m_closesAt - from.minutes)),
            from.minutes, std::clamp(bay, 0, m_bays - 1)};
}

// The start and the bay stay fixed while the length runs from one step to what is left until
// closing: for a start at 16:00 and closing at 18:00, from 15 to 120 minutes.
BlockPlace BoardGeometry::stretched(const BlockPlace& from, int dy) const {
    const double perMinute = double(m_area.height()) / (m_closesAt - m_opensAt);
    const int minutes = from.minutes + snapped(int(std::lround(dy / perMinute)));
    return {from.start, std::clamp(minutes, step, m_closesAt - from.start), from.bay};
}

ScheduleBoard::ScheduleBoard(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("scheduleBoard"));
    setAccessibleName(Text::tr("Schedule board"));
    setFocusPolicy(Qt::StrongFocus);
    // Mouse moves must arrive without a button pressed, as mouseMoveEvent() shows by the cursor
    // whether a block can be moved or stretched.
    setMouseTracking(true);
    setToolTip(Text::tr("Left and Right choose an appointment; Up and Down move it by 15 "
                        "minutes; Shift+Left and Shift+Right change its bay; Ctrl+Up and "
                        "Ctrl+Down change its length; Enter opens its ticket."));
}

void ScheduleBoard::setDay(const QStringList& bays, int opensAt, int closesAt,
                           const QList<Appointment>& appointments) {
    // Remembers the id, because the index means nothing once the list is replaced and sorted.
    const qint64 kept = m_chosen >= 0 ? m_appointments[m_chosen].id : 0;
    m_bays = bays;
    m_opensAt = opensAt;
    m_closesAt = closesAt;
    // Outside the shop's hours (booked before they changed) still shows: the board widens.
    for (const Appointment& appointment : appointments) {
        // Widens to whole hours: a start at 7:20 (440) opens the board at 420, and an end at 18:10
        // (1090) closes it at 1140, which is 19:00.
        m_opensAt = std::min(m_opensAt, appointment.start / 60 * 60);
        m_closesAt = std::max(m_closesAt, (appointment.end() + 59) / 60 * 60);
    }
    m_appointments = appointments;
    // Orders by start and then by the bay's column, which is the order Left and Right walk
    // through. It needs the new m_bays, so that is set above. Being stable, it leaves full ties in
    // the order they came.
    std::stable_sort(m_appointments.begin(), m_appointments.end(),
                     [this](const Appointment& a, const Appointment& b) {
                         return std::pair(a.start, m_bays.indexOf(a.bay)) <
                                std::pair(b.start, m_bays.indexOf(b.bay));
                     });
    // The old index and a drag under way belong to the former list, so both are dropped before a
    // choice is made in the new one.
    m_chosen = -1;
    m_ghost.reset();
    m_drag = Drag::None;
    // Takes up the former choice if its id is still there; otherwise the first appointment is
    // chosen, or none on an empty day. chosenChanged goes out even if the same appointment stays
    // chosen, since its details may be new.
    choose(kept);
    if (m_chosen < 0 && !m_appointments.isEmpty()) {
        setChosenIndex(0);
    } else if (m_appointments.isEmpty()) {
        setChosenIndex(-1);
    }
    // The size hints depend on the number of bays and hours, so layouts have to ask for them
    // again.
    updateGeometry();
    update();
}

std::optional<Appointment> ScheduleBoard::chosen() const {
    if (m_chosen < 0) {
        return std::nullopt;
    }
    return m_appointments[m_chosen];
}

// An id that is not on this day leaves the choice as it is, which setDay() relies on.
void ScheduleBoard::choose(qint64 appointmentId) {
    for (qsizetype i = 0; i < m_appointments.size(); ++i) {
        if (m_appointments[i].id == appointmentId) {
            setChosenIndex(int(i));
        }
    }
}

// Gives the place of the appointment as loaded, not that of a drag in progress.
QRect ScheduleBoard::blockRect(qint64 appointmentId) const {
    for (const Appointment& appointment : m_appointments) {
        if (appointment.id == appointmentId) {
            return geometryOfBoard().blockRect(placeOf(appointment));
        }
    }
    return {};
}

// The index is set first, because chosen() and the listeners of the signal read it. An index of -1
// means no choice, and any other must lie within m_appointments.
void ScheduleBoard::setChosenIndex(int index) {
    m_chosen = index;
    const auto picked = chosen();
    describeChoice(this, picked ? blockText(*picked).replace(u'\n', QStringLiteral(", ")) +
                                      QStringLiteral(", ") + carStatusText(picked->status)
                                : Text::tr("No appointments on this day."));
    Q_EMIT chosenChanged();
}

int ScheduleBoard::headerHeight() const {
    return fontMetrics().height() * 2;
}

int ScheduleBoard::gutterWidth() const {
    return fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + fontMetrics().height();
}

// Measured in text, so the board grows with the font: 28 letters across for a bay and four lines
// for an hour. A day from 8:00 to 18:00 asks for 40 lines below the header.
QSize ScheduleBoard::sizeHint() const {
    const int hours = std::max(1, (m_closesAt - m_opensAt) / 60);
    return {gutterWidth() + int(std::max<qsizetype>(m_bays.size(), 1)) *
                                fontMetrics().horizontalAdvance(QLatin1Char('x')) * 28,
            headerHeight() + hours * fontMetrics().height() * 4};
}

// Counts like sizeHint(), but with 12 letters a bay and two lines an hour.
QSize ScheduleBoard::minimumSizeHint() const {
    const int hours = std::max(1, (m_closesAt - m_opensAt) / 60);
    return {gutterWidth() + int(std::max<qsizetype>(m_bays.size(), 1)) *
                                fontMetrics().horizontalAdvance(QLatin1Char('x')) * 12,
            headerHeight() + hours * fontMetrics().height() * 2};
}

// Made anew for each use, so it follows a resize or a font change without being kept up to date.
// The one pixel taken from the width keeps the line after the last bay inside the widget.
BoardGeometry ScheduleBoard::geometryOfBoard() const {
    const QRect area(gutterWidth(), headerHeight(), width() - gutterWidth() - 1,
                     height() - headerHeight() - fontMetrics().height() / 2);
    return {area, int(m_bays.size()), m_opensAt, m_closesAt};
}

// A bay missing from m_bays is shown in the first column, so the index is not negative even when
// the list is empty.
BlockPlace ScheduleBoard::placeOf(const Appointment& appointment) const {
    return {appointment.start, appointment.minutes,
            int(std::max<qsizetype>(m_bays.indexOf(appointment.bay), 0))};
}

// Searches from the end, as later blocks are painted over earlier ones: where two overlap, the
// later one is found. Gives -1 on free ground.
int ScheduleBoard::blockAt(const QPoint& point) const {
    const BoardGeometry board = geometryOfBoard();
    for (qsizetype i = m_appointments.size() - 1; i >= 0; --i) {
        if (board.blockRect(placeOf(m_appointments[i])).contains(point)) {
            return int(i);
        }
    }
    return -1;
}

void ScheduleBoard::paintGrid(QPainter& painter, const BoardGeometry& board) const {
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.base());
    painter.setPen(colours.text().color());
    for (qsizetype bay = 0; bay < m_bays.size(); ++bay) {
        const QRect header(board.bayLeft(int(bay)), 0, board.bayWidth(), headerHeight());
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(
            header, Qt::AlignCenter,
            painter.fontMetrics().elidedText(m_bays[bay], Qt::ElideRight, header.width() - 4));
        painter.setFont(font());
    }
    const QColor faint = colours.mid().color();
    for (int minute = m_opensAt; minute <= m_closesAt; minute += BoardGeometry::step) {
        const int y = board.yOf(minute);
        const bool hour = minute % 60 == 0;
        painter.setPen(hour ? faint : faint.lighter(130));
        // Full hours run through the gutter to meet their label; the quarters between begin at the
        // first bay.
        painter.drawLine(hour ? 0 : gutterWidth(), y, width(), y);
        // Closing time gets a line but no label, as the label is written below its line and would
        // fall outside the hours.
        if (hour && minute < m_closesAt) {
            painter.setPen(colours.text().color());
            painter.drawText(QRect(2, y, gutterWidth() - 4, fontMetrics().height()),
                             Qt::AlignRight | Qt::AlignTop, shop::timeOfDayText(minute));
        }
    }
    painter.setPen(faint);
    // One line more than there are bays, to close the last column on its right.
    for (qsizetype bay = 0; bay <= m_bays.size(); ++bay) {
        const int x = board.bayLeft(int(bay));
        painter.drawLine(x, 0, x, height());
    }
}

void ScheduleBoard::paintBlock(QPainter& painter, const BoardGeometry& board, int index) const {
    const Appointment& appointment = m_appointments[index];
    const bool picked = index == m_chosen;
    // Only the chosen block can be dragged, so it alone is drawn at the ghost's place while there
    // is one.
    const QRect block =
        board.blockRect(picked && m_ghost ? *m_ghost : placeOf(appointment)).adjusted(0, 0, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(block, 4, 4);
    painter.fillPath(shape, statusColour(appointment.status));
    painter.setPen(
        QPen(picked ? controls::accentColour() : controls::attentionColour(), picked ? 3 : 1));
    painter.drawPath(shape);
    painter.setPen(QColor(0, 0, 0)); // on the light status colours in any theme
    const QRect inside = block.adjusted(4, 2, -4, -2);
    const QFontMetrics metrics = painter.fontMetrics();
    // Only a block shorter than a line needs clipping: the others stop at their last whole line.
    const bool clipped = inside.height() < metrics.height();
    if (clipped) {
        painter.save();
        painter.setClipRect(inside);
    }
    int y = inside.top();
    for (const QString& line :
         linesThatFit(blockText(appointment).split(u'\n'), inside.height(), metrics.height())) {
        // drawText() with a point takes the baseline, so the ascent is added to the top of the
        // line. A line too wide for the block ends in an ellipsis.
        painter.drawText(inside.left(), y + metrics.ascent(),
                         metrics.horizontalAdvance(line) <= inside.width()
                             ? line
                             : metrics.elidedText(line, Qt::ElideRight, inside.width()));
        y += metrics.height();
    }
    if (clipped) {
        painter.restore();
    }
}

void ScheduleBoard::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const BoardGeometry board = geometryOfBoard();
    paintGrid(painter, board);
    // Switched on after the grid, so that its straight lines stay sharp and only the rounded
    // blocks are smoothed.
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect exposed = event->rect();
    for (qsizetype i = 0; i < m_appointments.size(); ++i) {
        // Blocks outside the exposed area are skipped. The chosen one is left for later without
        // this test, since its ghost may lie far from its loaded place.
        if (i != m_chosen && exposed.intersects(board.blockRect(placeOf(m_appointments[i])))) {
            paintBlock(painter, board, int(i));
        }
    }
    if (m_chosen >= 0) {
        paintBlock(painter, board, m_chosen); // on top, with the focus frame
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// Emits a wish and changes nothing here. A place equal to the present one is dropped, so a drag
// back to the start or a key at the outer bay asks for nothing. The bay test covers a board
// without bays, where placeOf() still gives 0.
void ScheduleBoard::askMove(const BlockPlace& place) {
    const auto picked = chosen();
    if (!picked || place == placeOf(*picked) || place.bay >= m_bays.size()) {
        return;
    }
    Q_EMIT moveAsked(picked->id, place.start, place.minutes, m_bays[place.bay]);
}

void ScheduleBoard::keyPressEvent(QKeyEvent* event) {
    const auto picked = chosen();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const int count = int(m_appointments.size());
    const int step = BoardGeometry::step;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int ahead = event->key() == Qt::Key_Right ? 1 : -1;
        if (shift && picked) {
            BlockPlace place = placeOf(*picked);
            place.bay = std::clamp(place.bay + ahead, 0, int(m_bays.size()) - 1);
            askMove(place);
        } else if (!shift && count > 0) {
            // Stops at the first and last appointment instead of going round.
            setChosenIndex(std::clamp(m_chosen + ahead, 0, count - 1));
        }
        return;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (picked) {
            const int delta = event->key() == Qt::Key_Down ? step : -step;
            BlockPlace place = placeOf(*picked);
            if (control || shift) {
                // A length does not go below one step: shortening a block of 15 minutes leaves it
                // at 15, and askMove() then drops the request.
                place.minutes = std::max(step, place.minutes + delta);
            } else {
                place.start += delta;
            }
            askMove(place);
        }
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (count > 0) {
            setChosenIndex(event->key() == Qt::Key_Home ? 0 : count - 1);
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (picked) {
            Q_EMIT openAsked(picked->ticket, picked->customerId);
        }
        return;
    default:
        // The base class ignores the key, so that it goes on to the parent; the keys handled above
        // return and stay here.
        QWidget::keyPressEvent(event);
    }
}

void ScheduleBoard::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const int index = blockAt(event->position().toPoint());
    // A press on free ground keeps the choice and starts no drag.
    if (index < 0) {
        return;
    }
    setChosenIndex(index);
    const QRect block = geometryOfBoard().blockRect(placeOf(m_appointments[index]));
    m_pressedAt = event->position().toPoint();
    // Decided once at the press and kept until the release. With the block's bottom at 200, a
    // press at 194 or below it stretches and one higher up moves.
    m_drag = m_pressedAt.y() >= block.bottom() - stretchEdge ? Drag::Stretch : Drag::Move;
}

void ScheduleBoard::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const BoardGeometry board = geometryOfBoard();
    const auto picked = chosen();
    // Without a drag the move only sets the cursor, using the same edge test as the press, so the
    // cursor foretells what a press will do.
    if (m_drag == Drag::None || !picked) {
        const int index = blockAt(at);
        const bool onEdge =
            index >= 0 &&
            at.y() >= board.blockRect(placeOf(m_appointments[index])).bottom() - stretchEdge;
        setCursor(onEdge ? Qt::SizeVerCursor : index >= 0 ? Qt::OpenHandCursor : Qt::ArrowCursor);
        return;
    }
    // The threshold holds only until the ghost appears. Afterwards small distances count too, so
    // the block can be brought back to its start.
    if (!m_ghost && (at - m_pressedAt).manhattanLength() < dragStart) {
        return;
    }
    const int dy = at.y() - m_pressedAt.y();
    // Reckons from the loaded place and the whole travel since the press, not from the last ghost,
    // so rounding does not add up over many moves. A stretch ignores movement sideways.
    m_ghost = m_drag == Drag::Stretch ? board.stretched(placeOf(*picked), dy)
                                      : board.moved(placeOf(*picked), dy, board.bayAt(at.x()));
    update();
}

void ScheduleBoard::mouseReleaseEvent(QMouseEvent* event) {
    // The ghost is copied and cleared before the request goes out, because a listener may reload
    // the board during the signal. A press without a drag has no ghost and asks for nothing, and
    // releasing another button drops the drag.
    const std::optional<BlockPlace> landed = m_ghost;
    m_ghost.reset();
    m_drag = Drag::None;
    update();
    if (landed && event->button() == Qt::LeftButton) {
        askMove(*landed);
    }
}

void ScheduleBoard::mouseDoubleClickEvent(QMouseEvent* event) {
    const int index = blockAt(event->position().toPoint());
    if (index >= 0) {
        setChosenIndex(index);
        Q_EMIT openAsked(m_appointments[index].ticket, m_appointments[index].customerId);
    }
}

// The dotted frame in paintEvent() depends on the focus, so both gaining and losing it call for a
// redraw.
void ScheduleBoard::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ScheduleBoard::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

} // namespace schedule
