/*
 * Draws the set-up dialog's sketches on transparent 48-pixel squares. A duplex sketch is one sheet
 * in the middle, or two shifted apart with an arrow; a quality sketch is a letter with some of its
 * dots knocked out. Both start from the same blank canvas and keep no state between calls.
 */
#include "SetupPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace printing {

namespace {

constexpr int side = 48;

QPixmap blank() {
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    return picture;
}

// A sheet with a few lines of text on it.
void drawSheet(QPainter& painter, const QRectF& sheet, bool landscape) {
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(sheet);
    painter.setPen(QPen(QColor(120, 120, 200), 1));
    const double margin = landscape ? 4 : 3;
    // Lines start 4 below the top edge and stop 3 short of the bottom: a sheet 30 high gets 8 of
    // them, one 21 high gets 5.
    for (double y = sheet.top() + 4; y < sheet.bottom() - 3; y += 3) {
        painter.drawLine(QPointF(sheet.left() + margin, y), QPointF(sheet.right() - margin, y));
    }
}

} // namespace

QPixmap duplexPicture(int option, bool landscape) {
    QPixmap picture = blank();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF sheet = landscape ? QSizeF(30, 21) : QSizeF(21, 30);
    const QPointF centre(side / 2.0, side / 2.0);
    if (option == 0) {
        drawSheet(painter, QRectF(centre - QPointF(sheet.width() / 2, sheet.height() / 2), sheet),
                  landscape);
        return picture;
    }
    // The back sheet, then the front one offset from it, and an arrow for the turn.
    const QPointF shift = option == 1 ? QPointF(0, 8) : QPointF(8, 0);
    // Half the shift is taken off first, so the pair as a whole sits in the middle. With option 1
    // upright, the back sheet starts at (13.5, 5) and the front one at (13.5, 13).
    const QPointF back = centre - QPointF(sheet.width() / 2, sheet.height() / 2) - shift / 2;
    drawSheet(painter, QRectF(back, sheet), landscape);
    drawSheet(painter, QRectF(back + shift, sheet), landscape);
    QPainterPath arrow;
    painter.setPen(QPen(QColor(200, 60, 0), 2));
    painter.setBrush(Qt::NoBrush);
    if (option == 1) {
        arrow.moveTo(side - 6, back.y() + 4);
        arrow.quadTo(side - 1, centre.y(), side - 6, back.y() + sheet.height() + 4);
    } else {
        arrow.moveTo(back.x() + 2, 4);
        arrow.quadTo(centre.x(), 0, back.x() + sheet.width() + 6, 4);
    }
    painter.drawPath(arrow);
    return picture;
}

QPixmap qualityPicture(int level, bool colour) {
    QPixmap picture = blank();
    QPainter painter(&picture);
    const QColor ink = colour ? QColor(20, 90, 200) : QColor(70, 70, 70);
    QFont font = painter.font();
    font.setPixelSize(40);
    font.setBold(true);
    painter.setFont(font);
    // The letter gets its own transparent pixmap, and the inner block ends its painter before the
    // pixels are read.
    QPixmap letter = blank();
    {
        QPainter inked(&letter);
        inked.setFont(font);
        inked.setPen(ink);
        inked.drawText(letter.rect(), Qt::AlignCenter, QStringLiteral("A"));
    }
    // Draft keeps one dot in four, normal three in four, best the whole letter.
    QImage dots = letter.toImage();
    for (int y = 0; y < dots.height(); ++y) {
        for (int x = 0; x < dots.width(); ++x) {
            // In each block of two by two dots, draft keeps the one with even x and y, and normal
            // drops the one with odd x and even y.
            const bool odd = (x + y) % 2 == 1;
            const bool kept =
                level == 2 || (level == 1 ? !(odd && y % 2 == 0) : (!odd && y % 2 == 0));
            if (!kept) {
                dots.setPixelColor(x, y, Qt::transparent);
            }
        }
    }
    painter.drawImage(0, 0, dots);
    return picture;
}

} // namespace printing
