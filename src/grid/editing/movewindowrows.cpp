#include "movewindowrows.h"

namespace yw {

namespace {

MoveRowText RowOf(const NameLine &line)
{
    // A group heading shows its group in the name column, as the names grid does.
    const QString name = line.isGroupHeading() ? QStringLiteral("(") + line.group.trimmed() + QLatin1Char(')')
                                               : line.name.trimmed();
    return {EscapeAmpersand(line.group.trimmed()), line.initials.trimmed(), name};
}

} // namespace

std::array<MoveRowText, 5> MoveWindowRows(const Planner &planner, int moving, int target)
{
    std::array<MoveRowText, 5> rows;
    if (moving < 0 || moving >= planner.nameCount())
        return rows;
    rows[2] = RowOf(planner.nameLines.at(moving));
    // The other lines in planner order without the moving one (0-based here).
    auto other = [&](int k) -> const NameLine * {
        const int index = k < moving ? k : k + 1;
        return k >= 0 && index < planner.nameCount() ? &planner.nameLines.at(index) : nullptr;
    };
    const int offsets[5] = {-2, -1, 0, 0, 1};
    for (int r : {0, 1, 3, 4})
        if (const NameLine *line = other(target + offsets[r]))
            rows[size_t(r)] = RowOf(*line);
    return rows;
}

int SteppedTarget(int target, int step, int nameCount)
{
    return qBound(0, target + step, qMax(0, nameCount - 1));
}

} // namespace yw
