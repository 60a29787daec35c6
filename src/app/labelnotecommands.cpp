/*
 * LabelNoteCommands runs the coloured labels, meetings and notes commands on the main window's
 * Parts. Each command hides the floating toolbars, shows frmColours or frmInfo through showModal,
 * passes on the window's help requests and changes, and then restores the toolbars. An accepted
 * list window updates the menu captions, toolbar buttons and cells and then saves; a changed note
 * is saved and its cell selected.
 */
#include "labelnotecommands.h"

#include "context.h"
#include "frmcolours.h"
#include "frminfo.h"
#include "gridcontrol.h"
#include "mainmenus.h"
#include "maintoolbars.h"
#include "notes.h"
#include "plannerview.h"
#include "saving.h"
#include "undobuffer.h"

namespace yw {

LabelNoteCommands::LabelNoteCommands(Parts parts, QObject *parent)
    : QObject(parent), showModal([](QDialog &window) { window.exec(); }), m_parts(std::move(parts))
{
}

void LabelNoteCommands::editButton(int index)
{
    // Any other index does nothing.
    if (index == 5)
        ColouredLabels();
    else if (index == 6)
        Meetings();
}

void LabelNoteCommands::ColouredLabels()
{
    // 'C' opens the list window on the coloured labels; when it is accepted, the captions are
    // renamed and the planner is saved.
    if (showColours(QLatin1Char('C'))) {
        refreshLabelCaptions();
        SaveAfterChange(m_parts.session);
    }
    // The toolbars are restored in every case, since showColours hides them even when it shows no
    // window.
    m_parts.restoreFloatingToolbars();
}

void LabelNoteCommands::Meetings()
{
    // Only Cancel (and the close box, which acts as Cancel) leaves the
    // toolbar and menu as they were.
    if (showColours(QLatin1Char('M'))) {
        refreshMeetings();
        SaveAfterChange(m_parts.session);
    }
    m_parts.restoreFloatingToolbars();
}

bool LabelNoteCommands::showColours(QChar mode)
{
    Context &c = m_parts.context;
    m_parts.hideFloatingToolbars();
    // A read-only planner gets no window, but the toolbars are already hidden, so callers still
    // restore them.
    if (!c.state.updateable)
        return false;
    // The mode letter is put into the shared state's dialogMode before the window is built.
    c.state.dialogMode = QString(mode);
    frmColours window(c, m_parts.pictures, mode, m_parts.window);
    connect(&window, &frmColours::helpRequested, this, [this](int topic) { m_parts.showHelp(topic); });
    // gridChanged repaints the chart's cells while the window is still open.
    connect(&window, &frmColours::gridChanged, this, [this] { m_parts.view.repaintCells({}); });
    showModal(window);
    return window.result() == QDialog::Accepted;   // Cancel also left "X" in DialogMode
}

void LabelNoteCommands::refreshLabelCaptions()
{
    const Planner &planner = m_parts.context.planner;
    m_parts.menus.setLabelCaptions(planner);
    if (m_parts.toolbars)
        m_parts.toolbars->UpdateLabelCaptions(planner.colouredLabels);
}

void LabelNoteCommands::refreshMeetings()
{
    const Planner &planner = m_parts.context.planner;
    // The meeting buttons are rebuilt with the current undo state, and the Symbols menu's undo
    // entry follows the same state.
    if (m_parts.toolbars)
        m_parts.toolbars->RebuildMeetingButtons(planner.meetings, m_parts.undo.canUndo());
    QStringList descriptions;
    for (const Meeting &meeting : planner.meetings)
        descriptions << meeting.description;
    m_parts.menus.setMeetingCaptions(descriptions);
    m_parts.menus.mnuSymbolUndo->setEnabled(m_parts.undo.canUndo());
    m_parts.view.repaintCells({});
}

void LabelNoteCommands::ReadNotes()
{
    Context &c = m_parts.context;
    // With no names the command does nothing; with no notes it shows message 36 with the word
    // "read" and opens no window.
    if (c.planner.nameCount() == 0)
        return;
    if (c.planner.notes.isEmpty()) {
        c.showMessage(36, QStringLiteral("read"));
        return;
    }
    m_parts.hideFloatingToolbars();
    c.state.dialogMode = QStringLiteral("R");
    // Row and column -1 are passed in place of a cell, and the read-only flag is the opposite of
    // updateable.
    frmInfo window(c, m_parts.pictures, -1, -1, !c.state.updateable, m_parts.window);
    connect(&window, &frmInfo::helpRequested, this, [this](int topic) { m_parts.showHelp(topic); });
    connect(&window, &frmInfo::noteChanged, this, &LabelNoteCommands::noteChanged);
    showModal(window);
    m_parts.restoreFloatingToolbars();
}

void LabelNoteCommands::CellNote(int row, int column)
{
    Context &c = m_parts.context;
    const Planner &planner = c.planner;
    // The spare rows below the last name line have no cells of the planner.
    if (planner.nameCount() == 0 || row < 0 || row >= planner.gridDataRows.size() || column < 0
        || column >= planner.gridDataRows.at(row).size())
        return;
    // A read-only planner shows its notes but takes no new ones.
    if (!c.state.updateable && FindNote(planner, row, column) < 0)
        return;
    m_parts.hideFloatingToolbars();
    // An empty dialogMode, unlike "R" for Read Notes, goes with the note of a single cell.
    c.state.dialogMode.clear();
    frmInfo window(c, m_parts.pictures, row, column, !c.state.updateable, m_parts.window);
    connect(&window, &frmInfo::helpRequested, this, [this](int topic) { m_parts.showHelp(topic); });
    connect(&window, &frmInfo::noteChanged, this, &LabelNoteCommands::noteChanged);
    showModal(window);
    m_parts.restoreFloatingToolbars();
    // Focus goes back to the chart's capture picture after the window closes, so the keys work on
    // the chart again.
    m_parts.view.picCapture->setFocus();
}

void LabelNoteCommands::noteChanged(int row, int column)
{
    // The note is saved first, and only then is its cell selected and redrawn.
    SaveAfterChange(m_parts.session);
    // The cell becomes current and shows (or loses) its note mark at once.
    m_parts.view.setSelection(GridSelection{row, column, row, column});
    // repaint draws the grid at once, so the note mark appears or goes before control returns.
    m_parts.view.Grid->viewport()->repaint();
}

} // namespace yw
