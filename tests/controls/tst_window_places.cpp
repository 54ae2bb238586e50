#include "controls/WindowPlaces.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

// Windows open where the clerk left them, on a screen there is; the first time, or when their
// place has gone with a monitor, centred over the window they belong to.
class WindowPlacesTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void opensWhereItWasLeft();
    void keepsAPlaceMovedToWithoutClosing();
    void opensCentredWhenItsPlaceIsOnNoScreen_data();
    void opensCentredWhenItsPlaceIsOnNoScreen();
    void keepsValuesBesideThePlace();

private:
    QTemporaryDir m_settings;
    QWidget m_main;
};

void WindowPlacesTest::initTestCase() {
    QVERIFY(m_settings.isValid());
    qputenv("XDG_CONFIG_HOME", m_settings.path().toUtf8());
    m_main.setGeometry(100, 80, 600, 450);
    m_main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_main));
}

void WindowPlacesTest::opensWhereItWasLeft() {
    {
        QWidget left(&m_main, Qt::Window);
        left.resize(300, 200);
        QVERIFY(!controls::keepPlace(left, QStringLiteral("left"), &m_main));
        left.show();
        left.setGeometry(40, 30, 320, 210);
        QVERIFY(QTest::qWaitForWindowExposed(&left));
        left.close();
    }
    QWidget again(&m_main, Qt::Window);
    again.resize(300, 200);
    QVERIFY(controls::keepPlace(again, QStringLiteral("left"), &m_main));
    QCOMPARE(again.geometry(), QRect(40, 30, 320, 210));
}

// A program ended without closing its windows (killed, the power cut) still opens them where
// the clerk last moved them.
void WindowPlacesTest::keepsAPlaceMovedToWithoutClosing() {
    auto moved = std::make_unique<QWidget>(&m_main, Qt::Window);
    new QObject(moved.get()); // a window has children of its own
    controls::keepPlace(*moved, QStringLiteral("moved"));
    moved->show();
    QVERIFY(QTest::qWaitForWindowExposed(moved.get()));
    moved->setGeometry(70, 60, 330, 220);
    QTest::qWait(800);
    moved->setAttribute(Qt::WA_DontShowOnScreen); // gone without being hidden or closed
    QWidget again(&m_main, Qt::Window);
    QVERIFY(controls::keepPlace(again, QStringLiteral("moved")));
    QCOMPARE(again.geometry(), QRect(70, 60, 330, 220));
}

void WindowPlacesTest::opensCentredWhenItsPlaceIsOnNoScreen_data() {
    QTest::addColumn<QRect>("left");
    QTest::newRow("never opened") << QRect();
    QTest::newRow("on a monitor that has gone") << QRect(5000, 4000, 320, 210);
    QTest::newRow("above the screen") << QRect(50, -900, 320, 210);
}

void WindowPlacesTest::opensCentredWhenItsPlaceIsOnNoScreen() {
    QFETCH(QRect, left);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    if (left.isValid()) {
        QWidget gone(&m_main, Qt::Window);
        controls::keepPlace(gone, name);
        gone.show();
        gone.setGeometry(left);
        gone.hide();
    }
    QWidget window(&m_main, Qt::Window);
    window.resize(300, 200);
    QVERIFY(!controls::keepPlace(window, name, &m_main));
    QCOMPARE(window.frameGeometry().center(), m_main.frameGeometry().center());
    QVERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
}

void WindowPlacesTest::keepsValuesBesideThePlace() {
    QCOMPARE(controls::keptValue(QStringLiteral("sales"), QStringLiteral("split"), 32), 32);
    controls::keepValue(QStringLiteral("sales"), QStringLiteral("split"), 28);
    QCOMPARE(controls::keptValue(QStringLiteral("sales"), QStringLiteral("split"), 32), 28);
}

QTEST_MAIN(WindowPlacesTest)
#include "tst_window_places.moc"
