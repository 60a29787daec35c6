#pragma once
// Where the program's files live on this platform.

#include <QString>

namespace yw {

struct AppPaths {
    QString settingsFile;    // $XDG_CONFIG_HOME/yearwall/YEARWALL.INI
    QString tempFolder;      // private per-user folder inside the system temporary folder
    QString programFolder;   // installed sample planner and help
    QString dataFolder;      // $XDG_DATA_HOME/yearwall: the user's copy of the sample planner

    QString tempFile() const { return tempFolder + QStringLiteral("/~yrtemp.tmp"); }
    QString sampleFile() const { return dataFolder + QStringLiteral("/sample.yrw"); }
    QString helpFile() const { return programFolder + QStringLiteral("/help/index.html"); }

    // The platform's places for this user; programFolder is given by the caller.
    static AppPaths standard(const QString &programFolder);
};

// Makes path a folder this user alone may use: created with mode 0700 when
// missing; false unless it is then a real folder (not a link) owned by the
// user, with no access for others (a folder of ours with looser rights is
// tightened).
bool EnsurePrivateFolder(const QString &path);

// The no-file marker: three FE bytes, "þþþ" decoded.
inline QString NoFileMarker() { return QStringLiteral("\u00FE\u00FE\u00FE"); }

} // namespace yw
