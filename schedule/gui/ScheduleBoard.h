#pragma once

#include "schedule/core/Schedule.h"

#include <QWidget>
#include <optional>

namespace schedule {

// Where a block lands: its start and length in minutes and its bay.
struct BlockPlace {
    int start = 0;
    int minutes = 0;
    int bay = 0; // index into the board's bays

    bool operator==(const BlockPlace&) const = default;
};

// The board's arithmetic, apart from painting: bays across, time down from opening to closing,
// moves snapped to a quarter of an hour.
class BoardGeometry final {
public:
    static constexpr int step = 15; // minutes a key or a snap moves

    BoardGeometry(QRect area, int bays, int opensAt, int closesAt);

    QRect blockRect(const BlockPlace& place) const;
    int bayAt(int x) const;
    // The minute of the day at `y`, snapped to the step.
    int minuteAt(int y) const;
    // The place a block dragged by `dy` pixels (or stretched by it) comes to, kept inside the
    // day and on the board.
    BlockPlace moved(const BlockPlace& from, int dy, int bay) const;
    BlockPlace stretched(const BlockPlace& from, int dy) const;
    int yOf(int minute) const;
    int bayLeft(int bay) const;
    int bayWidth() const;

private:
    QRect m_area;
    int m_bays;
    int m_opensAt;
    int m_closesAt;
};

// One day of the install schedule as a board: the shop's bays across, the hours down, each
// appointment a block with its customer, vehicle and work, coloured by where the car is. The
// mouse moves a block (and the bottom edge stretches it); the keyboard chooses one with Left
// and Right, moves it by a quarter of an hour with Up and Down, to another bay with
// Shift+Left and Shift+Right, and stretches it with Ctrl+Up and Ctrl+Down; Enter or a double
// click opens its ticket. The board only asks: the window makes the move and reloads it.
class ScheduleBoard final : public QWidget {
    Q_OBJECT

public:
    explicit ScheduleBoard(QWidget* parent = nullptr);

    // The bays (the shop's, then any an appointment still names), the hours and the day's
    // appointments. The chosen appointment stays chosen when it is still there.
    void setDay(const QStringList& bays, int opensAt, int closesAt,
                const QList<Appointment>& appointments);
    const QStringList& bays() const { return m_bays; }
    // The chosen appointment; nothing when the day has none.
    std::optional<Appointment> chosen() const;
    void choose(qint64 appointmentId);
    // Where the appointment's block is drawn; empty when the day does not have it.
    QRect blockRect(qint64 appointmentId) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void chosenChanged();
    void moveAsked(qint64 appointmentId, int start, int minutes, const QString& bay);
    void openAsked(qint64 ticketId, qint64 customerId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Drag { None, Move, Stretch };

    BoardGeometry geometryOfBoard() const;
    BlockPlace placeOf(const Appointment& appointment) const;
    int blockAt(const QPoint& point) const;
    void setChosenIndex(int index);
    void askMove(const BlockPlace& place);
    void paintGrid(QPainter& painter, const BoardGeometry& board) const;
    void paintBlock(QPainter& painter, const BoardGeometry& board, int index) const;
    int headerHeight() const;
    int gutterWidth() const;

    QStringList m_bays;
    int m_opensAt = 8 * 60;
    int m_closesAt = 18 * 60;
    QList<Appointment> m_appointments;
    int m_chosen = -1;
    Drag m_drag = Drag::None;
    QPoint m_pressedAt;
    std::optional<BlockPlace> m_ghost; // where the block being dragged would land
};

// Says what a drawn view has chosen to a screen reader, as the view's description, and draws
// the view again.
void describeChoice(QWidget* view, const QString& text);

// The colour of a block for where its car is.
QColor statusColour(CarStatus status);

} // namespace schedule
