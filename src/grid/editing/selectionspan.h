#pragma once
// Who and when a selection of half-day cells covers, in words for the status
// bar: "Ben Carter, Tue 9 Feb am to Thu 11 Feb pm", "3 people, Mon 1 Feb am
// to Fri 5 Feb pm".

#include "planner.h"
#include "selection.h"
#include "weekcalendar.h"

#include <QString>

namespace yw {

// The selection clipped to the planner's rows (the spare rows name nobody);
// empty when it covers no name line or the calendar has no start.
//   who:  the line's name ("(group)" for a heading), the only person's name
//         when the other lines are headings, else "N people" ("N lines"
//         when there is nobody but headings);
//   when: "Tue 9 Feb am" for one half-day, "Tue 9 Feb am to pm" for one
//         day, "Tue 9 Feb am to Thu 11 Feb pm",
//         or "Tue 9 Feb to Thu 11 Feb, mornings" for one half of several
//         days; years are added when the two dates lie in different years.
QString SelectionSpanText(const Planner &planner, const WeekCalendar &calendar, const GridSelection &selection);

} // namespace yw
