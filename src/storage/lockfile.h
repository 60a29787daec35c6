#pragma once
// The lock file beside a held planner (".~lock.team.yrw#"): who holds the
// planner, where that program runs, and how another program tells whether it
// still runs. A process id means something only in its own PID namespace of
// its own running kernel, so the lock records both; a program elsewhere (on
// another computer, in a container) judges by the heartbeat instead: the
// holder touches its lock file while it runs. A lock nobody can judge is
// taken for live.

#include "safepath.h"

#include <QByteArray>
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
    QString boot;              // the running kernel's boot id
    QString pidNamespace;      // "pid:[4026531836]"
    qint64 started = 0;        // the process's start, in clock ticks after boot
    int heartbeatSeconds = 0;  // how often the holder touches its lock; 0: it does not
    QDateTime lastBeat;        // when it last did (the lock file's time)

    // "NAME on HOST".
    QString describe() const;
};

// The holder touches its lock file this often.
constexpr int LockHeartbeatSeconds = 60;
// A lock whose heartbeat is this much older than it should be is stale:
// generous, since clocks of computers sharing a folder differ.
int StaleAfterSeconds(int heartbeatSeconds);

// The content of a lock file made by this process.
QByteArray LockContent();
std::optional<LockOwner> ParseLock(const QByteArray &content);

enum class LockState {
    Live,      // its program runs
    Stale,     // its program no longer runs
    Unknown,   // nothing here can tell
};

LockState JudgeLock(const LockOwner &owner, const QDateTime &now);

// The lock file's name for a planner's file name.
QByteArray LockName(const QByteArray &plannerName);

// A lock file as read in a folder, without following a link or waiting on a
// pipe: anything but a small regular file is no lock this program made.
struct LockReading {
    bool present = false;
    bool regular = false;
    FileIdentity identity;           // of what is at the name
    QByteArray content;
    std::optional<LockOwner> owner;  // when it parses
};
LockReading ReadLockAt(int folder, const QByteArray &name);

// Removes the lock file at name when it is still the one judged (its file
// number and content), without ever removing one made meanwhile. True when
// it is gone.
bool RemoveLockAt(int folder, const QByteArray &name, const LockReading &judged);

} // namespace yw
