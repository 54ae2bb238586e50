/*
 * Moves rows between CSV files and a table of the shop database. An import first turns the parsed
 * file into a plan, which holds the converted rows and a reason for each line that cannot be
 * taken, and nothing is written while the plan is made. Only a plan without problems goes on to
 * the insert, where the rows, the caller's closing step and the trail entry share one transaction.
 * An export runs the other way: it runs a query, then hands its rows one by one to the CSV writer
 * as text.
 */
#include "CsvImport.h"

#include "Money.h"
#include "OutputFile.h"

#include <QCoreApplication>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(CsvImport)
};

} // namespace

namespace data {

namespace {

// Keeps only letters and digits, in lower case, so that "Unit Price", "unit_price" and
// "UNIT-PRICE" all compare as "unitprice".
QString normalName(const QString& name) {
    QString plain;
    for (const QChar c : name) {
        if (c.isLetterOrNumber()) {
            plain += c.toLower();
        }
    }
    return plain;
}

// A text from the file as a message repeats it: its first 40 characters at most.
QString clipped(const QString& text, const QString& close = {}) {
    // Counting and cutting are done on whole code points, so a character stored as a surrogate
    // pair is never cut in half.
    constexpr qsizetype shown = 40;
    const QList<uint> characters = text.toUcs4();
    if (characters.size() <= shown) {
        return text + close;
    }
    // `close` goes between the dots and the count: a quoted text of 57 characters ends in ..." (57
    // characters), which keeps the count outside the quotes.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), shown) +
           QStringLiteral("...%1 (%2 characters)").arg(close).arg(characters.size());
}

// A bad value in double quotes, clipped as above.
QString quoted(const QString& text) {
    return u'"' + clipped(text, QStringLiteral("\""));
}

// The length of a text as the database counts it: in characters, not UTF-16 units.
qsizetype characterCount(const QString& text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The first half of a surrogate pair is passed over and the second half counted, so a pair
        // adds one. A half without its partner still counts as one.
        if (!(text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())) {
            ++count;
        }
    }
    return count;
}

// The value for the column from the field's text, or why it cannot be.
std::variant<QVariant, QString> valueFor(const ImportColumn& column, const QString& field) {
    const QString text = field.trimmed();
    // A blank field becomes a null for every kind of column, so the conversions below never meet
    // an empty text. A field missing from a short row, or a column missing from the file, arrives
    // here as an empty text and ends the same way.
    if (text.isEmpty()) {
        return QVariant(QMetaType::fromType<QString>());
    }
    if (column.kind == ImportColumn::Kind::Text) {
        // A maxLength of 0 leaves a text column without a limit.
        if (column.maxLength > 0 && characterCount(text) > column.maxLength) {
            return Text::tr("%1 is too long (at most %2 characters)")
                .arg(column.names.first())
                .arg(column.maxLength);
        }
        return QVariant(text);
    }
    if (column.kind == ImportColumn::Kind::Choice) {
        // The field is put in lower case before the lookup, so the keys of `choices` must be in
        // lower case to be found. What goes to the database is the value kept under the key, not
        // the text of the file.
        const auto found = column.choices.constFind(text.toLower());
        if (found == column.choices.cend()) {
            return Text::tr("%1 %2 is not known").arg(column.names.first(), quoted(text));
        }
        return *found;
    }
    if (column.kind == ImportColumn::Kind::Phone) {
        // Only the digits are kept: "(555) 010-2000" becomes "5550102000". The limit counts those
        // digits and not the punctuation, and unlike for texts a maxLength of 0 is no exemption
        // here.
        QString digits;
        for (const QChar c : text) {
            if (c.isDigit()) {
                digits += c;
            }
        }
        if (digits.size() > column.maxLength) {
            return Text::tr("%1 has more than %2 digits (%3)")
                .arg(column.names.first())
                .arg(column.maxLength)
                .arg(quoted(text));
        }
        return QVariant(digits);
    }
    if (column.kind == ImportColumn::Kind::Whole) {
        bool whole = false;
        const qint64 number = text.toLongLong(&whole);
        if (!whole || number < -100000 || number > 100000) {
            return Text::tr("%1 is not a whole number from -100000 to 100000 (%2)")
                .arg(column.names.first(), quoted(text));
        }
        return QVariant(number);
    }
    // Every kind not handled above is read as an amount. Both bounds are exclusive and in cents,
    // so the largest amount taken is 9999999999.99. The value is passed on as text made by Money,
    // not as a floating-point number.
    const auto amount = Money::fromText(text);
    if (!amount || amount->cents() <= -1'000'000'000'000 || amount->cents() >= 1'000'000'000'000) {
        return Text::tr("%1 is not an amount like 19.99 (%2)")
            .arg(column.names.first(), quoted(text));
    }
    return QVariant(amount->toText());
}

// Why a row has fields beyond the header's, which no column would take; empty fields there are
// left alone, as spreadsheets write them.
QString extraFields(const QStringList& row, qsizetype named) {
    // With four header names, an unquoted 1,299.50 splits in two and pushes the last value into a
    // fifth field. Without this test the values after the comma would land in the wrong columns
    // unnoticed.
    for (qsizetype f = named; f < row.size(); ++f) {
        if (!row[f].trimmed().isEmpty()) {
            return QStringLiteral("the row has %1 fields but the header names %2 (a comma in a "
                                  "value that is not in double quotes?)")
                .arg(row.size())
                .arg(named);
        }
    }
    return {};
}

QList<int> matchHeader(const CsvTable& table, const QList<ImportColumn>& columns,
                       QStringList& unknown) {
    // For each column, the position of its field in the file, or -1 while none is found.
    QList<int> fields(columns.size(), -1);
    for (qsizetype f = 0; f < table.header.size(); ++f) {
        const QString name = normalName(table.header[f]);
        bool known = false;
        for (qsizetype c = 0; c < columns.size(); ++c) {
            for (const QString& alias : columns[c].names) {
                // The first matching header field wins. A second field of the same name finds the
                // column taken and is listed as unknown, unless another column still free also
                // answers to that name.
                if (normalName(alias) == name && fields[c] < 0) {
                    fields[c] = static_cast<int>(f);
                    known = true;
                }
            }
        }
        if (!known) {
            unknown.append(clipped(table.header[f]));
        }
    }
    return fields;
}

} // namespace

// Checks every row and collects all its reasons, so that one run shows everything to mend. The
// values of a good row stand in the order of `columns`, whatever the order in the file, and
// writeImport relies on that.
ImportPlan planImport(const CsvTable& table, const QList<ImportColumn>& columns,
                      const std::function<QSet<QString>(const QString& column)>& stored) {
    ImportPlan plan;
    plan.fields = matchHeader(table, columns, plan.unknown);
    QList<QSet<QString>> seen(columns.size());
    for (qsizetype c = 0; c < columns.size(); ++c) {
        if (columns[c].unique && plan.fields[c] >= 0) {
            // Starting from the values already in the table lets one test catch both a clash with
            // a stored row and a repeat within the file. Columns absent from the file are not
            // asked for, as they give only nulls.
            seen[c] = stored(columns[c].column);
        }
    }
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        const QStringList& row = table.rows[r];
        QVariantList values;
        QStringList reasons;
        if (const QString extra = extraFields(row, table.header.size()); !extra.isEmpty()) {
            reasons.append(extra);
        }
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const int f = plan.fields[c];
            const auto value = valueFor(columns[c], f >= 0 ? row.value(f) : QString());
            if (const auto* reason = std::get_if<QString>(&value)) {
                reasons.append(*reason);
                // The placeholder keeps later values at their column's position; the row itself is
                // dropped, since it now has a reason.
                values.append(QVariant());
                continue;
            }
            const QVariant& taken = std::get<QVariant>(value);
            if (columns[c].unique && !taken.isNull()) {
                const QString key = taken.toString();
                if (seen[c].contains(key)) {
                    reasons.append(QStringLiteral("duplicate %1 %2")
                                       .arg(columns[c].names.first(), clipped(key)));
                }
                seen[c].insert(key);
            }
            values.append(taken);
        }
        if (reasons.isEmpty()) {
            plan.rows.append(values);
        } else {
            plan.problems.append({table.lines.value(r), reasons.join(QStringLiteral("; "))});
        }
    }
    return plan;
}

// Inserts the planned rows within one transaction; every failure returns before commit(). Table
// and column names become part of the SQL text, as names cannot be bound, so they must come from
// the program and never from the file. `progress` is called without a test and must be callable,
// while `afterRows` may be empty.
Outcome writeImport(Database& database, const QString& table, const QList<ImportColumn>& columns,
                    const ImportPlan& plan, const std::function<void(qsizetype)>& progress,
                    const AfterRows& afterRows) {
    QStringList names;
    for (const ImportColumn& column : columns) {
        names.append(column.column);
    }
    const QString marker =
        u'(' + QStringList(columns.size(), QStringLiteral("?")).join(u',') + u')';
    // Many rows go into one INSERT, but databases limit the values a statement can bind: 12
    // columns make 2400 values in a full batch. With 450 rows the batches are 200, 200 and 50, and
    // progress reports 200, 400 and 450.
    constexpr qsizetype batch = 200;
    Database::Transaction transaction(database);
    if (!transaction.active()) {
        return database.lastError();
    }
    for (qsizetype done = 0; done < plan.rows.size(); done += batch) {
        const qsizetype count = std::min(batch, plan.rows.size() - done);
        QVariantList values;
        for (qsizetype i = done; i < done + count; ++i) {
            values.append(plan.rows[i]);
        }
        if (Outcome error = database.run(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                                             .arg(table, names.join(QStringLiteral(", ")),
                                                  QStringList(count, marker).join(u',')),
                                         values);
            error.failed()) {
            return error;
        }
        progress(done + count);
    }
    // Runs after the last row and before the commit, so it belongs to the same transaction and its
    // failure stops the whole import.
    if (afterRows) {
        if (Outcome error = afterRows(); error.failed()) {
            return error;
        }
    }
    if (Outcome error = database.recordInTrail(QStringLiteral("import ") + table, QString(),
                                               QStringLiteral("%1 rows").arg(plan.rows.size()));
        error.failed()) {
        return error;
    }
    if (!transaction.commit()) {
        return database.lastError();
    }
    return {};
}

QString describePlan(const ImportPlan& plan, qsizetype rows) {
    QStringList lines;
    if (!plan.unknown.isEmpty()) {
        lines.append(Text::tr("Columns not known, left out: %1")
                         .arg(plan.unknown.join(QStringLiteral(", "))));
    }
    for (const ImportProblem& problem : plan.problems) {
        lines.append(Text::tr("Line %1: %2").arg(problem.line).arg(problem.reason));
    }
    lines.append(Text::tr("%1 of %2 rows are good.").arg(plan.rows.size()).arg(rows));
    return lines.join(u'\n');
}

// The checks run from the most general to the most particular, so a file with no known column gets
// one clear message instead of a problem for each line.
Report importCsv(Database& database, const QString& file, const QString& table,
                 const QList<ImportColumn>& columns, bool dryRun,
                 const std::function<void(qsizetype done, qsizetype all)>& progress,
                 const AfterRows& afterRows) {
    QString problem;
    const auto csv = readCsv(file, &problem);
    if (!csv) {
        return Outcome(ErrorKind::Other, Text::tr("%1 Nothing was imported.").arg(problem));
    }
    const ImportPlan plan = planImport(*csv, columns, [&](const QString& column) {
        QSet<QString> values;
        const auto rows = database.query(
            QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL").arg(column, table));
        for (auto row = rows.value_or(RecordSet()); !row.eof(); row.moveNext()) {
            // Trimmed because valueFor trims the file's fields too; otherwise a stored value with
            // padding would not match its twin.
            values.insert(row.value(0).toString().trimmed());
        }
        return values;
    });
    if (std::all_of(plan.fields.cbegin(), plan.fields.cend(), [](int f) { return f < 0; })) {
        QStringList known;
        for (const ImportColumn& column : columns) {
            known.append(column.names.first());
        }
        return Outcome(ErrorKind::Refused,
                       Text::tr("%1 has no column Quillbay knows. Its first line must name "
                                "columns such as: %2. Nothing was imported.")
                           .arg(file, known.join(QStringLiteral(", "))));
    }
    if (csv->rows.isEmpty()) {
        return Outcome(
            ErrorKind::Refused,
            Text::tr("%1 has a header but no rows: there is nothing to import.").arg(file));
    }
    QString report = describePlan(plan, csv->rows.size());
    if (!plan.problems.isEmpty()) {
        return Outcome(ErrorKind::Other,
                       Text::tr("%1\nNothing was imported: mend the lines above.").arg(report));
    }
    // Tested only after all the checks, so a dry run reports the same problems as a real import.
    if (dryRun) {
        return Report(Text::tr("%1\nDry run: nothing was written.").arg(report));
    }
    const qsizetype all = plan.rows.size();
    const Outcome error = writeImport(
        database, table, columns, plan, [&](qsizetype done) { progress(done, all); }, afterRows);
    if (error.failed()) {
        return Outcome(
            ErrorKind::Other,
            Text::tr("The import failed and nothing was written: %1").arg(error.description));
    }
    // tr() puts the number in place of %n before the report is inserted, so a "%n" within the
    // report's own text stays as it is.
    return Report(Text::tr("%1\nRows imported: %n.", nullptr, int(all)).arg(report));
}

namespace {

QString fieldText(const QVariant& value, bool money) {
    if (value.isNull()) {
        return {};
    }
    if (money) {
        return Money::fromVariant(value).value_or(Money()).toText();
    }
    return value.toString().trimmed();
}

} // namespace

// The query must return its columns in the order of `header`, whose length decides how many are
// written. `moneyColumns` holds positions counted from 0.
Report exportCsv(Database& database, const QString& file, const QStringList& header,
                 const QString& query, const QSet<int>& moneyColumns) {
    if (const QString problem = shopFileProblem(database.where(), file); !problem.isEmpty()) {
        return Outcome(ErrorKind::Refused, problem);
    }
    RecordSet rows;
    if (const Outcome error = database.run(query, {}, &rows); error.failed()) {
        return Outcome(ErrorKind::Other, Text::tr("The export failed: %1").arg(error.description));
    }
    QString problem;
    const qsizetype count = rows.count();
    const bool written = writeCsv(
        file, header,
        [&]() -> std::optional<QStringList> {
            // Called by writeCsv once for each line. Returning nothing ends the file, so a query
            // without rows gives a file with the header alone.
            if (rows.eof()) {
                return std::nullopt;
            }
            QStringList fields;
            for (qsizetype c = 0; c < header.size(); ++c) {
                fields.append(fieldText(rows.value(c), moneyColumns.contains(static_cast<int>(c))));
            }
            rows.moveNext();
            return fields;
        },
        &problem);
    if (!written) {
        return Outcome(ErrorKind::Other, problem);
    }
    return Report(Text::tr("%1 rows written to %2.").arg(count).arg(file));
}

} // namespace data
