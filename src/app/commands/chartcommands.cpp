/*
 * Carries out the wall chart's edits and key handling through a CommandHost, which supplies the
 * planner context, the chart view, the undo buffer and the storage session. An edit runs in a
 * fixed order. It checks that the planner has names and may be updated, marks the window busy, and
 * changes the planner through a plain function that returns the changed cells. Then it repaints
 * those cells, refreshes the Undo controls and saves. HandleKey turns a key into a KeyCommand and
 * runs its parts one after another.
 */
#include "chartcommands.h"

#include "bankholidays.h"
#include "centreform.h"
#include "commandhost.h"
#include "context.h"
#include "frmrepeat.h"
#include "gridcontrol.h"
#include "keycommands.h"
#include "placement.h"
#include "plannerview.h"
#include "repeat.h"
#include "saving.h"
#include "selectionspan.h"
#include "sharecommands.h"
#include "storagesession.h"

namespace yw {

void ChartCommands::ApplySymbol(int p)
{
    Context &c = m_host.context();
    // No names means no rows to place on; a planner whose state.updateable is false is left as it
    // is.
    if (c.planner.nameCount() == 0 || !c.state.updateable)
        return;
    PlannerView &view = m_host.wallChart();
    m_host.setBusy(true);
    // Every code except the undo code for the current meeting count scrolls the selection into
    // view first.
    if (p != Placement::undo(int(c.planner.meetings.size())))
        view.bringSelectionIntoView();
    const GridSelection selection = view.selection();
    // The view's selection is replaced by its normalised rectangle, while yw::ApplySymbol still
    // gets the selection as it was.
    view.setSelection(GridSelection::fromRect(selection.normalised()));
    const CellChange change = yw::ApplySymbol(c.planner, m_host.undo(), selection, p);
    view.repaintCells(change.changed);
    view.reportSelection();
    m_host.undoChanged();
    SaveAfterChange(m_host.session());
    m_host.setBusy(false);
}

void ChartCommands::Repeat()
{
    Context &c = m_host.context();
    if (c.planner.nameCount() == 0 || !c.state.updateable)
        return;
    PlannerView &view = m_host.wallChart();
    view.bringSelectionIntoView();
    const GridSelection selection = view.selection();
    const CellRect area = selection.normalised();
    const WeekCalendar &calendar = c.state.calendar;
    m_host.hideFloatingToolbars();
    // The window opens with the text of the selected span, the calendar date of column area.left +
    // 5 and the planner's end date.
    frmRepeat window(SelectionSpanText(c.planner, calendar, selection), calendar.dateOfColumn(area.left + 5),
                     calendar.plannerEnd(), m_host.dialogParent());
    CentreForm(&window);
    const bool ok = window.exec() == QDialog::Accepted;
    // The toolbars come back before any booking runs, whether the window was accepted or
    // cancelled.
    m_host.restoreFloatingToolbars();
    if (ok)
        RepeatBooking(window.everyWeeks(), LastColumnUpTo(calendar, c.planner.columnCount(), window.lastDay()));
    // Focus goes back to the capture picture on either outcome.
    view.picCapture->setFocus();
}

void ChartCommands::RepeatBooking(int everyWeeks, int lastColumn)
{
    Context &c = m_host.context();
    if (c.planner.nameCount() == 0 || !c.state.updateable)
        return;
    PlannerView &view = m_host.wallChart();
    m_host.setBusy(true);
    const RepeatResult result = RepeatSelection(c.planner, m_host.undo(), view.selection(), everyWeeks, lastColumn);
    // When nothing changed, nothing is repainted, undone or saved, yet the count is still
    // reported, as "Repeat: 0 half-days set."
    if (result.change.anyChanged()) {
        view.repaintCells(result.change.changed);
        m_host.undoChanged();
        SaveAfterChange(m_host.session());
    }
    m_host.setBusy(false);
    // Only a count of exactly one takes the singular; a count of 3 gives "Repeat: 3 half-days
    // set."
    m_host.setSelectionPanel(result.halfDaysSet == 1 ? QStringLiteral("Repeat: 1 half-day set.")
                                                     : QStringLiteral("Repeat: %1 half-days set.").arg(result.halfDaysSet));
}

void ChartCommands::RemoveBankHoliday()
{
    Context &c = m_host.context();
    if (c.planner.nameCount() == 0)
        return;
    PlannerView &view = m_host.wallChart();
    // Only the grid's current row and column are looked at, not the selection; if no cell changed,
    // nothing is repainted or saved.
    const CellChange change = yw::RemoveBankHoliday(c.planner, c.state.calendar, view.Grid->row(), view.Grid->col());
    if (!change.anyChanged())
        return;
    view.repaintCells(change.changed);
    view.reportSelection();
    SaveAfterChange(m_host.session());
}

void ChartCommands::Move(int move)
{
    PlannerView &view = m_host.wallChart();
    // The Move value becomes a target worked out from the view's layout and view state, and the
    // view then applies it.
    view.applyMove(MoveTargetOf(yw::Move(move), view.layoutState(), view.viewState()));
}

bool ChartCommands::HandleKey(int key, Qt::KeyboardModifiers modifiers)
{
    Context &c = m_host.context();
    const KeyCommand command = KeyCommandOf(key, modifiers);
    if (command.showHelp) {
        c.state.helpUsed = true;
        m_host.showHelp(c.state.helpContextId);
    }
    if (command.repaintCapture)
        m_host.wallChart().picCapture->repaint();
    // A file-lock key runs through a fresh ShareCommands on the same host.
    if (command.fileLock == KeyCommand::FileLock::ClearReadOnly)
        ShareCommands(m_host).ToggleHold();
    else if (command.fileLock == KeyCommand::FileLock::SetReadOnly)
        ShareCommands(m_host).KeepReadOnly();
    PlannerView &view = m_host.wallChart();
    if (command.move) {
        // The current name is remembered so that the selection moves along only when a line move
        // really changed the line.
        const int line = view.currentName();
        Move(int(*command.move));
        // Up and Down: the selection goes with the current line.
        const bool lineKey = *command.move == yw::Move::LineUp || *command.move == yw::Move::LineDown;
        if (lineKey && view.currentName() != line)
            view.selectionFollowsCurrentLine();
    }
    if (command.cursor)
        view.moveCursor(*command.cursor, command.extend);
    // Clearing goes through ApplySymbol with the clear code, so it gets the same checks, undo step
    // and save as placing a symbol.
    if (command.clearSelection)
        ApplySymbol(Placement::clear(int(c.planner.meetings.size())));
    // A command with passOn set returns false, so the focused control also gets the key.
    return !command.passOn;
}

} // namespace yw
