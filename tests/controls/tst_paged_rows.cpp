#include "controls/Grid.h"
#include "controls/PagedRows.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using controls::PagedRow;
using controls::RowSource;
using controls::RowWindow;

namespace {

// A list of the numbers 1..size (each row's key and text), whose count and jump keys may be
// guessed wrong on purpose, and which counts the rows it was asked for.
class NumberSource final : public RowSource {
public:
    NumberSource(int size, int guessedCount, double jumpError = 0)
        : m_size(size)
        , m_guessedCount(guessedCount)
        , m_jumpError(jumpError) {}
    // A count given as counted.
    static std::unique_ptr<NumberSource> counted(int size, double jumpError = 0) {
        auto source = std::make_unique<NumberSource>(size, size, jumpError);
        source->m_counted = true;
        return source;
    }

    std::optional<std::vector<PagedRow>> read(const QVariantList& key, Direction direction,
                                              int count, bool including) override {
        ++reads;
        asked.push_back(count);
        if (tally) {
            ++*tally;
        }
        std::vector<PagedRow> rows;
        const bool forward = direction == Direction::Forward;
        int next = forward ? 1 : m_size;
        if (!key.isEmpty()) {
            next = key.first().toInt() + (including ? 0 : (forward ? 1 : -1));
        }
        for (; next >= 1 && next <= m_size && static_cast<int>(rows.size()) < count;
             next += forward ? 1 : -1) {
            controls::CellData cell;
            cell.text = QString::number(next);
            rows.push_back({{next}, {cell}});
        }
        return rows;
    }
    int estimatedCount() override { return m_guessedCount; }
    int firstPageSize() const override { return firstPage; }
    // The exact count is handed over when the test says, as a count made away from the list.
    data::PendingCount countExactly(const std::function<void(int)>& done) override {
        countDone = done;
        return {};
    }
    void giveExactCount() { countDone(m_size); }
    std::function<void(int)> countDone;
    bool countIsExact() override { return m_counted; }
    QVariantList keyNear(double fraction) override {
        return {
            std::clamp(1 + static_cast<int>((fraction + m_jumpError) * (m_size - 1)), 1, m_size)};
    }

    int reads = 0;
    std::vector<int> asked; // the rows each read asked for
    int firstPage = 0;
    int* tally = nullptr; // also counts the reads, after the source is gone

private:
    int m_size;
    int m_guessedCount;
    double m_jumpError;
    bool m_counted = false;
};

// A grid of one column of numbers, 20 pixels a row, shown on the screen.
bool showNumbers(controls::Grid& grid) {
    grid.addColumn(QStringLiteral("n"), QStringLiteral("Number"), Qt::AlignLeft, -1, 100);
    grid.setRowHeight(20);
    grid.resize(200, 400);
    grid.show();
    return QTest::qWaitForWindowExposed(&grid);
}

int numberAt(RowWindow& window, int position) {
    const PagedRow* row = window.row(position);
    return row ? row->key.first().toInt() : 0;
}

} // namespace

// The grid's paged rows: reading by key next to the rows held, bounded memory, and positions
// put right where an estimate was wrong.
class PagedRowsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void walksEveryRowInOrderHoldingAFewPages_data();
    void walksEveryRowInOrderHoldingAFewPages();
    void readsTheEndFromTheEnd();
    void readsTheRealEndWhenTooFewWereGuessed();
    void putsAJumpRightWhenItReachesTheStart_data();
    void putsAJumpRightWhenItReachesTheStart();
    void gridShowsAPagedListAndFollowsItsCorrections();
    void jumpsToTheEndKeepingTheNumbersInSight();
    void paintsANewListOnce();
    void readsAheadOnceTheClerkRests();
    void readsAFirstScreenThenPages_data();
    void readsAFirstScreenThenPages();
    void takesTheExactCountWhenItComes_data();
    void takesTheExactCountWhenItComes();
};

void PagedRowsTest::walksEveryRowInOrderHoldingAFewPages_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("guessed");
    QTest::newRow("counted") << 2500 << 2500;
    QTest::newRow("estimated too many") << 2500 << 4000;
    QTest::newRow("estimated too few") << 2500 << 900;
    QTest::newRow("shorter than a page") << 7 << 7;
    QTest::newRow("empty") << 0 << 0;
}

void PagedRowsTest::walksEveryRowInOrderHoldingAFewPages() {
    QFETCH(int, size);
    QFETCH(int, guessed);
    auto source = std::make_unique<NumberSource>(size, guessed);
    NumberSource& numbers = *source;
    RowWindow window(std::move(source), 100);
    int position = 0;
    // A count guessed too high is found out when the rows run out.
    for (; position < window.count() && numberAt(window, position) != 0; ++position) {
        QCOMPARE(numberAt(window, position), position + 1);
        QVERIFY(window.heldRows() <= 700);
    }
    QCOMPARE(window.count(), size);
    QVERIFY(window.countIsExact() || size == 0); // read from its start to its end
    QCOMPARE(position, size);
    QVERIFY(numbers.reads <= size / 100 + 2);
    // Back to the start, reading backwards from the rows held.
    for (position = size - 1; position >= 0; --position) {
        QCOMPARE(numberAt(window, position), position + 1);
    }
}

void PagedRowsTest::readsTheEndFromTheEnd() {
    auto source = std::make_unique<NumberSource>(1'000'000, 1'000'000);
    NumberSource& numbers = *source;
    RowWindow window(std::move(source), 100);
    QCOMPARE(numberAt(window, 999'999), 1'000'000);
    QCOMPARE(numberAt(window, 999'950), 999'951);
    QCOMPARE(numbers.reads, 1);
    QCOMPARE(numberAt(window, 0), 1);
    QCOMPARE(numbers.reads, 2);
}

// With too few rows guessed, rows asked for at the end of the list, away from the rows held,
// are the list's real end (a jump there, as Ctrl+End makes), not the rows next to those held.
void PagedRowsTest::readsTheRealEndWhenTooFewWereGuessed() {
    RowWindow window(std::make_unique<NumberSource>(2500, 900), 100);
    QCOMPARE(numberAt(window, 0), 1);
    QCOMPARE(numberAt(window, 870), 2471);
    QCOMPARE(numberAt(window, 899), 2500);
    QVERIFY(!window.countIsExact());
}

void PagedRowsTest::putsAJumpRightWhenItReachesTheStart_data() {
    QTest::addColumn<bool>("counted");
    QTest::newRow("count guessed") << false;
    QTest::newRow("count counted") << true;
}

void PagedRowsTest::putsAJumpRightWhenItReachesTheStart() {
    QFETCH(bool, counted);
    // The jump lands 2% of the list early: row 5,000 shows number 3,001.
    RowWindow window(counted ? NumberSource::counted(100'000, -0.02)
                             : std::make_unique<NumberSource>(100'000, 100'000, -0.02),
                     100);
    const int landed = numberAt(window, 5000);
    QVERIFY(landed > 2900 && landed < 3100);
    int position = 5000;
    while (numberAt(window, position) != 1 && position > 0) {
        --position;
    }
    // The row above the first is asked for, as a view scrolling up does.
    numberAt(window, position - 1);
    // Reaching the real start moved the rows so that number 1 is at the top.
    const RowWindow::Changes changes = window.changes();
    QVERIFY2(changes.shift < 0, qPrintable(QString::number(changes.shift)));
    QCOMPARE(numberAt(window, 0), 1);
    QCOMPARE(numberAt(window, 550), 551);
    // A guessed count keeps the rows after the ones held; a counted one stays.
    QCOMPARE(window.count(), counted ? 100'000 : 100'000 + changes.shift);
    QCOMPARE(window.countIsExact(), counted);
}

void PagedRowsTest::gridShowsAPagedListAndFollowsItsCorrections() {
    controls::Grid grid;
    grid.addColumn(QStringLiteral("n"), QStringLiteral("Number"), Qt::AlignLeft, -1, 100);
    grid.setRowHeight(20);
    grid.resize(200, 400);
    grid.show();
    grid.setRowSource(std::make_unique<NumberSource>(50'000, 60'000), 100);
    QCOMPARE(grid.rowCount(), 60'000);
    QCOMPARE(grid.cellText(1, 1), QStringLiteral("1"));
    grid.scrollToBottom();
    grid.repaint();
    QCOMPARE(grid.cellText(60'000, 1), QStringLiteral("50000"));
    // Scrolling up from the end reaches the start 10,000 rows early; the list then shrinks to
    // its real length and the rows in sight stay in sight.
    QScrollBar* bar = grid.verticalScrollBar();
    while (bar->value() > 0) {
        bar->setValue(bar->value() - 20);
        grid.repaint();
        QCoreApplication::processEvents();
    }
    QCOMPARE(grid.rowCount(), 50'000);
    QCOMPARE(grid.cellText(1, 1), QStringLiteral("1"));
    QCOMPARE(grid.cellText(50'000, 1), QStringLiteral("50000"));
}

void PagedRowsTest::jumpsToTheEndKeepingTheNumbersInSight() {
    controls::Grid grid;
    grid.addColumn(QStringLiteral("no"), QStringLiteral("No."), Qt::AlignLeft, -1, 20);
    for (const char* key : {"a", "b", "c"}) {
        grid.addColumn(QString::fromLatin1(key), QString::fromLatin1(key), Qt::AlignLeft, -1, 300);
    }
    grid.setRowHeight(20);
    grid.resize(300, 400);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setRowSource(NumberSource::counted(500'000), 100, 1);
    // The numbers' column fits the last row's number and its header.
    const int widest = grid.fontMetrics().horizontalAdvance(QStringLiteral("500000"));
    QVERIFY2(grid.columnWidth(1) > widest, qPrintable(QString::number(grid.columnWidth(1))));
    QVERIFY(grid.columnWidth(1) >= grid.horizontalHeader()->sectionSizeHint(0));

    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(0, 2));
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(grid.currentIndex().row(), 499'999);
    QCOMPARE(grid.currentIndex().column(), 0);
    QCOMPARE(grid.horizontalScrollBar()->value(), 0); // the numbers stay in sight
    grid.repaint();
    QCOMPARE(grid.cellText(500'000, 1), QStringLiteral("500000"));
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(grid.currentIndex().row(), 0);
    QCOMPARE(grid.horizontalScrollBar()->value(), 0);
}

// A list whose rows are replaced (a keystroke of a search) is laid out at once, its scroll bar
// shown or hidden, and painted once, not painted again when the view gets round to laying it
// out.
void PagedRowsTest::paintsANewListOnce() {
    controls::Grid grid;
    QVERIFY(showNumbers(grid));
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    grid.viewport()->installEventFilter(&counter);
    // The scroll bar goes and comes back as the list shrinks below a screen and grows again.
    for (const int rows : {60'000, 500, 5, 500}) {
        QCoreApplication::processEvents();
        counter.paints = 0;
        grid.setRowSource(NumberSource::counted(rows), 100);
        QCOMPARE(grid.verticalScrollBar()->isVisible(), rows > 5);
        QCOMPARE(grid.verticalScrollBar()->maximum(),
                 std::max(0, rows - grid.viewport()->height() / 20));
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 1);
    }
}

// A new list's first screen is read alone; the rows after it are read once the clerk rests
// from typing, and not at all when the next keystroke replaces the list first. While the list
// is scrolled, the next rows are read as soon as the screen is painted.
void PagedRowsTest::readsAheadOnceTheClerkRests() {
    controls::Grid grid;
    QVERIFY(showNumbers(grid));
    const auto showNew = [&grid](int* tally) {
        auto numbers = NumberSource::counted(10'000);
        numbers->tally = tally;
        grid.setRowSource(std::move(numbers), 30);
        grid.repaint();
        QCoreApplication::processEvents();
    };
    int replaced = 0;
    showNew(&replaced);
    QCOMPARE(replaced, 1);
    int rested = 0;
    showNew(&rested);
    QCOMPARE(rested, 1);
    QTRY_COMPARE(rested, 2);
    QCOMPARE(replaced, 1);
    grid.verticalScrollBar()->setValue(25);
    grid.repaint();
    QCoreApplication::processEvents();
    QCOMPARE(rested, 3);
}

void PagedRowsTest::readsAFirstScreenThenPages_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("longer than a screen") << 500;
    QTest::newRow("exactly a screen") << 10;
    QTest::newRow("shorter than a screen") << 7;
}

// A source that read a first screen with its search has the list's first read ask for that
// screen alone; the rows past it are read a page at a time, and a list no longer than the
// screen ends where its rows do.
void PagedRowsTest::readsAFirstScreenThenPages() {
    QFETCH(int, size);
    auto numbers = std::make_unique<NumberSource>(size, 5000);
    numbers->firstPage = 10;
    NumberSource& source = *numbers;
    RowWindow window(std::move(numbers), 50);
    QCOMPARE(numberAt(window, 0), 1);
    QCOMPARE(source.asked, std::vector<int>{10});
    QCOMPARE(numberAt(window, std::min(size, 10) - 1), std::min(size, 10));
    QCOMPARE(numberAt(window, 10), size > 10 ? 11 : 0);
    if (size > 10) {
        QCOMPARE(source.asked.at(1), 50);
        QCOMPARE(numberAt(window, 60), 61);
    } else {
        QCOMPARE(window.count(), size);
        QVERIFY(window.countIsExact());
    }
}

QTEST_MAIN(PagedRowsTest)
// The count made away from the keystrokes settles the length wherever the clerk is: rows a jump
// to the end placed by the estimate move to the real end, rows read from the start stay.
void PagedRowsTest::takesTheExactCountWhenItComes_data() {
    QTest::addColumn<int>("guessed");
    QTest::addColumn<int>("position"); // shown before the count comes
    QTest::newRow("too few guessed, at the end") << 1800 << 1799;
    QTest::newRow("too many guessed, at the end") << 4000 << 3999;
    QTest::newRow("too few guessed, at the start") << 1800 << 5;
    QTest::newRow("too many guessed, in the middle") << 4000 << 2000;
}

void PagedRowsTest::takesTheExactCountWhenItComes() {
    QFETCH(int, guessed);
    QFETCH(int, position);
    auto source = std::make_unique<NumberSource>(2500, guessed);
    NumberSource& numbers = *source;
    RowWindow window(std::move(source), 100);
    QVERIFY(numbers.countDone);
    const int shown = numberAt(window, position);
    QVERIFY(shown > 0);
    window.changes();

    numbers.giveExactCount();
    QCOMPARE(window.count(), 2500);
    QVERIFY(window.countIsExact());
    QVERIFY(window.changes().countChanged);
    if (position == guessed - 1) {
        QCOMPARE(numberAt(window, 2499), 2500); // the end, where the list really ends
    } else if (position < 100) {
        QCOMPARE(numberAt(window, position), shown);
    }
    QCOMPARE(numberAt(window, 0), 1);
    QCOMPARE(numberAt(window, 2499), 2500);
}

#include "tst_paged_rows.moc"
