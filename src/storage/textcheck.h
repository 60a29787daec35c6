#pragma once
// Typed text on its way to the planner: the layout's validator decides, and
// a refusal is told to the person (message 50) before anything is kept.

#include "plannervalidator.h"

#include <QString>

namespace yw {

class Messenger;

// True when text may be stored as that text of a planner; otherwise message
// 50 names what (e.g. "description of meeting 2") and why.
bool TextAccepted(Messenger &messenger, const QString &what, const QString &text, PlannerText kind);

} // namespace yw
