#pragma once

#include "TicketTotals.h"
#include "data/Database.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace controls {
class Grid;
}

namespace sales {

class LookupPanel;
class PaymentPanel;

// The ticket panel: one ticket's header, vehicle, equipment lines, install lines, payments,
// note and totals. LoadTicket rebuilds it whole from the database after every change, and
// decides what an open and a closed ticket allow. The sales window owns it.
class TicketView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int designWidth = 14655; // twips
    static constexpr int designHeight = 10800;

    TicketView(data::Database& database, data::Messages& messages, QWidget* parent = nullptr);

    // Shows the ticket, or blanks and hides the panel for id 0.
    void LoadTicket(qint64 ticketId);
    qint64 currentSalesId() const { return m_currentSalesId; }
    bool isLoading() const { return m_loading; }
    const TicketTotals& totals() const { return m_totals; }
    QPushButton* finalizeButton() const { return m_finalize; }
    controls::Grid* equipmentGrid() const { return m_equipment; }
    controls::Grid* installGrid() const { return m_install; }
    controls::Grid* paymentGrid() const { return m_payments; }

    // Adds a line to the shown ticket: kind "BARCODE" finds a product by its bar code,
    // "LABORID" a price-list row by id (charging its priceColumn, "OURS" or "COG"), and any
    // other kind a product by id. Nothing is added when nothing is found.
    void AddTicketLine(const QString& idText, const QString& kind, const QString& priceColumn = {});
    void SearchProduct(const QString& text);
    void SearchLabor(const QString& text);
    void RemoveSalesItem(qint64 lineId);
    void RemoveSalesLabor(qint64 lineId);
    void RemovePayment(qint64 paymentId);
    // Closes the ticket and takes its equipment off the stock, all or nothing.
    bool CloseTicket(qint64 ticketId);

Q_SIGNALS:
    // After every LoadTicket, with the ticket shown (0 for none).
    void ticketLoaded(qint64 ticketId);
    // The ticket was finalized; the window refreshes its list and shows it again.
    void finalized(qint64 ticketId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildEditing();
    void buildLookups();
    void connectLineGrids();
    void connectWrites();
    void scanEntered();
    void chooseLabor(int row, int column);
    void startCellEdit(controls::Grid* grid, const QStringList& editableKeys, int row, int column,
                       int key, bool* cancel);
    void commitCellEdit(controls::Grid* grid, const QString& table, int row, int column);
    void takePayment();
    void writeVehicle(const char* column, const QString& text);
    void finalizeTicket();
    bool addEquipmentLine(const data::RecordSet& product);
    bool addInstallLine(const data::RecordSet& labour, const QString& priceColumn);
    void fillSearchGrid(controls::Grid* grid, data::RecordSet& rows, bool labour);

    void buildHeader();
    void buildGrids();
    void buildTotals();
    void buildFooter();
    bool loadHeader(qint64 ticketId, QString& status);
    bool loadEquipment(qint64 ticketId, bool open);
    bool loadInstalls(qint64 ticketId, bool open);
    bool loadPayments(qint64 ticketId, bool open);
    void showTotals();
    void showOpen(bool open);
    std::optional<data::RecordSet> reportedLines(std::optional<data::RecordSet> rows);
    template <typename FillRow>
    bool fillGrid(controls::Grid* grid, std::optional<data::RecordSet> rows, FillRow fill);

    data::Database& m_database;
    data::Messages& m_messages;
    qint64 m_currentSalesId = 0;
    bool m_loading = false;
    TicketTotals m_totals;

    QLabel* m_ticketInfo = nullptr;
    QLineEdit* m_year = nullptr;
    QLineEdit* m_make = nullptr;
    QLineEdit* m_model = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_equipmentButton = nullptr;
    QWidget* m_upcStrip = nullptr;
    QLineEdit* m_scan = nullptr;
    QPushButton* m_installButton = nullptr;
    QPushButton* m_paymentButton = nullptr;
    controls::Grid* m_equipment = nullptr;
    controls::Grid* m_install = nullptr;
    controls::Grid* m_payments = nullptr;
    std::array<QLineEdit*, 6> m_totalBoxes{};
    QPlainTextEdit* m_note = nullptr;
    QPushButton* m_finalize = nullptr;
    LookupPanel* m_productLookup = nullptr;
    LookupPanel* m_laborLookup = nullptr;
    PaymentPanel* m_paymentPanel = nullptr;
    QLineEdit* m_cellEditor = nullptr;
};

} // namespace sales
