#include "paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace yw {

namespace {

QString xdgHome(const char *variable, const QString &fallback)
{
    // The base-directory rules ignore a relative value.
    const QString value = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(value) ? value : QDir::homePath() + fallback;
}

bool IsPrivateFolder(const QByteArray &path)
{
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0)
        return false;
    return true;
}

// The temporary copy and the rollback copies live here, never directly in the
// shared temporary folder, where another user could plant a link under the
// predictable name. The usual name is tried first; when another user holds
// it, a fresh unpredictable folder is made instead.
QString PrivateTempFolder()
{
    const QString base = QDir::tempPath();
    const QString usual = base + QStringLiteral("/yearwall-%1").arg(::geteuid());
    if (EnsurePrivateFolder(usual))
        return usual;
    QByteArray pattern = QFile::encodeName(usual + QStringLiteral("-XXXXXX"));
    if (::mkdtemp(pattern.data()) != nullptr)
        return QFile::decodeName(pattern);
    // The temporary folder is full or unwritable: fall back to the user's own cache.
    const QString cache = xdgHome("XDG_CACHE_HOME", QStringLiteral("/.cache")) + QStringLiteral("/yearwall");
    QDir().mkpath(QFileInfo(cache).absolutePath());
    EnsurePrivateFolder(cache);
    return cache;
}

} // namespace

bool EnsurePrivateFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return IsPrivateFolder(name);
}

AppPaths AppPaths::standard(const QString &programFolder)
{
    AppPaths p;
    p.settingsFile = xdgHome("XDG_CONFIG_HOME", QStringLiteral("/.config"))
                     + QStringLiteral("/yearwall/YEARWALL.INI");
    p.dataFolder = xdgHome("XDG_DATA_HOME", QStringLiteral("/.local/share")) + QStringLiteral("/yearwall");
    p.tempFolder = PrivateTempFolder();
    p.programFolder = programFolder;
    return p;
}

} // namespace yw
