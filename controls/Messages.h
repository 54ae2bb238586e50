#pragma once

#include "data/Outcome.h"

#include <QElapsedTimer>
#include <QString>
#include <optional>

namespace controls {

// The one way the program tells the clerk something or asks a question: an OK box, a Yes/No
// box and a one-line input box, all titled "Quillbay". Windows and the command line get it
// passed in; tests pass a scripted one so that nothing ever waits on a modal box.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void inform(const QString& text) = 0;
    virtual bool askYesNo(const QString& text) = 0;
    // Yes (true), No (false), or nothing when the clerk cancels (Cancel, Escape, closing the box):
    // for a question whose No still acts.
    virtual std::optional<bool> askYesNoCancel(const QString& text) = 0;
    // Nothing when the clerk cancels.
    virtual std::optional<QString> askText(const QString& prompt, const QString& title,
                                           const QString& initial) = 0;

    // Tells what an action came to when it failed with something to say. A database out of
    // reach, or an embedded file another program holds, is said once, not again by each action
    // that follows at once (a scan and the reload after it); once reached again, the next
    // outage is told at once.
    void tell(const data::Outcome& outcome);
    // Counts an outage as told now without telling it yet: the start tells it once its window
    // is up, and the reads that build the window keep quiet meanwhile.
    void holdOutage(const data::Outcome& outcome);

private:
    static bool isOutage(const data::Outcome& outcome);
    static constexpr qint64 outageQuietMs = 3000;
    QElapsedTimer m_outageTold;
};

inline const QString& applicationTitle() {
    static const QString title = QStringLiteral("Quillbay");
    return title;
}

} // namespace controls
