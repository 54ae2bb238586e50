#pragma once

#include "support/ShopFixture.h"
#include "support/TestDatabase.h"

#include <QPrinter>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace printing {
class PrintRun;
}

namespace testsupport {

// Every window and dialog of the program, each made over a small shop with a customer whose
// open ticket has a line of equipment, one of install work and a payment.
class ShopWindows final {
public:
    ShopWindows();
    ~ShopWindows();
    Q_DISABLE_COPY_MOVE(ShopWindows)

    bool ready() const { return m_test.ready(); }
    QString problem() const { return m_test.problem(); }

    using Make = std::function<std::unique_ptr<QWidget>()>;
    struct Window {
        const char* name;
        Make make;
    };
    std::vector<Window> all();

    // The sales window with the ticket open, shown as the program shows it.
    std::unique_ptr<QWidget> salesWindowWithATicket();

private:
    TestDatabase m_test;
    ShopFixture m_shop;
    std::unique_ptr<printing::PrintRun> m_printRun;
    QPrinter m_printer;
    qint64 m_customer = 0;
    qint64 m_ticket = 0;
    qint64 m_product = 0;
};

} // namespace testsupport
