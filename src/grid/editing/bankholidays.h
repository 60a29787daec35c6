#pragma once
// Bank holidays: a "*" in the same column of every grid row. The planner
// keeps no other list of them.

#include "cellrect.h"

namespace yw {

struct Planner;
struct WeekCalendar;

// The row whose "*" cells mark bank-holiday columns for the name line whose
// morning row is firstRowOfLine: row 0, or row 2 for the first line; -1
// (none) while the planner has a single line.
int BankHolidayReferenceRow(const Planner &planner, int firstRowOfLine);

// False when there is no reference row (-1) or it or the column lies outside the planner.
bool IsBankHolidayColumn(const Planner &planner, int column, int referenceRow);

// A newly inserted name line (0-based nameIndex, its rows already in place)
// takes "*" in every bank-holiday column.
CellChange InheritBankHolidays(Planner &planner, int nameIndex);

// Removes the bank holiday in the current cell's column: nothing unless
// that cell holds "*". Each "*" of the column becomes "-" where the line's
// employee is not at work that day, " " elsewhere. Undo is not involved.
CellChange RemoveBankHoliday(Planner &planner, const WeekCalendar &calendar, int row, int column);

} // namespace yw
