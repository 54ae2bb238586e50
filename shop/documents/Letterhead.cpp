/*
 * Turns the shop's settings into what a printed document needs: a page size, a logo picture, the
 * trimmed letterhead lines and the title in its type style. The title is drawn in bold and then
 * hands over to the body face, so callers print their text straight after it.
 */
#include "Letterhead.h"

#include "data/NumberFormat.h"

#include <QCoreApplication>
#include <QDir>

namespace shop {

QPageSize shopPaper(const ShopSettings& shop) {
    // Whatever is not exactly "A4", an empty value included, prints on Letter.
    return QPageSize(shop.paperSize == u"A4" ? QPageSize::A4 : QPageSize::Letter);
}

QImage logoPicture(const ShopSettings& shop) {
    if (!shop.logo.picture.isEmpty()) {
        // Stored bytes settle the choice: if they do not decode, the picture is null and no file
        // is tried.
        return QImage::fromData(shop.logo.picture);
    }
    if (!shop.logoFile.trimmed().isEmpty()) {
        return QImage(shop.logoFile.trimmed());
    }
    return QImage(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("logo.jpg")));
}

QStringList shopLines(const ShopSettings& shop) {
    return {data::trimSpaces(shop.name), data::trimSpaces(shop.addressLine),
            data::trimSpaces(shop.cityLine), data::trimSpaces(shop.phoneLine)};
}

void printTitle(printing::PrintDocument& document, const QString& title, BodyMargins body) {
    // The body's face: a face of its own may join letters ("fi") that a search of the PDF
    // then misses.
    document.setFontName(QStringLiteral("Arial"));
    document.setFontSize(14);
    document.setFontBold(true);
    document.setFontItalic(false);
    document.setCurrentY(0.5);
    // With half-inch margins on paper 8.5 inches wide, the title is centred in a strip 7.5 inches
    // wide that starts at 0.5.
    document.printCentred(title, false, document.paperWidth() - body.left - body.right, body.left);
    useBodyFace(document);
}

void useBodyFace(printing::PrintDocument& document) {
    document.setFontName(QStringLiteral("Arial"));
    document.setFontSize(10);
    document.setFontBold(false);
    document.setFontItalic(false);
}

} // namespace shop
