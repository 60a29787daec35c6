#pragma once
// The keyboard's half-day cursor on the cell grid, as arithmetic on the
// selection: the cursor is the selection's far corner (rowSel, colSel), the
// cell the keys move; (row, col) is where the selection started.

#include "selection.h"

namespace yw {

enum class CursorStep { Left, Right, Up, Down };

// Ctrl+arrows (extend false) and Ctrl+Shift+arrows (extend true). Left and
// Right step by half-days in time order (morning, afternoon, the next
// morning); Up and Down by name lines, keeping the half. Without extend the
// selection is the cursor alone; with it the selection keeps its start. The
// cursor stays on the planner's rows (0 .. 2 × nameCount − 1) and columns.
GridSelection MoveCursor(const GridSelection &selection, CursorStep step, bool extend, int nameCount, int columns);

// The selection moved onto name line `line` when that line becomes the
// current one: its columns stay, its rows become the same half-days of the
// line (both halves when it covered several lines), its direction kept.
GridSelection SelectionOnLine(const GridSelection &selection, int line);

} // namespace yw
