#include "notes.h"

namespace yw {

namespace {

bool SortsBefore(const Note &left, const Note &right)
{
    return left.column < right.column || (left.column == right.column && left.row < right.row);
}

// Each note that sorts before the one above it is taken out and inserted
// again after the last earlier note that sorts before it (at the front when
// none does). Working down the list keeps everything above in order, so the
// whole list ends ordered.
void ReinsertOutOfOrderNotes(QList<Note> &notes)
{
    for (qsizetype i = 1; i < notes.size(); ++i) {
        if (!SortsBefore(notes.at(i), notes.at(i - 1)))
            continue;
        const Note note = notes.takeAt(i);
        qsizetype at = 0;
        for (qsizetype j = i - 1; j >= 0; --j) {
            if (SortsBefore(notes.at(j), note)) {
                at = j + 1;
                break;
            }
        }
        notes.insert(at, note);
    }
}

int MovedRow(int row, int a, int b)
{
    if (row == 2 * a)
        return 2 * b;
    if (row == 2 * a + 1)
        return 2 * b + 1;
    if (b > a && row > 2 * a + 1 && row <= 2 * b + 1)
        return row - 2;
    if (b < a && row >= 2 * b && row < 2 * a)
        return row + 2;
    return row;
}

} // namespace

qsizetype FindNote(const Planner &planner, int row, int column)
{
    for (qsizetype i = 0; i < planner.notes.size(); ++i)
        if (planner.notes.at(i).row == row && planner.notes.at(i).column == column)
            return i;
    return -1;
}

qsizetype InsertNote(Planner &planner, const Note &note)
{
    qsizetype at = planner.notes.size();
    while (at > 0 && SortsBefore(note, planner.notes.at(at - 1)))
        --at;
    planner.notes.insert(at, note);
    return at;
}

bool DeleteNote(Planner &planner, int row, int column)
{
    const qsizetype at = FindNote(planner, row, column);
    if (at < 0)
        return false;
    planner.notes.removeAt(at);
    return true;
}

int AdjustNotes(Planner &planner, char mode, int a, int b)
{
    QList<Note> &notes = planner.notes;
    int removed = 0;
    switch (mode) {
    case 'A':
        for (Note &n : notes)
            if (n.row >= 2 * b)
                n.row += 2;
        break;
    case 'D':
        // Every note on the line's two rows goes, as repeated DeleteNote would.
        removed = int(notes.removeIf([a](const Note &n) { return n.row == 2 * a || n.row == 2 * a + 1; }));
        for (Note &n : notes)
            if (n.row > 2 * a + 1)
                n.row -= 2;
        break;
    case 'M':
        for (Note &n : notes)
            n.row = MovedRow(n.row, a, b);
        ReinsertOutOfOrderNotes(notes);
        break;
    default:
        break;
    }
    return removed;
}

} // namespace yw
