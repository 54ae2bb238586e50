/*
 * Turns what the clerk types into a ticket search and the chosen row into a signal. A change in a
 * filter box or in the status runs refresh(), which packs the boxes into a HistoryFilter, opens a
 * new row source with it and gives that to the grid. The grid then reads further rows by itself,
 * and its signals keep the count label in step. A double click or Enter ends in chooseRow(), which
 * emits ticketChosen. Grid rows and columns count from 1, with row 0 standing for no selection,
 * while Qt's header sections count from 0.
 */
#include "HistoryWindow.h"

#include "HistoryRows.h"
#include "controls/Grid.h"
#include "controls/Look.h"
#include "data/NumberFormat.h"
#include "tickets/core/Ticket.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(HistoryWindow)
};

} // namespace

namespace reports {

namespace {

// The page length given to the grid, and also the upper limit for the first read in firstScreen().
constexpr int pageSize = 50;

} // namespace

// An invalid date stands for both an empty and an unreadable text; refresh() tells the two apart
// by looking at the text again.
QDate typedDate(const QString& text) {
    const QString typed = text.trimmed();
    if (typed.isEmpty()) {
        return {};
    }
    // The ISO form is tried first, so 2026-12-28 reads the same whatever the clerk's locale is.
    const QDate iso = QDate::fromString(typed, Qt::ISODate);
    if (iso.isValid()) {
        return iso;
    }
    QDate local = QLocale().toDate(typed, QLocale::ShortFormat);
    if (local.isValid() && local.year() < 100) {
        local = local.addYears(2000); // a two-digit year is this century's
    }
    return local;
}

// The order matters: refresh() reads every filter box and the list, so it runs last, after
// buildList() has made the grid and the count label that the layout takes in.
HistoryWindow::HistoryWindow(data::Database& database, controls::Messages& messages,
                             QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_history(database)
    , m_messages(messages) {
    setObjectName(QStringLiteral("historyWindow"));
    setWindowTitle(Text::tr("History"));
    controls::paintBackground(this, controls::surfaceColour());
    auto* filters = new QFormLayout;
    auto* left = new QFormLayout;
    m_customer = addBox("customerFilter", Text::tr("Customer"), 50);
    m_year = addBox("yearFilter", Text::tr("Year"), 4);
    m_make = addBox("makeFilter", Text::tr("Make"), 20);
    m_model = addBox("modelFilter", Text::tr("Model"), 30);
    m_item = addBox("itemFilter", Text::tr("Part, model number or words"), 100);
    m_from = addBox("fromFilter", Text::tr("From date"), 20);
    m_to = addBox("toFilter", Text::tr("To date"), 20);
    // Today's date in the locale's short format shows the clerk a form that typedDate() accepts.
    const QString example = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    m_from->setPlaceholderText(example);
    m_to->setPlaceholderText(example);
    m_status = new QComboBox(this);
    m_status->setObjectName(QStringLiteral("statusFilter"));
    m_status->setAccessibleName(Text::tr("Status"));
    // The entries must stand in the order of HistoryFilter::Status, because filter() casts the
    // index straight to that type.
    m_status->addItems({Text::tr("Any"), Text::tr("Open"), Text::tr("Closed")});
    // Connected after the entries are in: adding the first one moves the index from -1 to 0, and
    // the signal would run refresh() while m_list is still null.
    connect(m_status, &QComboBox::currentIndexChanged, this, &HistoryWindow::refresh);
    for (QLineEdit* box : {m_customer, m_year, m_make, m_model}) {
        left->addRow(box->accessibleName() + u':', box);
    }
    for (QLineEdit* box : {m_item, m_from, m_to}) {
        filters->addRow(box->accessibleName() + u':', box);
    }
    filters->addRow(Text::tr("Status:"), m_status);
    for (QFormLayout* form : {left, filters}) {
        for (int row = 0; row < form->rowCount(); ++row) {
            QWidget* field = form->itemAt(row, QFormLayout::FieldRole)->widget();
            if (auto* caption = qobject_cast<QLabel*>(form->labelForField(field))) {
                caption->setBuddy(field);
            }
        }
    }
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(filters, 1);
    buildList();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_count);
    resize(900, 600);
    refresh();
}

// The caption is kept as the accessible name, from which the constructor also builds the visible
// label. The event filter lets the down arrow leave the box for the list.
QLineEdit* HistoryWindow::addBox(const char* name, const QString& caption, int maxLength) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(caption);
    box->setMaxLength(maxLength);
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, &HistoryWindow::refresh);
    return box;
}

void HistoryWindow::buildList() {
    m_list = new controls::Grid(this);
    m_list->setObjectName(QStringLiteral("historyList"));
    m_list->setAccessibleName(Text::tr("Tickets found"));
    m_list->setWholeRowSelect(true);
    m_list->setFocusRectVisible(false);
    m_list->setRowHeight(20);
    m_list->setHighlightColor(controls::selectionColour());
    controls::addColumns(*m_list, {{"id", QT_TRANSLATE_NOOP("Columns", "No."), 60},
                                   {"Date", QT_TRANSLATE_NOOP("Columns", "Date"), 140},
                                   {"Customer", QT_TRANSLATE_NOOP("Columns", "Customer"), 180},
                                   {"Vehicle", QT_TRANSLATE_NOOP("Columns", "Vehicle"), 220},
                                   {"Status", QT_TRANSLATE_NOOP("Columns", "Status"), 60},
                                   {"Total", QT_TRANSLATE_NOOP("Columns", "Total"), 90}});
    m_list->setStretchColumn(4);
    m_list->setShrinkColumn(4); // the vehicle gives way first in a narrow window
    // Wide enough for long numbers, dates in the clerk's own format, an estimate's status and
    // large totals.
    const QFontMetrics metrics = m_list->fontMetrics();
    const int margin = 4 * m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    const QString samples[] = {
        QStringLiteral("00000000"),
        QLocale().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 59, 59)), QLocale::ShortFormat),
        {},
        {},
        tickets::estimateStatusText(QStringLiteral("Open"), QDate(2026, 12, 28),
                                    QDate(2026, 12, 1)),
        QStringLiteral("000000000.00")};
    // Columns 3 and 4 have no sample and keep their widths. For the others the width given above
    // is a minimum: if the number's sample and margin need 72 pixels, column 1 grows from 60 to
    // 72; if they need 55, it stays at 60.
    for (const int column : {1, 2, 5, 6}) {
        const int wanted = metrics.horizontalAdvance(samples[column - 1]) + margin;
        m_list->horizontalHeader()->resizeSection(column - 1,
                                                  std::max(wanted, m_list->columnWidth(column)));
    }
    m_list->installEventFilter(this);
    connect(m_list, &controls::Grid::dblClick, this, [this](int row, int) { chooseRow(row); });
    // The count is told again whenever the list finds out more about its length.
    for (const auto changed :
         {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        // The model's signals carry different arguments; showCount() takes none, so one slot
        // serves them all.
        connect(m_list->model(), changed, this, &HistoryWindow::showCount);
    }
    connect(m_list->model(), &QAbstractItemModel::modelReset, this, &HistoryWindow::showCount);
    connect(m_list, &controls::Grid::rowCountChanged, this, &HistoryWindow::showCount);
    // showCount() writes to this label, so it has to exist before the grid gets its first row
    // source.
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("historyCount"));
}

HistoryFilter HistoryWindow::filter() const {
    HistoryFilter filter;
    filter.customer = m_customer->text();
    filter.year = m_year->text();
    filter.make = m_make->text();
    filter.model = m_model->text();
    filter.item = m_item->text();
    // A half-typed date arrives here as an invalid one, just as an empty box does, so the search
    // goes on without waiting for it.
    filter.from = typedDate(m_from->text());
    filter.to = typedDate(m_to->text());
    filter.status = static_cast<HistoryFilter::Status>(m_status->currentIndex());
    return filter;
}

void HistoryWindow::refresh() {
    // A date still being typed is not a filter yet; the box says so by its colour.
    for (QLineEdit* box : {m_from, m_to}) {
        // An empty box is not an error and keeps the normal colour; "2026-" is text without a date
        // and gets the attention colour.
        const bool unreadable =
            !box->text().trimmed().isEmpty() && !typedDate(box->text()).isValid();
        QPalette colours = box->palette();
        colours.setColor(QPalette::Text,
                         unreadable ? controls::attentionColour() : controls::textColour());
        box->setPalette(colours);
    }
    // The list stays as it was when the search fails; the failure has been told.
    if (auto rows = HistoryRows::open(m_history, filter(), firstScreen(), m_messages)) {
        // The grid takes over the rows; a new source is made for each search, so no row of the old
        // filter is mixed with the new.
        m_list->setRowSource(std::move(rows), pageSize, 0);
        showCount();
    }
}

// The rows a keystroke's search reads: those the list shows, and a few more; the rest of a page
// is read once the clerk rests.
int HistoryWindow::firstScreen() const {
    // At least 1, so that a header without a section size cannot cause a division by zero.
    const int rowHeight = std::max(m_list->verticalHeader()->defaultSectionSize(), 1);
    // With rows of 20 pixels, a viewport of 500 gives 25 + 3 = 28 rows. One of 100 gives 8, raised
    // to 10, and one of 1200 gives 63, cut to a page of 50.
    return std::clamp(m_list->viewport()->height() / rowHeight + 3, 10, pageSize);
}

// Zero is tested before exactness, so an empty list is never told as "About 0". An estimate of 1
// still takes the "About" form; the singular is kept for an exact count.
void HistoryWindow::showCount() {
    const int found = m_list->rowCount();
    if (found == 0) {
        m_count->setText(Text::tr("No tickets match."));
    } else if (!m_list->rowCountIsExact()) {
        m_count->setText(Text::tr("About %1 tickets found.").arg(QLocale().toString(found)));
    } else {
        m_count->setText(found == 1 ? Text::tr("1 ticket found.")
                                    : Text::tr("%1 tickets found.").arg(QLocale().toString(found)));
    }
}

void HistoryWindow::chooseRow(int row) {
    const qint64 ticket = m_list->cellItemData(row, 1);
    // Refuses the header or no selection (row 0), a row past the end, and a row whose number cell
    // carries no ticket id.
    if (row < 1 || row > m_list->rowCount() || ticket == 0) {
        return;
    }
    // Column 3 is the customer's cell, whose item data is the customer's id.
    Q_EMIT ticketChosen(ticket, m_list->cellItemData(row, 3));
}

// Gets the keys that the focused child did not use, so Escape closes the window from a filter box
// too.
void HistoryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool HistoryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Without a selected row Enter is left to the grid's own handling.
    if (watched == m_list && enter && m_list->selectedRow() > 0) {
        chooseRow(m_list->selectedRow());
        return true;
    }
    // From a filter box the down arrow goes into the list, on its first row.
    if (watched != m_list && key == Qt::Key_Down && m_list->rowCount() > 0) {
        m_list->setFocus(Qt::OtherFocusReason);
        // A row selected earlier is kept, so going back to the boxes and down again does not lose
        // the clerk's place.
        if (m_list->selectedRow() == 0) {
            m_list->setSelectedCell(1, 1);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace reports
