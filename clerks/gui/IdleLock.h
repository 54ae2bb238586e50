#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

namespace clerks {

// Brings the sign-in screen back when nobody has touched the keyboard or mouse for the time the
// owner set (a shop setting; 0 never locks). Any key or click starts the time again; once it
// has locked, it waits until resume() (the next clerk signed in), and then locks again the same
// way.
class IdleLock final : public QObject {
    Q_OBJECT

public:
    explicit IdleLock(QObject* parent = nullptr);

    void setMinutes(int minutes);
    // The same in any unit; zero never locks.
    void setInterval(std::chrono::milliseconds interval);
    // Someone signed in after the lock: the time runs again.
    void resume();

Q_SIGNALS:
    void idle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer m_timer;
    bool m_locked = false; // locked, waiting for the next sign-in
};

} // namespace clerks
