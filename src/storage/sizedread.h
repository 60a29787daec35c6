#pragma once
// Reading a whole small file by its real size: the buffer grows with what is
// read, never to the bound, so a 1 KB planner costs about 1 KB of memory
// however large a file may be.

#include <QByteArray>
#include <QString>

namespace yw {

// Reads a whole regular file of at most maxSize bytes; false for anything
// else (missing, a folder, a device or pipe, too large, unreadable). A file
// that grows past maxSize while it is read is refused too.
bool ReadSizedFile(const QString &path, qint64 maxSize, QByteArray &content);

} // namespace yw
