/*
 * Runs tickets::printTicket() on a ticket with one line and steers the windows it opens, from the
 * set-up through the preview to a PDF written by a real queue. The call blocks while a window is
 * open, so answer() starts a timer that works inside the window's event loop and hands each new
 * window to the next step. The tests then check the names of the windows seen, the returned value
 * and the recorded messages. The queue test needs two environment variables and the pdfinfo
 * program, and skips itself when no queue is named.
 */
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"
#include "tickets/gui/TicketPrinting.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

using testsupport::ShopFixture;
using testsupport::TestDatabase;

// "Print Ticket" from the clerk's side: the set-up, the preview, and a real printing queue
// when the test command has started one (QUILLBAY_TEST_PRINTER).
class TicketPrintingTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void showsNothingWithoutATicket();
    void composesNothingWhenCancelled();
    void previewsAndClosesWithoutPrinting();
    void printsOnTheQueue_data();
    void printsOnTheQueue();

private:
    // Answers each modal window that comes up, in turn, with the next step; gives the names
    // of the windows seen.
    QStringList answer(const QList<std::function<void(QWidget*)>>& steps,
                       const std::function<void()>& run);
    // Presses the button from code, so no position or focus is needed. The name must belong to a
    // QPushButton in this window, as the result of the search is not checked.
    static void click(QWidget* window, const char* name) {
        window->findChild<QPushButton*>(QLatin1String(name))->click();
    }

    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<printing::PrintRun> m_printRun;
    bool printTicket(qint64 ticketId) {
        return tickets::printTicket(*m_printRun, m_test->database(), m_test->messages, ticketId);
    }
    // Owner handed to each PrintRun. It is never shown and, being a plain member, lives longer
    // than any of them.
    QWidget m_owner;
    qint64 m_ticket = 0;
};

void TicketPrintingTest::initTestCase() {
    // The names have to be set before QSettings() is built, since the default constructor finds
    // its store by them. Clearing it removes printer choices from an earlier run, so the set-up
    // dialog starts from its defaults.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName("Quillbay");
    QCoreApplication::setApplicationName("Quillbay");
    QSettings().clear();
}

void TicketPrintingTest::init() {
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    // Needed only to add the rows, so it can go when init() ends; the ticket is known by its id
    // from then on.
    ShopFixture shop(m_test->database());
    m_ticket = shop.ticket(shop.customer("Ruiz"));
    shop.equipment(m_ticket, "10.00", 1);
    m_printRun = std::make_unique<printing::PrintRun>(m_test->messages, &m_owner);
}

void TicketPrintingTest::cleanup() {
    // The print run was given the messages in m_test, so it has to go first.
    m_printRun.reset();
    m_test.reset();
}

QStringList TicketPrintingTest::answer(const QList<std::function<void(QWidget*)>>& steps,
                                       const std::function<void()>& run) {
    QStringList seen;
    QWidget* last = nullptr;
    QTimer watcher;
    // Fires every 10 ms while a modal window runs its event loop. It does nothing when no window
    // is up, when the window was already answered, or when the steps are used up; a window beyond
    // the last step would stay open, so each expected window needs its own step.
    connect(&watcher, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last || seen.size() >= steps.size()) {
            return;
        }
        // Kept only to compare addresses. The step may close the window, so its name is taken
        // before the step runs and the pointer is not followed later.
        last = modal;
        seen.append(modal->objectName());
        steps[seen.size() - 1](modal);
    });
    watcher.start(10);
    run();
    return seen;
}

void TicketPrintingTest::showsNothingWithoutATicket() {
    // No window is expected. The step that closes one is there so that a window opened by mistake
    // makes the test fail instead of waiting for a clerk.
    const QStringList seen = answer({[](QWidget* window) {
                                        window->close();
                                    }},
                                    [this] {
                                        QVERIFY(!printTicket(0));
                                        QVERIFY(!printTicket(m_ticket + 100));
                                    });
    QVERIFY(seen.isEmpty());
    QVERIFY(m_test->messages.shown.isEmpty());
}

void TicketPrintingTest::composesNothingWhenCancelled() {
    const QStringList seen = answer({[](QWidget* setup) {
                                        click(setup, "cancelButton");
                                    }},
                                    [this] { QVERIFY(!printTicket(m_ticket)); });
    QCOMPARE(seen, QStringList{"printerSetupDialog"});
}

void TicketPrintingTest::previewsAndClosesWithoutPrinting() {
    const QStringList seen = answer({[](QWidget* setup) { click(setup, "previewButton"); },
                                     [](QWidget* preview) {
                                         click(preview, "closeButton");
                                     }},
                                    [this] { QVERIFY(printTicket(m_ticket)); });
    QCOMPARE(seen, (QStringList{"printerSetupDialog", "previewWindow"}));
    QVERIFY(m_test->messages.shown.isEmpty());
}

void TicketPrintingTest::printsOnTheQueue_data() {
    QTest::addColumn<bool>("fromPreview");
    QTest::newRow("straight to the printer") << false;
    QTest::newRow("Print All in the preview") << true;
}

void TicketPrintingTest::printsOnTheQueue() {
    const QString queue = qEnvironmentVariable("QUILLBAY_TEST_PRINTER");
    const QDir landed(qEnvironmentVariable("QUILLBAY_TEST_PRINTER_OUT"));
    if (queue.isEmpty()) {
        QSKIP("no test printing queue (the test command starts one)");
    }
    if (testsupport::backendUnderTest() != data::Backend::Sqlite) {
        QSKIP("the queue is tried once, with the embedded database");
    }
    QFETCH(bool, fromPreview);
    // Files already in the folder, so that the new one can be told from them later.
    const QStringList before = landed.entryList({"*.pdf"}, QDir::Files);
    const auto chooseQueue = [queue](QWidget* setup) {
        auto* printers = setup->findChild<QComboBox*>("printerList");
        printers->setCurrentIndex(printers->findText(queue));
        // setCurrentIndex() does not emit textActivated, which Qt sends only when a user picks an
        // entry, so the signal is sent by hand to make the dialog fill in port and driver.
        Q_EMIT printers->textActivated(queue);
        QCOMPARE(setup->findChild<QLineEdit*>("portBox")->text(), "cups-pdf:/");
        QVERIFY(setup->findChild<QLineEdit*>("driverBox")->text().contains("PDF"));
    };
    if (fromPreview) {
        answer({[&](QWidget* setup) {
                    chooseQueue(setup);
                    click(setup, "previewButton");
                },
                [](QWidget* preview) {
                    click(preview, "printOptionsButton");
                    preview->findChild<QWidget*>("printOption_3")->setFocus();
                    // Calls the slot by its name, so the test need not know the class of the
                    // option's widget.
                    QMetaObject::invokeMethod(preview->findChild<QObject*>("printOption_3"),
                                              "click");
                    click(preview, "printButton");
                }},
               [this] { QVERIFY(printTicket(m_ticket)); });
    } else {
        answer({[&](QWidget* setup) {
                   chooseQueue(setup);
                   click(setup, "printButton");
               }},
               [this] { QVERIFY(printTicket(m_ticket)); });
    }
    QVERIFY(m_test->messages.shown.isEmpty());
    // The queue writes the job as a PDF file shortly after.
    QElapsedTimer waited;
    // One clock for both loops below: finding the file and reading it whole share the 30 seconds.
    waited.start();
    QStringList added;
    while (added.isEmpty() && waited.elapsed() < 30000) {
        // Waits with the event loop running, so that the application is not frozen between two
        // looks at the folder.
        QTest::qWait(200);
        added = landed.entryList({"*.pdf"}, QDir::Files);
        for (const QString& old : before) {
            added.removeAll(old);
        }
    }
    QCOMPARE(added.size(), 1);
    // The queue names the file after the job; its text is not kept extractable, so the job's
    // name and the page count tell that the invoice went through.
    QVERIFY2(added.first().contains(QString("Invoice_%1").arg(m_ticket)),
             qPrintable(added.first()));
    // The file may still be growing when it appears: read it until it is whole.
    QString pages;
    // The \b keeps 10 or 12 pages from passing as 1. If pdfinfo cannot read the file yet, its
    // output has no such line and the loop tries again.
    while (!pages.contains(QRegularExpression("Pages:\\s+1\\b")) && waited.elapsed() < 30000) {
        QProcess info;
        info.start("pdfinfo", {landed.filePath(added.first())});
        info.waitForFinished(30000);
        pages = QString::fromUtf8(info.readAllStandardOutput());
        QTest::qWait(100);
    }
    QVERIFY2(pages.contains(QRegularExpression("Pages:\\s+1\\b")), qPrintable(pages));
    // Removed so that the next run does not find it: a job landing under the same name would be in
    // the list taken beforehand and never count as new.
    QFile::remove(landed.filePath(added.first()));
}

QTEST_MAIN(TicketPrintingTest)
#include "tst_ticket_printing.moc"
