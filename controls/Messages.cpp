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
    if (outcome.kind == data::ErrorKind::NoConnection) {
        if (m_outageTold.isValid() && m_outageTold.elapsed() < outageQuietMs) {
            return;
        }
        m_outageTold.start();
    }
    inform(outcome.description);
}

} // namespace controls
