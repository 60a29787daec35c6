#include "sharing.h"

#include "filepaths.h"
#include "opening.h"
#include "plannerfile.h"
#include "storagesession.h"

namespace yw {

namespace {

void ShowShareStatus(StorageSession &session)
{
    Notify(session.hooks.shareStatus, ReadOnlyStatus(session));
}

} // namespace

SharePoll::SharePoll(StorageSession &session)
    : WindowTimer(session.hooks.sharePollRunning), m_session(session)
{
}

void SharePoll::tick()
{
    if (!isRunning())
        return;
    StorageSession &s = m_session;
    const QString path = s.context.state.currentFilePath;
    if (HolderOf(path, &s.hold).held) {
        m_released = false;   // taken by another program since F10 released it
        ShowShareStatus(s);   // the holder may have changed
        return;
    }
    if (m_released)
        return;   // released with F10: stays released until F10 or another program takes it
    stop();
    if (s.plannerStamp.valid && FileStamp::of(path) != s.plannerStamp) {
        // Saved by the other program meanwhile: this copy is out of date.
        if (OpenPlannerFile(s, path, true) != PlannerOk) {
            Notify(s.hooks.heldFileChanged);
            return;
        }
        Notify(s.hooks.plannerReloaded);
        if (!s.context.state.updateable)
            return;   // another viewer was quicker: still viewing, polling again
        Notify(s.hooks.saveStatus, QStringLiteral("Planner updated by another program: it can now be edited."));
        Notify(s.hooks.editingAllowed);
        return;
    }
    ClaimPlannerFile(s, path);
    if (s.context.state.updateable) {
        Notify(s.hooks.saveStatus, QStringLiteral("Planner can now be edited."));
        Notify(s.hooks.editingAllowed);
    }
}

void SharePoll::startReleased()
{
    m_released = true;
    start();
    ShowShareStatus(m_session);
}

void SharePoll::takeOver()
{
    m_released = false;
    start();
    tick();
}

void ClaimPlannerFile(StorageSession &session, const QString &path)
{
    RunState &state = session.context.state;
    bool held = true;   // the temporary file is this program's alone
    session.sharePoll.m_released = false;
    if (IsTempFile(session.context.paths, path))
        session.hold.release();
    else
        held = session.hold.claim(path) == PlannerHold::Claim::Held;
    state.updateable = held;
    if (held)
        session.sharePoll.stop();
    else
        session.sharePoll.start();
    ShowShareStatus(session);
}

void ReleasePlannerFile(StorageSession &session)
{
    session.hold.release();
}

QString ReadOnlyStatus(StorageSession &session)
{
    const RunState &state = session.context.state;
    if (state.updateable)
        return {};
    if (session.sharePoll.isReleased())
        return QStringLiteral("Released: other programs may edit the planner (F10 takes it back)");
    const PlannerHolder holder = HolderOf(state.currentFilePath, &session.hold);
    if (!holder.held)
        return QStringLiteral("Read only: this program cannot mark the planner file as in use");
    return QStringLiteral("Read only: ") + holder.describe();
}

} // namespace yw
