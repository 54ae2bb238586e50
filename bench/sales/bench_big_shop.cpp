// A chain's shop: 1,000,000 customers, 500,000 products, 300,000 tickets and 2,000,000 lines.
// The first screen of the customer list after a keystroke, scrolling the lists to their ends,
// the inventory and history windows, start-up, a ticket reload and a scan, and the memory the
// program holds after browsing all three lists.
//
// The lists, start-up and memory are measured in a process of their own, started on the
// database made, as the program is: the benchmark runs itself with --browse, times it from its
// start to its painted sales window, and passes on what it measures of the lists. Run by hand,
// "bench_big_shop --browse sqlite FILE lists" (or "postgres DATABASE") measures a shop made
// before.

#include "controls/Grid.h"
#include "customers/gui/CustomerSearchPanel.h"
#include "data/Schema.h"
#include "inventory/gui/InventoryWindow.h"
#include "sales/gui/HistoryWindow.h"
#include "sales/gui/SalesWindow.h"
#include "sales/gui/TicketView.h"
#include "support/Backends.h"
#include "support/ScriptedMessages.h"
#include "support/ShopData.h"
#include "support/Timing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

namespace {

// QB_SMALL makes a small shop, to try the benchmark out quickly.
const bench::ShopSize chain = qEnvironmentVariableIsSet("QB_SMALL")
                                  ? bench::ShopSize{1000, 1000, 1000, 1000}
                                  : bench::ShopSize{1'000'000, 500'000, 300'000, 2'000'000};

// The process's resident memory: all of it, and the part that is its own (not pages of the
// database file mapped by SQLite, which the system can drop and read again).
QString residentMemory() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QString text = QString::fromLatin1(status.readAll());
    const auto megabytes = [&text](const char* field) {
        const auto match =
            QRegularExpression(QLatin1String(field) + QStringLiteral(":\\s+(\\d+)")).match(text);
        return QString::number(match.captured(1).toDouble() / 1024, 'f', 1);
    };
    return megabytes("VmRSS") + QStringLiteral(" MB (own ") + megabytes("RssAnon") +
           QStringLiteral(" MB)");
}

void paint(QWidget& widget) {
    widget.repaint();
    QCoreApplication::processEvents();
}

// Scrolls the grid a screen at a time from its top through `screens` screens (all of them when
// 0), painting each; gives the steps' times.
bench::Timing scrollThrough(controls::Grid& grid, int screens) {
    QScrollBar* bar = grid.verticalScrollBar();
    bar->setValue(0);
    paint(grid);
    int steps = 0;
    return bench::measure(screens > 0 ? screens : 1 + bar->maximum() / bar->pageStep(), [&] {
        bar->setValue(bar->value() + bar->pageStep());
        paint(grid);
        ++steps;
    });
}

// From the top of the list to its last screen, painted each way.
bench::Timing jumpToEnd(controls::Grid& grid) {
    return bench::measure(11, [&] {
        grid.scrollToTop();
        paint(grid);
        grid.scrollToBottom();
        paint(grid);
    });
}

void customerSearch(data::Database& database, controls::Messages& messages, const QString& name) {
    customers::CustomerSearchPanel panel(database, messages);
    panel.resize(900, 700);
    panel.show();
    auto* box = panel.findChild<QLineEdit*>("lastNameFilter");
    auto* grid = panel.findChild<controls::Grid*>("customerGrid");
    // Each keystroke: the box held all but its last letter (or "S" before the empty filter).
    for (const QString typed : {"", "S", "Sm", "Smith", "Z"}) {
        const auto keystroke = [&] {
            box->blockSignals(true);
            box->setText(typed.isEmpty() ? QStringLiteral("S") : typed.chopped(1));
            box->blockSignals(false);
            if (typed.isEmpty()) {
                QTest::keyClick(box, Qt::Key_Backspace);
            } else {
                QTest::keyClick(box, typed.back().toLatin1());
            }
            paint(*grid);
        };
        const bench::Timing timing = bench::measure(21, keystroke);
        bench::report(name + ": keystroke to first screen, \"" + typed + "\"", timing,
                      QStringLiteral("%1 rows").arg(grid->rowCount()));
    }
    box->setText(QStringLiteral("Smith"));
    const bench::Timing smiths = scrollThrough(*grid, 0);
    bench::report(name + ": scroll every \"Smith\" a screen at a time", smiths,
                  QStringLiteral("%1 rows").arg(grid->rowCount()));
    box->setText(QStringLiteral("S"));
    bench::report(name + ": scroll 500 screens of \"S\"", scrollThrough(*grid, 500));
    box->clear();
    bench::report(name + ": every customer, jump to the end", jumpToEnd(*grid));
    bench::report(name + ": every customer, drag to the middle", bench::measure(11, [&] {
                      QScrollBar* bar = grid->verticalScrollBar();
                      bar->setValue(bar->maximum() / 2 + bar->value() % 1000);
                      paint(*grid);
                  }));
    grid->setSelectedCell(1, 1);
    grid->horizontalHeader()->sectionClicked(0);
    bench::report(name + ": ordered by last name, 500 screens", scrollThrough(*grid, 500));
}

// Shows a window made since the timer started, and reports the time to it painted.
void reportOpened(QWidget& window, const QElapsedTimer& since, const QString& what) {
    window.show();
    paint(window);
    bench::report(what, {static_cast<double>(since.nsecsElapsed()) / 1e6, 0, 0});
}

void inventoryList(data::Database& database, controls::Messages& messages, const QString& name) {
    QElapsedTimer timer;
    timer.start();
    inventory::InventoryWindow window(database, messages);
    reportOpened(window, timer, name + ": inventory window opened and painted");
    auto* grid = window.findChild<controls::Grid*>("stockGrid");
    bench::report(name + ": inventory, 500 screens", scrollThrough(*grid, 500));
    bench::report(name + ": inventory, jump to the end", jumpToEnd(*grid));
}

void historyList(data::Database& database, controls::Messages& messages, const QString& name) {
    QElapsedTimer timer;
    timer.start();
    sales::HistoryWindow window(database, messages);
    reportOpened(window, timer, name + ": history window opened and painted");
    bench::report(name + ": history, 200 screens", scrollThrough(*window.list(), 200));
}

void counter(data::Database& database, controls::Messages& messages, const QString& name) {
    bench::report(name + ": sales window built, shown and painted", bench::measure(5, [&] {
                      sales::SalesWindow window(database, messages);
                      window.show();
                      paint(window);
                  }));
    const auto ticket = database.query("SELECT max(salesid) FROM salesitem");
    const auto open = database.insert(
        "INSERT INTO sales (customerid, status) SELECT min(id), 'Open' FROM customer RETURNING id");
    QWidget host;
    sales::TicketView view(database, messages, &host);
    host.resize(1000, 800);
    host.show();
    view.loadTicket(ticket->value(0).toLongLong());
    bench::report(name + ": ticket reload",
                  bench::measure(21, [&] { view.loadTicket(ticket->value(0).toLongLong()); }));
    view.loadTicket(*open);
    auto* box = view.findChild<QLineEdit*>("scanBox");
    int next = 0;
    bench::report(name + ": scan to reloaded view", bench::measure(21, [&] {
                      box->setText(QStringLiteral("0%1").arg(100000000000 + 1 +
                                                             (next++ * 7919) % chain.products));
                      QTest::keyClick(box, Qt::Key_Return);
                      host.repaint();
                  }));
}

// The process started with --browse: opens the shop as the program does, paints the sales
// window and says so at once; then, when asked with "lists", measures the three lists as a
// clerk uses them and tells its memory after browsing them all.
int browseOnItsOwn(const QStringList& arguments) {
    const bool server = arguments.value(2) == u"postgres";
    const QString name = server ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
    data::ConnectionSettings where;
    if (server) {
        where = testsupport::postgresSettings(arguments.value(3)).value_or(where);
    } else {
        where.file = arguments.value(3);
    }
    data::FixedSettings settings(where);
    testsupport::ScriptedMessages messages;
    const data::Outcome ready =
        server ? data::Outcome{} : data::prepareSqliteFile(where.file, data::FileUse::MustBeAShop);
    data::Database database(settings);
    if (ready.failed() || (server && data::upgradeDatabase(database).failed())) {
        QTextStream(stdout) << "failed\n";
        return 1;
    }
    sales::SalesWindow window(database, messages);
    window.showFitted();
    paint(window);
    QTextStream(stdout) << "painted" << Qt::endl;
    if (arguments.value(4) != u"lists") {
        return 0;
    }
    customerSearch(database, messages, name);
    inventoryList(database, messages, name);
    historyList(database, messages, name);
    QTextStream(stdout) << name
                        << ": resident memory after browsing the three lists: " << residentMemory()
                        << Qt::endl;
    return 0;
}

// Starts the program's own process on the shop: reports from its start to its painted sales
// window, and passes on what it measures of the lists.
void startOnItsOwn(testsupport::TestDatabase& test, const QString& name) {
    const data::ConnectionSettings where = test.settings().value;
    const bool server = where.backend == data::Backend::Postgres;
    QString lists;
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--browse"),
                     server ? QStringLiteral("postgres") : QStringLiteral("sqlite"),
                     server ? where.databaseName : where.file,
                     run == 4 ? QStringLiteral("lists") : QString()});
        if (!child.waitForReadyRead(60'000) || !child.readLine().startsWith("painted")) {
            QTextStream(stdout) << name << ": the program's own process did not start\n";
            child.kill();
            child.waitForFinished();
            return;
        }
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        child.waitForFinished(1'800'000);
        lists = QString::fromLatin1(child.readAll());
    }
    bench::report(name + ": start-up to the painted sales window", bench::summarise(times));
    QTextStream(stdout) << lists;
}

void run(testsupport::TestDatabase& test, const QString& name) {
    QElapsedTimer timer;
    timer.start();
    if (!bench::growShop(test.database(), chain) || test.database().run("ANALYZE").failed()) {
        QTextStream(stdout) << name << ": could not fill the database: "
                            << test.database().lastError().description << "\n";
        return;
    }
    if (test.database().backend() == data::Backend::Postgres) {
        test.database().run("VACUUM ANALYZE");
    }
    QTextStream(stdout) << name << ": shop made in " << timer.elapsed() / 1000 << " s\n";
    startOnItsOwn(test, name);
    counter(test.database(), test.messages, name);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (QCoreApplication::arguments().value(1) == u"--browse") {
        return browseOnItsOwn(QCoreApplication::arguments());
    }
    bench::forEachBackend(run);
    return 0;
}
