#pragma once
// Names of files and folders, the drive behind a path, and the program's own
// special files (the temporary copy and the user's sample planner).

#include "paths.h"

#include <QString>

namespace yw {

// The text after the last "/" (the whole text when there is none).
QString FileNameOf(const QString &path);
// The text before the last "/" (empty when there is none).
QString DirectoryOf(const QString &path);
// Whether the path lies on a removable device: the kernel's removable flag of
// the block device behind it, or a mount below /media or /run/media. A path
// that does not exist yet is judged by its nearest existing folder.
bool IsRemovableDrive(const QString &path);

// The user's sample planner, compared without regard to case.
bool IsSampleFile(const AppPaths &paths, const QString &path);
// The temporary planner copy.
bool IsTempFile(const AppPaths &paths, const QString &path);

// Makes sure the user's sample planner exists, copying the installed one
// (programFolder/sample.yrw) when it is missing; the copy is writable by the
// user. Returns the sample's path (even when the copy failed: opening it then
// reports the problem).
QString PrepareSampleFile(const AppPaths &paths);

} // namespace yw
