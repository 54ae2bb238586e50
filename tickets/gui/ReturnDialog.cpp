/*
 * Shows the returnable lines of one ticket in a table and turns what the clerk types there into a
 * return ticket. load() fills m_lines and the table together, so a table row and a list index mean
 * the same line. startReturn() has typedLines() check the cells, then hands the whole list to the
 * store in one call. The dialog closes only when that gives a ticket number; after a mistake or a
 * failure it stays open for another try.
 */
#include "ReturnDialog.h"

#include "controls/Look.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ReturnDialog)
};

} // namespace

namespace tickets {

namespace {

// The order is that of the header labels set in the constructor, and the table is made with 8
// columns to match. A new column needs all three changed together.
enum Column { What, Part, Description, Sold, Left, Price, TakeBackColumn, Faulty };

QTableWidgetItem* cell(const QString& text, bool number = false, bool editable = false) {
    auto* item = new QTableWidgetItem(text);
    if (number) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // A new table item is editable by default, so the flags are set in full to lock the cells that
    // are only shown.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                   (editable ? Qt::ItemIsEditable : Qt::NoItemFlags));
    if (!editable) {
        item->setBackground(controls::readOnlyColour());
    }
    return item;
}

} // namespace

ReturnDialog::ReturnDialog(data::Database& database, controls::Messages& messages,
                           qint64 originalId, const QString& clerk, QWidget* parent)
    : QDialog(parent)
    , m_store(database)
    , m_messages(messages)
    , m_originalId(originalId)
    , m_clerk(clerk) {
    setObjectName(QStringLiteral("returnDialog"));
    setWindowTitle(Text::tr("Return / Exchange: Ticket %1").arg(originalId));
    controls::paintBackground(this, controls::surfaceColour());
    auto* layout = new QVBoxLayout(this);
    auto* heading =
        new QLabel(Text::tr("Type how many of each line come back (at most what is left), tick "
                            "\"Faulty\" for equipment that does not go back on the shelf, and for "
                            "install work the refund per unit. New goods for an exchange go on the "
                            "return afterwards, as on any ticket."));
    heading->setWordWrap(true);
    layout->addWidget(heading);
    m_table = new QTableWidget(0, 8);
    m_table->setObjectName(QStringLiteral("returnGrid"));
    m_table->setAccessibleName(Text::tr("Lines to take back"));
    m_table->setHorizontalHeaderLabels({Text::tr("Line"), Text::tr("Part Number"),
                                        Text::tr("Description"), Text::tr("Sold"), Text::tr("Left"),
                                        Text::tr("Price / Refund Each"), Text::tr("Take Back"),
                                        Text::tr("Faulty")});
    m_table->verticalHeader()->hide();
    // Tab leaves the table for the buttons instead of walking through its cells.
    m_table->setTabKeyNavigation(false);
    // A key typed (or F2, or a double click) starts the edit; a click on the chosen cell does
    // not, as its editor would open a moment later and swallow a digit typed at once.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    layout->addWidget(m_table, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    auto* start = buttons->addButton(Text::tr("&Start Return"), QDialogButtonBox::AcceptRole);
    start->setObjectName(QStringLiteral("startReturnButton"));
    // The dialog is accepted only with a return made; a result of 0 leaves it open with the
    // clerk's message already given.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (startReturn() > 0) {
            accept();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // At most 900 x 480, less on a small screen: with 800 x 560 available it becomes 720 x 448.
    resize(std::min(900, room.width() * 9 / 10), std::min(480, room.height() * 8 / 10));
    // Comes last because it fills m_table, which must have its columns by then.
    load();
}

// Also runs again after a failed return. Every cell is then replaced by a new one, so quantities,
// refunds and ticks typed before are gone.
void ReturnDialog::load() {
    auto lines = m_store.returnableLines(m_originalId);
    if (!lines) {
        m_messages.tell(lines.failure());
        // The table and m_lines are both left as they were, so they still match row for row.
        return;
    }
    m_lines = std::move(*lines);
    m_table->setRowCount(static_cast<int>(m_lines.size()));
    for (int row = 0; row < m_lines.size(); ++row) {
        const ReturnableLine& line = m_lines[row];
        const bool equipment = line.kind == LineKind::Equipment;
        m_table->setItem(row, What, cell(equipment ? Text::tr("Equipment") : Text::tr("Install")));
        m_table->setItem(row, Part, cell(line.partNumber));
        m_table->setItem(row, Description, cell(line.description));
        m_table->setItem(row, Sold, cell(QString::number(line.sold), true));
        m_table->setItem(row, Left, cell(QString::number(line.left()), true));
        // The price can be typed over only for install work, where typedLines() reads it as the
        // refund per unit.
        m_table->setItem(row, Price, cell(line.price.toText(), true, !equipment));
        // A line with nothing left gets a locked, empty cell, which typedLines() passes over.
        m_table->setItem(row, TakeBackColumn, cell(QString(), true, line.left() > 0));
        auto* faulty = cell(QString());
        if (equipment) {
            // Only equipment gets a check box. Install rows have no check state, which reads as
            // unchecked later.
            faulty->setFlags(faulty->flags() | Qt::ItemIsUserCheckable);
            faulty->setCheckState(Qt::Unchecked);
            faulty->setBackground(QColor(Qt::white));
        }
        m_table->setItem(row, Faulty, faulty);
    }
    m_table->resizeColumnsToContents();
    // Description takes the width the other columns leave over, so this follows the sizing to
    // contents.
    m_table->horizontalHeader()->setSectionResizeMode(Description, QHeaderView::Stretch);
    m_table->setCurrentCell(0, TakeBackColumn);
}

// No value means a cell was refused and the clerk has been told; an empty list means that nothing
// was typed, which is allowed. Callers must keep the two apart.
std::optional<QList<TakeBack>> ReturnDialog::typedLines() {
    QList<TakeBack> taken;
    for (int row = 0; row < m_lines.size(); ++row) {
        const ReturnableLine& line = m_lines[row];
        const QString text = m_table->item(row, TakeBackColumn)->text().trimmed();
        if (text.isEmpty() || text == u"0") {
            continue;
        }
        bool whole = false;
        const qint64 quantity = text.toLongLong(&whole);
        // With 3 left, "3" passes, while "4", "-1" and "2.5" are refused, the last because it does
        // not parse as a whole number. The first bad row ends the check, so one message is shown
        // at a time.
        if (!whole || quantity < 0 || quantity > line.left()) {
            m_messages.inform(Text::tr("Row %1: \"%2\" cannot be taken back; type a whole "
                                       "number from 0 to %3.")
                                  .arg(row + 1)
                                  .arg(text)
                                  .arg(line.left()));
            m_table->setCurrentCell(row, TakeBackColumn);
            return std::nullopt;
        }
        TakeBack back{line.kind, line.lineId, quantity,
                      m_table->item(row, Faulty)->checkState() != Qt::Checked, std::nullopt};
        // Equipment keeps an empty charge; for install work an amount that cannot be read stops
        // the whole return.
        if (line.kind == LineKind::Install) {
            back.charge = data::Money::fromText(m_table->item(row, Price)->text().trimmed());
            if (!back.charge) {
                m_messages.inform(Text::tr("Row %1: the refund each must be an amount like "
                                           "40.00.")
                                      .arg(row + 1));
                return std::nullopt;
            }
        }
        taken.append(back);
    }
    return taken;
}

// Does not close the dialog itself; that is left to the button's handler. A refused cell, a "no"
// to the question and a failure in the store all give 0.
qint64 ReturnDialog::startReturn() {
    const auto taken = typedLines();
    if (!taken) {
        return 0;
    }
    if (taken->isEmpty() &&
        !m_messages.askYesNo(Text::tr("Nothing is taken back. Start the return anyway, for "
                                      "an exchange or a refund typed on it?"))) {
        return 0;
    }
    const auto made = m_store.makeReturn(m_originalId, m_clerk, *taken);
    if (!made) {
        m_messages.tell(made.failure());
        load(); // another workstation may have taken some back meanwhile
        return 0;
    }
    // Set only on success, so returnId() stays 0 until a return exists.
    m_returnId = *made;
    return m_returnId;
}

} // namespace tickets
