#include "clerks/core/ClerkStore.h"
#include "clerks/gui/AuditWindow.h"
#include "clerks/gui/ClerksWindow.h"
#include "clerks/gui/SignInDialog.h"
#include "data/Language.h"
#include "inventory/gui/CountDialog.h"
#include "inventory/gui/InventoryWindow.h"
#include "inventory/gui/ReceivingDialog.h"
#include "inventory/gui/ReorderDialog.h"
#include "inventory/gui/SuppliersDialog.h"
#include "printing/gui/PrintRun.h"
#include "printing/gui/PrinterSetupDialog.h"
#include "sales/gui/BookingDialog.h"
#include "sales/gui/DayReportDialog.h"
#include "sales/gui/HistoryWindow.h"
#include "sales/gui/ReturnDialog.h"
#include "sales/gui/SalesWindow.h"
#include "sales/gui/ScheduleWindow.h"
#include "sales/gui/ShopSettingsWindow.h"
#include "support/ShopFixture.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <functional>

using namespace testsupport;

namespace {

// Marks every text that passes through the translation system, so that a text shown without
// the mark did not.
class PseudoTranslator final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return u'\u27e6' + QString::fromUtf8(source) + u'\u27e7';
    }
};

bool marked(const QString& text) {
    return text.contains(u'\u27e6');
}

// Words a clerk reads: letters, not a number, a date or a name from the shop's data.
bool wordsIn(const QString& text) {
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]{2,}"));
    return letters.match(text).hasMatch();
}

// The texts a widget shows or tells a screen reader.
QStringList shownTexts(const QWidget& widget) {
    QStringList texts{widget.accessibleName(), widget.toolTip()};
    if (widget.isWindow()) {
        texts << widget.windowTitle();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        texts << label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        texts << button->text();
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        texts << group->title();
    } else if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
        texts << line->placeholderText();
    } else if (const auto* box = qobject_cast<const QComboBox*>(&widget);
               box && !box->isEditable()) {
        for (int i = 0; i < box->count(); ++i) {
            texts << box->itemText(i);
        }
    } else if (const auto* menu = qobject_cast<const QMenu*>(&widget)) {
        texts << menu->title();
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget); view && view->model()) {
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            texts << view->model()->headerData(column, Qt::Horizontal).toString();
        }
    }
    for (const QAction* action : widget.actions()) {
        texts << action->text() << action->toolTip();
    }
    return texts;
}

// The shop's own data that windows show as it is kept: state codes, the bays a new shop starts
// with, dates in the clerk's format; and the names of the languages, each in its own.
bool shopData(const QWidget& widget, const QString& text) {
    if (widget.objectName() == u"stateBox") {
        return true;
    }
    for (const QString& code : data::spokenLanguages()) {
        if (text == data::languageName(code)) {
            return true;
        }
    }
    static const QRegularExpression bay(QStringLiteral("^Bay \\d+$"));
    return bay.match(text).hasMatch() || QLocale().toDate(text, QLocale::ShortFormat).isValid();
}

// Every text of the window and its children that did not pass through the translation system,
// each with the object it is on.
QStringList untranslated(const QWidget& window) {
    QStringList found;
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        widgets << child;
    }
    for (const QWidget* widget : widgets) {
        for (const QString& text : shownTexts(*widget)) {
            if (wordsIn(text) && !marked(text) && !shopData(*widget, text)) {
                found << QStringLiteral("%1 (%2): \"%3\"")
                             .arg(widget->objectName(),
                                  QString::fromLatin1(widget->metaObject()->className()), text);
            }
        }
    }
    found.removeDuplicates();
    return found;
}

} // namespace

class TranslationsTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void passesEveryShownTextThroughTheTranslations_data();
    void passesEveryShownTextThroughTheTranslations();
    void speaksTheSystemsLanguage();
    void printsInTheShopsLanguageWhateverTheWindowsSpeak();
    void shipsACompleteSpanishTranslation();

private:
    using MakeWindow = std::function<std::unique_ptr<QWidget>(TranslationsTest&)>;
    std::unique_ptr<QWidget> salesWindowWithATicket();

    std::unique_ptr<TestDatabase> m_test;
    std::unique_ptr<ShopFixture> m_shop;
    std::unique_ptr<printing::PrintRun> m_printRun;
    QPrinter m_printer;
    qint64 m_ticket = 0;
};

Q_DECLARE_METATYPE(std::function<std::unique_ptr<QWidget>(TranslationsTest&)>)

void TranslationsTest::init() {
    m_test = std::make_unique<TestDatabase>();
    QVERIFY2(m_test->ready(), qPrintable(m_test->problem()));
    m_shop = std::make_unique<ShopFixture>(m_test->database());
    const qint64 customer = m_shop->customer();
    m_ticket = m_shop->ticket(customer);
    m_shop->equipment(m_ticket, QStringLiteral("120.00"));
    m_shop->install(m_ticket, QStringLiteral("45.00"));
    m_shop->payment(m_ticket, QStringLiteral("50.00"));
    m_printRun = std::make_unique<printing::PrintRun>(m_test->messages, nullptr);
}

void TranslationsTest::cleanup() {
    data::useLanguage(QStringLiteral("en"));
    m_printRun.reset();
    m_shop.reset();
    m_test.reset();
}

std::unique_ptr<QWidget> TranslationsTest::salesWindowWithATicket() {
    auto window = std::make_unique<sales::SalesWindow>(m_test->database(), m_test->messages);
    window->setClerk(QStringLiteral("Olivia Owner"));
    window->show();
    window->showTicket(1, m_ticket);
    return window;
}

void TranslationsTest::passesEveryShownTextThroughTheTranslations_data() {
    QTest::addColumn<MakeWindow>("make");
    const auto add = [](const char* name, MakeWindow make) {
        QTest::newRow(name) << std::move(make);
    };
    add("sales window", [](TranslationsTest& test) { return test.salesWindowWithATicket(); });
    add("sales window, no customer", [](TranslationsTest& test) -> std::unique_ptr<QWidget> {
        return std::make_unique<sales::SalesWindow>(test.m_test->database(), test.m_test->messages);
    });
    add("inventory", [](TranslationsTest& test) -> std::unique_ptr<QWidget> {
        return std::make_unique<inventory::InventoryWindow>(test.m_test->database(),
                                                            test.m_test->messages);
    });
    add("history", [](TranslationsTest& test) -> std::unique_ptr<QWidget> {
        return std::make_unique<sales::HistoryWindow>(test.m_test->database(),
                                                      test.m_test->messages);
    });
    add("schedule", [](TranslationsTest& test) -> std::unique_ptr<QWidget> {
        return std::make_unique<sales::ScheduleWindow>(test.m_test->database(),
                                                       test.m_test->messages);
    });
    add("shop settings", [](TranslationsTest& test) -> std::unique_ptr<QWidget> {
        return std::make_unique<sales::ShopSettingsWindow>(test.m_test->database(),
                                                           test.m_test->messages);
    });
    add("booking", [](TranslationsTest& test) -> std::unique_ptr<QWidget> {
        return std::make_unique<sales::BookingDialog>(test.m_test->database(),
                                                      test.m_test->messages, test.m_ticket);
    });
    add("return", [](TranslationsTest& test) -> std::unique_ptr<QWidget> {
        return std::make_unique<sales::ReturnDialog>(test.m_test->database(), test.m_test->messages,
                                                     test.m_ticket, QStringLiteral("Olivia Owner"));
    });
    add("day report", [](TranslationsTest&) -> std::unique_ptr<QWidget> {
        return std::make_unique<sales::DayReportDialog>();
    });
    add("clerks", [](TranslationsTest& test) -> std::unique_ptr<QWidget> {
        return std::make_unique<clerks::ClerksWindow>(
            test.m_test->database(), test.m_test->messages, QStringLiteral("Olivia Owner"));
    });
    add("audit", [](TranslationsTest& test) -> std::unique_ptr<QWidget> {
        return std::make_unique<clerks::AuditWindow>(test.m_test->database(),
                                                     test.m_test->messages);
    });
    add("count stock", [](TranslationsTest& test) -> std::unique_ptr<QWidget> {
        return std::make_unique<inventory::CountDialog>(test.m_test->database(),
                                                        test.m_test->messages, *test.m_printRun);
    });
    add("receive stock", [](TranslationsTest& test) -> std::unique_ptr<QWidget> {
        return std::make_unique<inventory::ReceivingDialog>(
            test.m_test->database(), test.m_test->messages, *test.m_printRun);
    });
    add("reorder", [](TranslationsTest& test) -> std::unique_ptr<QWidget> {
        return std::make_unique<inventory::ReorderDialog>(test.m_test->database(),
                                                          test.m_test->messages, *test.m_printRun);
    });
    add("suppliers", [](TranslationsTest& test) -> std::unique_ptr<QWidget> {
        return std::make_unique<inventory::SuppliersDialog>(
            test.m_test->database(), test.m_test->messages, *test.m_printRun);
    });
    add("printer setup", [](TranslationsTest& test) -> std::unique_ptr<QWidget> {
        return std::make_unique<printing::PrinterSetupDialog>(test.m_printer,
                                                              test.m_test->messages);
    });
}

void TranslationsTest::passesEveryShownTextThroughTheTranslations() {
    QFETCH(MakeWindow, make);
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    const std::unique_ptr<QWidget> window = make(*this);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList found = untranslated(*window);
    QCoreApplication::removeTranslator(&pseudo);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TranslationsTest::speaksTheSystemsLanguage() {
    const QStringList mexico{QStringLiteral("es-MX"), QStringLiteral("en-US")};
    const QStringList germany{QStringLiteral("de-DE"), QStringLiteral("de")};
    QCOMPARE(data::chosenLanguage(QString(), mexico), QStringLiteral("es"));
    QCOMPARE(data::chosenLanguage(QStringLiteral("en"), mexico), QStringLiteral("en"));
    QCOMPARE(data::chosenLanguage(QStringLiteral("xx"), germany), QStringLiteral("en"));
    QCOMPARE(data::chosenLanguage(QStringLiteral("es"), germany), QStringLiteral("es"));

    data::useLanguage(data::chosenLanguage(QString(), mexico));
    const auto window = salesWindowWithATicket();
    QStringList buttons;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        buttons << button->text();
    }
    QVERIFY2(buttons.contains(QStringLiteral("Nuevo ticket")), qPrintable(buttons.join(u',')));
    QMenuBar* bar = window->findChild<QMenuBar*>();
    QVERIFY(bar);
    QCOMPARE(bar->actions().first()->text(), QStringLiteral("&Archivo"));
    // Qt's own dialogs and buttons speak it too.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
}

void TranslationsTest::printsInTheShopsLanguageWhateverTheWindowsSpeak() {
    data::useLanguage(QStringLiteral("es"));
    data::useDocumentLanguage(QStringLiteral("en"));
    QCOMPARE(data::documentText("Invoice", "Total:"), QStringLiteral("Total:"));
    data::useLanguage(QStringLiteral("en"));
    data::useDocumentLanguage(QStringLiteral("es"));
    QCOMPARE(data::documentText("Invoice", "Balance:"), QStringLiteral("Saldo:"));
    data::useDocumentLanguage(QStringLiteral("en"));
}

// Every text in the program's sources is in the Spanish file, translated: the file is gathered
// again from the sources and nothing may come out new or unfinished.
void TranslationsTest::shipsACompleteSpanishTranslation() {
    QTemporaryDir folder;
    const QString gathered = folder.filePath(QStringLiteral("quillbay_es.ts"));
    QVERIFY(QFile::copy(QStringLiteral(QUILLBAY_SOURCE "/translations/quillbay_es.ts"), gathered));
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(QUILLBAY_SOURCE));
    lupdate.start(QStringLiteral(QUILLBAY_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                   QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-tr-function-alias"), QStringLiteral("translate+=documentText"),
                   QStringLiteral("app"), QStringLiteral("clerks"), QStringLiteral("controls"),
                   QStringLiteral("customers"), QStringLiteral("data"), QStringLiteral("inventory"),
                   QStringLiteral("printing"), QStringLiteral("sales"), QStringLiteral("-ts"),
                   gathered});
    QVERIFY(lupdate.waitForFinished(120'000));
    QCOMPARE(lupdate.exitCode(), 0);
    QFile file(gathered);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    QVERIFY(document.setContent(&file));
    QStringList missing;
    const QDomNodeList messages = document.elementsByTagName(QStringLiteral("message"));
    for (int i = 0; i < messages.count(); ++i) {
        const QDomElement message = messages.at(i).toElement();
        const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
        if (translation.attribute(QStringLiteral("type")) == u"unfinished" ||
            (translation.text().isEmpty() &&
             translation.firstChildElement(QStringLiteral("numerusform")).isNull())) {
            missing << message.firstChildElement(QStringLiteral("source")).text();
        }
    }
    QVERIFY(messages.count() > 500);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 untranslated: ").arg(missing.size()) +
                                           missing.mid(0, 40).join(QStringLiteral(" | "))));
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
