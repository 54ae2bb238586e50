/*
 * Runs the two dialogs that end with a known clerk: one signs in a clerk the store has, the other
 * adds the first owner. What is typed goes through tryTyped() to signIn(), which asks the store
 * and then accepts, shows a message or, when the file is busy, keeps the name and secret in
 * m_waiting. One timer serves both the reading of the names and the waiting sign-in, and
 * tryAgain() stops it once neither is left to do. clerk() and owner() are filled just before
 * accept(), so they are to be read only after the dialog was accepted.
 */
#include "SignInDialog.h"

#include "FormParts.h"
#include "controls/Look.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(SignInDialog)
};

} // namespace

namespace clerks {

SignInDialog::SignInDialog(ClerkStore& store, Mode mode, QWidget* parent)
    : QDialog(parent)
    , m_store(store)
    , m_mode(mode) {
    setObjectName(QStringLiteral("signInDialog"));
    setWindowTitle(mode == Mode::Start ? Text::tr("Quillbay: Sign In") : Text::tr("Switch Clerk"));
    controls::paintBackground(this, controls::surfaceColour());
    auto* form = new QFormLayout(this);
    m_name = nameBox("clerkBox", Text::tr("Clerk"), {});
    m_secret = secretBox("secretBox", Text::tr("PIN or password"));
    m_message = messageLabel("signInMessage");
    m_hint = new QLabel(Text::tr("Choose or type your name, type your PIN or password, then "
                                 "press Enter."));
    m_hint->setObjectName(QStringLiteral("signInHint"));
    m_hint->setWordWrap(true);
    form->addRow(m_hint);
    addCaptioned(form, Text::tr("&Clerk:"), m_name);
    addCaptioned(form, Text::tr("&PIN or password:"), m_secret);
    form->addRow(m_message);
    auto* buttons = new QDialogButtonBox;
    m_signIn = buttons->addButton(Text::tr("Sign In"), QDialogButtonBox::AcceptRole);
    m_signIn->setObjectName(QStringLiteral("signInButton"));
    m_signIn->setDefault(true);
    if (mode == Mode::Start) {
        auto* quit = buttons->addButton(Text::tr("Quit"), QDialogButtonBox::RejectRole);
        quit->setObjectName(QStringLiteral("quitButton"));
    }
    form->addRow(buttons);
    // The button box does not close the dialog by itself: accepted leads to tryTyped(), so a
    // refused try leaves the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &SignInDialog::tryTyped);
    connect(buttons, &QDialogButtonBox::rejected, this, &SignInDialog::reject);
    setMinimumWidth(360);
    m_name->setFocus();
    m_retry = new QTimer(this);
    m_retry->setInterval(1000);
    connect(m_retry, &QTimer::timeout, this, &SignInDialog::tryAgain);
    // Comes last because fillNames() writes to m_message and may start m_retry, so both must exist
    // by now.
    fillNames();
}

// The clerks' names to choose from; while the file is busy the window says so and reads them
// again each second, the clerk meanwhile free to type a name.
void SignInDialog::fillNames() {
    const auto clerks = m_store.clerks();
    if (!clerks) {
        say(clerks.failure().description);
        m_retry->start();
        return;
    }
    // Adding the first item to an empty combo box selects it and overwrites the edit text. What
    // the clerk has typed so far is therefore kept and put back, and an untouched box stays empty.
    const QString typed = m_name->currentText();
    for (const Clerk& clerk : *clerks) {
        m_name->addItem(clerk.name);
    }
    m_name->setEditText(typed);
    // From here on tryAgain() no longer calls fillNames(), which would add each name a second
    // time.
    m_namesRead = true;
    // While a sign-in waits, its busy message stays; otherwise the message of an earlier failed
    // read is taken away.
    if (!m_waiting) {
        say(QString());
    }
}

void SignInDialog::tryAgain() {
    if (!m_namesRead) {
        fillNames();
    }
    if (m_waiting) {
        // m_waiting is emptied before the try, because signIn() fills it again if the file is
        // still busy. The name and secret are values of their own here, so that refill cannot
        // change them during the call.
        const auto [name, secret] = *std::exchange(m_waiting, std::nullopt);
        signIn(name, secret);
    }
    // If the names came in on this tick but the sign-in met a busy file again, m_waiting is full
    // and the timer ticks on; with the names read and m_waiting empty it stops.
    if (m_namesRead && !m_waiting) {
        m_retry->stop();
    }
}

void SignInDialog::showDemoOwner(const QString& name, const QString& pin) {
    // Both values go in with one arg() call, so a "%2" inside the name is not taken for the PIN's
    // place. The line is added to the hint, so a second call would add a second line.
    m_hint->setText(m_hint->text() + u'\n' + Text::tr("Demo shop: %1, PIN %2").arg(name, pin));
    adjustSize();
}

// Escape and the window's close button come through here as well as "Quit", so in Mode::Switch
// they leave the dialog open.
void SignInDialog::reject() {
    // Switching clerks, the windows behind wait for someone to sign in.
    if (m_mode == Mode::Start) {
        QDialog::reject();
    }
}

void SignInDialog::tryTyped() {
    signIn(m_name->currentText(), m_secret->text());
    // A click made "Sign In" the focus's default for a moment; Enter in the boxes goes on
    // signing in once the keyboard is back in them.
    m_signIn->setDefault(true);
}

void SignInDialog::say(const QString& text) {
    m_message->setText(text);
    // The accessible name follows the text, so a screen reader reads the message now shown.
    m_message->setAccessibleName(text);
    // A message of two lines makes the window taller rather than being clipped.
    adjustSize();
}

void SignInDialog::signIn(const QString& name, const QString& secret) {
    // Cleared before any return below, so the secret does not stay in the box whatever the
    // outcome. `secret` is not touched by this: QLineEdit::text() gave tryTyped() a string of its
    // own.
    m_secret->clear();
    // A name of three spaces counts as empty, but a secret of three spaces is tried. The store
    // gets the name untrimmed.
    if (name.trimmed().isEmpty() || secret.isEmpty()) {
        say(Text::tr("Choose your name and type your PIN or password."));
        (name.trimmed().isEmpty() ? static_cast<QWidget*>(m_name) : m_secret)->setFocus();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto tried = m_store.signIn(name, secret);
    // Override cursors stack, so this one is taken off before the branches below, each of which
    // may return.
    QApplication::restoreOverrideCursor();
    m_secret->setFocus();
    // Must come before the general failure below, which shows the error and ends the try without
    // keeping the name and secret.
    if (!tried && tried.failure().kind == data::ErrorKind::Busy) {
        // Signed in as soon as the file is free, without typing it all again.
        m_waiting.emplace(name, secret);
        say(Text::tr("The shop's file is busy: another program is writing to it. You are signed "
                     "in as soon as it is free."));
        m_retry->start();
        return;
    }
    if (!tried) {
        say(tried.failure().description);
        return;
    }
    switch (tried->result) {
    case SignIn::Result::SignedIn:
        m_clerk = tried->clerk;
        accept();
        return;
    case SignIn::Result::Locked:
        // lockedUntil counts seconds since the start of 1970 in UTC and is shown as local time of
        // day, without the date: in a zone one hour ahead of UTC, 3600 reads as 2 o'clock.
        say(Text::tr("Too many wrong tries: %1 can sign in again at %2.")
                .arg(name.trimmed(),
                     QLocale().toString(QDateTime::fromSecsSinceEpoch(tried->lockedUntil).time(),
                                        QLocale::ShortFormat)));
        return;
    case SignIn::Result::Wrong:
        say(Text::tr("That name and PIN do not match. Try again."));
        return;
    }
}

FirstOwnerDialog::FirstOwnerDialog(ClerkStore& store, QWidget* parent)
    : QDialog(parent)
    , m_store(store) {
    setObjectName(QStringLiteral("firstOwnerDialog"));
    controls::paintBackground(this, controls::surfaceColour());
    setWindowTitle(Text::tr("Quillbay: The Shop's Owner"));
    auto* form = new QFormLayout(this);
    auto* intro = new QLabel(
        Text::tr("This shop has no clerks yet. Type the owner's name and a password of at least "
                 "8 characters; the owner then adds the other clerks."));
    intro->setWordWrap(true);
    form->addRow(intro);
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("ownerNameBox"));
    m_name->setAccessibleName(Text::tr("Owner's name"));
    m_name->setMaxLength(50);
    m_password = secretBox("passwordBox", Text::tr("Password"));
    m_repeat = secretBox("repeatBox", Text::tr("Password again"));
    m_message = messageLabel("signInMessage");
    addCaptioned(form, Text::tr("Owner's &name:"), m_name);
    addCaptioned(form, Text::tr("&Password:"), m_password);
    addCaptioned(form, Text::tr("Password &again:"), m_repeat);
    form->addRow(m_message);
    auto* buttons = new QDialogButtonBox;
    auto* create = buttons->addButton(Text::tr("Create Owner"), QDialogButtonBox::AcceptRole);
    create->setObjectName(QStringLiteral("createOwnerButton"));
    create->setDefault(true);
    buttons->addButton(Text::tr("Quit"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("quitButton"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &FirstOwnerDialog::create);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setMinimumWidth(420);
}

void FirstOwnerDialog::create() {
    const QString password = m_password->text();
    // Compared before the boxes are cleared. Both are emptied whatever comes next, so after a
    // mismatch or a refusal the password is typed twice again.
    const bool same = password == m_repeat->text();
    m_password->clear();
    m_repeat->clear();
    if (!same) {
        m_message->setText(Text::tr("The two passwords differ; type them again."));
        m_password->setFocus();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Neither the name nor the password's length is checked here; what the store refuses comes
    // back as a failure, and its description is shown.
    const auto added = m_store.addClerk(m_name->text(), Role::Owner, password);
    QApplication::restoreOverrideCursor();
    if (!added) {
        // The keyboard goes to the name if that is blank, otherwise to the password, which was
        // just cleared.
        m_message->setText(added.failure().description);
        (m_name->text().trimmed().isEmpty() ? m_name : m_password)->setFocus();
        return;
    }
    m_owner = *added;
    accept();
}

} // namespace clerks
