#pragma once
// Where a write lands, found without being led elsewhere. A shared folder
// (one that others than its owner may write to, as a team's setgid folder)
// can hold links made by any member, so a link there is followed only when
// the user or the folder's owner made it, as the kernel does in shared sticky
// folders; a link to nothing is never followed to create a file. The folder
// reached stays open, so the name checked is the name then written.
// And reads that never block: a pipe, device or socket planted where a file
// is expected is refused instead of waited on.

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace yw {

// A file as the file system knows it, whatever path reaches it, and the
// version of its content. A file system gives a removed file's number to the
// next file it makes, so the same number alone does not make the same file:
// equal identities are the same file, unchanged (size and time too).
struct FileIdentity {
    bool valid = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    static FileIdentity of(const struct stat &info)
    {
        return {true, quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
                qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
    }
    // The same file number on the same device (its content may have changed).
    bool sameNumber(const FileIdentity &other) const
    {
        return valid && other.valid && device == other.device && inode == other.inode;
    }
    bool operator==(const FileIdentity &) const = default;
};

class WritePlace {
public:
    WritePlace() = default;
    ~WritePlace();
    WritePlace(WritePlace &&other) noexcept;
    WritePlace &operator=(WritePlace &&other) noexcept;
    WritePlace(const WritePlace &) = delete;
    WritePlace &operator=(const WritePlace &) = delete;

    // The folder, open without read or write rights (for the *at calls).
    int folder() const { return m_folder; }
    // The entry's name in that folder.
    const QByteArray &name() const { return m_name; }
    // The folder's real path (no links in it) and the name.
    QString path() const;
    QString folderPath() const { return m_folderPath; }
    // Something (never a link) is at the name: lstat of it in info().
    bool exists() const { return m_exists; }
    const struct stat &info() const { return m_info; }
    FileIdentity identity() const { return m_exists ? FileIdentity::of(m_info) : FileIdentity(); }
    // Looks at the name again; false when nothing is there.
    bool refresh();

private:
    friend class PathWalk;
    int m_folder = -1;
    QByteArray m_name;
    QString m_folderPath;
    bool m_exists = false;
    struct stat m_info {};
};

enum class PlaceResult { Found, Refused, Missing };

// Finds where a write to path lands. Refused, with the reason in words, for
// a link the rule above does not follow, a link to nothing, or a chain of
// too many links; Missing when a folder on the way does not exist or cannot
// be reached. A path naming a folder is Found (the caller refuses it).
PlaceResult FindWritePlace(const QString &path, WritePlace &place, QString *reason = nullptr);

// The real path a write to path would replace, or an empty text when the
// write would be refused or its folder is missing.
QString RealWritePath(const QString &path);

// Opens a regular file for reading without ever waiting: -1 (errno EINVAL)
// when path holds a pipe, device, socket or folder, or the errno of open.
// Links are followed: reading through one changes nothing.
int OpenRegularFile(const QString &path);

} // namespace yw
