/*
 * Finds why a path cannot be written by checking, in order, a path that is not a file, a live or
 * present lock of another program, the read-only attribute, then the folder's existence and
 * writability; WriteFailure falls back to a generic clause when none applies.
 */
#include "writeproblem.h"

#include "fileaccess.h"
#include "plannerhold.h"

#include <QFileInfo>

namespace yw {

QString WriteProblem(const QString &path, const PlannerHold *own)
{
    const QFileInfo info(path);
    const QString file = QStringLiteral("the file ") + path;
    if (info.exists() && !info.isFile())
        return QStringLiteral("the path ") + path + QStringLiteral(" is not a file");
    // The lock and read-only checks are skipped for a path this program's own hold covers, since
    // that lock is its own.
    if (!own || !own->holds(path)) {
        // A live lock file names its program; the attribute alone is read-only.
        bool lockPresent = false;
        if (const std::optional<LockOwner> owner = LiveLockOwner(path, &lockPresent))
            return file + QStringLiteral(" is held by ") + owner->describe();
        if (lockPresent)
            return file + QStringLiteral(" is held by another program");
        if (info.exists() && ReadOnlyAttributeSet(path))
            return file + QStringLiteral(" is read-only");
    }
    // The folder is checked even for a file that does not exist yet, so a new file in a missing
    // folder names that folder.
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("the folder ") + folder + QStringLiteral(" does not exist");
    if (!FileSystem::current().folderWritable(folder))
        return QStringLiteral("the folder ") + folder + QStringLiteral(" is not writable");
    return {};
}

QString WriteFailure(const QString &path, const PlannerHold *own)
{
    const QString cause = WriteProblem(path, own);
    return cause.isEmpty() ? QStringLiteral("the file ") + path + QStringLiteral(" could not be written") : cause;
}

} // namespace yw
