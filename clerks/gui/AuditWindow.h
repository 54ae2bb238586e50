#pragma once

#include "clerks/core/AuditLog.h"
#include "controls/Messages.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace clerks {

// The audit trail for the owner and managers: newest first, filtered by days, clerk, ticket and
// product as they are typed; scrolling to the end reads the next hundred rows.
class AuditWindow final : public QDialog {
    Q_OBJECT

public:
    AuditWindow(data::Database& database, controls::Messages& messages, QWidget* parent = nullptr);

    // Reads the first page again for the filters as they stand.
    void reload();

private:
    void buildFilters();
    void readMore();
    void fitColumns();
    void addRow(const AuditRow& row);
    AuditFilter filter() const;

    data::Database& m_database;
    controls::Messages& m_messages;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QComboBox* m_clerk = nullptr;
    QLineEdit* m_ticket = nullptr;
    QLineEdit* m_product = nullptr;
    QTableWidget* m_rows = nullptr;
    QLabel* m_count = nullptr;
    std::optional<qint64> m_last; // the oldest row shown
    bool m_atEnd = false;
};

} // namespace clerks
