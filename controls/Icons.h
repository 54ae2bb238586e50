#pragma once

#include <QIcon>
#include <QList>

namespace controls {

// The window's list of 24 x 24 pictures; the one at removalImage heads the "Remove" columns.
constexpr int removalImage = 9;
QList<QIcon> windowImages();

// The program's icons, by command ("remove", "arrow-up", "arrow-down", "print", "first",
// "previous", "next", "last", "zoom-in", "zoom-out", "whole-page", "copy"): vector pictures that
// stay sharp at every scale of the screen, the same wherever the command shows.
QIcon programIcon(const char* name);

} // namespace controls
