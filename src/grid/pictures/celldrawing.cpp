/*
 * Turns a cell's picture choice into the picture to show. ResolveCellPicture maps Keep to no
 * answer, Remove to an empty picture and Set to the store's picture, with a mask overlaid for a
 * note mark. PlannerCellPicture builds that choice from the planner's code, note and shading for a
 * cell.
 */
#include "celldrawing.h"

#include "pictures.h"

namespace yw {

std::optional<Picture> ResolveCellPicture(const PictureStore &store, const CellPictureChoice &choice)
{
    switch (choice.action) {
    case CellPictureChoice::Action::Keep: return std::nullopt;
    case CellPictureChoice::Action::Remove: return Picture{};
    case CellPictureChoice::Action::Set: break;
    }
    const Picture picture = store.picture(choice.list, choice.index);
    if (!choice.noteMark)
        return picture;
    // An untagged entry takes the "Mask" overlay, a tagged one "Mask2".
    const QString mask = store.tag(choice.list, choice.index).isEmpty() ? QStringLiteral("Mask")
                                                                        : QStringLiteral("Mask2");
    return PictureStore::Overlay(picture, store.picture(choice.list, mask));
}

std::optional<Picture> PlannerCellPicture(const PictureStore &store, const Planner &planner, int row,
                                          int column)
{
    // A cell outside the planner's data gives the same answer as Keep, not an empty picture.
    if (row < 0 || row >= planner.gridDataRows.size() || column < 0
        || column >= planner.gridDataRows.at(row).size())
        return std::nullopt;
    const char code = planner.gridDataRows.at(row).at(column);
    return ResolveCellPicture(store, ChooseCellPicture(code, NoteAt(planner, row, column),
                                                       IsShadedWeek(column)));
}

} // namespace yw
