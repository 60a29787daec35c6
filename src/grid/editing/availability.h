#pragma once
// The "-" cells of a name line whose working dates were changed.

#include "cellrect.h"

namespace yw {

struct Planner;
struct WeekCalendar;

// Rewrites the "-" cells of name line nameIndex (0-based) from its
// WorkStartDate and WorkFinishDate: former "-" cells become "*" in
// bank-holiday columns and " " elsewhere, then the days the employee is not
// at work get "-" unless they hold "*".
CellChange MarkAvailability(Planner &planner, int nameIndex, const WeekCalendar &calendar);

} // namespace yw
