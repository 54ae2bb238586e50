/*
 * Turns a code into a Code 39 label job: the code is checked and framed first, and drawn when the
 * job calls its closure. labelJob refuses an unusable code before any job exists, so composeLabel
 * does no checking of its own. The job holds its own copies of the framed code and caption.
 */
#include "BarcodeLabel.h"

#include "data/Language.h"
#include "inventory/core/Code39.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(BarcodeLabel)
};

} // namespace

namespace inventory {

using data::documentText;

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
    // Narrower modules for a code too long for the page: a label is never cut.
    const double module = std::min(moduleWidth, (document.paperWidth() - 2 * labelLeft) /
                                                    std::max(code39::moduleCount(framedCode), 1));
    for (const code39::Bar& bar : code39::bars(framedCode)) {
        document.fillArea(labelLeft + bar.start * module, barsTop, bar.width * module,
                          barsBottom - barsTop);
    }
    document.setCurrentY(1.55);
    document.setCurrentX(labelLeft);
    document.setFontSize(8);
    document.printText(code39::readableLine(framedCode, caption));
}

std::optional<printing::PrintJob> labelJob(const QString& code, const QString& caption,
                                           QString& refused) {
    if (!code39::hasContent(code)) {
        refused = code39::noCodeMessage();
        return std::nullopt;
    }
    const QString framed = code39::framed(code);
    // The framed text is checked, since that is what gets drawn.
    if (const auto character = code39::firstUnencodable(framed)) {
        refused = code39::unencodableMessage(*character);
        return std::nullopt;
    }
    return printing::PrintJob{
        documentText("BarcodeLabel", "Label %1").arg(code),
        [framed, caption](printing::PrintDocument& document) {
            composeLabel(document, framed, caption);
        },
        Text::tr("The label could not be printed: the printer did not take it. Check "
                 "that a printer is set up."),
        std::nullopt};
}

} // namespace inventory
