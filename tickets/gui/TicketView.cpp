/*
 * Builds the panel that shows one ticket and refills it from the store. The constructor lays the
 * widgets out once, in an order that matters, because later build steps place widgets made by
 * earlier ones. After that, loadTicket and showAfterWrite both end in showTicket, which reads the
 * ticket afresh and hands its parts to the show methods; the three grids are refilled through
 * fillGrid. m_currentSalesId and m_shownRead remember what is on screen, which decides whether a
 * failed read keeps the old content or blanks the panel. The footer with the totals lies outside
 * the main layout and is positioned by placeFooter.
 */
#include "TicketView.h"

#include "LookupPanel.h"
#include "PaymentPanel.h"
#include "controls/Grid.h"
#include "controls/Icons.h"
#include "controls/Look.h"
#include "controls/Twips.h"
#include "data/NumberFormat.h"
#include "shop/core/ShopSettings.h"
#include "tickets/core/PaymentKinds.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    // The context name has to match the first argument of the QT_TRANSLATE_NOOP("TicketView", ...)
    // marks below, or Text::tr would not find the texts they mark.
    Q_DECLARE_TR_FUNCTIONS(TicketView)
};

} // namespace

namespace tickets {

using controls::CellFlag;
using controls::pixelsFromTwips;
using data::fieldText;
using data::formatNumber;
using data::Money;
using data::trimSpaces;

namespace {

// Shared by the grids and the total boxes, so that an amount looks the same in a line and in the
// totals.
const QString moneyPattern = QStringLiteral("00.00");

// In pixels. It is also used in multiples and halves: 2 * spacing gives 12 at the sides of the
// panel, spacing / 2 gives 3 between the rows of totals.
constexpr int spacing = 6;

// The name is the untranslated object name, while the caption must come in already translated. The
// parent owns the button.
QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* made = new QPushButton(caption, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setFont(controls::boldFont(9.75));
    made->setMinimumWidth(pixelsFromTwips(1500));
    return made;
}

QLabel* captionLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setFont(controls::boldFont(9.75));
    return label;
}

// A button at the left of a row, with what follows it.
QHBoxLayout* buttonRow(QPushButton* first, QWidget* beside = nullptr) {
    // Made without a parent: the layout it is later added to with addLayout takes ownership.
    auto* row = new QHBoxLayout;
    row->setSpacing(2 * spacing);
    row->addWidget(first);
    if (beside) {
        row->addWidget(beside);
    }
    // The stretch at the end takes up the spare width, which keeps the button at the left instead
    // of spreading the row.
    row->addStretch(1);
    return row;
}

// The settings common to the equipment, install and payment grids; columns, stretch column and
// visible rows are set by buildGrids for each of them. The spoken name is for assistive
// technology, since the grids have no caption label as buddy.
controls::Grid* lineGrid(QWidget* parent, const char* name, const QString& spokenName,
                         int rowHeight) {
    auto* grid = new controls::Grid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setAccessibleName(spokenName);
    grid->setFocusRectVisible(false);
    grid->setRowHeight(rowHeight);
    grid->setImageList(controls::windowImages());
    grid->setWholeRowSelect(true);
    grid->setHighlightColor(controls::selectionColour());
    return grid;
}

// A missing quantity gives three blanks, while a stored 0 still shows as "0", so the two stay
// distinguishable.
QString quantityText(const std::optional<qint64>& quantity) {
    return quantity ? QString::number(*quantity) : QStringLiteral("   ");
}

// A stored text for a box: trimmed, empty when missing.
QString boxText(const QString& stored) {
    return stored.isNull() ? QString() : fieldText(stored);
}

// Called just for rows of an open ticket, so on a closed or expired one the last column stays
// empty.
void writeRemoveCell(controls::Grid* grid, int row, int column) {
    controls::CellData cell;
    cell.text = Text::tr("Remove");
    cell.flags = CellFlag::AlignCenter;
    cell.fore = controls::attentionColour();
    grid->setCell(row, column, cell);
}

// The text is the running number on screen, counted from 1, and the stored id travels in itemData.
// Code that acts on a row must take the id from there: the running numbers shift when a line is
// removed.
void writeFirstCell(controls::Grid* grid, int row, qint64 id) {
    controls::CellData cell;
    cell.text = QString::number(row);
    cell.flags = CellFlag::SingleLineEllipsis;
    cell.itemData = id;
    grid->setCell(row, 1, cell);
}

} // namespace

TicketView::TicketView(data::Database& database, controls::Messages& messages,
                       TicketFollower* follower, QWidget* parent)
    : QWidget(parent)
    , m_store(database, follower)
    , m_messages(messages) {
    setObjectName(QStringLiteral("ticketView"));
    setAccessibleName(Text::tr("Ticket"));
    controls::paintBackground(this, controls::surfaceColour());
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(2 * spacing, spacing, 2 * spacing, spacing);
    m_layout->setSpacing(spacing);
    // The order of these calls counts. buildFooter places the payment button and grid from
    // buildGrids and fills the footer widget and totals layout from buildTotals;
    // keepTotalsReadable recolours the scan strip and the total boxes, so they must exist by then.
    buildHeader();
    buildGrids();
    buildTotals();
    buildFooter();
    buildEditing();
    keepTotalsReadable();
}

void TicketView::buildHeader() {
    m_ticketInfo = captionLabel(this, Text::tr("Ticket No:                Sales Date: "));
    m_ticketInfo->setObjectName(QStringLiteral("ticketInfo"));

    auto* vehicle = new QGridLayout;
    vehicle->setHorizontalSpacing(spacing);
    vehicle->setVerticalSpacing(0);
    // The order of the entries is fixed by the assignments after the loop: 0 is the year, 1 the
    // make, 2 the model. The words are merely marked for translation here and translated by
    // Text::tr in the loop.
    const struct {
        const char* name;
        const char* word;
        int maxLength;
        int width;
    } boxes[] = {{"yearBox", QT_TRANSLATE_NOOP("TicketView", "Year"), 4, 750},
                 {"makeBox", QT_TRANSLATE_NOOP("TicketView", "Make"), 20, 1650},
                 {"modelBox", QT_TRANSLATE_NOOP("TicketView", "Model"), 30, 1750}};
    std::array<QLineEdit*, 3> made{};
    for (size_t i = 0; i < 3; ++i) {
        const QString word = Text::tr(boxes[i].word);
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(boxes[i].name));
        box->setAccessibleName(word);
        box->setMaxLength(boxes[i].maxLength);
        box->setMinimumWidth(pixelsFromTwips(boxes[i].width));
        auto* caption = captionLabel(this, word + u':');
        caption->setBuddy(box);
        vehicle->addWidget(caption, 0, static_cast<int>(i));
        vehicle->addWidget(box, 1, static_cast<int>(i));
        // The width in twips doubles as the stretch factor, so spare width is shared out in the
        // ratio 750 : 1650 : 1750 and the year stays the narrowest box.
        vehicle->setColumnStretch(static_cast<int>(i), boxes[i].width);
        made[i] = box;
    }
    m_year = made[0];
    m_make = made[1];
    m_model = made[2];

    auto* statusCaption = captionLabel(this, Text::tr("Status:"));
    m_status = captionLabel(this, QStringLiteral(" "));
    m_status->setObjectName(QStringLiteral("ticketStatus"));
    m_status->setFrameShape(QFrame::Panel);
    m_status->setFrameShadow(QFrame::Sunken);
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setMinimumWidth(pixelsFromTwips(1600));
    m_status->setMinimumHeight(pixelsFromTwips(390));
    statusCaption->setBuddy(m_status);

    auto* header = new QHBoxLayout;
    header->setSpacing(2 * spacing);
    // Zero wide until setHeaderIndent widens it. The pointer is kept for that purpose, but the
    // layout owns the item.
    m_headerIndent = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    header->addSpacerItem(m_headerIndent);
    header->addWidget(m_ticketInfo, 0, Qt::AlignVCenter);
    header->addStretch(1);
    // Stretch 4 against the 1 of the gap before it: the vehicle boxes get four fifths of the
    // header's spare width.
    header->addLayout(vehicle, 4);
    header->addSpacing(2 * spacing);
    header->addWidget(statusCaption, 0, Qt::AlignVCenter);
    header->addWidget(m_status, 0, Qt::AlignVCenter);
    m_layout->addLayout(header);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    m_layout->addWidget(rule);
}

void TicketView::buildGrids() {
    m_equipmentButton = button(this, "equipmentButton", Text::tr("Equipment..."));
    m_upcStrip = new QWidget(this);
    m_upcStrip->setObjectName(QStringLiteral("scanStrip"));
    controls::paintBackground(m_upcStrip, controls::paneColour());
    auto* scanCaption = captionLabel(m_upcStrip, Text::tr("UPC SCAN:"));
    m_scan = new QLineEdit(m_upcStrip);
    m_scan->setObjectName(QStringLiteral("scanBox"));
    m_scan->setAccessibleName(Text::tr("UPC scan"));
    m_scan->setPlaceholderText(Text::tr("Scan or type a UPC, then Enter"));
    // The font has to be set before the minimum width is worked out below, as the hint is measured
    // with the box's own font metrics.
    m_scan->setFont(controls::boldFont(12));
    // Room for the hint in any language (the box shows it whole until the first scan).
    m_scan->setMinimumWidth(std::max(
        pixelsFromTwips(3900),
        m_scan->fontMetrics().horizontalAdvance(m_scan->placeholderText()) + pixelsFromTwips(300)));
    scanCaption->setBuddy(m_scan);
    auto* strip = new QHBoxLayout(m_upcStrip);
    strip->setContentsMargins(spacing, spacing / 2, spacing, spacing / 2);
    strip->addWidget(scanCaption);
    strip->addWidget(m_scan, 1);
    m_layout->addLayout(buttonRow(m_equipmentButton, m_upcStrip));

    m_equipment = lineGrid(this, "equipmentGrid", Text::tr("Equipment lines"), 30);
    // Columns count from 1 in this order, and showEquipment writes by those numbers: "no" is 1,
    // "Description" 5, "action" 10. Inserting or moving a column means changing the numbers there
    // and the stretch column below.
    controls::addColumns(*m_equipment,
                         {{"no", QT_TRANSLATE_NOOP("Columns", "No."), 30},
                          {"partnumber", QT_TRANSLATE_NOOP("Columns", "Part Number"), 100},
                          {"BarCode", QT_TRANSLATE_NOOP("Columns", "UPC"), 100},
                          {"modelnumber", QT_TRANSLATE_NOOP("Columns", "Model Number"), 80},
                          {"Description", QT_TRANSLATE_NOOP("Columns", "Description"), 250},
                          {"quantity", QT_TRANSLATE_NOOP("Columns", "Quantity"), 50},
                          {"price", QT_TRANSLATE_NOOP("Columns", "Price"), 50},
                          {"extprice", QT_TRANSLATE_NOOP("Columns", "Ext. Price"), 70},
                          {"note", QT_TRANSLATE_NOOP("Columns", "Note"), 150},
                          {"action", QT_TRANSLATE_NOOP("Columns", "Remove"), 70, true}});
    m_equipment->setStretchColumn(5);
    m_equipment->setMinimumVisibleRows(3);
    // Stretch 4 here, against 1 for the install grid and 1 for the block with payments and note
    // that buildFooter adds: the equipment lines get about two thirds of the spare height.
    m_layout->addWidget(m_equipment, 4);

    m_installButton = button(this, "installButton", Text::tr("Install..."));
    m_installTime = captionLabel(this, QString());
    m_installTime->setObjectName(QStringLiteral("installTimeLabel"));
    m_layout->addLayout(buttonRow(m_installButton, m_installTime));
    m_install = lineGrid(this, "installGrid", Text::tr("Install lines"), 20);
    // showInstalls depends on this order: quantity is column 3, charge 4, extended charge 5, note
    // 6 and "action" 7. The note, not the description, takes the spare width in this grid.
    controls::addColumns(*m_install,
                         {{"no", QT_TRANSLATE_NOOP("Columns", "No."), 30},
                          {"Description", QT_TRANSLATE_NOOP("Columns", "Description"), 200},
                          {"quantity", QT_TRANSLATE_NOOP("Columns", "Quantity"), 60},
                          {"charge", QT_TRANSLATE_NOOP("Columns", "Charge"), 50},
                          {"extcharge", QT_TRANSLATE_NOOP("Columns", "Ext. Charge"), 70},
                          {"note", QT_TRANSLATE_NOOP("Columns", "Note"), 300},
                          {"action", QT_TRANSLATE_NOOP("Columns", "Remove"), 70, true}});
    m_install->setStretchColumn(6);
    m_install->setMinimumVisibleRows(3);
    m_layout->addWidget(m_install, 1);

    // The payment button and grid are made here but not yet put in the layout; buildFooter places
    // them above the note. Making them now keeps them right after the install grid in the tab
    // order, which follows creation.
    m_paymentButton = button(this, "paymentButton", Text::tr("Payment..."));
    m_payments = lineGrid(this, "paymentGrid", Text::tr("Payments"), 20);
    controls::addColumns(*m_payments,
                         {{"no", QT_TRANSLATE_NOOP("Columns", "No."), 30},
                          {"Description", QT_TRANSLATE_NOOP("Columns", "Description"), 300},
                          {"Amount", QT_TRANSLATE_NOOP("Columns", "Amount"), 100},
                          {"action", QT_TRANSLATE_NOOP("Columns", "Remove"), 70, true}});
    m_payments->setStretchColumn(2);
    m_payments->setMinimumVisibleRows(3);
}

void TicketView::buildTotals() {
    // The position in this table is the identity of a total: showTotals lists its values in the
    // same order, index 2 is the tax whose caption carries the rate, and 4 and 5 are what
    // showPaymentsOffered hides.
    const struct {
        const char* name;
        const char* caption;
    } totals[] = {{"subtotalBox", QT_TRANSLATE_NOOP("TicketView", "SubTotal")},
                  {"installTotalBox", QT_TRANSLATE_NOOP("TicketView", "Labor")},
                  {"taxBox", QT_TRANSLATE_NOOP("TicketView", "Tax")},
                  {"totalBox", QT_TRANSLATE_NOOP("TicketView", "Total")},
                  {"paymentsBox", QT_TRANSLATE_NOOP("TicketView", "Payment/Credit")},
                  {"balanceBox", QT_TRANSLATE_NOOP("TicketView", "Balance")}};
    // A child of the panel that is deliberately not added to m_layout: placeFooter sets its
    // geometry by hand, so that it can float over the lines.
    m_footer = new QWidget(this);
    m_footer->setObjectName(QStringLiteral("ticketFooter"));
    m_footer->setAutoFillBackground(true); // covers the lines scrolled beneath it
    m_totalsLayout = new QGridLayout;
    m_totalsLayout->setHorizontalSpacing(spacing);
    m_totalsLayout->setVerticalSpacing(spacing / 2);
    // Two rows of three: what the ticket comes to, then what was paid and what is still due.
    for (size_t i = 0; i < m_totalBoxes.size(); ++i) {
        auto* box = new QLineEdit(formatNumber(Money(), moneyPattern), m_footer);
        box->setObjectName(QString::fromLatin1(totals[i].name));
        box->setAccessibleName(Text::tr(totals[i].caption));
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        box->setFont(controls::boldFont(9.75));
        box->setMinimumWidth(pixelsFromTwips(1500));
        auto* caption = captionLabel(m_footer, Text::tr(totals[i].caption));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setBuddy(box);
        // A caption and its box take two grid columns. For i = 4, the payments, row is 4 / 3 = 1
        // and column is (4 % 3) * 2 = 2, so the caption goes to column 2 and the box to column 3
        // of the second row.
        const int row = static_cast<int>(i / 3);
        const int column = static_cast<int>(i % 3) * 2;
        m_totalsLayout->addWidget(caption, row, column);
        m_totalsLayout->addWidget(box, row, column + 1);
        m_totalsLayout->setColumnStretch(column + 1, 1);
        m_totalBoxes[i] = box;
        m_totalCaptions[i] = caption;
        // The tax caption is kept apart because showTotals rewrites it with the ticket's rate; the
        // other captions stay as built.
        if (i == 2) {
            m_taxCaption = caption;
        }
    }
}

void TicketView::buildFooter() {
    auto* noteCaption = captionLabel(this, Text::tr("Note:"));
    m_note = new QPlainTextEdit(this);
    m_note->setObjectName(QStringLiteral("noteBox"));
    m_note->setAccessibleName(Text::tr("Note"));
    // Tab moves on to the next widget instead of putting a tab character into the note, so the
    // keyboard can leave the box.
    m_note->setTabChangesFocus(true);
    // Three lines of text in the box's font, plus 12 pixels for frame and margins.
    m_note->setMinimumHeight(3 * m_note->fontMetrics().lineSpacing() + 2 * spacing);
    noteCaption->setBuddy(m_note);
    noteCaption->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_finalize = button(m_footer, "finalizeButton", Text::tr("Finalize Ticket"));
    m_finalize->setMinimumSize(pixelsFromTwips(2100), pixelsFromTwips(390));
    m_printPlace = new QWidget(m_footer);
    m_printPlace->setObjectName(QStringLiteral("printArea"));
    m_printPlace->setFocusPolicy(Qt::NoFocus);
    // Takes its size from the minimum size set on "Finalize Ticket" just above, so that has to be
    // set first for both places to be equally large.
    m_printPlace->setFixedSize(m_finalize->minimumSize());

    auto* left = new QVBoxLayout;
    left->addLayout(buttonRow(m_paymentButton));
    left->addWidget(m_payments, 1);
    left->addWidget(noteCaption);
    left->addWidget(m_note);
    m_layout->addLayout(left, 1);

    // The totals, "Finalize Ticket" and "Print Ticket" stay at the foot of the part of the panel
    // in sight, however far it is scrolled; the panel keeps their room below its lines.
    auto* rule = new QFrame(m_footer);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(spacing / 2);
    buttons->addWidget(m_finalize);
    buttons->addWidget(m_printPlace);
    auto* row = new QHBoxLayout;
    row->setSpacing(4 * spacing);
    row->addLayout(m_totalsLayout, 1);
    row->addLayout(buttons);
    auto* footer = new QVBoxLayout(m_footer);
    footer->setContentsMargins(2 * spacing, 0, 2 * spacing, spacing);
    footer->setSpacing(spacing);
    footer->addWidget(rule);
    footer->addLayout(row);
    // Reserves as much height at the end of the main layout as the footer covers; without it the
    // note could not be scrolled clear of the footer. The size hint is right only once the
    // footer's own layout is filled, so this must stay after the lines that fill it.
    m_footerRoom =
        new QSpacerItem(0, m_footer->sizeHint().height(), QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_layout->addSpacerItem(m_footerRoom);
    // Down the lines and the note, then the totals and "Finalize Ticket".
    setTabOrder(m_payments, m_note);
    // By creation alone the totals would come before the note, because buildTotals runs ahead of
    // buildFooter.
    setTabOrder(m_note, m_totalBoxes[0]);
}

// Takes the part of the panel that is in sight, in the panel's own coordinates. The values are
// remembered, so that a later resize can place the footer again without being told them anew.
void TicketView::keepFooterIn(int top, int height) {
    m_footerTop = top;
    m_footerAreaHeight = height;
    placeFooter();
}

void TicketView::placeFooter() {
    const int footerHeight = m_footer->sizeHint().height();
    // Without a known visible part (height 0 or less) the footer goes to the bottom of the panel
    // itself.
    const int bottom = m_footerAreaHeight > 0 ? m_footerTop + m_footerAreaHeight : this->height();
    // The smaller of the two bottoms counts, so the footer does not slip below the panel when the
    // visible part reaches further. With a panel 900 high, a visible part from 200 with height 400
    // and a footer of 80, the bottom is 600 and the footer starts at 520; a visible height of 1000
    // would give min(1200, 900) - 80 = 820.
    m_footer->setGeometry(0, std::min(bottom, this->height()) - footerHeight, width(),
                          footerHeight);
    // Raised again on each placing, so that sibling widgets do not cover it.
    m_footer->raise();
}

void TicketView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // No layout manages the footer, so a new width or height of the panel has to be passed on to
    // it here.
    placeFooter();
}

void TicketView::setHeaderIndent(int pixels) {
    // Changing a spacer's size does not by itself make the layout recompute; the invalidate that
    // follows does.
    m_headerIndent->changeSize(pixels, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_layout->invalidate();
}

// Refills a grid with one row per item, with redraw off while it fills.
template <typename Item, typename FillRow>
void TicketView::fillGrid(controls::Grid* grid, const QList<Item>& items, FillRow fill) {
    // Every redraw(false) needs the matching true at the end, so an early return must not be added
    // in between. An empty list just leaves the grid without item rows.
    grid->setRedraw(false);
    grid->clear();
    grid->setRowCount(static_cast<int>(items.size()));
    int row = 0;
    for (const Item& item : items) {
        // Raised before the call, so the first item is written to row 1; fill gets the row to
        // write to and must write to that one.
        fill(++row, item);
    }
    grid->setRedraw(true);
}

void TicketView::loadTicket(qint64 ticketId) {
    showTicket(ticketId, true);
}

// A write's failure is told once: the reload after it, which may meet the same fault, keeps
// quiet.
void TicketView::showAfterWrite(const data::Outcome& written) {
    m_messages.tell(written);
    // The reload also runs after a failed write, so that the panel goes back to what is stored
    // instead of keeping an entry that was not saved.
    showTicket(m_currentSalesId, !written.failed());
}

void TicketView::showTicket(qint64 ticketId, bool tellFailure) {
    // Must be worked out before m_currentSalesId is overwritten two lines down, or a switch to
    // another ticket would pass for a reload. It also asks that the last read succeeded: if the
    // panel is blank after a fault, there is no earlier state worth keeping.
    const bool reloading = ticketId != 0 && ticketId == m_currentSalesId && m_shownRead;
    // Marks the time in which the boxes are filled by code rather than by the clerk. Both ways out
    // of this method clear it before ticketLoaded is emitted.
    m_loading = true;
    m_currentSalesId = ticketId;
    // The lookups and the payment panel are closed on every load, a reload after a write included.
    m_productLookup->hide();
    m_installLookup->hide();
    m_paymentPanel->hide();
    // Ticket 0 means no ticket: the panel hides, yet the rest still runs, so the content of the
    // previous ticket is not left behind in the hidden widgets.
    setVisible(ticketId != 0);
    const data::Result<Ticket> ticket = m_store.readTicket(ticketId);
    if (tellFailure) {
        m_messages.tell(ticket.failure());
    }
    // After a fault (a server restarted, a busy file) the panel keeps the last state it read and
    // stays usable, so the next action can go through; another ticket that cannot be read shows
    // blank and read-only.
    if (!ticket && reloading) {
        m_loading = false;
        // Emitted on this path too, so that listeners hear about the end of a load whether or not
        // the read worked. m_shownRead stays true, so another failed reload keeps the shown state
        // as well.
        Q_EMIT ticketLoaded(ticketId);
        return;
    }
    m_shownRead = ticket.has_value();
    // After a failed read a blank Ticket takes the place of the result, so the show methods below
    // need no case of their own for it.
    const Ticket shown = ticket.value_or(Ticket());
    // An expired estimate is shown as it stands, read-only, like a closed ticket.
    const bool open = shown.header.isOpen() && !shown.header.hasExpired(QDate::currentDate());
    showHeader(shown.header);
    showEquipment(shown.equipment, open);
    showInstalls(shown.installs, open);
    const qint64 minutes = shown.installMinutes();
    m_installTime->setText(minutes > 0 ? Text::tr("Install time: %1").arg(minutesText(minutes))
                                       : QString());
    showPayments(shown.payments, open);
    // Kept as a member because showTotals takes its figures from there rather than from a
    // parameter.
    m_totals = shown.totals;
    showTotals();
    // Asks in addition that the read succeeded, so that the blank ticket shown after a fault is
    // disabled whatever its default status says.
    showOpen(ticket && !shown.header.isClosed() && !shown.header.hasExpired(QDate::currentDate()));
    showPaymentsOffered(!shown.header.isEstimate);
    m_loading = false;
    Q_EMIT ticketLoaded(ticketId);
}

namespace {

// A ticket's kept status ("Open", "Close") as the ticket shows it.
QString statusCaption(const QString& status) {
    // Compared without regard to blanks and case: " Open " becomes "OPEN". A status other than the
    // two known ones is shown as it stands, in capitals.
    const QString kept = status.trimmed().toUpper();
    if (kept == u"OPEN") {
        return Text::tr("OPEN");
    }
    return kept == u"CLOSE" ? Text::tr("CLOSE", "the status of a finalized ticket") : kept;
}

// A return's status, one caption each, so that a language can make it agree with "return".
QString returnStatusCaption(const QString& status) {
    const QString kept = status.trimmed().toUpper();
    if (kept == u"OPEN") {
        return Text::tr("RETURN OPEN");
    }
    // A status other than the two known ones is put after the word: "void" would show as "RETURN
    // VOID".
    return kept == u"CLOSE" ? Text::tr("RETURN CLOSE", "the status of a finalized return")
                            : Text::tr("RETURN %1").arg(kept);
}

} // namespace

void TicketView::showHeader(const TicketHeader& header) {
    // False for a ticket that was not found, even if its header says estimate.
    m_shownEstimate = header.found && header.isEstimate;
    if (header.found) {
        QString info = Text::tr("Ticket No: %1              Sales Date: %2")
                           .arg(ticketNumberText(header.id, header.isReturn, header.isEstimate),
                                data::dateTimeText(header.saleDate));
        // At most one line of origin is added, and the first match wins: a ticket made from an
        // estimate names that estimate, even if it is also a return.
        if (header.estimateId > 0) {
            info +=
                u'\n' +
                Text::tr("From estimate E%1").arg(data::formatNumber(header.estimateId, u"0000"));
        } else if (header.madeTicket > 0) {
            info += u'\n' +
                    Text::tr("Made ticket %1").arg(data::formatNumber(header.madeTicket, u"0000"));
        } else if (header.isReturn && header.originalId > 0) {
            info += u'\n' +
                    Text::tr("Return of %1").arg(data::formatNumber(header.originalId, u"0000"));
        }
        m_ticketInfo->setText(info);
        // For an estimate, closed is asked before expired, so one that became a ticket reads "MADE
        // TICKET" even after its date has passed. An estimate's stored status text is not shown;
        // returns and plain tickets go by theirs.
        m_status->setText(header.isEstimate
                              ? (header.isClosed()                         ? Text::tr("MADE TICKET")
                                 : header.hasExpired(QDate::currentDate()) ? Text::tr("EXPIRED")
                                                                           : Text::tr("ESTIMATE"))
                          : header.isReturn ? returnStatusCaption(header.status)
                                            : statusCaption(header.status));
    } else {
        // The same blank texts as in buildHeader, so numbers and status of the previous ticket do
        // not linger.
        m_ticketInfo->setText(Text::tr("Ticket No:                Sales Date: "));
        m_status->setText(QStringLiteral(" "));
    }
    for (auto [box, text] : {std::pair{m_year, header.year}, std::pair{m_make, header.make},
                             std::pair{m_model, header.model}}) {
        box->setText(boxText(text));
        box->setCursorPosition(0); // a long text shows its beginning
    }
    m_note->setPlainText(boxText(header.note));
}

void TicketView::showEquipment(const QList<EquipmentLine>& lines, bool open) {
    controls::Grid* grid = m_equipment;
    // Captures by reference, which holds because fillGrid runs the lambda before it returns and
    // does not keep it.
    fillGrid(grid, lines, [&](int row, const EquipmentLine& line) {
        writeFirstCell(grid, row, line.id);
        grid->setCellText(row, 2, trimSpaces(fieldText(line.partNumber)));
        grid->setCellText(row, 3, fieldText(line.barcode));
        grid->setCellText(row, 4, fieldText(line.modelNumber));
        // A faulty line says so in its description, since the grid has no column for it. The text
        // is trimmed there so that no blanks stand before the bracket.
        grid->setCellText(row, 5,
                          line.faulty() ? Text::tr("%1 (faulty, not restocked)")
                                              .arg(trimSpaces(fieldText(line.description)))
                                        : fieldText(line.description),
                          CellFlag::WordWrapEllipsis);
        grid->setCellText(row, 6, quantityText(line.quantity), CellFlag::AlignRight);
        grid->setCellText(row, 7, formatNumber(line.price, moneyPattern), CellFlag::AlignRight);
        grid->setCellText(row, 8, formatNumber(line.extendedPrice(), moneyPattern),
                          CellFlag::AlignRight);
        grid->setCellText(row, 9, fieldText(line.note));
        // fillGrid has cleared the grid, so leaving the cell out is enough to show no "Remove" on
        // a closed ticket.
        if (open) {
            writeRemoveCell(grid, row, 10);
        }
    });
}

void TicketView::showInstalls(const QList<InstallLine>& lines, bool open) {
    controls::Grid* grid = m_install;
    fillGrid(grid, lines, [&](int row, const InstallLine& line) {
        writeFirstCell(grid, row, line.id);
        grid->setCellText(row, 2, fieldText(line.description), CellFlag::WordWrapEllipsis);
        grid->setCellText(row, 3, quantityText(line.quantity), CellFlag::AlignRight);
        grid->setCellText(row, 4, formatNumber(line.charge, moneyPattern), CellFlag::AlignRight);
        grid->setCellText(row, 5, formatNumber(line.extendedCharge(), moneyPattern),
                          CellFlag::AlignRight);
        grid->setCellText(row, 6, fieldText(line.note), CellFlag::WordWrapEllipsis);
        if (open) {
            writeRemoveCell(grid, row, 7);
        }
    });
}

void TicketView::showPayments(const QList<Payment>& payments, bool open) {
    controls::Grid* grid = m_payments;
    fillGrid(grid, payments, [&](int row, const Payment& payment) {
        writeFirstCell(grid, row, payment.id);
        // The stored description is turned into its display text here; the stored payment itself
        // is left as it is.
        grid->setCellText(row, 2, paymentKindText(fieldText(payment.description)),
                          CellFlag::WordWrapEllipsis);
        grid->setCellText(row, 3, formatNumber(payment.amount, moneyPattern), CellFlag::AlignRight);
        if (open) {
            writeRemoveCell(grid, row, 4);
        }
    });
}

void TicketView::showTotals() {
    // Same order as the table in buildTotals, six values for six boxes. A total added in one place
    // must be added at the same position in the other.
    const Money values[] = {m_totals.subTotal(), m_totals.install,  m_totals.tax(),
                            m_totals.total(),    m_totals.payments, m_totals.balance()};
    for (size_t i = 0; i < m_totalBoxes.size(); ++i) {
        m_totalBoxes[i]->setText(formatNumber(values[i], moneyPattern));
    }
    // The shop's rate, as the invoice prints it.
    const QString tax = Text::tr("Tax (%1%)").arg(shop::taxRateText(m_totals.taxRate));
    m_taxCaption->setText(tax);
    // The box is also announced with the rate, in step with the caption beside it.
    m_totalBoxes[2]->setAccessibleName(tax);
}

void TicketView::showOpen(bool open) {
    // Disabling the panel disables its child widgets with it, the grids, buttons and footer
    // included.
    setEnabled(open);
    // Read-only too, so that no input path (assistive technology included) types into them.
    for (QLineEdit* box : {m_year, m_make, m_model}) {
        box->setReadOnly(!open);
    }
    m_note->setReadOnly(!open);
    // Read-only looks read-only: the ground of what cannot be changed, the scan strip too.
    controls::paintBackground(this, open ? controls::surfaceColour() : controls::readOnlyColour());
    controls::paintBackground(m_upcStrip,
                              open ? controls::paneColour() : controls::readOnlyColour());
}

// An estimate takes no payments: it offers none and shows no balance to pay.
void TicketView::showPaymentsOffered(bool offered) {
    // Qt keeps a child of a disabled parent disabled, so this does not open the payment button on
    // a closed ticket; it matters while the panel itself is enabled.
    m_paymentButton->setEnabled(offered);
    // Index 4 is "Payment/Credit" and 5 is "Balance" in the table of buildTotals; box and caption
    // are hidden together so that no caption is left alone.
    for (size_t i : {size_t(4), size_t(5)}) {
        m_totalBoxes[i]->setVisible(offered);
        m_totalCaptions[i]->setVisible(offered);
    }
}

void TicketView::keepTotalsReadable() {
    // A closed ticket's panel is disabled; its captions, lines and totals keep the text colour
    // on the read-only ground rather than the faint grey of disabled controls, and its buttons
    // the muted text, 4.5:1 or better.
    QPalette captions = palette();
    captions.setColor(QPalette::Disabled, QPalette::WindowText, controls::textColour());
    captions.setColor(QPalette::Disabled, QPalette::Text, controls::textColour());
    captions.setColor(QPalette::Disabled, QPalette::Base, controls::paneColour());
    captions.setColor(QPalette::Disabled, QPalette::ButtonText, controls::mutedTextColour());
    captions.setColor(QPalette::Disabled, QPalette::Button, controls::readOnlyColour());
    setPalette(captions);
    QPalette strip = m_upcStrip->palette();
    strip.setColor(QPalette::Disabled, QPalette::WindowText, controls::textColour());
    m_upcStrip->setPalette(strip);
    for (QLineEdit* box : m_totalBoxes) {
        QPalette colours = box->palette();
        colours.setColor(QPalette::Disabled, QPalette::Text, controls::textColour());
        colours.setColor(QPalette::Disabled, QPalette::Base, controls::paneColour());
        box->setPalette(colours);
    }
}

} // namespace tickets
