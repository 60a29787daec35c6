#pragma once
// Adding, deleting and moving name lines: the line, its two rows of cell
// codes and its notes always travel together.

namespace yw {

struct Planner;
struct NameLine;

// Inserts line as name index `at` (0..NameCount): later lines, their rows and
// notes move down, the new rows are blank apart from the bank holidays of the
// reference row. Returns the new line's index.
int InsertNameLine(Planner &planner, int at, const NameLine &line);

// Removes the line at `index` with its rows and notes; the later ones move up.
// False, changing nothing, for an index outside the planner.
bool DeleteNameLine(Planner &planner, int index);

// Moves the line at `from` to index `to`, its rows and notes with it; the
// lines between shift by one place. False, changing nothing, when either
// index lies outside the planner or they are equal.
bool MoveNameLine(Planner &planner, int from, int to);

} // namespace yw
