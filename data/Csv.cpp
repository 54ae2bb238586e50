#include "Csv.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <csv.h>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(Csv)
};

} // namespace

namespace data {

namespace {

// A text a spreadsheet would take for a formula: one beginning with =, +, - or @ (or a tab or
// a carriage return before one), and one beginning with apostrophes before those, so that the
// apostrophe added on writing is told from one the text had. Plain numbers ("-5.00") are data.
bool looksLikeFormula(const QString& text) {
    static const QRegularExpression formula(QStringLiteral("^'*[=+\\-@\t\r]"));
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    return formula.match(text).hasMatch() && !number.match(text).hasMatch();
}

} // namespace

QString guardFormula(const QString& field) {
    return looksLikeFormula(field) ? u'\'' + field : field;
}

QString unguardFormula(const QString& field) {
    return field.startsWith(u'\'') && looksLikeFormula(field.mid(1)) ? field.mid(1) : field;
}

namespace {

// What the parser hands over, gathered into rows.
struct Reading {
    QStringList field;
    QList<QStringList> rows;
    QList<int> lines;
    bool inRow = false; // a row has begun and not yet ended
    int rowStart = 1;   // the line of the file the current row began on
    bool invalidText = false;
};

void takeField(void* text, size_t size, void* data) {
    auto* reading = static_cast<Reading*>(data);
    const QByteArray bytes(static_cast<const char*>(text), static_cast<qsizetype>(size));
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString value = decode(bytes);
    reading->invalidText = reading->invalidText || decode.hasError() || bytes.contains('\0');
    reading->field.append(unguardFormula(value));
}

void takeRow(int, void* data) {
    auto* reading = static_cast<Reading*>(data);
    reading->rows.append(std::exchange(reading->field, {}));
    reading->lines.append(reading->rowStart);
    reading->inRow = false;
}

bool isBlankLine(const char* text, qsizetype size) {
    return std::all_of(text, text + size, [](char c) { return c == '\r' || c == '\n'; });
}

// Feeds the parser one line of the file at a time, so that every row knows the line it began
// on as an editor counts them, blank lines included. False when the parser stopped early.
bool parseLines(csv_parser& parser, const QByteArray& bytes, Reading& reading) {
    int line = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype end = bytes.indexOf('\n', at);
        const qsizetype size = (end < 0 ? bytes.size() : end + 1) - at;
        ++line;
        if (!reading.inRow && !isBlankLine(bytes.constData() + at, size)) {
            reading.inRow = true;
            reading.rowStart = line;
        }
        if (csv_parse(&parser, bytes.constData() + at, static_cast<size_t>(size), takeField,
                      takeRow, &reading) != static_cast<size_t>(size)) {
            return false;
        }
        at += size;
    }
    return true;
}

bool isBlankRow(const QStringList& row) {
    return std::all_of(row.cbegin(), row.cend(),
                       [](const QString& field) { return field.trimmed().isEmpty(); });
}

} // namespace

std::optional<CsvTable> readCsv(const QString& file, QString* problem) {
    QFile input(file);
    if (!QFileInfo(file).isFile() || !input.open(QIODevice::ReadOnly)) {
        *problem = Text::tr("There is no file %1 to read.").arg(file);
        return std::nullopt;
    }
    QByteArray bytes = input.readAll();
    if (bytes.contains('\0')) {
        *problem = Text::tr("%1 is not a CSV text file.").arg(file);
        return std::nullopt;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    csv_parser parser;
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL);
    Reading reading;
    const bool whole =
        parseLines(parser, bytes, reading) && csv_fini(&parser, takeField, takeRow, &reading) == 0;
    csv_free(&parser);
    if (!whole) {
        *problem = Text::tr("%1 is not a CSV file: a quoted field does not close properly "
                            "near line %2.")
                       .arg(file)
                       .arg(reading.rowStart);
        return std::nullopt;
    }
    if (reading.invalidText) {
        *problem = Text::tr("%1 is not a CSV text file in UTF-8.").arg(file);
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
        table.rows.append(std::move(reading.rows[i]));
        table.lines.append(reading.lines[i]);
    }
    if (table.header.isEmpty()) {
        *problem = Text::tr("%1 is empty.").arg(file);
        return std::nullopt;
    }
    return table;
}

namespace {

QByteArray csvLine(const QStringList& fields) {
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QByteArray text = guardFormula(fields[i]).toUtf8();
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
        *problem = Text::tr("%1 cannot be written: %2").arg(file, output.errorString());
        return false;
    }
    // A shop's exports hold its customers: readable by their owner only, as the database is.
    output.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    output.write("\xEF\xBB\xBF");
    output.write(csvLine(header));
    while (const auto row = next()) {
        output.write(csvLine(*row));
    }
    if (!output.commit()) {
        *problem = Text::tr("%1 could not be written: %2").arg(file, output.errorString());
        return false;
    }
    return true;
}

} // namespace data
