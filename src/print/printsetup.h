#pragma once
// Filling a printout from the saved print settings, and telling the outcome
// of a print run.

#include "clsini.h"
#include "clsprint.h"

namespace yw {

// The trimmed groups of the name lines that have a name, each once, in the
// order they first appear.
QStringList PlannerGroups(const Planner &planner);

// The weeks a page can show from the left week to the planner's end.
int WeeksToEnd(const Planner &planner, int leftWeek);

// The print settings of the settings file and the planner, then the page count.
void SetUpPrintParameters(clsPrint &print, const clsINI &ini, const Planner &planner, int leftWeek);

// The planner's type digits once per copy, "*" between the copies.
QString ActionForCopies(const QString &digits, int copies);

// After a run: a cancelled run tells so; true only when every page was sent.
bool ReportPrintResult(clsPrint::Result result, Messenger &messenger);

} // namespace yw
