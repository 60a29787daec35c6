// The wall chart following a name line added, changed, deleted or moved.

#include "gridcontrol.h"
#include "plannerview.h"

namespace yw {

void PlannerView::nameLineInserted(int k)
{
    // first is true when the names grid had no rows before this insert, so the cell grid has not
    // yet been placed at a week.
    const bool first = GridSide->rows() == 0;
    {
        SuppressEventsScope suppress(m_state);
        // Redraw stays off while rows are inserted and refilled, so both grids paint once, after
        // they agree.
        Grid->setRedraw(false);
        GridSide->setRedraw(false);
        InsertNameRows(k);
        FillNameColumn();
        UpdateNamesVisible(false);
        if (first) {
            // The cells start at the week the empty planner showed.
            Grid->setLeftCol(5 * GridTop->leftCol());
            m_savedLeftCol = Grid->leftCol();
        }
        GridSide->setRow(k);
        // Each name line owns two half-day rows in the cell grid, so line k starts at cell row 2k.
        Grid->setRow(2 * k);
        Grid->setRowSel(2 * k);
        Grid->setRedraw(true);
        GridSide->setRedraw(true);
    }
    // Runs after the suppression scope closes, so its scroll and highlight are handled normally.
    bringNameIntoView(k);
    HighlightCurrentName();
}

void PlannerView::nameLineChanged(int k)
{
    SuppressEventsScope suppress(m_state);
    FillNameColumn();
    GridSide->setRow(k);
    HighlightCurrentName();
    // Repainted because the cell styler reads the planner while it paints.
    Grid->refresh();
}

void PlannerView::nameLineRemoved(int k)
{
    {
        SuppressEventsScope suppress(m_state);
        Grid->setRedraw(false);
        GridSide->setRedraw(false);
        // With no names left, both grids are emptied outright instead of losing rows one by one.
        if (m_planner.nameCount() == 0) {
            Grid->setRows(0);
            GridSide->setRows(0);
        } else {
            // The names grid's top row is kept across the removal, so the view does not jump.
            const int top = GridSide->topRow();
            GridSide->removeItem(k);
            // Line k's rows are 2k and 2k + 1; after the first removal the second moves up to 2k,
            // hence the same index twice.
            Grid->removeItem(2 * k);
            Grid->removeItem(2 * k);
            GridSide->setTopRow(top);
            FillNameColumn();
        }
        UpdateNamesVisible(true);
        HighlightCurrentName();
        Grid->setRedraw(true);
        GridSide->setRedraw(true);
    }
    // Stepped back by one, but never below 0.
    if (m_lastSideRow > 0)
        --m_lastSideRow;
    if (m_planner.nameCount() > 0)
        sideRowColChange();
}

void PlannerView::nameLineMoved(int to)
{
    {
        SuppressEventsScope suppress(m_state);
        FillNameColumn();
        GridSide->setRow(to);
        HighlightCurrentName();
        Grid->refresh();
    }
    bringNameIntoView(to);
}

void PlannerView::bringNameIntoView(int k)
{
    const int top = GridSide->topRow();
    const int visible = qMax(1, m_namesVisible);
    if (k >= top && k < top + visible)
        return;
    {
        SuppressEventsScope suppress(m_state);
        GridSide->setTopRow(k);
        // The cell grid follows the names grid's top as it actually became, which may not be k, at
        // two cell rows per name.
        Grid->setTopRow(2 * GridSide->topRow());
    }
    // Called outside the suppression scope, so the scroll's own handling takes place.
    gridScroll();
}

} // namespace yw
