#pragma once
// Leave totals: for each person, the days of each leave and absence code in
// one calendar year (or the whole planner), half-days counting 0.5. Bank
// holidays and days on which a person is not employed are never counted.

#include "planner.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace yw {

struct LeaveColumn {
    char code = ' ';
    QString caption;
};

struct LeaveTotalsRow {
    int nameIndex = 0;     // 0-based index into NameLines
    QString group;         // trimmed
    QString name;
    QString initials;
    QList<int> halfDays;   // one per column: counted in half-days, so sums stay exact
    int totalHalfDays = 0; // the leave symbols' columns only
};

struct LeaveTotals {
    static constexpr int WholePlanner = 0;
    // Fixed columns before the code columns, and the total after them.
    static constexpr int GroupColumn = 0, NameColumn = 1, InitialsColumn = 2, FirstCodeColumn = 3;

    int year = WholePlanner;
    QList<LeaveColumn> columns;   // the five leave symbols, then every other code that occurs
    QList<LeaveTotalsRow> rows;   // people only, grouped by their group in order of first appearance

    // "Group", "Name", "Initials", the column captions, "Total" (the days
    // of leave: the five leave symbols, not the other codes).
    QStringList headers() const;
    int totalColumn() const { return FirstCodeColumn + int(columns.size()); }
    // The cell as shown: texts, or days as "2.5" / "3".
    QString cellText(const LeaveTotalsRow &row, int column) const;
};

// The calendar years the planner's days touch, in order.
QList<int> PlannerYears(const Planner &planner);
// The year most of the planner's days lie in (the earlier on a tie);
// LeaveTotals::WholePlanner when the start date is unreadable.
int MainPlannerYear(const Planner &planner);

// Counts the planner's people over one year (LeaveTotals::WholePlanner for every day).
LeaveTotals CountLeave(const Planner &planner, int year);

// Sorts by a column of headers(): the Group column orders the groups, any
// other column orders the people inside each group, which stay together as
// sections. Ties keep the planner's order.
void SortLeaveTotals(LeaveTotals &totals, int column, bool descending);

// Days in half-day steps: 5 → "2.5", 6 → "3".
QString FormatHalfDays(int halfDays);

// The table as tab-separated lines (headers first), for the clipboard.
QString LeaveTotalsText(const LeaveTotals &totals);

} // namespace yw
