/*
 * Builds a small entry form for one payment and reports what the clerk decides. It neither checks
 * the amount nor stores anything: OK or Enter emits accepted, Cancel or Escape emits cancelled.
 * The owner sets the amount before open(), reads payType() and amountText() after accepted, and
 * hides the panel itself in both cases.
 */
#include "PaymentPanel.h"

#include "controls/Look.h"
#include "controls/Twips.h"
#include "tickets/core/PaymentKinds.h"
#include "tickets/core/Returns.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(PaymentPanel)
};

} // namespace

namespace tickets {

using controls::pixelsFromTwips;

PaymentPanel::PaymentPanel(QWidget* parent)
    : QWidget(parent)
    , m_payType(new QComboBox(this))
    , m_amount(new QLineEdit(this)) {
    setObjectName(QStringLiteral("paymentPanel"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, controls::paneColour());
    setPalette(colours);
    QFont bold = font();
    bold.setBold(true);

    auto* typeCaption = new QLabel(Text::tr("Pay Type: "), this);
    typeCaption->setFont(bold);
    typeCaption->setBuddy(m_payType);
    m_payType->setObjectName(QStringLiteral("payTypeBox"));
    // Each entry shows the translated text but carries the kind itself as its data, so what
    // payType() returns does not depend on the language.
    for (const QString& kind : paymentKinds()) {
        m_payType->addItem(paymentKindText(kind), kind);
    }
    m_payType->setCurrentIndex(0);
    m_payType->setMinimumWidth(pixelsFromTwips(3000));

    auto* amountCaption = new QLabel(Text::tr("Amount:"), this);
    amountCaption->setFont(bold);
    amountCaption->setBuddy(m_amount);
    m_amount->setObjectName(QStringLiteral("amountBox"));
    m_amount->setText(QStringLiteral("00.00"));
    m_amount->setAlignment(Qt::AlignRight);
    m_amount->setMinimumWidth(pixelsFromTwips(1800));
    // The filter watches the amount box alone; Enter and Escape in the pay type box are not turned
    // into signals.
    m_amount->installEventFilter(this);

    auto* ok = new QPushButton(Text::tr("OK"), this);
    ok->setObjectName(QStringLiteral("paymentOkButton"));
    ok->setMinimumWidth(pixelsFromTwips(1300));
    connect(ok, &QPushButton::clicked, this, &PaymentPanel::accepted);
    auto* cancel = new QPushButton(Text::tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("paymentCancelButton"));
    cancel->setMinimumWidth(pixelsFromTwips(1300));
    connect(cancel, &QPushButton::clicked, this, &PaymentPanel::cancelled);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(pixelsFromTwips(200), pixelsFromTwips(200), pixelsFromTwips(200),
                               pixelsFromTwips(200));
    layout->addWidget(typeCaption, 0, 0);
    layout->addWidget(m_payType, 0, 1, 1, 2);
    layout->addWidget(amountCaption, 1, 0);
    layout->addWidget(m_amount, 1, 1, 1, 2, Qt::AlignLeft);
    layout->addWidget(ok, 2, 1);
    layout->addWidget(cancel, 2, 2);
    layout->setColumnStretch(3, 1);
    // A child widget would otherwise appear together with its parent; this one waits for open().
    hide();
}

QString PaymentPanel::payType() const {
    return m_payType->currentData().toString();
}

QString PaymentPanel::amountText() const {
    return m_amount->text();
}

void PaymentPanel::setAmountText(const QString& text) {
    m_amount->setText(text);
}

void PaymentPanel::open(const QRect& area) {
    // The area is a minimum, not a limit: its top left corner is kept, but each side grows to the
    // size hint. With a hint of 300 x 120, an area of 200 x 150 becomes 300 x 150, so the buttons
    // are not cut off.
    setGeometry(QRect(area.topLeft(), sizeHint().expandedTo(area.size())));
    show();
    raise();
    m_amount->setFocus(Qt::OtherFocusReason);
    // With the whole amount selected, the first digit typed replaces the proposed one.
    m_amount->selectAll();
}

bool PaymentPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_amount && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Q_EMIT accepted();
            // True ends the key here; passed on, it would also be handled by the line edit and
            // perhaps by the window around it.
            return true;
        }
        if (key == Qt::Key_Escape) {
            Q_EMIT cancelled();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tickets
