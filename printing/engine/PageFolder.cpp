/*
 * Names and clears a preview's page files in a temporary folder that QTemporaryDir deletes along
 * with this object.
 */
#include "PageFolder.h"

#include <QDir>

namespace printing {

QString PageFolder::temporaryRoot() {
    const QString temp = qEnvironmentVariable("TEMP");
    return temp.isEmpty() ? QDir::tempPath() : temp;
}

PageFolder::PageFolder()
    : m_folder(QDir(temporaryRoot()).filePath(QStringLiteral("quillbay-preview-XXXXXX"))) {}

QString PageFolder::pageFile(int index) const {
    return QDir(path()).filePath(QStringLiteral("PPview%1.bmp").arg(index));
}

void PageFolder::removePages() const {
    // Without a folder the path is empty, which QDir takes as the current directory, and files
    // there would be deleted.
    if (!isValid()) {
        return;
    }
    QDir folder(path());
    for (const QString& name : folder.entryList({QStringLiteral("PPview*.bmp")}, QDir::Files)) {
        folder.remove(name);
    }
}

} // namespace printing
