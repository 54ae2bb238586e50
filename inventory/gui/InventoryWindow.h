#pragma once

#include "clerks/core/Roles.h"
#include "controls/Messages.h"
#include "inventory/core/ProductStore.h"
#include "printing/gui/PrintRun.h"

#include <QHash>
#include <QWidget>
#include <array>
#include <memory>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace controls {
class Grid;
class Splitter;
} // namespace controls

namespace inventory {

class BarcodeView;
class StockMovesView;

// The stock list beside the chosen product's record. Every change of a field is written at
// once and shown in the list; "New Item" adds a product, the "Remove" cell removes one, and
// "Print UPC" previews the product's bar-code label. One window, opened from the sales window
// and owned by the program.
class InventoryWindow final : public QWidget {
    Q_OBJECT

public:
    InventoryWindow(data::Database& database, controls::Messages& messages,
                    QWidget* parent = nullptr);
    ~InventoryWindow() override;

    // Reads the whole list again.
    void loadProductList();
    void loadProduct(qint64 productId);
    qint64 currentProductId() const { return m_currentProductId; }
    // The print run labels go through (the program's, or one of the window's own).
    void setPrintRun(printing::PrintRun* printRun) { m_printRun = printRun; }
    // What the clerk may do; an import asks it first.
    void setPermit(clerks::Permit permit) { m_permit = std::move(permit); }
    // Another clerk signed in: the leave given for the product shown was the last clerk's, and
    // is asked again.
    void forgetApprovals() {
        m_editsAllowedFor = 0;
        m_stockAllowedFor = 0;
    }
    // The stock list from and to a CSV file, as the window's Import... and Export... do.
    void importProducts();
    void exportProducts();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildListPane();
    void buildDetailPane();
    void showDetail(bool shown);
    void arrangeListHeader();
    QLineEdit* addField(ProductField field, const char* name, const QString& text, int row,
                        int column);
    void fieldTyped(ProductField field);
    bool askToChange(ProductField field);
    void commitEdits();
    void refreshListRow(qint64 productId);
    void newItem();
    QString removeQuestion(const controls::Grid& grid, int row);
    void commitPartNumber(QLineEdit* box);
    void commitOnHand(QLineEdit* box);
    void leaveField(ProductField field);
    void showStored(ProductField field);
    void writeField(ProductField field, const QString& text);
    bool mayChange(ProductField field);
    void leaveDescription();
    void removeProduct(qint64 productId);
    void chooseSelectedRow();
    void printLabel();
    void drawBarcode();
    void loadSuppliers();
    void writeSupplier();

    ProductStore m_store;
    data::Database& m_database;
    controls::Messages& m_messages;
    clerks::Permit m_permit = [](clerks::Permission) {
        return true;
    };
    std::unique_ptr<printing::PrintRun> m_ownPrintRun;
    printing::PrintRun* m_printRun = nullptr;
    QComboBox* m_stockReason = nullptr;
    QComboBox* m_supplier = nullptr;
    StockMovesView* m_moves = nullptr;
    qint64 m_currentProductId = 0;
    // The product whose fields (or quantity on hand) the clerk was last allowed to change: asked
    // once per product, not on every key.
    qint64 m_editsAllowedFor = 0;
    qint64 m_stockAllowedFor = 0;
    QString m_shownPartNumber; // as stored, while the clerk may be typing a new one
    bool m_asking = false;     // the right to change the product is being asked
    bool m_loading = false;

    controls::Splitter* m_splitter = nullptr;
    QWidget* m_listPane = nullptr;
    QWidget* m_detailPane = nullptr;
    QLabel* m_detailHint = nullptr;
    QLabel* m_listCaption = nullptr;
    QHBoxLayout* m_listButtons = nullptr;
    bool m_listHeaderStacked = false;
    controls::Grid* m_grid = nullptr;
    QPushButton* m_newItem = nullptr;
    std::array<QLineEdit*, 11> m_boxes{}; // by field, all but the description
    QPlainTextEdit* m_description = nullptr;
    BarcodeView* m_barcode = nullptr;
    QPushButton* m_printUpc = nullptr;
};

} // namespace inventory
