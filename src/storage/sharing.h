#pragma once
// Sharing one planner file between running programs: the program that opens
// it first marks it read-only and keeps it for writing; any other gets it for
// viewing only and polls until the file is released.

#include "windowtimer.h"

#include <QString>

namespace yw {

class StorageSession;

// The 10 000 ms poll (on and off through StorageHooks::sharePollRunning).
class SharePoll : public WindowTimer {
public:
    static constexpr int IntervalMs = 10000;

    explicit SharePoll(StorageSession &session);

    // While the planner's read-only attribute is set, nothing. Once it is
    // clear: take the file (Updateable, attribute set), stop and report
    // editingAllowed; the planner is not read again. A file rewritten since
    // it was read here is not taken (heldFileChanged): this program's copy is
    // out of date and saving it would overwrite the other program's work.
    void tick();

private:
    StorageSession &m_session;
};

// Attribute clear: Updateable, the file marked read-only (not the temporary
// file) and the poll stopped. Attribute set or unreadable: read-only view,
// poll running.
void ClaimPlannerFile(StorageSession &session, const QString &path);

// At exit: when this program holds the planner, clear its attribute so
// others may take it.
void ReleasePlannerFile(StorageSession &session);

} // namespace yw
