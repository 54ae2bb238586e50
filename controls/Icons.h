#pragma once

#include <QIcon>
#include <QList>

namespace controls {

// The window's list of 24 x 24 pictures; the one at removalImage heads the "Remove" columns.
constexpr int removalImage = 9;
QList<QIcon> windowImages();

} // namespace controls
