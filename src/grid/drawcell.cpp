/*
 * Moves the grid's current cell to (row, column) first, then sets its picture from the code, any
 * note there and the week's shading; a Keep choice leaves the picture as it was.
 */
#include "drawcell.h"

#include "celldrawing.h"
#include "gridcontrol.h"
#include "pictures.h"

namespace yw {

void DrawCell(GridControl &grid, const PictureStore &store, const Planner &planner, char code, int row,
              int column)
{
    grid.setRow(row);
    grid.setCol(column);
    const std::optional<Picture> picture =
        ResolveCellPicture(store, ChooseCellPicture(code, NoteAt(planner, row, column), IsShadedWeek(column)));
    if (picture)
        grid.setCellPictureAt(row, column, *picture);
}

} // namespace yw
