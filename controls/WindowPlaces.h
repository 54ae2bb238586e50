#pragma once

#include <QString>

class QWidget;

namespace controls {

// Where the clerk left each window, kept per workstation in the settings store ("Windows",
// one entry a window). A window opens where it was left when that place is still on one of the
// screens there; the first time, or when its monitor has gone, a secondary window opens centred
// over the window it belongs to. The place is kept again each time the window is hidden or
// closed.
//
// Restores the window's place (position, size, maximized) now and keeps it from then on; true
// when a kept place was restored.
bool keepPlace(QWidget& window, const QString& name, const QWidget* centreOver = nullptr);

// A value of the window kept beside its place (a splitter's position, say).
int keptValue(const QString& name, const QString& key, int fallback);
void keepValue(const QString& name, const QString& key, int value);

// Puts the window's frame over the middle of `over`, within the screen `over` is on.
void centreOver(QWidget& window, const QWidget& over);

} // namespace controls
