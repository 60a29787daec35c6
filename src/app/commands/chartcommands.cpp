#include "chartcommands.h"

#include "bankholidays.h"
#include "commandhost.h"
#include "context.h"
#include "gridcontrol.h"
#include "keycommands.h"
#include "placement.h"
#include "plannerview.h"
#include "saving.h"
#include "sharecommands.h"
#include "storagesession.h"

namespace yw {

void ChartCommands::ApplySymbol(int p)
{
    Context &c = m_host.context();
    if (c.planner.nameCount() == 0 || !c.state.updateable)
        return;
    PlannerView &view = m_host.wallChart();
    m_host.setBusy(true);
    const GridSelection selection = view.selection();
    view.setSelection(GridSelection::fromRect(selection.normalised()));
    const CellChange change = yw::ApplySymbol(c.planner, m_host.undo(), selection, p);
    view.repaintCells(change.changed);
    view.reportSelection();
    m_host.undoChanged();
    SaveAfterChange(m_host.session());
    m_host.setBusy(false);
}

void ChartCommands::RemoveBankHoliday()
{
    Context &c = m_host.context();
    if (c.planner.nameCount() == 0)
        return;
    PlannerView &view = m_host.wallChart();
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
    if (command.fileLock == KeyCommand::FileLock::ClearReadOnly)
        ShareCommands(m_host).ToggleHold();
    else if (command.fileLock == KeyCommand::FileLock::SetReadOnly)
        ShareCommands(m_host).KeepReadOnly();
    if (command.move)
        Move(int(*command.move));
    if (command.clearSelection)
        ApplySymbol(Placement::clear(int(c.planner.meetings.size())));
    return !command.passOn;
}

} // namespace yw
