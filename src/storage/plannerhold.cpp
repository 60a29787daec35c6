#include "plannerhold.h"

#include "fileaccess.h"
#include "filepaths.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace yw {

namespace {

QString UserName()
{
    if (const passwd *pw = ::getpwuid(::getuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return QString::fromLocal8Bit(qgetenv("USER"));
}

QString HostName()
{
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return QString::fromLocal8Bit(name);
}

// One "key=value" line each: user, host, pid, since (ISO time, UTC).
QByteArray LockContent()
{
    return "user=" + UserName().toUtf8() + "\nhost=" + HostName().toUtf8() + "\npid="
           + QByteArray::number(qint64(::getpid())) + "\nsince="
           + QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + "\n";
}

std::optional<LockOwner> ParseLock(const QByteArray &content)
{
    LockOwner owner;
    bool hasPid = false;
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
    }
    if (!hasPid || owner.host.isEmpty())
        return std::nullopt;
    return owner;
}

bool ProcessRuns(qint64 pid)
{
    if (pid <= 0)
        return false;
    // EPERM: it runs under another user.
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

QByteArray ReadLock(const QString &path, bool *present)
{
    QFile file(path);
    *present = file.exists();
    // A lock file is a few lines; anything longer is not one of ours.
    return file.open(QIODevice::ReadOnly) ? file.read(4096) : QByteArray();
}

} // namespace

QString LockOwner::describe() const
{
    return (user.isEmpty() ? QStringLiteral("another user") : user) + QStringLiteral(" on ") + host;
}

QString LockFilePath(const QString &plannerPath)
{
    const QFileInfo info(plannerPath);
    return info.absolutePath() + QStringLiteral("/.~lock.") + info.fileName() + QLatin1Char('#');
}

std::optional<LockOwner> LiveLockOwner(const QString &plannerPath, bool *present)
{
    bool exists = false;
    const QString lockPath = LockFilePath(plannerPath);
    const QByteArray content = ReadLock(lockPath, &exists);
    if (present)
        *present = exists;
    if (!exists)
        return std::nullopt;
    const std::optional<LockOwner> owner = ParseLock(content);
    if (owner && owner->host == HostName() && !ProcessRuns(owner->pid)) {
        FileSystem::current().remove(lockPath);
        if (present)
            *present = QFileInfo::exists(lockPath);
        return std::nullopt;
    }
    return owner;
}

QString PlannerHolder::describe() const
{
    return owner ? QStringLiteral("in use by ") + owner->describe()
                 : QStringLiteral("in use by another program");
}

PlannerHolder HolderOf(const QString &plannerPath, const PlannerHold *own)
{
    PlannerHolder holder;
    if (own && own->holds(plannerPath))
        return holder;
    bool lockPresent = false;
    holder.owner = LiveLockOwner(plannerPath, &lockPresent);
    const bool attribute = QFileInfo::exists(plannerPath) && ReadOnlyAttributeSet(plannerPath);
    holder.held = lockPresent || attribute;
    return holder;
}

void ClearHold(const QString &plannerPath)
{
    FileSystem::current().remove(LockFilePath(plannerPath));
    ClearReadOnly(plannerPath);
}

PlannerHold::~PlannerHold() = default;

PlannerHold::PlannerHold(PlannerHold &&other) noexcept
{
    *this = std::move(other);
}

PlannerHold &PlannerHold::operator=(PlannerHold &&other) noexcept
{
    if (this != &other) {
        m_path = std::exchange(other.m_path, QString());
        m_takenBits = std::exchange(other.m_takenBits, 0);
        m_attributeSet = std::exchange(other.m_attributeSet, false);
        m_lockMade = std::exchange(other.m_lockMade, false);
        m_lockContent = std::exchange(other.m_lockContent, QByteArray());
    }
    return *this;
}

PlannerHold::Claim PlannerHold::claim(const QString &path)
{
    if (holds(path))
        return Claim::Held;
    release();

    // The lock file settles a race: exactly one program creates it.
    const QString lockPath = LockFilePath(path);
    const QByteArray lockName = QFile::encodeName(lockPath);
    const QByteArray content = LockContent();
    bool lockMade = false;
    for (int attempt = 0; attempt < 2 && !lockMade; ++attempt) {
        const int fd = ::open(lockName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
            ::close(fd);
            if (!written) {
                ::unlink(lockName.constData());
                break;
            }
            lockMade = true;
        } else if (errno == EEXIST) {
            bool present = false;
            if (LiveLockOwner(path, &present) || present)
                return Claim::HeldElsewhere;   // live (or unreadable): another program's
        } else {
            break;   // a folder this user cannot write: the attribute alone holds it
        }
    }

    const bool exists = QFileInfo::exists(path);
    if (exists && ReadOnlyAttributeSet(path)) {
        // Another program holds it by its attribute alone, or left it set.
        if (lockMade)
            ::unlink(lockName.constData());
        return Claim::HeldElsewhere;
    }
    m_path = path;
    m_lockMade = lockMade;
    m_lockContent = lockMade ? content : QByteArray();
    if (exists && keep())
        return Claim::Held;
    if (!exists && lockMade)
        return Claim::Held;
    removeLockFile();
    m_path.clear();
    return Claim::Failed;
}

bool PlannerHold::keep()
{
    if (m_path.isEmpty())
        return false;
    if (m_attributeSet && ReadOnlyAttributeSet(m_path))
        return true;
    const int taken = SetReadOnly(m_path);
    if (taken >= 0) {
        // A rewrite keeps the mode without write bits: what the first claim
        // took is what release gives back.
        if (!m_attributeSet)
            m_takenBits = taken;
        m_attributeSet = true;
        return true;
    }
    m_attributeSet = false;
    return m_lockMade;
}

void PlannerHold::release()
{
    if (m_path.isEmpty())
        return;
    if (m_attributeSet)
        RestoreWriteBits(m_path, m_takenBits);
    abandon();
}

void PlannerHold::abandon()
{
    removeLockFile();
    m_path.clear();
    m_takenBits = 0;
    m_attributeSet = false;
}

void PlannerHold::removeLockFile()
{
    if (!m_lockMade)
        return;
    // Only the lock file this program wrote: one cleared meanwhile (F10 in
    // another program) and made again belongs to someone else now.
    const QString lockPath = LockFilePath(m_path);
    QFile file(lockPath);
    if (file.open(QIODevice::ReadOnly) && file.read(4096) == m_lockContent) {
        file.close();
        FileSystem::current().remove(lockPath);
    }
    m_lockMade = false;
    m_lockContent.clear();
}

} // namespace yw
