#pragma once
// File-level primitives of planner storage: bounded whole-file reads, atomic
// replacement, the read-only attribute that marks a held planner, and a stamp
// that tells whether a file was rewritten.

#include <QByteArray>
#include <QString>

namespace yw {

// Reads a whole regular file of at most maxSize bytes by its real size (a
// 1 KB planner costs about 1 KB whatever the bound); false for anything else
// (missing, a folder, a device or pipe, too large, unreadable). A file that
// grows past maxSize while it is read is refused too.
bool ReadWholeFile(const QString &path, qint64 maxSize, QByteArray &content);

enum class WriteResult { Ok, OpenFailed, WriteFailed, CloseFailed };

// Writes content to a new file beside path, flushes it to disk and renames
// it over path: on any failure the old file stays whole. A replaced file
// keeps its permissions.
WriteResult ReplaceFile(const QString &path, const QByteArray &content);

// The read-only attribute of this platform is the file's write permission:
// "read-only" means no write bit at all. A file whose attributes cannot be
// read counts as read-only.
bool ReadOnlyAttributeSet(const QString &path);
// Takes every write bit away and checks that the change took (only a file's
// owner may change its mode, and some network mounts ignore modes). Returns
// the write bits taken away, or -1 when the file is still writable.
int SetReadOnly(const QString &path);
// Gives back the owner's write bit and the group and other write bits the
// user's umask allows, keeping every other bit. Errors are ignored.
void ClearReadOnly(const QString &path);
// Gives back exactly the given write bits (as SetReadOnly returned them), to
// a regular file only.
void RestoreWriteBits(const QString &path, int bits);

// The file operations that tests replace to play another user's file, a
// mount that ignores modes, or a disk that fails at a chosen step. The
// program uses this base class, which does the real thing.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // chmod(2): 0, or -1 with errno set.
    virtual int changeMode(const QByteArray &path, unsigned mode);
    virtual bool copy(const QString &from, const QString &to);
    virtual bool remove(const QString &path);
    virtual WriteResult replace(const QString &path, const QByteArray &content);
    // Whether this user may create files in folder (access(2) with W_OK).
    virtual bool folderWritable(const QString &folder);

    // The file system in use.
    static FileSystem &current();
    // Puts a replacement in use (nullptr: the real one again); returns the previous one.
    static FileSystem *install(FileSystem *replacement);
};

// Identity and content version of a file without reading it: a rewrite
// (a new file renamed into place, or a change of size or time) changes it;
// a change of attributes does not.
struct FileStamp {
    bool valid = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    static FileStamp of(const QString &path);
    bool operator==(const FileStamp &) const = default;
};

} // namespace yw
