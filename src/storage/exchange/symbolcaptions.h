#pragma once
// What a cell code is called where people read it outside the wall chart: a
// column of the leave totals, the summary of a calendar event. Symbols go by
// their menu captions, labels by their descriptions, meetings by theirs.

#include "planner.h"

#include <QDate>
#include <QString>

namespace yw {

// Menu caption of a standard symbol ("Leave Approved"), the description of a
// label (its colour name in parentheses while unused) or of a meeting,
// "Bank Holiday" for "*"; Code "x" for a code nothing describes.
QString SymbolCaption(const Planner &planner, char code);

// Whether a half-day with this code is an absence worth counting or
// exporting: anything but an empty cell, a bank holiday or a day on which
// the person is not employed.
inline bool IsCountedCode(char code)
{
    return code != CellCode::Empty && code != CellCode::NotAvailable && code != CellCode::BankHoliday;
}

// The planner's first Monday (its start date moved back to a Monday);
// invalid when the start date cannot be read.
QDate PlannerStartOf(const Planner &planner);

} // namespace yw
