/*
 * Draws a Code 39 label and takes it through the preview to the printer. printBarcodeLabel frames
 * the code and checks its characters before it makes a document, then hands composeDocument a
 * function that draws one pass through composeLabel. That function may run more than once, so each
 * pass sets its own positions and font size.
 */
#include "BarcodeLabel.h"

#include "inventory/core/Code39.h"
#include "printing/PrintSession.h"

#include <QApplication>

namespace inventory {

namespace {

constexpr double labelLeft = 0.5; // inches
constexpr double barsTop = 1.0;
constexpr double barsBottom = 1.5;
constexpr double moduleWidth = 0.015;

} // namespace

void composeLabel(printing::PrintDocument& document, const QString& framedCode,
                  const QString& caption) {
    document.setDrawWidth(6);
    document.setCurrentX(0);
    document.setCurrentY(barsTop);
    for (const code39::Bar& bar : code39::bars(framedCode)) {
        // Bars are placed in modules from the left edge: one that starts at module 20 begins at
        // 0.5 + 20 * 0.015 = 0.8 inch.
        document.fillArea(labelLeft + bar.start * moduleWidth, barsTop, bar.width * moduleWidth,
                          barsBottom - barsTop);
    }
    document.setCurrentY(1.55);
    document.setCurrentX(labelLeft);
    document.setFontSize(8);
    document.printText(code39::readableLine(framedCode, caption));
}

bool printBarcodeLabel(QPrinter& printer, data::Messages& messages, const QString& code,
                       const QString& caption) {
    const QString framed = code39::framed(code);
    if (const auto refused = code39::firstUnencodable(framed)) {
        messages.inform(code39::unencodableMessage(*refused));
        return false;
    }
    printing::PrintDocument document(printer, messages);
    document.setSendToPrinter(false);
    document.setOrientation(1);
    const bool printed = printing::composeDocument(document, [&](printing::PrintDocument& pass) {
        // Override cursors stack up, so each pass has to restore the one it set. Handling events
        // here lets the wait cursor appear before the drawing starts.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QCoreApplication::processEvents();
        composeLabel(pass, framed, caption);
        QApplication::restoreOverrideCursor();
    });
    if (!printed) {
        messages.inform(QStringLiteral("The label could not be printed: the printer did not "
                                       "take it. Check that a printer is set up."));
    }
    return printed;
}

} // namespace inventory
