#pragma once

#include <QIcon>
#include <QList>

namespace controls {

// The window's list of 24 x 24 pictures; the one at removalImage heads the "Remove" columns.
constexpr int removalImage = 9;
QList<QIcon> windowImages();

// The program's own icons, by name ("remove", "arrow-up", "arrow-down"): vector pictures that
// stay sharp at every scale of the screen.
QIcon programIcon(const char* name);

} // namespace controls
