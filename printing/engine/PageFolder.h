#pragma once

#include <QString>
#include <QTemporaryDir>

namespace printing {

// The private folder, made for one preview inside the temporary folder (TEMP, else TMPDIR),
// that holds its page files "PPview0.bmp", "PPview1.bmp", ... Only its owner can read it.
class PageFolder final {
public:
    PageFolder();
    Q_DISABLE_COPY_MOVE(PageFolder)

    bool isValid() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }
    QString pageFile(int index) const;
    // Removes every "PPview*.bmp" of this folder, and nothing else anywhere.
    void removePages() const;

    static QString temporaryRoot();

private:
    QTemporaryDir m_folder;
};

} // namespace printing
