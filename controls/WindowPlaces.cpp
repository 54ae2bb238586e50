/*
 * Remembers window places and small whole numbers in the user's settings, grouped by window name.
 * keepPlace restores a stored place if its title bar can still be reached, otherwise centres the
 * window over another when one is given, and then attaches a PlaceKeeper that writes later changes
 * back. Size the window before calling keepPlace, since centring uses its current size.
 */
#include "WindowPlaces.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>

namespace controls {

namespace {

QSettings store() {
    // QSettings can't be copied, so the object is built straight in the caller's place.
    return QSettings(QStringLiteral("Quillbay"), QStringLiteral("Quillbay"));
}

QString keyOf(const QString& name, const QString& what) {
    return QStringLiteral("Windows/") + name + u'/' + what;
}

// Whether a window's title bar would be on a screen, so that the clerk can reach and move it.
bool reachable(const QRect& frame) {
    // With nothing stored the rectangle is null, and so invalid, which counts as unreachable.
    if (!frame.isValid()) {
        return false;
    }
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), 40));
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(titleBar);
        // Of the top 40 pixels, a piece 100 wide and 10 high must show on one screen; a window
        // only 60 wide must show its full width.
        if (shown.width() >= std::min(100, frame.width()) && shown.height() >= 10) {
            return true;
        }
    }
    return false;
}

// Keeps the window's place when it is hidden or closed, and half a second after the clerk
// moves or resizes it (so that a program ended without closing its windows keeps it too).
class PlaceKeeper final : public QObject {
public:
    PlaceKeeper(QWidget& window, QString name)
        : QObject(&window)
        , m_window(window)
        , m_name(std::move(name)) {
        // keepPlace looks for this name to avoid attaching a second keeper.
        setObjectName(QStringLiteral("placeKeeper"));
        m_later.setSingleShot(true);
        m_later.setInterval(500);
        connect(&m_later, &QTimer::timeout, this, &PlaceKeeper::keep);
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window) {
            const QEvent::Type type = event->type();
            // The filter runs before the window handles the event, so the place is kept even if
            // the window then refuses to close.
            if (type == QEvent::Hide || type == QEvent::Close) {
                keep();
            } else if ((type == QEvent::Move || type == QEvent::Resize) && m_window.isVisible()) {
                // Each start restarts the wait, so a long drag is written once, 500 ms after its
                // last move. Moves before the window is shown are not counted.
                m_later.start();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void keep() {
        m_later.stop();
        QSettings kept = store();
        // Two forms are kept: the bytes restoreGeometry needs, and a plain rectangle that can be
        // checked before the window is touched.
        kept.setValue(keyOf(m_name, QStringLiteral("geometry")), m_window.saveGeometry());
        kept.setValue(keyOf(m_name, QStringLiteral("frame")), m_window.frameGeometry());
    }

    QWidget& m_window;
    QString m_name;
    QTimer m_later;
};

} // namespace

bool keepPlace(QWidget& window, const QString& name, const QWidget* over) {
    const QSettings kept = store();
    const QRect frame = kept.value(keyOf(name, QStringLiteral("frame"))).toRect();
    const bool restored =
        reachable(frame) &&
        window.restoreGeometry(kept.value(keyOf(name, QStringLiteral("geometry"))).toByteArray());
    if (!restored && over) {
        centreOver(window, *over);
    }
    // On a repeated call the first keeper stays, along with the name it was given.
    if (!window.findChild<QObject*>(QStringLiteral("placeKeeper"), Qt::FindDirectChildrenOnly)) {
        new PlaceKeeper(window, name);
    }
    return restored;
}

// A missing or non-numeric value gives the fallback. The keys share the window's group with
// "geometry" and "frame", so those two names are taken.
int keptValue(const QString& name, const QString& key, int fallback) {
    bool ok = false;
    const int value = store().value(keyOf(name, key)).toInt(&ok);
    return ok ? value : fallback;
}

void keepValue(const QString& name, const QString& key, int value) {
    store().setValue(keyOf(name, key), value);
}

void centreOver(QWidget& window, const QWidget& over) {
    const QScreen* screen = over.screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const QSize size = window.frameGeometry().size();
    QRect frame(QPoint(), size);
    frame.moveCenter(over.frameGeometry().center());
    if (available.isValid()) {
        // The inner max keeps clamp's upper bound from falling below its lower one. On a screen
        // spanning 0 to 1919, a window 800 wide may start at 0 to 1119, and one 2200 wide starts
        // at 0.
        frame.moveLeft(std::clamp(frame.left(), available.left(),
                                  std::max(available.left(), available.right() - size.width())));
        frame.moveTop(std::clamp(frame.top(), available.top(),
                                 std::max(available.top(), available.bottom() - size.height())));
    }
    window.move(frame.topLeft());
}

} // namespace controls
