/*
 * Places two panes and a draggable bar from one shared value, the split fraction. The setters for
 * panes, percent and orientation, a resize and the end of a drag lead to layOut, which has
 * splitLayout work out the rectangles in twips and placeChild turn them into pixels. During a drag
 * the bar alone moves and the fraction is updated; the panes follow when the button is released.
 * The bar widget holds no split state and passes its mouse events to its owner.
 */
#include "Splitter.h"

#include "Twips.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Splitter)
};

} // namespace

namespace controls {

SplitGeometry splitLayout(bool horizontalBar, double width, double height, double barWidth,
                          double fraction) {
    const double f = std::clamp(fraction, 0.0, 1.0);
    const double length = horizontalBar ? height : width;
    // The bar's width is taken off before sharing: with length 3000, bar 80 and fraction 0.5, each
    // pane gets 1460 and the second starts at 1540. A length smaller than the bar makes both
    // shares zero or negative, which placeChild turns into size 0.
    const double a = f * (length - barWidth);
    const double b = (length - barWidth) * (1 - f);
    if (horizontalBar) {
        return {QRectF(0, 0, width, a), QRectF(0, a + barWidth, width, b),
                QRectF(0, a, width, barWidth)};
    }
    return {QRectF(0, 0, a, height), QRectF(a + barWidth, 0, b, height),
            QRectF(a, 0, barWidth, height)};
}

// The bar between the panes: painted in the splitter's colour, dragged with the left button.
class SplitterBar final : public QWidget {
public:
    // Runs while the owner is still being constructed, so the owner is stored here but not called.
    explicit SplitterBar(Splitter* owner)
        : QWidget(owner)
        , m_owner(owner) {
        setObjectName(QStringLiteral("splitterBar"));
        setAccessibleName(Text::tr("Splitter bar"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), m_owner->barPaintColor());
    }
    void mousePressEvent(QMouseEvent*) override { m_owner->pressBar(); }
    void mouseMoveEvent(QMouseEvent* event) override {
        // The left button must be the only one held; a drag with a second button down is ignored.
        if (event->buttons() != Qt::LeftButton) {
            return;
        }
        // The position is in pixels relative to the bar itself, not to the splitter; dragBar adds
        // the bar's own place.
        const double along = m_owner->orientation() ? event->position().y() : event->position().x();
        m_owner->dragBar(along * twipsPerPixel);
    }
    void mouseReleaseEvent(QMouseEvent*) override { m_owner->releaseBar(); }

private:
    Splitter* m_owner;
};

Splitter::Splitter(QWidget* parent)
    : QWidget(parent)
    , m_bar(new SplitterBar(this)) {
    // Gives the bar its cursor and the first layout, while both panes are still null.
    setOrientation(false);
}

QWidget* Splitter::bar() const {
    return m_bar;
}

void Splitter::setOrientation(bool horizontalBar) {
    m_horizontalBar = horizontalBar;
    m_bar->setCursor(horizontalBar ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    layOut();
}

void Splitter::adopt(QPointer<QWidget>& slot, QWidget* child) {
    slot = child;
    // setParent hides a widget, so a newly adopted pane has to be shown again. A pane that is
    // already inside keeps its visibility.
    if (child && child->parentWidget() != this) {
        child->setParent(this);
        child->show();
    }
    // A newly parented pane is stacked on top and could cover the bar.
    m_bar->raise();
}

void Splitter::setChild1(QWidget* child) {
    adopt(m_child1, child);
    layOut();
}

void Splitter::setChild2(QWidget* child) {
    adopt(m_child2, child);
    layOut();
}

int Splitter::splitPercent() const {
    return static_cast<int>(std::lround(m_fraction * 100.0F));
}

void Splitter::setSplitPercent(int percent) {
    // Up to 255 percent is kept as written, so 150 is stored as 1.5 and reads back as 150, while
    // splitLayout places it as 1.
    m_fraction = static_cast<float>(std::clamp(percent, 0, 255)) / 100.0F;
    layOut();
}

void Splitter::setSplitterWidth(int twipsWide) {
    m_barWidth = std::clamp(twipsWide, 0, 255);
}

void Splitter::setSplitterColor(const QColor& color) {
    m_barColor = color;
    m_bar->update();
}

void Splitter::setPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

QColor Splitter::barPaintColor() const {
    const QColor buttonFace = palette().color(QPalette::Button);
    // An unset colour and plain black both stand for the palette's button colour, so a black bar
    // can't be asked for.
    if (!m_barColor.isValid() || m_barColor == QColor(0, 0, 0) || m_barColor == buttonFace) {
        return buttonFace;
    }
    return m_barColor;
}

void Splitter::placeChild(QWidget* child, const QRectF& area) {
    // The slots are QPointers, so a pane the host has deleted arrives here as null and is skipped.
    if (!child) {
        return;
    }
    child->setGeometry(pixelsFromTwips(area.left()), pixelsFromTwips(area.top()),
                       std::max(pixelsFromTwips(area.width()), 0),
                       std::max(pixelsFromTwips(area.height()), 0));
    child->update();
}

void Splitter::layOut() {
    const SplitGeometry geometry = splitLayout(m_horizontalBar, twipsFromPixels(width()),
                                               twipsFromPixels(height()), m_barWidth, m_fraction);
    placeChild(m_child1, geometry.child1);
    placeChild(m_child2, geometry.child2);
    placeChild(m_bar, geometry.bar);
    // Sent after every layout, even when the size is the same. A slot that calls layOut, or a
    // setter that does, comes back in here.
    Q_EMIT resized();
}

void Splitter::pressBar() {
    m_bar->update();
    m_bar->raise();
}

void Splitter::dragBar(double pointerTwips) {
    // Sums in twips: a bar at pixel 100 (1500), pointer 4 pixels into it (60) and width 80 give
    // 1480, which is drawn at pixel 99.
    const double position =
        twipsFromPixels(m_horizontalBar ? m_bar->y() : m_bar->x()) + pointerTwips - m_barWidth;
    if (m_horizontalBar) {
        m_bar->move(m_bar->x(), pixelsFromTwips(position));
    } else {
        m_bar->move(pixelsFromTwips(position), m_bar->y());
    }
    const double full = twipsFromPixels(m_horizontalBar ? height() : width());
    // A control without length would divide by zero. The clamp below keeps a dragged split just
    // short of either end.
    const double fraction = full > 0 ? position / full : 0.0;
    m_fraction = static_cast<float>(std::clamp(fraction, 0.001, 0.999));
}

void Splitter::releaseBar() {
    m_bar->update();
    layOut();
}

void Splitter::resizeEvent(QResizeEvent*) {
    layOut();
}

void Splitter::paintEvent(QPaintEvent*) {
    if (m_picture.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

// The split is stored as a whole percent, so a dragged fraction of 0.333 comes back as 0.33.
QVariantMap Splitter::storedProperties() const {
    return {{QStringLiteral("Orientation"), m_horizontalBar},
            {QStringLiteral("SplitPercent"), splitPercent()},
            {QStringLiteral("SplitterWidth"), m_barWidth},
            {QStringLiteral("Picture"), m_picture},
            {QStringLiteral("BackColor"), m_backColor}};
}

void Splitter::readStoredProperties(const QVariantMap& stored) {
    // A missing, non-numeric or out-of-range number gives the fallback: a stored percent of 300
    // becomes 50, where setSplitPercent would clamp it to 255.
    const auto number = [&](const QString& key, int fallback) {
        bool ok = false;
        const int value = stored.value(key).toInt(&ok);
        return ok && value >= 0 && value <= 255 ? value : fallback;
    };
    // The fields are set directly rather than through the setters, so one layout at the end serves
    // them all and resized is sent once.
    m_horizontalBar = stored.value(QStringLiteral("Orientation"), false).toBool();
    m_bar->setCursor(m_horizontalBar ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    m_fraction = static_cast<float>(number(QStringLiteral("SplitPercent"), 50)) / 100.0F;
    m_barWidth = number(QStringLiteral("SplitterWidth"), 80);
    const QVariant picture = stored.value(QStringLiteral("Picture"));
    m_picture = picture.canConvert<QPixmap>() ? picture.value<QPixmap>() : QPixmap();
    const QVariant back = stored.value(QStringLiteral("BackColor"));
    m_backColor = back.canConvert<QColor>() ? back.value<QColor>() : QColor(0, 0, 0);
    layOut();
}

} // namespace controls
