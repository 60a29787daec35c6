/*
 * Keeps the name lines, their row pairs in gridDataRows and their notes in step. Each change
 * adjusts the notes before it edits the lines and rows.
 */
#include "namelines.h"

#include "bankholidays.h"
#include "notes.h"
#include "planner.h"

namespace yw {

int InsertNameLine(Planner &planner, int at, const NameLine &line)
{
    at = qBound(0, at, planner.nameCount());
    if (planner.nameCount() > 0)
        AdjustNotes(planner, 'A', 0, at);
    planner.nameLines.insert(at, line);
    const QByteArray blank(planner.columnCount(), CellCode::Empty);
    // Line `at` owns rows 2×at and 2×at+1, so at 3 inserts blank rows 6 and 7.
    planner.gridDataRows.insert(2 * at, 2, blank);
    InheritBankHolidays(planner, at);
    return at;
}

bool DeleteNameLine(Planner &planner, int index)
{
    if (index < 0 || index >= planner.nameCount())
        return false;
    AdjustNotes(planner, 'D', index, 0);
    planner.nameLines.removeAt(index);
    if (2 * index < planner.gridDataRows.size())
        planner.gridDataRows.remove(2 * index, qMin<qsizetype>(2, planner.gridDataRows.size() - 2 * index));
    return true;
}

bool MoveNameLine(Planner &planner, int from, int to)
{
    const int count = planner.nameCount();
    if (from == to || from < 0 || to < 0 || from >= count || to >= count
        || planner.gridDataRows.size() < 2 * count)
        return false;
    AdjustNotes(planner, 'M', from, to);
    planner.nameLines.move(from, to);
    // Two single moves carry both rows: the afternoon row follows the morning.
    if (from < to) {
        planner.gridDataRows.move(2 * from, 2 * to + 1);
        planner.gridDataRows.move(2 * from, 2 * to + 1);
    } else {
        planner.gridDataRows.move(2 * from, 2 * to);
        planner.gridDataRows.move(2 * from + 1, 2 * to + 1);
    }
    return true;
}

} // namespace yw
