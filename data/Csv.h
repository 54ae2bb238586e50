#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace data {

// A CSV file as read: its first row as the header, then the rows, each with the number of the
// line it starts on as an editor shows it (blank lines counted, and skipped).
struct CsvTable {
    QStringList header;
    QList<QStringList> rows;
    QList<int> lines;
};

// A field as written to a CSV file: one a spreadsheet would run as a formula (beginning with =,
// +, -, @, a tab or a carriage return) gets an apostrophe in front, which spreadsheets show as
// text. Reading takes it off again, so a file written and read back gives every text exactly.
QString guardFormula(const QString& field);
QString unguardFormula(const QString& field);

// Reads a CSV file (RFC 4180: commas, double quotes, CRLF or LF) in UTF-8, a byte-order mark
// allowed. Nothing, and `problem` says why in plain words, for a missing file, a file that is
// not text, or one whose quotes do not close.
std::optional<CsvTable> readCsv(const QString& file, QString* problem);

// Writes a CSV file in UTF-8 with a byte-order mark (so that spreadsheets open it as it is),
// every field quoted, lines ended with CRLF. `next` gives the rows one by one until it gives
// nothing. The file appears whole or not at all; false and `problem` when it could not be
// written.
bool writeCsv(const QString& file, const QStringList& header,
              const std::function<std::optional<QStringList>()>& next, QString* problem);

} // namespace data
