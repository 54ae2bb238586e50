/*
 * Runs a print job from set-up to paper or preview. print() and preview() both prepare the one
 * shared printer in startJob and hand a new PrintDocument to compose, where the pages are made and
 * the result is judged. print() first puts the clerk's choices into the document, while preview()
 * goes without the set-up dialog. Between runs that dialog stays in m_setup only while it asks to
 * be kept.
 */
#include "PrintRun.h"

#include "PreviewWindow.h"
#include "PrinterSetupDialog.h"
#include "data/Language.h"
#include "data/Logging.h"
#include "printing/engine/PageFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPrinter>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(PrintRun)
};

} // namespace

namespace printing {

PrintRun::PrintRun(controls::Messages& messages, QWidget* owner)
    : m_messages(messages)
    , m_owner(owner)
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

// Defined here because the unique_ptr to PrinterSetupDialog needs the complete type to delete it.
PrintRun::~PrintRun() = default;

void PrintRun::startJob(const PrintJob& job) {
    if (m_documentLanguage) {
        data::useDocumentLanguage(m_documentLanguage());
    }
    m_printer->setDocName(job.name);
    if (job.paper) {
        m_printer->setPageSize(*job.paper);
    }
}

bool PrintRun::print(const PrintJob& job) {
    startJob(job);
    PrintDocument document(*m_printer);
    if (!m_setup) {
        m_setup = std::make_unique<PrinterSetupDialog>(*m_printer, m_messages, m_owner);
    }
    const std::optional<PrintChoices> choices = m_setup->run(document.orientation());
    // choices holds its own values, so the dialog can go before the document is composed. A
    // cancelled dialog stays in m_setup for the next run.
    if (!m_setup->keptForNextRun()) {
        m_setup.reset();
    }
    if (!choices) {
        return false;
    }
    document.setSendToPrinter(choices->toPrinter);
    document.setOrientation(choices->orientation);
    document.setColorMode(choices->colorMode);
    return compose(job, document);
}

bool PrintRun::preview(const PrintJob& job) {
    startJob(job);
    PrintDocument document(*m_printer);
    document.setSendToPrinter(false);
    return compose(job, document);
}

// Composes the document on its target; after a preview whose "Print All" was chosen, once more
// on the printer.
bool PrintRun::compose(const PrintJob& job, PrintDocument& document) {
    for (;;) {
        // The wait cursor covers the composing only and is taken off before a message or the
        // preview opens, where the clerk must act.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QCoreApplication::processEvents();
        document.startDoc();
        job.compose(document);
        const ComposedPages pages = document.endDoc();
        QApplication::restoreOverrideCursor();
        qCInfo(printingLog).noquote() << "composed" << job.name << "on" << pages.pageCount
                                      << (pages.onPrinter ? "pages, to the printer" : "pages");
        if (pages.onPrinter) {
            if (!pages.printed) {
                m_messages.inform(job.failure);
            }
            return pages.printed;
        }
        // A preview left without "Print All", or one that could not be shown, counts as done and
        // gives true. Otherwise the loop composes the job anew for the printer.
        if (!show(job, document, pages)) {
            return true;
        }
        document.setSendToPrinter(true);
    }
}

bool PrintRun::show(const PrintJob& job, const PrintDocument& document,
                    const ComposedPages& pages) {
    if (!pages.folder) {
        m_messages.inform(Text::tr("The preview could not be shown: its pages could not be "
                                   "written in the temporary folder %1.")
                              .arg(PageFolder::temporaryRoot()));
        return false;
    }
    PreviewWindow preview(
        PreviewPages{*pages.folder, pages.pageCount, *m_printer, document.orientation(), job.name},
        m_messages, m_owner);
    return preview.choose() == PreviewChoice::PrintAll;
}

} // namespace printing
