#pragma once
// The symbol undo: the codes a placement or clearing overwrote, the last 20
// of them, newest first.

#include "cellrect.h"

#include <QByteArray>
#include <array>

namespace yw {

struct Planner;

class UndoBuffer {
public:
    static constexpr int Depth = 20;

    struct Entry {
        CellRect area;       // FirstRow, FirstColumn, LastRow, LastColumn
        QByteArray codes;    // the area's codes before the change, row by row; empty when unused
        bool operator==(const Entry &) const = default;
    };

    // Pushes the current codes of the area (clipped to the planner); the
    // oldest entry drops off when all 20 are in use.
    void SaveUndo(const Planner &planner, const CellRect &area);

    // Puts entry 1's codes back, skipping cells that now hold "-" or "*",
    // and pops it. Nothing happens when entry 1 is empty.
    CellChange Undo(Planner &planner);

    // Empties all 20 entries.
    void ResetUndo();

    // Undo is offered exactly while entry 1 holds codes.
    bool canUndo() const { return !m_entries[0].codes.isEmpty(); }

    // Entry 1 is the most recent.
    const Entry &entry(int number) const { return m_entries.at(number - 1); }

private:
    std::array<Entry, Depth> m_entries;
};

} // namespace yw
