/*
 * Runs a stock count in a dialog: loads the products of a category, collects a figure for each by
 * typing or scanning, and writes the differences once the clerk agrees. m_lines and the table are
 * filled together by load(), and a row number means the same product in both; scanned() and
 * reviewAndApply() rely on that. The figures stay in the table's cells until the review copies
 * them into a list of their own, so m_lines keeps what was read.
 */
#include "CountDialog.h"

#include "inventory/documents/StockDocuments.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(CountDialog)
};

} // namespace

namespace inventory {

namespace {

// The order must match the headings given to setColumns in the constructor.
enum Column { Part, Model, Description, OnHand, Counted };

} // namespace

CountDialog::CountDialog(data::Database& database, controls::Messages& messages,
                         printing::PrintRun& printRun, QWidget* parent)
    : StockDialog(database, messages, printRun, Text::tr("Count Stock"), parent) {
    setObjectName(QStringLiteral("countDialog"));
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(Text::tr("C&ategory:"));
    m_category = new QComboBox;
    m_category->setObjectName(QStringLiteral("countCategoryBox"));
    m_category->setAccessibleName(Text::tr("Category to count"));
    label->setBuddy(m_category);
    // The empty string as item data is what load() passes on for a count of the whole stock.
    m_category->addItem(Text::tr("All products"), QString());
    if (const auto categories = readCategories(database)) {
        for (const QString& category : *categories) {
            m_category->addItem(category, category);
        }
    }
    row->addWidget(label);
    row->addWidget(m_category, 1);
    addAboveTable(row);
    addScanBox(Text::tr("&Scan:"), [this](const QString& code) { scanned(code); });
    setColumns({Text::tr("Part Number"), Text::tr("Model"), Text::tr("Description"),
                Text::tr("On Hand"), Text::tr("Counted")},
               "countGrid", Text::tr("Products to count"));
    addButton("printCountSheetButton", Text::tr("&Print Count Sheet..."), [this] { printSheet(); });
    addButton("applyCountButton", Text::tr("Review and &Apply..."), [this] { reviewAndApply(); });
    // activated comes from the clerk's own choice and not from setCurrentIndex, so chooseCategory
    // has to call load() itself.
    connect(m_category, &QComboBox::activated, this, [this] { load(); });
    load();
}

void CountDialog::chooseCategory(const QString& category) {
    // findData gives -1 for an unknown category, which becomes 0, the "All products" entry.
    m_category->setCurrentIndex(std::max(0, m_category->findData(category)));
    load();
}

// Fills the table afresh, with the "Counted" cells empty, so figures entered before are dropped.
// When the read fails it returns before touching m_lines or the table, and the two still match.
void CountDialog::load() {
    auto lines = readCountSheet(m_database, m_category->currentData().toString());
    if (!lines) {
        m_messages.tell(lines.failure());
        return;
    }
    m_lines = std::move(*lines);
    setHeading(Text::tr("%1 products. Type the figure found in \"Counted\", or scan each "
                        "unit; a product left empty is not changed.")
                   .arg(m_lines.size()));
    const QLocale locale;
    table()->setRowCount(static_cast<int>(m_lines.size()));
    for (int row = 0; row < m_lines.size(); ++row) {
        const CountLine& line = m_lines[row];
        table()->setItem(row, Part, cell(line.partNumber));
        table()->setItem(row, Model, cell(line.modelNumber));
        table()->setItem(row, Description, cell(line.description));
        table()->setItem(row, OnHand, cell(locale.toString(line.onHand), true));
        table()->setItem(row, Counted, cell(QString(), true, true));
    }
    fitColumns();
}

void CountDialog::scanned(const QString& code) {
    for (int row = 0; row < m_lines.size(); ++row) {
        const CountLine& line = m_lines[row];
        if (line.barcode == code || line.partNumber == code) {
            QTableWidgetItem* counted = table()->item(row, Counted);
            // An empty cell reads as 0, so the first scan gives 1; a typed 12 becomes 13 with the
            // next unit scanned.
            counted->setText(QString::number(counted->text().toLongLong() + 1));
            table()->setCurrentCell(row, Counted);
            table()->scrollToItem(counted);
            return;
        }
    }
    m_messages.inform(Text::tr("No product on this count has the code %1; the counts are "
                               "as they were.")
                          .arg(code));
}

std::optional<int> CountDialog::reviewAndApply() {
    QList<CountLine> counted = m_lines;
    for (int row = 0; row < counted.size(); ++row) {
        // One refused figure ends the whole review before anything is written, and the table keeps
        // what was typed.
        const auto typed = typedCount(row, Counted, Text::tr("The figure counted"));
        if (!typed) {
            return std::nullopt;
        }
        counted[row].counted = *typed;
    }
    const QList<CountLine> differences = countDifferences(counted);
    if (differences.isEmpty()) {
        m_messages.inform(Text::tr("Every figure counted agrees with the quantity on hand: "
                                   "nothing to change."));
        return 0;
    }
    QStringList changes;
    // Keeps the question short enough to read: with 30 differences it lists 25 and adds "and 5
    // more". All 30 are still handed to applyCount.
    for (const CountLine& line : differences.mid(0, 25)) {
        changes.append(QStringLiteral("%1: %2 \u2192 %3")
                           .arg(line.partNumber)
                           .arg(line.onHand)
                           .arg(*line.counted));
    }
    if (differences.size() > 25) {
        changes.append(Text::tr("and %1 more").arg(differences.size() - 25));
    }
    if (!m_messages.askYesNo(Text::tr("These quantities on hand change:\n%1\n\nWrite them?")
                                 .arg(changes.join(u'\n')))) {
        return std::nullopt;
    }
    const auto applied = applyCount(m_database, differences);
    if (!applied) {
        m_messages.tell(applied.failure());
        return std::nullopt;
    }
    m_messages.inform(Text::tr("The count is written: %1 products changed.").arg(*applied));
    // Reads the sheet again so that "On Hand" shows the new quantities and the counted figures are
    // cleared, ready for another count.
    load();
    return *applied;
}

void CountDialog::printSheet() {
    m_printRun.preview(countSheetJob(m_lines, m_category->currentData().toString(),
                                     shop::ShopSettingsStore(m_database).read(),
                                     QDateTime::currentDateTime()));
}

} // namespace inventory
