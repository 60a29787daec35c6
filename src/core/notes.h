#pragma once
// Keeping the planner's notes in step with its name lines.
// The note list stays ordered by column, then row.

#include "planner.h"

namespace yw {

// The position of the first note on (row, column), or -1 when it has none.
qsizetype FindNote(const Planner &planner, int row, int column);

// Inserts the note at its place in the order: after the last note (searching
// from the end) whose column is smaller, or equal with a row not greater; at
// the front when there is none. Returns its position.
qsizetype InsertNote(Planner &planner, const Note &note);

// Removes the first note on (row, column); the later notes move up one place.
// Returns whether a note was removed: the caller then saves the change
// (SaveAfterChange).
bool DeleteNote(Planner &planner, int row, int column);

// Moves note rows after a name-line change (name indices 0-based, rows are
// GridDataRows indices):
//   'A' a line inserted at name index b: rows from 2b down move 2 down.
//   'D' the line at name index a deleted: its notes go, rows below move 2 up.
//   'M' the line at a moved to b: its notes follow it, the lines between shift
//       by one line, and notes out of order are re-inserted in order.
// Returns the number of notes removed (only 'D' removes any); the caller saves
// the change. An unknown mode changes nothing.
int AdjustNotes(Planner &planner, char mode, int a, int b);

} // namespace yw
