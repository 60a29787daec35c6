#pragma once
// This program's hold on a planner file. Other programs test the file's
// read-only attribute, so the hold sets it; but only a file's owner may
// change its mode and some network mounts ignore modes, so every claim also
// creates a lock file beside the planner, exclusively, which settles two
// programs claiming at the same moment and says who holds the planner.
// Both belong to the planner's real file, whatever path (or link) reaches
// it, and the hold remembers which file it holds: a save replaces the
// planner only while that file is still at its path.

#include "fileaccess.h"
#include "lockfile.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace yw {

// The lock file beside a planner: for "team.yrw", ".~lock.team.yrw#", in
// the folder of the planner's real file.
QString LockFilePath(const QString &plannerPath);

// The owner of the planner's lock file while it is live or cannot be judged;
// nothing for a stale lock or none. Changes nothing.
std::optional<LockOwner> LiveLockOwner(const QString &plannerPath, bool *present = nullptr);

// Whether a planner is held by a program other than the one holding `own`,
// and why this program cannot take it.
struct PlannerHolder {
    enum class Kind {
        Free,             // nothing stands in the way
        Live,             // a live program's lock file
        Unjudged,         // a lock file of a program elsewhere that nothing here can judge
        BadLock,          // something at the lock file's name that is no lock file
        Marked,           // read-only, with no live lock: left by a program that stopped, or set by hand
        LinkRefused,      // reached through a link this program never writes through
    };

    bool held = false;
    Kind kind = Kind::Free;
    std::optional<LockOwner> owner;   // the lock file's maker (also a stale one, for Marked)
    QString lockName;                 // the lock file's name
    LockReading lock;                 // what was at the lock file's name
    QString fileOwner;                // for Marked: the account that owns the planner file
    bool markClearable = true;        // for Marked: this user may clear the mark
    QString reason;                   // for LinkRefused: why

    // "in use by NAME on HOST", "marked read-only, though no program holds it", ...
    QString describe() const;
};

class PlannerHold;

PlannerHolder HolderOf(const QString &plannerPath, const PlannerHold *own = nullptr);

// Clears another program's hold, at the user's word, as it was judged: the
// read-only mark first, then the lock file judged (never one made since).
// False, with nothing changed, when the mark stays: only the file's owner
// may clear it.
bool ClearHold(const QString &plannerPath, const PlannerHolder &judged);

class PlannerHold {
public:
    enum class Claim {
        Held,           // this program holds the planner
        HeldElsewhere,  // another program does, or a mark this user cannot clear
        Failed,         // nothing can mark it held (no lock file, no attribute), or it cannot be written
    };

    PlannerHold() = default;
    ~PlannerHold();   // does not release: a hold outlives its object only by release()
    PlannerHold(const PlannerHold &) = delete;
    PlannerHold &operator=(const PlannerHold &) = delete;
    PlannerHold(PlannerHold &&other) noexcept;
    PlannerHold &operator=(PlannerHold &&other) noexcept;

    // Takes path for this program: the lock file first (a stale one is
    // replaced, once the read-only mark its program left is cleared), then,
    // unless another program already set it, the read-only attribute. A file
    // that does not exist yet is held by its lock file until it is written.
    // Releases any other planner held so far. A held planner's stale partial
    // files are removed.
    Claim claim(const QString &path);
    // Writes content over the held planner: only while the file at its path
    // is the one held (none for a planner not written yet), then holds the
    // new file (keep). Refused when nothing is held.
    WriteResult write(const QByteArray &content, ReplaceOutcome *outcome = nullptr);
    // After the file was rewritten: the attribute set again (a new file
    // takes it for the first time). False when nothing holds it any more.
    bool keep();
    // Gives back exactly the write bits the claim took and removes the lock
    // file this program made.
    void release();
    // Lets the file go without touching its attribute (removes the lock file).
    void abandon();
    // Touches the lock file, so programs elsewhere see this one still runs.
    // False when the lock file is no longer this program's.
    bool heartbeat();

    // The planner held is path's file (the same path, or another reaching it).
    bool holds(const QString &path) const;
    bool isHolding() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    // The held file's real path (links resolved).
    QString realPath() const { return m_realPath; }
    bool hasLockFile() const { return m_lockMade; }

private:
    void removeLockFile();

    QString m_path;
    QString m_realPath;
    FileIdentity m_file;       // the file held; not valid before it is first written
    int m_takenBits = 0;       // write bits the attribute took away
    bool m_attributeSet = false;
    bool m_lockMade = false;
    LockReading m_lock;        // the lock file this program made, as made
};

} // namespace yw
