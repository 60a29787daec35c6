#pragma once
// A private world for storage tests: the settings, data and temporary folders
// inside one QTemporaryDir, and a program (planner, state, scripted services,
// storage session) that can be created more than once to play two programs.

#include "context.h"
#include "fixedclock.h"
#include "paths.h"
#include "plannerfile.h"
#include "scriptedfilechooser.h"
#include "scriptedmessenger.h"
#include "storagesession.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>

namespace yw::test {

// One running program.
struct Program {
    Planner planner;
    RunState state;
    ScriptedMessenger messenger;
    FixedClock clock{QDate(2024, 3, 13)};
    ScriptedFileChooser chooser;
    Context context;
    StorageSession session;

    explicit Program(const AppPaths &paths)
        : context{planner, state, messenger, clock, chooser, paths}, session(context)
    {
    }
};

// A small planner of two people over four weeks from Monday 4 March 2024.
inline Planner SamplePlanner(const QString &name1 = QStringLiteral("Sales office"))
{
    Planner p;
    p.name1 = name1;
    p.name2 = QStringLiteral("Northern region");
    p.startDate = QStringLiteral("20240304");
    p.weekCount = 4;
    ResetLabelDescriptions(p);
    p.nameLines = {NameLine::make(QStringLiteral("Sales"), QStringLiteral("Ann Smith"), QStringLiteral("AS"),
                                  QStringLiteral("1")),
                   NameLine::make(QStringLiteral("Sales"), QStringLiteral("Bob Jones"), QStringLiteral("BJ"),
                                  QStringLiteral("2"))};
    for (int row = 0; row < 4; ++row)
        p.gridDataRows.append(QByteArray(p.columnCount(), ' '));
    p.gridDataRows[0][2] = 'B';
    return p;
}

// A planner of `names` people over `weeks` weeks with every third cell set
// to `code` (a symbol 'A'..'O'): two of them differ all over the file, so a
// half-written mixture of them shows.
inline Planner LargePlanner(int names, int weeks, char code)
{
    Planner p = SamplePlanner(QStringLiteral("Planner ") + QLatin1Char(code));
    p.weekCount = weeks;
    p.nameLines.clear();
    p.gridDataRows.clear();
    for (int i = 0; i < names; ++i) {
        p.nameLines.append(NameLine::make(QStringLiteral("Team %1").arg(i / 10), QStringLiteral("Person %1%2").arg(code).arg(i),
                                          QStringLiteral("P%1").arg(i), QStringLiteral("1")));
        for (int half = 0; half < 2; ++half) {
            QByteArray row(p.columnCount(), ' ');
            for (int c = (i + half) % 3; c < row.size(); c += 3)
                row[c] = code;
            p.gridDataRows.append(row);
        }
    }
    return p;
}

inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteBytes(const QString &path, const QByteArray &content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath(QStringLiteral("config"));
        QDir(root.path()).mkpath(QStringLiteral("data"));
        QDir(root.path()).mkpath(QStringLiteral("tmp"));
        QDir(root.path()).mkpath(QStringLiteral("program"));
        QDir(root.path()).mkpath(QStringLiteral("plans"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir(QStringLiteral("data"))));
        qputenv("TMPDIR", QFile::encodeName(dir(QStringLiteral("tmp"))));
        paths = AppPaths::standard(dir(QStringLiteral("program")));
        program = std::make_unique<Program>(paths);
    }

    QString dir(const QString &name) const { return root.path() + QLatin1Char('/') + name; }
    QString plan(const QString &name) const { return dir(QStringLiteral("plans/")) + name; }

    // Writes a planner file in the saver's layout and returns its path.
    QString writePlanner(const QString &name, const Planner &planner = SamplePlanner())
    {
        QRandomGenerator random(7);
        const QString path = plan(name);
        WriteBytes(path, WritePlanner(planner, random));
        return path;
    }

    Program &p() { return *program; }

    QTemporaryDir root;
    AppPaths paths;
    std::unique_ptr<Program> program;
};

// A memory file system (tmpfs) over a folder for one scope, where this user
// may mount one: a small disk that fills up, or a disk whose flushes cost
// nothing, for tests that save thousands of times.
class ScratchMount {
public:
    explicit ScratchMount(const QString &folder, qint64 bytes = 64 << 20, unsigned long flags = 0)
        : m_folder(QFile::encodeName(folder))
    {
        const QByteArray options = "size=" + QByteArray::number(bytes);
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", flags, options.constData()) == 0;
    }
    ~ScratchMount()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount &) = delete;
    ScratchMount &operator=(const ScratchMount &) = delete;

    bool mounted() const { return m_mounted; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

// Makes every file write beyond the given size fail, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
};

} // namespace yw::test
