#include "Letterhead.h"

#include "data/NumberFormat.h"

#include <QCoreApplication>
#include <QDir>

namespace shop {

QPageSize shopPaper(const ShopSettings& shop) {
    return QPageSize(shop.paperSize == u"A4" ? QPageSize::A4 : QPageSize::Letter);
}

QImage logoPicture(const ShopSettings& shop) {
    if (!shop.logo.picture.isEmpty()) {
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

} // namespace shop
