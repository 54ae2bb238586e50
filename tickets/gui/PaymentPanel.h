#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace tickets {

// The payment entry panel laid over the payments grid: a pay type and an amount, with "OK"
// and "Cancel". The pay type chosen stays for the next payment. The ticket panel owns it.
class PaymentPanel final : public QWidget {
    Q_OBJECT

public:
    explicit PaymentPanel(QWidget* parent);

    QString payType() const;
    QString amountText() const;
    void setAmountText(const QString& text);
    void open(const QRect& area);

Q_SIGNALS:
    void accepted();
    void cancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* m_payType;
    QLineEdit* m_amount;
};

} // namespace tickets
