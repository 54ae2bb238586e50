/*
 * Loads SVG icons from resources and pads the picture list so "remove" sits at removalImage.
 */
#include "Icons.h"

namespace controls {

QIcon programIcon(const char* name) {
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

QList<QIcon> windowImages() {
    QList<QIcon> images(removalImage);
    images.append(programIcon("remove"));
    return images;
}

} // namespace controls
