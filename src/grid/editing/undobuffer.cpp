/*
 * Keeps a fixed array of Depth entries with slot 0 the newest. SaveUndo shifts every entry down
 * one, dropping the oldest, and stores the clipped area with its codes row by row. Undo takes slot
 * 0, shifts the rest up and empties the freed last slot. An entry with no codes marks an unused
 * slot, which canUndo relies on.
 */
#include "undobuffer.h"

#include "gridcells.h"

#include <algorithm>

namespace yw {

void UndoBuffer::SaveUndo(const Planner &planner, const CellRect &area)
{
    const CellRect a = ClipToPlanner(area, planner);
    if (a.isEmpty())
        return;
    Entry entry{a, {}};
    const int width = a.columnCount();
    entry.codes.reserve(qsizetype(a.cellCount()));
    for (int r = a.top; r <= a.bottom; ++r) {
        const QByteArray &row = planner.gridDataRows.at(r);
        const QByteArray part = row.mid(a.left, width);
        entry.codes.append(part);
        // A short (damaged) row still takes its full share, so the codes line up.
        if (part.size() < width)
            entry.codes.append(width - part.size(), CellCode::Empty);
    }
    // Shifting from the back overwrites the last entry, dropping the oldest.
    std::move_backward(m_entries.begin(), m_entries.end() - 1, m_entries.end());
    m_entries[0] = std::move(entry);
}

CellChange UndoBuffer::Undo(Planner &planner)
{
    CellChange result;
    if (!canUndo())
        return result;
    // Taken out before the shift writes over slot 0.
    const Entry entry = std::move(m_entries[0]);
    std::move(m_entries.begin() + 1, m_entries.end(), m_entries.begin());
    m_entries.back() = Entry{};

    const CellRect &a = entry.area;
    const int width = a.columnCount();
    const char *codes = entry.codes.constData();
    const int rowLimit = std::min(a.bottom, int(planner.gridDataRows.size()) - 1);
    // codes moves on by width per row, matching SaveUndo's padding, and rows the planner no longer
    // has are skipped.
    for (int r = a.top; r <= rowLimit; ++r, codes += width) {
        QByteArray &row = planner.gridDataRows[r];
        const int last = std::min(a.right, int(row.size()) - 1);
        char *cells = row.data();
        for (int c = a.left; c <= last; ++c) {
            const char code = codes[c - a.left];
            // Protected cells keep their current code, and unchanged cells are not reported.
            if (IsProtectedCode(cells[c]) || cells[c] == code)
                continue;
            cells[c] = code;
            result.changed.include(r, c);
        }
    }
    return result;
}

void UndoBuffer::ResetUndo()
{
    // Every slot empty, so canUndo() is false until the next SaveUndo.
    m_entries.fill(Entry{});
}

} // namespace yw
