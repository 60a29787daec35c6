/*
 * Decides whether a path may take an output, then writes it. OutputRefusal stats the path, lets a
 * missing file through, and refuses, in turn, a folder, any other non-regular file, the source
 * planner, a file starting with the planner header, a held planner and a read-only file.
 * WriteOutputFile writes only when no reason is returned, and gives one reason string for either a
 * refusal or a failed ReplaceFile.
 */
#include "outputfile.h"

#include "fileaccess.h"
#include "plannerfile.h"
#include "plannerhold.h"

#include <QFile>

#include <sys/stat.h>

namespace yw {

namespace {

// Compares device and inode, so another spelling of the same file, such as a link or relative
// path, still matches; false when either stat fails.
bool SameFile(const QString &a, const QString &b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
           && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev
           && first.st_ino == second.st_ino;
}

} // namespace

QString OutputRefusal(const QString &path, const QString &source)
{
    if (path.trimmed().isEmpty())
        return QStringLiteral("no file name was given");
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};   // a new file: where it may be made is the write's to say
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("it is a folder");
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("it is not a regular file (a pipe, device or socket)");
    if (!source.isEmpty() && SameFile(path, source))
        return QStringLiteral("it is the planner file being read, which an output never replaces");
    // An output given a planner's name by mistake must not cost the planner.
    QByteArray start;
    if (ReadFileStart(path, PlannerHeader.size(), start) && HasPlannerHeader(start))
        return QStringLiteral("it is a planner file, which an output never replaces");
    if (const PlannerHolder holder = HolderOf(path); holder.held && holder.kind != PlannerHolder::Kind::Marked
                                                     && holder.kind != PlannerHolder::Kind::LinkRefused)
        return QStringLiteral("it is a planner %1, which an output never replaces").arg(holder.describe());
    if (ReadOnlyAttributeSet(path))
        return QStringLiteral("it is read-only");
    return {};
}

bool WriteOutputFile(const QString &path, const QByteArray &content, const QString &source, QString *reason)
{
    QString why = OutputRefusal(path, source);
    if (why.isEmpty()) {
        ReplaceOutcome outcome;
        const WriteResult result = ReplaceFile(path, content, {}, &outcome);
        if (result == WriteResult::Ok)
            return true;
        // A failed write also fills reason, from the result and outcome, so callers get words for
        // both kinds of refusal.
        why = WriteFailureReason(result, outcome);
    }
    if (reason)
        *reason = why;
    return false;
}

} // namespace yw
