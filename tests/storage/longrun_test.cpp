// A long working day and more: AutoSave every minute through thousands of
// saves with edits between them while a second program views the planner
// and polls. Nothing may pile up: not files, not locks, not memory.

#include "autosave.h"
#include "clsini.h"
#include "opening.h"
#include "plannerfile.h"
#include "plannerhold.h"
#include "saving.h"
#include "sharing.h"
#include "storagetestfixture.h"

#include <QDir>
#include <QElapsedTimer>

#include <cstdio>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's count of bytes in live allocations.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace yw::test {
namespace {

// Bytes this process has in use: the address sanitizer's count of live
// allocations where it runs (its quarantine makes the resident size grow),
// else the resident size.
qint64 MemoryInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
#endif
}

class LongRunTest : public StorageTest {
protected:
    void SetUp() override
    {
        // What is measured is the program, not the disk's flushes.
        scratch = std::make_unique<ScratchMount>(root.path());
        StorageTest::SetUp();
        path = writePlanner(QStringLiteral("team.yrw"));
        viewer = std::make_unique<Program>(paths);
        for (Program *program : {&p(), viewer.get()}) {
            ASSERT_EQ(OpenPlannerFile(program->session, path, true), PlannerOk);
            program->state.currentFilePath = path;
        }
        ASSERT_TRUE(p().state.updateable);
        ASSERT_FALSE(viewer->state.updateable);
        p().session.hooks.saveStatus = [this](const QString &text) {
            if (text == QLatin1String("Planner AutoSaved."))
                ++saves;
        };
        SetAutoSave(p().session, AutoSaveEveryMinute);
        ASSERT_TRUE(p().session.autoSave.isRunning());
    }

    // One minute of work: an edit, the viewer's six polls, the AutoSave tick.
    void oneMinute(int minute)
    {
        Planner &planner = p().planner;
        QByteArray &row = planner.gridDataRows[minute % planner.gridDataRows.size()];
        row[(minute / 4) % row.size()] = "ABCDEFGHIJKLMNO "[minute % 16];
        planner.name2 = QStringLiteral("Minute %1").arg(minute);
        SaveAfterChange(p().session);
        for (int poll = 0; poll < 6; ++poll)
            viewer->session.sharePoll.tick();
        p().clock.setNow(p().clock.now().addSecs(60));
        p().session.autoSave.tick();
    }

    std::unique_ptr<ScratchMount> scratch;
    std::unique_ptr<Program> viewer;
    QString path;
    int saves = 0;
};

TEST_F(LongRunTest, FiveThousandAutoSavesLeaveTheFileRightAndNothingBehind)
{
    constexpr int WarmUp = 200;
    constexpr int Minutes = 5000;
    QElapsedTimer clock;
    clock.start();
    int minute = 0;
    for (; minute < WarmUp; ++minute)
        oneMinute(minute);
    const qint64 memoryAtStart = MemoryInUse();
    for (; minute < Minutes; ++minute)
        oneMinute(minute);
    const qint64 memoryAtEnd = MemoryInUse();
    std::printf("[ long run ] %d AutoSaves in %lld ms %s; memory in use %lld then %lld bytes\n", saves,
                qint64(clock.elapsed()), scratch->mounted() ? "in memory" : "on disk", memoryAtStart, memoryAtEnd);

    EXPECT_EQ(saves, Minutes);
    EXPECT_FALSE(p().state.changed);
    EXPECT_TRUE(viewer->messenger.shown.isEmpty());
    EXPECT_TRUE(p().messenger.shown.isEmpty());
    EXPECT_FALSE(viewer->state.updateable) << "the viewer never took the held planner";
    EXPECT_LE(qAbs(memoryAtEnd - memoryAtStart), memoryAtStart / 20) << "memory grew over the run";

    // The file is the last state in memory.
    Planner onDisk;
    ASSERT_EQ(ReadPlanner(ReadBytes(path), onDisk), PlannerOk);
    EXPECT_EQ(onDisk, p().planner);
    EXPECT_EQ(ReadBytes(paths.tempFile()), ReadBytes(path));

    // The writer closes: the viewer takes the planner over as it was last saved.
    ReleasePlannerFile(p().session);
    EXPECT_FALSE(QFileInfo::exists(LockFilePath(path)));
    EXPECT_FALSE(ReadOnlyAttributeSet(path));
    viewer->session.sharePoll.tick();
    EXPECT_TRUE(viewer->state.updateable);
    EXPECT_EQ(viewer->planner, p().planner);
    ReleasePlannerFile(viewer->session);

    // No lock, no half-written or rollback file anywhere.
    EXPECT_EQ(QDir(dir(QStringLiteral("plans"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("team.yrw")});
    EXPECT_EQ(QDir(paths.tempFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("~yrtemp.tmp")});
    EXPECT_EQ(QDir(QFileInfo(paths.settingsFile).absolutePath())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("YEARWALL.INI")});
    EXPECT_FALSE(ReadOnlyAttributeSet(path));
}

} // namespace
} // namespace yw::test
