/*
 * Runs start, compose and end as one pass over the document.
 */
#include "PrintSession.h"

namespace printing {

bool composeDocument(PrintDocument& document, const std::function<void(PrintDocument&)>& compose) {
    do {
        // Taken before the pass, since endDoc can change the target.
        const bool toPrinter = document.sendToPrinter();
        document.startDoc();
        compose(document);
        if (!document.endDoc(1) && toPrinter) {
            return false;
        }
    } while (document.sendToPrinter());
    return true;
}

} // namespace printing
