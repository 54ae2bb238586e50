#pragma once

#include "controls/Messages.h"
#include "reports/core/TicketHistory.h"

#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace controls {
class Grid;
}

namespace reports {

// "History": finds tickets by customer, vehicle, part or model number or description words,
// dates and status, refilled as the clerk types. The list reads the tickets it shows, newest
// first, a page at a time, however many there are. Enter or a double click on a row asks for
// the ticket to be opened.
class HistoryWindow final : public QWidget {
    Q_OBJECT

public:
    HistoryWindow(data::Database& database, controls::Messages& messages,
                  QWidget* parent = nullptr);

    HistoryFilter filter() const;
    controls::Grid* list() const { return m_list; }
    // Searches again with the filter as it stands.
    void refresh();

Q_SIGNALS:
    void ticketChosen(qint64 ticketId, qint64 customerId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* addBox(const char* name, const QString& caption, int maxLength);
    void buildList();
    void chooseRow(int row);
    void showCount();
    int firstScreen() const;

    TicketHistory m_history;
    controls::Messages& m_messages;
    QLineEdit* m_customer = nullptr;
    QLineEdit* m_year = nullptr;
    QLineEdit* m_make = nullptr;
    QLineEdit* m_model = nullptr;
    QLineEdit* m_item = nullptr;
    QLineEdit* m_from = nullptr;
    QLineEdit* m_to = nullptr;
    QComboBox* m_status = nullptr;
    controls::Grid* m_list = nullptr;
    QLabel* m_count = nullptr;
};

// A date as typed in a filter box: year-month-day, or the short date of the clerk's locale.
// An empty or unreadable text gives no date.
QDate typedDate(const QString& text);

} // namespace reports
