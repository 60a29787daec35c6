#include "availability.h"

#include "bankholidays.h"
#include "planner.h"
#include "weekcalendar.h"

namespace yw {

namespace {

// Day positions of a start and a finish date; the calendar functions of the
// core will replace these two once they are shared.
int dayPositionOfStart(const QDate &x, const QDate &start, const QDate &end, int weekCount)
{
    if (!x.isValid() || x <= start)
        return -1;
    if (x > end)
        return 5 * weekCount + 1;
    const qint64 days = start.daysTo(x);
    const int week = int(days / 7), day = int(days % 7);
    return day <= 4 ? 5 * week + day + 1 : 5 * (week + 1) + 1;
}

int dayPositionOfFinish(const QDate &y, const QDate &start, const QDate &end)
{
    if (!y.isValid() || y > end)
        return -1;
    if (y < start)
        return 0;
    if (y == start)
        return 1;
    const qint64 days = start.daysTo(y);
    const int week = int(days / 7), day = int(days % 7);
    return day <= 4 ? 5 * week + day + 1 : 5 * week + 5;
}

} // namespace

AvailabilityPositions AvailabilityPositionsOf(const NameLine &line, const QDate &plannerStart, int weekCount)
{
    if (!plannerStart.isValid() || weekCount <= 0)
        return {};
    const QDate end = plannerStart.addDays(7 * qint64(weekCount - 1) + 4);
    const QDate x = ParseNameLineDate(line.workStartDate);
    const QDate y = ParseNameLineDate(line.workFinishDate);
    AvailabilityPositions p{dayPositionOfStart(x, plannerStart, end, weekCount),
                            dayPositionOfFinish(y, plannerStart, end)};
    // An absence that ends before the planner starts or begins after it
    // ends leaves the whole planner free; the bare positions would read as
    // "not employed at all".
    if (x.isValid() && y.isValid() && y < x && (p.start < 0 || p.finish < 0))
        return {};
    return p;
}

AvailabilityPositions AvailabilityPositionsOf(const Planner &planner, int nameIndex)
{
    if (nameIndex < 0 || nameIndex >= planner.nameCount())
        return {};
    return AvailabilityPositionsOf(planner.nameLines.at(nameIndex),
                                   MondayOnOrBefore(ParseStartDate(planner.startDate)), planner.weekCount);
}

bool IsUnavailableColumn(int column, const AvailabilityPositions &positions)
{
    const int s = positions.start, f = positions.finish;
    if (s < 0 || f < 0 || f >= s)
        return (s >= 0 && column <= s - 2) || (f >= 0 && column >= f);
    return column >= f && column <= s - 2;
}

CellChange MarkAvailability(Planner &planner, int nameIndex, const AvailabilityPositions &positions)
{
    CellChange result;
    const int first = 2 * nameIndex;
    if (nameIndex < 0 || first + 1 >= planner.gridDataRows.size())
        return result;
    const int reference = BankHolidayReferenceRow(planner, first);
    for (int r = first; r <= first + 1; ++r) {
        QByteArray &row = planner.gridDataRows[r];
        for (int c = 0; c < row.size(); ++c) {
            char code = row.at(c);
            if (code == CellCode::NotAvailable)
                code = IsBankHolidayColumn(planner, c, reference) ? CellCode::BankHoliday : CellCode::Empty;
            if (code != CellCode::BankHoliday && IsUnavailableColumn(c, positions))
                code = CellCode::NotAvailable;
            if (code != row.at(c)) {
                row[c] = code;
                result.changed.include(r, c);
            }
        }
    }
    return result;
}

} // namespace yw
