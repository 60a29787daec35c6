#pragma once
// What a planner cell shows, as plain logic: its description for the status
// bar and tool tip, whether it carries a note, and which picture of which
// picture list it shows. The drawing itself lives in the grid library.

#include "planner.h"

#include <QString>
#include <optional>

namespace yw {

// The picture lists of the picture store. The grid lists hold 18 × 10 cell
// pictures; the others hold the 20 × 20 toolbar pictures.
enum class PictureList : quint8 {
    GridSymbols,    // 1..15 "A".."O", 16 "Mask"
    GridMeetings,   // 1 "=", 2..27 "a".."z", 28 "Mask"
    GridColours,    // 1..10 "0".."9" (4 tagged "UseMask2"), 11 "Mask", 12 "Mask2"
    GridMisc,       // 1 "BankHol", 2 "NotAv", 3 and 4 unused, 5 "Mask"
    BlankPicFlag,   // 1 an empty white cell with the note mark, 2 the same on light cyan
    Symbols,        // toolbar: 1..15 "A".."O"
    Meetings,       // toolbar: 1 "=", 2..27 "a".."z"
    Colours,        // toolbar: 1..10 the label colours
    SymbolsMisc,    // toolbar: "BankHol", "Blank", "UnDo", "NotAv"
    ToolbarBasic,   // toolbar: "Exit" .. "Edit", 16 pictures
    ToolbarEdit,    // toolbar: 1..6 the name and list editing pictures
};

// How DrawCell changes a cell: leave it, remove its picture, or set picture
// `index` (1-based) of `list`, with that list's note mark laid over it when
// `noteMark` is set (the list's tag decides between "Mask" and "Mask2").
struct CellPictureChoice {
    enum class Action : quint8 { Keep, Remove, Set };
    Action action = Action::Keep;
    PictureList list = PictureList::GridMisc;
    int index = 0;
    bool noteMark = false;
    bool operator==(const CellPictureChoice &) const = default;
};

// True when the column's week (column div 5) is odd: those weeks are shaded.
bool IsShadedWeek(int column);

// True when a note sits on the cell.
bool NoteAt(const Planner &planner, int row, int column);

// The picture a cell with this code shows.
CellPictureChoice ChooseCellPicture(char code, bool note, bool shadedWeek);

// Status bar and tool tip text of a cell: the code's description, followed
// by " (Note : " + the note on one line + ")" when the cell carries a note.
QString CellDescription(const Planner &planner, int row, int column, char code);

// The Symbols menu caption of label `index` (0..9): its description, or the
// colour name in parentheses while the label is "(Unused)".
QString LabelMenuCaption(const Planner &planner, int index);

// The names column of line `line` (0-based) as the wall chart shows it, with
// `above` the line shown above it (-1 for none): with initials shown, the
// group (blank under a line of the same group) and the initials; otherwise
// the name, or "(group)" for a group heading, and nothing.
struct NameColumnText {
    QString first;
    QString second;
};
NameColumnText NameColumnTexts(const Planner &planner, int line, int above);

// The per-cell tool tip of the cell grid, which follows the pointer. Cells
// are found from the fixed cell size (12 × 20 pixels), as the grid draws them.
class CellToolTip {
public:
    struct View {
        int topRow = 0;
        int leftCol = 0;
        int gridRows = 0;         // including spare rows
        int gridCols = 0;
        bool spareRows = false;   // not all names fit
    };
    static constexpr int CellHeight = 12;
    static constexpr int CellWidth = 20;

    // The new tool tip for the pointer at (x, y) pixels in the grid, or no
    // value when the pointer is still over the cell of the previous call.
    std::optional<QString> pointerMoved(const Planner &planner, const View &view, int x, int y);

private:
    int m_lastRow = 0;
    int m_lastCol = 0;
};

} // namespace yw
