/*
 * Checks how the shop's settings are read from typed text, saved, refused and read back, mainly
 * through the settings window that a clerk uses. Before each test or data row, init makes a new
 * TestDatabase, so expected first values such as 8.25 are those of a new shop. The tests fill in
 * the window's boxes by name, click its save button, and read the database again through a new
 * ShopSettingsStore. A refused save has to leave the window open and the stored settings as they
 * were. Picture files live in one temporary folder shared by the whole run.
 */
#include "data/Schema.h"
#include "shop/core/ShopSettings.h"
#include "shop/documents/Letterhead.h"
#include "shop/gui/ShopSettingsWindow.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

using testsupport::TestDatabase;

// The shop's settings: the rate as typed, and the window that edits them.
class ShopSettingsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void readsTaxRatesAsTyped_data();
    void readsTaxRatesAsTyped();
    void savesWhatTheClerkTyped();
    void refusesARateThatIsNotOne();
    void keepsTheBaysTechniciansAndHours();
    void keepsThePaperTheShopPrintsOn();
    void storesThePaperOnceForEveryWorkstation();
    void keepsACopyOfTheChosenLogo();
    void refusesALogoItCannotPrint_data();
    void refusesALogoItCannotPrint();
    void copiesTheLogoFileAnOlderShopNames();

private:
    // Finds an edit box by its object name. A name the window does not have gives null, so
    // renaming a box there means renaming it here.
    QLineEdit* box(shop::ShopSettingsWindow& window, const char* name) {
        return window.findChild<QLineEdit*>(QLatin1String(name));
    }
    // A small picture file in the test's folder.
    QString pictureFile(const QString& name) {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        QString path = m_folder.filePath(name);
        picture.save(path);
        return path;
    }
    // For saves that must succeed: the window is accepted only once its settings have been stored.
    // Tests that expect a refusal click the button themselves.
    void saveWindow(shop::ShopSettingsWindow& window) {
        QTest::mouseClick(window.findChild<QPushButton*>("saveButton"), Qt::LeftButton);
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }
    std::unique_ptr<TestDatabase> m_test;
    // Belongs to the test object, so unlike the database it outlives a single test. Names used in
    // one test can still be there in the next.
    QTemporaryDir m_folder;
};

// No shop data is added: the tests start from the defaults of a new database.
void ShopSettingsTest::init() {
    m_test = std::make_unique<TestDatabase>();
    if (m_test->unavailable()) {
        QSKIP(qPrintable(m_test->problem()));
    }
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
}

void ShopSettingsTest::cleanup() {
    m_test.reset();
}

// Rates are held as whole thousandths of a percent, so 8.25 becomes 8250 and no rounding creeps
// in. Valid rates run from 0 to 100000, which leaves -1 free to mean a refusal.
void ShopSettingsTest::readsTaxRatesAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("rate"); // -1: refused
    QTest::newRow("two decimals") << "8.25" << 8250;
    QTest::newRow("whole") << " 7 " << 7000;
    // Three decimals are the finest the unit can hold: 8.375 is exactly 8375.
    QTest::newRow("three decimals") << "8.375" << 8375;
    // Zero is a rate like any other and must not be confused with the empty text in the last row,
    // which is refused.
    QTest::newRow("none") << "0" << 0;
    QTest::newRow("all of it") << "100" << 100000;
    // The limit is 100 itself, which the row above accepts.
    QTest::newRow("more than all") << "100.5" << -1;
    // Refused rather than rounded to 8.250, so the clerk never saves a rate other than the one
    // typed.
    QTest::newRow("four decimals") << "8.2501" << -1;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("words") << "eight" << -1;
    QTest::newRow("empty") << "" << -1;
}

void ShopSettingsTest::readsTaxRatesAsTyped() {
    QFETCH(QString, typed);
    QFETCH(int, rate);
    const auto read = shop::parseTaxRate(typed);
    QCOMPARE(read.value_or(-1), rate);
}

void ShopSettingsTest::savesWhatTheClerkTyped() {
    shop::ShopSettingsWindow window(m_test->database(), m_test->messages);
    window.show();
    // The box shows the stored 8250 as a percentage, the opposite way to the parsing tested above.
    QCOMPARE(box(window, "taxRateBox")->text(), "8.25");
    box(window, "shopNameBox")->setText(" Bay Audio ");
    box(window, "shopPhoneBox")->setText("(512) 555-0100");
    box(window, "taxRateBox")->setText("6.5");
    window.findChild<QComboBox*>("paperBox")->setCurrentText("A4");
    // Checked before it is changed, so that the 0 read back below is known to come from this edit
    // and not from the default.
    QCOMPARE(window.findChild<QSpinBox*>("idleLockBox")->value(), 10);
    window.findChild<QSpinBox*>("idleLockBox")->setValue(0);
    QTest::mouseClick(window.findChild<QPushButton*>("saveButton"), Qt::LeftButton);
    QCOMPARE(window.result(), int(QDialog::Accepted));
    // Read through a new store, so the values come from the database. The name has lost the blanks
    // typed around it, and 6.5 has become 6500.
    const shop::ShopSettings saved = shop::ShopSettingsStore(m_test->database()).read();
    QCOMPARE(saved.name, "Bay Audio");
    QCOMPARE(saved.phoneLine, "(512) 555-0100");
    QCOMPARE(saved.taxRate, 6500);
    QCOMPARE(saved.paperSize, "A4");
    QCOMPARE(saved.idleLockMinutes, 0); // never
    QVERIFY(m_test->messages.shown.isEmpty());
}

// The schedule's settings as typed: names by commas, the hours by their boxes; a day that closes
// before it opens is refused and nothing is saved.
void ShopSettingsTest::keepsTheBaysTechniciansAndHours() {
    shop::ShopSettingsWindow window(m_test->database(), m_test->messages);
    window.show();
    QCOMPARE(box(window, "baysBox")->text(), "Bay 1, Bay 2");
    box(window, "baysBox")->setText("Bay 1, Bay 2, Tint room");
    box(window, "techniciansBox")->setText("Tom Reyes,  Ana Patel ");
    auto* closes = window.findChild<QTimeEdit*>("closesAtBox");
    // Opening stays at its default of 08:00, so 07:00 makes a day that ends before it starts.
    closes->setTime(QTime(7, 0));
    QTest::mouseClick(window.findChild<QPushButton*>("saveButton"), Qt::LeftButton);
    QVERIFY(window.isVisible());
    QVERIFY2(m_test->messages.shown.value(0).contains("open before it closes"),
             qPrintable(m_test->messages.shown.value(0)));
    // Still the two bays of a new shop: the third one typed was valid but must not be saved beside
    // a refused hour.
    QCOMPARE(shop::ShopSettingsStore(m_test->database()).scheduleSettings().bays.size(), 2);
    // Only the closing time is put right. The names typed before the refusal must still be in
    // their boxes, since the values checked below come from this second save.
    closes->setTime(QTime(19, 30));
    saveWindow(window);
    const shop::ScheduleSettings saved =
        shop::ShopSettingsStore(m_test->database()).scheduleSettings();
    QCOMPARE(saved.bays, (QStringList{"Bay 1", "Bay 2", "Tint room"}));
    QCOMPARE(saved.technicians, (QStringList{"Tom Reyes", "Ana Patel"}));
    QCOMPARE(saved.opensAt, 8 * 60);
    // 19:30 is minute 1170. The opening time was never touched and must come back as the 480 it
    // had.
    QCOMPARE(saved.closesAt, 19 * 60 + 30);
}

void ShopSettingsTest::keepsThePaperTheShopPrintsOn() {
    shop::ShopSettingsStore store(m_test->database());
    // A new shop prints on its country's paper; anything unknown stored reads as that too.
    QCOMPARE(store.read().paperSize, shop::defaultPaperSize());
    // Written past the store, which puts a value there that the settings do not offer. The insert
    // works because a new database has no PaperSize row yet.
    QVERIFY(!m_test->database()
                 .run("INSERT INTO shopsetting (name, value) VALUES ('PaperSize', 'Legal')")
                 .failed());
    QCOMPARE(store.read().paperSize, shop::defaultPaperSize());
    shop::ShopSettings shop = store.read();
    // Both sizes are tried, so one of them differs from the default on any locale. Each must come
    // back as saved and map to the page size used for printing.
    for (const QString paper : {"Letter", "A4"}) {
        shop.paperSize = paper;
        QVERIFY(!store.save(shop).failed());
        QCOMPARE(store.read().paperSize, paper);
        QCOMPARE(shop::shopPaper(store.read()).id(),
                 paper == u"A4" ? QPageSize::A4 : QPageSize::Letter);
    }
}

// The paper is the shop's, not the workstation's: stored the first time, then kept whatever the
// next workstation's locale says; the Austin demo shop prints on Letter from any workstation.
void ShopSettingsTest::storesThePaperOnceForEveryWorkstation() {
    shop::ShopSettingsStore store(m_test->database());
    // Looks in the table itself. The store's read fills in a default when the row is missing,
    // which would hide whether anything had been stored.
    const auto stored = [&] {
        const auto rows =
            m_test->database().query("SELECT value FROM shopsetting WHERE name = 'PaperSize'");
        return rows && !rows->eof() ? rows->value(0).toString() : QString();
    };
    QVERIFY(stored().isEmpty());
    // The first call finds no paper and stores this workstation's default.
    QVERIFY(!store.settlePaper().failed());
    QCOMPARE(stored(), shop::defaultPaperSize());
    shop::ShopSettings chosen = store.read();
    // Takes whichever size is not the default here. With the default itself, a second settlePaper
    // that wrongly overwrote the choice would go unnoticed.
    chosen.paperSize = chosen.paperSize == u"A4" ? QStringLiteral("Letter") : QStringLiteral("A4");
    QVERIFY(!store.save(chosen).failed());
    QVERIFY(!store.settlePaper().failed());
    QCOMPARE(stored(), chosen.paperSize);

    // A second database, filled with the demo data, beside the one from init. Its paper must be
    // Letter after settlePaper even where the locale's default is A4.
    testsupport::TestDatabase demoShop;
    const data::Outcome demo = data::initialiseDatabase(demoShop.database(), true);
    QVERIFY2(!demo.failed(), qPrintable(demo.description));
    shop::ShopSettingsStore demoSettings(demoShop.database());
    QVERIFY(!demoSettings.settlePaper().failed());
    QCOMPARE(demoSettings.read().paperSize, QStringLiteral("Letter"));
}

void ShopSettingsTest::refusesARateThatIsNotOne() {
    shop::ShopSettingsWindow window(m_test->database(), m_test->messages);
    window.show();
    // A valid change made next to the bad rate. The last check finds the name still empty, which
    // shows that one refused value holds back the whole save.
    box(window, "shopNameBox")->setText("Changed");
    // A comma is not taken as a decimal sign, so this cannot slip through as 825 or as 8.
    box(window, "taxRateBox")->setText("8,25");
    QTest::mouseClick(window.findChild<QPushButton*>("saveButton"), Qt::LeftButton);
    QVERIFY(window.isVisible());
    QCOMPARE(m_test->messages.shown.size(), 1);
    QVERIFY(m_test->messages.shown[0].startsWith("The tax rate must be a number"));
    QVERIFY(shop::ShopSettingsStore(m_test->database()).read().name.isEmpty());
}

void ShopSettingsTest::keepsACopyOfTheChosenLogo() {
    const QString file = pictureFile("Bay Audio logo.png");
    {
        shop::ShopSettingsWindow window(m_test->database(), m_test->messages);
        window.show();
        // Hands the file over directly, as no file dialog can be answered in a test.
        window.useLogoFile(file);
        QCOMPARE(box(window, "logoBox")->text(), "Bay Audio logo.png");
        saveWindow(window);
    }
    // The file moves away; the invoice still has the picture, and the window its name.
    QVERIFY(QFile::remove(file));
    const shop::ShopSettings shop = shop::ShopSettingsStore(m_test->database()).read();
    QCOMPARE(shop::logoPicture(shop).size(), QSize(40, 20));
    shop::ShopSettingsWindow window(m_test->database(), m_test->messages);
    QCOMPARE(box(window, "logoBox")->text(), "Bay Audio logo.png");
    // Removing clears the box at once, and the save then empties the stored picture too.
    QTest::mouseClick(window.findChild<QPushButton*>("removeLogoButton"), Qt::LeftButton);
    QVERIFY(box(window, "logoBox")->text().isEmpty());
    saveWindow(window);
    QVERIFY(shop::ShopSettingsStore(m_test->database()).read().logo.picture.isEmpty());
    QVERIFY(m_test->messages.shown.isEmpty());
}

void ShopSettingsTest::refusesALogoItCannotPrint_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents"); // none: the file does not exist
    QTest::addColumn<QString>("message");
    QTest::newRow("not a picture") << "notes.png" << QByteArray("plain words") << "not a picture";
    // Three megabytes against a limit of two. The bytes are no picture either, yet the message
    // must be about the size, so the size has to be tested before the contents are judged.
    QTest::newRow("too large") << "huge.png" << QByteArray(qsizetype{3} * 1024 * 1024, 'x')
                               << "2 MB";
    QTest::newRow("gone") << "gone.png" << QByteArray() << "cannot be read";
}

void ShopSettingsTest::refusesALogoItCannotPrint() {
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    const QString kept = pictureFile("kept.png");
    const QString path = m_folder.filePath(file);
    if (!contents.isEmpty()) {
        // The file object lives only in this block, so it is closed and its bytes are on disk
        // before the window reads them.
        QFile written(path);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(contents);
    }
    shop::ShopSettingsWindow window(m_test->database(), m_test->messages);
    // A good logo first, so there is something for the refused one to leave in place. The count of
    // 1 below shows that this first choice gave no message.
    window.useLogoFile(kept);
    window.useLogoFile(path);
    QCOMPARE(m_test->messages.shown.size(), 1);
    QVERIFY2(m_test->messages.shown[0].contains(message), qPrintable(m_test->messages.shown[0]));
    // The refused file changes nothing: the logo chosen before is the one saved.
    QCOMPARE(box(window, "logoBox")->text(), "kept.png");
    // A refused file must not block saving the rest of the settings either.
    saveWindow(window);
    QCOMPARE(shop::ShopSettingsStore(m_test->database()).read().logo.name, "kept.png");
}

void ShopSettingsTest::copiesTheLogoFileAnOlderShopNames() {
    const QString file = pictureFile("old logo.png");
    // Sets up a shop whose settings hold only a path to the logo and no stored picture.
    QVERIFY(!m_test->database()
                 .run("INSERT INTO shopsetting (name, value) VALUES ('LogoFile', ?)", {file})
                 .failed());
    // Until the settings are saved, the invoice reads the file the shop names.
    QVERIFY(!shop::logoPicture(shop::ShopSettingsStore(m_test->database()).read()).isNull());
    {
        shop::ShopSettingsWindow window(m_test->database(), m_test->messages);
        QCOMPARE(box(window, "logoBox")->text(), "old logo.png");
        // Saving without touching the logo is enough: the picture is copied into the database and
        // the path is dropped.
        saveWindow(window);
    }
    // With the file gone, a picture that can still be read must be the stored copy.
    QVERIFY(QFile::remove(file));
    const shop::ShopSettings shop = shop::ShopSettingsStore(m_test->database()).read();
    QVERIFY(shop.logoFile.isEmpty());
    QVERIFY(!shop::logoPicture(shop).isNull());
    // A file that is gone is named as such, and kept named until the clerk removes it.
    QVERIFY(!m_test->database()
                 .run("UPDATE shopsetting SET value = '/no/such/folder/logo.jpg' "
                      "WHERE name = 'LogoFile'")
                 .failed());
    // The stored copy has to go as well, or there would still be a picture and the missing file
    // would not matter.
    QVERIFY(!m_test->database().run("DELETE FROM shoplogo").failed());
    shop::ShopSettingsWindow window(m_test->database(), m_test->messages);
    // The caption gives the file's name without its folders, so the clerk can tell which picture
    // is meant.
    QCOMPARE(box(window, "logoBox")->text(), "logo.jpg (file not found)");
    // A missing logo file does not stop the save, and the path is kept as it was instead of being
    // cleared quietly.
    saveWindow(window);
    QCOMPARE(shop::ShopSettingsStore(m_test->database()).read().logoFile,
             "/no/such/folder/logo.jpg");
    // The demo logo a shop of an earlier version names inside the program reads as such.
    shop::ShopSettings demo;
    // A path beginning with a colon points into the program's own resources, not to a file on
    // disk. The caption is worked out from the settings alone, so this part needs no database.
    demo.logoFile = ":/quillbay/schema/demo-logo.png";
    QCOMPARE(shop::logoCaption(demo), "Demo logo");
}

QTEST_MAIN(ShopSettingsTest)
#include "tst_shop_settings.moc"
