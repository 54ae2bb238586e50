#pragma once

#include <QWidget>
#include <optional>

namespace inventory {

// The loaded product's code drawn as a Code 39 bar code, with the code and a caption on a
// readable line beneath. The bars fit the view's width, with narrower modules where needed; a
// code that does not fit even at one pixel a module is never drawn cut (it would scan as
// another code, or not at all), and neither is one with a character Code 39 cannot carry: the
// view says why instead. A product without a code shows none. Owned by the inventory window.
class BarcodeView final : public QWidget {
    Q_OBJECT

public:
    // Bars are two pixels a module where they fit, one at the narrowest, and start after a
    // quiet zone of ten modules.
    static constexpr int modulePixels = 2;
    static constexpr int quietModules = 10;

    // The pixels a module takes at the view's width; 0 when the code does not fit at all.
    int moduleWidth() const;

    explicit BarcodeView(QWidget* parent = nullptr);

    void setCode(const QString& code, const QString& caption);
    QString framedCode() const { return m_framed; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<QString> problem() const;

    QString m_framed;
    QString m_caption;
};

} // namespace inventory
