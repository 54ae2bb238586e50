/*
 * Shows a small form for one payment, a pay type and an amount, and reports the clerk's choice
 * without storing anything itself. The owner calls open with the area to cover, then waits for
 * accepted or cancelled, which come from the two buttons or from Enter and Escape in the amount
 * box. On accepted it reads payType and amountText, which return the text as it stands, unchecked.
 * The panel does not hide itself after either signal, so the owner has to do that.
 */
#include "PaymentPanel.h"

#include "controls/Twips.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sales {

using controls::twips;

PaymentPanel::PaymentPanel(QWidget* parent)
    : QWidget(parent)
    , m_payType(new QComboBox(this))
    , m_amount(new QLineEdit(this)) {
    setObjectName(QStringLiteral("picPayment"));
    // A plain child widget does not paint its palette's Window colour unless it fills its own
    // background, so the tint set below depends on this.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 255));
    setPalette(colours);
    QFont bold = font();
    bold.setBold(true);

    auto* typeCaption = new QLabel(QStringLiteral("Pay Type: "), this);
    typeCaption->setFont(bold);
    typeCaption->setGeometry(twips(200), twips(240), twips(1300), twips(360));
    typeCaption->setBuddy(m_payType);
    m_payType->setObjectName(QStringLiteral("cmdPaytype"));
    m_payType->addItems({QStringLiteral("Cash"), QStringLiteral("Visa"),
                         QStringLiteral("Mastercard"), QStringLiteral("Discover"),
                         QStringLiteral("American Express"), QStringLiteral("Coupon")});
    m_payType->setCurrentIndex(0);
    m_payType->setGeometry(twips(1500), twips(200), twips(3000), twips(420));

    auto* amountCaption = new QLabel(QStringLiteral("Amount:"), this);
    amountCaption->setFont(bold);
    amountCaption->setGeometry(twips(200), twips(800), twips(1300), twips(360));
    amountCaption->setBuddy(m_amount);
    m_amount->setObjectName(QStringLiteral("txtAmount"));
    m_amount->setText(QStringLiteral("00.00"));
    m_amount->setAlignment(Qt::AlignRight);
    m_amount->setGeometry(twips(1500), twips(760), twips(1800), twips(420));
    // Routes the box's key presses through eventFilter, which turns Enter and Escape into the
    // panel's signals.
    m_amount->installEventFilter(this);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdPaymentOK"));
    ok->setGeometry(twips(1500), twips(1350), twips(1300), twips(450));
    connect(ok, &QPushButton::clicked, this, &PaymentPanel::accepted);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdPaymentCancel"));
    cancel->setGeometry(twips(3000), twips(1350), twips(1300), twips(450));
    connect(cancel, &QPushButton::clicked, this, &PaymentPanel::cancelled);
    // Hidden explicitly, so that showing the parent does not bring the panel up with it; only open
    // shows it.
    hide();
}

QString PaymentPanel::payType() const {
    return m_payType->currentText();
}

QString PaymentPanel::amountText() const {
    return m_amount->text();
}

void PaymentPanel::setAmountText(const QString& text) {
    m_amount->setText(text);
}

// The amount and pay type stay as they were last left, so a fresh amount has to be given through
// setAmountText. The text is selected at the end, so the first key typed replaces it.
void PaymentPanel::open(const QRect& area) {
    setGeometry(area);
    show();
    raise();
    m_amount->setFocus(Qt::OtherFocusReason);
    m_amount->selectAll();
}

bool PaymentPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_amount && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Q_EMIT accepted();
            // True stops the key here, so neither the box nor a surrounding dialog acts on it as
            // well.
            return true;
        }
        if (key == Qt::Key_Escape) {
            Q_EMIT cancelled();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace sales
