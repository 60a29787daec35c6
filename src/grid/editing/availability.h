#pragma once
// The "-" cells of a name line: the days before its work start, after its
// work finish, or between a finish and a later start (an absence).

#include "cellrect.h"

#include <QDate>

namespace yw {

struct NameLine;
struct Planner;

// StartPosition and FinishPosition: 1-based day positions (column + 1) of
// the first and last available day; -1 means no bound, 0 as finish means
// no day at all, 5 × WeekCount + 1 as start likewise.
struct AvailabilityPositions {
    int start = -1;
    int finish = -1;
    bool operator==(const AvailabilityPositions &) const = default;
};

// The positions of a line's WorkStartDate and WorkFinishDate in a planner
// starting on the Monday plannerStart. Blank or malformed dates give no bound.
AvailabilityPositions AvailabilityPositionsOf(const NameLine &line, const QDate &plannerStart, int weekCount);
AvailabilityPositions AvailabilityPositionsOf(const Planner &planner, int nameIndex);

// Whether the day column holds "-" for a line with these positions.
bool IsUnavailableColumn(int column, const AvailabilityPositions &positions);

// Rewrites the "-" cells of name line nameIndex (0-based) from the
// positions: former "-" cells become "*" in bank-holiday columns and " "
// elsewhere, then the unavailable days get "-" unless they hold "*".
CellChange MarkAvailability(Planner &planner, int nameIndex, const AvailabilityPositions &positions);

} // namespace yw
