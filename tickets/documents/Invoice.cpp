/*
 * Lays out a ticket, estimate or credit note on paper and wraps it as a print job. readInvoice
 * gathers the ticket, customer and shop settings into one InvoiceData, and composing works from
 * that alone. The heading is drawn at once, but the body is first queued as rows that know their
 * height in text lines; page breaks are planned from those heights before a row is drawn, so the
 * footers can name the number of pages. The heading has to come first, because wrapping and line
 * height are measured in the font it leaves set.
 */
#include "Invoice.h"

#include "data/Language.h"
#include "data/NumberFormat.h"
#include "printing/engine/PrintDocument.h"
#include "shop/documents/Letterhead.h"
#include "tickets/core/PaymentKinds.h"
#include "tickets/core/TicketStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <algorithm>
#include <functional>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Invoice)
};

} // namespace

namespace tickets {

using data::documentText;

using data::formatNumber;
using data::Money;
using data::trimSpaces;

namespace {

const QString amountPattern = QStringLiteral("0.00");
const QString signedPattern = QStringLiteral("-0.00");

// A payment as it counts against the ticket: what was paid below zero ("-20.00"), what was paid
// back above it ("20.00"), never with two signs, and nothing as "0.00".
QString deductionText(Money amount) {
    // The minus sign is part of signedPattern, so only amounts above zero may use it. A refund of
    // -20.00 is turned into 20.00 first and printed with the plain pattern.
    if (amount.cents() <= 0) {
        return data::formatNumber(Money() - amount, amountPattern);
    }
    return data::formatNumber(amount, signedPattern);
}

QString trimmed(const QString& text) {
    return trimSpaces(text);
}

// Splits the digits three, three and four: 5550100123 becomes (555) 010-0123. Digits past the
// tenth are left off, and a shorter number leaves the later groups short or empty.
QString phoneLine(const QString& digits) {
    return QStringLiteral("(") + digits.left(3) + QStringLiteral(") ") + digits.mid(3, 3) + u'-' +
           digits.mid(6, 4);
}

// One line or block of the invoice's body, with the number of text lines it takes.
struct Row {
    // Must equal the number of text lines that draw prints. The page plan relies on this count
    // alone, so a row that prints more than it says would run into the footer.
    int lines = 1;
    std::function<void()> draw;
};

// Draws one invoice once. It keeps references to the document and the invoice, and its queued rows
// capture this, so both objects and the composer itself must live until compose returns.
class InvoiceComposer final {
public:
    InvoiceComposer(printing::PrintDocument& document, const InvoiceData& invoice)
        : m_doc(document)
        , m_invoice(invoice) {}

    void compose();

private:
    QString title() const;
    double frameRight() const;
    void printHeading();
    void printShopAndCustomer();
    // The heading block's notes, each on a line of its own: how long an estimate is valid,
    // which invoice a credit note is for.
    QStringList headingNotes() const;
    void printColumnHeader(double top);
    void bold(bool on) { m_doc.setFontBold(on); }
    void italic(bool on) { m_doc.setFontItalic(on); }
    void addBlank(int count = 1);
    void addHeading(const QString& text);
    void addLine(const QString& left, const QString& quantity, Money each, Money extended,
                 const QString& note);
    void addTotal(const QString& label, const QString& amount);
    void addRule(bool doubled);
    QStringList noteLines(const QString& note);
    void buildRows();
    QList<int> planPages(double firstTop, double laterTop, double bottom) const;
    void printWhoseInvoice();
    void printFooter(int page, int pages);

    printing::PrintDocument& m_doc;
    const InvoiceData& m_invoice;
    QList<Row> m_rows;
    // Stays 0 until compose measures it after the first column header; planPages and printFooter
    // depend on it.
    double m_lineHeight = 0;
    // Where the title ends on the first page. Later pages print the same title, so compose uses it
    // to place their column header too.
    double m_titleBottom = 0;
};

// The body: its text starts half an inch from the left of the printable area, its amounts end an
// inch from the right, and its frames and rules keep to the same edges on any paper.
constexpr shop::BodyMargins body{0.5, 1.0};

// Column headings stand a little inside their frame.
constexpr double inset = 0.05;

double InvoiceComposer::frameRight() const {
    return m_doc.paperWidth() - body.right;
}

// A return is tested before an estimate, so a ticket marked as both is titled a credit note.
// invoiceJob tests in the same order, which keeps the job's name in step with the printed title.
QString InvoiceComposer::title() const {
    const TicketHeader& header = m_invoice.ticket.header;
    return (header.isReturn     ? documentText("Invoice", "Credit Note #C%1")
            : header.isEstimate ? documentText("Invoice", "Estimate #E%1")
                                : documentText("Invoice", "Customer Invoice #A%1"))
        .arg(formatNumber(header.id, u"0000"));
}

void InvoiceComposer::printHeading() {
    shop::printTitle(m_doc, title(), body);
    m_titleBottom = m_doc.currentY();
    // A square of 1.2 inches keeps the logo clear of the customer's lines below it.
    printing::PrintDocument::PictureBox logo{0.2, 0.2, 1.2, 0, false};
    m_doc.drawPicture(shop::logoPicture(m_invoice.shop), logo, true);
}

void InvoiceComposer::printShopAndCustomer() {
    shop::useBodyFace(m_doc);
    italic(true);
    // Goes back to a fixed height, so this block starts at the same place whatever the title and
    // logo did to the current position.
    m_doc.setCurrentY(0.8);
    const shop::ShopSettings& shop = m_invoice.shop;
    for (const QString& line : {shop.name, shop.addressLine, shop.cityLine, shop.phoneLine}) {
        m_doc.printRightTab(line, 1.0);
    }
    bold(true);
    italic(false);
    const customers::Customer& customer = m_invoice.customer;
    m_doc.printText(
        trimmed(customer.firstName) + QStringLiteral("   ") + trimmed(customer.lastName), 0.5);
    m_doc.printText(trimmed(customer.address1), 0.5);
    m_doc.printText(trimmed(customer.city) + QStringLiteral(", ") + trimmed(customer.state) + u' ' +
                        trimmed(customer.zipCode),
                    0.5);
    // The preference is an index into the three phones, 0 for phone1 up to 2 for phone3, and must
    // stay in that range. Without a preference no phone line is printed; a preferred phone that is
    // null still takes its line, left blank.
    if (customer.preferPhone) {
        const QString phones[] = {customer.phone1, customer.phone2, customer.phone3};
        const QString& phone = phones[*customer.preferPhone];
        m_doc.printText(phone.isNull() ? QString() : phoneLine(phone), 0.5);
    }
    m_doc.printText();
    const TicketHeader& header = m_invoice.ticket.header;
    // The label, the vehicle and the printing time share one line: passing true holds the position
    // on the line, and the right tab that ends it moves on to the next.
    m_doc.printText(documentText("Invoice", "Vehicle:   "), 0.5, true);
    bold(false);
    m_doc.printText(trimmed(header.year) + QStringLiteral("   ") + trimmed(header.make) +
                        QStringLiteral("   ") + trimmed(header.model),
                    -1, true);
    m_doc.printRightTab(data::documentLocale().toString(m_invoice.printedAt, QLocale::ShortFormat),
                        body.right);
    if (!header.openedBy.isEmpty()) {
        m_doc.printRightTab(documentText("Invoice", "Served by %1").arg(header.openedBy),
                            body.right);
    }
    for (const QString& note : headingNotes()) {
        m_doc.printText(note, 0.5);
    }
    m_doc.printText();
}

// Used for the first page, for each later page and for working out how much room a later page's
// head needs, so it must give the same lines on every call. An estimate with a validity date that
// has already been made a ticket gets two notes, the date and the invoice number.
QStringList InvoiceComposer::headingNotes() const {
    const TicketHeader& header = m_invoice.ticket.header;
    QStringList notes;
    if (header.isEstimate && header.validUntil.isValid()) {
        notes.append(
            documentText("Invoice", "Valid until %1")
                .arg(data::documentLocale().toString(header.validUntil, QLocale::LongFormat)));
    }
    if (header.estimateId > 0) {
        notes.append(documentText("Invoice", "From Estimate #E%1")
                         .arg(formatNumber(header.estimateId, u"0000")));
    }
    if (header.isEstimate && header.madeTicket > 0) {
        notes.append(documentText("Invoice", "Made Customer Invoice #A%1")
                         .arg(formatNumber(header.madeTicket, u"0000")));
    }
    if (header.isReturn) {
        // What comes back is printed below zero, an exchange's new lines above it.
        notes.append(documentText("Invoice", "For Customer Invoice #A%1 of %2")
                         .arg(formatNumber(header.originalId, u"0000"),
                              data::documentLocale().toString(m_invoice.originalSold.date(),
                                                              QLocale::ShortFormat)));
    }
    return notes;
}

// The frame starts 0.05 above the given top, so a header at 2.5 has its frame from 2.45 to 2.70.
// The right tabs are measured from the paper's right edge and are those of addLine (3.0, 2.0 and
// 1.0) plus the inset; move both together or the headings no longer stand over their columns.
void InvoiceComposer::printColumnHeader(double top) {
    m_doc.drawBox(body.left, top - 0.05, frameRight() - body.left, 0.25);
    m_doc.setCurrentY(top);
    bold(true);
    m_doc.printText(documentText("Invoice", "Description "), body.left + inset, true);
    m_doc.printRightTab(documentText("Invoice", "Qty"), 3.0 + inset, true);
    m_doc.printRightTab(documentText("Invoice", "Price"), 2.0 + inset, true);
    m_doc.printRightTab(documentText("Invoice", "Total"), body.right + inset);
    bold(false);
}

// Each blank is a row of its own, so a page break can fall between two of them.
void InvoiceComposer::addBlank(int count) {
    for (int i = 0; i < count; ++i) {
        m_rows.append({1, [this] {
                           m_doc.printText();
                       }});
    }
}

void InvoiceComposer::addHeading(const QString& text) {
    m_rows.append({1, [this, text] {
                       bold(true);
                       italic(true);
                       m_doc.printText(text, 0.55);
                       bold(false);
                       italic(false);
                   }});
}

// Breaks the note at spaces and keeps the clerk's own line breaks, empty lines between paragraphs
// included. An empty note gives no lines at all, so its item takes a single text line.
QStringList InvoiceComposer::noteLines(const QString& note) {
    if (trimmed(note).isEmpty()) {
        return {};
    }
    // Wrapped here, at the width left of the note, so that the page plan knows its lines.
    italic(true);
    // Notes are printed 1.0 from the left, which leaves 0.1 free at the right: on paper 8 wide a
    // line may be 6.9. The width is measured in italics because addLine prints notes in italics.
    const double width = m_doc.paperWidth() - 1.1;
    QStringList lines;
    for (const QString& paragraph : note.split(u'\n')) {
        QString line;
        for (const QString& word : paragraph.split(u' ')) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            // A word wider than the line by itself is not split: with nothing before it, it is
            // taken as it is and stands alone on its line.
            if (!line.isEmpty() && m_doc.textWidth(longer) > width) {
                lines.append(line);
                line = word;
            } else {
                line = longer;
            }
        }
        lines.append(line);
    }
    italic(false);
    return lines;
}

// An item and its note form one row, so a page break never parts them: a note wrapped to two lines
// makes a row of three. The closure copies the texts and amounts, since it runs only after all
// rows are queued and the arguments are gone.
void InvoiceComposer::addLine(const QString& left, const QString& quantity, Money each,
                              Money extended, const QString& note) {
    const QStringList notes = noteLines(note);
    m_rows.append({1 + static_cast<int>(notes.size()), [=, this] {
                       m_doc.printText(left, 0.5, true);
                       m_doc.printRightTab(quantity, 3.0, true);
                       m_doc.printRightTab(formatNumber(each, amountPattern), 2.0, true);
                       m_doc.printRightTab(formatNumber(extended, amountPattern), 1.0);
                       italic(true);
                       for (const QString& line : notes) {
                           m_doc.printText(line, 1.0);
                       }
                       italic(false);
                   }});
}

void InvoiceComposer::addTotal(const QString& label, const QString& amount) {
    m_rows.append({1, [this, label, amount] {
                       bold(true);
                       m_doc.printText(label, 4.0, true);
                       bold(false);
                       m_doc.printRightTab(amount, 1.0);
                   }});
}

void InvoiceComposer::addRule(bool doubled) {
    m_rows.append({1, [this, doubled] {
                       if (doubled) {
                           m_doc.drawDoubleRule(4.0, frameRight(), 1, true);
                       } else {
                           m_doc.drawRule(4.0, frameRight(), 1, true);
                       }
                   }});
}

// An unset quantity prints as blank, which keeps it apart from a quantity of 0.
QString quantityShown(const std::optional<qint64>& quantity) {
    return quantity ? QString::number(*quantity) : QString();
}

// Queues the body from top to bottom without drawing it. The order of the calls here is the order
// on paper, and every row must be added before planPages runs, because breaks are kept as row
// indexes.
void InvoiceComposer::buildRows() {
    const Ticket& ticket = m_invoice.ticket;
    addBlank();
    addHeading(documentText("Invoice", "Equipment"));
    addBlank();
    for (const EquipmentLine& line : ticket.equipment) {
        QString description =
            trimmed(line.modelNumber) + QStringLiteral("--") + line.description.left(50);
        if (line.faulty()) {
            description =
                documentText("Invoice", "%1 (faulty, not restocked)").arg(description.trimmed());
        }
        addLine(description, quantityShown(line.quantity), line.price, line.extendedPrice(),
                line.note);
    }
    addBlank();
    addHeading(documentText("Invoice", "Installs:"));
    addBlank();
    for (const InstallLine& line : ticket.installs) {
        addLine(line.description, quantityShown(line.quantity), line.charge, line.extendedCharge(),
                line.note);
    }
    const TicketTotals& totals = ticket.totals;
    addBlank(2);
    addRule(false);
    addTotal(documentText("Invoice", "Parts:"), formatNumber(totals.equipment, amountPattern));
    addTotal(documentText("Invoice", "Labor:"), formatNumber(totals.install, amountPattern));
    // Adds equipment and install work here, because TicketTotals::subTotal() is the equipment
    // alone: with 100.00 of parts and 50.00 of labor this line shows 150.00, while subTotal()
    // gives 100.00.
    addTotal(documentText("Invoice", "Sub-Total:"),
             formatNumber(totals.equipment + totals.install, amountPattern));
    // The rate counts thousandths of a percent, so 8250 is 8.25%. On 150.00 the exact tax is
    // 12.375, printed as 12.38, and the total is rounded from 162.375 to 162.38 on its own.
    addTotal(documentText("Invoice", "Tax (%1%):").arg(shop::taxRateText(totals.taxRate)),
             formatNumber(totals.tax(), amountPattern));
    addTotal(documentText("Invoice", "Total:"), formatNumber(totals.total(), amountPattern));
    if (ticket.header.isEstimate) {
        return; // an estimate takes no payments
    }
    addBlank();
    addHeading(documentText("Invoice", "Payments / Credits"));
    addBlank();
    for (const Payment& payment : ticket.payments) {
        m_rows.append({1, [this, payment] {
                           m_doc.printText(paymentKindDocumentText(trimmed(payment.description)),
                                           0.55, true);
                           m_doc.printRightTab(deductionText(payment.amount), 1.0);
                       }});
    }
    addBlank(2);
    addRule(false);
    addTotal(documentText("Invoice", "Total Payments:"), deductionText(totals.payments));
    addBlank(2);
    addRule(true);
    // What is still owed: a total of 162.38 with 100.00 paid leaves 62.38. It falls below zero
    // when more was paid than the total.
    addTotal(documentText("Invoice", "Balance:"), formatNumber(totals.balance(), amountPattern));
}

// The index of the first row of each page after the first.
QList<int> InvoiceComposer::planPages(double firstTop, double laterTop, double bottom) const {
    QList<int> breaks;
    double y = firstTop;
    for (int i = 0; i < m_rows.size(); ++i) {
        const double height = m_rows[i].lines * m_lineHeight;
        if (y + height > bottom && y > (breaks.isEmpty() ? firstTop : laterTop)) {
            breaks.append(i);
            y = laterTop;
        }
        y += height;
    }
    return breaks;
}

// A later page's head says whose invoice it goes on with, under the title.
void InvoiceComposer::printWhoseInvoice() {
    // Prints straight below the title, one line for the name and one for each note. compose
    // reserves exactly that many lines above the later column header, so a line added here must be
    // counted there.
    italic(true);
    const customers::Customer& customer = m_invoice.customer;
    m_doc.printCentred(
        documentText("Invoice", "%1 (continued)")
            .arg(trimmed(customer.firstName) + QStringLiteral("   ") + trimmed(customer.lastName)),
        false, m_doc.paperWidth() - body.left - body.right, body.left);
    italic(false);
    for (const QString& note : headingNotes()) {
        m_doc.printText(note, 0.5);
    }
}

void InvoiceComposer::printFooter(int page, int pages) {
    m_doc.setFontName(QStringLiteral("Arial"));
    m_doc.setFontSize(10);
    bold(false);
    italic(false);
    // The footer starts one and a half lines above the paper's end, and the body stops three lines
    // above it, so the two do not meet.
    m_doc.setCurrentY(m_doc.paperHeight() - 1.5 * m_lineHeight);
    m_doc.printCentred(documentText("Invoice", "Page %1 of %2").arg(page).arg(pages));
}

// The steps depend on each other: the heading fixes the title's end and the font, the line height
// is measured next, and only then can the rows be wrapped and the pages planned.
void InvoiceComposer::compose() {
    printHeading();
    printShopAndCustomer();
    // The column header stands where it always has, or lower when the heading block's lines
    // (who served, the notes) need the room: never over them.
    const double firstHeader = std::max(2.5, m_doc.currentY());
    printColumnHeader(firstHeader);
    m_lineHeight = m_doc.textHeight();
    const double laterHeader =
        std::max(1.1, m_titleBottom + m_lineHeight * double(1 + headingNotes().size()) + 0.1);
    buildRows();
    const double bottom = m_doc.paperHeight() - 3 * m_lineHeight;
    // Below the header's frame on a later page, which ends a quarter inch below its top.
    const double laterBody = laterHeader + 0.25;
    // The first page's rows go on from where the column header left the position, one line below
    // its top, so the plan starts there. On later pages the position is set to laterBody outright.
    const QList<int> breaks = planPages(firstHeader + m_lineHeight, laterBody, bottom);
    const int pages = static_cast<int>(breaks.size()) + 1;
    int page = 1;
    for (int i = 0; i < m_rows.size(); ++i) {
        // A break at this row closes the page before it: the footer takes the old page number,
        // which then steps on, and the new page gets its whole head before the row is drawn.
        if (breaks.contains(i)) {
            printFooter(page++, pages);
            m_doc.newPage();
            shop::printTitle(m_doc, title(), body);
            printWhoseInvoice();
            printColumnHeader(laterHeader);
            m_doc.setCurrentY(laterBody);
        }
        m_rows[i].draw();
    }
    // The loop prints a footer only when it leaves a page, so the last page gets its own here. An
    // invoice of one page carries no page number.
    if (pages > 1) {
        printFooter(page, pages);
    }
}

} // namespace

// An id of 0, an unknown ticket and a missing customer all come back as NotFound with no text,
// while a failed read of the ticket or customer passes on its own failure.
data::Result<InvoiceData> readInvoice(data::Database& database, qint64 ticketId) {
    const data::Outcome none(data::ErrorKind::NotFound, QString());
    if (ticketId == 0) {
        return none;
    }
    InvoiceData invoice;
    const auto ticket = TicketStore(database).readTicket(ticketId);
    if (!ticket) {
        return ticket.failure();
    }
    if (!ticket->header.found) {
        return none;
    }
    invoice.ticket = *ticket;
    const auto customer =
        customers::CustomerStore(database).readCustomer(ticket->header.customerId);
    if (!customer) {
        return customer.failure();
    }
    if (!customer->found) {
        return none;
    }
    invoice.customer = *customer;
    // Only a credit note names the sale it is for. If that date cannot be read, the date stays
    // unset and the invoice is still returned.
    if (ticket->header.isReturn) {
        const auto original = database.query(
            QStringLiteral("SELECT saledate FROM sales WHERE id = ?"), {ticket->header.originalId});
        if (original && !original->eof()) {
            invoice.originalSold = data::storedDateTime(original->value(0));
        }
    }
    invoice.shop = shop::ShopSettingsStore(database).read();
    // Taken once here and not while drawing, so the same data shows the same time however often it
    // is drawn.
    invoice.printedAt = QDateTime::currentDateTime();
    return invoice;
}

void composeInvoice(printing::PrintDocument& document, const InvoiceData& invoice) {
    InvoiceComposer(document, invoice).compose();
}

// The closure holds its own copy of the invoice, because the composer keeps only references and
// the job may be drawn after the caller's invoice is gone.
printing::PrintJob invoiceJob(const InvoiceData& invoice) {
    const TicketHeader& header = invoice.ticket.header;
    return {(header.isReturn     ? documentText("Invoice", "Credit Note %1")
             : header.isEstimate ? documentText("Invoice", "Estimate %1")
                                 : documentText("Invoice", "Invoice %1"))
                .arg(invoice.ticket.header.id),
            [invoice](printing::PrintDocument& document) { composeInvoice(document, invoice); },
            Text::tr("The printer did not take the invoice. Check that the printer is on "
                     "and set up."),
            shop::shopPaper(invoice.shop)};
}

} // namespace tickets
