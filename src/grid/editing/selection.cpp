/*
 * Clamps a drag's far row out of the spare rows and words the selected cell count.
 */
#include "selection.h"

namespace yw {

int ClampSelectionRow(int rowSel, int gridRows, int nameCount)
{
    const int lastDataRow = 2 * nameCount - 1;
    // With 3 names and spare rows present, row 7 becomes 5.
    if (nameCount > 0 && gridRows > 2 * nameCount && rowSel > lastDataRow)
        return lastDataRow;
    return rowSel;
}

QString SelectedCellsText(const GridSelection &selection)
{
    return QString::number(selection.cellCount()) + QStringLiteral(" cells selected.");
}

} // namespace yw
