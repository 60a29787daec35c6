/*
 * Resolves a path one part at a time from an open folder descriptor, so each step starts from the
 * folder actually reached and not from a name looked up again. PathWalk fills a WritePlace with
 * the open folder, the final name, the folder's link-free path and, when something is there, its
 * status. Links are expanded in place after readLink applies the ownership rule, with a cap on how
 * many are taken. FindWritePlace resets the place before each walk; OpenRegularFile is a separate
 * read-only open that accepts regular files only.
 */
#include "safepath.h"

#include "fileaccess.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace yw {

namespace {

// Counted over the whole walk, so a loop of links ends in Refused.
constexpr int MaxLinks = 40;

int OpenFolderAt(int folder, const char *name)
{
    return ::openat(folder, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Others than the owner may make entries in it.
bool Shared(const struct stat &folder)
{
    return (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

QString ParentOf(const QString &real)
{
    const qsizetype slash = real.lastIndexOf(QLatin1Char('/'));
    // Example: /home/ann gives /home; /home gives the empty text that stands for the root.
    return slash <= 0 ? QString() : real.left(slash);
}

QList<QByteArray> PartsOf(const QByteArray &path)
{
    return path.split('/');
}

void Replace(int &fd, int replacement)
{
    if (fd >= 0)
        ::close(fd);
    fd = replacement;
}

} // namespace

// One walk from the start of a path to the entry it names, a link at a time.
class PathWalk {
public:
    PlaceResult run(const QString &path, WritePlace &place, QString *reason)
    {
        const QByteArray native = QFile::encodeName(path);
        if (native.isEmpty())
            return missing(reason);
        QList<QByteArray> pending = PartsOf(native);
        // Starts at / for an absolute path, else at the working folder; empty parts from leading,
        // doubled or trailing slashes are skipped below.
        if (!startAt(native, place))
            return missing(reason);
        int links = 0;
        bool expandsFinalLink = false;   // what is left came from a link at the end of the path
        while (!pending.isEmpty()) {
            const QByteArray part = pending.takeFirst();
            if (part.isEmpty() || part == ".")
                continue;
            if (part == "..") {
                // The parent is opened from the folder reached and the real path is cut to match;
                // at the root both stay at the root.
                const int parent = ::openat(place.m_folder, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
                if (parent < 0)
                    return missing(reason);
                Replace(place.m_folder, parent);
                place.m_folderPath = ParentOf(place.m_folderPath);
                continue;
            }
            // A part is last when only empty or "." parts follow it; a later ".." makes it not
            // last.
            const bool last = !std::any_of(pending.cbegin(), pending.cend(), [](const QByteArray &p) {
                return !p.isEmpty() && p != ".";
            });
            struct stat info {};
            if (FileSystem::current().statAt(place.m_folder, part.constData(), &info) != 0) {
                // Only the final name may be absent, and only with ENOENT: that is where a new
                // file would be made.
                if (errno != ENOENT || !last)
                    return missing(reason);
                // Example: a final link pointing to a new.txt that does not exist is refused
                // instead of new.txt being created through it.
                if (expandsFinalLink)
                    return refuse(reason, QStringLiteral("it is a link to a file that does not exist"));
                place.m_name = part;
                place.m_exists = false;
                return PlaceResult::Found;
            }
            if (S_ISLNK(info.st_mode)) {
                if (++links > MaxLinks)
                    return refuse(reason, QStringLiteral("it leads through too many links"));
                QByteArray target;
                if (const QString why = readLink(place.m_folder, part, info, &target); !why.isEmpty())
                    return refuse(reason, why);
                QList<QByteArray> expansion = PartsOf(target);
                // An absolute target restarts at /; a relative one goes on from the folder holding
                // the link.
                if (target.startsWith('/') && !startAt(target, place))
                    return missing(reason);
                // Example: a/link/b with link pointing to x/y is walked as a, x, y, b.
                pending = expansion + pending;
                expandsFinalLink = expandsFinalLink || last;
                continue;
            }
            if (last && !S_ISDIR(info.st_mode)) {
                place.m_name = part;
                place.m_exists = true;
                place.m_info = info;
                return PlaceResult::Found;
            }
            if (!S_ISDIR(info.st_mode))
                return missing(reason);
            const int next = OpenFolderAt(place.m_folder, part.constData());
            if (next < 0)
                return missing(reason);
            Replace(place.m_folder, next);
            place.m_folderPath += QLatin1Char('/') + QFile::decodeName(part);
        }
        // The path names a folder: the place is that folder itself.
        place.m_name = ".";
        place.m_exists = ::fstat(place.m_folder, &place.m_info) == 0;
        return PlaceResult::Found;
    }

private:
    static bool startAt(const QByteArray &path, WritePlace &place)
    {
        if (path.startsWith('/')) {
            Replace(place.m_folder, ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            place.m_folderPath.clear();
            return place.m_folder >= 0;
        }
        if (place.m_folder >= 0)
            return true;   // a relative link goes on from its own folder
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd))
            return false;
        place.m_folderPath = QFile::decodeName(cwd);
        // The root is kept as the empty text, so appending a slash and a name never doubles the
        // slash.
        if (place.m_folderPath == QLatin1String("/"))
            place.m_folderPath.clear();
        Replace(place.m_folder, ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
        return place.m_folder >= 0;
    }

    // The rule for one link, then its target; the reason when it is not followed.
    static QString readLink(int folder, const QByteArray &name, const struct stat &link, QByteArray *target)
    {
        struct stat where {};
        if (FileSystem::current().statAt(folder, ".", &where) != 0)
            return QStringLiteral("its folder cannot be checked");
        const uid_t user = ::geteuid();
        // Example: in a group-writable folder owned by user 1000, a link owned by 1001 is followed
        // only when the effective user is 1001, while a link owned by 1000 is followed for any
        // user.
        if (Shared(where) && link.st_uid != user && link.st_uid != where.st_uid)
            return QStringLiteral("it is a link made by another user in a shared folder");
        // The link read is the link checked: opened without following it.
        const int fd = ::openat(folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return QStringLiteral("the link changed while it was checked");
        struct stat opened {};
        char buffer[PATH_MAX];
        // The descriptor must still be the entry that was statted (same inode and device);
        // readlinkat with an empty name reads the link the descriptor itself refers to.
        const ssize_t size = ::fstat(fd, &opened) == 0 && opened.st_ino == link.st_ino && opened.st_dev == link.st_dev
                                 ? ::readlinkat(fd, "", buffer, sizeof buffer)
                                 : -1;
        ::close(fd);
        // A result that fills the whole buffer may be cut short, so it is refused like an empty or
        // failed read.
        if (size <= 0 || size >= ssize_t(sizeof buffer))
            return QStringLiteral("the link changed while it was checked");
        *target = QByteArray(buffer, size);
        return {};
    }

    static PlaceResult refuse(QString *reason, const QString &why)
    {
        if (reason)
            *reason = why;
        return PlaceResult::Refused;
    }
    static PlaceResult missing(QString *reason)
    {
        if (reason)
            *reason = QStringLiteral("the folder is missing or cannot be reached");
        return PlaceResult::Missing;
    }
};

WritePlace::~WritePlace()
{
    if (m_folder >= 0)
        ::close(m_folder);
}

WritePlace::WritePlace(WritePlace &&other) noexcept
{
    *this = std::move(other);
}

WritePlace &WritePlace::operator=(WritePlace &&other) noexcept
{
    if (this != &other) {
        // Replace closes this object's folder before taking the other's; the other is left with
        // -1, so its destructor closes nothing.
        Replace(m_folder, std::exchange(other.m_folder, -1));
        m_name = std::exchange(other.m_name, QByteArray());
        m_folderPath = std::exchange(other.m_folderPath, QString());
        m_exists = std::exchange(other.m_exists, false);
        m_info = other.m_info;
    }
    return *this;
}

QString WritePlace::path() const
{
    // The name "." means the place is the folder itself.
    if (m_name == ".")
        return m_folderPath.isEmpty() ? QStringLiteral("/") : m_folderPath;
    return m_folderPath + QLatin1Char('/') + QFile::decodeName(m_name);
}

bool WritePlace::refresh()
{
    // Looks again by name in the folder held open, so it sees the folder the walk reached.
    m_exists = m_folder >= 0 && FileSystem::current().statAt(m_folder, m_name.constData(), &m_info) == 0;
    return m_exists;
}

PlaceResult FindWritePlace(const QString &path, WritePlace &place, QString *reason)
{
    // The reset closes any folder from an earlier use; startAt would otherwise take that open
    // folder as where a relative walk goes on.
    place = WritePlace();
    return PathWalk().run(path, place, reason);
}

QString RealWritePath(const QString &path)
{
    WritePlace place;
    return FindWritePlace(path, place) == PlaceResult::Found ? place.path() : QString();
}

int OpenRegularFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    // Nothing but a regular file is opened at all (a device may act on open).
    if (!name.isEmpty() && ::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        errno = EINVAL;
        return -1;
    }
    // O_NONBLOCK keeps the open from waiting on a pipe put there after the stat.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // Checked again on the descriptor, because the entry may have changed between stat and open.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

} // namespace yw
