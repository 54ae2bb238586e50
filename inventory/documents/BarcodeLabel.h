#pragma once

#include "printing/engine/PrintDocument.h"

#include <optional>

namespace inventory {

// One pass of a bar-code label: the bars half an inch in, one to one and a half inches down,
// 0.015 inch a module, each run of bar modules one solid area so that it prints the same at any
// resolution; the readable line beneath in 8 points. The code is framed already.
void composeLabel(printing::PrintDocument& document, const QString& framedCode,
                  const QString& caption);

// The label of a code as a job for the print run. A code with a character Code 39 cannot carry
// gives nothing, and refused says why.
std::optional<printing::PrintJob> labelJob(const QString& code, const QString& caption,
                                           QString& refused);

} // namespace inventory
