/*
 * Shows the date box, places it on one section of its display format, presses an arrow key once
 * and compares the date; each row is one such step.
 */
#include "controls/DayEdit.h"

#include <QTest>

// The date box's arrows move by whole days from any part of the date, across weeks and months.
class DayEditTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void movesByWholeDays_data();
    void movesByWholeDays();
};

void DayEditTest::movesByWholeDays_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("section");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("to");
    // A Sunday, so stepping down has to cross from one week into the other.
    const QDate sunday(2027, 1, 3);
    QTest::newRow("weekday, down from Sunday to Saturday")
        << "ddd d MMM yyyy" << 0 << sunday << int(Qt::Key_Down) << QDate(2027, 1, 2);
    QTest::newRow("weekday, up from Saturday to Sunday")
        << "ddd d MMM yyyy" << 0 << QDate(2027, 1, 9) << int(Qt::Key_Up) << QDate(2027, 1, 10);
    QTest::newRow("day of the month, down from the 1st")
        << "yyyy-MM-dd" << 2 << QDate(2027, 3, 1) << int(Qt::Key_Down) << QDate(2027, 2, 28);
    // February 2027 has no 31st, so the day is held to the month's last, the 28th.
    QTest::newRow("month, up from 31 January")
        << "yyyy-MM-dd" << 1 << QDate(2027, 1, 31) << int(Qt::Key_Up) << QDate(2027, 2, 28);
}

void DayEditTest::movesByWholeDays() {
    QFETCH(QString, format);
    QFETCH(int, section);
    QFETCH(QDate, from);
    QFETCH(int, key);
    QFETCH(QDate, to);
    controls::DayEdit box(from);
    box.setDisplayFormat(format);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Sections count from zero in the order of the format, so this must follow setDisplayFormat:
    // in "yyyy-MM-dd", 2 is the day.
    box.setCurrentSectionIndex(section);
    QTest::keyClick(&box, Qt::Key(key));
    QCOMPARE(box.date(), to);
}

QTEST_MAIN(DayEditTest)
#include "tst_day_edit.moc"
