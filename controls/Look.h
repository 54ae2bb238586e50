#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace controls {

// Fills the widget's background with the colour.
void paintBackground(QWidget* widget, const QColor& colour);

// The shop's light peach, behind the windows beside the sales window (the inventory's too), so
// that they read as one program.
inline QColor shopBackground() {
    return {255, 224, 192};
}

// Text of the widget and its children that stays readable while they are disabled: dark grey,
// at least 4.5:1 against light backgrounds such as the customer form's lavender (the platform's
// pale grey all but vanishes there).
void keepReadableWhenDisabled(QWidget* widget);

// The contrast of two colours as the accessibility guidelines measure it, from 1 to 21.
double contrastRatio(const QColor& first, const QColor& second);

// The bold caption font of the windows: "Arial" at the given size in points.
QFont boldFont(qreal points = 9.75);

// A caption as a screen reader says it: "&Scan:" is "Scan" ("&&" stays one "&").
QString spokenCaption(const QString& caption);

} // namespace controls
