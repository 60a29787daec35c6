/*
 * Rebuilds a name line's "-" cells by first clearing them, then letting WriteUnavailableMarks mark
 * the absent days. It reports only cells whose final code differs from before.
 */
#include "availability.h"

#include "bankholidays.h"
#include "calendar.h"
#include "planner.h"

namespace yw {

CellChange MarkAvailability(Planner &planner, int nameIndex, const WeekCalendar &calendar)
{
    CellChange result;
    const int first = 2 * nameIndex;
    if (nameIndex < 0 || nameIndex >= planner.nameCount() || first + 1 >= planner.gridDataRows.size())
        return result;
    // These are copies taken before editing, so a "-" that is cleared and written back again
    // counts as unchanged.
    const QByteArray before[2] = {planner.gridDataRows.at(first), planner.gridDataRows.at(first + 1)};

    const int reference = BankHolidayReferenceRow(planner, first);
    for (int r = first; r <= first + 1; ++r) {
        QByteArray &row = planner.gridDataRows[r];
        for (int c = 0; c < row.size(); ++c) {
            if (row.at(c) == CellCode::NotAvailable)
                row[c] = IsBankHolidayColumn(planner, c, reference) ? CellCode::BankHoliday : CellCode::Empty;
        }
    }
    WriteUnavailableMarks(planner, nameIndex, calendar, true);

    for (int i = 0; i < 2; ++i) {
        const QByteArray &row = planner.gridDataRows.at(first + i);
        for (int c = 0; c < row.size(); ++c) {
            if (row.at(c) != before[i].at(c))
                result.changed.include(first + i, c);
        }
    }
    return result;
}

} // namespace yw
