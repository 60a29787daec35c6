/*
 * Keeps bank holidays consistent across name lines, since they exist only as "*" cells in a shared
 * column. A row of another line serves as the reference for which columns are holidays. New lines
 * copy those columns, and removing a holiday clears its column in every row.
 */
#include "bankholidays.h"

#include "calendar.h"
#include "planner.h"

namespace yw {

int BankHolidayReferenceRow(const Planner &planner, int firstRowOfLine)
{
    // Counted on the data rows: the grid's spare rows hold no codes.
    if (planner.gridDataRows.size() < 3)
        return -1;
    // The first line looks at row 2 and every other line at row 0, so the reference is never a row
    // of the line itself; fewer than three rows means a single line and no reference.
    return firstRowOfLine == 0 ? 2 : 0;
}

bool IsBankHolidayColumn(const Planner &planner, int column, int referenceRow)
{
    if (referenceRow < 0 || referenceRow >= planner.gridDataRows.size())
        return false;
    const QByteArray &row = planner.gridDataRows.at(referenceRow);
    return column >= 0 && column < row.size() && row.at(column) == CellCode::BankHoliday;
}

CellChange InheritBankHolidays(Planner &planner, int nameIndex)
{
    CellChange result;
    const int first = 2 * nameIndex;
    if (nameIndex < 0 || first + 1 >= planner.gridDataRows.size())
        return result;
    const int reference = BankHolidayReferenceRow(planner, first);
    for (int r = first; r <= first + 1; ++r) {
        QByteArray &row = planner.gridDataRows[r];
        for (int c = 0; c < row.size(); ++c) {
            // Only cells not already "*" are overwritten and counted, so an existing holiday adds
            // nothing to the change.
            if (row.at(c) != CellCode::BankHoliday && IsBankHolidayColumn(planner, c, reference)) {
                row[c] = CellCode::BankHoliday;
                result.changed.include(r, c);
            }
        }
    }
    return result;
}

CellChange RemoveBankHoliday(Planner &planner, const WeekCalendar &calendar, int row, int column)
{
    CellChange result;
    const int rowCount = int(planner.gridDataRows.size());
    if (planner.nameCount() == 0 || row < 0 || row >= rowCount
        || column < 0 || column >= planner.gridDataRows.at(row).size()
        || planner.gridDataRows.at(row).at(column) != CellCode::BankHoliday)
        return result;
    for (int r = 0; r < rowCount; ++r) {
        QByteArray &cells = planner.gridDataRows[r];
        // Only "*" is taken away: a symbol in the column (a hand-made or
        // damaged file) is the user's data and stays.
        if (column >= cells.size() || cells.at(column) != CellCode::BankHoliday)
            continue;
        // Rows past the name lines' pairs count as at work and get " ". WorkingSpanOf is asked
        // about the column plus one.
        const bool away = r / 2 < planner.nameCount()
            && WorkingSpanOf(planner.nameLines.at(r / 2), calendar).isUnavailable(column + 1);
        cells[column] = away ? CellCode::NotAvailable : CellCode::Empty;
        result.changed.include(r, column);
    }
    return result;
}

} // namespace yw
