#pragma once
// This program's hold on a planner file. Other programs test the file's
// read-only attribute, so the hold sets it; but only a file's owner may
// change its mode and some network mounts ignore modes, so every claim also
// creates a lock file beside the planner, exclusively, which settles two
// programs claiming at the same moment and says who holds the planner.

#include <QDateTime>
#include <QString>

#include <optional>

namespace yw {

// Who made a lock file.
struct LockOwner {
    QString user;
    QString host;
    qint64 pid = 0;
    QDateTime since;

    // "NAME on HOST".
    QString describe() const;
};

// The lock file beside a planner: for "team.yrw", ".~lock.team.yrw#".
QString LockFilePath(const QString &plannerPath);

// The owner of the planner's lock file while it is live. A lock file of a
// process of this host that no longer runs is stale: it is removed and
// nothing is returned. An unreadable lock file counts as live, owner unknown.
std::optional<LockOwner> LiveLockOwner(const QString &plannerPath, bool *present = nullptr);

// Whether a planner is held by a program other than the one holding `own`
// (the read-only attribute set, or a live lock file), and by whom when its
// lock file says so.
struct PlannerHolder {
    bool held = false;
    std::optional<LockOwner> owner;

    // "in use by NAME on HOST" or "in use by another program".
    QString describe() const;
};

class PlannerHold;

// Clears another program's hold, at the user's word: its lock file removed
// and the read-only attribute cleared.
void ClearHold(const QString &plannerPath);

PlannerHolder HolderOf(const QString &plannerPath, const PlannerHold *own = nullptr);

class PlannerHold {
public:
    enum class Claim {
        Held,           // this program holds the planner
        HeldElsewhere,  // another program does
        Failed,         // nothing can mark it held (no lock file, no attribute)
    };

    PlannerHold() = default;
    ~PlannerHold();   // does not release: a hold outlives its object only by release()
    PlannerHold(const PlannerHold &) = delete;
    PlannerHold &operator=(const PlannerHold &) = delete;
    PlannerHold(PlannerHold &&other) noexcept;
    PlannerHold &operator=(PlannerHold &&other) noexcept;

    // Takes path for this program: the lock file first (a stale one is
    // replaced), then, unless another program already set it, the read-only
    // attribute. A file that does not exist yet is held by its lock file
    // until keep() after it has been written. Releases any other planner held so far.
    Claim claim(const QString &path);
    // After the file was rewritten: the attribute set again (a new file
    // takes it for the first time). False when nothing holds it any more.
    bool keep();
    // Gives back exactly the write bits the claim took and removes the lock
    // file this program made.
    void release();
    // Lets the file go without touching its attribute (removes the lock file).
    void abandon();

    bool holds(const QString &path) const { return !m_path.isEmpty() && m_path == path; }
    bool isHolding() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    bool hasLockFile() const { return m_lockMade; }

private:
    void removeLockFile();

    QString m_path;
    int m_takenBits = 0;       // write bits the attribute took away
    bool m_attributeSet = false;
    bool m_lockMade = false;
    QByteArray m_lockContent;  // what this program wrote into its lock file
};

} // namespace yw
