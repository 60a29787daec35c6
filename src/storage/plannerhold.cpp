#include "plannerhold.h"

#include "partialfiles.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace yw {

namespace {

constexpr mode_t WriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

bool MarkedReadOnly(const WritePlace &place)
{
    return place.exists() && (place.info().st_mode & WriteBits) == 0;
}

// Only a file's owner may change its mode (and the administrator, who is
// not counted on: a mark is cleared only by what its owner may do).
bool MayChangeMode(const WritePlace &place)
{
    return place.info().st_uid == ::geteuid();
}

QString AccountName(uid_t uid)
{
    if (const passwd *pw = ::getpwuid(uid))
        return QString::fromLocal8Bit(pw->pw_name);
    return QStringLiteral("user %1").arg(uid);
}

// The place of the planner's lock file; false when the planner's own place is refused.
bool PlannerPlace(const QString &path, WritePlace &place, QString *reason = nullptr)
{
    return FindWritePlace(path, place, reason) == PlaceResult::Found && place.name() != ".";
}

// Clears the mark a program that stopped left, where this user may; true
// when the planner is no longer read-only.
bool ClearMark(WritePlace &place)
{
    if (!MarkedReadOnly(place))
        return true;
    ClearReadOnly(place.path());
    place.refresh();
    return !MarkedReadOnly(place);
}

} // namespace

QString PlannerHolder::describe() const
{
    const QString who = owner ? owner->describe() : QStringLiteral("another program");
    switch (kind) {
    case Kind::Free:
    case Kind::Live:
        return QStringLiteral("in use by ") + who;
    case Kind::Unjudged:
        return QStringLiteral("in use by %1, as its lock file %2 says; this computer cannot tell whether "
                              "that program still runs").arg(who, lockName);
    case Kind::BadLock:
        return QStringLiteral("in use by another program, or so its lock file %1 claims: it is not a lock file "
                              "this program can read").arg(lockName);
    case Kind::Marked: {
        QString text = owner ? QStringLiteral("marked read-only by the program of %1, which no longer runs").arg(who)
                             : QStringLiteral("marked read-only, though no program holds it");
        if (!markClearable)
            text += QStringLiteral("; only %1, who owns the file, can clear the mark").arg(fileOwner);
        return text;
    }
    case Kind::LinkRefused:
        return QStringLiteral("opened through a link this program never writes through (%1); open the planner "
                              "file itself to edit it").arg(reason);
    }
    return {};
}

QString LockFilePath(const QString &plannerPath)
{
    WritePlace place;
    if (PlannerPlace(plannerPath, place))
        return place.folderPath() + QLatin1Char('/') + QFile::decodeName(LockName(place.name()));
    const qsizetype slash = plannerPath.lastIndexOf(QLatin1Char('/'));
    return plannerPath.left(slash + 1) + QFile::decodeName(LockName(QFile::encodeName(plannerPath.mid(slash + 1))));
}

std::optional<LockOwner> LiveLockOwner(const QString &plannerPath, bool *present)
{
    WritePlace place;
    const LockReading lock = PlannerPlace(plannerPath, place) ? ReadLockAt(place.folder(), LockName(place.name()))
                                                              : LockReading();
    if (present)
        *present = lock.present;
    if (!lock.owner || JudgeLock(*lock.owner, QDateTime::currentDateTimeUtc()) == LockState::Stale)
        return std::nullopt;
    return lock.owner;
}

PlannerHolder HolderOf(const QString &plannerPath, const PlannerHold *own)
{
    PlannerHolder holder;
    if (own && own->holds(plannerPath))
        return holder;
    WritePlace place;
    switch (FindWritePlace(plannerPath, place, &holder.reason)) {
    case PlaceResult::Found:
        holder.reason.clear();
        break;
    case PlaceResult::Refused:
        holder.held = true;
        holder.kind = PlannerHolder::Kind::LinkRefused;
        return holder;
    case PlaceResult::Missing:
        holder.reason.clear();
        return holder;
    }
    if (place.name() == ".")
        return holder;
    const QByteArray lockName = LockName(place.name());
    holder.lockName = QFile::decodeName(lockName);
    const LockReading lock = ReadLockAt(place.folder(), lockName);
    holder.lock = lock;
    holder.owner = lock.owner;
    if (lock.present) {
        holder.held = true;
        if (!lock.owner) {
            holder.kind = PlannerHolder::Kind::BadLock;
            return holder;
        }
        switch (JudgeLock(*lock.owner, QDateTime::currentDateTimeUtc())) {
        case LockState::Live: holder.kind = PlannerHolder::Kind::Live; return holder;
        case LockState::Unknown: holder.kind = PlannerHolder::Kind::Unjudged; return holder;
        case LockState::Stale: break;
        }
    }
    // No live lock: only a mark can stand in the way. The mark a stopped
    // program left is cleared by the next claim where this user may.
    holder.held = MarkedReadOnly(place) && (!lock.present || !MayChangeMode(place));
    if (holder.held) {
        holder.kind = PlannerHolder::Kind::Marked;
        holder.markClearable = MayChangeMode(place);
        holder.fileOwner = AccountName(place.info().st_uid);
    } else {
        holder.kind = PlannerHolder::Kind::Free;
    }
    return holder;
}

bool ClearHold(const QString &plannerPath, const PlannerHolder &judged)
{
    WritePlace place;
    if (!PlannerPlace(plannerPath, place))
        return false;
    if (!ClearMark(place))
        return false;   // a live holder keeps its lock file while the mark stays
    if (judged.lock.present)
        RemoveLockAt(place.folder(), LockName(place.name()), judged.lock);
    return true;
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
        m_realPath = std::exchange(other.m_realPath, QString());
        m_file = std::exchange(other.m_file, FileIdentity());
        m_takenBits = std::exchange(other.m_takenBits, 0);
        m_attributeSet = std::exchange(other.m_attributeSet, false);
        m_lockMade = std::exchange(other.m_lockMade, false);
        m_lock = std::exchange(other.m_lock, LockReading());
    }
    return *this;
}

bool PlannerHold::holds(const QString &path) const
{
    if (m_path.isEmpty() || path.isEmpty())
        return false;
    return m_path == path || RealWritePath(path) == m_realPath;
}

PlannerHold::Claim PlannerHold::claim(const QString &path)
{
    if (holds(path))
        return Claim::Held;
    release();

    WritePlace place;
    if (!PlannerPlace(path, place) || (place.exists() && !S_ISREG(place.info().st_mode)))
        return Claim::Failed;
    const QByteArray lockName = LockName(place.name());
    const QByteArray content = LockContent();

    // The lock file settles a race: exactly one program creates it.
    bool lockMade = false;
    for (int attempt = 0; attempt < 2 && !lockMade; ++attempt) {
        const int fd = ::openat(place.folder(), lockName.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            struct stat made {};
            const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size()
                                 && ::fstat(fd, &made) == 0;
            ::close(fd);
            if (!written) {
                ::unlinkat(place.folder(), lockName.constData(), 0);
                break;
            }
            m_lock = {true, true, FileIdentity::of(made), content, std::nullopt};
            lockMade = true;
        } else if (errno == EEXIST) {
            const LockReading lock = ReadLockAt(place.folder(), lockName);
            if (!lock.owner || JudgeLock(*lock.owner, QDateTime::currentDateTimeUtc()) != LockState::Stale)
                return Claim::HeldElsewhere;   // live, unjudged, or no lock file of ours
            // The program that stopped may have left its mark: off first,
            // or both stay, to tell its owner what happened.
            if (!ClearMark(place) || !RemoveLockAt(place.folder(), lockName, lock))
                return Claim::HeldElsewhere;
        } else {
            break;   // a folder this user cannot write: the attribute alone holds it
        }
    }

    const bool exists = place.refresh();
    if (MarkedReadOnly(place)) {
        // Another program holds it by its attribute alone, or it was left
        // set with no lock file: viewed, until the user clears it (F10).
        if (lockMade)
            RemoveLockAt(place.folder(), lockName, m_lock);
        m_lock = {};
        return Claim::HeldElsewhere;
    }
    m_path = path;
    m_realPath = place.path();
    m_file = place.identity();
    m_lockMade = lockMade;
    if (exists && keep()) {
        RemoveStalePartialFiles(m_realPath);
        return Claim::Held;
    }
    if (!exists && lockMade)
        return Claim::Held;
    abandon();
    return Claim::Failed;
}

WriteResult PlannerHold::write(const QByteArray &content, ReplaceOutcome *outcome)
{
    if (m_path.isEmpty())
        return WriteResult::NotTheSameFile;
    ReplaceOutcome done;
    const WriteResult result = ReplaceFile(m_realPath, content, {true, m_file}, &done);
    if (outcome)
        *outcome = done;
    if (result != WriteResult::Ok)
        return result;
    m_file = done.written;
    return keep() ? WriteResult::Ok : WriteResult::CloseFailed;
}

bool PlannerHold::keep()
{
    if (m_path.isEmpty())
        return false;
    if (m_attributeSet && ReadOnlyAttributeSet(m_realPath))
        return true;
    const int taken = SetReadOnly(m_realPath);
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
    // Only the file held: whatever has taken its name since is not ours.
    WritePlace place;
    if (m_attributeSet && PlannerPlace(m_realPath, place) && place.identity().sameNumber(m_file))
        RestoreWriteBits(m_realPath, m_takenBits);
    abandon();
}

void PlannerHold::abandon()
{
    removeLockFile();
    m_path.clear();
    m_realPath.clear();
    m_file = {};
    m_takenBits = 0;
    m_attributeSet = false;
}

bool PlannerHold::heartbeat()
{
    WritePlace place;
    if (!m_lockMade || !PlannerPlace(m_realPath, place))
        return false;
    const QByteArray lockName = LockName(place.name());
    const LockReading lock = ReadLockAt(place.folder(), lockName);
    if (!lock.identity.sameNumber(m_lock.identity) || lock.content != m_lock.content)
        return false;
    return ::utimensat(place.folder(), lockName.constData(), nullptr, AT_SYMLINK_NOFOLLOW) == 0;
}

void PlannerHold::removeLockFile()
{
    if (!m_lockMade)
        return;
    // Only the lock file this program made: one cleared meanwhile (F10 in
    // another program) and made again belongs to someone else now.
    WritePlace place;
    if (PlannerPlace(m_realPath, place))
        RemoveLockAt(place.folder(), LockName(place.name()), m_lock);
    m_lockMade = false;
    m_lock = {};
}

} // namespace yw
