#pragma once
// Placing, clearing and undoing symbols over the selection. The placement
// index p is the "Planner Symbols" toolbar button number less one:
//   0 bank holiday, 1..15 symbols "A".."O", 16..25 labels "0".."9",
//   26..25+M meetings, then clear, then undo (M = number of meetings).

#include "cellrect.h"
#include "planner.h"
#include "selection.h"

#include <optional>

namespace yw {

class UndoBuffer;

namespace Placement {
constexpr int BankHoliday = 0;
constexpr int FirstLabel = 16;
inline int firstMeeting() { return FirstLabel + CellCode::LabelCount; }
inline int clear(int meetingCount) { return CellCode::LabelCount + meetingCount + 16; }
inline int undo(int meetingCount) { return CellCode::LabelCount + meetingCount + 17; }
// Buttons on the symbols toolbar; the Undo button is the last of them.
inline int buttonCount(int meetingCount) { return CellCode::LabelCount + meetingCount + 18; }

// The placement index of each Symbols menu item (i is the item's index).
int fromSymbolMenu(int i);    // Bank Holiday, Conference .. Entertainment, Travel, Financial
int fromLeaveMenu(int i);     // Leave Requested, Leave Approved, Sick, Maternity, Other Leave
int fromProjectMenu(int i);   // planning, development, report, presentation
inline int fromLabelMenu(int i) { return FirstLabel + i; }
inline int fromMeetingMenu(int i) { return firstMeeting() + i; }
} // namespace Placement

// The code placement p writes: "*", a symbol, a digit, a meeting letter or
// " " for clear. None for undo or an index outside the toolbar.
std::optional<char> PlacementCode(const Planner &planner, int p);

// Places, clears or undoes over the selection (normalised and clipped to
// the planner's cells). Protected cells ("-", "*") keep their code unless
// the bank holiday is placed, which fills the selected columns of every row
// and is not recorded for undo; every other placement or clearing pushes
// one undo entry first. Returns the cells that changed, so the grid repaints
// only those; the caller then saves.
CellChange ApplySymbol(Planner &planner, UndoBuffer &undo, const GridSelection &selection, int p);

} // namespace yw
