#pragma once

#include "data/ConnectionSettings.h"

namespace app {

// `--print-invoice N --pdf FILE`: writes the invoice of ticket N as a PDF file, composed as for
// the printer, without a window. The file appears whole or not at all. Gives the exit code.
int printInvoiceToPdf(const data::SettingsSource& settings, const QString& ticketText,
                      const QString& file);

// `--day-report FROM [TO] --pdf FILE`: the same for the day report of the dates (yyyy-MM-dd),
// both included; one day when TO is left out.
int printDayReportToPdf(const data::SettingsSource& settings, const QString& fromText,
                        const QString& toText, const QString& file);

} // namespace app
