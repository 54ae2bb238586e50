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

#include "app/Menus.h"
#include "controls/Grid.h"
#include "counter/SalesWindow.h"
#include "customers/gui/CustomerSearchPanel.h"
#include "data/Schema.h"
#include "inventory/gui/InventoryWindow.h"
#include "reports/gui/HistoryWindow.h"
#include "support/Backends.h"
#include "support/ScriptedMessages.h"
#include "support/ShopData.h"
#include "support/Timing.h"
#include "tickets/gui/TicketView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <numeric>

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

// Steps a clerk takes, each timed from the key to the painted list: the slowest of them is what
// the clerk feels, so each kind is reported with its 99th percentile, its slowest steps and the
// first step of all.
class Steps final {
public:
    template <typename Body> void take(const QString& what, Body&& body) {
        QElapsedTimer timer;
        timer.start();
        body();
        m_times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        m_names.push_back(what);
    }

    void report(const QString& name) const {
        bench::report(name, bench::summarise(m_times),
                      QStringLiteral("%1 steps, first %2 ms")
                          .arg(m_times.size())
                          .arg(m_times.front(), 0, 'f', 1));
        std::vector<size_t> order(m_times.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::sort(order.begin(), order.end(),
                  [this](size_t a, size_t b) { return m_times[a] > m_times[b]; });
        QStringList slowest;
        for (size_t i = 0; i < std::min<size_t>(order.size(), 4); ++i) {
            slowest.append(QStringLiteral("%1 %2 ms")
                               .arg(m_names[order[i]])
                               .arg(m_times[order[i]], 0, 'f', 1));
        }
        QTextStream(stdout) << "    slowest: " << slowest.join(QStringLiteral("; ")) << "\n";
    }

private:
    std::vector<double> m_times;
    QStringList m_names;
};

// Types the text into the box a letter at a time and erases it again, each key painted.
void typeAndErase(Steps& steps, QLineEdit& box, QWidget& list, const QString& text) {
    for (const QChar letter : text) {
        steps.take(box.objectName() + u' ' + box.text() + letter, [&] {
            QTest::keyClick(&box, letter.toLatin1());
            paint(list);
        });
    }
    while (!box.text().isEmpty()) {
        steps.take(box.objectName() + QStringLiteral(" erase ") + box.text(), [&] {
            QTest::keyClick(&box, Qt::Key_Backspace);
            paint(list);
        });
    }
}

// Screens down and up, jumps to the ends and drags of the scroll bar to anywhere, in a fixed
// mix: `count` steps, each painted.
void scrollAbout(Steps& steps, controls::Grid& grid, int count) {
    grid.setFocus();
    QScrollBar* bar = grid.verticalScrollBar();
    QRandomGenerator random(17);
    for (int step = 0; step < count; ++step) {
        const int kind = step % 10;
        if (kind < 5) {
            steps.take(QStringLiteral("page down"), [&] {
                QTest::keyClick(&grid, Qt::Key_PageDown);
                paint(grid);
            });
        } else if (kind < 7) {
            steps.take(QStringLiteral("page up"), [&] {
                QTest::keyClick(&grid, Qt::Key_PageUp);
                paint(grid);
            });
        } else if (kind == 7) {
            const bool toEnd = (step / 10) % 2 == 0;
            steps.take(toEnd ? QStringLiteral("Ctrl+End") : QStringLiteral("Ctrl+Home"), [&] {
                QTest::keyClick(&grid, toEnd ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier);
                paint(grid);
            });
        } else {
            const int to = random.bounded(bar->maximum() + 1);
            steps.take(QStringLiteral("drag to %1").arg(to), [&] {
                bar->setValue(to);
                paint(grid);
            });
        }
    }
}

QString rowsText(const controls::Grid& grid) {
    return QStringLiteral("%1 rows%2")
        .arg(grid.rowCount())
        .arg(grid.rowCountIsExact() ? QString() : QStringLiteral(" (estimated)"));
}

// The clerk's names: common and rare surnames, a first name and phone digits.
const QStringList lastNames = {
    "Smith", "Johnson", "Zamora", "Nguyen", "O'Brien", "Williams", "Brown", "Garcia", "Quinn",
    "Xu",    "Young",   "Miller", "Davis",  "Lopez",   "Kim",      "Patel", "Vance",  "Ward",
    "Ellis", "Hughes",  "Ingram", "Jordan", "Ortiz",   "Reyes",    "Stone", "Turner", "Upton",
    "Yates", "Zhang",   "Foster", "Carter", "Baker",   "Adams",    "Nash",  "Pierce", "Lane",
    "Moore", "Harris",  "Gray",   "Fox",    "Cole",    "Dean"};
const QStringList firstNames = {"Maria", "James", "Zoe", "Li", "Robert", "Ann"};
const QStringList phones = {"555", "2143", "817", "9"};

void customerSearch(data::Database& database, controls::Messages& messages, const QString& name) {
    customers::CustomerSearchPanel panel(database, messages);
    panel.resize(900, 700);
    panel.show();
    paint(panel);
    auto* last = panel.findChild<QLineEdit*>("lastNameFilter");
    auto* first = panel.findChild<QLineEdit*>("firstNameFilter");
    auto* phone = panel.findChild<QLineEdit*>("phoneFilter");
    auto* grid = panel.findChild<controls::Grid*>("customerGrid");
    Steps typing;
    for (const QString& surname : lastNames) {
        typeAndErase(typing, *last, *grid, surname);
    }
    // A first name after the first letters of the last name, as a clerk narrows a common name.
    last->setText(QStringLiteral("Sm"));
    for (const QString& text : firstNames) {
        typeAndErase(typing, *first, *grid, text);
    }
    last->clear();
    for (const QString& text : phones) {
        typeAndErase(typing, *phone, *grid, text);
    }
    typing.report(name + ": customer search, keystrokes");
    Steps scrolling;
    last->setText(QStringLiteral("S"));
    QCoreApplication::processEvents();
    scrollAbout(scrolling, *grid, 250);
    QTest::qWait(1000);
    const QString sRows = rowsText(*grid);
    last->clear();
    QCoreApplication::processEvents();
    scrollAbout(scrolling, *grid, 250);
    QTest::qWait(1000);
    scrolling.report(name + ": customer search, scrolling");
    QTextStream(stdout) << "    \"S\": " << sRows << "; every customer: " << rowsText(*grid)
                        << "\n";
}

// Shows a window made since the timer started, and reports the time to it painted.
void reportOpened(QWidget& window, const QElapsedTimer& since, const QString& what) {
    window.show();
    paint(window);
    bench::report(what, bench::summarise({static_cast<double>(since.nsecsElapsed()) / 1e6}));
}

void inventoryList(data::Database& database, controls::Messages& messages, const QString& name) {
    QElapsedTimer timer;
    timer.start();
    inventory::InventoryWindow window(database, messages);
    reportOpened(window, timer, name + ": inventory window opened and painted");
    auto* grid = window.findChild<controls::Grid*>("stockGrid");
    Steps scrolling;
    scrollAbout(scrolling, *grid, 500);
    scrolling.report(name + ": inventory, scrolling");
    QTest::qWait(1000);
    QTextStream(stdout) << "    " << rowsText(*grid) << "\n";
}

void historyList(data::Database& database, controls::Messages& messages, const QString& name) {
    QElapsedTimer timer;
    timer.start();
    reports::HistoryWindow window(database, messages);
    reportOpened(window, timer, name + ": history window opened and painted");
    controls::Grid& list = *window.list();
    Steps typing;
    const std::pair<const char*, QStringList> searches[] = {
        {"customerFilter", lastNames.mid(0, 30)},
        {"makeFilter", {"Ford", "Toyota", "Honda", "Chevrolet", "Kia"}},
        {"modelFilter", {"Silverado", "Civic", "CX-5", "Camry"}},
        {"yearFilter", {"2019", "2008", "1999"}},
        {"itemFilter", {"remote", "P-123", "amp", "zz", "M-4", "kicker amp"}},
    };
    for (const auto& [box, texts] : searches) {
        auto* field = window.findChild<QLineEdit*>(QString::fromLatin1(box));
        for (const QString& text : texts) {
            typeAndErase(typing, *field, list, text);
        }
    }
    typing.report(name + ": history, keystrokes");
    Steps scrolling;
    scrollAbout(scrolling, list, 250);
    window.findChild<QLineEdit*>("customerFilter")->setText(QStringLiteral("S"));
    QCoreApplication::processEvents();
    scrollAbout(scrolling, list, 250);
    QTest::qWait(1000);
    scrolling.report(name + ": history, scrolling");
    QTextStream(stdout) << "    customer \"S\": " << rowsText(list) << "\n";
}

void counter(data::Database& database, controls::Messages& messages, const QString& name) {
    bench::report(name + ": sales window built, shown and painted", bench::measure(5, [&] {
                      counter::SalesWindow window(database, messages);
                      app::addMenus(window, app::programCommands(window), window.commands(),
                                    database, messages);
                      window.show();
                      paint(window);
                  }));
    const auto ticket = database.query("SELECT max(salesid) FROM salesitem");
    const auto open = database.insert(
        "INSERT INTO sales (customerid, status) SELECT min(id), 'Open' FROM customer RETURNING id");
    QWidget host;
    tickets::TicketView view(database, messages, nullptr, &host);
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
    const data::ConnectionSettings where = bench::shopFor(arguments.value(2), arguments.value(3));
    data::FixedSettings settings(where);
    testsupport::ScriptedMessages messages;
    const data::Outcome ready =
        server ? data::Outcome{} : data::prepareSqliteFile(where.file, data::FileUse::MustBeAShop);
    data::Database database(settings);
    if (ready.failed() || (server && data::upgradeDatabase(database).failed())) {
        QTextStream(stdout) << "failed\n";
        return 1;
    }
    counter::SalesWindow window(database, messages);
    app::addMenus(window, app::programCommands(window), window.commands(), database, messages);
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

void keepCopy(testsupport::TestDatabase& test, const QString& keep) {
    if (test.database().backend() == data::Backend::Sqlite) {
        QFile::remove(keep);
        QFile::copy(test.settings().value.file, keep);
        return;
    }
    test.database().close();
    data::FixedSettings server(testsupport::postgresSettings(QStringLiteral("postgres")).value());
    data::Database admin(server);
    admin.run(QStringLiteral("DROP DATABASE IF EXISTS \"%1\"").arg(keep));
    admin.run(QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\"")
                  .arg(keep, test.settings().value.databaseName));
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
    // QB_KEEP=NAME keeps a copy of the shop (a file, or a database on the server), for
    // "--browse sqlite FILE lists" or "--browse postgres NAME lists" later.
    if (const QString keep = qEnvironmentVariable("QB_KEEP"); !keep.isEmpty()) {
        keepCopy(test, keep);
    }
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
