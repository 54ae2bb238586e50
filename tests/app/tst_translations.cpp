#include "ShopWindows.h"
#include "data/Language.h"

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
    // With no file loaded a QTranslator calls itself empty, that is, with nothing to offer; this
    // one answers for any text.
    bool isEmpty() const override { return false; }
    // Context, comment and count are ignored: "Save" comes back in brackets wherever it is asked
    // for, with placeholders such as %1 left in place for the caller to fill.
    QString translate(const char*, const char* source, const char*, int) const override {
        return u'\u27e6' + QString::fromUtf8(source) + u'\u27e7';
    }
};

bool marked(const QString& text) {
    // The opening bracket may stand anywhere, so a text put together from a translated part and
    // the shop's data counts as translated.
    return text.contains(u'\u27e6');
}

// Words a clerk reads: letters, not a number, a date or a name from the shop's data.
bool wordsIn(const QString& text) {
    // Two letters in a row make a word: "OK" does, while "12.50" and "F5" do not and need no
    // translation.
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]{2,}"));
    return letters.match(text).hasMatch();
}

// The texts a widget shows or tells a screen reader.
QStringList shownTexts(const QWidget& widget) {
    QStringList texts{widget.accessibleName(), widget.toolTip()};
    // Only a window of its own shows its title, so a child's is not asked for.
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
        // The hint in the empty field is the program's text; what the field contains is the
        // clerk's and is left out.
        texts << line->placeholderText();
    } else if (const auto* box = qobject_cast<const QComboBox*>(&widget);
               box && !box->isEditable()) {
        // All the choices are read, not just the one showing. Boxes that can be typed into are
        // passed over.
        for (int i = 0; i < box->count(); ++i) {
            texts << box->itemText(i);
        }
    } else if (const auto* menu = qobject_cast<const QMenu*>(&widget)) {
        texts << menu->title();
    }
    // Stands outside the chain above: lists and tables show the program's words in their column
    // headings, while their cells hold data and are not read.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget); view && view->model()) {
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            texts << view->model()->headerData(column, Qt::Horizontal).toString();
        }
    }
    // Covers menu entries and toolbar commands, which are actions attached to a widget and not
    // widgets themselves.
    for (const QAction* action : widget.actions()) {
        texts << action->text() << action->toolTip();
    }
    return texts;
}

// The shop's own data that windows show as it is kept: state codes, the bays a new shop starts
// with, dates in the clerk's format; and the names of the languages, each in its own.
bool shopData(const QWidget& widget, const QString& text) {
    // Exempts all the entries of this one box by its object name, so renaming the box would bring
    // its codes up as untranslated.
    if (widget.objectName() == u"stateBox") {
        return true;
    }
    for (const QString& code : data::spokenLanguages()) {
        if (text == data::languageName(code)) {
            return true;
        }
    }
    // The whole text must fit: "Bay 1" is data, "Bay 1 is closed" is not. Likewise a date counts
    // only if the entire text reads as one.
    static const QRegularExpression bay(QStringLiteral("^Bay \\d+$"));
    return bay.match(text).hasMatch() || QLocale().toDate(text, QLocale::ShortFormat).isValid();
}

// Every text of the window and its children that did not pass through the translation system,
// each with the object it is on.
QStringList untranslated(const QWidget& window) {
    QStringList found;
    // findChildren leaves out the window itself, so it is put in first.
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        widgets << child;
    }
    for (const QWidget* widget : widgets) {
        for (const QString& text : shownTexts(*widget)) {
            // Three conditions in turn: it has words, lacks the mark, and is not shop data. A
            // stray button text is then listed as: okButton (QPushButton): "OK".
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
    void passesEveryShownTextThroughTheTranslations();
    void speaksTheSystemsLanguage();
    void printsInTheShopsLanguageWhateverTheWindowsSpeak();
    void shipsACompleteSpanishTranslation();

private:
    std::unique_ptr<ShopWindows> m_windows;
};

void TranslationsTest::init() {
    m_windows = std::make_unique<ShopWindows>();
    QVERIFY2(m_windows->ready(), qPrintable(m_windows->problem()));
}

void TranslationsTest::cleanup() {
    // Done here and not only in the tests, since a failing check leaves a test before its own last
    // lines.
    data::useLanguage(QStringLiteral("en"));
    m_windows.reset();
}

void TranslationsTest::passesEveryShownTextThroughTheTranslations() {
    PseudoTranslator pseudo;
    // Installed before any window is made, as texts are fetched while a window is being built. Qt
    // asks the translator installed last first, so this one comes before a language already
    // loaded.
    QCoreApplication::installTranslator(&pseudo);
    QStringList found;
    for (const ShopWindows::Window& each : m_windows->all()) {
        // Built inside the loop, so each window is gone before the next one is made.
        const std::unique_ptr<QWidget> window = each.make();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        for (const QString& text : untranslated(*window)) {
            found << QString::fromLatin1(each.name) + QStringLiteral(": ") + text;
        }
    }
    QCoreApplication::removeTranslator(&pseudo);
    // Checked after all the windows have been searched, so one run lists the faults of every one.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TranslationsTest::speaksTheSystemsLanguage() {
    const QStringList mexico{QStringLiteral("es-MX"), QStringLiteral("en-US")};
    const QStringList germany{QStringLiteral("de-DE"), QStringLiteral("de")};
    // The four cases in order: no setting follows the system, where es-MX gives "es"; a setting of
    // "en" beats a Spanish system; an unknown "xx" on a German system falls back to "en"; a
    // setting of "es" holds on a German system.
    QCOMPARE(data::chosenLanguage(QString(), mexico), QStringLiteral("es"));
    QCOMPARE(data::chosenLanguage(QStringLiteral("en"), mexico), QStringLiteral("en"));
    QCOMPARE(data::chosenLanguage(QStringLiteral("xx"), germany), QStringLiteral("en"));
    QCOMPARE(data::chosenLanguage(QStringLiteral("es"), germany), QStringLiteral("es"));

    // Must come before the window is made, so that its buttons and menus are built in Spanish.
    data::useLanguage(data::chosenLanguage(QString(), mexico));
    const auto window = m_windows->salesWindowWithATicket();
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
    // The two languages are set against each other, first one way and then the other, so neither
    // can pass by borrowing the other's setting.
    data::useLanguage(QStringLiteral("es"));
    data::useDocumentLanguage(QStringLiteral("en"));
    QCOMPARE(data::documentText("Invoice", "Total:"), QStringLiteral("Total:"));
    data::useLanguage(QStringLiteral("en"));
    data::useDocumentLanguage(QStringLiteral("es"));
    QCOMPARE(data::documentText("Invoice", "Balance:"), QStringLiteral("Saldo:"));
    // Whole sentences: the day report's chart heading is Spanish to its last word.
    QVERIFY(data::documentText("DayReport", "Takings per month").endsWith(QStringLiteral(" mes")));
    data::useLanguage(QStringLiteral("es"));
    // A count goes into the sentence as the language counts it.
    QVERIFY(QCoreApplication::translate("CsvImport", "%1\nRows imported: %n.", nullptr, 2)
                .endsWith(QStringLiteral("Filas importadas: 2.")));
    data::useLanguage(QStringLiteral("en"));
    // cleanup resets only the windows' language, so the documents' language is put back here.
    data::useDocumentLanguage(QStringLiteral("en"));
}

// Every text in the program's sources is in the Spanish file, translated: the file is gathered
// again from the sources and nothing may come out new or unfinished.
void TranslationsTest::shipsACompleteSpanishTranslation() {
    QTemporaryDir folder;
    const QString gathered = folder.filePath(QStringLiteral("quillbay_es.ts"));
    // Works on a copy, because lupdate writes its result into the file it is given and the source
    // tree must stay as it is. Translations already there are kept, and new texts are added as
    // unfinished.
    QVERIFY(QFile::copy(QStringLiteral(QUILLBAY_SOURCE "/translations/quillbay_es.ts"), gathered));
    QProcess lupdate;
    // The folders are named relative to the source tree. A new folder with texts has to be added
    // to the list, or its texts go unchecked.
    lupdate.setWorkingDirectory(QStringLiteral(QUILLBAY_SOURCE));
    // Texts gone from the sources are dropped, so an old untranslated one is no fault. The alias
    // makes lupdate read documentText("Invoice", "Total:") like translate, so the printed texts
    // are gathered too.
    lupdate.start(QStringLiteral(QUILLBAY_LUPDATE), {QStringLiteral("-silent"),
                                                     QStringLiteral("-no-obsolete"),
                                                     QStringLiteral("-locations"),
                                                     QStringLiteral("none"),
                                                     QStringLiteral("-tr-function-alias"),
                                                     QStringLiteral("translate+=documentText"),
                                                     QStringLiteral("app"),
                                                     QStringLiteral("clerks"),
                                                     QStringLiteral("controls"),
                                                     QStringLiteral("counter"),
                                                     QStringLiteral("customers"),
                                                     QStringLiteral("data"),
                                                     QStringLiteral("inventory"),
                                                     QStringLiteral("printing"),
                                                     QStringLiteral("reports"),
                                                     QStringLiteral("schedule"),
                                                     QStringLiteral("shop"),
                                                     QStringLiteral("tickets"),
                                                     QStringLiteral("-ts"),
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
        // Missing means marked unfinished, or empty without plural forms. A message with a count
        // keeps its text in numerusform elements, so those are looked for before calling it empty.
        if (translation.attribute(QStringLiteral("type")) == u"unfinished" ||
            (translation.text().isEmpty() &&
             translation.firstChildElement(QStringLiteral("numerusform")).isNull())) {
            missing << message.firstChildElement(QStringLiteral("source")).text();
        }
    }
    // Guards against an empty pass: had lupdate found no sources, there would be nothing missing
    // either.
    QVERIFY(messages.count() > 500);
    // The number covers all the missing texts, but only the first 40 are spelled out.
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 untranslated: ").arg(missing.size()) +
                                           missing.mid(0, 40).join(QStringLiteral(" | "))));
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
