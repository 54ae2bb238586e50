#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

namespace data {

// The one way the program tells the clerk something or asks a question: an OK box, a Yes/No
// box and a one-line input box, all titled "Quillbay". Windows get it passed in; tests pass a
// scripted one so that nothing ever waits on a modal box.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void inform(const QString& text) = 0;
    virtual bool askYesNo(const QString& text) = 0;
    // Nothing when the clerk cancels.
    virtual std::optional<QString> askText(const QString& prompt, const QString& title,
                                           const QString& initial) = 0;
};

inline const QString& applicationTitle() {
    static const QString title = QStringLiteral("Quillbay");
    return title;
}

// Records every text shown and answers from queues set up by the test; an empty queue
// answers No, or cancels an input, and so does a null text among the text answers.
class ScriptedMessages final : public Messages {
public:
    void inform(const QString& text) override { shown.append(text); }
    bool askYesNo(const QString& text) override;
    std::optional<QString> askText(const QString& prompt, const QString& title,
                                   const QString& initial) override;

    QStringList shown;
    QStringList asked;
    std::deque<bool> yesNoAnswers;
    std::deque<QString> textAnswers;
};

} // namespace data
