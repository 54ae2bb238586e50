/*
 * Leads an import or export from the choice of a file to the report, while the caller's `run` does
 * the reading and writing. An import calls `run` twice on the same file, first as a dry run and,
 * after a yes, to write. An export calls it once. Cancelling the file dialog ends either without a
 * message.
 */
#include "CsvExchange.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QProgressDialog>
#include <QStandardPaths>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(CsvExchange)
};

} // namespace

namespace controls {

namespace {

QString documents() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString csvFilter() {
    return Text::tr("CSV files (*.csv);;All files (*)");
}

} // namespace

bool importFromCsv(QWidget* parent, controls::Messages& messages, const QString& what,
                   const ImportRun& run) {
    const QString file = QFileDialog::getOpenFileName(parent, Text::tr("Import %1").arg(what),
                                                      documents(), csvFilter());
    if (file.isEmpty()) {
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const data::Report checked = run(file, true, [](qsizetype, qsizetype) {});
    QApplication::restoreOverrideCursor();
    if (!checked.has_value()) {
        messages.inform(data::reportText(checked));
        return false;
    }
    // Drops the report's last line and puts the question in its place: "a\nb\nc" becomes "a\nb"
    // and the question.
    if (!messages.askYesNo(data::reportText(checked).section(u'\n', 0, -2) +
                           Text::tr("\nImport them now?"))) {
        return false;
    }
    // The empty button text leaves out the Cancel button.
    QProgressDialog progress(Text::tr("Importing %1...").arg(what), QString(), 0, 100, parent);
    progress.setObjectName(QStringLiteral("importProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    const data::Report written = run(file, false, [&progress](qsizetype done, qsizetype all) {
        // Multiplied before dividing, since whole numbers would lose the fraction: 50 of 200 gives
        // 25, where 50 / 200 first would give 0. A total of 0 shows 100 and avoids dividing by
        // zero.
        progress.setValue(all > 0 ? static_cast<int>(done * 100 / all) : 100);
    });
    // Reaching the maximum closes the progress window before the report, even if `run` stopped
    // early.
    progress.setValue(100);
    messages.inform(data::reportText(written));
    return written.has_value();
}

void exportToCsv(QWidget* parent, controls::Messages& messages, const QString& suggestedName,
                 const std::function<data::Report(const QString& file)>& run) {
    const QString file = QFileDialog::getSaveFileName(
        parent, Text::tr("Export"), QDir(documents()).filePath(suggestedName), csvFilter());
    if (file.isEmpty()) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const data::Report outcome = run(file);
    QApplication::restoreOverrideCursor();
    messages.inform(data::reportText(outcome));
}

} // namespace controls
