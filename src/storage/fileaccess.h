#pragma once
// File-level primitives of planner storage: bounded whole-file reads, atomic
// replacement, the read-only attribute that marks a held planner, and a stamp
// that tells whether a file was rewritten.

#include <QByteArray>
#include <QString>

namespace yw {

// Reads a whole regular file of at most maxSize bytes; false for anything
// else (missing, a folder, a device or pipe, too large, unreadable).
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
// Takes every write bit away; false on failure.
bool SetReadOnly(const QString &path);
// Gives back the owner's write bit and the group and other write bits the
// user's umask allows, keeping every other bit. Errors are ignored.
void ClearReadOnly(const QString &path);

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
