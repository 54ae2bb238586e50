#pragma once

#include "printing/engine/PrintDocument.h"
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

// Where a document's body stands on the page, in inches from the left and from the right edge.
struct BodyMargins {
    double left = 0.5;
    double right = 0.5;
};

// Every document's title, in one style on every page of every document: bold 14 point,
// centred over the body, its top half an inch down. The text after it comes on the next line in
// the body face (10 point, plain).
void printTitle(printing::PrintDocument& document, const QString& title, BodyMargins body);

// The body face, as after a title.
void useBodyFace(printing::PrintDocument& document);

} // namespace shop
