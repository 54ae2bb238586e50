#pragma once

#include <cmath>

namespace controls {

// Window geometry is given in twips (1/1440 inch); the screen has 15 twips to the pixel.
constexpr int twipsPerPixel = 15;

// The whole pixels a length in twips takes on screen, rounded half away from zero.
constexpr int pixelsFromTwips(double value) {
    return static_cast<int>(value >= 0 ? value / twipsPerPixel + 0.5 : value / twipsPerPixel - 0.5);
}

// The twips a length in pixels stands for.
constexpr double twipsFromPixels(int pixels) {
    return static_cast<double>(pixels) * twipsPerPixel;
}

} // namespace controls
