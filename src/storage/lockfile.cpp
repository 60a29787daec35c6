/*
 * Writes, reads, judges and removes the lock file that marks a held planner. LockContent records
 * this process as key=value lines, ParseLock reads them back, and ReadLockAt adds the file's time
 * as the last heartbeat. JudgeLock then checks the process directly when the boot id and PID
 * namespace match this process, and otherwise falls back on the heartbeat's age. RemoveLockAt
 * deletes a lock only while it is still identical to the reading it was judged from. This
 * process's identity is cached per pid, so a forked child looks itself up again.
 */
#include "lockfile.h"

#include "fileaccess.h"
#include "partialfiles.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace yw {

namespace {

constexpr qint64 MaxLockSize = 4096;

QString UserName()
{
    if (const passwd *pw = ::getpwuid(::getuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return QString::fromLocal8Bit(qgetenv("USER"));
}

QString HostName()
{
    // The buffer is zeroed and handed over with one byte to spare, so the name ends in a NUL even
    // when gethostname truncates it.
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return QString::fromLocal8Bit(name);
}

QString FirstLineOf(const char *path)
{
    QByteArray text;
    ReadFileStart(QString::fromLatin1(path), 256, text);
    return QString::fromLatin1(text).section(QLatin1Char('\n'), 0, 0).trimmed();
}

QString LinkText(const char *path)
{
    char target[256] = {};
    // readlink adds no terminating NUL, so the text is taken by the returned length. The result is
    // an empty string when the link cannot be read.
    const ssize_t size = ::readlink(path, target, sizeof target - 1);
    return size > 0 ? QString::fromLatin1(target, size) : QString();
}

// Field 22 of /proc/PID/stat: the start in clock ticks after boot; 0 when
// it cannot be read (no such process here, or no /proc).
qint64 StartOf(qint64 pid)
{
    QByteArray stat;
    if (!ReadFileStart(QStringLiteral("/proc/%1/stat").arg(pid), 1024, stat))
        return 0;
    // The command name may hold spaces and parentheses: fields count after its last ')'.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return 0;
    // Skipping ") " makes fields[0] the third field (the state), so fields[19] is field 22.
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    return fields.size() > 19 ? fields[19].toLongLong() : 0;
}

struct ThisProcess {
    pid_t pid = ::getpid();
    QString boot = FirstLineOf("/proc/sys/kernel/random/boot_id");
    QString pidNamespace = LinkText("/proc/self/ns/pid");
    qint64 started = StartOf(pid);
};

// Looked up once per process: a forked child is a process of its own.
const ThisProcess &Me()
{
    static ThisProcess me;
    if (me.pid != ::getpid())
        me = ThisProcess();
    return me;
}

// The process of that id and start runs in this namespace.
bool ProcessRuns(qint64 pid, qint64 started)
{
    if (pid <= 0)
        return false;
    // Signal 0 only probes; success or EPERM means a process of that id exists.
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return false;   // EPERM: it runs under another user
    const qint64 now = StartOf(pid);
    // A reused id is another process; without /proc the id alone must do.
    return started == 0 || now == 0 || now == started;
}

} // namespace

QString LockOwner::describe() const
{
    return (user.isEmpty() ? QStringLiteral("another user") : user) + QStringLiteral(" on ") + host;
}

int StaleAfterSeconds(int heartbeatSeconds)
{
    // At least ten minutes: a 60-second heartbeat gives max(600, 300) = 600, a 300-second one
    // gives 1500.
    return qMax(10 * 60, 5 * heartbeatSeconds);
}

QByteArray LockContent()
{
    const ThisProcess &me = Me();
    return "user=" + UserName().toUtf8() + "\nhost=" + HostName().toUtf8() + "\npid="
           + QByteArray::number(qint64(::getpid())) + "\nsince="
           + QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + "\nboot=" + me.boot.toUtf8()
           + "\npidns=" + me.pidNamespace.toUtf8() + "\nstarted=" + QByteArray::number(me.started)
           + "\nheartbeat=" + QByteArray::number(LockHeartbeatSeconds) + "\n";
}

std::optional<LockOwner> ParseLock(const QByteArray &content)
{
    LockOwner owner;
    bool hasPid = false;
    // Lines without "=" and unknown keys are skipped; a repeated key keeps its last value.
    for (const QByteArray &line : content.split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq);
        const QString value = QString::fromUtf8(line.mid(eq + 1)).trimmed();
        if (key == "user")
            owner.user = value;
        else if (key == "host")
            owner.host = value;
        else if (key == "pid")
            owner.pid = value.toLongLong(&hasPid);
        else if (key == "since")
            owner.since = QDateTime::fromString(value, Qt::ISODateWithMs);
        else if (key == "boot")
            owner.boot = value;
        else if (key == "pidns")
            owner.pidNamespace = value;
        else if (key == "started")
            owner.started = value.toLongLong();
        else if (key == "heartbeat")
            owner.heartbeatSeconds = qBound(0, value.toInt(), 24 * 3600);
    }
    // A missing or non-numeric pid, or an empty host, rejects the whole content.
    if (!hasPid || owner.host.isEmpty())
        return std::nullopt;
    return owner;
}

LockState JudgeLock(const LockOwner &owner, const QDateTime &now)
{
    const ThisProcess &me = Me();
    // Only here does the process id name the holder.
    if (!owner.boot.isEmpty() && owner.boot == me.boot && !owner.pidNamespace.isEmpty()
        && owner.pidNamespace == me.pidNamespace)
        return ProcessRuns(owner.pid, owner.started) ? LockState::Live : LockState::Stale;
    // A lastBeat ahead of now gives a negative age and counts as live.
    if (owner.heartbeatSeconds > 0 && owner.lastBeat.isValid())
        return owner.lastBeat.secsTo(now) > StaleAfterSeconds(owner.heartbeatSeconds) ? LockState::Stale
                                                                                        : LockState::Live;
    return LockState::Unknown;
}

QByteArray LockName(const QByteArray &plannerName)
{
    return ".~lock." + plannerName + '#';
}

LockReading ReadLockAt(int folder, const QByteArray &name)
{
    LockReading lock;
    struct stat info {};
    if (::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return lock;
    lock.present = true;
    lock.identity = FileIdentity::of(info);
    // Present but not judged: a link, folder, pipe or oversized file leaves regular false and no
    // owner.
    if (!S_ISREG(info.st_mode) || info.st_size > MaxLockSize)
        return lock;
    // O_NOFOLLOW and O_NONBLOCK keep a link swapped in from being followed and a pipe from
    // blocking the open.
    const int fd = ::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return lock;
    struct stat opened {};
    // The opened file must be the one stat saw; if the name was replaced in between, nothing is
    // read.
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && FileIdentity::of(opened) == lock.identity) {
        lock.content.resize(MaxLockSize);
        // A single read of at most MaxLockSize bytes; a failed read (-1) leaves empty content and
        // regular false.
        const ssize_t got = ::read(fd, lock.content.data(), size_t(MaxLockSize));
        lock.content.resize(got > 0 ? got : 0);
        lock.regular = got >= 0;
        lock.owner = lock.regular ? ParseLock(lock.content) : std::nullopt;
        if (lock.owner)
            lock.owner->lastBeat = QDateTime::fromSecsSinceEpoch(opened.st_mtim.tv_sec, Qt::UTC);
    }
    ::close(fd);
    return lock;
}

bool RemoveLockAt(int folder, const QByteArray &name, const LockReading &judged)
{
    // Moved aside first, so what is removed is exactly what was moved.
    const QByteArray aside = PartialFileName(name);
    // ENOENT means the lock is already gone, which counts as removed. Any other rename error
    // leaves it in place and returns false.
    if (::renameat(folder, name.constData(), folder, aside.constData()) != 0)
        return errno == ENOENT;
    const LockReading moved = ReadLockAt(folder, aside);
    const bool same = moved.identity.sameNumber(judged.identity) && moved.regular == judged.regular
                      && moved.content == judged.content;
    // A lock made since it was judged goes back, unless yet another took its place.
    if (!same)
        (void)!::linkat(folder, aside.constData(), folder, name.constData(), 0);
    ::unlinkat(folder, aside.constData(), 0);
    return same;
}

} // namespace yw
