#pragma once
// Sharing one planner file between running programs: the program that opens
// it first holds it for writing (PlannerHold); any other gets it for viewing
// only and polls until the file is released.

#include "fileaccess.h"
#include "windowtimer.h"

#include <QString>

namespace yw {

class StorageSession;

// The 10 000 ms poll (on and off through StorageHooks::sharePollRunning).
class SharePoll : public WindowTimer {
public:
    static constexpr int IntervalMs = 10000;

    explicit SharePoll(StorageSession &session);

    // While another program holds the planner: follow it. When the file
    // changed on disk (identity, size, time or content) since this program
    // read it, it is read again and put in place (plannerReloaded, then
    // "Planner updated by NAME." on the status bar); a file that is not a
    // whole, sound planner is never put in place, and is tried again at the
    // next tick. Once it is released: take it (Updateable) and report
    // editingAllowed. A file rewritten since it was read here is read again
    // first, as opening it would (plannerReloaded), so this program never
    // writes over the other's work.
    void tick();

    // F10 on the holder: this program let the planner go and only views it.
    // The poll does not take it back; it watches for another program taking
    // it, after which this program is an ordinary viewer again.
    void startReleased();
    bool isReleased() const { return m_released; }
    // F10 on a viewer: take the planner now if no other program holds it
    // (polling on when one does).
    void takeOver();

private:
    friend void ClaimPlannerFile(StorageSession &session, const QString &path);

    enum class Follow { Unchanged, Reloaded, Unreadable };
    // Reads the file again when it changed since the planner was read or saved.
    Follow follow(const QString &path);
    void followHolder(const QString &path, const QString &who);

    StorageSession &m_session;
    bool m_released = false;
    // The file as this program last looked at it: the stamp the planner was
    // read or saved with (plannerStamp at the time) and its content's digest.
    FileStamp m_seenStamp;
    QByteArray m_seenDigest;
    FileStamp m_unreadableStamp;   // said once per version of the file that could not be read
};

// Holds path for this program (releasing any planner held so far): Updateable
// and the poll stopped; when another program holds it, a read-only view with
// the poll running. The temporary file is never held and always updateable.
void ClaimPlannerFile(StorageSession &session, const QString &path);

// At exit or F10: lets the planner go, so others may take it.
void ReleasePlannerFile(StorageSession &session);

// "Read only: in use by NAME on HOST" (or "… by another program") for the
// planner this program views; empty while it may edit it.
QString ReadOnlyStatus(StorageSession &session);

} // namespace yw
