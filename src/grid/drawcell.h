#pragma once
// Putting a planner cell's picture on the cell grid.

namespace yw {

class GridControl;
class PictureStore;
struct Planner;

// Sets the picture of grid cell (row, column) for the code and leaves the
// grid's current cell there.
void DrawCell(GridControl &grid, const PictureStore &store, const Planner &planner, char code, int row,
              int column);

} // namespace yw
