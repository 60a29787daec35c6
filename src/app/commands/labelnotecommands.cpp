#include "labelnotecommands.h"

#include "commandhost.h"
#include "context.h"
#include "frmcolours.h"
#include "frminfo.h"
#include "gridcontrol.h"
#include "notes.h"
#include "plannerview.h"
#include "saving.h"
#include "storagesession.h"
#include "undobuffer.h"

namespace yw {

LabelNoteCommands::LabelNoteCommands(CommandHost &host, QObject *parent)
    : QObject(parent), showModal([](QDialog &window) { window.exec(); }), m_host(host)
{
}

void LabelNoteCommands::editButton(int index)
{
    if (index == 5)
        ColouredLabels();
    else if (index == 6)
        Meetings();
}

void LabelNoteCommands::ColouredLabels()
{
    if (showColours(QLatin1Char('C'))) {
        resetUndo();
        refreshLabelCaptions();
        SaveAfterChange(m_host.session());
    }
    m_host.restoreFloatingToolbars();
}

void LabelNoteCommands::Meetings()
{
    // Only Cancel (and the close box, which acts as Cancel) leaves the
    // toolbar and menu as they were.
    if (showColours(QLatin1Char('M'))) {
        resetUndo();
        refreshMeetings();
        SaveAfterChange(m_host.session());
    }
    m_host.restoreFloatingToolbars();
}

bool LabelNoteCommands::showColours(QChar mode)
{
    Context &c = m_host.context();
    m_host.hideFloatingToolbars();
    if (!c.state.updateable)
        return false;
    c.state.dialogMode = QString(mode);
    frmColours window(c, m_host.pictures(), mode, m_host.dialogParent());
    connect(&window, &frmColours::helpRequested, this, [this](int topic) { m_host.showHelp(topic); });
    connect(&window, &frmColours::gridChanged, this, [this] { m_host.wallChart().repaintCells({}); });
    showModal(window);
    return window.result() == QDialog::Accepted;   // Cancel also left "X" in DialogMode
}

void LabelNoteCommands::resetUndo()
{
    // The undo list may hold codes of a meeting or label that no longer
    // means what it did, as after a change of a name line's dates.
    m_host.undo().ResetUndo();
    m_host.undoChanged();
}

void LabelNoteCommands::refreshLabelCaptions()
{
    m_host.labelsChanged();
}

void LabelNoteCommands::refreshMeetings()
{
    m_host.meetingsChanged();
    m_host.undoChanged();
    m_host.wallChart().repaintCells({});
}

void LabelNoteCommands::ReadNotes()
{
    Context &c = m_host.context();
    if (c.planner.nameCount() == 0)
        return;
    if (c.planner.notes.isEmpty()) {
        c.showMessage(36, QStringLiteral("read"));
        return;
    }
    m_host.hideFloatingToolbars();
    c.state.dialogMode = QStringLiteral("R");
    frmInfo window(c, m_host.pictures(), -1, -1, !c.state.updateable, m_host.dialogParent());
    connect(&window, &frmInfo::helpRequested, this, [this](int topic) { m_host.showHelp(topic); });
    connect(&window, &frmInfo::noteChanged, this, &LabelNoteCommands::noteChanged);
    showModal(window);
    m_host.restoreFloatingToolbars();
}

void LabelNoteCommands::CellNote(int row, int column)
{
    Context &c = m_host.context();
    const Planner &planner = c.planner;
    // The spare rows below the last name line have no cells of the planner.
    if (planner.nameCount() == 0 || row < 0 || row >= planner.gridDataRows.size() || column < 0
        || column >= planner.gridDataRows.at(row).size())
        return;
    // A read-only planner shows its notes but takes no new ones.
    if (!c.state.updateable && FindNote(planner, row, column) < 0)
        return;
    m_host.hideFloatingToolbars();
    c.state.dialogMode.clear();
    frmInfo window(c, m_host.pictures(), row, column, !c.state.updateable, m_host.dialogParent());
    connect(&window, &frmInfo::helpRequested, this, [this](int topic) { m_host.showHelp(topic); });
    connect(&window, &frmInfo::noteChanged, this, &LabelNoteCommands::noteChanged);
    showModal(window);
    m_host.restoreFloatingToolbars();
    m_host.wallChart().picCapture->setFocus();
}

void LabelNoteCommands::noteChanged(int row, int column)
{
    SaveAfterChange(m_host.session());
    // The cell becomes current and shows (or loses) its note mark at once.
    m_host.wallChart().setSelection(GridSelection{row, column, row, column});
    m_host.wallChart().Grid->viewport()->repaint();
}

} // namespace yw
