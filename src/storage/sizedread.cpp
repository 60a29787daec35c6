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

} // namespace yw
