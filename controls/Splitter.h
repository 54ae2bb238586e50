#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QVariantMap>
#include <QWidget>

namespace controls {

// Where the two panes and the bar go, in twips, for a control of the given size.
struct SplitGeometry {
    QRectF child1;
    QRectF child2;
    QRectF bar;
};

// horizontalBar: the bar lies across the control, the first pane above it. Fractions beyond
// 0..1 (a split percent above 100) are placed as 0 or 1, so no pane gets a negative size.
SplitGeometry splitLayout(bool horizontalBar, double width, double height, double barWidth,
                          double fraction);

class SplitterBar;

// Divides its area between two panes with a bar the clerk drags; the split is a fraction of
// the space less the bar, so the panes keep their share when the window is resized. The host
// window owns the panes and hands them in; the control places them inside itself.
class Splitter final : public QWidget {
    Q_OBJECT

public:
    explicit Splitter(QWidget* parent = nullptr);

    // true: the bar lies horizontally, first pane above; false: it stands upright.
    bool orientation() const { return m_horizontalBar; }
    void setOrientation(bool horizontalBar);
    QWidget* child1() const { return m_child1; }
    void setChild1(QWidget* child);
    QWidget* child2() const { return m_child2; }
    void setChild2(QWidget* child);

    // Whole percent nearest to the split fraction; writing takes 0 to 255.
    int splitPercent() const;
    void setSplitPercent(int percent);
    float splitFraction() const { return m_fraction; }
    // The bar's thickness in twips; takes effect at the next layout.
    int splitterWidth() const { return m_barWidth; }
    void setSplitterWidth(int twipsWide);
    QColor splitterColor() const { return m_barColor; }
    void setSplitterColor(const QColor& color);
    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& color) { m_backColor = color; }

    // The properties a host window keeps in its stored layout; a value that can't be read is
    // skipped and the others still apply.
    QVariantMap storedProperties() const;
    void readStoredProperties(const QVariantMap& stored);

    QWidget* bar() const;
    QColor barPaintColor() const;
    void layOut();

Q_SIGNALS:
    void resized();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class SplitterBar;
    void pressBar();
    void dragBar(double pointerTwips);
    void releaseBar();
    void placeChild(QWidget* child, const QRectF& area);
    void adopt(QPointer<QWidget>& slot, QWidget* child);

    bool m_horizontalBar = false;
    float m_fraction = 0.5F;
    int m_barWidth = 50;
    QColor m_barColor;
    QColor m_backColor = QColor(0, 0, 0);
    QPixmap m_picture;
    QPointer<QWidget> m_child1;
    QPointer<QWidget> m_child2;
    SplitterBar* m_bar = nullptr;
};

} // namespace controls
