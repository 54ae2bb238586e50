// Filling the grid with 100,000 rows of 4 columns and painting it once.

#include "controls/Grid.h"
#include "support/Timing.h"

#include <QApplication>

// Times two jobs on one visible grid: refilling it with 100,000 rows and painting them, then
// sorting those rows by the first column and painting again. The sort works on the rows the last
// fill left behind, so the fill has to be measured first. The strings are made before any timing
// starts, which keeps their formatting out of the figures.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    constexpr int rows = 100'000;
    std::vector<QString> names;
    names.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        names.push_back(QStringLiteral("Customer %1").arg(i));
    }
    const QString phone = QStringLiteral("5125550142");

    controls::Grid grid;
    grid.resize(900, 600);
    for (const char* key : {"last", "first", "phone", "city"}) {
        grid.addColumn(QString::fromLatin1(key), QString::fromLatin1(key), Qt::AlignLeft, -1, 200);
    }
    grid.show();
    QCoreApplication::processEvents();

    const auto fill = [&] {
        grid.setRedraw(false);
        grid.clear();
        grid.setRowCount(rows);
        for (int row = 1; row <= rows; ++row) {
            // Grid rows count from 1 and the vector from 0, so row 1 shows names[0], "Customer 0".
            const QString& name = names[static_cast<size_t>(row - 1)];
            grid.setCellText(row, 1, name);
            grid.setCellItemData(row, 1, row);
            grid.setCellText(row, 2, name);
            grid.setCellText(row, 3, phone);
            grid.setCellText(row, 4, name);
        }
        grid.setRedraw(true);
        // repaint paints before it returns, where update would only queue the painting and leave
        // it out of the measured time.
        grid.repaint();
    };
    bench::report(QStringLiteral("Grid: fill 100,000 rows x 4 columns and paint"),
                  bench::measure(9, fill));
    bench::report(QStringLiteral("Grid: sort 100,000 rows by a text column"),
                  bench::measure(5, [&] {
                      grid.sort({{1, controls::SortOrder::Descending, controls::SortType::Text}});
                      grid.repaint();
                  }));
    return 0;
}
