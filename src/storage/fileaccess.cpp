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
    content = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError || content.size() > maxSize) {
        content.clear();
        return false;
    }
    return true;
}

WriteResult ReplaceFile(const QString &path, const QByteArray &content)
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
    // the new file is then ours, with the old file's rights.
    if (replacing)
        (void)!::fchown(fd, old.st_uid, old.st_gid);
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

bool SetReadOnly(const QString &path)
{
    const QByteArray name = Native(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return false;
    return ::chmod(name.constData(), info.st_mode & 07777 & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

void ClearReadOnly(const QString &path)
{
    const QByteArray name = Native(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return;
    const mode_t writeBits = S_IWUSR | ((S_IWGRP | S_IWOTH) & ~CurrentUmask());
    ::chmod(name.constData(), (info.st_mode & 07777) | writeBits);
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
