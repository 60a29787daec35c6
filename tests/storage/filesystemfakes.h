#pragma once
// File systems that play what a test cannot make as root on a local disk:
// another user's file, a mount that ignores modes, a disk that fails at a
// chosen step.

#include "fileaccess.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <functional>

namespace yw::test {

// Puts a file system in use for one scope.
class InstalledFileSystem {
public:
    explicit InstalledFileSystem(FileSystem &fs) : m_previous(FileSystem::install(&fs)) {}
    ~InstalledFileSystem() { FileSystem::install(m_previous); }
    InstalledFileSystem(const InstalledFileSystem &) = delete;
    InstalledFileSystem &operator=(const InstalledFileSystem &) = delete;

private:
    FileSystem *m_previous;
};

// Mode changes refused (a file of another user: EPERM) or accepted and
// silently ignored (a network mount).
class ModesNotChanged : public FileSystem {
public:
    enum How { Refused, Ignored };
    explicit ModesNotChanged(How how) : m_how(how) {}
    int changeMode(const QByteArray &, unsigned) override
    {
        if (m_how == Ignored)
            return 0;
        errno = EPERM;
        return -1;
    }

private:
    How m_how;
};

// Fails the chosen operations; a failing replace may first damage the file
// in place, as a non-atomic network file system can.
class FailingFileSystem : public FileSystem {
public:
    static constexpr int Always = 1000;
    bool failCopy = false;
    int failedReplaces = 0;          // how many replace calls fail, from the first
    bool damageOnFailedReplace = false;
    int replaceCalls = 0;

    bool copy(const QString &from, const QString &to) override
    {
        return !failCopy && FileSystem::copy(from, to);
    }
    WriteResult replace(const QString &path, const QByteArray &content) override
    {
        if (replaceCalls++ >= failedReplaces)
            return FileSystem::replace(path, content);
        if (damageOnFailedReplace) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(content.left(content.size() / 2));
        }
        return WriteResult::WriteFailed;
    }
};

// A folder this user cannot write: root writes anywhere, so the file
// system says so, and creating a file there fails.
class FolderNotWritable : public FileSystem {
public:
    explicit FolderNotWritable(QString folder) : m_folder(std::move(folder)) {}
    bool folderWritable(const QString &folder) override
    {
        return folder != m_folder && FileSystem::folderWritable(folder);
    }
    WriteResult replace(const QString &path, const QByteArray &content) override
    {
        return QFileInfo(path).absolutePath() == m_folder ? WriteResult::OpenFailed
                                                          : FileSystem::replace(path, content);
    }

private:
    QString m_folder;
};

} // namespace yw::test
