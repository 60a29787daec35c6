#include "fileaccess.h"

#include <QFile>
#include <QFileInfo>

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

void SyncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool ReadWholeFile(const QString &path, qint64 maxSize, QByteArray &content)
{
    content.clear();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > maxSize)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The size seen when opening, exactly; then whatever the file grew by
    // meanwhile, through a small buffer, up to one byte past the bound.
    content.resize(qMin(file.size(), maxSize + 1));
    qsizetype have = 0;
    while (have < content.size()) {
        const qint64 got = file.read(content.data() + have, content.size() - have);
        if (got <= 0)
            break;
        have += got;
    }
    content.resize(have);
    char more[4096];
    while (content.size() <= maxSize) {
        const qint64 got = file.read(more, qMin<qint64>(sizeof more, maxSize + 1 - content.size()));
        if (got <= 0)
            break;
        content.append(more, got);
    }
    if (file.error() != QFileDevice::NoError || content.size() > maxSize) {
        content.clear();
        return false;
    }
    return true;
}


WriteResult ReplaceFile(const QString &path, const QByteArray &content)
{
    return FileSystem::current().replace(path, content);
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
    return ::chmod(path.constData(), mode_t(mode));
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

WriteResult FileSystem::replace(const QString &path, const QByteArray &content)
{
    // A link is followed: the file it names is replaced, the link stays.
    const QFileInfo info(path);
    QString target = info.absoluteFilePath();
    if (info.isSymLink())
        target = info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
    const QByteArray targetName = Native(target);
    const QByteArray folder = Native(QFileInfo(target).absolutePath());
    QByteArray temporary = folder + "/." + Native(QFileInfo(target).fileName()) + ".XXXXXX";

    struct stat old {};
    const bool replacing = ::stat(targetName.constData(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        return WriteResult::OpenFailed;

    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return WriteResult::OpenFailed;
    const mode_t mode = replacing ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());
    // Another user's file in a shared folder cannot be given back to them:
    // the new file is then ours, with the old file's rights and, where we
    // may, its group (so the rest of the team can still reach it).
    if (replacing && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)!::fchown(fd, uid_t(-1), old.st_gid);
    ::fchmod(fd, mode);

    if (!WriteAll(fd, content) || ::fsync(fd) != 0) {
        ::close(fd);
        ::unlink(temporary.constData());
        return WriteResult::WriteFailed;
    }
    if (::close(fd) != 0 || ::rename(temporary.constData(), targetName.constData()) != 0) {
        ::unlink(temporary.constData());
        return WriteResult::CloseFailed;
    }
    SyncFolder(folder);
    return WriteResult::Ok;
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
    if (::stat(name.constData(), &info) != 0)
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
    if (bits <= 0 || ::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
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
