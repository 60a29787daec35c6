#pragma once
// A program that holds a planner and is then killed (SIGKILL), as a crash or
// a power cut ends one: its lock file and the read-only mark stay behind.

#include "fileaccess.h"
#include "plannerhold.h"

#include <QFile>
#include <QString>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace yw::test {

// A process id that surely no longer runs.
inline qint64 DeadPid()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// False when the program could not hold the planner, or did not leave its
// lock file and its mark behind.
inline bool HoldAndDie(const QString &path)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        PlannerHold hold;
        const char held = hold.claim(path) == PlannerHold::Claim::Held ? 'h' : 'v';
        (void)!::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    const bool reported = ::read(ready[0], &held, 1) == 1;
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    return reported && held == 'h' && QFile::exists(LockFilePath(path)) && ReadOnlyAttributeSet(path);
}

} // namespace yw::test
