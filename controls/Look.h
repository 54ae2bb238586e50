#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QStyle;
class QWidget;

namespace controls {

// Fills the widget's background with the colour.
void paintBackground(QWidget* widget, const QColor& colour);

// Gives the widget's text (its window text: a label's) the colour, one of the palette's roles.
void paintText(QWidget* widget, const QColor& colour);

// The program's one palette, by role rather than by window. One hue, the accent, marks headings
// and the current selection; the grounds are neutral; attention and success speak for
// themselves. Every text colour reads at 4.5:1 or better on every ground (checked by the layout
// test): text and muted text on the surface, pane and read-only grounds, attention and success on
// the pane, white on the accent.
QColor accentColour();    // headings, the selection, an open lookup's band
QColor surfaceColour();   // the ground of every window
QColor paneColour();      // a pane standing on the ground: the customer's record, a form
QColor readOnlyColour();  // what cannot be changed: a finalized ticket, read-only cells
QColor textColour();      // text on any ground
QColor mutedTextColour(); // captions of disabled controls, hints
QColor attentionColour(); // a refused value, an unpaid balance, a "Remove"
QColor successColour();   // done, paid
QColor selectionColour(); // the chosen row of a list (text on it: textColour())
QColor ruleColour();      // splitter bars and separating rules
QColor refusedColour();   // the ground of a row that needs putting right

// The program's style: Fusion, with no pictures of the platform's own on dialog buttons (a
// command's icon is the program's, the same wherever it shows).
QStyle* programStyle();

// Gives the application the palette above (its window, base, button, highlight and disabled
// colours), so that every window, dialog and menu shows it.
void applyLook();

// Text of the widget and its children that stays readable while they are disabled: the muted
// text on the read-only ground, 4.5:1 or better (the platform's pale grey all but vanishes).
void keepReadableWhenDisabled(QWidget* widget);

// The contrast of two colours as the accessibility guidelines measure it, from 1 to 21.
double contrastRatio(const QColor& first, const QColor& second);

// The bold caption font of the windows: "Arial" at the given size in points.
QFont boldFont(qreal points = 9.75);

// A caption as a screen reader says it: "&Scan:" is "Scan" ("&&" stays one "&").
QString spokenCaption(const QString& caption);

} // namespace controls
