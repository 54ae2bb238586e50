/*
 * Appends a failure to the log as one line, stamped with the local time, and gives a folder or
 * file it creates owner-only permissions.
 */
#include "ErrorLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

namespace data {

QString logFilePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(QStringLiteral("quillbay.log"));
}

void logFailure(const QString& what, const QString& detail) {
    const QString path = logFilePath();
    const QString folder = QFileInfo(path).absolutePath();
    // A folder that is already there keeps its permissions; only one made here is restricted.
    if (!QDir(folder).exists() && QDir().mkpath(folder)) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QFile log(path);
    // Asked before opening, because opening for append creates the file and it would no longer
    // look new.
    const bool isNew = !log.exists();
    if (!log.open(QIODevice::Append | QIODevice::Text)) {
        return; // a log that cannot be written must not stop the counter
    }
    if (isNew) {
        log.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    QTextStream(&log) << QDateTime::currentDateTime().toString(Qt::ISODate) << ' ' << what << ": "
                      << QString(detail).replace(u'\n', u' ') << '\n';
}

} // namespace data
