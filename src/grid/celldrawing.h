#pragma once
// Putting a cell's picture on the cell grid.

#include "cellview.h"
#include "pictureid.h"

#include <optional>

namespace yw {

class GridControl;
class PictureStore;

// The picture of a choice, with the list's note mark laid over it when asked
// ("Mask2" where the picture's tag asks for it); no value for Keep.
std::optional<Picture> ResolveCellPicture(const PictureStore &store, const CellPictureChoice &choice);

// The picture the planner's cell (row, column) shows now, or no value when
// its code has no picture and the cell keeps whatever it had.
std::optional<Picture> PlannerCellPicture(const PictureStore &store, const Planner &planner, int row,
                                          int column);

// Sets the picture of grid cell (row, column) for the code and leaves the
// grid's current cell there.
void DrawCell(GridControl &grid, const PictureStore &store, const Planner &planner, char code, int row,
              int column);

} // namespace yw
