#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;

namespace reports {

// Asks for the days of the day report: one day, or a range, today's by default.
class DayReportDialog final : public QDialog {
    Q_OBJECT

public:
    explicit DayReportDialog(QWidget* parent = nullptr);

    QDate from() const;
    QDate to() const;

private:
    void keepInOrder(QDateEdit* changed);

    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
};

} // namespace reports
