/*
 * Runs the name-line commands (add or change, delete, move) for the planner. Each command returns
 * early unless the planner is updateable and has a name to act on where one is needed. The
 * add/change and move windows go through openModal and afterModal, which disable the side grid,
 * hide the floating toolbars and set the help topic around the dialog. Changes are made with the
 * namelines functions, then the view is told, the undo list is reset, and the status bar and
 * auto-save run through the hooks. m_currentNameIndex is shared: the dialog commands set it, and
 * applyLine reads and updates it. runDialog is a replaceable function that runs the window; by
 * default it calls exec().
 */
#include "namecommands.h"

#include "availability.h"
#include "editwindows.h"
#include "frmaddline.h"
#include "frmmove.h"
#include "gridcontrol.h"
#include "namelines.h"
#include "plannerview.h"

namespace yw {

NameCommands::NameCommands(Context &context, PlannerView &view, QWidget *parent, NameCommandHooks hooks)
    : runDialog([](QDialog &window) { window.exec(); }),
      m_context(context), m_view(view), m_parent(parent), m_hooks(std::move(hooks))
{
}

// The previous help topic is saved and put back once the dialog returns. Re-enabling is left to
// afterModal, so the caller can apply the result first.
void NameCommands::openModal(QDialog &window, int helpTopic)
{
    m_view.GridSide->setEnabled(false);
    m_hooks.hideFloatingToolbars();
    const int previousTopic = m_context.state.helpContextId;
    m_context.state.helpContextId = helpTopic;
    CentreRight(&window);
    runDialog(window);
    m_context.state.helpContextId = previousTopic;
}

void NameCommands::afterModal()
{
    m_view.GridSide->setEnabled(true);
    m_view.picCapture->setFocus();
    m_hooks.restoreFloatingToolbars();
}

// Mode 'A' adds a line and 'C' changes the current one, so 'C' needs at least one name. The
// current index is -1 when the planner is empty.
void NameCommands::ShowNameLineDialog(char mode)
{
    Planner &planner = m_context.planner;
    if (!m_context.state.updateable || (mode == 'C' && planner.nameCount() == 0))
        return;
    m_context.state.dialogMode = QString(QLatin1Char(mode));
    m_currentNameIndex = planner.nameCount() > 0 ? m_view.currentName() : -1;
    const NameLine edited = mode == 'C' ? planner.nameLines.at(m_currentNameIndex) : NameLine();

    frmAddLine window(planner, m_context.state.calendar, m_context.messenger, m_context.clock, mode,
                      m_currentNameIndex, edited, m_parent);
    // The window can add lines while it stays open. Each one sets dialogMode to "A", so a final
    // accept from a window opened in 'C' mode is then inserted as a new line instead of replacing
    // the edited one.
    window.applyLine = [this](const AcceptedNameLine &accepted) {
        m_context.state.dialogMode = QStringLiteral("A");
        applyLine(accepted, 'A');
    };
    QObject::connect(&window, &frmAddLine::helpRequested, &window, [this](int topic) { m_hooks.showHelp(topic); });
    openModal(window, 70);
    // The employee-type descriptions are written back only when a line was accepted.
    if (window.LineAccepted()) {
        const std::array<QString, 4> types = window.typeDescriptions();
        for (int i = 0; i < 4; ++i)
            planner.employeeTypeDescriptions[size_t(i)] = types[size_t(i)];
        applyLine(window.accepted(), m_context.state.dialogMode == QLatin1String("C") ? 'C' : 'A');
    }
    afterModal();
}

// A new line goes after the current one, or at 0 when the planner was empty. For example, with
// current index 2 it is inserted at 3, and the index InsertNameLine returns becomes the current
// one. Events are suppressed only while the planner and grid change. Row handling, status and
// saving run after that.
void NameCommands::applyLine(const AcceptedNameLine &accepted, char mode)
{
    Planner &planner = m_context.planner;
    const bool hadNames = planner.nameCount() > 0;
    m_hooks.setBusy(true);
    {
        SuppressEventsScope suppress(m_context.state);
        if (mode == 'A') {
            const int at = hadNames ? m_currentNameIndex + 1 : 0;
            m_currentNameIndex = InsertNameLine(planner, at, accepted.line);
            if (accepted.datesChanged)
                MarkAvailability(planner, m_currentNameIndex, m_context.state.calendar);
            m_view.nameLineInserted(m_currentNameIndex);
            m_hooks.resetUndo();
        } else {
            planner.nameLines[m_currentNameIndex] = accepted.line;
            if (accepted.datesChanged) {
                MarkAvailability(planner, m_currentNameIndex, m_context.state.calendar);
                // The undo list may hold codes of the cells just rewritten.
                m_hooks.resetUndo();
            }
            m_view.nameLineChanged(m_currentNameIndex);
        }
        m_view.Grid->refresh();
    }
    m_view.currentRowHandling();
    m_hooks.updateStatusBar();
    m_hooks.setBusy(false);
    m_hooks.saveAfterChange();
    // The menus are re-enabled only when the first name is added.
    if (!hadNames)
        m_hooks.menuItemsEnable();
}

void NameCommands::DeleteNameLine()
{
    Planner &planner = m_context.planner;
    if (!m_context.state.updateable || planner.nameCount() == 0)
        return;
    m_currentNameIndex = m_view.currentName();
    m_view.GridSide->setEnabled(false);
    const NameLine &line = planner.nameLines.at(m_currentNameIndex);
    const QString who = line.name.trimmed() + QStringLiteral(" (") + line.group.trimmed() + QLatin1Char(')');
    // The confirmation shows the trimmed name followed by the group in parentheses. The side grid
    // is re-enabled on both the refusal path and the delete path.
    if (m_context.showMessage(10, who) != AnswerYes) {
        m_view.GridSide->setEnabled(true);
        return;
    }
    yw::DeleteNameLine(planner, m_currentNameIndex);
    m_context.state.dialogMode = QStringLiteral("D");
    m_view.nameLineRemoved(m_currentNameIndex);
    m_hooks.updateStatusBar();
    m_hooks.resetUndo();
    m_hooks.saveAfterChange();
    m_view.GridSide->setEnabled(true);
    // Removing the last name changes which menu items apply.
    if (planner.nameCount() == 0)
        m_hooks.menuItemsEnable();
}

void NameCommands::MoveNameLine()
{
    Planner &planner = m_context.planner;
    if (!m_context.state.updateable || planner.nameCount() == 0)
        return;
    m_currentNameIndex = m_view.currentName();
    frmMove window(planner, m_currentNameIndex, m_parent);
    QObject::connect(&window, &frmMove::helpRequested, &window, [this](int topic) { m_hooks.showHelp(topic); });
    openModal(window, 80);
    const int from = m_currentNameIndex;
    const int to = window.MoveTarget();
    // MoveTarget() returns the starting index when nothing is moved, and then the planner is left
    // untouched.
    if (to != from) {
        m_hooks.setBusy(true);
        yw::MoveNameLine(planner, from, to);
        m_view.nameLineMoved(to);
        m_hooks.resetUndo();
        m_view.currentRowHandling();
        m_hooks.updateStatusBar();
        m_hooks.setBusy(false);
        m_hooks.saveAfterChange();
    }
    afterModal();
}

} // namespace yw
