#pragma once

#include "controls/Messages.h"
#include "printing/engine/PrintDocument.h"

#include <QPointer>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace printing {

class PrinterSetupDialog;

// Takes a document to paper: the printer set-up first (when asked for), then the document
// composed for the preview or straight on the printer, and once more on the printer after
// "Print All" in the preview. It holds the program's printer and the set-up dialog kept after a
// cancel, so the next run shows it as the clerk left it. Owned by the program.
class PrintRun final {
public:
    PrintRun(controls::Messages& messages, QWidget* owner);
    ~PrintRun();
    Q_DISABLE_COPY_MOVE(PrintRun)

    // Shows the set-up, then the document. False when the clerk cancelled, or the printer did
    // not take the document (the clerk is told the job's failure).
    bool print(const PrintJob& job);
    // Shows the document in the preview at once, from where the clerk prints it.
    bool preview(const PrintJob& job);
    QPrinter& printer() { return *m_printer; }
    // Where each run reads the language the shop prints its documents in (a shop setting, so
    // that every workstation prints alike).
    void setDocumentLanguage(std::function<QString()> read) {
        m_documentLanguage = std::move(read);
    }

private:
    bool compose(const PrintJob& job, PrintDocument& document);
    void startJob(const PrintJob& job);
    // Shows the pages; true when the clerk asked for them on the printer.
    bool show(const PrintJob& job, const PrintDocument& document, const ComposedPages& pages);

    controls::Messages& m_messages;
    QPointer<QWidget> m_owner;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<PrinterSetupDialog> m_setup;
    std::function<QString()> m_documentLanguage;
};

} // namespace printing
