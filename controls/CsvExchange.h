#pragma once

#include "controls/Messages.h"
#include "data/CsvImport.h"

class QWidget;

namespace controls {

using ImportRun = std::function<data::Report(
    const QString& file, bool dryRun, const std::function<void(qsizetype, qsizetype)>& progress)>;

// "Import...": the owner picks a CSV file; every row is checked first and the bad ones are
// listed with their lines. Only a clean file is written, after the owner says yes, with a
// progress bar. True when rows were written.
bool importFromCsv(QWidget* parent, controls::Messages& messages, const QString& what,
                   const ImportRun& run);

// "Export...": the owner picks where the CSV file goes; the outcome is told.
void exportToCsv(QWidget* parent, controls::Messages& messages, const QString& suggestedName,
                 const std::function<data::Report(const QString& file)>& run);

} // namespace controls
