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

Q_SIGNALS:
    // After every LoadTicket, with the ticket shown (0 for none).
    void ticketLoaded(qint64 ticketId);

private:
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
};

} // namespace sales
