#include "plannercopy.h"

#include "fileaccess.h"
#include "filepaths.h"
#include "plannerfile.h"
#include "sharing.h"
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

bool CopyLines(const AppPaths &paths, const QString &source, const QString &destination)
{
    // Step aside the destination's old content; without it there is no way back.
    QString rollback;
    if (QFileInfo::exists(destination)) {
        rollback = RollbackName(paths, destination);
        if (rollback.isEmpty() || !QFile::copy(destination, rollback))
            return false;
        if (!QFile::remove(destination)) {
            QFile::remove(rollback);
            return false;
        }
    }
    QByteArray content;
    const bool copied = ReadWholeFile(source, MaxPlannerFileSize, content)
                        && ReplaceFile(destination, WithCrLfLines(content)) == WriteResult::Ok;
    if (!copied) {
        QFile::remove(destination);
        if (!rollback.isEmpty())
            QFile::copy(rollback, destination);
    }
    if (!rollback.isEmpty())
        QFile::remove(rollback);
    return copied;
}

} // namespace

bool CopyPlannerFile(StorageSession &session, const QString &source, const QString &destination)
{
    // Only a hold of this program's own is touched: a file another program
    // holds stays held by it.
    const bool holding = session.context.state.updateable;
    if (holding)
        ClearReadOnly(source);
    const bool copied = CopyLines(session.context.paths, source, destination);
    if (holding)
        ClaimPlannerFile(session, source);
    return copied;
}

} // namespace yw
