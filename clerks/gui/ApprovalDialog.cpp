/*
 * Asks for a name and a PIN or password and has the clerk store decide whether that person
 * approves the action. The constructor builds the form and sends the "Approve" button to
 * approve(), which can also be called directly. A refusal leaves the dialog open with the reason
 * in the message label; an approval keeps the approver's name and closes the dialog as accepted.
 */
#include "ApprovalDialog.h"

#include "FormParts.h"
#include "controls/Look.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ApprovalDialog)
};

} // namespace

namespace clerks {

ApprovalDialog::ApprovalDialog(ClerkStore& store, Permission action, const QString& clerk,
                               QWidget* parent)
    : QDialog(parent)
    , m_store(store)
    , m_action(action)
    , m_clerk(clerk) {
    setObjectName(QStringLiteral("approvalDialog"));
    setWindowTitle(Text::tr("Manager Approval"));
    controls::paintBackground(this, controls::surfaceColour());
    auto* form = new QFormLayout(this);
    auto* intro = new QLabel(Text::tr("\"%1\" needs a manager's approval. A manager types "
                                      "their name and PIN here.")
                                 .arg(permissionCaption(action)));
    intro->setWordWrap(true);
    form->addRow(intro);
    QStringList managers;
    // When the clerks can't be read the list is just empty; the box is editable, so a name can
    // still be typed.
    for (const Clerk& person : m_store.clerks().value_or(QList<Clerk>())) {
        if (person.role != Role::Clerk) {
            managers.append(person.name);
        }
    }
    m_name = nameBox("approverBox", Text::tr("Manager"), managers);
    m_secret = secretBox("approverSecretBox", Text::tr("Manager's PIN or password"));
    m_message = messageLabel("approvalMessage");
    addCaptioned(form, Text::tr("&Manager:"), m_name);
    addCaptioned(form, Text::tr("&PIN or password:"), m_secret);
    form->addRow(m_message);
    auto* buttons = new QDialogButtonBox;
    auto* approveButton = buttons->addButton(Text::tr("Approve"), QDialogButtonBox::AcceptRole);
    approveButton->setObjectName(QStringLiteral("approveButton"));
    approveButton->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    form->addRow(buttons);
    // The boxes are read at the press. text() returns a copy, so the secret passed on survives the
    // clearing of its box in approve().
    connect(buttons, &QDialogButtonBox::accepted, this,
            [this] { approve(m_name->currentText(), m_secret->text()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setMinimumWidth(380);
}

void ApprovalDialog::approve(const QString& name, const QString& secret) {
    m_secret->clear();
    m_secret->setFocus();
    // A name of spaces counts as missing, but spaces in the secret count as typed.
    if (name.trimmed().isEmpty() || secret.isEmpty()) {
        m_message->setText(Text::tr("Type the manager's name and PIN."));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto approved = m_store.approve(name, secret, m_action, m_clerk);
    QApplication::restoreOverrideCursor();
    if (!approved) {
        m_message->setText(approved.failure().description);
        return;
    }
    // The name comes from the store's answer, not from the box, and is set before accept() so that
    // whoever handles the closing can already read it.
    m_approver = approved->name;
    accept();
}

} // namespace clerks
