#pragma once
// Moving through the planner by weeks and name lines, as arithmetic on
// plain numbers: the window applies the targets to its three grids.
// Grid rows are half days (two per name line), columns days (five per week).

#include <climits>
#include <optional>

namespace yw {

// The counts the navigation works within.
struct GridLayout {
    int nameCount = 0;          // NameCount, the rows of the names grid
    int namesVisible = 1;       // GridSideNamesVisible: whole name lines in view
    int weekCount = 0;          // the day columns are 5 × weekCount
    int currentWeekIndex = 0;   // the planner week holding today

    // At least one line counts as visible, however small the window.
    int visible() const { return namesVisible > 0 ? namesVisible : 1; }
    // Two spare rows follow the names exactly while not all names fit.
    int gridRows() const { return 2 * nameCount + (visible() < nameCount ? 2 : 0); }
    int gridCols() const { return 5 * weekCount; }
    // The names grid never scrolls past the point where its last line is at the bottom.
    int lastSideTopRow() const { return nameCount > visible() ? nameCount - visible() : 0; }
    bool isLineVisible(int line, int sideTopRow) const
    {
        return line >= sideTopRow && line < sideTopRow + visible();
    }
};

// Where the view stands now.
struct GridView {
    int topRow = 0;       // Grid.TopRow
    int leftCol = 0;      // Grid.LeftCol
    int sideTopRow = 0;   // GridSide.TopRow
    int currentRow = 0;   // GridSide.Row, the current name line
    bool operator==(const GridView &) const = default;
};

// What a move sets; unset parts stay. Setting the current line comes first,
// then the scroll position, which runs SynchroniseScroll.
struct MoveTarget {
    std::optional<int> currentRow = std::nullopt;
    std::optional<int> topRow = std::nullopt;
    std::optional<int> leftCol = std::nullopt;
    bool isEmpty() const { return !currentRow && !topRow && !leftCol; }
    bool operator==(const MoveTarget &) const = default;
};

enum class Move {
    // Move menu, basic toolbar and status-bar panels
    HomePosition, StartDate, EndDate, CurrentDate, MonthForwards, MonthBackwards, TopName, LastName,
    // keys only
    WeekForwards, WeekBackwards, PageUp, PageDown, HomeKey, EndKey,
    LineUp, LineDown,     // Up, Down: the current line moves
    ViewUp, ViewDown,     // Shift+Up, Shift+Down: the view moves, the current line stays
};

MoveTarget MoveTargetOf(Move move, const GridLayout &layout, const GridView &view);

// A scroll of the cell grid as it arrived, with the last accepted position.
struct ScrollRequest {
    int leftCol = 0;          // Grid.LeftCol after the scroll
    int topRow = 0;           // Grid.TopRow after the scroll
    int savedLeftCol = 0;     // SavedLeftCol
    int savedTopRow = 0;      // SavedTopRow
    int sideTopRow = 0;       // GridSide.TopRow before the scroll
    int currentRow = 0;       // GridSide.Row
    int maxLeftCol = INT_MAX; // the furthest the cell grid itself lets it scroll
    int maxTopRow = INT_MAX;
};

// The view every grid is set to; leftCol and topRow are also the new
// SavedLeftCol and SavedTopRow.
struct ScrollResult {
    int leftCol = 0;
    int topRow = 0;
    int topWeek = 0;          // the weeks grid's LeftCol
    int sideTopRow = 0;
    int currentRow = 0;       // dragged along when it left the view
    bool highlight = false;   // other names came into view: HighlightCurrentName
    bool operator==(const ScrollResult &) const = default;
};

// Keeps the three grids in step: the view starts at a Monday and at a
// morning row, never shows more than the spare rows below the last line,
// and takes the current line along. Nothing when the planner has no names.
std::optional<ScrollResult> SynchroniseScroll(const GridLayout &layout, const ScrollRequest &request);

// A planner without names still shows its weeks: the first column in view
// after a scroll of the cell grid, on a Monday and within what the grid
// allows (SynchroniseScroll's rule for columns).
int SynchroniseWeeks(const GridLayout &layout, const ScrollRequest &request);

} // namespace yw
