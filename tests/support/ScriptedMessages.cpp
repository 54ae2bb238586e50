/*
 * Lets a test answer questions without a window: a question's text is logged first, then the front
 * of the queue for its kind is taken off. Questions that find an empty queue are therefore logged
 * too.
 */
#include "ScriptedMessages.h"

namespace testsupport {

bool ScriptedMessages::askYesNo(const QString& text) {
    asked.append(text);
    if (yesNoAnswers.empty()) {
        return false;
    }
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

std::optional<bool> ScriptedMessages::askYesNoCancel(const QString& text) {
    asked.append(text);
    if (choiceAnswers.empty()) {
        return std::nullopt;
    }
    const std::optional<bool> answer = choiceAnswers.front();
    choiceAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedMessages::askText(const QString& prompt, const QString&,
                                                 const QString&) {
    asked.append(prompt);
    if (textAnswers.empty()) {
        return std::nullopt;
    }
    const QString answer = textAnswers.front();
    textAnswers.pop_front();
    // Only a null string cancels; an empty one that is not null is returned as typed text.
    if (answer.isNull()) {
        return std::nullopt;
    }
    return answer;
}

} // namespace testsupport
