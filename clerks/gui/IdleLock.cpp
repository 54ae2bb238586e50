/*
 * Restarts a single-shot timer on input seen by an application-wide filter and emits idle() when
 * it runs out; m_locked then keeps further input from restarting it until resume() or
 * setInterval() clears the flag.
 */
#include "IdleLock.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

namespace clerks {

IdleLock::IdleLock(QObject* parent)
    : QObject(parent) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_locked = true;
        Q_EMIT idle();
    });
    // On the application object the filter sees input to other windows and dialogs too, not only
    // the parent's.
    QCoreApplication::instance()->installEventFilter(this);
}

void IdleLock::setMinutes(int minutes) {
    // A negative count becomes 0.
    setInterval(std::chrono::minutes(std::max(minutes, 0)));
}

void IdleLock::resume() {
    m_locked = false;
    if (m_timer.interval() > 0) {
        m_timer.start();
    }
}

void IdleLock::setInterval(std::chrono::milliseconds interval) {
    m_timer.stop();
    m_locked = false;
    if (interval.count() > 0) {
        m_timer.setInterval(interval);
        m_timer.start();
    }
}

bool IdleLock::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        if (m_timer.interval() > 0 && !m_locked) {
            // Starting a running timer begins its full interval again.
            m_timer.start();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace clerks
