#pragma once

#include "controls/Messages.h"
#include "customers/core/CustomerStore.h"

#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace controls {
class Command;
}

namespace customers {

class CustomerSearchPanel;

// What the customer panel offers the program's menus and shortcuts, as its buttons.
struct CustomerCommands {
    controls::Command* lookup = nullptr;      // "Lookup..." (F2)
    controls::Command* newCustomer = nullptr; // "Clear / New"
};

// The customer record panel: shows one customer and writes every change back as soon as a field
// is left. "Clear / New" makes a customer, "Lookup..." finds one through the search panel, and
// every successful load is announced with customerLoad(). The host window owns the panel.
class CustomerRecordPanel final : public QWidget {
    Q_OBJECT

public:
    CustomerRecordPanel(data::Database& database, controls::Messages& messages,
                        QWidget* parent = nullptr);
    ~CustomerRecordPanel() override;

    qint64 customerId() const { return m_customerId; }
    // Stores the id; an id above 0 loads that customer.
    void setCustomerId(qint64 id);
    // Writes the shown record (unless a load is under way).
    void saveCustomer();
    // Makes the panel lower so that the address rows are hidden; showAddress() undoes it.
    void hideAddress();
    void showAddress();
    bool isLoading() const { return m_loading; }
    CustomerSearchPanel* searchPanel() const { return m_find; }
    const CustomerCommands& commands() const { return m_commands; }

Q_SIGNALS:
    void customerLoad(qint64 customerId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeSearchPanel();
    void closeSearch();
    void buildFields();
    void buildPhones();
    void placePhoneBoxes();
    void buildButtons();
    QLineEdit* addBox(const char* name, const QString& spokenName, int maxLength, QRect area);
    void addCaption(const QString& text, QPoint twipsAt, QLineEdit* buddy);
    void loadStates();
    bool loadCustomer(qint64 id);
    void showRecord(const Customer& customer);
    void selectState(const QString& code);
    Customer shownRecord() const;
    void newCustomer();
    void lookup();
    void onSelectCustomer(qint64 id);
    void fieldLeft(QObject* field);
    void onFocusChanged(QWidget* old, QWidget* now);
    QString phoneText(size_t group) const;
    void showPhone(size_t group, const QString& stored);

    CustomerStore m_store;
    controls::Messages& m_messages;
    Customer m_shown; // the record as last shown or saved, to tell what the clerk changed
    QWidget* m_client;
    QLineEdit* m_firstName = nullptr;
    QLineEdit* m_lastName = nullptr;
    std::array<std::array<QLineEdit*, 3>, 3> m_phones{};
    std::array<QRadioButton*, 3> m_preferred{};
    QLineEdit* m_address1 = nullptr;
    QLineEdit* m_address2 = nullptr;
    QLineEdit* m_city = nullptr;
    QComboBox* m_state = nullptr;
    QLineEdit* m_zip = nullptr;
    QLineEdit* m_email = nullptr;
    QLabel* m_updated = nullptr;
    QWidget* m_buttonBar = nullptr;
    CustomerCommands m_commands;
    CustomerSearchPanel* m_find;
    qint64 m_customerId = 0;
    int m_preferPhone = 0;
    int m_fullHeight = 0;
    bool m_loading = false;
    bool m_changed = false;
    bool m_saving = false;
};

} // namespace customers
