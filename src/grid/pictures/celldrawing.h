#pragma once
// Which picture a planner cell shows.

#include "cellview.h"
#include "pictureid.h"

#include <optional>

namespace yw {

class PictureStore;

// The picture of a choice, with the list's note mark laid over it when asked
// ("Mask2" where the picture's tag asks for it); no value for Keep.
std::optional<Picture> ResolveCellPicture(const PictureStore &store, const CellPictureChoice &choice);

// The picture the planner's cell (row, column) shows now, or no value when
// its code has no picture and the cell keeps whatever it had.
std::optional<Picture> PlannerCellPicture(const PictureStore &store, const Planner &planner, int row,
                                          int column);

} // namespace yw
