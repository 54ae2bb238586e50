/*
 * Builds and runs a search overlay: a text box, two buttons and a result grid on a coloured band.
 * The panel does no searching itself. Enter in the box or a click on Search emits searchRequested,
 * and the owner fills the grid through grid(). A double-click or Enter on a row then emits chosen,
 * after which the owner decides whether to close.
 */
#include "LookupPanel.h"

#include "controls/Grid.h"
#include "controls/Look.h"
#include "controls/Twips.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(LookupPanel)
};

} // namespace

namespace tickets {

using controls::pixelsFromTwips;

namespace {

QLabel* whiteLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(controls::boldFont(9.75));
    controls::paintText(label, Qt::white); // on the accent band
    // No layout manages these labels, so each must size itself, and only after its font is set.
    label->adjustSize();
    return label;
}

} // namespace

LookupPanel::LookupPanel(const Names& names, const QColor& colour, QWidget* parent)
    : QWidget(parent)
    , m_search(new QLineEdit(this))
    , m_grid(new controls::Grid(this)) {
    setObjectName(QString::fromLatin1(names.panel));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);

    auto* caption = whiteLabel(Text::tr("Description:"), this);
    caption->move(pixelsFromTwips(150), pixelsFromTwips(190));
    caption->setBuddy(m_search);
    m_search->setObjectName(QString::fromLatin1(names.searchBox));
    m_search->setFont(controls::boldFont(12));
    m_search->setGeometry(pixelsFromTwips(1650), pixelsFromTwips(120), pixelsFromTwips(5000),
                          pixelsFromTwips(450));
    m_search->installEventFilter(this);
    connect(m_search, &QLineEdit::returnPressed, this,
            [this] { Q_EMIT searchRequested(m_search->text()); });

    auto* search = new QPushButton(Text::tr("Search"), this);
    search->setObjectName(QString::fromLatin1(names.searchButton));
    search->setGeometry(pixelsFromTwips(6800), pixelsFromTwips(120), pixelsFromTwips(1300),
                        pixelsFromTwips(450));
    connect(search, &QPushButton::clicked, this,
            [this] { Q_EMIT searchRequested(m_search->text()); });
    auto* cancel = new QPushButton(Text::tr("Cancel"), this);
    cancel->setObjectName(QString::fromLatin1(names.cancelButton));
    cancel->setGeometry(pixelsFromTwips(8250), pixelsFromTwips(120), pixelsFromTwips(1300),
                        pixelsFromTwips(450));
    connect(cancel, &QPushButton::clicked, this, &LookupPanel::close);

    whiteLabel(names.foundCaption, this)->move(pixelsFromTwips(150), pixelsFromTwips(720));
    m_grid->setObjectName(QString::fromLatin1(names.grid));
    m_grid->setAccessibleName(names.gridSpokenName);
    m_grid->setFocusRectVisible(false);
    m_grid->setHighlightColor(controls::selectionColour());
    m_grid->installEventFilter(this);
    connect(m_grid, &controls::Grid::dblClick, this, &LookupPanel::chosen);
    hide();
}

// The area is in pixels of the parent. The last search text is still in the box, and selecting it
// lets the next typing replace it.
void LookupPanel::open(const QRect& area) {
    setGeometry(area);
    show();
    raise();
    m_search->setFocus(Qt::OtherFocusReason);
    m_search->selectAll();
}

// This hides QWidget::close, which is not virtual: a call through a QWidget pointer would leave
// the grid filled.
void LookupPanel::close() {
    hide();
    m_grid->clear();
}

void LookupPanel::resizeEvent(QResizeEvent*) {
    // Leaves 150 twips free at the left, right and bottom (300 = 150 + 150, 1200 = 1050 + 150).
    // The floor of 0 keeps a very small panel from giving a negative size.
    m_grid->setGeometry(pixelsFromTwips(150), pixelsFromTwips(1050),
                        std::max(width() - pixelsFromTwips(300), 0),
                        std::max(height() - pixelsFromTwips(1200), 0));
}

bool LookupPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    // Grid rows count from 1, and 0 means none is selected. Enter in the search box is not taken
    // here, so it still reaches returnPressed.
    if (watched == m_grid && (key == Qt::Key_Return || key == Qt::Key_Enter) &&
        m_grid->selectedRow() > 0) {
        Q_EMIT chosen(m_grid->selectedRow(), m_grid->selectedColumn());
        return true;
    }
    if (watched == m_search && key == Qt::Key_Down && m_grid->rowCount() > 0) {
        m_grid->setFocus(Qt::OtherFocusReason);
        // A row selected earlier is kept; otherwise the first cell is selected, so that Enter has
        // a row to choose.
        if (m_grid->selectedRow() == 0) {
            m_grid->setSelectedCell(1, 1);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tickets
