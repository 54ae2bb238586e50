#include "BarcodeView.h"

#include "inventory/core/Code39.h"

#include <QPainter>

namespace inventory {

BarcodeView::BarcodeView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("barcodeView"));
    setAccessibleName(QStringLiteral("Bar code"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setMinimumHeight(90);
}

QSize BarcodeView::sizeHint() const {
    // A 12-digit UPC with its start and stop characters, and the quiet zones.
    return {(14 * code39::modulesPerCharacter + 2 * quietModules) * modulePixels, 120};
}

void BarcodeView::setCode(const QString& code, const QString& caption) {
    m_framed = code39::framed(code);
    m_caption = caption;
    const auto refused = code39::firstUnencodable(m_framed);
    setAccessibleDescription(refused ? code39::unencodableMessage(*refused)
                                     : code39::readableLine(m_framed, m_caption));
    update();
}

void BarcodeView::paintEvent(QPaintEvent*) {
    if (m_framed.isEmpty()) {
        return;
    }
    QPainter painter(this);
    const int left = quietModules * modulePixels;
    const int top = qRound(0.2 * height());
    const int bottom = qRound(0.8 * height());
    QFont font = painter.font();
    font.setPointSize(10);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    if (const auto refused = code39::firstUnencodable(m_framed)) {
        painter.setPen(QColor(192, 0, 0));
        painter.drawText(rect().adjusted(left, 0, -left, 0), Qt::AlignVCenter | Qt::TextWordWrap,
                         code39::unencodableMessage(*refused));
        return;
    }
    for (const code39::Bar& bar : code39::bars(m_framed)) {
        painter.fillRect(left + bar.start * modulePixels, top, bar.width * modulePixels,
                         bottom - top, palette().color(QPalette::WindowText));
    }
    painter.drawText(QPoint(left, bottom + painter.fontMetrics().ascent()),
                     code39::readableLine(m_framed, m_caption));
}

} // namespace inventory
