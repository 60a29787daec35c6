#include "paths.h"

#include <QDir>
#include <QStandardPaths>

namespace yw {

AppPaths AppPaths::standard(const QString &programFolder)
{
    AppPaths p;
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QString configHome = config.isEmpty() ? QDir::homePath() + QStringLiteral("/.config")
                                                : QString::fromLocal8Bit(config);
    p.settingsFile = configHome + QStringLiteral("/yearwall/YEARWALL.INI");
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    const QString dataHome = data.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share")
                                            : QString::fromLocal8Bit(data);
    p.dataFolder = dataHome + QStringLiteral("/yearwall");
    p.tempFolder = QDir::tempPath() + QStringLiteral("/yearwall-") + qEnvironmentVariable("USER", QStringLiteral("user"));
    p.programFolder = programFolder;
    return p;
}

} // namespace yw
