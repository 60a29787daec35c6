/*
 * Asks PlannerTextProblem why the text is refused; an empty answer accepts it, anything else shows
 * message 50 and returns false.
 */
#include "textcheck.h"

#include "messages.h"

namespace yw {

bool TextAccepted(Messenger &messenger, const QString &what, const QString &text, PlannerText kind)
{
    const QString why = PlannerTextProblem(kind, text);
    if (why.isEmpty())
        return true;
    ShowMessage(messenger, 50, what + QLatin1Char(' ') + why);
    return false;
}

} // namespace yw
