/*
 * Works out where a backup of the open planner goes, refuses unsafe destinations, makes the copy,
 * stores the quick-backup setting and restores a backup. FirstRemovableVolume scans the mount
 * points in a fixed order of preference, and DefaultBackupPath adds the planner's file name to the
 * volume it finds. BackupPlanner is the one copy step: RunQuickBackup wraps it with catalogue
 * messages, and ApplyQuickBackup saves the setting and puts it back if the save fails.
 * RestorePlanner reads a backup into a separate Planner first and only then replaces the temporary
 * copy and the planner in memory.
 */
#include "backup.h"

#include "fileaccess.h"
#include "filepaths.h"
#include "opening.h"
#include "plannercopy.h"
#include "plannerfile.h"
#include "plannervalidator.h"
#include "saving.h"
#include "storagesession.h"
#include "tempcopy.h"
#include "writeproblem.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace yw {

// The outer loop runs over the bases, so preference follows the order of the bases and not the
// order of the mount points. Within one base, the first matching mount point in the list wins.
QString FirstRemovableVolume(const QStringList &mountPoints, const QString &user)
{
    QStringList bases;
    if (!user.isEmpty())
        bases << QStringLiteral("/media/") + user << QStringLiteral("/run/media/") + user;
    // The plain /media base is tried last. It is the only base when no user name is known.
    bases << QStringLiteral("/media");
    for (const QString &base : bases)
        for (const QString &mount : mountPoints)
            if (DirectoryOf(mount) == base && mount != QStringLiteral("/media/") + user)
                return mount;
    return {};
}

QString FirstRemovableVolume()
{
    QStringList mounts;
    // Only volumes that are valid and ready are offered, so a mount point that cannot be used yet
    // is never picked.
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            mounts << volume.rootPath();
    QString user = qEnvironmentVariable("USER");
    // When USER is unset, the last part of the home folder's path stands in as the user name.
    if (user.isEmpty())
        user = QFileInfo(QDir::homePath()).fileName();
    return FirstRemovableVolume(mounts, user);
}

QString DefaultBackupPath(const QString &currentFilePath)
{
    QString folder = FirstRemovableVolume();
    // When no removable volume is found, the home folder is used, so the result is never empty.
    if (folder.isEmpty())
        folder = QDir::homePath();
    return folder + QLatin1Char('/') + FileNameOf(currentFilePath);
}

bool SamePlannerPath(const QString &a, const QString &b)
{
    // A blank path never matches. An empty backup destination is therefore not reported as
    // SamePath, and BackupPlanner turns it down as Failed instead.
    if (a.trimmed().isEmpty() || b.trimmed().isEmpty())
        return false;
    // The text comparison ignores letter case and needs no disk access, so it also catches a
    // destination that does not exist yet.
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return true;
    const QFileInfo first(a);
    const QFileInfo second(b);
    // Canonical paths resolve links and relative parts, but only for existing files. Both files
    // must exist for this branch to match.
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

namespace BackupText {
QString samePath()
{
    return QStringLiteral("The backup file path is the same as the planner file path. "
                          "Please choose a different directory or drive to backup this planner.");
}
QString backedUp() { return QStringLiteral("The planner has been successfully backed up."); }
QString backupFailed()
{
    return QStringLiteral("The planner could not be backed up. You may have an "
                          "incorrect file path or the selected drive may not be available.");
}
QString backupRefused(const QString &cause)
{
    return QStringLiteral("The planner could not be backed up: ") + cause
           + QStringLiteral(". Please choose a different file, directory or drive to backup this planner.");
}
QString sameRestore()
{
    return QStringLiteral("The file you have selected to restore is the current planner. "
                          "Please choose a different file to restore.");
}
QString restored() { return QStringLiteral("The planner has been successfully restored."); }
QString restoreFailed()
{
    return QStringLiteral("The planner could not be restored. You may have an "
                          "incorrect file path or the selected drive may not be available.");
}
} // namespace BackupText

BackupResult BackupPlanner(StorageSession &session, const QString &destination, QString *keptRollback)
{
    const QString planner = session.context.state.currentFilePath;
    // The same-path check comes first, so SamePath is reported even when the planner is also held.
    if (SamePlannerPath(destination, planner))
        return BackupResult::SamePath;
    // A planner another program holds is never written.
    if (destination.trimmed().isEmpty() || HolderOf(destination, &session.hold).held)
        return BackupResult::Failed;
    // keptRollback is passed through unchanged, so RunQuickBackup can report what the copy left
    // behind.
    return CopyPlannerFile(session, planner, destination, keptRollback) ? BackupResult::Done
                                                                        : BackupResult::Failed;
}

bool ApplyQuickBackup(StorageSession &session, bool on, const QString &path)
{
    Context &context = session.context;
    Planner &planner = context.planner;
    const QString trimmed = path.trimmed();
    // Every refusal shows the same warning box with an OK button and makes ApplyQuickBackup return
    // false without touching the planner.
    const auto refuse = [&context](const QString &text) {
        context.messenger.show({0, QStringLiteral("Yearwall (Backup)"), text, MessageButtons::OK,
                                MessageIcon::Warning, true});
        return false;
    };
    // The same-path check applies only when quick backup is being turned on. Turning it off may
    // keep any path.
    if (on && SamePlannerPath(trimmed, context.state.currentFilePath))
        return refuse(BackupText::samePath());
    // The path stands alone on its line; "Off" there means quick backup is off.
    const QString why = PlannerTextProblem(PlannerText::LineValue, trimmed);
    // A path that cannot be stored is refused either way. When turning on, an empty path or the
    // literal Off is also refused, because the file would read it back as off.
    if (!why.isEmpty() || (on && (trimmed.isEmpty() || trimmed == QLatin1String("Off"))))
        return refuse(QStringLiteral("The backup path cannot be stored in the planner file")
                      + (why.isEmpty() ? QString() : QStringLiteral(": ") + why) + QLatin1Char('.'));
    const bool wasOn = planner.quickBackupOn;
    const QString wasPath = planner.quickBackupFilePath;
    planner.quickBackupOn = on;
    planner.quickBackupFilePath = trimmed;
    // The new values are set before the save because SavePlannerFile writes them out of the
    // planner in memory.
    if (SavePlannerFile(session, context.state.currentFilePath, false))
        return true;
    // If the save fails, both old values are put back, so memory still matches the file on disk.
    planner.quickBackupOn = wasOn;
    planner.quickBackupFilePath = wasPath;
    return false;
}

QuickBackupResult RunQuickBackup(StorageSession &session)
{
    Context &context = session.context;
    const Planner &planner = context.planner;
    if (!planner.quickBackupOn)
        return QuickBackupResult::Off;
    QString keptRollback;
    if (BackupPlanner(session, planner.quickBackupFilePath, &keptRollback) == BackupResult::Done)
        return QuickBackupResult::Done;
    // WriteProblem is asked only after a failed copy. An empty cause picks the generic message 7,
    // which carries the destination path.
    const QString cause = WriteProblem(planner.quickBackupFilePath, &session.hold);
    if (cause.isEmpty())
        context.showMessage(7, planner.quickBackupFilePath);
    else
        context.showMessage(120, cause);
    // Message 103 about a kept rollback is shown in addition to the failure message, never instead
    // of it.
    if (!keptRollback.isEmpty())
        context.showMessage(103, keptRollback);
    return QuickBackupResult::Failed;
}

RestoreResult RestorePlanner(StorageSession &session, const QString &source)
{
    Context &context = session.context;
    if (SamePlannerPath(source, context.state.currentFilePath))
        return RestoreResult::SameFile;
    QByteArray content;
    // A source that cannot be read, or that exceeds MaxPlannerFileSize, counts as a copy failure.
    // Nothing has changed at that point.
    if (!ReadWholeFile(source, MaxPlannerFileSize, content))
        return RestoreResult::CopyFailed;
    // The backup is checked and read before it replaces the temporary copy,
    // the last good version, and aside: the planner file stays held, and a
    // failed read changes nothing.
    Planner read;
    // The planner is read into a local object, so a read failure leaves context.planner and the
    // temporary copy as they were.
    if (ReadPlannerAside(context, source, true, read, &content) != PlannerOk)
        return RestoreResult::ReadFailed;
    // The same bytes that were just checked are written to the temporary copy. If this write
    // fails, the planner in memory is still the old one.
    if (!RefreshTempCopy(context.paths, content))
        return RestoreResult::CopyFailed;
    context.planner = std::move(read);
    // Only lastFilePath moves to the temporary copy. currentFilePath still names the planner that
    // was open, so the next save writes there.
    context.state.lastFilePath = context.paths.tempFile();
    return RestoreResult::Restored;
}

} // namespace yw
