/*
 * Shows Qt's print dialog for a printer the caller owns, with a page range and copy count prepared
 * beforehand through the setters. The four page bounds move together so that they stay in order,
 * and an accepted dialog feeds its range back through the same setters.
 */
#include "PrintDialogWrapper.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>

namespace printing {

PrintDialogWrapper::PrintDialogWrapper(QPrinter& printer)
    : m_printer(printer) {}

// The printer is used here once more, so it must outlive this object.
PrintDialogWrapper::~PrintDialogWrapper() {
    QSettings().setValue(QStringLiteral("Options/Printer"), m_printer.printerName());
}

// Raising the minimum pushes the other bounds up: with 1, 1, 3, 9, a minimum of 5 gives 5, 5, 5,
// 9.
void PrintDialogWrapper::setMinPage(int page) {
    m_minPage = std::max(page, 0);
    m_fromPage = std::max(m_fromPage, m_minPage);
    m_toPage = std::max(m_toPage, m_minPage);
    m_maxPage = std::max(m_maxPage, m_minPage);
}

void PrintDialogWrapper::setFromPage(int page) {
    m_fromPage = std::max(page, 0);
    m_toPage = std::max(m_toPage, m_fromPage);
    m_maxPage = std::max(m_maxPage, m_fromPage);
    m_minPage = std::min(m_minPage, m_fromPage);
}

void PrintDialogWrapper::setToPage(int page) {
    m_toPage = std::max(page, 0);
    m_maxPage = std::max(m_maxPage, m_toPage);
    m_fromPage = std::min(m_fromPage, m_toPage);
    m_minPage = std::min(m_minPage, m_toPage);
}

void PrintDialogWrapper::setMaxPage(int page) {
    m_maxPage = std::max(page, 0);
    m_toPage = std::min(m_toPage, m_maxPage);
    m_fromPage = std::min(m_fromPage, m_maxPage);
    m_minPage = std::min(m_minPage, m_maxPage);
}

// Returns true when the dialog was cancelled, false when it was accepted.
bool PrintDialogWrapper::showPrinter(int flags) {
    if (!m_allowPrintToFile) {
        flags |= hidePrintToFileFlag;
    }
    // Taken before the dialog runs, because the clerk can change the orientation there.
    const QPageLayout::Orientation kept = m_printer.pageLayout().orientation();
    m_printer.setCopyCount(m_copies);
    QPrintDialog dialog(&m_printer, m_owner);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setMinMax(m_minPage, m_maxPage);
    dialog.setFromTo(m_fromPage, m_toPage);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, (flags & hidePrintToFileFlag) == 0);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, (flags & printSetupFlag) == 0);
    if (dialog.exec() != QDialog::Accepted) {
        return true;
    }
    setFromPage(m_printer.fromPage());
    setToPage(m_printer.toPage());
    // Caps the copies: 25 chosen with a maximum of 10 becomes 10.
    m_printer.setCopyCount(std::min(m_maxCopies, m_printer.copyCount()));
    if (!m_allowOrientation) {
        m_printer.setPageOrientation(kept);
    }
    return false;
}

} // namespace printing
