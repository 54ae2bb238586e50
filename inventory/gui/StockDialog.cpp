/*
 * Builds the frame the stock dialogs share: a heading, optional rows, a table and a line of
 * buttons ending in Close. A derived dialog names its columns and adds its buttons and any scan
 * box, then fills the table with items from cell and calls fitColumns. Later it reads typed
 * quantities back through typedCount, which tells the clerk about a bad one itself. Scans and
 * clicks reach the derived dialog through the functions it hands over.
 */
#include "StockDialog.h"

#include "controls/Look.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(StockDialog)
};

} // namespace

namespace inventory {

StockDialog::StockDialog(data::Database& database, controls::Messages& messages,
                         printing::PrintRun& printRun, const QString& title, QWidget* parent)
    : QDialog(parent)
    , m_database(database)
    , m_messages(messages)
    , m_printRun(printRun) {
    setWindowTitle(title);
    controls::paintBackground(this, controls::surfaceColour());
    setAccessibleName(title);
    m_layout = new QVBoxLayout(this);
    m_heading = new QLabel;
    m_heading->setObjectName(QStringLiteral("stockHeading"));
    m_heading->setFont(controls::boldFont(11));
    m_heading->setWordWrap(true);
    m_layout->addWidget(m_heading);
    m_table = new QTableWidget;
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    // Tab leaves the table for the next control instead of walking through its cells.
    m_table->setTabKeyNavigation(false);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_layout->addWidget(m_table, 1);
    m_buttons = new QHBoxLayout;
    m_buttons->addStretch(1);
    m_layout->addLayout(m_buttons);
    auto* close = new QPushButton(Text::tr("Close"));
    close->setObjectName(QStringLiteral("closeButton"));
    // In a QDialog, Enter in the scan box would otherwise press an auto-default button, and Enter
    // is what ends a scan; addButton turns it off too.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    m_buttons->addWidget(close);
    // A comfortable size that still fits the screen the program is on.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // With 800 by 600 available this gives 720 by 480; with 1920 by 1040 the caps of 900 by 560
    // apply.
    resize(std::min(900, room.width() * 9 / 10), std::min(560, room.height() * 8 / 10));
}

void StockDialog::setColumns(const QStringList& captions, const char* name,
                             const QString& accessibleName) {
    m_table->setColumnCount(static_cast<int>(captions.size()));
    m_table->setHorizontalHeaderLabels(captions);
    m_table->setObjectName(QString::fromLatin1(name));
    m_table->setAccessibleName(accessibleName);
}

void StockDialog::addScanBox(const QString& caption,
                             const std::function<void(const QString&)>& scanned) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(caption);
    m_scanBox = new QLineEdit;
    m_scanBox->setObjectName(QStringLiteral("stockScanBox"));
    m_scanBox->setAccessibleName(controls::spokenCaption(caption));
    m_scanBox->setPlaceholderText(Text::tr("Scan a UPC or type a part number, then Enter"));
    label->setBuddy(m_scanBox);
    row->addWidget(label);
    row->addWidget(m_scanBox, 1);
    addAboveTable(row);
    // The function is captured by value because the parameter may be gone when Enter is pressed.
    // The box is cleared before the call, so it is already empty while the code is handled.
    connect(m_scanBox, &QLineEdit::returnPressed, this, [this, scanned] {
        const QString code = m_scanBox->text().trimmed();
        m_scanBox->clear();
        if (!code.isEmpty()) {
            scanned(code);
        }
    });
}

QPushButton* StockDialog::addButton(const char* name, const QString& text,
                                    const std::function<void()>& clicked) {
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, clicked);
    // The layout ends with the stretch and Close, so count() - 2 is the stretch's place: added
    // buttons line up at the left in call order. For the first one count() is 2 and the index 0.
    m_buttons->insertWidget(m_buttons->count() - 2, button);
    return button;
}

void StockDialog::addAboveTable(QLayout* row) {
    // Each row goes directly above the table, so rows stand below the heading in the order they
    // were added.
    m_layout->insertLayout(m_layout->indexOf(m_table), row);
}

void StockDialog::setHeading(const QString& text) {
    m_heading->setText(text);
}

// The item has no owner until the caller gives it to the table with setItem.
QTableWidgetItem* StockDialog::cell(const QString& text, bool number, bool editable) {
    auto* item = new QTableWidgetItem(text);
    if (number) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable) {
        flags |= Qt::ItemIsEditable;
        item->setToolTip(Text::tr("Type here"));
    } else {
        item->setBackground(controls::readOnlyColour());
    }
    item->setFlags(flags);
    return item;
}

// An empty outer optional means the figure was refused and the clerk told; an empty inner one
// means a blank or absent cell. So "12" gives 12, while "-1", "1.5" and "100001" give std::nullopt
// and make the cell current for retyping.
std::optional<std::optional<qint64>> StockDialog::typedCount(int row, int column,
                                                             const QString& what) {
    const QTableWidgetItem* item = m_table->item(row, column);
    const QString text = item ? item->text().trimmed() : QString();
    if (text.isEmpty()) {
        return std::optional<qint64>();
    }
    bool whole = false;
    const qint64 number = text.toLongLong(&whole);
    if (!whole || number < 0 || number > 100000) {
        m_messages.inform(Text::tr("%1 on row %2 is \"%3\": type a whole number from 0 to "
                                   "100000.")
                              .arg(what)
                              .arg(row + 1)
                              .arg(text));
        m_table->setCurrentCell(row, column);
        return std::nullopt;
    }
    return std::optional<qint64>(number);
}

void StockDialog::fitColumns() {
    // Widths are measured from the cells, so the rows have to be filled before this runs.
    m_table->resizeColumnsToContents();
    const int descriptionColumn = [this] {
        for (int c = 0; c < m_table->columnCount(); ++c) {
            if (m_table->horizontalHeaderItem(c)->text() == u"Description") {
                return c;
            }
        }
        return -1;
    }();
    if (descriptionColumn >= 0) {
        m_table->horizontalHeader()->setSectionResizeMode(descriptionColumn, QHeaderView::Stretch);
    }
}

} // namespace inventory
