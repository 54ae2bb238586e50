/*
 * Runs poppler's command-line tools on a finished PDF and hands tests what they need to judge its
 * layout: words with their boxes, or a picture of one page. printedWords parses the tool's markup
 * into a list per page, and wordOverAnother and lineOf then work on one such list without running
 * anything. Trouble with a tool shows as an empty list or a null image, so callers must check for
 * that.
 */
#include "PdfPages.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace testsupport {

QList<PrintedPage> printedWords(const QString& pdf) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!text.waitForFinished(30000)) {
        return {};
    }
    const QString boxes = QString::fromUtf8(text.readAllStandardOutput());
    // The lazy match stops at the nearest closing tag; a greedy one would swallow several pages as
    // one. The dot must match line breaks because a page's words stand on lines of their own.
    static const QRegularExpression pageTag(QStringLiteral("<page [^>]*>(.*?)</page>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression wordTag(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PrintedPage> pages;
    for (auto page = pageTag.globalMatch(boxes); page.hasNext();) {
        PrintedPage words;
        const QString inside = page.next().captured(1);
        for (auto word = wordTag.globalMatch(inside); word.hasNext();) {
            const auto match = word.next();
            const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
            const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
            QString spelled = match.captured(5);
            spelled.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            words.append({QRectF(topLeft, bottomRight), spelled});
        }
        // A page without words still gets its empty entry, so index i stays page i + 1.
        pages.append(words);
    }
    return pages;
}

QString wordOverAnother(const PrintedPage& page) {
    for (qsizetype i = 0; i < page.size(); ++i) {
        // Words on one line touch at their edges; a word over another shares a real area.
        const QRectF inner = page[i].box.adjusted(0.5, 1.5, -0.5, -1.5);
        // Looking only at earlier words compares a pair once and a word never with itself. Two
        // words meeting at x = 50 shrink to 49.5 and 50.5 and so stay apart.
        for (qsizetype j = 0; j < i; ++j) {
            if (inner.intersects(page[j].box.adjusted(0.5, 1.5, -0.5, -1.5))) {
                return QStringLiteral("\u201c%1\u201d over \u201c%2\u201d")
                    .arg(page[i].text, page[j].text);
            }
        }
    }
    return {};
}

QString lineOf(const PrintedPage& page, const QString& text) {
    const auto first = std::find_if(page.begin(), page.end(),
                                    [&](const PrintedWord& word) { return word.text == text; });
    if (first == page.end()) {
        return {};
    }
    QStringList words;
    for (const PrintedWord& word : page) {
        // Centres are compared because words of different sizes on one line have different tops.
        // With a first word 12 high centred at 100, centres between 94 and 106 count. Words keep
        // the order of the list.
        if (qAbs(word.box.center().y() - first->box.center().y()) < first->box.height() / 2) {
            words.append(word.text);
        }
    }
    return words.join(u' ');
}

QImage renderedPage(const QString& pdf, int page) {
    QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("page"));
    QProcess render;
    // With -singlefile the tool adds no page number to the name, which is why the prefix plus
    // ".png" finds the image.
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"),
                  QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-f"),
                  QString::number(page), QStringLiteral("-l"), QString::number(page), pdf, prefix});
    if (!render.waitForFinished(30000) || render.exitCode() != 0) {
        return {};
    }
    // The image is loaded into memory here, before the temporary folder is removed on return.
    return QImage(prefix + QStringLiteral(".png"));
}

} // namespace testsupport
