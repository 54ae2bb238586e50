// A keystroke in the customer search with 100,000 customers: from the changed box to the
// filled list, against re-reading the whole table and filtering it in the program.

#include "controls/Grid.h"
#include "customers/gui/CustomerSearchPanel.h"
#include "data/NumberFormat.h"
#include "support/Backends.h"
#include "support/ShopData.h"
#include "support/Timing.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

constexpr int customers = 100'000;

// The keystrokes measured: the box held all but the last letter before each.
const QStringList typed = {"S", "Sm", "Smi", "G", "Ga", "Gar", "Ng", "Pa", "Rob", "W"};

// The old way: every keystroke reads every customer and keeps those that match.
void wholeTableKeystroke(data::Database& database, controls::Grid& grid, const QString& prefix) {
    auto rows = database.query("SELECT * FROM customer");
    grid.setRedraw(false);
    grid.clear();
    int row = 0;
    for (; !rows->eof(); rows->moveNext()) {
        const QString last = data::fieldText(rows->value(u"lastname"));
        if (!last.startsWith(prefix, Qt::CaseInsensitive)) {
            continue;
        }
        grid.setRowCount(++row);
        grid.setCellText(row, 1, last);
        grid.setCellItemData(row, 1, rows->value(u"id").toLongLong());
        grid.setCellText(row, 2, data::fieldText(rows->value(u"firstname")));
        grid.setCellText(row, 3, data::fieldText(rows->value(u"phone1")));
        grid.setCellText(row, 4, data::fieldText(rows->value(u"address1")));
    }
    grid.setRedraw(true);
}

void run(testsupport::TestDatabase& test, const QString& name) {
    if (!bench::addCustomers(test.database(), customers)) {
        QTextStream(stdout) << name << ": could not fill the database\n";
        return;
    }
    test.database().run("ANALYZE");
    customers::CustomerSearchPanel panel(test.database(), test.messages);
    panel.resize(900, 600);
    panel.show();
    auto* box = panel.findChild<QLineEdit*>("lastNameFilter");
    qsizetype next = 0;
    const auto keystroke = [&] {
        const QString& text = typed[next++ % typed.size()];
        box->blockSignals(true);
        box->setText(text.left(text.size() - 1));
        box->blockSignals(false);
        QTest::keyClick(box, text.back().toLatin1());
    };
    bench::report(name + ": keystroke to filled list", bench::measure(50, keystroke));
    bench::report(name + ": list every customer (listing all)",
                  bench::measure(5, [&] { panel.listAllCustomers(); }));

    controls::Grid grid;
    for (int column = 1; column <= 4; ++column) {
        grid.addColumn(QString::number(column), QString(), Qt::AlignLeft, -1, 100);
    }
    qsizetype old = 0;
    bench::report(name + ": keystroke by re-reading the whole table", bench::measure(10, [&] {
                      wholeTableKeystroke(test.database(), grid, typed[old++ % typed.size()]);
                  }));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    bench::forEachBackend(run);
    return 0;
}
