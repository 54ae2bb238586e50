/*
 * Shows the audit trail in a grid, one page at a time, narrowed by the filter boxes. A change in a
 * filter box calls reload(), which empties the grid and reads the first page; scrolling to the
 * bottom calls readMore(), which appends the next one. The two share m_last, the id from which the
 * next page goes on, and m_atEnd, which stops further reading. The constructor has to create the
 * boxes, the grid and the count label before its first reload(), since reading a page uses them
 * all.
 */
#include "AuditWindow.h"

#include "clerks/core/ClerkStore.h"
#include "controls/DayEdit.h"
#include "controls/Look.h"
#include "data/NumberFormat.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(AuditWindow)
};

} // namespace

namespace clerks {

namespace {

// Both the size asked for and the measure of a full page: readMore() takes a shorter page as the
// last.
constexpr int pageRows = 100;

// The order here is the order of the cells in addRow(), which also aligns columns 5 and 6 by
// number; a column added or moved must change in both places.
QStringList columnHeaders() {
    return {Text::tr("When"),        Text::tr("Clerk"),  Text::tr("Approved By"),
            Text::tr("Workstation"), Text::tr("Action"), Text::tr("Ticket"),
            Text::tr("Product"),     Text::tr("Before"), Text::tr("After")};
}

// A row without a ticket or product gets an empty cell rather than a 0.
QString idText(const std::optional<qint64>& id) {
    return id ? QString::number(*id) : QString();
}

// Returns the box with its own type, so that it can be created, named and assigned in one
// expression.
template <typename Box> Box* named(Box* box, const char* name, const QString& accessible) {
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(accessible);
    return box;
}

} // namespace

AuditWindow::AuditWindow(data::Database& database, controls::Messages& messages, QWidget* parent)
    : QDialog(parent)
    , m_database(database)
    , m_messages(messages) {
    setObjectName(QStringLiteral("auditWindow"));
    setWindowTitle(Text::tr("Audit"));
    controls::paintBackground(this, controls::surfaceColour());
    auto* layout = new QVBoxLayout(this);
    buildFilters();
    auto* filters = new QHBoxLayout;
    // Each caption keeps its whole width beside its box, with a gap before the next one.
    const auto add = [&](const QString& caption, QWidget* box) {
        auto* label = new QLabel(caption);
        // The buddy makes Alt and the letter after the & in the caption jump to the box.
        label->setBuddy(box);
        // A short caption such as "To" draws a little wider than it measures (its letters
        // kern): room for its whole ink.
        const QString plain = controls::spokenCaption(caption);
        label->setMinimumWidth(
            std::max(label->sizeHint().width(), label->fontMetrics().boundingRect(plain).width() +
                                                    label->fontMetrics().averageCharWidth()));
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        if (filters->count() > 0) {
            filters->addSpacing(label->fontMetrics().averageCharWidth() * 2);
        }
        filters->addWidget(label);
        filters->addWidget(box);
    };
    add(Text::tr("&From"), m_from);
    add(Text::tr("&To"), m_to);
    add(Text::tr("C&lerk"), m_clerk);
    add(Text::tr("T&icket"), m_ticket);
    add(Text::tr("&Product"), m_product);
    filters->addStretch();
    layout->addLayout(filters);

    m_rows = named(new QTableWidget(0, static_cast<int>(columnHeaders().size())), "auditGrid",
                   Text::tr("Audit trail"));
    m_rows->setHorizontalHeaderLabels(columnHeaders());
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rows->verticalHeader()->hide();
    m_rows->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_rows->horizontalHeader()->setStretchLastSection(true);
    m_rows->setWordWrap(false);
    layout->addWidget(m_rows, 1);
    // Appended rows raise the maximum, so the bar no longer stands at the end and the next page
    // waits until the reader scrolls down again.
    connect(m_rows->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value == m_rows->verticalScrollBar()->maximum()) {
            readMore();
        }
    });

    auto* bottom = new QHBoxLayout;
    m_count = named(new QLabel, "auditCount", Text::tr("Rows shown"));
    bottom->addWidget(m_count, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeAuditButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
    // The size is set before the first reload() because fitColumns() works from the window's
    // width.
    resize(1000, 600);
    reload();
}

void AuditWindow::buildFilters() {
    const QDate today = QDate::currentDate();
    // The range opens seven days back: on the 15th it runs from the 8th to the 15th.
    m_from = named(new QDateEdit(today.addDays(-7)), "auditFromBox", Text::tr("From"));
    m_to = named(new QDateEdit(today), "auditToBox", Text::tr("To"));
    for (QDateEdit* day : {m_from, m_to}) {
        day->setCalendarPopup(true);
        day->setDisplayFormat(controls::shortDateFormat());
        connect(day, &QDateEdit::dateChanged, this, &AuditWindow::reload);
    }
    m_clerk = named(new QComboBox, "auditClerkBox", Text::tr("Clerk"));
    m_clerk->setEditable(true);
    // The first item added becomes the current one, so the blank entry makes the window open with
    // no clerk chosen.
    m_clerk->addItem(QString());
    ClerkStore store(m_database);
    // If the clerks can't be read, only the blank entry is offered; a name can still be typed.
    for (const Clerk& clerk : store.clerks().value_or(QList<Clerk>())) {
        m_clerk->addItem(clerk.name);
    }
    m_clerk->setMinimumContentsLength(14);
    // Connected only after the box is filled: adding items can change the current text, and
    // reload() would then run while the grid and the later boxes are still null.
    connect(m_clerk, &QComboBox::currentTextChanged, this, &AuditWindow::reload);
    m_ticket = named(new QLineEdit, "auditTicketBox", Text::tr("Ticket number"));
    m_product = named(new QLineEdit, "auditProductBox", Text::tr("Product number or part number"));
    for (QLineEdit* box : {m_ticket, m_product}) {
        box->setClearButtonEnabled(true);
        connect(box, &QLineEdit::textChanged, this, &AuditWindow::reload);
    }
}

// Read afresh for each page. Since a change in a box starts again from the first page, the pages
// in the grid belong to the same filter.
AuditFilter AuditWindow::filter() const {
    AuditFilter wanted;
    wanted.from = m_from->date();
    wanted.to = m_to->date();
    wanted.clerk = m_clerk->currentText();
    bool number = false;
    // The flag is false for blank text as well as for text that is no number or too large, so the
    // two are told apart below: "12" asks for ticket 12, "12a" for -1, and a blank box leaves the
    // ticket unset.
    const qint64 ticket = m_ticket->text().trimmed().toLongLong(&number);
    if (number) {
        wanted.ticket = ticket;
    } else if (!m_ticket->text().trimmed().isEmpty()) {
        wanted.ticket = -1; // not a ticket number: nothing matches
    }
    wanted.product = m_product->text();
    return wanted;
}

// The position and the end flag must be cleared before reading; otherwise the new filter would go
// on from the old list's last row, or read nothing after a list that had reached its end.
void AuditWindow::reload() {
    m_rows->setRowCount(0);
    m_last.reset();
    m_atEnd = false;
    readMore();
}

void AuditWindow::readMore() {
    if (m_atEnd) {
        return;
    }
    const auto page = readAudit(m_database, filter(), m_last, pageRows);
    if (!page) {
        // Marked as the end so that further scrolling doesn't repeat the failed read and its
        // message; reload() lifts the mark and tries again.
        m_atEnd = true;
        m_messages.tell(page.failure());
        return;
    }
    // With 37 rows the end is known at once. With exactly 100 it isn't, so one more read follows
    // and may come back empty, which ends the list and leaves m_last as it was.
    m_atEnd = page->size() < pageRows;
    for (const AuditRow& row : *page) {
        addRow(row);
        m_last = row.id;
    }
    // Widths are fitted while the grid holds no more than one page; at 200 rows they stay put, so
    // columns don't jump while the reader scrolls.
    if (m_rows->rowCount() <= pageRows) {
        fitColumns();
    }
    m_count->setText(
        m_atEnd ? Text::tr("%1 rows").arg(m_rows->rowCount())
                : Text::tr("%1 rows so far; scroll on for older ones").arg(m_rows->rowCount()));
    m_count->setAccessibleName(m_count->text()); // the count itself, to a screen reader
}

// Each column as wide as its texts, but none wider than a fifth of the list, so that the values
// before and after a change stay in sight; the whole text is in the cell's tooltip.
void AuditWindow::fitColumns() {
    m_rows->resizeColumnsToContents();
    // Before the window is laid out the viewport may not have its real width, so the window's own,
    // less 40, serves as a floor: at 1000 wide a column may take at least 960 / 5 = 192 pixels.
    const int widest = std::max(m_rows->viewport()->width(), width() - 40) / 5;
    for (int column = 0; column < m_rows->columnCount(); ++column) {
        m_rows->setColumnWidth(column, std::min(m_rows->columnWidth(column), widest));
    }
}

void AuditWindow::addRow(const AuditRow& row) {
    // The count before the insertion is the index of the new last row, so rows keep the order in
    // which they were read.
    const int at = m_rows->rowCount();
    m_rows->insertRow(at);
    const QString cells[] = {row.at,
                             row.clerk,
                             row.approvedBy,
                             row.workstation,
                             auditActionText(row.action),
                             idText(row.ticket),
                             idText(row.product),
                             auditValueText(row.action, row.oldValue),
                             auditValueText(row.action, row.newValue)};
    for (int column = 0; column < static_cast<int>(std::size(cells)); ++column) {
        // The time as every list shows it; to the second in its tooltip.
        auto* item =
            new QTableWidgetItem(column == 0 ? data::dateTimeText(cells[column]) : cells[column]);
        item->setToolTip(cells[column]);
        if (column == 5 || column == 6) {
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        m_rows->setItem(at, column, item);
    }
}

} // namespace clerks
