#pragma once

#include "customers/core/CustomerStore.h"
#include "printing/engine/PrintDocument.h"
#include "shop/core/ShopSettings.h"
#include "tickets/core/Ticket.h"

#include <QDateTime>
#include <QImage>

namespace tickets {

// What a customer invoice shows: the ticket with its lines, payments and totals, its customer,
// the shop, and when it was printed.
struct InvoiceData {
    Ticket ticket;
    customers::Customer customer;
    shop::ShopSettings shop;
    QDateTime printedAt;
    QDateTime originalSold; // for a return: when the ticket it takes back from was sold
};

// Reads the invoice of a ticket. Ticket 0, an unknown ticket or one without its customer give
// NotFound, with nothing to tell.
data::Result<InvoiceData> readInvoice(data::Database& database, qint64 ticketId);

// One composition pass of the invoice on a started document. A long invoice goes on over as
// many pages as it needs, each further page with the title and the column header again, and
// every page then shows "Page n of m" at its foot. A missing or unreadable logo leaves its
// square empty.
void composeInvoice(printing::PrintDocument& document, const InvoiceData& invoice);

// The invoice as a job for the print run or a PDF: "Invoice N" (a return: "Credit Note N"),
// composed as above, on the shop's paper.
printing::PrintJob invoiceJob(const InvoiceData& invoice);

} // namespace tickets
