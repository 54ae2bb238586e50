#pragma once

#include "data/Database.h"

#include <QWidget>

namespace controls {
class Splitter;
}

namespace app {

// The window the program opens on: "Sales", its area split between the customer part above
// and the ticket part below.
class StartWindow final : public QWidget {
    Q_OBJECT

public:
    StartWindow(data::Database& database, data::Messages& messages, QWidget* parent = nullptr);

private:
    controls::Splitter* m_splitter;
};

} // namespace app
