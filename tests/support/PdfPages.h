#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

namespace testsupport {

// A word of a printed page as poppler reads it back, its box in points from the page's top left.
struct PrintedWord {
    QRectF box;
    QString text;
};

using PrintedPage = QList<PrintedWord>;

// Every word of every page of the PDF (pdftotext -bbox); nothing when it cannot be read.
QList<PrintedPage> printedWords(const QString& pdf);

// The first word found printed over another on the page (sharing more than the edges where the
// words of one line touch), as "“a” over “b”"; empty when every word stands clear.
QString wordOverAnother(const PrintedPage& page);

// The words of the page on the line of the first word that reads `text`, joined by spaces.
QString lineOf(const PrintedPage& page, const QString& text);

// The page rendered in greys, a pixel a point (pdftoppm); a null image when it cannot be.
QImage renderedPage(const QString& pdf, int page);

} // namespace testsupport
