#pragma once
// Why a file cannot be written where the person asked, in words that name
// the cause: read-only, held by another program (and by whom), a folder that
// is missing or cannot be written. Messages about a failed backup, move, new
// planner or size change say this rather than guessing at the drive.

#include <QString>

namespace yw {

class PlannerHold;

// The cause that stops path from being written, as a clause to end a
// sentence ("the file F is read-only", "the file F is held by NAME on HOST",
// "the folder D is not writable", …), or an empty string when none is seen.
// own is this program's hold, which is no obstacle.
QString WriteProblem(const QString &path, const PlannerHold *own = nullptr);

// WriteProblem, or "the file F could not be written" when no cause is seen.
QString WriteFailure(const QString &path, const PlannerHold *own = nullptr);

} // namespace yw
