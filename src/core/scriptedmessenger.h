#pragma once
// A Messenger for tests: records every box it is asked to show and answers
// from a queue, falling back to a default answer when the queue is empty.

#include "interaction.h"

#include <QList>

#include <functional>

namespace yw {

class ScriptedMessenger final : public Messenger {
public:
    QList<MessageBoxText> shown;      // every box, in order
    QList<int> answers;               // answers still to give, front first
    int defaultAnswer = AnswerOK;
    // Runs as each box is shown (a test looks at the program's state then).
    std::function<void(const MessageBoxText &)> onShow;

    ScriptedMessenger() = default;
    explicit ScriptedMessenger(QList<int> scripted) : answers(std::move(scripted)) {}

    int show(const MessageBoxText &box) override
    {
        shown.append(box);
        if (onShow)
            onShow(box);
        return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
    }

    // Catalogue numbers of the boxes shown (0 for plain boxes).
    QList<int> numbers() const
    {
        QList<int> out;
        for (const MessageBoxText &box : shown)
            out.append(box.number);
        return out;
    }
};

} // namespace yw
