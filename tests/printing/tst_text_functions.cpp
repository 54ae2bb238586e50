#include "printing/TextFunctions.h"

#include <QTest>

using namespace printing;

class TextFunctionsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void removesLineBreaks_data();
    void removesLineBreaks();
    void putsNamesInFormalCase_data();
    void putsNamesInFormalCase();
    void stripsQuotes_data();
    void stripsQuotes();
};

void TextFunctionsTest::removesLineBreaks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("CR LF pair") << "A\r\nB"
                                << "A B";
    QTest::newRow("lone LF") << "A\nB"
                             << "A B";
    QTest::newRow("LF at the start goes") << "\nA\nB"
                                          << "A B";
    QTest::newRow("LF after a replaced CR goes") << "A\rB\nC"
                                                 << "A BC";
    QTest::newRow("lone CR") << "A\rB"
                             << "A B";
    QTest::newRow("two pairs") << "A\r\nB\r\nC"
                               << "A B C";
    QTest::newRow("nothing to do") << "A B"
                                   << "A B";
    QTest::newRow("empty") << ""
                           << "";
}

void TextFunctionsTest::removesLineBreaks() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(removeLineBreaks(text), expected);
}

void TextFunctionsTest::putsNamesInFormalCase_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Mc") << "JOHN MCDONALD"
                        << "John McDonald";
    QTest::newRow("O' and hyphen") << "mary o'brien-smith"
                                   << "Mary O'Brien-Smith";
    QTest::newRow("full stop") << "st. john"
                               << "St. John";
    QTest::newRow("leading blanks") << "  ann"
                                    << "Ann";
    QTest::newRow("only Mc is known") << "macdonald"
                                      << "Macdonald";
    QTest::newRow("ends in a space") << "ann "
                                     << "Ann ";
    QTest::newRow("empty") << ""
                           << "";
}

void TextFunctionsTest::putsNamesInFormalCase() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(formalCase(text), expected);
}

void TextFunctionsTest::stripsQuotes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both ends") << "\"Quillbay\""
                               << "Quillbay";
    QTest::newRow("start only") << "\"Quillbay"
                                << "Quillbay";
    QTest::newRow("end only") << "Quillbay\""
                              << "Quillbay";
    QTest::newRow("lone quote") << "\""
                                << "";
    QTest::newRow("inner quotes stay") << "a\"b"
                                       << "a\"b";
}

void TextFunctionsTest::stripsQuotes() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(stripQuotes(text), expected);
}

QTEST_GUILESS_MAIN(TextFunctionsTest)
#include "tst_text_functions.moc"
