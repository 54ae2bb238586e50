#pragma once

#include "ConnectionSettings.h"
#include "Outcome.h"

#include <QString>

namespace data {

// What a step writes into a file the clerk names.
enum class OutputKind { Pdf, Csv, Backup, Calendar };

// Why `target` must never be written: it is the embedded shop database or one of the files
// SQLite and the program keep beside it (its journal, write-ahead log, in-use mark, a restore's
// copy), found by file identity, so a link or another spelling of the name is caught too.
// Empty when it is none of them.
QString shopFileProblem(const ConnectionSettings& where, const QString& target);

// Whether a step may write `target`: never over the shop's own files, and over an existing file
// of another kind (a database under a PDF's name, say) only when forced. The outcome says why
// not in the clerk's words.
Outcome checkOutput(const ConnectionSettings& where, const QString& target, OutputKind kind,
                    bool force);

} // namespace data
