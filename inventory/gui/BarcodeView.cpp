/*
 * Draws a Code 39 bar code sized to the widget, or a sentence saying why there is none. setCode
 * keeps the framed code and caption, and an empty m_framed stands for a product without a code.
 * problem() decides whether bars can be drawn, and both the painting and the accessible
 * description go by its answer. As that answer depends on the width, a resize works out the
 * description again.
 */
#include "BarcodeView.h"

#include "controls/Look.h"
#include "inventory/core/Code39.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(BarcodeView)
};

} // namespace

namespace inventory {

BarcodeView::BarcodeView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("barcodeView"));
    setAccessibleName(Text::tr("Bar code"));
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
    // Framing adds characters of its own, so a blank code is kept as an empty string instead; the
    // other methods test for that.
    m_framed = code39::hasContent(code) ? code39::framed(code) : QString();
    m_caption = caption;
    setAccessibleDescription(problem().value_or(code39::readableLine(m_framed, m_caption)));
    update();
}

// Whole pixels by integer division, quiet zones included: at 300 pixels wide, 120 modules get 2,
// 200 modules get 1, and 310 modules get 0, which problem() reports as not fitting.
int BarcodeView::moduleWidth() const {
    const int modules = code39::moduleCount(m_framed) + 2 * quietModules;
    return std::min(modulePixels, width() / std::max(modules, 1));
}

// Why no bars are drawn, if they are not.
std::optional<QString> BarcodeView::problem() const {
    if (m_framed.isEmpty()) {
        return code39::noCodeMessage();
    }
    if (const auto refused = code39::firstUnencodable(m_framed)) {
        return code39::unencodableMessage(*refused);
    }
    if (moduleWidth() == 0) {
        return Text::tr("Widen the window to show this bar code; it does not fit here.");
    }
    return std::nullopt;
}

void BarcodeView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!m_framed.isEmpty()) {
        setAccessibleDescription(problem().value_or(code39::readableLine(m_framed, m_caption)));
    }
}

void BarcodeView::paintEvent(QPaintEvent*) {
    if (m_framed.isEmpty()) {
        return; // nothing to scan, and nothing drawn
    }
    QPainter painter(this);
    // At least 1 even when the code does not fit, so that the message drawn below still has side
    // margins.
    const int module = std::max(moduleWidth(), 1);
    const int left = quietModules * module;
    const int top = qRound(0.2 * height());
    const int bottom = qRound(0.8 * height());
    QFont font = painter.font();
    font.setPointSize(10);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    if (const auto why = problem()) {
        painter.setPen(controls::attentionColour());
        painter.drawText(rect().adjusted(left, 0, -left, 0), Qt::AlignVCenter | Qt::TextWordWrap,
                         *why);
        return;
    }
    // Bar starts count from the first bar, so the quiet zone is added as left.
    for (const code39::Bar& bar : code39::bars(m_framed)) {
        painter.fillRect(left + bar.start * module, top, bar.width * module, bottom - top,
                         palette().color(QPalette::WindowText));
    }
    painter.drawText(QPoint(left, bottom + painter.fontMetrics().ascent()),
                     code39::readableLine(m_framed, m_caption));
}

} // namespace inventory
