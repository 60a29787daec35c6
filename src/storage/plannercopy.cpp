#include "plannercopy.h"

#include "fileaccess.h"
#include "filepaths.h"
#include "plannerfile.h"
#include "storagesession.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace yw {

namespace {

// Every line of the text ended with CR LF (a CR, an LF or both end a line).
QByteArray WithCrLfLines(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 16);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        out += QByteArrayView(text).sliced(start, i - start);
        out += "\r\n";
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size()) {
        out += QByteArrayView(text).sliced(start);
        out += "\r\n";
    }
    return out;
}

// A fresh name in the private temporary folder for the destination's old
// content (a unique name, so the temporary copy or a second rollback is never hit).
QString RollbackName(const AppPaths &paths, const QString &destination)
{
    if (!EnsurePrivateFolder(paths.tempFolder))
        return {};
    QTemporaryFile file(paths.tempFolder + QStringLiteral("/") + FileNameOf(destination)
                        + QStringLiteral(".rollback.XXXXXX"));
    if (!file.open())
        return {};
    const QString name = file.fileName();
    file.close();
    file.remove();
    return name;
}

bool CopyLines(const AppPaths &paths, const QString &source, const QString &destination, QString *keptRollback)
{
    FileSystem &fs = FileSystem::current();
    // Step aside the destination's old content; without it there is no way back.
    QString rollback;
    if (QFileInfo::exists(destination)) {
        rollback = RollbackName(paths, destination);
        if (rollback.isEmpty() || !fs.copy(destination, rollback))
            return false;
    }
    // The destination is replaced in one step, never deleted first.
    QByteArray content;
    const bool copied = ReadWholeFile(source, MaxPlannerFileSize, content)
                        && ReplaceFile(destination, WithCrLfLines(content)) == WriteResult::Ok;
    if (!copied && !rollback.isEmpty()) {
        QByteArray old;
        QByteArray now;
        const bool whole = ReadWholeFile(rollback, MaxPlannerFileSize, old)
                           && ReadWholeFile(destination, MaxPlannerFileSize, now) && now == old;
        if (!whole && (old.isEmpty() || ReplaceFile(destination, old) != WriteResult::Ok)) {
            // The only whole copy of the old content: kept, and named to the user.
            if (keptRollback)
                *keptRollback = rollback;
            return false;
        }
    }
    if (!rollback.isEmpty())
        fs.remove(rollback);
    return copied;
}

} // namespace

bool CopyPlannerFile(StorageSession &session, const QString &source, const QString &destination,
                     QString *keptRollback)
{
    // Reading the source needs no write bit: a held planner stays held as it is.
    return CopyLines(session.context.paths, source, destination, keptRollback);
}

} // namespace yw
