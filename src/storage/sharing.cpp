#include "sharing.h"

#include "filepaths.h"
#include "opening.h"
#include "plannerfile.h"
#include "storagesession.h"
#include "tempcopy.h"

#include <QCryptographicHash>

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
    const PlannerHolder holder = HolderOf(path, &s.hold);
    if (holder.held) {
        m_released = false;   // taken by another program since F10 released it
        ShowShareStatus(s);   // the holder may have changed
        followHolder(path, holder.owner && !holder.owner->user.isEmpty() ? holder.owner->user
                                                                         : QStringLiteral("another program"));
        return;
    }
    if (m_released) {
        // Released with F10: it stays released until F10 or another program
        // takes it, and shows what another program saved meanwhile.
        followHolder(path, QStringLiteral("another program"));
        return;
    }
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

void SharePoll::followHolder(const QString &path, const QString &who)
{
    StorageSession &s = m_session;
    switch (follow(path)) {
    case Follow::Unchanged:
        return;
    case Follow::Reloaded:
        Notify(s.hooks.plannerReloaded);
        Notify(s.hooks.saveStatus, QStringLiteral("Planner updated by %1.").arg(who));
        return;
    case Follow::Unreadable:
        Notify(s.hooks.saveStatus, QStringLiteral("Planner changed by %1 but not readable yet: "
                                                  "showing the version read before.").arg(who));
        return;
    }
}

SharePoll::Follow SharePoll::follow(const QString &path)
{
    StorageSession &s = m_session;
    const FileStamp now = FileStamp::of(path);
    QByteArray content;
    if (!now.valid || !ReadWholeFile(path, MaxPlannerFileSize, content))
        return Follow::Unchanged;   // gone or unreadable for now: the view stays as it is
    const QByteArray digest = QCryptographicHash::hash(content, QCryptographicHash::Sha256);
    // Read or saved here since the last look: the file as it is now is what
    // was read, unless it moved on meanwhile.
    if (m_seenStamp != s.plannerStamp || m_seenDigest.isEmpty()) {
        if (now == s.plannerStamp) {
            m_seenStamp = now;
            m_seenDigest = digest;
            return Follow::Unchanged;
        }
    } else if (digest == m_seenDigest) {
        // Touched or rewritten with the same content.
        s.plannerStamp = m_seenStamp = now;
        return Follow::Unchanged;
    }
    // A half-written or damaged file, or one changing while it was read,
    // never replaces what this program shows.
    Planner read;
    if (FileStamp::of(path) != now || ReadCheckedPlanner(content, s.context.clock.today(), read) != PlannerOk) {
        if (now == m_unreadableStamp)
            return Follow::Unchanged;
        m_unreadableStamp = now;
        return Follow::Unreadable;
    }
    s.context.planner = std::move(read);
    s.context.state.changed = false;
    s.plannerStamp = m_seenStamp = now;
    m_seenDigest = digest;
    m_unreadableStamp = {};
    if (!IsTempFile(s.context.paths, path))
        RefreshTempCopy(s.context.paths, content);
    return Follow::Reloaded;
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
