#pragma once

#include "PrintDocument.h"

#include <functional>
#include <memory>

namespace printing {

// One print run: the document being composed and the flag the printer set-up leaves set when
// it is cancelled. The composing routine owns it for the run and hands it to the set-up dialog
// and, through the document, to the preview.
struct PrintSession {
    std::unique_ptr<PrintDocument> document;
    bool cancelled = false;
};

// Composes the document and ends it, again and again while the document is then set to
// print: "Print All" in the preview turns the printer on and closes the preview, so the same
// document is composed once more, on the printer. False when a printer job failed.
bool composeDocument(PrintDocument& document, const std::function<void(PrintDocument&)>& compose);

} // namespace printing
