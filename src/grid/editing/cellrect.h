#pragma once
// A rectangle of grid cells in GridDataRows terms (rows and columns 0-based,
// both ends included), and the result of an edit: what the grid must repaint.

#include <QtGlobal>
#include <algorithm>

namespace yw {

struct CellRect {
    int top = 0;
    int left = 0;
    int bottom = -1;   // an empty rectangle until a cell is included
    int right = -1;

    static CellRect spanning(int top, int left, int bottom, int right)
    {
        return {std::min(top, bottom), std::min(left, right), std::max(top, bottom), std::max(left, right)};
    }

    bool isEmpty() const { return bottom < top || right < left; }
    int rowCount() const { return isEmpty() ? 0 : bottom - top + 1; }
    int columnCount() const { return isEmpty() ? 0 : right - left + 1; }
    // Wide: a whole planner holds far more cells than a 16-bit count.
    qint64 cellCount() const { return qint64(rowCount()) * columnCount(); }
    bool contains(int row, int column) const
    {
        return row >= top && row <= bottom && column >= left && column <= right;
    }

    // Grows the rectangle to hold the cell (row, column).
    void include(int row, int column)
    {
        if (isEmpty()) {
            *this = {row, column, row, column};
            return;
        }
        top = std::min(top, row);
        bottom = std::max(bottom, row);
        left = std::min(left, column);
        right = std::max(right, column);
    }

    // The part that lies inside rows 0..rowCount-1 and columns 0..columnCount-1.
    CellRect clipped(int rowLimit, int columnLimit) const
    {
        if (isEmpty())
            return {};
        CellRect r{std::max(top, 0), std::max(left, 0), std::min(bottom, rowLimit - 1),
                   std::min(right, columnLimit - 1)};
        return r.isEmpty() ? CellRect{} : r;
    }

    bool operator==(const CellRect &) const = default;
};

// What an edit changed: the bounds of the cells whose code changed (empty
// when none did). The grid repaints only these; the window then saves.
struct CellChange {
    CellRect changed;
    bool anyChanged() const { return !changed.isEmpty(); }
};

} // namespace yw
