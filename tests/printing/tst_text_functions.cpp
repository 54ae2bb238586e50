/*
 * Feeds removeLineBreaks a table of texts and compares the results, to pin down which breaks turn
 * into a space and which disappear.
 */
#include "printing/engine/TextFunctions.h"

#include <QTest>

using namespace printing;

class TextFunctionsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void removesLineBreaks_data();
    void removesLineBreaks();
};

void TextFunctionsTest::removesLineBreaks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The pair counts as one break and gives one space, not two.
    QTest::newRow("CR LF pair") << "A\r\nB"
                                << "A B";
    QTest::newRow("lone LF") << "A\nB"
                             << "A B";
    QTest::newRow("LF at the start goes") << "\nA\nB"
                                          << "A B";
    // The CR becomes a space, but the later LF leaves nothing behind, so B and C run together.
    // Callers with mixed line ends depend on this.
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

// Plain string work, so no window system is needed.
QTEST_GUILESS_MAIN(TextFunctionsTest)
#include "tst_text_functions.moc"
