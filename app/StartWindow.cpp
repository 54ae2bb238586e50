/*
 * Builds a window of two coloured panes in a splitter, with the customer form in the first and the
 * second left an empty frame. Panes and splitter are created without a parent: the panes are
 * handed to the splitter, and the layout makes the splitter a child of the window.
 */
#include "StartWindow.h"

#include "controls/Splitter.h"
#include "controls/Twips.h"
#include "customers/CustomerInfo.h"

#include <QFrame>
#include <QVBoxLayout>

namespace app {

namespace {

QFrame* pane(const QString& name, const QString& accessibleName, const QColor& colour) {
    auto* frame = new QFrame;
    frame->setObjectName(name);
    frame->setAccessibleName(accessibleName);
    // Without this a plain child widget does not paint its palette's Window colour, and the pane's
    // colour would not show.
    frame->setAutoFillBackground(true);
    QPalette colours = frame->palette();
    colours.setColor(QPalette::Window, colour);
    frame->setPalette(colours);
    return frame;
}

} // namespace

StartWindow::StartWindow(data::Database& database, data::Messages& messages, QWidget* parent)
    : QWidget(parent)
    , m_splitter(new controls::Splitter) {
    setObjectName(QStringLiteral("frmSales"));
    setWindowTitle(QStringLiteral("Sales"));
    // A twip is 1/1440 inch, 15 to a pixel at 96 dpi, where this size comes to 1281 by 758 pixels.
    resize(controls::twips(19215), controls::twips(11370));
    m_splitter->setObjectName(QStringLiteral("Splitter1"));
    m_splitter->setAccessibleName(QStringLiteral("Customer and ticket areas"));
    m_splitter->setOrientation(true);
    QFrame* customerArea =
        pane(QStringLiteral("picCustomer"), QStringLiteral("Customer area"), QColor(192, 192, 192));
    auto* customer = new customers::CustomerInfo(database, messages, customerArea);
    customer->setObjectName(QStringLiteral("CustomerInfo1"));
    m_splitter->setChild1(customerArea);
    m_splitter->setChild2(
        pane(QStringLiteral("picTicket"), QStringLiteral("Ticket area"), QColor(224, 224, 224)));
    m_splitter->setSplitPercent(32);
    m_splitter->setSplitterWidth(100);
    m_splitter->setSplitterColor(QColor(150, 0, 0));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
}

} // namespace app
