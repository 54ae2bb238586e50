/*
 * Turns typed text into a scaled whole number with readLeadingNumber and compares it with the
 * expected value. A data row gives the text, the number of decimals to keep and the result: with 0
 * decimals 2.5 becomes 3, with 2 decimals 12 becomes 1200. Qt Test runs the test function once for
 * each row.
 */
#include "tickets/core/LeadingNumber.h"

#include <QTest>

class LeadingNumberTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheNumberAtTheStart_data();
    void readsTheNumberAtTheStart();
};

void LeadingNumberTest::readsTheNumberAtTheStart_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<qint64>("expected");
    // Quantities: whole numbers, halves away from zero.
    QTest::newRow("2.5") << "2.5" << 0 << qint64(3);
    QTest::newRow("2.4") << "2.4" << 0 << qint64(2);
    QTest::newRow("-1") << "-1" << 0 << qint64(-1);
    QTest::newRow("-2.5") << "-2.5" << 0 << qint64(-3);
    QTest::newRow("abc") << "abc" << 0 << qint64(0);
    QTest::newRow("empty") << "" << 0 << qint64(0);
    QTest::newRow("typed 5 before 1") << "51" << 0 << qint64(51);
    QTest::newRow(".5") << ".5" << 0 << qint64(1);
    QTest::newRow("sign alone") << "-" << 0 << qint64(0);
    QTest::newRow("1.5 install quantity") << "1.5" << 0 << qint64(2);
    // Prices: cents.
    QTest::newRow("19.999") << "19.999" << 2 << qint64(2000);
    QTest::newRow("12,50 stops at the comma") << "12,50" << 2 << qint64(1200);
    QTest::newRow("1 250 ignores the blank") << "1 250" << 2 << qint64(125000);
    // Without its blanks the text reads -49.99, so the sign holds even with a tab between it and
    // the digits.
    QTest::newRow("blanks, tabs and line feeds anywhere") << " -\t4\n9.9 9" << 2 << qint64(-4999);
    QTest::newRow("second point stops") << "1.2.3" << 2 << qint64(120);
    QTest::newRow("exponent E") << "1.5E2" << 2 << qint64(15000);
    // 25 times ten to the power of -1 is 2.5, which two decimals turn into 250.
    QTest::newRow("exponent D") << "25d-1" << 2 << qint64(250);
    QTest::newRow("exponent without digits") << "7E" << 2 << qint64(700);
    QTest::newRow("hexadecimal") << "&H1F" << 0 << qint64(31);
    // Octal 17 is 15, and the decimals scale it like any decimal number.
    QTest::newRow("octal") << "&o17" << 2 << qint64(1500);
    QTest::newRow("plus sign") << "+3.005" << 2 << qint64(301);
    QTest::newRow("letters after digits") << "49.99USD" << 2 << qint64(4999);
    // The value does not fit into qint64, so the largest one is returned instead of a wrapped one.
    QTest::newRow("huge is held") << "1E40" << 2 << std::numeric_limits<qint64>::max();
}

void LeadingNumberTest::readsTheNumberAtTheStart() {
    QFETCH(QString, typed);
    QFETCH(int, decimals);
    QFETCH(qint64, expected);
    QCOMPARE(tickets::readLeadingNumber(typed, decimals), expected);
}

QTEST_GUILESS_MAIN(LeadingNumberTest)
#include "tst_leading_number.moc"
