#include "sharing.h"

#include "filepaths.h"
#include "storagesession.h"

namespace yw {

SharePoll::SharePoll(StorageSession &session)
    : WindowTimer(session.hooks.sharePollRunning), m_session(session)
{
}

void SharePoll::tick()
{
    if (!isRunning())
        return;
    const QString path = m_session.context.state.currentFilePath;
    if (ReadOnlyAttributeSet(path))
        return;
    stop();
    if (m_session.plannerStamp.valid && FileStamp::of(path) != m_session.plannerStamp) {
        Notify(m_session.hooks.heldFileChanged);
        return;
    }
    m_session.context.state.updateable = true;
    SetReadOnly(path);
    Notify(m_session.hooks.editingAllowed);
}

void ClaimPlannerFile(StorageSession &session, const QString &path)
{
    RunState &state = session.context.state;
    if (!ReadOnlyAttributeSet(path)) {
        state.updateable = true;
        if (!IsTempFile(session.context.paths, path))
            SetReadOnly(path);
        session.sharePoll.stop();
    } else {
        state.updateable = false;
        session.sharePoll.start();
    }
}

void ReleasePlannerFile(StorageSession &session)
{
    const RunState &state = session.context.state;
    if (state.updateable && !state.currentFilePath.isEmpty())
        ClearReadOnly(state.currentFilePath);
}

} // namespace yw
