/*
 * Maps menu items and toolbar placement indexes to cell codes and writes one code over a
 * selection. PlacementCode turns an index into a code. ApplySymbol clips the area, records it in
 * the UndoBuffer unless the bank holiday is placed, and rewrites each cell whose code differs,
 * returning the cells changed. The undo index skips all of this and goes straight to
 * UndoBuffer::Undo.
 */
#include "placement.h"

#include "gridcells.h"
#include "undobuffer.h"

namespace yw {

namespace Placement {

int fromSymbolMenu(int i)
{
    if (i == 0)
        return BankHoliday;
    // Items 1..4 give 4..7 and later items i + 5 (item 5 gives 10), leaving 1, 2, 3, 8 and 9 to
    // the leave menu.
    return i <= 4 ? i + 3 : i + 5;
}

int fromLeaveMenu(int i)
{
    // Items 0 and 1 give 1 and 2, items 2 and 3 give 8 and 9, and any later item gives 3.
    if (i <= 1)
        return i + 1;
    return i <= 3 ? i + 6 : 3;
}

int fromProjectMenu(int i)
{
    // The four project items give 12..15.
    return i + 12;
}

} // namespace Placement

std::optional<char> PlacementCode(const Planner &planner, int p)
{
    const int meetingCount = int(planner.meetings.size());
    if (p == Placement::BankHoliday)
        return CellCode::BankHoliday;
    // p = 1 gives FirstSymbol and each later index the next code.
    if (p >= 1 && p <= CellCode::SymbolCount)
        return char(CellCode::FirstSymbol + p - 1);
    if (p >= Placement::FirstLabel && p < Placement::firstMeeting())
        return char('0' + p - Placement::FirstLabel);
    // clear(M) equals firstMeeting() + M, so the M meetings take the indexes just before clear, in
    // list order.
    if (p >= Placement::firstMeeting() && p < Placement::clear(meetingCount)) {
        // A letter from a damaged file that is no meeting code places nothing.
        const char letter = planner.meetings.at(p - Placement::firstMeeting()).letter;
        return CellCode::isMeeting(letter) ? std::optional<char>(letter) : std::nullopt;
    }
    if (p == Placement::clear(meetingCount))
        return CellCode::Empty;
    // Undo lands here too; ApplySymbol tests for it before calling.
    return std::nullopt;
}

CellChange ApplySymbol(Planner &planner, UndoBuffer &undo, const GridSelection &selection, int p)
{
    // Undo is matched before PlacementCode, which would return nothing for it.
    if (p == Placement::undo(int(planner.meetings.size())))
        return undo.Undo(planner);

    CellChange result;
    const std::optional<char> code = PlacementCode(planner, p);
    if (!code)
        return result;
    const bool bankHoliday = *code == CellCode::BankHoliday;
    CellRect area = selection.normalised();
    if (bankHoliday) {
        // Every name line, whatever rows were selected.
        area.top = 0;
        // Only the rows are widened; the bank holiday keeps the selected columns.
        area.bottom = int(planner.gridDataRows.size()) - 1;
    }
    area = ClipToPlanner(area, planner);
    if (area.isEmpty())
        return result;
    // The buffer copies the current codes, so this must come before any cell is written.
    if (!bankHoliday)
        undo.SaveUndo(planner, area);

    for (int r = area.top; r <= area.bottom; ++r) {
        QByteArray &row = planner.gridDataRows[r];
        // A short row is written only as far as it reaches.
        const int last = std::min(area.right, int(row.size()) - 1);
        char *cells = row.data();
        for (int c = area.left; c <= last; ++c) {
            // Cells already holding the code are not reported as changed; the bank holiday also
            // overwrites protected cells.
            if (cells[c] == *code || (!bankHoliday && IsProtectedCode(cells[c])))
                continue;
            cells[c] = *code;
            result.changed.include(r, c);
        }
    }
    return result;
}

} // namespace yw
