// Saves that cannot be made: a full disk, a folder that cannot be written or
// is gone, a folder where the planner was. The file on disk stays as it was,
// the user is told, the edits stay in memory and can be saved elsewhere.

#include "filesystemfakes.h"
#include "opening.h"
#include "plannerfile.h"
#include "saving.h"
#include "storagetestfixture.h"

#include <QDir>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yw::test {
namespace {

class SaveFailureTest : public StorageTest {
protected:
    void SetUp() override
    {
        StorageTest::SetUp();
        p().session.hooks.saveStatus = [this](const QString &text) { statuses << text; };
    }

    void TearDown() override
    {
        for (const QString &mount : mounts)
            ::umount2(QFile::encodeName(mount).constData(), MNT_DETACH);
    }

    // Opens a planner at path as this program's and edits it in memory.
    void openAndEdit(const QString &where)
    {
        QRandomGenerator random(7);
        WriteBytes(where, WritePlanner(SamplePlanner(), random));
        ASSERT_EQ(OpenPlannerFile(p().session, where, true), PlannerOk);
        p().state.currentFilePath = where;
        before = ReadBytes(where);
        p().planner.name1 = QStringLiteral("Edited");
        for (int i = 0; i < 40; ++i) {
            p().planner.nameLines.append(NameLine::make(QStringLiteral("New"), QStringLiteral("Person %1").arg(i),
                                                        QStringLiteral("NP"), QStringLiteral("1")));
            p().planner.gridDataRows << QByteArray(20, 'C') << QByteArray(20, ' ');
        }
        p().state.changed = true;
        edited = p().planner;
    }

    // A folder of its own small file system, or empty when this user may not mount one.
    QString mountSmallFolder(const QString &name, qint64 bytes)
    {
        const QString folder = dir(name);
        QDir().mkpath(folder);
        smallDisk = std::make_unique<ScratchMount>(folder, bytes);
        return smallDisk->mounted() ? folder : QString();
    }

    // After a failed save: the old file whole, the edits still in memory and
    // marked unsaved, and a save under another name keeps them.
    void expectNothingLost(const QString &where)
    {
        EXPECT_EQ(p().planner, edited);
        EXPECT_TRUE(p().state.changed);
        EXPECT_EQ(p().state.currentFilePath, where);
        EXPECT_EQ(ReadBytes(paths.tempFile()), before) << "the last good version is in the temporary copy";

        const QString elsewhere = plan(QStringLiteral("elsewhere.yrw"));
        p().chooser.paths = {elsewhere};
        p().messenger.shown.clear();
        ASSERT_TRUE(FileSaveAs(p().session));
        EXPECT_TRUE(p().messenger.shown.isEmpty());
        Planner saved;
        ASSERT_EQ(ReadPlanner(ReadBytes(elsewhere), saved), PlannerOk);
        EXPECT_EQ(saved, edited);
        EXPECT_FALSE(p().state.changed);
        EXPECT_EQ(p().state.currentFilePath, elsewhere);
    }

    void expectMessage(int number, const QString &where)
    {
        ASSERT_EQ(p().messenger.numbers(), QList<int>{number});
        EXPECT_TRUE(p().messenger.shown[0].text.contains(where)) << p().messenger.shown[0].text.toStdString();
    }

    std::unique_ptr<ScratchMount> smallDisk;
    QStringList mounts;   // bind mounts to undo
    QStringList statuses;
    QByteArray before;
    Planner edited;
};

TEST_F(SaveFailureTest, AFullDiskKeepsThePlannerWholeAndTheEditsInMemory)
{
    const QString small = mountSmallFolder(QStringLiteral("small"), 64 * 1024);
    if (small.isEmpty())
        GTEST_SKIP() << "this user may not mount a small file system";
    const QString where = small + QStringLiteral("/plan.yrw");
    openAndEdit(where);
    {
        // Fill the disk to the last block.
        QFile filler(small + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    EXPECT_FALSE(SavePlannerFile(p().session, where, false));
    EXPECT_TRUE(p().messenger.numbers() == QList<int>{32} || p().messenger.numbers() == QList<int>{29});
    EXPECT_TRUE(p().messenger.shown.value(0).text.contains(where));
    EXPECT_TRUE(statuses.last().startsWith(QLatin1String("Planner save error")));
    EXPECT_EQ(ReadBytes(where), before);
    EXPECT_EQ(QDir(small).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral(".~lock.plan.yrw#"), QStringLiteral("filler"), QStringLiteral("plan.yrw")}));
    expectNothingLost(where);
}

// A disk that fills up at one step of a save and stays full: every write
// from that step on fails with ENOSPC.
class FullFromStep : public FileSystem {
public:
    explicit FullFromStep(int step) : m_step(step) {}
    QStringList written;   // every file a write was asked for, in order

    WriteResult replace(const QString &path, const QByteArray &content, const ReplaceCheck &check,
                        ReplaceOutcome *outcome) override
    {
        written << QFileInfo(path).fileName();
        if (full())
            return WriteResult::WriteFailed;
        return FileSystem::replace(path, content, check, outcome);
    }
    bool copy(const QString &from, const QString &to) override
    {
        written << QFileInfo(to).fileName();
        return !full() && FileSystem::copy(from, to);
    }
    int changeMode(const QByteArray &path, unsigned mode) override
    {
        written << QFileInfo(QFile::decodeName(path)).fileName();
        return full() ? -1 : FileSystem::changeMode(path, mode);
    }

private:
    bool full()
    {
        if (int(written.size()) - 1 < m_step)
            return false;
        errno = ENOSPC;
        return true;
    }
    int m_step;
};

struct FullDiskCase {
    const char *name;
    int step;              // the write that first fails
    const char *file;      // what that write is to
    bool saved;            // whether the planner itself was saved
    QList<int> messages;
};

void PrintTo(const FullDiskCase &c, std::ostream *os)
{
    *os << c.name;
}

class FullDiskStepTest : public SaveFailureTest, public ::testing::WithParamInterface<FullDiskCase> {};

TEST_F(SaveFailureTest, ASaveWritesThePlannerTheTemporaryCopyAndTheSettingsInThatOrder)
{
    openAndEdit(plan(QStringLiteral("plan.yrw")));
    FullFromStep counting(1000);
    InstalledFileSystem installed(counting);
    ASSERT_TRUE(SavePlannerFile(p().session, plan(QStringLiteral("plan.yrw")), false));
    EXPECT_EQ(counting.written,
              (QStringList{QStringLiteral("plan.yrw"), QStringLiteral("~yrtemp.tmp"), QStringLiteral("YEARWALL.INI")}));
}

TEST_P(FullDiskStepTest, TheDiskFillsUpPartWay)
{
    const FullDiskCase &c = GetParam();
    const QString where = plan(QStringLiteral("plan.yrw"));
    openAndEdit(where);
    {
        FullFromStep fullDisk(c.step);
        InstalledFileSystem installed(fullDisk);
        EXPECT_EQ(SavePlannerFile(p().session, where, false), c.saved);
        ASSERT_GT(fullDisk.written.size(), c.step);
        EXPECT_EQ(fullDisk.written[c.step], QString::fromLatin1(c.file));
    }
    EXPECT_EQ(p().messenger.numbers(), c.messages);
    // Every file holds a whole version: the planner as it was or as edited,
    // the temporary copy the last good one, the settings readable.
    Planner onDisk;
    ASSERT_EQ(ReadPlanner(ReadBytes(where), onDisk), PlannerOk);
    Planner copy;
    ASSERT_EQ(ReadPlanner(ReadBytes(paths.tempFile()), copy), PlannerOk);
    EXPECT_TRUE(ReadOnlyAttributeSet(where)) << "still held";
    if (!c.saved) {
        expectMessage(32, where);
        EXPECT_EQ(statuses.last(), QStringLiteral("Planner save error"));
        EXPECT_EQ(ReadBytes(where), before);
        expectNothingLost(where);
        return;
    }
    EXPECT_EQ(onDisk, edited);
    EXPECT_TRUE(copy == edited || ReadBytes(paths.tempFile()) == before);
    EXPECT_FALSE(p().state.changed);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWriteStep, FullDiskStepTest,
    ::testing::Values(FullDiskCase{"AtThePlanner", 0, "plan.yrw", false, {32}},
                      FullDiskCase{"AtTheTemporaryCopy", 1, "~yrtemp.tmp", true, {1}},
                      FullDiskCase{"AtTheSettings", 2, "YEARWALL.INI", true, {1}}),
    [](const ::testing::TestParamInfo<FullDiskCase> &info) { return std::string(info.param.name); });

// Where the planner was, something that cannot be written any more.
struct LostFolderCase {
    const char *name;
    // Spoils the planner's folder after it was opened; false when this user cannot.
    // mounts receives any folder it mounted over.
    bool (*spoil)(const QString &folder, const QString &planner, QStringList &mounts);
    // 29 when nothing can be written there; 110 when the planner's file is
    // no longer the one held.
    int message = 29;
};

void PrintTo(const LostFolderCase &c, std::ostream *os)
{
    *os << c.name;
}

class LostFolderTest : public SaveFailureTest, public ::testing::WithParamInterface<LostFolderCase> {};

bool MakeUnwritable(const QString &folder, const QString &, QStringList &mounts)
{
    const QByteArray name = QFile::encodeName(folder);
    if (::geteuid() != 0)
        return ::chmod(name.constData(), 0555) == 0;
    // The super-user writes through any mode: a read-only view of the folder.
    if (::mount(name.constData(), name.constData(), nullptr, MS_BIND, nullptr) != 0)
        return false;
    mounts << folder;
    return ::mount(nullptr, name.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

bool RemoveFolder(const QString &folder, const QString &, QStringList &)
{
    return QDir(folder).removeRecursively();
}

// A folder without write bits, so that a change of its mode shows.
bool ReplaceByFolder(const QString &, const QString &planner, QStringList &)
{
    return QFile::remove(planner) && QDir().mkdir(planner)
           && QFile(planner + QStringLiteral("/inside")).open(QIODevice::WriteOnly)
           && ::chmod(QFile::encodeName(planner).constData(), 0555) == 0;
}

TEST_P(LostFolderTest, TheSaveIsRefusedClearlyAndNothingIsLost)
{
    const QString folder = dir(QStringLiteral("team"));
    QDir().mkpath(folder);
    const QString where = folder + QStringLiteral("/plan.yrw");
    openAndEdit(where);
    if (!GetParam().spoil(folder, where, mounts))
        GTEST_SKIP() << "this user cannot " << GetParam().name;
    const QStringList inside = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const bool existed = QFileInfo::exists(where);
    const bool wasFolder = QFileInfo(where).isDir();
    const QFile::Permissions permissions = QFileInfo(where).permissions();

    const int message = GetParam().message;
    EXPECT_FALSE(SavePlannerFile(p().session, where, false));
    expectMessage(message, where);
    EXPECT_EQ(statuses.last(), QStringLiteral("Planner save error."));
    EXPECT_FALSE(FileSave(p().session)) << "File Save says the same";
    EXPECT_EQ(p().messenger.numbers(), (QList<int>{message, message}));
    // What was there is left alone: no file made, no mode changed.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), inside);
    EXPECT_EQ(QFileInfo::exists(where), existed);
    EXPECT_EQ(QFileInfo(where).isDir(), wasFolder);
    EXPECT_EQ(QFileInfo(where).permissions(), permissions);
    if (existed && !wasFolder) {
        EXPECT_EQ(ReadBytes(where), before);
    }
    expectNothingLost(where);
    // Letting the old planner go leaves what is there now as it was.
    EXPECT_EQ(QFileInfo(where).permissions(), permissions);
}

INSTANTIATE_TEST_SUITE_P(
    PlannerFolders, LostFolderTest,
    ::testing::Values(LostFolderCase{"UnwritableFolder", MakeUnwritable},
                      LostFolderCase{"FolderRemoved", RemoveFolder},
                      LostFolderCase{"PlannerReplacedByAFolder", ReplaceByFolder, 110}),
    [](const ::testing::TestParamInfo<LostFolderCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace yw::test
