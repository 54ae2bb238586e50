/*
 * Checks the rules by which the print-dialog wrapper keeps its limits in order, and works the
 * printer set-up dialog as a user would. Before a test runs, init clears the settings and builds a
 * new printer and dialog. Dialog tests pass their steps to runWith, which performs them while the
 * dialog is open and keeps the result in m_chosen. The tests then look at that result, the
 * printer, the saved settings and the recorded messages.
 */
#include "printing/gui/PrintDialogWrapper.h"
#include "printing/gui/PrinterSetupDialog.h"
#include "support/ScriptedMessages.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using printing::PrinterSetupDialog;

// The printer set-up dialog and the print-dialog wrapper, driven with keys and clicks.
class PrinterSetupTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void keepsPageLimitsInOrder_data();
    void keepsPageLimitsInOrder();
    void keepsCopiesAtLeastOne();
    void cancelsTheSystemDialogWithoutChanges();
    void opensWithTheDocumentsOrientationAndNoPrinterChosen();
    void saysSoWhenThereIsNoPrinterToPrintOn();
    void previewsInGreyAndRemembersTheCopies();
    void takesOnlyDigitsForTheCopies();
    void cancelsWithEscapeAndComesBackAsItWasLeft();
    void closingTheWindowStartsAfreshNextTime();

private:
    // Runs the dialog; `act` is done on it once it shows.
    bool runWith(const std::function<void(PrinterSetupDialog&)>& act);
    // After a cancelled run this gives default choices instead of reading an empty optional.
    printing::PrintChoices chosen() const { return m_chosen.value_or(printing::PrintChoices{}); }
    // Finds a control by its object name. A name or type that does not match gives null, so
    // renaming a control in the dialog breaks the tests here.
    template <typename T> T* child(const char* name) {
        return m_dialog->findChild<T*>(QLatin1String(name));
    }

    std::unique_ptr<QPrinter> m_printer;
    // Empty when the dialog was cancelled.
    std::optional<printing::PrintChoices> m_chosen;
    std::unique_ptr<PrinterSetupDialog> m_dialog;
    testsupport::ScriptedMessages m_messages;
};

void PrinterSetupTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    // These names decide which settings QSettings() opens, so they are set before init clears them
    // for the first time.
    QCoreApplication::setOrganizationName("Quillbay");
    QCoreApplication::setApplicationName("Quillbay");
}

void PrinterSetupTest::init() {
    // Copies and printer are saved by the dialogs, and a test must not start with those of the one
    // before.
    QSettings().clear();
    m_messages.shown.clear();
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_chosen.reset();
    m_dialog = std::make_unique<PrinterSetupDialog>(*m_printer, m_messages);
}

bool PrinterSetupTest::runWith(const std::function<void(PrinterSetupDialog&)>& act) {
    // run() blocks until the dialog ends, so the steps are queued beforehand and carried out by
    // the dialog's own event loop. They must end the dialog themselves by cancelling, closing or
    // choosing, or the test hangs.
    QTimer::singleShot(0, this, [this, act] { act(*m_dialog); });
    m_chosen = m_dialog->run(printing::Orientation::Portrait);
    return m_chosen.has_value();
}

void PrinterSetupTest::keepsPageLimitsInOrder_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("pages"); // min, from, to, max after 2, 4, 6, 8
    // A limit that is set keeps its value and pushes the others along. With 2, 4, 6, 8 in place, a
    // minimum of 9 lifts the other three to 9, and a "to" page of 3 pulls "from" down to 3 and
    // leaves 2 and 8 alone.
    QTest::newRow("min above all") << "min" << 9 << QList<int>{9, 9, 9, 9};
    QTest::newRow("min negative") << "min" << -3 << QList<int>{0, 4, 6, 8};
    QTest::newRow("from below min") << "from" << 1 << QList<int>{1, 1, 6, 8};
    QTest::newRow("from above max") << "from" << 10 << QList<int>{2, 10, 10, 10};
    QTest::newRow("to below from") << "to" << 3 << QList<int>{2, 3, 3, 8};
    // Negative pages become 0 first, and then the lower limits follow down to 0.
    QTest::newRow("to negative") << "to" << -1 << QList<int>{0, 0, 0, 8};
    QTest::newRow("max below all") << "max" << 1 << QList<int>{1, 1, 1, 1};
}

void PrinterSetupTest::keepsPageLimitsInOrder() {
    QFETCH(QString, setting);
    QFETCH(int, value);
    QFETCH(QList<int>, pages);
    printing::PrintDialogWrapper wrapper(*m_printer);
    // Set from the top down, so that no later value pushes one already set.
    wrapper.setMaxPage(8);
    wrapper.setToPage(6);
    wrapper.setFromPage(4);
    wrapper.setMinPage(2);
    if (setting == "min") {
        wrapper.setMinPage(value);
    } else if (setting == "from") {
        wrapper.setFromPage(value);
    } else if (setting == "to") {
        wrapper.setToPage(value);
    } else {
        wrapper.setMaxPage(value);
    }
    QCOMPARE(
        (QList<int>{wrapper.minPage(), wrapper.fromPage(), wrapper.toPage(), wrapper.maxPage()}),
        pages);
}

void PrinterSetupTest::keepsCopiesAtLeastOne() {
    printing::PrintDialogWrapper wrapper(*m_printer);
    QCOMPARE(wrapper.copies(), 1);
    // Zero and negative numbers both end up as 1, for the copies and for their maximum.
    wrapper.setCopies(0);
    wrapper.setMaxCopies(-5);
    QCOMPARE(wrapper.copies(), 1);
    QCOMPARE(wrapper.maxCopies(), 1);
    QVERIFY(wrapper.allowOrientation());
    QVERIFY(!wrapper.allowPrintToFile());
}

void PrinterSetupTest::cancelsTheSystemDialogWithoutChanges() {
    m_printer->setCopyCount(1);
    m_printer->setPageOrientation(QPageLayout::Portrait);
    {
        printing::PrintDialogWrapper wrapper(*m_printer);
        // Queued before the call because showPrinter blocks while the system dialog is open. By
        // the time this runs, that dialog is the active modal window.
        QTimer::singleShot(0, this, [] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->reject();
        });
        // For the set-up call the answer is true even when the user cancels, so it does not tell
        // whether anything was chosen.
        QVERIFY(wrapper.showPrinter(printing::PrintDialogWrapper::printSetupFlag));
    }
    QCOMPARE(m_printer->pageLayout().orientation(), QPageLayout::Portrait);
    QVERIFY(QSettings().contains("Options/Printer"));
}

void PrinterSetupTest::opensWithTheDocumentsOrientationAndNoPrinterChosen() {
    // A saved printer that no longer exists must not be selected or added to the list.
    QSettings().setValue("Options/Printer", "Gone Printer");
    m_printer->setPageOrientation(QPageLayout::Landscape);
    const bool chose = runWith([this](PrinterSetupDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), "Printer Setup");
        // The dialog shows the portrait that runWith passes in, not the landscape the printer was
        // left with. After cancelling, the printer is portrait too.
        QVERIFY(child<QRadioButton>("orientationOption_0")->isChecked());
        QVERIFY(child<QRadioButton>("duplexOption_0")->isChecked());
        QVERIFY(child<QRadioButton>("qualityOption_1")->isChecked());
        QVERIFY(child<QRadioButton>("colourOption_0")->isChecked());
        QCOMPARE(child<QLineEdit>("copiesBox")->text(), "1");
        auto* printers = child<QComboBox>("printerList");
        QCOMPARE(printers->count(), 0);
        QCOMPARE(printers->currentIndex(), -1);
        QVERIFY(child<QLineEdit>("driverBox")->text().isEmpty());
        QVERIFY(child<QLineEdit>("portBox")->text().isEmpty());
        dialog.reject();
    });
    QVERIFY(!chose);
    QCOMPARE(m_printer->pageLayout().orientation(), QPageLayout::Portrait);
}

void PrinterSetupTest::saysSoWhenThereIsNoPrinterToPrintOn() {
    // The test relies on main hiding the printers of this machine.
    QVERIFY(QPrinterInfo::availablePrinterNames().isEmpty());
    bool stillOpen = false;
    const bool chose = runWith([&](PrinterSetupDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_Return); // Enter is Print
        stillOpen = dialog.isVisible();
        // A preview needs no printer, so the dialog can still end with a choice after the message.
        child<QPushButton>("previewButton")->click();
    });
    QVERIFY(stillOpen);
    QCOMPARE(m_messages.shown.size(), 1);
    QVERIFY(m_messages.shown[0].startsWith("No printer is set up"));
    QVERIFY(chose);
    QVERIFY(!chosen().toPrinter);
}

void PrinterSetupTest::previewsInGreyAndRemembersTheCopies() {
    QVERIFY(runWith([this](PrinterSetupDialog&) {
        child<QRadioButton>("colourOption_1")->click();
        child<QRadioButton>("orientationOption_1")->click();
        child<QLineEdit>("copiesBox")->setText("3");
        // Text box and scroll bar show the same number, and a change in one moves the other.
        QCOMPARE(child<QScrollBar>("copiesScrollBar")->value(), 3);
        child<QPushButton>("previewButton")->click();
    }));
    QVERIFY(!chosen().toPrinter);
    QCOMPARE(chosen().colorMode, printing::ColorMode::Greyscale);
    QCOMPARE(chosen().orientation, printing::Orientation::Landscape);
    // Colour mode and copies reach the printer even when a preview was chosen.
    QCOMPARE(m_printer->colorMode(), QPrinter::GrayScale);
    QCOMPARE(m_printer->copyCount(), 3);
    QCOMPARE(QSettings().value("Options/Copies").toString(), "3");
    // A dialog that ended with a choice is not kept as it was; compare the cancelled run below.
    QVERIFY(!m_dialog->keptForNextRun());
}

void PrinterSetupTest::takesOnlyDigitsForTheCopies() {
    runWith([this](PrinterSetupDialog& dialog) {
        auto* copies = child<QLineEdit>("copiesBox");
        copies->setFocus();
        copies->selectAll();
        QTest::keyClicks(copies, "1500");
        // Typing 1500 goes over the largest number of copies, and the box shows 999 instead.
        QCOMPARE(copies->text(), "999");
        copies->selectAll();
        QTest::keyClick(copies, Qt::Key_Backspace);
        // An emptied box falls back to 1, so there is a valid number at any time.
        QCOMPARE(copies->text(), "1");
        copies->selectAll();
        QTest::keyClicks(copies, "2x-7");
        // The letter and the minus sign are dropped and the digits around them join up.
        QCOMPARE(copies->text(), "27");
        child<QScrollBar>("copiesScrollBar")->setValue(12);
        QCOMPARE(copies->text(), "12");
        QTest::keyClick(copies, Qt::Key_Return); // moves on, does not print
        QVERIFY(dialog.isVisible());
        QVERIFY(!copies->hasFocus());
        dialog.reject();
    });
}

void PrinterSetupTest::cancelsWithEscapeAndComesBackAsItWasLeft() {
    QVERIFY(!runWith([this](PrinterSetupDialog& dialog) {
        child<QRadioButton>("duplexOption_2")->click();
        child<QLineEdit>("copiesBox")->setText("4");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }));
    // Escape keeps the dialog's state, so the next run shows the duplex choice and the 4 copies
    // again instead of loading them from the settings.
    QVERIFY(m_dialog->keptForNextRun());
    QSettings().setValue("Options/Copies", "9"); // not read again
    QVERIFY(!runWith([this](PrinterSetupDialog& dialog) {
        QVERIFY(child<QRadioButton>("duplexOption_2")->isChecked());
        QCOMPARE(child<QLineEdit>("copiesBox")->text(), "4");
        dialog.reject();
    }));
}

void PrinterSetupTest::closingTheWindowStartsAfreshNextTime() {
    // Closing the window also counts as cancelling, but unlike Escape it throws the state away.
    QVERIFY(!runWith([](PrinterSetupDialog& dialog) { dialog.close(); }));
    QVERIFY(!m_dialog->keptForNextRun());
}

// These tests see no printer at all, whatever this machine has: the real queue is tried by the
// ticket printing test.
int main(int argc, char** argv) {
    // Has to be in place before the application exists and anything looks for printers, which is
    // why this test has its own main.
    qputenv("CUPS_SERVER", "/nonexistent/quillbay-test/cups.sock");
    QApplication application(argc, argv);
    PrinterSetupTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_printer_setup.moc"
