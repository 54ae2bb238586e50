#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace controls {

// Fills the widget's background with the colour.
void paintBackground(QWidget* widget, const QColor& colour);

// The bold caption font of the windows: "Arial" at the given size in points.
QFont boldFont(qreal points = 9.75);

} // namespace controls
