#pragma once

#include "clerks/core/ClerkStore.h"

#include <QDialog>
#include <optional>
#include <utility>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace clerks {

// The sign-in screen: the clerk picks or types their name and enters their PIN or password.
// A wrong secret or a locked name is said in the dialog itself, and the secret box is cleared.
// At the start "Quit" ends the program; to switch clerks, the dialog stays until someone signs
// in, so the windows behind it wait for the next clerk.
class SignInDialog final : public QDialog {
    Q_OBJECT

public:
    enum class Mode { Start, Switch };
    SignInDialog(ClerkStore& store, Mode mode, QWidget* parent = nullptr);

    // The clerk who signed in, once accepted.
    const Clerk& clerk() const { return m_clerk; }
    // Adds a line naming the demo shop's owner and PIN.
    void showDemoOwner(const QString& name, const QString& pin);
    // Signs in as if the clerk had typed the name and secret and pressed "Sign In".
    void signIn(const QString& name, const QString& secret);

public Q_SLOTS:
    void reject() override;

private:
    void tryTyped();
    void say(const QString& text);
    void fillNames();
    void tryAgain();

    ClerkStore& m_store;
    Mode m_mode;
    Clerk m_clerk;
    QLabel* m_hint = nullptr;
    QComboBox* m_name = nullptr;
    QLineEdit* m_secret = nullptr;
    QPushButton* m_signIn = nullptr;
    QLabel* m_message = nullptr;
    // While the shop's file is busy: the names are read again, and a sign-in tried then is
    // tried again, each second, until the file is free.
    QTimer* m_retry = nullptr;
    bool m_namesRead = false;
    std::optional<std::pair<QString, QString>> m_waiting; // the name and secret tried
};

// The first start of a shop without clerks: the owner's name and password, typed twice.
class FirstOwnerDialog final : public QDialog {
    Q_OBJECT

public:
    explicit FirstOwnerDialog(ClerkStore& store, QWidget* parent = nullptr);

    const Clerk& owner() const { return m_owner; }

private:
    void create();

    ClerkStore& m_store;
    Clerk m_owner;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_repeat = nullptr;
    QLabel* m_message = nullptr;
};

} // namespace clerks
