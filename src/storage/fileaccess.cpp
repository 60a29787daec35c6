#include "fileaccess.h"

#include "partialfiles.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yw {

namespace {

QByteArray Native(const QString &path)
{
    return QFile::encodeName(path);
}

mode_t CurrentUmask()
{
    // Reading the mask needs setting it; the program has one thread.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

bool WriteAll(int fd, const QByteArray &content)
{
    const char *data = content.constData();
    qsizetype left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

void SyncFolder(int folder)
{
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool ReadFileStart(const QString &path, qint64 maxSize, QByteArray &content)
{
    content.clear();
    const int fd = path.isEmpty() ? -1 : OpenRegularFile(path);
    if (fd < 0)
        return false;
    content.resize(qsizetype(maxSize));
    qsizetype have = 0;
    bool failed = false;
    while (have < content.size()) {
        const ssize_t got = ::read(fd, content.data() + have, size_t(content.size() - have));
        if (got < 0 && errno == EINTR)
            continue;
        failed = got < 0;
        if (got <= 0)
            break;
        have += got;
    }
    ::close(fd);
    content.resize(failed ? 0 : have);
    return !failed;
}

bool ReadWholeFile(const QString &path, qint64 maxSize, QByteArray &content)
{
    content.clear();
    const int fd = path.isEmpty() ? -1 : OpenRegularFile(path);
    struct stat info {};
    if (fd < 0)
        return false;
    if (::fstat(fd, &info) != 0 || info.st_size > maxSize) {
        ::close(fd);
        return false;
    }
    // The size seen when opening, exactly; then whatever the file grew by
    // meanwhile, in small steps, up to one byte past the bound.
    content.resize(qsizetype(info.st_size));
    qsizetype have = 0;
    bool failed = false;
    while (!failed) {
        if (have == content.size()) {
            if (content.size() > maxSize)
                break;
            content.resize(qMin<qint64>(content.size() + 4096, maxSize + 1));
            if (have == content.size())
                break;
        }
        const ssize_t got = ::read(fd, content.data() + have, size_t(content.size() - have));
        if (got < 0 && errno == EINTR)
            continue;
        failed = got < 0;
        if (got <= 0)
            break;
        have += got;
    }
    ::close(fd);
    content.resize(have);
    if (failed || content.size() > maxSize) {
        content.clear();
        return false;
    }
    return true;
}

WriteResult ReplaceFile(const QString &path, const QByteArray &content, const ReplaceCheck &check,
                        ReplaceOutcome *outcome)
{
    return FileSystem::current().replace(path, content, check, outcome);
}

namespace {
FileSystem RealFileSystem;
FileSystem *CurrentFileSystem = &RealFileSystem;
} // namespace

FileSystem &FileSystem::current()
{
    return *CurrentFileSystem;
}

FileSystem *FileSystem::install(FileSystem *replacement)
{
    FileSystem *previous = CurrentFileSystem;
    CurrentFileSystem = replacement ? replacement : &RealFileSystem;
    return previous;
}

int FileSystem::changeMode(const QByteArray &path, unsigned mode)
{
    // The file opened without following a link is the file changed; the
    // descriptor carries no rights, so the change goes through its /proc name.
    const int fd = ::open(path.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    int result = -1;
    if (::fstat(fd, &info) != 0)
        result = -1;
    else if (!S_ISREG(info.st_mode))
        errno = EINVAL;
    else
        result = ::chmod(("/proc/self/fd/" + QByteArray::number(fd)).constData(), mode_t(mode));
    const int error = errno;
    ::close(fd);
    errno = error;
    return result;
}

bool FileSystem::copy(const QString &from, const QString &to)
{
    return QFile::copy(from, to);
}

bool FileSystem::remove(const QString &path)
{
    return QFile::remove(path);
}

bool FileSystem::folderWritable(const QString &folder)
{
    return ::access(Native(folder).constData(), W_OK | X_OK) == 0;
}

int FileSystem::statAt(int folder, const char *name, struct stat *info)
{
    return ::fstatat(folder, name, info, AT_SYMLINK_NOFOLLOW);
}

WriteResult FileSystem::replace(const QString &path, const QByteArray &content, const ReplaceCheck &check,
                                ReplaceOutcome *outcome)
{
    ReplaceOutcome ignored;
    ReplaceOutcome &out = outcome ? *outcome : ignored;
    out = {};
    WritePlace place;
    switch (FindWritePlace(path, place, &out.reason)) {
    case PlaceResult::Found: break;
    case PlaceResult::Refused: return WriteResult::Refused;
    case PlaceResult::Missing: out.reason.clear(); return WriteResult::OpenFailed;
    }
    const int folder = place.folder();
    const QByteArray &name = place.name();
    if (place.exists() && !S_ISREG(place.info().st_mode)) {
        out.reason = S_ISDIR(place.info().st_mode) ? QStringLiteral("it is a folder")
                                                   : QStringLiteral("it is not a regular file (a pipe, device or socket)");
        return WriteResult::Refused;
    }
    // The file held is the file replaced: checked now, and again just
    // before the rename, when the new file is whole.
    const auto stillTheSame = [&] {
        return !check.onlyIfSame || (place.refresh() ? place.identity() == check.expected : !check.expected.valid);
    };
    if (!stillTheSame())
        return WriteResult::NotTheSameFile;
    const bool replacing = place.exists();
    const struct stat old = place.info();

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = PartialFileName(name);
        fd = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return WriteResult::OpenFailed;
    const mode_t mode = replacing ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());
    // Another user's file in a shared folder cannot be given back to them:
    // the new file is then ours, with the old file's rights and, where we
    // may, its group (so the rest of the team can still reach it).
    if (replacing && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)!::fchown(fd, uid_t(-1), old.st_gid);
    ::fchmod(fd, mode);

    struct stat written {};
    if (!WriteAll(fd, content) || ::fsync(fd) != 0 || ::fstat(fd, &written) != 0) {
        ::close(fd);
        ::unlinkat(folder, temporary.constData(), 0);
        return WriteResult::WriteFailed;
    }
    if (::close(fd) != 0) {
        ::unlinkat(folder, temporary.constData(), 0);
        return WriteResult::CloseFailed;
    }
    if (!stillTheSame()) {
        ::unlinkat(folder, temporary.constData(), 0);
        return WriteResult::NotTheSameFile;
    }
    if (::renameat(folder, temporary.constData(), folder, name.constData()) != 0) {
        ::unlinkat(folder, temporary.constData(), 0);
        return WriteResult::CloseFailed;
    }
    SyncFolder(folder);
    out.written = FileIdentity::of(written);
    return WriteResult::Ok;
}

QString WriteFailureReason(WriteResult result, const ReplaceOutcome &outcome)
{
    if (!outcome.reason.isEmpty())
        return outcome.reason;
    switch (result) {
    case WriteResult::Ok: return {};
    case WriteResult::OpenFailed: return QStringLiteral("the folder is missing or cannot be written to");
    case WriteResult::WriteFailed: return QStringLiteral("writing failed (the disk may be full)");
    case WriteResult::CloseFailed: return QStringLiteral("the new file could not be put in place");
    case WriteResult::Refused: return QStringLiteral("it is not a file this program writes to");
    case WriteResult::NotTheSameFile:
        return QStringLiteral("it is no longer the file this program opened (it was moved, replaced or linked)");
    }
    return QStringLiteral("writing failed");
}

bool ReadOnlyAttributeSet(const QString &path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(Native(path).constData(), &info) != 0)
        return true;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

int SetReadOnly(const QString &path)
{
    const QByteArray name = Native(path);
    constexpr mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    const int taken = int(info.st_mode & writeBits);
    if (taken != 0)
        FileSystem::current().changeMode(name, info.st_mode & 07777 & ~writeBits);
    // Judged by the mode the file really has now, not by what chmod said.
    return ReadOnlyAttributeSet(path) ? taken : -1;
}

void ClearReadOnly(const QString &path)
{
    RestoreWriteBits(path, int(S_IWUSR | ((S_IWGRP | S_IWOTH) & ~CurrentUmask())));
}

void RestoreWriteBits(const QString &path, int bits)
{
    const QByteArray name = Native(path);
    struct stat info {};
    // Whatever has taken a planner's name since (a folder, a device) is not
    // the file whose bits were taken.
    if (bits <= 0 || ::lstat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    FileSystem::current().changeMode(name, (info.st_mode & 07777) | (mode_t(bits) & (S_IWUSR | S_IWGRP | S_IWOTH)));
}

FileStamp FileStamp::of(const QString &path)
{
    FileStamp stamp;
    struct stat info {};
    if (::stat(Native(path).constData(), &info) != 0)
        return stamp;
    stamp.valid = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stamp;
}

} // namespace yw
