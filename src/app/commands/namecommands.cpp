/*
 * Carries out the name line commands on the planner held by the host's context. Add, change and
 * move open their window through openModal and must end with afterModal, which puts back the side
 * grid, the focus and the floating toolbars. Delete asks message 10 instead of opening a window.
 * Each accepted change is applied to the planner, then the wall chart's matching hook (inserted,
 * changed, removed or moved) redraws it, and SaveAfterChange saves. m_currentNameIndex is shared
 * by ShowNameLineDialog and applyLine, so every line the window hands back lands relative to the
 * line it was opened on.
 */
#include "namecommands.h"

#include "availability.h"
#include "commandhost.h"
#include "context.h"
#include "editwindows.h"
#include "frmaddline.h"
#include "frmmove.h"
#include "gridcontrol.h"
#include "namelines.h"
#include "plannerview.h"
#include "saving.h"
#include "undobuffer.h"

namespace yw {

NameCommands::NameCommands(CommandHost &host) : runDialog([](QDialog &window) { window.exec(); }), m_host(host)
{
}

// Empties the undo list and tells the host, so the undo controls stop offering steps that point at
// cells or lines that have moved.
void NameCommands::resetUndo()
{
    m_host.undo().ResetUndo();
    m_host.undoChanged();
}

// The side grid stays disabled until afterModal re-enables it. The help topic is swapped only for
// the window's lifetime, and the caller's topic is put back even when the window was cancelled.
void NameCommands::openModal(QDialog &window, int helpTopic)
{
    m_host.wallChart().GridSide->setEnabled(false);
    m_host.hideFloatingToolbars();
    const int previousTopic = m_host.context().state.helpContextId;
    m_host.context().state.helpContextId = helpTopic;
    CentreRight(&window);
    runDialog(window);
    m_host.context().state.helpContextId = previousTopic;
}

void NameCommands::afterModal()
{
    m_host.wallChart().GridSide->setEnabled(true);
    m_host.wallChart().picCapture->setFocus();
    m_host.restoreFloatingToolbars();
}

// With no names m_currentNameIndex becomes -1, which applyLine treats as an insert at 0. Mode 'C'
// copies the current line into the window to edit; mode 'A' starts from an empty NameLine.
void NameCommands::ShowNameLineDialog(char mode)
{
    Planner &planner = m_host.context().planner;
    if (!m_host.context().state.updateable || (mode == 'C' && planner.nameCount() == 0))
        return;
    m_host.context().state.dialogMode = QString(QLatin1Char(mode));
    m_currentNameIndex = planner.nameCount() > 0 ? m_host.wallChart().currentName() : -1;
    const NameLine edited = mode == 'C' ? planner.nameLines.at(m_currentNameIndex) : NameLine();

    frmAddLine window(planner, m_host.context().state.calendar, m_host.context().messenger, m_host.context().clock, mode,
                      m_currentNameIndex, edited, m_host.dialogParent());
    // Lines handed over through this callback are always added, never changed, and DialogMode
    // turns "A". After one has been applied, the window's final accepted line is also added rather
    // than replacing the line the window was opened on.
    window.applyLine = [this](const AcceptedNameLine &accepted) {
        m_host.context().state.dialogMode = QStringLiteral("A");
        applyLine(accepted, 'A');
    };
    QObject::connect(&window, &frmAddLine::helpRequested, &window, [this](int topic) { m_host.showHelp(topic); });
    openModal(window, 70);
    if (window.LineAccepted()) {
        // The four employee type descriptions are edited in the same window, but they are copied
        // to the planner only when a line was accepted.
        const std::array<QString, 4> types = window.typeDescriptions();
        for (int i = 0; i < 4; ++i)
            planner.employeeTypeDescriptions[size_t(i)] = types[size_t(i)];
        // The mode comes from DialogMode, not from the mode argument, because the callback above
        // may have switched it to "A".
        applyLine(window.accepted(), m_host.context().state.dialogMode == QLatin1String("C") ? 'C' : 'A');
    }
    afterModal();
}

void NameCommands::applyLine(const AcceptedNameLine &accepted, char mode)
{
    Planner &planner = m_host.context().planner;
    // Whether names existed before decides where an add goes and whether the menus are enabled
    // afterwards. The first name line switches on the commands that need names.
    const bool hadNames = planner.nameCount() > 0;
    m_host.setBusy(true);
    {
        // Events are suppressed only while the planner and the grid change. currentRowHandling
        // runs after the scope closes, so it sees the finished grid.
        SuppressEventsScope suppress(m_host.context().state);
        if (mode == 'A') {
            // For example, with the current line at 3 the new line goes in at 4, and on an empty
            // planner at 0. m_currentNameIndex then follows the index InsertNameLine returns.
            const int at = hadNames ? m_currentNameIndex + 1 : 0;
            m_currentNameIndex = InsertNameLine(planner, at, accepted.line);
            if (accepted.datesChanged)
                MarkAvailability(planner, m_currentNameIndex, m_host.context().state.calendar);
            m_host.wallChart().nameLineInserted(m_currentNameIndex);
            resetUndo();
        } else {
            // A change replaces the line in place. Undo survives unless the dates changed, since
            // only then are the line's cells rewritten.
            planner.nameLines[m_currentNameIndex] = accepted.line;
            if (accepted.datesChanged) {
                MarkAvailability(planner, m_currentNameIndex, m_host.context().state.calendar);
                // The undo list may hold codes of the cells just rewritten.
                resetUndo();
            }
            m_host.wallChart().nameLineChanged(m_currentNameIndex);
        }
        m_host.wallChart().Grid->refresh();
    }
    m_host.wallChart().currentRowHandling();
    m_host.updateStatusBar();
    m_host.setBusy(false);
    SaveAfterChange(m_host.session());
    if (!hadNames)
        m_host.menuItemsEnable();
}

void NameCommands::DeleteNameLine()
{
    Planner &planner = m_host.context().planner;
    if (!m_host.context().state.updateable || planner.nameCount() == 0)
        return;
    // The side grid is disabled while the question is open and is re-enabled on both the No path
    // and after the delete.
    m_currentNameIndex = m_host.wallChart().currentName();
    m_host.wallChart().GridSide->setEnabled(false);
    const NameLine &line = planner.nameLines.at(m_currentNameIndex);
    // Message 10 names the line by trimmed name and group, for example "North (Group 2)".
    const QString who = line.name.trimmed() + QStringLiteral(" (") + line.group.trimmed() + QLatin1Char(')');
    if (m_host.context().showMessage(10, who) != AnswerYes) {
        m_host.wallChart().GridSide->setEnabled(true);
        return;
    }
    yw::DeleteNameLine(planner, m_currentNameIndex);
    m_host.context().state.dialogMode = QStringLiteral("D");
    m_host.wallChart().nameLineRemoved(m_currentNameIndex);
    m_host.updateStatusBar();
    resetUndo();
    SaveAfterChange(m_host.session());
    m_host.wallChart().GridSide->setEnabled(true);
    // Removing the last line disables the commands that need names.
    if (planner.nameCount() == 0)
        m_host.menuItemsEnable();
}

void NameCommands::MoveNameLine()
{
    Planner &planner = m_host.context().planner;
    if (!m_host.context().state.updateable || planner.nameCount() == 0)
        return;
    m_currentNameIndex = m_host.wallChart().currentName();
    frmMove window(planner, m_currentNameIndex, m_host.dialogParent());
    QObject::connect(&window, &frmMove::helpRequested, &window, [this](int topic) { m_host.showHelp(topic); });
    openModal(window, 80);
    // When the window's target equals the current index, nothing is moved, undo is kept and no
    // save happens.
    const int from = m_currentNameIndex;
    const int to = window.MoveTarget();
    if (to != from) {
        m_host.setBusy(true);
        yw::MoveNameLine(planner, from, to);
        m_host.wallChart().nameLineMoved(to);
        resetUndo();
        m_host.wallChart().currentRowHandling();
        m_host.updateStatusBar();
        m_host.setBusy(false);
        SaveAfterChange(m_host.session());
    }
    afterModal();
}

} // namespace yw
