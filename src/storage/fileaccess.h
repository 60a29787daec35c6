#pragma once
// File-level primitives of planner storage: bounded whole-file reads, atomic
// replacement, the read-only attribute that marks a held planner, and a stamp
// that tells whether a file was rewritten.

#include "safepath.h"

#include <QByteArray>
#include <QString>

namespace yw {

// Reads a whole regular file of at most maxSize bytes by its real size (a
// 1 KB planner costs about 1 KB whatever the bound); false for anything else
// (missing, a folder, a device or pipe, too large, unreadable), never waiting
// on what cannot be read. A file that grows past maxSize while it is read is
// refused too.
bool ReadWholeFile(const QString &path, qint64 maxSize, QByteArray &content);
// The first bytes of a regular file, at most maxSize; false as above.
bool ReadFileStart(const QString &path, qint64 maxSize, QByteArray &content);

enum class WriteResult {
    Ok,
    OpenFailed,      // the folder is missing, or no new file could be made in it
    WriteFailed,
    CloseFailed,     // the new file could not be put in place
    Refused,         // a link not followed, or no regular file at the destination
    NotTheSameFile,  // the destination is no longer the file the writer holds
};

// What a replace checks before it puts the new file in place.
struct ReplaceCheck {
    // Replace only the file of `expected`, checked just before the rename
    // (nothing may be there when it is not valid): the file a program holds.
    bool onlyIfSame = false;
    FileIdentity expected;
};

// What a replace tells beyond its result.
struct ReplaceOutcome {
    QString reason;          // why it was refused, in words
    FileIdentity written;    // the new file, once in place
};

// Writes content to a new file made exclusively beside the destination under
// a random partial name, flushes it to disk and renames it over the
// destination: on any failure the old file stays whole. A replaced file
// keeps its permissions. The destination is found by FindWritePlace: a link
// that rule does not follow, a link to nothing or something not a regular
// file is Refused.
WriteResult ReplaceFile(const QString &path, const QByteArray &content, const ReplaceCheck &check = {},
                        ReplaceOutcome *outcome = nullptr);

// The words for a failed write ("the folder is missing or cannot be written
// to"); the outcome's reason when it has one.
QString WriteFailureReason(WriteResult result, const ReplaceOutcome &outcome = {});

// The read-only attribute of this platform is the file's write permission:
// "read-only" means no write bit at all. A file whose attributes cannot be
// read counts as read-only.
bool ReadOnlyAttributeSet(const QString &path);
// The attribute is changed only on a regular file reached without a link:
// callers pass the real path of the planner they hold.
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

// The file operations that tests replace to play another user's file or
// link, a mount that ignores modes, or a disk that fails at a chosen step.
// The program uses this base class, which does the real thing.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // chmod(2) of a regular file, never through a link: 0, or -1 with errno set.
    virtual int changeMode(const QByteArray &path, unsigned mode);
    virtual bool copy(const QString &from, const QString &to);
    virtual bool remove(const QString &path);
    virtual WriteResult replace(const QString &path, const QByteArray &content, const ReplaceCheck &check,
                                ReplaceOutcome *outcome);
    // fstatat(2) without following a link: what a walk to a write place sees.
    virtual int statAt(int folder, const char *name, struct stat *info);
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
