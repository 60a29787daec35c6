#pragma once
// Dates of a planner: building the week calendar, mapping dates to grid
// columns and day positions, describing a cell, and the important dates
// announced when a planner is opened.
//
// Columns are 0-based (5 per week: Monday 0 .. Friday 4); a day position is
// column + 1. Name line dates are strict "dd/mm/yyyy"; anything else, blank
// included, counts as no date.

#include "context.h"
#include "interaction.h"
#include "planner.h"
#include "weekcalendar.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace yw {

// Sets StartDate (yyyymmdd) and the planner start to the Monday of today's
// week; returns that Monday.
QDate ThisWeeksMonday(Planner &planner, WeekCalendar &calendar, const QDate &today);

// The calendar before any planner has been read: one week date, this week's
// Monday (so a title bar can show a date).
void ResetWeekCalendar(WeekCalendar &calendar, const QDate &today);

// Moves StartDate back to its Monday (rewriting it), fills WeekDates and
// CurrentWeekIndex, and shows message 13 when the planner ends before the
// current week. CurrentWeekIndex is negative when today lies before the
// planner start. Returns false, changing nothing, when StartDate is not a
// valid yyyymmdd date (the reader's integrity check refuses such planners).
bool BuildWeekCalendar(Planner &planner, WeekCalendar &calendar, const QDate &today,
                       Messenger &messenger);
bool BuildWeekCalendar(Context &context);

// The column of a working day inside the planner, or -1 (no names, a weekend,
// or outside the planner's weeks).
int ColumnOfDate(const Planner &planner, const WeekCalendar &calendar, const QDate &date);

// First day position at which an employee starting on x is available: -1 for
// no leading "-" (x blank or on/before the start), 5 × weeks + 1 when x lies
// after the end. start is the planner's Monday, end its last Friday.
int DayPositionOfStart(const QDate &x, const QDate &start, const QDate &end);
// Last day position at which an employee finishing on y is available: -1 for
// no trailing "-" (y blank or after the end), 0 when y lies before the start.
int DayPositionOfFinish(const QDate &y, const QDate &start, const QDate &end);

// Which day positions of a name line hold "-".
struct WorkingSpan {
    int startPosition = -1;    // DayPositionOfStart of WorkStartDate
    int finishPosition = -1;   // DayPositionOfFinish of WorkFinishDate
    bool absence = false;      // both dates given and the finish date before the start date

    // Not employed at this 1-based day position: before the start or after the
    // finish; for an absence, strictly between the finish and the start
    // (only when both positions are 0 or more).
    bool isUnavailable(int position) const;
};

WorkingSpan WorkingSpanOf(const NameLine &line, const WeekCalendar &calendar);

// Writes "-" into both grid rows of name line nameIndex (0-based) wherever the
// line's working span says it is not available. Other cells are left as they
// are (clearing old marks is the caller's); with keepBankHolidays a "*" stays.
void WriteUnavailableMarks(Planner &planner, int nameIndex, const WeekCalendar &calendar,
                           bool keepBankHolidays);

// "Wednesday pm, 13 Jan 1999": day name, " am, " (even row) or " pm, " (odd
// row), then the column's date. Empty for a negative column.
QString CellDateDescription(const WeekCalendar &calendar, int row, int column);

// The announcement lines for today (birthdays, first and last working days,
// years of service), also covering the weekend on a Friday or Saturday and a
// next working day that the planner marks as a bank holiday.
QStringList CollectImportantDates(const Planner &planner, const WeekCalendar &calendar,
                                  const QDate &today);
void CollectImportantDates(Context &context);   // into ImportantDates

// Shows the lines, two line breaks apart, in a plain box "Yearwall (Important
// dates)" (number 0, OK, no icon), then empties the list. Nothing when empty.
void ShowImportantDates(QStringList &importantDates, Messenger &messenger);
void ShowImportantDates(Context &context);

} // namespace yw
