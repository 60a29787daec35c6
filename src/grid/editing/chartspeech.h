#pragma once
// What the wall chart says to assistive technology (a screen reader): the
// words for a half-day cell, a row of the cell grid and a day column, built
// from the planner as plain functions so they are tested without a window.

#include "planner.h"
#include "weekcalendar.h"

#include <QString>

namespace yw {

// The person of name line `line` (0-based): the trimmed name, or
// "Group " + the group for a group heading line.
QString NameLineSpeech(const Planner &planner, int line);

// "morning" for an even grid row, "afternoon" for an odd one.
QString HalfDaySpeech(int row);

// The day of a cell column without its year, "Friday 14 January".
QString DaySpeech(const WeekCalendar &calendar, int column);

// What a cell holds: "empty", "not available", or the code's description,
// followed by ", note: " and the note's lines joined by ", " when the cell
// carries notes (several notes joined by "; ").
QString CellContentSpeech(const Planner &planner, int row, int column, char code);

// The whole name of a half-day cell: person, day and half, what is there:
// "Helen Carter, Friday 14 January afternoon, Holiday approved, note: Dentist at 9".
// Empty for a row or column outside the planner.
QString CellSpeech(const Planner &planner, const WeekCalendar &calendar, int row, int column);

// Row header of a cell-grid row: "Helen Carter, afternoon".
QString RowHeaderSpeech(const Planner &planner, int row);

// Column header of a day column, with its year: "Friday 14 January 2022".
QString ColumnHeaderSpeech(const WeekCalendar &calendar, int column);

} // namespace yw
