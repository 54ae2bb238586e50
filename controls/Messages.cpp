/*
 * Passes failures on to the clerk, with a timer that holds back repeated outages and is invalid
 * after a success.
 */
#include "Messages.h"

namespace controls {

void Messages::tell(const data::Outcome& outcome) {
    if (!outcome.failed()) {
        m_outageTold.invalidate();
        return;
    }
    if (outcome.description.isEmpty()) {
        return;
    }
    if (isOutage(outcome)) {
        // An outage 2000 ms after the last one told stays quiet and does not restart the timer.
        if (m_outageTold.isValid() && m_outageTold.elapsed() < outageQuietMs) {
            return;
        }
        m_outageTold.start();
    }
    inform(outcome.description);
}

void Messages::holdOutage(const data::Outcome& outcome) {
    if (isOutage(outcome)) {
        m_outageTold.start();
    }
}

bool Messages::isOutage(const data::Outcome& outcome) {
    return outcome.kind == data::ErrorKind::NoConnection || outcome.kind == data::ErrorKind::Busy;
}

} // namespace controls
