#include "PrintSession.h"

namespace printing {

bool composeDocument(clsMultiPgPreview& document,
                     const std::function<void(clsMultiPgPreview&)>& compose) {
    do {
        const bool toPrinter = document.SendToPrinter();
        document.pStartDoc();
        compose(document);
        if (!document.pEndDoc(1) && toPrinter) {
            return false;
        }
    } while (document.SendToPrinter());
    return true;
}

} // namespace printing
