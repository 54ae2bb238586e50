#include "Csv.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <csv.h>

namespace data {

namespace {

// What the parser hands over, gathered into rows.
struct Reading {
    QStringList field;
    QList<QStringList> rows;
    QList<int> lines;
    int line = 1;     // the line being read
    int rowStart = 1; // the line the current row began on
    bool invalidText = false;
};

void takeField(void* text, size_t size, void* data) {
    auto* reading = static_cast<Reading*>(data);
    const QByteArray bytes(static_cast<const char*>(text), static_cast<qsizetype>(size));
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString value = decode(bytes);
    reading->invalidText = reading->invalidText || decode.hasError() || bytes.contains('\0');
    reading->line += static_cast<int>(bytes.count('\n'));
    reading->field.append(std::move(value));
}

void takeRow(int, void* data) {
    auto* reading = static_cast<Reading*>(data);
    reading->rows.append(std::exchange(reading->field, {}));
    reading->lines.append(reading->rowStart);
    ++reading->line;
    reading->rowStart = reading->line;
}

bool isBlankRow(const QStringList& row) {
    return std::all_of(row.cbegin(), row.cend(),
                       [](const QString& field) { return field.trimmed().isEmpty(); });
}

} // namespace

std::optional<CsvTable> readCsv(const QString& file, QString* problem) {
    QFile input(file);
    if (!QFileInfo(file).isFile() || !input.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("There is no file %1 to read.").arg(file);
        return std::nullopt;
    }
    QByteArray bytes = input.readAll();
    if (bytes.contains('\0')) {
        *problem = QStringLiteral("%1 is not a CSV text file.").arg(file);
        return std::nullopt;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL);
    Reading reading;
    const size_t parsed = csv_parse(&parser, bytes.constData(), static_cast<size_t>(bytes.size()),
                                    takeField, takeRow, &reading);
    const bool whole = parsed == static_cast<size_t>(bytes.size()) &&
                       csv_fini(&parser, takeField, takeRow, &reading) == 0;
    csv_free(&parser);
    if (!whole) {
        *problem = QStringLiteral("%1 is not a CSV file: a quoted field does not close properly "
                                  "near line %2.")
                       .arg(file)
                       .arg(reading.rowStart);
        return std::nullopt;
    }
    if (reading.invalidText) {
        *problem = QStringLiteral("%1 is not a CSV text file in UTF-8.").arg(file);
        return std::nullopt;
    }
    CsvTable table;
    for (qsizetype i = 0; i < reading.rows.size(); ++i) {
        if (isBlankRow(reading.rows[i])) {
            continue;
        }
        if (table.header.isEmpty()) {
            table.header = reading.rows[i];
            continue;
        }
        table.rows.append(reading.rows[i]);
        table.lines.append(reading.lines[i]);
    }
    if (table.header.isEmpty()) {
        *problem = QStringLiteral("%1 is empty.").arg(file);
        return std::nullopt;
    }
    return table;
}

namespace {

QByteArray csvLine(const QStringList& fields) {
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QByteArray text = fields[i].toUtf8();
        QByteArray quoted(text.size() * 2 + 2, '\0');
        const size_t size = csv_write(quoted.data(), static_cast<size_t>(quoted.size()),
                                      text.constData(), static_cast<size_t>(text.size()));
        quoted.truncate(static_cast<qsizetype>(size));
        if (i > 0) {
            line += ',';
        }
        line += quoted;
    }
    return line + "\r\n";
}

} // namespace

bool writeCsv(const QString& file, const QStringList& header,
              const std::function<std::optional<QStringList>()>& next, QString* problem) {
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly)) {
        *problem = QStringLiteral("%1 cannot be written: %2").arg(file, output.errorString());
        return false;
    }
    output.write("\xEF\xBB\xBF");
    output.write(csvLine(header));
    while (const auto row = next()) {
        output.write(csvLine(*row));
    }
    if (!output.commit()) {
        *problem = QStringLiteral("%1 could not be written: %2").arg(file, output.errorString());
        return false;
    }
    return true;
}

} // namespace data
