#pragma once

#include <QDialog>
#include <QList>

class QLineEdit;
class QTableWidget;

namespace data {
class Database;
}

namespace app {

// Help → About Quillbay: the program's icon, name and version, its licence, the database in use
// with its schema version and the Qt version; "Copy" puts these on the clipboard for a support
// call.
class AboutDialog final : public QDialog {
    Q_OBJECT

public:
    AboutDialog(data::Database& database, QWidget* parent = nullptr);

    // The details as "Copy" puts them on the clipboard, one per line.
    QString details() const { return m_details; }

private:
    QString m_details;
};

// One command with its keys, as the shortcuts table lists it.
struct ShortcutEntry {
    QString keys;
    QString command;
    QString menu;
};

// Help → Keyboard Shortcuts: every command's keys in a table, narrowed as the clerk types in
// its search box (keys, command or menu).
class ShortcutsDialog final : public QDialog {
    Q_OBJECT

public:
    ShortcutsDialog(const QList<ShortcutEntry>& entries, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }
    QLineEdit* searchBox() const { return m_search; }

private:
    void narrow(const QString& typed);

    QLineEdit* m_search = nullptr;
    QTableWidget* m_table = nullptr;
};

} // namespace app
