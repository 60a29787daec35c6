#include "sharecommands.h"

#include "commandhost.h"
#include "context.h"
#include "fileaccess.h"
#include "filecommands.h"
#include "filepaths.h"
#include "plannerhold.h"
#include "saving.h"
#include "sharing.h"
#include "storagesession.h"

namespace yw {

void ShareCommands::ToggleHold()
{
    Context &c = m_host.context();
    StorageSession &session = m_host.session();
    if (IsTempFile(c.paths, c.state.currentFilePath))
        return;
    if (c.state.updateable) {
        // The holder lets the planner go and becomes a viewer, saving first.
        if (!FileCommands(m_host).SaveBefore(QStringLiteral("Save before releasing the planner")))
            return;
        // It stays released (the poll does not take it back) until F10 here
        // or another program takes it; the status bar says which.
        ReleasePlannerFile(session);
        c.state.updateable = false;
        session.sharePoll.startReleased();
        m_host.setSelectionPanel(QStringLiteral("Planner released: other programs may now edit it."));
    } else {
        // A viewer clears another program's hold only when the user knows
        // whose work may be lost, and only the mark this user may clear.
        const PlannerHolder holder = HolderOf(c.state.currentFilePath, &session.hold);
        if (holder.held && holder.kind == PlannerHolder::Kind::LinkRefused) {
            m_host.setSelectionPanel(QStringLiteral("Read only: ") + holder.describe());
            return;
        }
        if (holder.held) {
            QString who = holder.describe();
            // A holder that no longer runs has no "since": the text says why the mark stays.
            if (holder.owner && holder.owner->since.isValid() && holder.kind != PlannerHolder::Kind::Marked)
                who += QStringLiteral(" since ")
                       + holder.owner->since.toLocalTime().toString(QStringLiteral("d MMMM yyyy hh:mm"));
            m_host.hideFloatingToolbars();
            int answer = c.showMessage(102, who);
            if (answer == AnswerYes && !ClearHold(c.state.currentFilePath, holder)) {
                // Only the file's owner can: a copy this user can hold instead.
                answer = c.showMessage(111, holder.fileOwner.isEmpty() ? QStringLiteral("its owner") : holder.fileOwner);
                if (answer == AnswerYes)
                    yw::FileSaveAs(session);
                answer = AnswerNo;
            }
            m_host.restoreFloatingToolbars();
            if (answer != AnswerYes) {
                m_host.setTitleBar();
                m_host.updateShareStatus();
                m_host.menuItemsEnable();
                return;
            }
        }
        session.sharePoll.takeOver();
    }
    m_host.updateShareStatus();
    m_host.menuItemsEnable();
}

void ShareCommands::KeepReadOnly()
{
    Context &c = m_host.context();
    StorageSession &session = m_host.session();
    // The planner stays marked in use, but by nobody: this program only views
    // it. The mark goes on the real file, never through a link.
    const QString real = session.hold.holds(c.state.currentFilePath) ? session.hold.realPath()
                                                                     : RealWritePath(c.state.currentFilePath);
    if (session.hold.holds(c.state.currentFilePath))
        session.hold.abandon();
    if (!real.isEmpty())
        SetReadOnly(real);
    c.state.updateable = false;
    m_host.updateShareStatus();
    m_host.menuItemsEnable();
}

} // namespace yw
