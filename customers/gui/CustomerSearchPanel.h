#pragma once

#include "controls/Messages.h"
#include "customers/core/CustomerStore.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace controls {
class Grid;
}

namespace customers {

// The customer search panel: three filter boxes (last name, first name, phone) over a list of
// customers. Every change of a box runs one query for the customers whose fields begin with the
// boxes' texts, so a customer added at another workstation shows at the next keystroke. A
// double-click (or Enter) on a row chooses that customer. The host owns the panel.
class CustomerSearchPanel final : public QWidget {
    Q_OBJECT

public:
    CustomerSearchPanel(data::Database& database, controls::Messages& messages,
                        QWidget* parent = nullptr);

    // Lists every customer, whatever the boxes hold, until the next change of a box.
    void listAllCustomers();
    // Empties the name boxes, then fills them; each change filters as if typed.
    void setFilter(const QString& lastName, const QString& firstName);

    // The customer of the row last chosen with a mouse release.
    qint64 customerId() const { return m_customerId; }
    void setCustomerId(qint64 id) { m_customerId = id; }

Q_SIGNALS:
    void selectCustomer(qint64 customerId);
    // Esc: the clerk leaves the search without choosing.
    void cancelled();
    void selectionChange(int row, int column, qint64 customerId);
    void dblClick(int row, int column);
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y,
                   bool* doDefault);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrid();
    void buildFilterBoxes();
    void layOutFilterBoxes(int labelGapTwips);
    void applyFilter();
    void showCustomers(const CustomerFilter& filter);
    void sortByColumn(int column);
    void onColumnWidthChanging(int column, int width);
    void chooseRow(int row, int column);
    qint64 idOfRow(int row) const;
    void showBanner(bool shown);

    CustomerStore m_store;
    controls::Messages& m_messages;
    QWidget* m_shadow;
    QWidget* m_inner;
    std::array<QLineEdit*, 3> m_boxes{};
    QLabel* m_hint;
    controls::Grid* m_grid;
    QPushButton* m_banner;
    qint64 m_customerId = 0;
    CustomerFilter m_shownFilter;
    CustomerOrder m_order = CustomerOrder::Added;
    bool m_descending = false;
};

} // namespace customers
