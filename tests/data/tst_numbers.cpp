/*
 * Checks the conversions between text, stored fields, cents and display text, and the defaults of
 * the stored connection settings, without opening a database. Most tests are driven by tables: a
 * _data() function lists named rows, and Qt Test runs the function of the same name once for each
 * row, which fetches its values by column name. Expected amounts are whole cents in qint64, so no
 * comparison rests on floating point.
 */
#include "data/ConnectionSettings.h"
#include "data/Money.h"
#include "data/NumberFormat.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using data::Money;

// The _data suffix ties a table to its test, so rename both together. The types given to
// addColumn() have to match those in QFETCH, or the test aborts.
class NumbersTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsMoneyTextExactly_data();
    void readsMoneyTextExactly();
    void roundsScaledAmountsHalfAwayFromZero_data();
    void roundsScaledAmountsHalfAwayFromZero();
    void readsStoredFieldsOfEitherBackEnd();
    void formatsThePatterns_data();
    void formatsThePatterns();
    void formatsWholeNumbers_data();
    void formatsWholeNumbers();
    void turnsFieldsIntoDisplayText_data();
    void turnsFieldsIntoDisplayText();
    void settingsDefaultToTheEmbeddedDatabaseAndLocalhost();
};

void NumbersTest::readsMoneyTextExactly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("cents");
    QTest::newRow("two decimals") << "49.99" << true << qint64(4999);
    QTest::newRow("one decimal") << "12.5" << true << qint64(1250);
    QTest::newRow("whole") << "75" << true << qint64(7500);
    QTest::newRow("negative") << "-0.07" << true << qint64(-7);
    QTest::newRow("blanks around") << "  3.10 " << true << qint64(310);
    // Digits past the second decimal are rounded, with a half going away from zero: 19.995 becomes
    // 2000 cents, 19.994 becomes 1999, and -0.005 becomes -1, not 0.
    QTest::newRow("third decimal rounds up") << "19.995" << true << qint64(2000);
    QTest::newRow("third decimal rounds down") << "19.994" << true << qint64(1999);
    QTest::newRow("negative rounds away") << "-0.005" << true << qint64(-1);
    // 9223372036854775 is odd and above 2^53 (9007199254740992), so a double can't hold it.
    // Reading the text by way of a double would change the last digit.
    QTest::newRow("beyond double precision")
        << "92233720368547.75" << true << qint64(9223372036854775);
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("letters") << "abc" << false << qint64(0);
    // A comma is neither taken as a decimal point nor skipped, so "12,50" can't turn into 12.50 or
    // 1250.
    QTest::newRow("comma") << "12,50" << false << qint64(0);
    QTest::newRow("two points") << "1.2.3" << false << qint64(0);
}

void NumbersTest::readsMoneyTextExactly() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, cents);
    const auto money = Money::fromText(text);
    QCOMPARE(money.has_value(), valid);
    // For invalid text the cents in the table are mere fillers, and reading an empty optional
    // would be undefined.
    if (valid) {
        QCOMPARE(money->cents(), cents);
    }
}

// The result is cents * numerator / denominator, rounded once at the end. A rate of 8.25 % is
// written as 825 over 10000, so that it stays in whole numbers.
void NumbersTest::roundsScaledAmountsHalfAwayFromZero_data() {
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<qint64>("expected");
    // Tax of 8.25 % on 174.98 is 14.43585: 14.44.
    QTest::newRow("tax") << qint64(17498) << qint64(825) << qint64(10000) << qint64(1444);
    // Net and tax in one step: 17498 * 10825 / 10000 = 18941.585, so 18942. That agrees with 17498
    // plus the 1444 of the row above.
    QTest::newRow("total with tax")
        << qint64(17498) << qint64(10825) << qint64(10000) << qint64(18942);
    // Half a cent rounds to 1, and minus half a cent to -1, so an amount and its negative stay
    // mirror images.
    QTest::newRow("half up") << qint64(1) << qint64(1) << qint64(2) << qint64(1);
    QTest::newRow("half away below zero") << qint64(-1) << qint64(1) << qint64(2) << qint64(-1);
    // The product of cents and numerator is far beyond the range of qint64, although the result
    // fits. Multiplying first in 64 bits would overflow.
    QTest::newRow("huge stays close") << qint64(4'000'000'000'000'000'000) << qint64(10825)
                                      << qint64(10000) << qint64(4'330'000'000'000'000'000);
}

void NumbersTest::roundsScaledAmountsHalfAwayFromZero() {
    QFETCH(qint64, cents);
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(qint64, expected);
    QCOMPARE(Money::fromCents(cents).scaled(numerator, denominator).cents(), expected);
}

// The type of a stored amount differs by back end: text, a double or an integer. 49.99 has no
// exact double and has to be rounded to the nearest cent. The integer 75 means 75.00, not 75
// cents. A null, typed or not, gives no amount, which keeps it apart from 0.00.
void NumbersTest::readsStoredFieldsOfEitherBackEnd() {
    QCOMPARE(Money::fromVariant(QStringLiteral("189.42"))->cents(), 18942); // exact numeric
    QCOMPARE(Money::fromVariant(49.99)->cents(), 4999);                     // SQLite real
    QCOMPARE(Money::fromVariant(qlonglong(75))->cents(), 7500);             // SQLite integer
    QVERIFY(!Money::fromVariant(QVariant()).has_value());
    QVERIFY(!Money::fromVariant(QVariant(QMetaType::fromType<QString>())).has_value());
}

// The zeros before the point set the least number of digits, and longer amounts aren't cut: 500
// cents give 05.00 and 12346 give 123.46. A minus sign doesn't count towards that width, so -500
// gives -05.00.
void NumbersTest::formatsThePatterns_data() {
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::newRow("00.00 pads") << qint64(500) << "00.00"
                                << "05.00";
    QTest::newRow("00.00 zero") << qint64(0) << "00.00"
                                << "00.00";
    QTest::newRow("00.00 large") << qint64(12346) << "00.00"
                                 << "123.46";
    QTest::newRow("00.00 negative") << qint64(-500) << "00.00"
                                    << "-05.00";
    QTest::newRow("00.00 balance") << qint64(-1058) << "00.00"
                                   << "-10.58";
    QTest::newRow("0.00") << qint64(500) << "0.00"
                          << "5.00";
    QTest::newRow("0.00 negative") << qint64(-7) << "0.00"
                                   << "-0.07";
    QTest::newRow("0.00 no thousands separator") << qint64(123456789) << "0.00"
                                                 << "1234567.89";
    // A leading minus in the pattern is literal text, put before the amount whatever its sign.
    // Zero therefore shows as -0.00, and an amount that is already negative gets two signs.
    QTest::newRow("-0.00 literal minus") << qint64(5000) << "-0.00"
                                         << "-50.00";
    QTest::newRow("-0.00 keeps own sign") << qint64(-500) << "-0.00"
                                          << "--5.00";
    QTest::newRow("-0.00 zero") << qint64(0) << "-0.00"
                                << "-0.00";
    // Without decimals in the pattern the amount is rounded to whole units, a half away from zero:
    // 250 cents are 2.50, so 3, padded to 03.
    QTest::newRow("00 rounds to whole") << qint64(250) << "00"
                                        << "03";
    QTest::newRow("00 rounds negative away") << qint64(-250) << "00"
                                             << "-03";
}

void NumbersTest::formatsThePatterns() {
    QFETCH(qint64, cents);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(data::formatNumber(Money::fromCents(cents), pattern), expected);
}

// Four digits are the least, not the most: 7 is padded to 0007, while longer numbers keep their
// digits even beyond 32 bits.
void NumbersTest::formatsWholeNumbers_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("7") << qint64(7) << "0007";
    QTest::newRow("42") << qint64(42) << "0042";
    QTest::newRow("12345") << qint64(12345) << "12345";
    QTest::newRow("beyond 16 bits") << qint64(123456) << "123456";
    QTest::newRow("beyond 32 bits") << qint64(5'000'000'000) << "5000000000";
}

void NumbersTest::formatsWholeNumbers() {
    QFETCH(qint64, value);
    QFETCH(QString, expected);
    // A plain qint64 is taken as a whole number, unlike Money, whose value is in cents.
    QCOMPARE(data::formatNumber(value, u"0000"), expected);
}

// A null becomes three blanks, while empty text stays empty, so the two can be told apart on
// display.
void NumbersTest::turnsFieldsIntoDisplayText_data() {
    QTest::addColumn<QVariant>("field");
    QTest::addColumn<QString>("expected");
    QTest::newRow("null") << QVariant() << "   ";
    QTest::newRow("typed null") << QVariant(QMetaType::fromType<QString>()) << "   ";
    QTest::newRow("blanks around") << QVariant(QStringLiteral("  Smith  ")) << "Smith";
    // Trimming takes blanks alone: the outer ones go, but the tab and the line break next to the
    // text stay.
    QTest::newRow("tabs and line breaks stay") << QVariant(QStringLiteral(" \tA\n ")) << "\tA\n";
    QTest::newRow("number") << QVariant(5) << "5";
    QTest::newRow("empty text") << QVariant(QStringLiteral("")) << "";
    QTest::newRow("date and time")
        << QVariant(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5))) << "2026-12-14 09:30:05";
}

void NumbersTest::turnsFieldsIntoDisplayText() {
    QFETCH(QVariant, field);
    QFETCH(QString, expected);
    QCOMPARE(data::fieldText(field), expected);
}

void NumbersTest::settingsDefaultToTheEmbeddedDatabaseAndLocalhost() {
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir folder;
    // Sends the settings to an empty temporary folder before the first QSettings object is made,
    // so that the defaults are tested and the user's own settings stay untouched.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings(QStringLiteral("Quillbay"), QStringLiteral("Quillbay")).clear();

    // With nothing stored, read() has to fill in each field by itself.
    const data::ConnectionSettings plain = data::StoredSettings().read();
    QCOMPARE(plain.backend, data::Backend::Sqlite);
    QCOMPARE(plain.serverName, QStringLiteral("localhost"));
    QCOMPARE(plain.databaseName, QStringLiteral("Quillbay"));
    // The folder depends on the platform and the user, so the end of the path is compared.
    QVERIFY(plain.file.endsWith(QStringLiteral("quillbay.db")));

    // A file name given to the constructor takes the place of the default path, and the back end
    // is the embedded one.
    const data::ConnectionSettings named = data::StoredSettings(QStringLiteral("other.db")).read();
    QCOMPARE(named.backend, data::Backend::Sqlite);
    QCOMPARE(named.file, QStringLiteral("other.db"));
}

QTEST_GUILESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
