/*
 * Works the sign-in, first-owner, approval and clerk-list windows with keys and clicks, then
 * checks the message shown, how the dialog ended and what the database recorded. Each test has a
 * new database with a store on it, and adds the clerks it needs through that store before it opens
 * a window. Widgets are found by object name, so those names are part of what the tests depend on.
 * Messages outside the dialogs land in the test database's messages object, which keeps the texts
 * shown and holds prepared yes-or-no answers.
 */
#include "clerks/gui/ApprovalDialog.h"
#include "clerks/gui/ClerksWindow.h"
#include "clerks/gui/IdleLock.h"
#include "clerks/gui/Session.h"
#include "clerks/gui/SignInDialog.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using clerks::SignInDialog;
using testsupport::TestDatabase;

// The sign-in screen and the first start's owner, used as a clerk uses them.
class SignInTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void signsInOnlyWithTheRightPin();
    void signsInWithEnterAfterAClickOnSignIn();
    void saysWhatToTypeAndShowsALongMessageWhole();
    void signsInOnceABusyFileIsFree();
    void waitsForTheNextClerkWhenSwitching();
    void makesTheOwnerAtTheFirstStart();
    void asksAManagerForWhatTheRoleMayNotDo();
    void locksAfterTheIdleTimeOnly();
    void letsTheOwnerKeepTheClerks();

private:
    // Looks through all descendants by object name and gives null when there is none. Most callers
    // use the result directly, so a renamed widget crashes the test; the quitButton check relies
    // on the null.
    template <typename Widget> static Widget* child(QWidget& parent, const char* name) {
        return parent.findChild<Widget*>(QLatin1String(name));
    }
    // The sign-in and the first-owner dialogs both name their message label "signInMessage", so
    // this serves either.
    static QString message(QWidget& dialog) {
        return child<QLabel>(dialog, "signInMessage")->text();
    }

    // Destroyed after the store, which is declared below it and works on its database.
    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<clerks::ClerkStore> m_store;
};

void SignInTest::init() {
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    // No clock is passed here, unlike in the store's own tests, so these tests cannot move the
    // time.
    m_store = std::make_unique<clerks::ClerkStore>(m_test->database());
}

void SignInTest::cleanup() {
    m_store.reset();
    m_test.reset();
}

void SignInTest::signsInOnlyWithTheRightPin() {
    QVERIFY(m_store->addClerk("Carla Clerk", clerks::Role::Clerk, "3000"));
    SignInDialog dialog(*m_store, SignInDialog::Mode::Start);
    dialog.show();
    QCOMPARE(child<QComboBox>(dialog, "clerkBox")->count(), 1);
    // Calls the dialog's own slot with no PIN: it has to ask for one rather than report a
    // mismatch.
    dialog.signIn("Carla Clerk", "");
    QVERIFY(message(dialog).contains("type your PIN"));
    // Typed in lower case; the dialog must still end with the clerk's stored name.
    child<QComboBox>(dialog, "clerkBox")->setEditText("carla clerk");
    QTest::keyClicks(child<QLineEdit>(dialog, "secretBox"), "1111");
    QTest::keyClick(child<QLineEdit>(dialog, "secretBox"), Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QVERIFY(message(dialog).contains("do not match"));
    // The box must be empty because the next keys are added to whatever it holds: a leftover
    // "1111" would make the right PIN "11113000".
    QVERIFY(child<QLineEdit>(dialog, "secretBox")->text().isEmpty());
    QTest::keyClicks(child<QLineEdit>(dialog, "secretBox"), "3000");
    QTest::keyClick(child<QLineEdit>(dialog, "secretBox"), Qt::Key_Return);
    // The dialog was opened with show and not exec, so the outcome is read from result afterwards.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.clerk().name, "Carla Clerk");
}

// A click on "Sign In" with the boxes still empty leaves Enter signing in, as it did before.
void SignInTest::signsInWithEnterAfterAClickOnSignIn() {
    QVERIFY(m_store->addClerk("Carla Clerk", clerks::Role::Clerk, "3000"));
    SignInDialog dialog(*m_store, SignInDialog::Mode::Start);
    dialog.show();
    // Focus and clicks need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(child<QPushButton>(dialog, "signInButton"), Qt::LeftButton);
    QVERIFY(message(dialog).contains("type your PIN"));
    child<QComboBox>(dialog, "clerkBox")->setEditText("Carla Clerk");
    auto* secret = child<QLineEdit>(dialog, "secretBox");
    secret->setFocus();
    QTest::keyClicks(secret, "3000");
    QTest::keyClick(secret, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// The window says what to type (and, in the demo shop, who to sign in as); the lock-out's two
// lines make it taller instead of being clipped.
void SignInTest::saysWhatToTypeAndShowsALongMessageWhole() {
    QVERIFY(m_store->addClerk("Carla Clerk With A Rather Long Name", clerks::Role::Clerk, "3000"));
    SignInDialog dialog(*m_store, SignInDialog::Mode::Start);
    // Set before the window is shown; the hint must then carry both the general advice and this
    // owner.
    dialog.showDemoOwner("Olivia Owner", "1000");
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QString hint = child<QLabel>(dialog, "signInHint")->text();
    QVERIFY(hint.contains("PIN or password"));
    QVERIFY(hint.contains("Demo shop: Olivia Owner, PIN 1000"));
    // Stops as soon as the lock-out message appears. The limit of 20 keeps the loop from running
    // forever if it never does, and the check after it then fails.
    for (int i = 0; i < 20 && !message(dialog).startsWith("Too many"); ++i) {
        dialog.signIn("Carla Clerk With A Rather Long Name", "1111");
    }
    QVERIFY(message(dialog).startsWith("Too many"));
    // The layout answers a changed text through posted events, so the sizes are right only after
    // these have run.
    QApplication::processEvents();
    auto* shown = child<QLabel>(dialog, "signInMessage");
    // heightForWidth is the height the wrapped text needs at the label's present width; anything
    // less would cut off a line.
    QVERIFY(shown->height() >= shown->heightForWidth(shown->width()));
    auto* button = child<QPushButton>(dialog, "signInButton");
    // The button's corner is mapped into the dialog's coordinates so the two edges can be
    // compared: the label must end above the button.
    QVERIFY(shown->geometry().bottom() < button->mapTo(&dialog, QPoint()).y());
}

// Another program holds the shop's file: the window says so at once, and a sign-in tried then
// goes through by itself once the file is free.
void SignInTest::signsInOnceABusyFileIsFree() {
    if (m_test->database().backend() != data::Backend::Sqlite) {
        QSKIP("only the embedded file is held by another program's lock");
    }
    QVERIFY(m_store->addClerk("Carla Clerk", clerks::Role::Clerk, "3000"));
    // The shop's own connection is closed so that it does not stand in the way of the exclusive
    // lock, and so that the dialog has to open the file while it is held.
    m_test->database().close();
    m_test->database().setBusyWait(0);
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "holder");
        holder.setDatabaseName(m_test->settings().value.file);
        QVERIFY(holder.open());
        // Holds the file until the ROLLBACK below. The dialog cannot even read the names, which is
        // why its list is empty.
        QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE"));
        SignInDialog dialog(*m_store, SignInDialog::Mode::Start);
        dialog.show();
        QVERIFY(message(dialog).contains("busy"));
        QCOMPARE(child<QComboBox>(dialog, "clerkBox")->count(), 0);
        // The name is given although the list is empty; the dialog has to keep name and PIN for a
        // later try.
        dialog.signIn("Carla Clerk", "3000");
        QVERIFY(message(dialog).contains("as soon as it is free"));
        QCOMPARE(dialog.result(), 0);
        QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
        // Runs the event loop for up to five seconds. Nothing calls signIn again, so only the
        // dialog's own retry can bring this result.
        QTRY_COMPARE_WITH_TIMEOUT(dialog.result(), int(QDialog::Accepted), 5000);
        QCOMPARE(dialog.clerk().name, "Carla Clerk");
        // The list that could not be read at first has been filled as well.
        QCOMPARE(child<QComboBox>(dialog, "clerkBox")->count(), 1);
        holder.close();
    }
    // Qt wants no QSqlDatabase copy left when a connection is removed, hence the inner block that
    // ends holder's life first.
    QSqlDatabase::removeDatabase("holder");
}

void SignInTest::waitsForTheNextClerkWhenSwitching() {
    QVERIFY(m_store->addClerk("Carla Clerk", clerks::Role::Clerk, "3000"));
    SignInDialog switching(*m_store, SignInDialog::Mode::Switch);
    switching.show();
    // When switching there is no way out but signing in: no quit button, and Escape leaves the
    // window open. At the start, Escape rejects the dialog.
    QVERIFY(!child<QPushButton>(switching, "quitButton"));
    QTest::keyClick(&switching, Qt::Key_Escape);
    QVERIFY(switching.isVisible());
    SignInDialog starting(*m_store, SignInDialog::Mode::Start);
    starting.show();
    QTest::keyClick(&starting, Qt::Key_Escape);
    QCOMPARE(starting.result(), int(QDialog::Rejected));
}

void SignInTest::makesTheOwnerAtTheFirstStart() {
    clerks::FirstOwnerDialog dialog(*m_store);
    dialog.show();
    // setText replaces what the last attempt left, so the same open dialog can be used for all
    // three.
    const auto create = [&](const char* name, const char* password, const char* repeat) {
        child<QLineEdit>(dialog, "ownerNameBox")->setText(name);
        child<QLineEdit>(dialog, "passwordBox")->setText(password);
        child<QLineEdit>(dialog, "repeatBox")->setText(repeat);
        QTest::mouseClick(child<QPushButton>(dialog, "createOwnerButton"), Qt::LeftButton);
    };
    // The last two digits are swapped in the repeat, a typical slip; the dialog must compare the
    // two before it stores anything.
    create("Olga Ortiz", "counter-2026", "counter-2062");
    QVERIFY(message(dialog).contains("differ"));
    create("Olga Ortiz", "short", "short");
    QVERIFY(message(dialog).contains("at least 8 characters"));
    // Checked after both refusals: neither may leave a half-made owner behind.
    QVERIFY(m_store->clerks()->isEmpty());
    create("Olga Ortiz", "counter-2026", "counter-2026");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.owner().role, clerks::Role::Owner);
    QCOMPARE(m_store->signIn("Olga Ortiz", "counter-2026")->result,
             clerks::SignIn::Result::SignedIn);
}

void SignInTest::asksAManagerForWhatTheRoleMayNotDo() {
    const clerks::Clerk carla = *m_store->addClerk("Carla Clerk", clerks::Role::Clerk, "3000");
    QVERIFY(m_store->addClerk("Manny Manager", clerks::Role::Manager, "2000"));
    clerks::Session session(m_test->database(), m_test->messages, nullptr);
    session.setClerk(carla);
    // Within the role: no question.
    QVERIFY(session.permit(clerks::Permission::Finalize));
    // Outside it: a manager's PIN on the spot, or nothing done.
    const auto answer = [](const std::function<void(clerks::ApprovalDialog&)>& act) {
        // permit blocks in a modal dialog, so the reply is queued beforehand and runs inside that
        // dialog's event loop; answer must therefore come before permit. The function is copied
        // into the timer, as the reference may point to a temporary that is gone by then.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<clerks::ApprovalDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            act(*dialog);
        });
    };
    // The wrong PIN leaves the dialog open, so the right one can follow in the same dialog, and
    // permit returns only after that.
    answer([](clerks::ApprovalDialog& dialog) {
        dialog.approve("Manny Manager", "9999");
        QVERIFY(dialog.isVisible());
        QVERIFY(child<QLabel>(dialog, "approvalMessage")->text().contains("do not match"));
        dialog.approve("Manny Manager", "2000");
    });
    QVERIFY(session.permit(clerks::Permission::RemoveOpenTicket));
    answer([](clerks::ApprovalDialog& dialog) { dialog.reject(); });
    QVERIFY(!session.permit(clerks::Permission::RemoveOpenTicket));
    const auto approvals = m_test->database().query(
        "SELECT action, clerk, approvedby FROM audit WHERE action LIKE '%approval' ORDER BY id");
    // The pattern also matches a failed approval. The wrong PIN gave the first row and the right
    // one the second; the cancelled dialog wrote none.
    QCOMPARE(approvals->count(), 2);
    QCOMPARE(approvals->valueAt(1, 0).toString(), "approval");
    QCOMPARE(approvals->valueAt(1, 1).toString(), "Carla Clerk");
    QCOMPARE(approvals->valueAt(1, 2).toString(), "Manny Manager");
    // Removed at another workstation, the clerk's next action is refused and they sign out.
    bool signedOut = false;
    session.setSignOut([&] { signedOut = true; });
    // The session still holds Carla as she was at sign-in. Finalize was allowed to her above, so
    // permit must ask the database again to notice that she is gone.
    QVERIFY(!m_store->remove(carla.id).failed());
    QVERIFY(!session.permit(clerks::Permission::Finalize));
    QVERIFY(signedOut);
    QVERIFY(m_test->messages.shown.constLast().contains("no longer one of the shop's clerks"));
}

void SignInTest::locksAfterTheIdleTimeOnly() {
    QWidget counter;
    counter.show();
    // The lock is never told about the window, so it has to notice keys that go to other widgets.
    clerks::IdleLock lock;
    QSignalSpy idle(&lock, &clerks::IdleLock::idle);
    lock.setInterval(std::chrono::milliseconds(300));
    // Keys keep it open; left alone, it locks once.
    for (int i = 0; i < 4; ++i) {
        // Four rounds of 150 ms make 600 ms, twice the interval, with each gap only half of it.
        // The lock stays open only if every key starts the time again.
        QTest::qWait(150);
        QTest::keyClick(&counter, Qt::Key_A);
    }
    QCOMPARE(idle.count(), 0);
    QVERIFY(idle.wait(1000));
    // Longer than the interval, so a timer that went on running would have locked a second time.
    QTest::qWait(400);
    QCOMPARE(idle.count(), 1);
    // The next clerk signed in: it locks again, as often as the shop is left alone.
    lock.resume();
    QVERIFY(idle.wait(1000));
    QCOMPARE(idle.count(), 2);
    lock.resume();
    QVERIFY(idle.wait(1000));
    QCOMPARE(idle.count(), 3);
    // Zero never locks.
    lock.setMinutes(0);
    QVERIFY(!idle.wait(500));
}

void SignInTest::letsTheOwnerKeepTheClerks() {
    const clerks::Clerk olga = *m_store->addClerk("Olga Owner", clerks::Role::Owner, "owner-2026");
    // The name given here is the one the trail must show as the remover.
    clerks::ClerksWindow window(m_test->database(), m_test->messages, "Olga Owner");
    window.show();
    auto* grid = child<QTableWidget>(window, "clerkGrid");
    const auto add = [&](const char* name, const char* secret, const char* again) {
        child<QLineEdit>(window, "newNameBox")->setText(name);
        child<QLineEdit>(window, "newSecretBox")->setText(secret);
        child<QLineEdit>(window, "newRepeatBox")->setText(again);
        QTest::mouseClick(child<QPushButton>(window, "addClerkButton"), Qt::LeftButton);
    };
    add("Cody Clerk", "4000", "4001");
    QVERIFY(m_test->messages.shown.constLast().contains("differ"));
    add("Cody Clerk", "40", "40");
    QVERIFY(m_test->messages.shown.constLast().contains("at least 4 digits"));
    // Only Olga: neither refused attempt added a row.
    QCOMPARE(grid->rowCount(), 1);
    add("Cody Clerk", "4000", "4000");
    QCOMPARE(grid->rowCount(), 2);
    // Cody was added later but stands above Olga, so from here row 0 is Cody and row 1 is Olga.
    QCOMPARE(grid->item(0, 0)->text(), "Cody Clerk");
    QCOMPARE(grid->item(0, 1)->text(), "Clerk");
    // The last owner keeps the role.
    grid->setCurrentCell(1, 0);
    child<QComboBox>(window, "roleBox")->setCurrentText("Clerk");
    QTest::mouseClick(child<QPushButton>(window, "changeRoleButton"), Qt::LeftButton);
    QVERIFY(m_test->messages.shown.constLast().contains("last owner"));
    // Asks the database, since the grid alone could show a role that was never stored.
    QCOMPARE(*m_store->currentRole(olga.id), clerks::Role::Owner);
    // Removed after a yes, with the owner's name in the trail.
    grid->setCurrentCell(0, 0);
    // Prepared before the click, because the question is asked while the click is being handled.
    m_test->messages.yesNoAnswers.push_back(true);
    QTest::mouseClick(child<QPushButton>(window, "removeClerkButton"), Qt::LeftButton);
    QCOMPARE(grid->rowCount(), 1);
    const auto trail = m_test->database().query(
        "SELECT clerk, oldvalue FROM audit WHERE action = 'clerk removed'");
    QCOMPARE(trail->value(0).toString(), "Olga Owner");
    // The trail keeps name and role as text, so the entry can still be read once the clerk is
    // gone.
    QCOMPARE(trail->value(1).toString(), "Cody Clerk: clerk");
}

QTEST_MAIN(SignInTest)
#include "tst_sign_in.moc"
