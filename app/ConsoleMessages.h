#pragma once

#include "controls/Messages.h"

#include <QTextStream>

namespace app {

// Messages of the command-line steps go to the terminal; no box is ever shown there, and no
// question is ever answered Yes.
class ConsoleMessages final : public controls::Messages {
public:
    void inform(const QString& text) override { QTextStream(stderr) << text << '\n'; }
    bool askYesNo(const QString&) override { return false; }
    std::optional<bool> askYesNoCancel(const QString&) override { return std::nullopt; }
    std::optional<QString> askText(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};

// Says what came of a command, on standard output when it was done and on standard error when
// not, and gives its exit code.
inline int reportOutcome(bool done, const QString& text) {
    QTextStream(done ? stdout : stderr) << text << '\n';
    return done ? 0 : 1;
}

} // namespace app
