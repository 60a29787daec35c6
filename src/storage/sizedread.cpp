#include "sizedread.h"

#include <QFile>
#include <QFileInfo>

namespace yw {

bool ReadSizedFile(const QString &path, qint64 maxSize, QByteArray &content)
{
    content.clear();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > maxSize)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The size seen when opening, then whatever the file grew by meanwhile,
    // a chunk at a time; one byte past maxSize is enough to refuse it.
    constexpr qint64 Chunk = 64 * 1024;
    qint64 want = qMin(file.size(), maxSize + 1);
    for (;;) {
        const qsizetype had = content.size();
        if (want <= 0)
            want = qMin(Chunk, maxSize + 1 - had);
        content.resize(had + want);
        const qint64 got = file.read(content.data() + had, want);
        if (got < 0) {
            content.clear();
            return false;
        }
        content.resize(had + got);
        if (got == 0 || content.size() > maxSize)
            break;
        want = 0;
    }
    if (file.error() != QFileDevice::NoError || content.size() > maxSize) {
        content.clear();
        return false;
    }
    return true;
}

} // namespace yw
