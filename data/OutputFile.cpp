/*
 * Decides whether a step may write to the file name the clerk gave, without writing anything
 * itself. checkOutput first asks shopFileProblem about the shop's own files, then turns down
 * anything that exists but is not a plain file, and last compares the existing content with the
 * kind to be written. Forcing lifts only that last test. An empty problem text and a done outcome
 * both mean no objection was found.
 */
#include "OutputFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

// The context the translations of this file's texts are kept under.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(OutputFile)
};

} // namespace

namespace data {

namespace {

// The names SQLite and the program give the files beside a database.
const char* const companionSuffixes[] = {"", "-journal", "-wal", "-shm", ".inuse", ".partial"};

// Device and inode number together name a file whatever path leads to it, and stat follows links.
// Nothing is returned when stat fails, as for a file that does not exist yet.
std::optional<std::pair<dev_t, ino_t>> identity(const QString& file) {
    struct stat status {};
    if (::stat(QFile::encodeName(file).constData(), &status) != 0) {
        return std::nullopt;
    }
    return std::pair{status.st_dev, status.st_ino};
}

// The path with its folder resolved through links, for files that do not exist yet.
QString resolved(const QString& file) {
    const QFileInfo info(file);
    // canonicalFilePath is empty for a folder that does not exist; the plain absolute path stands
    // in then.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

// Whether the file's first bytes say it is of the kind being written. An empty file is any.
bool ofKind(const QString& file, OutputKind kind) {
    QFile existing(file);
    // A file that cannot be read counts as the wrong kind, so it is replaced only when forced.
    if (!existing.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray head = existing.read(4096);
    if (head.isEmpty()) {
        return true;
    }
    switch (kind) {
    case OutputKind::Pdf:
        return head.startsWith("%PDF-");
    case OutputKind::Backup:
        // The SQLite mark is 15 characters and a zero byte, so the length 16 is given; a plain C
        // string would end before the zero.
        return head.startsWith(QByteArray("SQLite format 3\0", 16)) || head.startsWith("PGDMP");
    case OutputKind::Calendar:
        return head.startsWith("BEGIN:VCALENDAR");
    case OutputKind::Csv:
        break;
    }
    // CSV has no mark of its own, so it is judged by what must be absent: a zero byte in the part
    // read, or the PDF mark.
    return !head.contains('\0') && !head.startsWith("%PDF-");
}

QString kindName(OutputKind kind) {
    switch (kind) {
    case OutputKind::Pdf:
        return QStringLiteral("a PDF");
    case OutputKind::Backup:
        return QStringLiteral("a Quillbay backup");
    case OutputKind::Calendar:
        return QStringLiteral("an iCalendar file");
    case OutputKind::Csv:
        break;
    }
    return QStringLiteral("a CSV text file");
}

} // namespace

QString shopFileProblem(const ConnectionSettings& where, const QString& target) {
    if (where.backend != Backend::Sqlite || where.file.isEmpty()) {
        return {};
    }
    const auto targetIdentity = identity(target);
    const QString targetPath = resolved(target);
    for (const char* suffix : companionSuffixes) {
        const QString shopFile = where.file + QLatin1String(suffix);
        const auto shopIdentity = identity(shopFile);
        // Two missing files both have no identity and would compare equal, hence the first test.
        // The paths then catch a name with no file yet, such as a journal SQLite has still to
        // create.
        if ((targetIdentity && targetIdentity == shopIdentity) ||
            targetPath == resolved(shopFile)) {
            return Text::tr("%1 is the shop database or one of its working files; writing "
                            "there would destroy the shop. Choose another file name.")
                .arg(target);
        }
    }
    return {};
}

Outcome checkOutput(const ConnectionSettings& where, const QString& target, OutputKind kind,
                    bool force) {
    if (const QString problem = shopFileProblem(where, target); !problem.isEmpty()) {
        return {ErrorKind::Refused, Text::tr("%1 Nothing was written.").arg(problem)};
    }
    const QFileInfo info(target);
    if (info.exists() && !info.isFile()) {
        return {ErrorKind::Refused,
                Text::tr("%1 is a folder, not a file. Nothing was written.").arg(target)};
    }
    if (info.exists() && !force && !ofKind(target, kind)) {
        return {ErrorKind::Refused,
                Text::tr("%1 already exists and is not %2, so it was left as it is. To "
                         "replace it anyway, add --force.")
                    .arg(target, kindName(kind))};
    }
    return {};
}

} // namespace data
