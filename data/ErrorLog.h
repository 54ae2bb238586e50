#pragma once

#include <QString>

namespace data {

// The technical side of a failure (the server's own text, its error code, the statement) goes
// to a log file in the user's data folder, readable by its owner only, so the clerk's message
// can stay in plain words. The file is "quillbay.log" beside the embedded database.
void logFailure(const QString& what, const QString& detail);
QString logFilePath();

} // namespace data
