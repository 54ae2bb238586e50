#pragma once

#include "controls/Messages.h"

#include <QStringList>
#include <deque>

namespace testsupport {

// Records every text shown and answers from queues set up by the test; an empty queue
// answers No, or cancels an input, and so does a null text among the text answers.
class ScriptedMessages final : public controls::Messages {
public:
    void inform(const QString& text) override { shown.append(text); }
    bool askYesNo(const QString& text) override;
    // Answers from choiceAnswers; an empty queue cancels.
    std::optional<bool> askYesNoCancel(const QString& text) override;
    std::optional<QString> askText(const QString& prompt, const QString& title,
                                   const QString& initial) override;

    QStringList shown;
    QStringList asked;
    std::deque<bool> yesNoAnswers;
    std::deque<std::optional<bool>> choiceAnswers;
    std::deque<QString> textAnswers;
};

} // namespace testsupport
