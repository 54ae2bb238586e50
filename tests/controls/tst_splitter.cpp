/*
 * Checks a Splitter that divides its area between two panes and a draggable bar, first through the
 * layout calculation alone and then through real widgets and mouse events. Sizes are given in
 * twips, 15 to a pixel here, and converted before they are compared with widget geometry. The
 * split is a fraction: the first pane gets that share of the length left once the bar's thickness
 * is taken off. Dragging changes the fraction and moves the bar, but the panes wait for a layout,
 * which a release, a new percentage or a resize brings about.
 */
#include "controls/Splitter.h"
#include "controls/Twips.h"

#include <QSignalSpy>
#include <QTest>

using controls::pixelsFromTwips;
using controls::Splitter;

namespace {

// A splitter of the given size in twips with two panes.
struct Fixture {
    QWidget host;
    // The initialiser uses host, so host must stay declared before it. host owns the splitter, and
    // top, created without a parent, has the splitter as its parent once it is handed over.
    Splitter* splitter = new Splitter(&host);
    QWidget* top = new QWidget;
    QWidget* bottom = new QWidget;

    // With horizontalBar false the bar is upright, and top and bottom are then the left and right
    // panes.
    Fixture(bool horizontalBar, int widthTwips, int heightTwips) {
        host.resize(pixelsFromTwips(widthTwips) + 20, pixelsFromTwips(heightTwips) + 20);
        splitter->setGeometry(0, 0, pixelsFromTwips(widthTwips), pixelsFromTwips(heightTwips));
        splitter->setOrientation(horizontalBar);
        splitter->setChild1(top);
        splitter->setChild2(bottom);
    }
};

} // namespace

class SplitterTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void computesTheLayout_data();
    void computesTheLayout();
    void placesThePanes();
    void startsWithItsDefaults();
    void dragsTheBarAndLaysOutOnRelease();
    void holdsTheFractionInsideTheControl();
    void ignoresMovesWithoutTheLeftButtonAlone();
    void pressAndReleaseKeepTheSplit();
    void widthWaitsForTheNextLayout();
    void laysOutWithoutPanes();
    void toleratesPercentAboveHundred();
    void readsStoredPropertiesOneByOne();
    void paintsTheBarInButtonFaceForBlack();
};

void SplitterTest::computesTheLayout_data() {
    QTest::addColumn<bool>("horizontalBar");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("bar");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QRectF>("child1");
    QTest::addColumn<QRectF>("child2");
    QTest::addColumn<QRectF>("barRect");
    // The bar is taken off first: 0.32 * (6000 - 100) = 1888 for the first pane. The bar covers
    // 1888 to 1988, and the second pane gets the remaining 4012.
    QTest::newRow("sales window") << true << 9000.0 << 6000.0 << 100.0 << 0.32
                                  << QRectF(0, 0, 9000, 1888) << QRectF(0, 1988, 9000, 4012)
                                  << QRectF(0, 1888, 9000, 100);
    QTest::newRow("upright, half")
        << false << 10000.0 << 3000.0 << 50.0 << 0.5 << QRectF(0, 0, 4975, 3000)
        << QRectF(5025, 0, 4975, 3000) << QRectF(4975, 0, 50, 3000);
    // The fraction 2.55 counts as 1, so the first pane takes the whole 1100 - 100 = 1000 and the
    // second is left with no height.
    QTest::newRow("above one is shown as one")
        << true << 1000.0 << 1100.0 << 100.0 << 2.55 << QRectF(0, 0, 1000, 1000)
        << QRectF(0, 1100, 1000, 0) << QRectF(0, 1000, 1000, 100);
}

void SplitterTest::computesTheLayout() {
    QFETCH(bool, horizontalBar);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, bar);
    QFETCH(double, fraction);
    QFETCH(QRectF, child1);
    QFETCH(QRectF, child2);
    QFETCH(QRectF, barRect);
    const auto layout = controls::splitLayout(horizontalBar, width, height, bar, fraction);
    QCOMPARE(layout.child1, child1);
    QCOMPARE(layout.child2, child2);
    QCOMPARE(layout.bar, barRect);
}

void SplitterTest::placesThePanes() {
    Fixture f(true, 9000, 6000);
    QSignalSpy resized(f.splitter, &Splitter::resized);
    f.splitter->setSplitterWidth(100);
    f.splitter->setSplitPercent(32);
    QCOMPARE(resized.count(), 1);
    QCOMPARE(f.top->geometry(), QRect(0, 0, 600, pixelsFromTwips(1888)));
    QCOMPARE(f.splitter->bar()->geometry(),
             QRect(0, pixelsFromTwips(1888), 600, pixelsFromTwips(100)));
    QCOMPARE(f.bottom->geometry(), QRect(0, pixelsFromTwips(1988), 600, pixelsFromTwips(4012)));
    QCOMPARE(f.top->parentWidget(), f.splitter);

    // A hidden widget gets its resize event only when it is shown, so the host is shown first. The
    // percentage survives the resize: 0.32 * 11900 = 3808 twips.
    f.host.show();
    f.splitter->resize(pixelsFromTwips(9000), pixelsFromTwips(12000));
    QCOMPARE(f.top->height(), pixelsFromTwips(0.32 * (12000 - 100)));
    QVERIFY(resized.count() >= 2);
}

void SplitterTest::startsWithItsDefaults() {
    Splitter splitter;
    QCOMPARE(splitter.orientation(), false);
    QCOMPARE(splitter.splitPercent(), 50);
    QCOMPARE(splitter.splitterWidth(), 50);
    QCOMPARE(splitter.backColor(), QColor(0, 0, 0));
    QCOMPARE(splitter.bar()->cursor().shape(), Qt::SizeHorCursor);
    splitter.setOrientation(true);
    QCOMPARE(splitter.bar()->cursor().shape(), Qt::SizeVerCursor);
}

void SplitterTest::dragsTheBarAndLaysOutOnRelease() {
    Fixture f(true, 9000, 6000);
    f.splitter->setSplitterWidth(100);
    f.splitter->setSplitPercent(32);
    QWidget* bar = f.splitter->bar();
    const int barTop = bar->y();
    const int topHeight = f.top->height();

    // The bar's far edge follows the pointer; the panes wait for the release.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(10, 2));
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 60), bar->mapToGlobal(QPointF(10, 60)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    // The new top is the old one plus the pointer's 60 pixels (900 twips) less the bar's 100;
    // where in the bar the press fell plays no part.
    const int expectedTop = pixelsFromTwips(controls::twipsFromPixels(barTop) + 60 * 15 - 100);
    QCOMPARE(bar->y(), expectedTop);
    QCOMPARE(f.top->height(), topHeight);
    // During the drag the fraction is taken of the full 6000, but the layout after the release
    // applies it to 5900. A bar top of 2700 would give 0.45 and come to rest at 2655.
    const double fraction = (controls::twipsFromPixels(barTop) + 60 * 15 - 100) / 6000.0;
    QCOMPARE(f.splitter->splitFraction(), static_cast<float>(fraction));
    QCOMPARE(f.splitter->splitPercent(), qRound(fraction * 100));

    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(10, 60));
    QCOMPARE(f.top->height(), pixelsFromTwips(fraction * (6000 - 100)));
    QCOMPARE(bar->y(), pixelsFromTwips(fraction * (6000 - 100)));
}

void SplitterTest::holdsTheFractionInsideTheControl() {
    Fixture f(true, 9000, 6000);
    f.splitter->setSplitterWidth(100);
    f.splitter->setSplitPercent(32);
    QWidget* bar = f.splitter->bar();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(10, 2));
    QMouseEvent move(QEvent::MouseMove, QPointF(10, -400), bar->mapToGlobal(QPointF(10, -400)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QVERIFY(bar->y() < 0); // the bar itself goes where it is dragged
    // The fraction stops at 0.001 and 0.999 although the bar follows the pointer out of the
    // control. After the release, 0.001 * 5900 is 5.9 twips, less than half a pixel.
    QCOMPARE(f.splitter->splitFraction(), 0.001F);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(10, -400));
    QCOMPARE(bar->y(), pixelsFromTwips(0.001 * 5900));
    QVERIFY(f.top->height() <= 1);

    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(10, 2));
    QMouseEvent down(QEvent::MouseMove, QPointF(10, 2000), bar->mapToGlobal(QPointF(10, 2000)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &down);
    QCOMPARE(f.splitter->splitFraction(), 0.999F);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(10, 2000));
}

// No press is sent, only moves that report no button, the right one, or left and right together.
// The last case shows that the left button held along with another is not enough.
void SplitterTest::ignoresMovesWithoutTheLeftButtonAlone() {
    Fixture f(false, 10000, 3000);
    const float before = f.splitter->splitFraction();
    const int barLeft = f.splitter->bar()->x();
    for (const Qt::MouseButtons buttons :
         {Qt::MouseButtons(Qt::NoButton), Qt::MouseButtons(Qt::RightButton),
          Qt::MouseButtons(Qt::LeftButton | Qt::RightButton)}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(200, 5), QPointF(200, 5), Qt::NoButton, buttons,
                         Qt::NoModifier);
        QApplication::sendEvent(f.splitter->bar(), &move);
    }
    QCOMPARE(f.splitter->splitFraction(), before);
    QCOMPARE(f.splitter->bar()->x(), barLeft);
}

void SplitterTest::pressAndReleaseKeepTheSplit() {
    Fixture f(false, 10000, 3000);
    QSignalSpy resized(f.splitter, &Splitter::resized);
    const QRect left = f.top->geometry();
    QTest::mousePress(f.splitter->bar(), Qt::LeftButton, {}, QPoint(1, 5));
    QTest::mouseRelease(f.splitter->bar(), Qt::LeftButton, {}, QPoint(1, 5));
    // A release without a move still lays out once. The panes stay put because the fraction is not
    // recomputed from the pointer: 0.5 * (10000 - 50) = 4975 as before.
    QCOMPARE(resized.count(), 1);
    QCOMPARE(f.splitter->splitPercent(), 50);
    QCOMPARE(f.top->geometry(), left);
    QCOMPARE(f.top->width(), pixelsFromTwips(4975));
    QCOMPARE(f.bottom->x(), pixelsFromTwips(5025));
}

void SplitterTest::widthWaitsForTheNextLayout() {
    Fixture f(true, 9000, 6000);
    const QRect bar = f.splitter->bar()->geometry();
    QSignalSpy resized(f.splitter, &Splitter::resized);
    f.splitter->setSplitterWidth(200);
    QCOMPARE(f.splitter->bar()->geometry(), bar);
    QCOMPARE(resized.count(), 0);
    // The percentage is already 50, so setting it lays out even without a change and applies the
    // waiting width.
    f.splitter->setSplitPercent(50);
    QCOMPARE(f.splitter->bar()->height(), pixelsFromTwips(200));
}

void SplitterTest::laysOutWithoutPanes() {
    Splitter splitter;
    QSignalSpy resized(&splitter, &Splitter::resized);
    splitter.resize(400, 300);
    splitter.setSplitPercent(30);
    QVERIFY(resized.count() >= 1);
    // 0.3 * (6000 - 50) = 1785 twips, which is 119 pixels; the 50 is the default bar width.
    QCOMPARE(splitter.bar()->x(), pixelsFromTwips(0.3 * (400 * 15 - 50)));
}

void SplitterTest::toleratesPercentAboveHundred() {
    Fixture f(true, 9000, 6000);
    // The getter keeps 255 while the layout treats it as the full length, leaving the second pane
    // no height. Setting 300 afterwards does not raise the reported value.
    f.splitter->setSplitPercent(255);
    QCOMPARE(f.splitter->splitPercent(), 255);
    QCOMPARE(f.bottom->height(), 0);
    QVERIFY(f.top->height() <= f.splitter->height());
    f.splitter->setSplitPercent(300);
    QCOMPARE(f.splitter->splitPercent(), 255);
}

void SplitterTest::readsStoredPropertiesOneByOne() {
    Splitter splitter;
    splitter.readStoredProperties({});
    QCOMPARE(splitter.orientation(), false);
    QCOMPARE(splitter.splitPercent(), 50);
    // An empty set of properties gives a width of 80, not the 50 a newly built splitter starts
    // with.
    QCOMPARE(splitter.splitterWidth(), 80);

    // A value that cannot be read as a number must not hold up the others: the percentage stays 50
    // while the remaining three are taken over.
    splitter.readStoredProperties({{QStringLiteral("Orientation"), true},
                                   {QStringLiteral("SplitPercent"), QStringLiteral("oops")},
                                   {QStringLiteral("SplitterWidth"), 120},
                                   {QStringLiteral("BackColor"), QColor(Qt::blue)}});
    QCOMPARE(splitter.orientation(), true);
    QCOMPARE(splitter.splitPercent(), 50);
    QCOMPARE(splitter.splitterWidth(), 120);
    QCOMPARE(splitter.backColor(), QColor(Qt::blue));

    Splitter copy;
    copy.readStoredProperties(splitter.storedProperties());
    QCOMPARE(copy.orientation(), true);
    QCOMPARE(copy.splitterWidth(), 120);
}

void SplitterTest::paintsTheBarInButtonFaceForBlack() {
    Splitter splitter;
    const QColor face = splitter.palette().color(QPalette::Button);
    // Black is not painted as such but replaced by the palette's button colour; the dark red below
    // is painted as given.
    splitter.setSplitterColor(QColor(0, 0, 0));
    QCOMPARE(splitter.barPaintColor(), face);
    splitter.setSplitterColor(QColor(150, 0, 0));
    QCOMPARE(splitter.barPaintColor(), QColor(150, 0, 0));
    splitter.resize(300, 200);
    splitter.setOrientation(true);
    const QImage shot = splitter.grab().toImage();
    // The bar is 50 twips thick, about 3 pixels, so one pixel below its top is still inside it; x
    // = 150 is the middle of the width.
    QCOMPARE(shot.pixelColor(150, splitter.bar()->y() + 1), QColor(150, 0, 0));
}

QTEST_MAIN(SplitterTest)
#include "tst_splitter.moc"
