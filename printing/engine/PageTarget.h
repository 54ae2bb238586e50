#pragma once

#include <QImage>
#include <QPainter>

class QPrinter;

namespace printing {

// Where a document is drawn: the printer, or the page surface of a preview. Both are painted
// in device pixels; the document engine turns its inches into them.
class PageTarget {
public:
    virtual ~PageTarget() = default;
    virtual QPainter& painter() = 0;
    // Device pixels per inch of document coordinates.
    virtual double pixelsPerInchX() const = 0;
    virtual double pixelsPerInchY() const = 0;
    // The width in device pixels of a line of the document's DrawWidth.
    virtual int lineWidthFor(int drawWidth) const = 0;
    virtual bool isPrinter() const = 0;
    virtual void newPage() = 0;
};

// The printer (any CUPS queue, or a PDF file): painting opens the job, finish() ends it.
class PrinterTarget final : public PageTarget {
public:
    explicit PrinterTarget(QPrinter& printer);
    ~PrinterTarget() override;
    Q_DISABLE_COPY_MOVE(PrinterTarget)

    QPainter& painter() override { return m_painter; }
    double pixelsPerInchX() const override;
    double pixelsPerInchY() const override;
    int lineWidthFor(int drawWidth) const override { return drawWidth; }
    bool isPrinter() const override { return true; }
    void newPage() override;
    bool finish();

private:
    QPrinter& m_printer;
    QPainter m_painter;
};

// The preview's page surface: a white image 0.25 inch larger than the printable area each way,
// whose whole area shows the printable area (so the preview is slightly larger than life).
class SurfaceTarget final : public PageTarget {
public:
    SurfaceTarget(double paperWidth, double paperHeight);
    Q_DISABLE_COPY_MOVE(SurfaceTarget)

    static constexpr double screenPixelsPerInch = 96.0;

    QPainter& painter() override { return m_painter; }
    double pixelsPerInchX() const override { return m_perInchX; }
    double pixelsPerInchY() const override { return m_perInchY; }
    // Half the document's width, halves to even, at least one pixel.
    int lineWidthFor(int drawWidth) const override;
    bool isPrinter() const override { return false; }
    void newPage() override { clear(); }
    void clear();
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
    double m_perInchX;
    double m_perInchY;
    QPainter m_painter;
};

} // namespace printing
