#pragma once
// Backing up and restoring the open planner, without the window: the default
// destination, the refusals, the copy and the read of a backup.

#include "planner.h"

#include <QString>
#include <QStringList>

namespace yw {

class StorageSession;
struct Context;

// The first removable volume mounted for user among the mount points: one
// directly below /media/USER, /run/media/USER or /media, in that order of
// preference; empty when there is none.
QString FirstRemovableVolume(const QStringList &mountPoints, const QString &user);
// The volumes mounted now, for the user running the program.
QString FirstRemovableVolume();

// Where a backup goes unless the user says otherwise: the first removable
// volume, or the home folder when none is mounted, followed by the planner's
// file name.
QString DefaultBackupPath(const QString &currentFilePath);

// Whether two paths name the same planner: equal without regard to letter
// case, or the same file reached another way.
bool SamePlannerPath(const QString &a, const QString &b);

// The backup window's own texts.
namespace BackupText {
QString samePath();
QString backedUp();
QString backupFailed();
// A backup refused for a cause WriteProblem named.
QString backupRefused(const QString &cause);
QString sameRestore();
QString restored();
QString restoreFailed();
} // namespace BackupText

enum class BackupResult { Done, SamePath, Failed };

// Copies the planner file to destination (CopyPlannerFile, which never leaves
// the destination half-written). Refused: the planner itself, and a planner
// another program holds. keptRollback as CopyPlannerFile gives it. After a
// failure, WriteProblem (writeproblem.h) names the cause when one is seen.
BackupResult BackupPlanner(StorageSession &session, const QString &destination, QString *keptRollback = nullptr);

// "&Apply": the quick-backup setting stored in the planner and saved at once.
// A destination that is the planner itself, or that the planner file cannot
// carry, is refused (false, with a message) and the setting stays as it was;
// so does a failed save.
bool ApplyQuickBackup(StorageSession &session, bool on, const QString &path);

// The quick backup of the toolbar: copy to QuickBackupFilePath. False when
// quick backup is off; on failure message 120 with the cause, or 7 when none
// is seen (and 103 for a kept rollback).
enum class QuickBackupResult { Off, Done, Failed };
QuickBackupResult RunQuickBackup(StorageSession &session);

enum class RestoreResult { Restored, SameFile, CopyFailed, ReadFailed };

// Restores the backup at source into the open planner: checked and read
// (the reader's messages shown), copied over the temporary copy and put in place. The
// planner file's path and hold stay: the next save writes the restored
// content over the planner that was open. On any failure the planner, the
// run-time state and the hold are untouched.
RestoreResult RestorePlanner(StorageSession &session, const QString &source);

} // namespace yw
