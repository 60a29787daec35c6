#include "navigation.h"

#include <algorithm>

namespace yw {

namespace {

// The start of the week holding the column.
int weekStart(int column)
{
    return column > 0 ? column / 5 * 5 : 0;
}

bool lastLineVisible(const GridLayout &layout, const GridView &view)
{
    return layout.isLineVisible(layout.nameCount - 1, view.sideTopRow);
}

MoveTarget currentDate(const GridLayout &layout)
{
    if (layout.nameCount == 0)
        return {};
    const int column = layout.currentWeekIndex >= layout.weekCount ? layout.gridCols() - 5
                                                                   : 5 * layout.currentWeekIndex;
    return {.leftCol = std::max(0, column)};
}

MoveTarget topName(const GridLayout &layout, const GridView &view)
{
    if (layout.nameCount > 0 && view.topRow > 0)
        return {.topRow = 0};
    return {};
}

MoveTarget lastName(const GridLayout &layout)
{
    if (layout.visible() < layout.nameCount)
        return {.topRow = 2 * layout.lastSideTopRow()};
    return {};
}

MoveTarget merged(MoveTarget first, const MoveTarget &second)
{
    if (second.topRow)
        first.topRow = second.topRow;
    if (second.leftCol)
        first.leftCol = second.leftCol;
    return first;
}

// Up or Down: the current line moves by one; the view follows when it leaves.
MoveTarget stepLine(const GridLayout &layout, const GridView &view, int step)
{
    const int row = view.currentRow + step;
    if (layout.nameCount == 0 || row < 0 || row >= layout.nameCount)
        return {};
    MoveTarget target{.currentRow = row};
    if (!layout.isLineVisible(row, view.sideTopRow))
        target.topRow = std::max(0, view.topRow + 2 * step);
    return target;
}

MoveTarget pageDown(const GridLayout &layout, const GridView &view)
{
    if (layout.nameCount == 0 || lastLineVisible(layout, view))
        return {};
    const int nv = layout.visible();
    // A page is one line less than the view, so one line stays in sight; at least one line.
    int top = std::max(view.sideTopRow + nv - 1, view.sideTopRow + 1);
    if (top + nv - 1 > layout.nameCount - 1)
        top = layout.nameCount - nv;
    return {.topRow = 2 * top};
}

} // namespace

MoveTarget MoveTargetOf(Move move, const GridLayout &layout, const GridView &view)
{
    const int n = layout.nameCount;
    const int cols = layout.gridCols();
    switch (move) {
    case Move::TopName:
        return topName(layout, view);
    case Move::LastName:
        return lastName(layout);
    case Move::EndKey:
        return n > 0 ? lastName(layout) : MoveTarget{};
    case Move::StartDate:
        return {.leftCol = 0};
    case Move::EndDate:
        return {.leftCol = std::max(0, cols - 5)};
    case Move::CurrentDate:
        return currentDate(layout);
    case Move::HomePosition:
    case Move::HomeKey:
        return merged(topName(layout, view), currentDate(layout));
    case Move::MonthForwards:
        // Stops at the last week rather than asking for a column past the end.
        if (view.leftCol <= cols - 20)
            return {.leftCol = std::min(view.leftCol + 20, cols - 5)};
        return {};
    case Move::MonthBackwards:
        if (n > 0 && view.leftCol >= 20)
            return {.leftCol = view.leftCol - 20};
        return {};
    case Move::WeekForwards:
        if (n > 0 && view.leftCol < cols - 5)
            return {.leftCol = view.leftCol + 5};
        return {};
    case Move::WeekBackwards:
        if (n > 0 && view.leftCol > 4)
            return {.leftCol = view.leftCol - 5};
        return {};
    case Move::PageUp:
        if (n > 0 && view.sideTopRow != 0)
            return {.topRow = 2 * std::max(0, view.sideTopRow - layout.visible())};
        return {};
    case Move::PageDown:
        return pageDown(layout, view);
    case Move::LineUp:
        return stepLine(layout, view, -1);
    case Move::LineDown:
        return stepLine(layout, view, +1);
    case Move::ViewUp:
        if (n > 0 && view.sideTopRow > 0)
            return {.topRow = view.topRow - 2};
        return {};
    case Move::ViewDown:
        if (n > 0 && !lastLineVisible(layout, view))
            return {.topRow = view.topRow + 2};
        return {};
    }
    return {};
}

int SynchroniseWeeks(const GridLayout &layout, const ScrollRequest &request)
{
    // Whole weeks: a step right goes on to the next week, a step left back
    // to the start of the week it reached.
    int c = request.leftCol;
    if (c % 5 != 0) {
        if (c > request.savedLeftCol)
            c = (c + 4) / 5 * 5;
        else if (c < request.savedLeftCol)
            c = weekStart(c);
    }
    // What the cell grid itself allows, then back to a Monday.
    return weekStart(std::clamp(c, 0, std::max(0, std::min(request.maxLeftCol, layout.gridCols() - 1))));
}

std::optional<ScrollResult> SynchroniseScroll(const GridLayout &layout, const ScrollRequest &request)
{
    const int n = layout.nameCount;
    if (n == 0)
        return std::nullopt;
    const int nv = layout.visible();
    const int c = SynchroniseWeeks(layout, request);
    // Whole name lines: the view never starts on an afternoon row.
    int r = request.topRow;
    if (r % 2 != 0) {
        if (r > request.savedTopRow)
            r = (r + 1) / 2 * 2;
        else if (r < request.savedTopRow)
            r = std::max(0, (r - 1) / 2 * 2);
    }
    if (nv < n && r > layout.gridRows() - 2 * nv + 2)
        r = layout.gridRows() - 2 * nv + 2;

    // What the cell grid itself allows, then back to a morning.
    r = std::clamp(r, 0, std::max(0, std::min(request.maxTopRow, layout.gridRows() - 1)));
    r -= r % 2;

    ScrollResult result;
    result.leftCol = c;
    result.topWeek = c / 5;
    result.sideTopRow = std::min(r / 2, layout.lastSideTopRow());
    result.topRow = 2 * result.sideTopRow;
    result.currentRow = std::clamp(request.currentRow, 0, n - 1);
    if (!layout.isLineVisible(result.currentRow, result.sideTopRow))
        result.currentRow = result.currentRow < result.sideTopRow ? result.sideTopRow
                                                                  : result.sideTopRow + nv - 1;
    result.highlight = result.sideTopRow != request.sideTopRow;
    return result;
}

} // namespace yw
