// A supplier's price list of 50,000 products imported: the file read and every row checked
// (the dry run), then checked and written in one transaction.

#include "data/Csv.h"
#include "inventory/core/ProductExchange.h"
#include "support/Backends.h"
#include "support/Timing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

// Generates a price list in a temporary folder and passes the same file twice to the importer on
// each back end, first as a dry run and then for real. Each pass is timed once and printed with
// its outcome, since a repeated import would meet the products already written.
constexpr int products = 50'000;

QString writeList(const QTemporaryDir& folder) {
    QString file = folder.filePath("pricelist.csv");
    int next = 0;
    QString problem;
    data::writeCsv(
        file,
        {"Part Number", "UPC", "Model Number", "Description", "Category", "Price", "Cost", "QOH"},
        [&]() -> std::optional<QStringList> {
            // Tested before the count goes up, so the rows run from 1 to 50,000 and the empty
            // optional then ends the file.
            if (next == products) {
                return std::nullopt;
            }
            ++next;
            // Part number, UPC and model differ on every row, while price, cost and stock repeat:
            // row 501 gets 1.99, 201.25 and 21. The description holds commas and quotes, so the
            // CSV quoting is exercised too.
            return QStringList{QString("S-%1").arg(next),
                               QString("4%1").arg(100000000000 + next),
                               QString("MD-%1").arg(next),
                               QString("Speaker, 6.5\" \"coaxial\" model %1").arg(next),
                               "Audio",
                               QString("%1.99").arg(next % 500),
                               QString("%1.25").arg(next % 300),
                               QString::number(next % 40)};
        },
        &problem);
    return file;
}

void run(testsupport::TestDatabase& test, const QString& name) {
    QTemporaryDir folder;
    const QString file = writeList(folder);
    QElapsedTimer timer;
    timer.start();
    // Goes first so that the rows are checked against a database without these products.
    const data::Report dry = inventory::importProducts(test.database(), file, true);
    // Restarting returns the dry run's time and zeroes the timer, so the import is timed alone.
    const qint64 dryMs = timer.restart();
    const data::Report written = inventory::importProducts(test.database(), file, false);
    const qint64 writeMs = timer.elapsed();
    QTextStream(stdout) << name << ": dry run of 50,000 products " << dryMs << " ms ("
                        << (dry.has_value() ? "clean" : "refused") << "), import " << writeMs
                        << " ms (" << (written.has_value() ? "written" : "refused") << ")\n";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    bench::forEachBackend(run);
    return 0;
}
