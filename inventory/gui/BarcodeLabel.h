#pragma once

#include "data/Messages.h"

class QPrinter;

namespace printing {
class PrintDocument;
}

namespace inventory {

// One pass of a bar-code label: the bars half an inch in, one to one and a half inches down,
// 0.015 inch a module, each run of bar modules one solid area so that it prints the same at any
// resolution; the readable line beneath in 8 points. The code is framed already.
void composeLabel(printing::PrintDocument& document, const QString& framedCode,
                  const QString& caption);

// Shows the label in the preview, from where the clerk prints it on the printer given (it is
// composed again for the printer). A code with a character Code 39 cannot carry is refused
// with a message and nothing is shown. False when refused or when the printer failed.
bool printBarcodeLabel(QPrinter& printer, data::Messages& messages, const QString& code,
                       const QString& caption);

} // namespace inventory
