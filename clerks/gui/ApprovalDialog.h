#pragma once

#include "clerks/core/ClerkStore.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace clerks {

// A manager's approval of one action, asked on the spot: their name and PIN. A wrong PIN, or a
// person whose role may not approve the action, is said in the dialog; "Cancel" leaves the
// action undone. Every try is recorded in the audit trail.
class ApprovalDialog final : public QDialog {
    Q_OBJECT

public:
    ApprovalDialog(ClerkStore& store, Permission action, const QString& clerk,
                   QWidget* parent = nullptr);

    // Approves as if the name and PIN had been typed and "Approve" pressed.
    void approve(const QString& name, const QString& secret);
    // Who approved, once accepted.
    const QString& approver() const { return m_approver; }

private:
    ClerkStore& m_store;
    Permission m_action;
    QString m_clerk;
    QString m_approver;
    QComboBox* m_name = nullptr;
    QLineEdit* m_secret = nullptr;
    QLabel* m_message = nullptr;
};

} // namespace clerks
