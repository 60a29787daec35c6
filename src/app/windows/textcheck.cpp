/*
 * Accepts a text when TextProblem finds nothing wrong with it; otherwise shows message 50 with the
 * field's name and the problem, and refuses the text.
 */
#include "textcheck.h"

#include "messages.h"
#include "plannervalidator.h"

namespace yw {

bool TextAccepted(Messenger &messenger, const QString &what, const QString &text, int rules, int maxLength)
{
    const QString why = TextProblem(text, rules, maxLength);
    if (why.isEmpty())
        return true;
    ShowMessage(messenger, 50, what + QLatin1Char(' ') + why);
    return false;
}

} // namespace yw
