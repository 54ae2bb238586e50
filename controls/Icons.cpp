/*
 * Draws the removal picture, a white cross on a red disc, and puts it at its place in the image
 * list.
 */
#include "Icons.h"

#include <QPainter>
#include <QPixmap>

namespace controls {

namespace {

QIcon removalIcon() {
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(200, 30, 30));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 20, 20);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(8, 8, 16, 16);
    painter.drawLine(16, 8, 8, 16);
    return QIcon(picture);
}

} // namespace

QList<QIcon> windowImages() {
    // Null icons fill places 0 to 8, so the appended picture lands at index 9.
    QList<QIcon> images(removalImage);
    images.append(removalIcon());
    return images;
}

} // namespace controls
