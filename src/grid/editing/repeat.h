#pragma once
// Repeating a booking: the selection's half-days copied every one to four
// weeks after it, up to a last day, as one undo step.

#include "cellrect.h"
#include "planner.h"
#include "selection.h"

#include <QDate>

namespace yw {

class UndoBuffer;
struct WeekCalendar;

struct RepeatResult {
    CellChange change;     // what the grid repaints
    int halfDaysSet = 0;   // cells whose code changed
};

// Copies the codes of the selection (normalised and clipped to the planner)
// to the same half-days every everyWeeks weeks (1..4) after it, up to and
// including column lastColumn (cut at the planner's end). Blank and
// protected ("-", "*") cells of the selection are not copied, and protected
// cells are never written. One undo entry covers every copy; none is pushed
// when nothing changes.
RepeatResult RepeatSelection(Planner &planner, UndoBuffer &undo, const GridSelection &selection, int everyWeeks,
                             int lastColumn);

// The last day column on or before the date: a weekend counts as its Friday;
// -1 before the planner's start, the last column after its end.
int LastColumnUpTo(const WeekCalendar &calendar, int columns, const QDate &date);

} // namespace yw
