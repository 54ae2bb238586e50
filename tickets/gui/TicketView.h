#pragma once

#include "clerks/core/Roles.h"
#include "controls/Messages.h"
#include "tickets/core/TicketStore.h"

#include <QWidget>
#include <array>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

namespace controls {
class Command;
class Grid;
} // namespace controls

namespace tickets {

class LookupPanel;
class PaymentPanel;

// What the ticket view offers the program's menus and shortcuts.
struct TicketCommands {
    controls::Command* finalize = nullptr;  // "Finalize Ticket", as its button
    controls::Command* equipment = nullptr; // the equipment lookup (F4)
    controls::Command* scanBox = nullptr;   // the keyboard to the scan box (F3)
};

// The ticket panel: one ticket's header, vehicle, equipment lines, install lines, payments,
// note and totals. loadTicket() rebuilds it whole from the ticket store after every change;
// the store decides what a closed ticket takes, the panel shows an open ticket editable and a
// closed one read-only. The sales window owns it.
class TicketView final : public QWidget {
    Q_OBJECT

public:
    // `follower` (none: nothing) follows each ticket the view finalizes.
    TicketView(data::Database& database, controls::Messages& messages,
               TicketFollower* follower = nullptr, QWidget* parent = nullptr);

    // The clerk signed in here, named on the tickets they finalize.
    void setClerk(const QString& name) { m_store.setClerk(name); }
    // What the clerk may do; finalizing asks it first.
    void setPermit(clerks::Permit permit) { m_permit = std::move(permit); }

    // Shows the ticket, or blanks and hides the panel for id 0.
    void loadTicket(qint64 ticketId);
    qint64 currentSalesId() const { return m_currentSalesId; }
    bool isLoading() const { return m_loading; }
    const TicketTotals& totals() const { return m_totals; }
    QPushButton* finalizeButton() const { return m_finalize; }
    const TicketCommands& commands() const { return m_commands; }
    // The room kept below "Finalize Ticket" for the window's "Print Ticket" button, which
    // stays usable while a closed ticket's panel is disabled.
    QWidget* printButtonPlace() const { return m_printPlace; }
    // Keeps the totals and the buttons at the foot of the part of the panel in sight: `height`
    // pixels from `top`, in the panel's own places.
    void keepFooterIn(int top, int height);
    // Room at the start of the header row for controls the window lays over the panel.
    void setHeaderIndent(int pixels);
    controls::Grid* equipmentGrid() const { return m_equipment; }
    controls::Grid* installGrid() const { return m_install; }
    controls::Grid* paymentGrid() const { return m_payments; }

    // Fills the lookup grids with what the searches find.
    void searchProducts(const QString& text);
    void searchInstallWork(const QString& text);

Q_SIGNALS:
    // After every loadTicket(), with the ticket shown (0 for none).
    void ticketLoaded(qint64 ticketId);
    // The ticket was finalized (here or at another workstation); the window refreshes its
    // list and shows it again.
    void finalized(qint64 ticketId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showTicket(qint64 ticketId, bool tellFailure);
    void showAfterWrite(const data::Outcome& written);
    void buildEditing();
    void buildCommands();
    QRect overlayArea(const QRect& wanted) const;
    void buildLookups();
    void connectLineGrids();
    void connectWrites();
    void scanEntered();
    void chooseProduct(int row);
    void chooseInstallWork(int row, int column);
    void startCellEdit(controls::Grid* grid, const QStringList& editableKeys, int row, int column,
                       int key, bool* cancel);
    void commitCellEdit(controls::Grid* grid, LineKind kind, int row, int column);
    void takePayment();
    void removeLine(LineKind kind, qint64 lineId);
    void removePayment(qint64 paymentId);
    void writeVehicle(VehicleField field, const QString& text);
    void finalizeTicket();

    void buildHeader();
    void buildGrids();
    void buildTotals();
    void buildFooter();
    void showHeader(const TicketHeader& header);
    void showEquipment(const QList<EquipmentLine>& lines, bool open);
    void showInstalls(const QList<InstallLine>& lines, bool open);
    void showPayments(const QList<Payment>& payments, bool open);
    void showTotals();
    void showOpen(bool open);
    void showPaymentsOffered(bool offered);
    void keepTotalsReadable();
    template <typename Item, typename Fields>
    void fillSearchGrid(controls::Grid* grid, int descriptionColumn, const QList<Item>& found,
                        Fields fields);
    template <typename Item, typename FillRow>
    void fillGrid(controls::Grid* grid, const QList<Item>& items, FillRow fill);

    TicketStore m_store;
    controls::Messages& m_messages;
    clerks::Permit m_permit = [](clerks::Permission) {
        return true;
    };
    qint64 m_currentSalesId = 0;
    bool m_loading = false;
    TicketTotals m_totals;

    QVBoxLayout* m_layout = nullptr;
    void placeFooter();

    QGridLayout* m_totalsLayout = nullptr;
    QWidget* m_footer = nullptr; // the totals and the buttons
    QSpacerItem* m_footerRoom = nullptr;
    int m_footerTop = 0;
    int m_footerAreaHeight = 0;
    QWidget* m_printPlace = nullptr;
    QSpacerItem* m_headerIndent = nullptr;
    QLabel* m_ticketInfo = nullptr;
    QLineEdit* m_year = nullptr;
    QLineEdit* m_make = nullptr;
    QLineEdit* m_model = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_equipmentButton = nullptr;
    QWidget* m_upcStrip = nullptr;
    QLineEdit* m_scan = nullptr;
    QPushButton* m_installButton = nullptr;
    QLabel* m_installTime = nullptr; // the install work's estimated time
    QPushButton* m_paymentButton = nullptr;
    controls::Grid* m_equipment = nullptr;
    controls::Grid* m_install = nullptr;
    controls::Grid* m_payments = nullptr;
    std::array<QLineEdit*, 6> m_totalBoxes{};
    std::array<QLabel*, 6> m_totalCaptions{};
    QLabel* m_taxCaption = nullptr;
    bool m_shownRead = false; // the ticket shown was read, not blanked after a failure
    QPlainTextEdit* m_note = nullptr;
    QPushButton* m_finalize = nullptr;
    TicketCommands m_commands;
    bool m_shownEstimate = false; // the ticket shown is an estimate
    LookupPanel* m_productLookup = nullptr;
    LookupPanel* m_installLookup = nullptr;
    PaymentPanel* m_paymentPanel = nullptr;
    QLineEdit* m_cellEditor = nullptr;
};

} // namespace tickets
