#pragma once

#include "shop/core/ShopSettings.h"

#include <QImage>
#include <QPageSize>
#include <QStringList>

namespace shop {

// What every printed document takes from the shop: its paper, its logo and the lines of its
// name and address.

// The shop's paper as the printer takes it.
QPageSize shopPaper(const ShopSettings& shop);

// The logo the invoice prints: the one stored in the shop, else the file the shop names, else
// "logo.jpg" beside the program. A null picture when none can be read.
QImage logoPicture(const ShopSettings& shop);

// The shop's name, address, city and phone lines, each trimmed of spaces.
QStringList shopLines(const ShopSettings& shop);

} // namespace shop
