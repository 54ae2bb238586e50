#pragma once

#include "data/ConnectionSettings.h"

namespace app {

// `--print-invoice N --pdf FILE`: writes the invoice of ticket N as a PDF file, composed as for
// the printer, without a window. The file appears whole or not at all. Gives the exit code.
int printInvoiceToPdf(const data::SettingsSource& settings, const QString& ticketText,
                      const QString& file);

} // namespace app
