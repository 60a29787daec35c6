#pragma once
// The selection on the cell grid: where it started (row, col) and the
// opposite corner (rowSel, colSel), either of which may be the smaller. The
// opposite corner is also the keyboard's cursor, the half-day Ctrl+arrows move.

#include "cellrect.h"

#include <QString>

namespace yw {

struct GridSelection {
    int row = 0;
    int col = 0;
    int rowSel = 0;
    int colSel = 0;

    static GridSelection fromRect(const CellRect &r) { return {r.top, r.left, r.bottom, r.right}; }

    // Smaller corner first, whichever way the selection was dragged.
    CellRect normalised() const { return CellRect::spanning(row, col, rowSel, colSel); }
    bool isSingleCell() const { return row == rowSel && col == colSel; }
    int cursorRow() const { return rowSel; }
    int cursorCol() const { return colSel; }
    qint64 cellCount() const { return normalised().cellCount(); }
    bool operator==(const GridSelection &) const = default;
};

// The selection's far row after a drag: it never enters the two spare rows
// below the last name, stopping at the last afternoon row instead.
int ClampSelectionRow(int rowSel, int gridRows, int nameCount);

// "N cells selected." for a selection of more than one cell.
QString SelectedCellsText(const GridSelection &selection);

} // namespace yw
