#pragma once

#include "controls/Messages.h"
#include "data/Database.h"

#include <QTableWidget>
#include <optional>

namespace inventory {

// A product's movements in the stock ledger, newest first; scrolling to the end reads the next
// hundred.
class StockMovesView final : public QTableWidget {
    Q_OBJECT

public:
    StockMovesView(data::Database& database, controls::Messages& messages,
                   QWidget* parent = nullptr);

    // Lists the product's movements from the newest; 0 empties the list.
    void showProduct(qint64 productId);

private:
    void readMore();

    data::Database& m_database;
    controls::Messages& m_messages;
    qint64 m_product = 0;
    std::optional<qint64> m_last; // the oldest movement shown
    bool m_atEnd = true;
};

} // namespace inventory
