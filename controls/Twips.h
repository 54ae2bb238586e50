#pragma once

#include <cmath>

namespace controls {

// Window geometry is given in twips (1/1440 inch); the screen has 15 twips to the pixel.
constexpr int twipsPerPixel = 15;

constexpr int twips(double value) {
    return static_cast<int>(value >= 0 ? value / twipsPerPixel + 0.5 : value / twipsPerPixel - 0.5);
}

constexpr double toTwips(int pixels) {
    return static_cast<double>(pixels) * twipsPerPixel;
}

} // namespace controls
