/*
 * Raises SIGKILL, which no handler can catch, so no destructor or buffered write runs first.
 */
#include "FaultPoint.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace data {

void faultPoint(const char* name) {
    const char* chosen = std::getenv("QUILLBAY_FAULT_POINT");
    if (chosen && std::strcmp(chosen, name) == 0) {
        std::raise(SIGKILL);
    }
}

} // namespace data
