/*
 * Sets a widget's background colour and builds the caption font.
 */
#include "Look.h"

#include <QPalette>
#include <QWidget>

namespace controls {

void paintBackground(QWidget* widget, const QColor& colour) {
    // Without this, a child widget may let its parent show through despite the palette.
    widget->setAutoFillBackground(true);
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, colour);
    widget->setPalette(colours);
}

QFont boldFont(qreal points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace controls
