#pragma once

#include <QtGlobal>

class QPrinter;
class QWidget;

namespace printing {

// The system's print dialog over the program's printer, with page and copy limits that always
// keep MinPage <= FromPage <= ToPage <= MaxPage. When it is released it remembers the printer's
// name in the settings ("Options/Printer"). Made by whoever wants the dialog, for one showing.
class PrintDialogWrapper final {
public:
    static constexpr int printSetupFlag = 64;
    static constexpr int hidePrintToFileFlag = 0x100000;

    explicit PrintDialogWrapper(QPrinter& printer);
    ~PrintDialogWrapper();
    Q_DISABLE_COPY_MOVE(PrintDialogWrapper)

    int minPage() const { return m_minPage; }
    void setMinPage(int page);
    int fromPage() const { return m_fromPage; }
    void setFromPage(int page);
    int toPage() const { return m_toPage; }
    void setToPage(int page);
    int maxPage() const { return m_maxPage; }
    void setMaxPage(int page);
    int copies() const { return m_copies; }
    void setCopies(int copies) { m_copies = std::max(copies, 1); }
    int maxCopies() const { return m_maxCopies; }
    void setMaxCopies(int copies) { m_maxCopies = std::max(copies, 1); }
    QWidget* owner() const { return m_owner; }
    void setOwner(QWidget* owner) { m_owner = owner; }
    bool allowOrientation() const { return m_allowOrientation; }
    void setAllowOrientation(bool on) { m_allowOrientation = on; }
    bool allowPrintToFile() const { return m_allowPrintToFile; }
    void setAllowPrintToFile(bool on) { m_allowPrintToFile = on; }

    // Shows the dialog; true when the clerk cancelled (nothing is changed then). On OK the
    // printer takes the chosen printer and settings, the copies at most maxCopies().
    bool showPrinter(int flags);

private:
    QPrinter& m_printer;
    int m_minPage = 0;
    int m_fromPage = 0;
    int m_toPage = 0;
    int m_maxPage = 0;
    int m_copies = 1;
    int m_maxCopies = 1;
    QWidget* m_owner = nullptr;
    bool m_allowOrientation = true;
    bool m_allowPrintToFile = false;
};

} // namespace printing
