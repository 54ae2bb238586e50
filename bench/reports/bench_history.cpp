// The vehicle history with 100,000 customers, 50,000 tickets and 300,000 lines: a keystroke in
// a filter box to the refilled list, and the next page read when the list is scrolled down.

#include "controls/Grid.h"
#include "reports/gui/HistoryWindow.h"
#include "support/Backends.h"
#include "support/ShopData.h"
#include "support/Timing.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace {

// Fills each back end's database, then types into the filter boxes of one history window, runs
// searches directly on a TicketHistory, and finally scrolls the window's list. The table of boxes
// and texts drives both the typing and the direct searches. The window stays open throughout, so
// each box is emptied before the next is typed in.
struct Keystrokes {
    const char* box;
    QStringList typed; // each the box's text after the keystroke
};

// A text must not be empty, as its last letter is the key pressed. Texts need not grow by one
// letter: "Silv" starts from "Sil", whatever entry stands before it.
const QList<Keystrokes> keystrokes = {
    {"customerFilter", {"S", "Sm", "Smi", "G", "Ga", "O'"}},
    {"makeFilter", {"F", "Fo", "Ford", "T", "Toy"}},
    {"modelFilter", {"S", "Si", "Silv", "C", "CX"}},
    {"yearFilter", {"2", "20", "201", "2019"}},
    {"itemFilter", {"r", "ra", "rad", "remote", "P-1", "P-123", "M-4", "zz"}},
};

void run(testsupport::TestDatabase& test, const QString& name) {
    QElapsedTimer filling;
    filling.start();
    // Tickets are added only once the customers are in; a failure of either ends this back end's
    // run before anything is measured.
    if (!bench::addCustomers(test.database(), 100'000) ||
        !bench::addTickets(test.database(), 50'000, 300'000)) {
        QTextStream(stdout) << name << ": could not fill the database\n";
        return;
    }
    // Gathers statistics on the filled tables, so the query planner does not work from those of an
    // empty shop.
    test.database().run("ANALYZE");
    QTextStream(stdout) << name << ": filled in " << filling.elapsed() << " ms\n";
    reports::HistoryWindow window(test.database(), test.messages);
    window.resize(1000, 700);
    window.show();
    for (const Keystrokes& set : keystrokes) {
        auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(set.box));
        qsizetype next = 0;
        const auto keystroke = [&] {
            // Wraps round the texts: 30 keystrokes over the six customer texts type each of them
            // five times.
            const QString& text = set.typed[next++ % set.typed.size()];
            // With signals blocked, putting the earlier letters in place starts no search. For
            // "Smi" the box silently becomes "Sm", and only the "i" key is noticed by the window.
            box->blockSignals(true);
            box->setText(text.left(text.size() - 1));
            box->blockSignals(false);
            QTest::keyClick(box, text.back().toLatin1());
        };
        bench::report(name + ": keystroke in " + set.box, bench::measure(30, keystroke));
        // Left unblocked and untimed, so the window drops this filter before the next box is
        // measured.
        box->clear();
    }
    // The same searches without the window: what the database takes of it.
    reports::TicketHistory history(test.database());
    for (const Keystrokes& set : keystrokes) {
        for (const QString& text : set.typed) {
            reports::HistoryFilter filter;
            const QString box = QString::fromLatin1(set.box);
            (box.endsWith("Customer") ? filter.customer
             : box.endsWith("Make")   ? filter.make
             : box.endsWith("Model")  ? filter.model
             : box.endsWith("Year")   ? filter.year
                                      : filter.item) = text;
            bench::report(name + ": search only, " + box.mid(10) + " \"" + text + "\"",
                          bench::measure(5, [&] { history.search(filter); }));
        }
    }
    controls::Grid& list = *window.list();
    bench::report(name + ": to the oldest ticket and back, painted",
                  bench::measure(20,
                                 [&] {
                                     list.scrollToBottom();
                                     // Repainting at once draws the bottom rows before the list
                                     // scrolls back; a queued update could be merged with the next
                                     // one. Each figure thus covers two scrolls and two paints.
                                     list.repaint();
                                     list.scrollToTop();
                                     list.repaint();
                                 }),
                  QStringLiteral("%1 rows").arg(list.rowCount()));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    bench::forEachBackend(run);
    return 0;
}
