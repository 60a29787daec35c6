/*
 * Copies a selection forward at a weekly interval and turns a date into a day column.
 * RepeatSelection writes into copies of the selected rows, compares them with the planner's rows
 * to find the changed cells, saves those to undo and only then puts the copies in place, so the
 * undo entry holds the codes from before the repeat. LastColumnUpTo counts five columns per week.
 */
#include "repeat.h"

#include "gridcells.h"
#include "undobuffer.h"
#include "weekcalendar.h"

#include <algorithm>

namespace yw {

RepeatResult RepeatSelection(Planner &planner, UndoBuffer &undo, const GridSelection &selection, int everyWeeks,
                             int lastColumn)
{
    RepeatResult result;
    const CellRect source = ClipToPlanner(selection.normalised(), planner);
    if (source.isEmpty() || everyWeeks < 1 || everyWeeks > 4)
        return result;
    // Five columns per week: every 2 weeks steps 10 columns.
    const int step = 5 * everyWeeks;
    const int last = std::min(lastColumn, planner.columnCount() - 1);
    // At least one copy must fit: with source.left 3 and step 5, last must reach 8.
    if (source.left + step > last)
        return result;

    // The copies are made on copies of the rows, from the codes as they were,
    // so overlapping copies are well defined and nothing is pushed for undo
    // unless something changes.
    QList<QByteArray> rows = planner.gridDataRows.mid(source.top, source.rowCount());
    for (int r = 0; r < rows.size(); ++r) {
        const QByteArray &from = planner.gridDataRows.at(source.top + r);
        char *to = rows[r].data();
        const int end = std::min(last, int(rows[r].size()) - 1);
        for (int c = source.left; c <= std::min(source.right, int(from.size()) - 1); ++c) {
            const char code = from.at(c);
            if (code == CellCode::Empty || IsProtectedCode(code))
                continue;
            // Each code goes to c + step, c + 2·step and so on: c = 2, step 5, end 17 gives 7, 12
            // and 17; codes are read from the planner row, so a copy landing inside the selection
            // is never copied again.
            for (int target = c + step; target <= end; target += step)
                if (!IsProtectedCode(to[target]))
                    to[target] = code;
        }
    }
    for (int r = 0; r < rows.size(); ++r) {
        const QByteArray &before = planner.gridDataRows.at(source.top + r);
        // Columns before source.left + step are never targets, so the scan starts there and counts
        // each changed cell once.
        for (int c = source.left + step; c < std::min(rows[r].size(), before.size()) && c <= last; ++c) {
            if (rows[r].at(c) != before.at(c)) {
                result.change.changed.include(source.top + r, c);
                ++result.halfDaysSet;
            }
        }
    }
    if (!result.change.anyChanged())
        return result;
    // Saved while the planner still holds the old codes, covering the changed cells.
    undo.SaveUndo(planner, result.change.changed);
    for (int r = 0; r < rows.size(); ++r)
        planner.gridDataRows[source.top + r] = rows[r];
    return result;
}

int LastColumnUpTo(const WeekCalendar &calendar, int columns, const QDate &date)
{
    // Bad input gives -1 like a date before the start.
    if (columns <= 0 || !calendar.plannerStart.isValid() || !date.isValid())
        return -1;
    const qint64 days = calendar.plannerStart.daysTo(date);
    if (days < 0)
        return -1;
    // Whole weeks give five columns each and the weekday offset is capped at 4: with plannerStart
    // a Monday, a date 13 days later (a Sunday) gives 5 + 4 = 9, the second Friday.
    const qint64 column = 5 * (days / 7) + std::min<qint64>(days % 7, 4);
    // Dates past the planner's end stop at its last column.
    return int(std::min<qint64>(column, columns - 1));
}

} // namespace yw
