/*
 * Answers path questions for planner storage: splitting names at the last "/", telling whether a
 * path sits on removable media, recognising the program's temporary copy and sample planner, and
 * seeding the sample from the installed one. The removable check climbs to the nearest existing
 * path, tries its mount point, then asks the kernel through /sys about the block device.
 */
#include "filepaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace yw {

QString FileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString DirectoryOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

namespace {

// Walks up parent folders until one exists. A root's parent is itself, so reaching it without a
// match returns an empty string.
QString NearestExisting(const QString &path)
{
    QString current = QFileInfo(path).absoluteFilePath();
    while (!QFileInfo::exists(current)) {
        const QString parent = QFileInfo(current).absolutePath();
        if (parent == current)
            return {};
        current = parent;
    }
    return current;
}

bool ReadsOne(const QString &flagFile)
{
    QFile file(flagFile);
    return file.open(QIODevice::ReadOnly) && file.read(4).trimmed() == "1";
}

// The kernel's removable flag of the block device holding the path (a
// partition carries the flag of its disk).
bool DeviceIsRemovable(const QString &existing)
{
    struct stat info {};
    if (::stat(QFile::encodeName(existing).constData(), &info) != 0)
        return false;
    // The /sys/dev/block entry for MAJOR:MINOR is a link. Resolving it gives the device's folder,
    // and a partition's folder lies inside its disk's folder, which holds the removable flag.
    const QString device = QFileInfo(QStringLiteral("/sys/dev/block/%1:%2")
                                          .arg(major(info.st_dev)).arg(minor(info.st_dev)))
                               .canonicalFilePath();
    if (device.isEmpty())
        return false;
    const bool partition = QFileInfo::exists(device + QStringLiteral("/partition"));
    return ReadsOne((partition ? QFileInfo(device).absolutePath() : device) + QStringLiteral("/removable"));
}

} // namespace

bool IsRemovableDrive(const QString &path)
{
    if (path.trimmed().isEmpty())
        return false;
    const QString existing = NearestExisting(path);
    if (existing.isEmpty())
        return false;
    const QString root = QStorageInfo(existing).rootPath();
    if (root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/")))
        return true;
    return DeviceIsRemovable(existing);
}

bool IsSampleFile(const AppPaths &paths, const QString &path)
{
    return path.compare(paths.sampleFile(), Qt::CaseInsensitive) == 0;
}

bool IsTempFile(const AppPaths &paths, const QString &path)
{
    // Both sides are cleaned, so "a//b/./c" and "a/b/c" match. An empty path is never the
    // temporary copy.
    return !path.isEmpty() && QDir::cleanPath(path) == QDir::cleanPath(paths.tempFile());
}

QString PrepareSampleFile(const AppPaths &paths)
{
    const QString sample = paths.sampleFile();
    if (QFileInfo::exists(sample))
        return sample;
    // QFile::copy does not create the data folder, so it is made first.
    QDir().mkpath(paths.dataFolder);
    if (QFile::copy(paths.programFolder + QStringLiteral("/sample.yrw"), sample)) {
        // The installed file may be read-only; the user's copy must not look held.
        QFile::setPermissions(sample, QFile::permissions(sample) | QFileDevice::WriteOwner
                                          | QFileDevice::ReadOwner);
    }
    return sample;
}

} // namespace yw
