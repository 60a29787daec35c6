/*
 * Moves the keyboard's half-day cursor and re-homes a selection by plain arithmetic on grid rows,
 * where name line k owns row 2k (morning) and row 2k+1 (afternoon). MoveCursor clamps the far
 * corner onto the grid before stepping it, and SelectionOnLine maps both corners onto one line.
 */
#include "keyboardcursor.h"

#include <algorithm>

namespace yw {

GridSelection MoveCursor(const GridSelection &s, CursorStep step, bool extend, int nameCount, int columns)
{
    if (nameCount <= 0 || columns <= 0)
        return s;
    int row = std::clamp(s.rowSel, 0, 2 * nameCount - 1);
    int col = std::clamp(s.colSel, 0, columns - 1);
    switch (step) {
    case CursorStep::Left:
    case CursorStep::Right: {
        // Half-days in time order: 2 × column + half.
        const int half = std::clamp(2 * col + row % 2 + (step == CursorStep::Right ? 1 : -1), 0, 2 * columns - 1);
        col = half / 2;
        row = row / 2 * 2 + half % 2;
        break;
    }
    case CursorStep::Up:
        if (row >= 2)
            row -= 2;
        break;
    case CursorStep::Down:
        if (row + 2 < 2 * nameCount)
            row += 2;
        break;
    }
    if (extend)
        return {s.row, s.col, row, col};
    return {row, col, row, col};
}

GridSelection SelectionOnLine(const GridSelection &s, int line)
{
    const int base = 2 * line;
    if (s.row / 2 == s.rowSel / 2)
        return {base + s.row % 2, s.col, base + s.rowSel % 2, s.colSel};
    const bool down = s.row <= s.rowSel;
    return {base + (down ? 0 : 1), s.col, base + (down ? 1 : 0), s.colSel};
}

} // namespace yw
