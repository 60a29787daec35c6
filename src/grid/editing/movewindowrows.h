#pragma once
// The move window's five rows: the moving line at its would-be place between
// the two lines above and the two below it.

#include "planner.h"

#include <QString>
#include <array>

namespace yw {

struct MoveRowText {
    QString group;      // EscapeAmpersand applied
    QString initials;
    QString name;
    bool operator==(const MoveRowText &) const = default;
};

// Rows 0..4 with the line `moving` shown at index `target`; row 2 is the
// moving line, rows without a line are blank.
std::array<MoveRowText, 5> MoveWindowRows(const Planner &planner, int moving, int target);

// The next place after a step up (-1) or down (+1), kept within the lines.
int SteppedTarget(int target, int step, int nameCount);

} // namespace yw
