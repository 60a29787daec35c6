/*
 * Writes an export through ReplaceFile, after refusing folders, read-only files and existing
 * planner files. Each refusal or write failure becomes a reason sentence when reason is given.
 */
#include "exportfile.h"

#include "fileaccess.h"
#include "plannerfile.h"

#include <QFile>
#include <QFileInfo>

namespace yw {

bool WriteExportFile(const QString &path, const QByteArray &content, QString *reason)
{
    auto refuse = [&](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    const QFileInfo info(path);
    if (info.isDir())
        return refuse(QStringLiteral("it is a folder"));
    if (info.exists()) {
        if (ReadOnlyAttributeSet(path))
            return refuse(QStringLiteral("it is read-only"));
        // An export given a planner's name by mistake must not cost the planner.
        QFile file(path);
        // Only as many leading bytes as the planner header are read, which is enough to tell a
        // planner from any other file.
        if (file.open(QIODevice::ReadOnly) && HasPlannerHeader(file.read(PlannerHeader.size())))
            return refuse(QStringLiteral("it is a planner file, which an export never replaces"));
    }
    switch (ReplaceFile(path, content)) {
    case WriteResult::Ok: return true;
    case WriteResult::OpenFailed: return refuse(QStringLiteral("the folder is missing or cannot be written to"));
    case WriteResult::WriteFailed: return refuse(QStringLiteral("writing failed (the disk may be full)"));
    case WriteResult::CloseFailed: return refuse(QStringLiteral("the new file could not be put in place"));
    }
    // Reached only by a result outside the cases listed above.
    return refuse(QStringLiteral("writing failed"));
}

} // namespace yw
