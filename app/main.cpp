/*
 * Starts the program either as one command-line step or as the window program. The raw arguments
 * are searched for a step first, because the step decides which kind of Qt application is built,
 * and the parser needs that application. Help and wrong arguments end the run before a step or the
 * window begins. A step's result, or the window program's, becomes the exit code.
 */
#include "Commands.h"
#include "ConsoleMessages.h"
#include "WindowProgram.h"
#include "data/Language.h"

#include <QApplication>
#include <QTextStream>
#include <memory>

namespace {

bool wantsHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0) {
            return true;
        }
    }
    return false;
}

// A step of the command line runs without a screen; one that composes a document for paper
// still needs the fonts and printer engine of a window program, offscreen.
std::unique_ptr<QCoreApplication> makeApplication(const app::Command* step, int& argc,
                                                  char** argv) {
    if (wantsHelp(argc, argv) || (step && step->needs == app::Needs::Core)) {
        return std::make_unique<QCoreApplication>(argc, argv);
    }
    // Must precede the QApplication, which picks its platform plugin while being constructed; a
    // platform already set in the environment wins.
    if (step && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    const app::Command* step = app::chosenStep(argc, argv);
    const auto application = makeApplication(step, argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Quillbay"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillbay"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLBAY_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillbay.Quillbay"));
    data::useLanguage(data::chosenLanguage(data::languageSetting()));

    QCommandLineParser parser;
    app::addOptions(parser);
    // An unknown option ends the process inside this call, with Qt's own error text.
    parser.process(*application);
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << app::helpText();
        return 0;
    }
    if (const auto wrong = app::badArguments(parser, step)) {
        app::ConsoleMessages().inform(*wrong);
        return 1;
    }
    const QString file = parser.value(QStringLiteral("database"));
    const data::StoredSettings settings(file);
    if (step) {
        return step->run({parser, settings});
    }
    // With true, the shop must already exist and no daily copy is made.
    return app::runWindowProgram(settings, parser.isSet(QStringLiteral("database")));
}
