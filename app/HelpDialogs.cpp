/*
 * Builds two dialogs: one shows facts about the program and its database and copies them as text,
 * the other lists keyboard shortcuts and narrows them as the user types. Both gather what they
 * show once, in the constructor, so an open dialog does not follow later changes. Widgets are made
 * without a parent and belong to the dialog once its layout takes them in. After that only button
 * clicks and typing do work: Copy uses the text kept in m_details, and the search box calls
 * narrow.
 */
#include "HelpDialogs.h"

#include "controls/Icons.h"
#include "controls/Look.h"
#include "data/Database.h"
#include "data/Schema.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(HelpDialogs)
};

QString databaseInUse(const data::Database& database) {
    const data::ConnectionSettings where = database.where();
    // The two names go in with one arg call, so a %2 inside the database's name is not replaced by
    // the server's. The port is a number and follows in a call of its own.
    return where.backend == data::Backend::Postgres
               ? Text::tr("PostgreSQL database %1 on %2, port %3")
                     .arg(where.databaseName, where.serverName)
                     .arg(where.port)
               : Text::tr("SQLite file %1").arg(where.file);
}

QLabel* heading(const QString& text) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    // Scales the label's own font, so the heading keeps its proportion to the user's font size: 10
    // points become 16.
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    label->setFont(font);
    controls::paintText(label, controls::accentColour());
    return label;
}

} // namespace

namespace app {

AboutDialog::AboutDialog(data::Database& database, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(Text::tr("About Quillbay"));
    // Empty when the version cannot be read; the dialog still opens and says so in that row.
    const std::optional<int> schema = data::storedSchemaVersion(database);
    // One list feeds both the grid and the copied text, so a fact added here appears in both. Its
    // place also goes into the object name, from aboutFact0 for the version to aboutFact4 for the
    // Qt version, so a fact put in the middle renames those after it.
    const QList<std::pair<QString, QString>> facts{
        {Text::tr("Version"), QCoreApplication::applicationVersion()},
        {Text::tr("Licence"), Text::tr("Proprietary; all rights reserved")},
        {Text::tr("Database in use"), databaseInUse(database)},
        {Text::tr("Schema version"),
         schema ? QString::number(*schema) : Text::tr("not readable now")},
        {Text::tr("Qt version"), QString::fromLatin1(qVersion())}};
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(QIcon(QStringLiteral(":/app/org.quillbay.Quillbay.svg")).pixmap(64, 64));
    icon->setAccessibleName(Text::tr("Quillbay's icon"));
    top->addWidget(icon, 0, Qt::AlignTop);
    auto* words = new QVBoxLayout;
    words->addWidget(heading(Text::tr("Quillbay")));
    auto* summary = new QLabel(Text::tr("Sales tickets, inventory and the install schedule for a "
                                        "vehicle equipment shop."));
    summary->setWordWrap(true);
    words->addWidget(summary);
    auto* grid = new QGridLayout;
    QStringList lines{QStringLiteral("Quillbay")};
    for (int row = 0; row < facts.size(); ++row) {
        const auto& [name, value] = facts[row];
        auto* caption = new QLabel(name + u':');
        auto* shown = new QLabel(value);
        shown->setObjectName(QStringLiteral("aboutFact%1").arg(row));
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        shown->setWordWrap(true);
        shown->setAccessibleName(name);
        grid->addWidget(caption, row, 0, Qt::AlignTop);
        grid->addWidget(shown, row, 1);
        lines.append(name + QStringLiteral(": ") + value);
    }
    // The values take the spare width and the captions keep their own.
    grid->setColumnStretch(1, 1);
    words->addLayout(grid);
    top->addLayout(words, 1);
    layout->addLayout(top);
    m_details = lines.join(u'\n');
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The action role neither accepts nor rejects, so copying leaves the dialog open.
    auto* copy = buttons->addButton(Text::tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copyAboutButton"));
    copy->setIcon(controls::programIcon("copy"));
    copy->setToolTip(Text::tr("Copy these details for a support call"));
    connect(copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(m_details); });
    // Close has the reject role, so a click on it arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Measured in characters so that the width grows with the font: at an average of 7 pixels, 70
    // characters make 490.
    setMinimumWidth(fontMetrics().averageCharWidth() * 70);
}

ShortcutsDialog::ShortcutsDialog(const QList<ShortcutEntry>& entries, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("shortcutsDialog"));
    setWindowTitle(Text::tr("Keyboard Shortcuts"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(Text::tr("&Search:"));
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("shortcutSearchBox"));
    m_search->setAccessibleName(Text::tr("Search the shortcuts"));
    m_search->setPlaceholderText(Text::tr("A key, a command or a menu"));
    m_search->setClearButtonEnabled(true);
    // Lets the caption's mnemonic, the letter after the &, move the focus to the search box.
    caption->setBuddy(m_search);
    row->addWidget(caption);
    row->addWidget(m_search, 1);
    layout->addLayout(row);
    // One row an entry, with all three cells filled below; narrow relies on that.
    m_table = new QTableWidget(int(entries.size()), 3);
    m_table->setObjectName(QStringLiteral("shortcutTable"));
    m_table->setAccessibleName(Text::tr("Keyboard shortcuts"));
    m_table->setHorizontalHeaderLabels({Text::tr("Keys"), Text::tr("Command"), Text::tr("Menu")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab then moves on to the next control instead of stepping through the cells.
    m_table->setTabKeyNavigation(false);
    for (int at = 0; at < entries.size(); ++at) {
        const ShortcutEntry& entry = entries[at];
        m_table->setItem(at, 0, new QTableWidgetItem(entry.keys));
        m_table->setItem(at, 1, new QTableWidgetItem(entry.command));
        m_table->setItem(at, 2, new QTableWidgetItem(entry.menu));
    }
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);
    connect(m_search, &QLineEdit::textChanged, this, &ShortcutsDialog::narrow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(fontMetrics().averageCharWidth() * 80, fontMetrics().height() * 30);
}

// Hides rows that do not match instead of removing them, so emptying the box brings them back. The
// whole text must occur within one column, in upper or lower case: ctrl finds Ctrl+S, but ctrl
// save does not match a row that has Ctrl+S under Keys and Save under Command.
void ShortcutsDialog::narrow(const QString& typed) {
    const QString wanted = typed.trimmed();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        // An empty search shows the row without looking at its cells; otherwise the loop ends at
        // the first column that matches.
        bool shown = wanted.isEmpty();
        for (int column = 0; column < 3 && !shown; ++column) {
            // A cell that was never set would give a null item, so a row added to the table must
            // get all three.
            shown = m_table->item(row, column)->text().contains(wanted, Qt::CaseInsensitive);
        }
        m_table->setRowHidden(row, !shown);
    }
}

} // namespace app
