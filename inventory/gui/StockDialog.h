#pragma once

#include "controls/Messages.h"
#include "data/Database.h"
#include "printing/gui/PrintRun.h"

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QVBoxLayout;

namespace inventory {

// What the stock windows share: a heading line, a table of rows, an optional scan box, and a
// row of buttons with "Close" at its end. Numbers are set right; the cells the clerk may type in
// are white, the rest read-only.
class StockDialog : public QDialog {
    Q_OBJECT

public:
    StockDialog(data::Database& database, controls::Messages& messages,
                printing::PrintRun& printRun, const QString& title, QWidget* parent);

    QTableWidget* table() const { return m_table; }
    QLineEdit* scanBox() const { return m_scanBox; }

protected:
    void setColumns(const QStringList& captions, const char* name, const QString& accessibleName);
    // A scan box above the table; Enter hands its text to `scanned` and empties it.
    void addScanBox(const QString& caption, const std::function<void(const QString&)>& scanned);
    QPushButton* addButton(const char* name, const QString& text,
                           const std::function<void()>& clicked);
    void setHeading(const QString& text);
    // A row of controls between the heading and the table.
    void addAboveTable(QLayout* row);
    static QTableWidgetItem* cell(const QString& text, bool number = false, bool editable = false);
    // The whole number typed in a cell: nothing for an empty cell, and a refusal (told) for
    // anything else that is not a whole number from 0 to 100000.
    std::optional<std::optional<qint64>> typedCount(int row, int column, const QString& what);
    void fitColumns();

    data::Database& m_database;
    controls::Messages& m_messages;
    printing::PrintRun& m_printRun;

private:
    QVBoxLayout* m_layout = nullptr;
    QLabel* m_heading = nullptr;
    QLineEdit* m_scanBox = nullptr;
    QTableWidget* m_table = nullptr;
    QHBoxLayout* m_buttons = nullptr;
};

} // namespace inventory
