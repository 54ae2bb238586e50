#pragma once

#include <QWidget>

namespace inventory {

// The loaded product's code drawn as a Code 39 bar code, with the code and a caption on a
// readable line beneath. A code with a character Code 39 cannot carry is not drawn as bars
// (they would scan as another code); the view says which character instead. Owned by the
// inventory window.
class BarcodeView final : public QWidget {
    Q_OBJECT

public:
    // Bars are two pixels a module and start after a quiet zone of ten modules.
    static constexpr int modulePixels = 2;
    static constexpr int quietModules = 10;

    explicit BarcodeView(QWidget* parent = nullptr);

    void setCode(const QString& code, const QString& caption);
    QString framedCode() const { return m_framed; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_framed;
    QString m_caption;
};

} // namespace inventory
