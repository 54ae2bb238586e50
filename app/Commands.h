#pragma once

#include "data/ConnectionSettings.h"

#include <QCommandLineParser>
#include <QStringList>
#include <optional>
#include <span>

namespace app {

// What a command gets to run with: the parsed command line and the shop's settings.
struct Invocation {
    const QCommandLineParser& parser;
    const data::StoredSettings& settings;
    QString value(const char* option) const { return parser.value(QString::fromLatin1(option)); }
    bool isSet(const char* option) const { return parser.isSet(QString::fromLatin1(option)); }
    QString extra(int index) const { return parser.positionalArguments().value(index); }
};

// What a command needs of the program around it: nothing but the core, or the fonts and the
// printer engine of a screenless window program (a document composed for paper).
enum class Needs { Core, Paper };

// One line of the command table: a step that runs instead of the window and quits, or (without
// a run) a setting that steps and the window take.
struct Command {
    const char* option;
    const char* valueName; // nullptr for a switch; "[NAME]" for a switch with an optional value
    const char* help;      // one line
    Needs needs = Needs::Core;
    int extraArguments = 0; // values given after the option's own (--day-report FROM TO)
    int (*run)(const Invocation&) = nullptr;
};

// Every command and setting the program takes on its command line.
std::span<const Command> commands();

// The first step named on the command line, as "--option" or "--option=value"; nothing when
// the window program is to start.
const Command* chosenStep(int argc, char** argv);

// Fills the parser from the table; the help option is the program's own.
void addOptions(QCommandLineParser& parser);

// The text of --help: one line a command.
QString helpText();

// A command line the program cannot follow (a stray argument, an empty database file name):
// what is wrong, or nothing.
std::optional<QString> badArguments(const QCommandLineParser& parser, const Command* step);

} // namespace app
