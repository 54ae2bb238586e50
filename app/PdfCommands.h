#pragma once

#include "data/ConnectionSettings.h"

namespace app {

// `--print-invoice N --pdf FILE`: writes the invoice of ticket N as a PDF file, composed as for
// the printer, without a window. The file appears whole or not at all. Gives the exit code.
// An existing file that is not a PDF is replaced only when `force` is given; the shop's own
// files never.
int printInvoiceToPdf(const data::SettingsSource& settings, const QString& ticketText,
                      const QString& file, bool force);

// `--day-report FROM [TO] --pdf FILE`: the same for the day report of the dates (yyyy-MM-dd),
// both included; one day when TO is left out.
int printDayReportToPdf(const data::SettingsSource& settings, const QString& fromText,
                        const QString& toText, const QString& file, bool force);

// `--print-po N --pdf FILE`: the purchase order N (or walk-in delivery) as a PDF file.
int printPurchaseOrderToPdf(const data::SettingsSource& settings, const QString& orderText,
                            const QString& file, bool force);

// `--stock-valuation --pdf FILE`: the stock's worth at cost by category.
int printStockValuationToPdf(const data::SettingsSource& settings, const QString& file, bool force);

// `--stock-moves FROM [TO] --pdf FILE`: the stock ledger's movements of those days.
int printStockMovesToPdf(const data::SettingsSource& settings, const QString& fromText,
                         const QString& toText, const QString& file, bool force);

// `--count-sheet [CATEGORY] --pdf FILE`: the count sheet of every product, or of the products of
// one category; a category no product is in is refused.
int printCountSheetToPdf(const data::SettingsSource& settings, const QString& category,
                         const QString& file, bool force);

// `--schedule DAY --pdf FILE`: the day's install schedule, a sheet for each bay.
int printScheduleToPdf(const data::SettingsSource& settings, const QString& dayText,
                       const QString& file, bool force);

} // namespace app
