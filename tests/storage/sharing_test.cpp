/*
 * Tests two programs sharing one planner: the first program to open it holds it and may edit, and
 * the other views it with a share poll running. On each tick the poll checks whether the planner
 * is free to take and whether the holder saved it, and if so reads it again. The fixture records
 * the second program's hooks, namely poll start and stop, editing allowed and held file changed,
 * into fields the tests compare. F10 is imitated with ReleasePlannerFile, startReleased and
 * takeOver in that order.
 */
#include "fileaccess.h"
#include "opening.h"
#include "plannerhold.h"
#include "saving.h"
#include "sharing.h"
#include "storagetestfixture.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace yw::test {
namespace {

class SharingTest : public StorageTest {
protected:
    void SetUp() override
    {
        StorageTest::SetUp();
        path = writePlanner(QStringLiteral("shared.yrw"));
        first = std::make_unique<Program>(paths);
        second = std::make_unique<Program>(paths);
        // The hooks are set before any open, so the poll start caused by opening is recorded too.
        second->session.hooks.sharePollRunning = [this](bool running) { pollEvents << running; };
        second->session.hooks.editingAllowed = [this] { ++editingAllowed; };
        second->session.hooks.heldFileChanged = [this] { ++heldFileChanged; };
    }

    static void openIn(Program &program, const QString &path)
    {
        ASSERT_EQ(OpenPlannerFile(program.session, path, true), PlannerOk);
        program.state.currentFilePath = path;
    }

    QString path;
    std::unique_ptr<Program> first;
    std::unique_ptr<Program> second;
    QList<bool> pollEvents;
    int editingAllowed = 0;
    int heldFileChanged = 0;
};

TEST_F(SharingTest, TheSecondProgramViewsAndTakesOverWithinOnePoll)
{
    openIn(*first, path);
    openIn(*second, path);
    EXPECT_TRUE(first->state.updateable);
    EXPECT_FALSE(second->state.updateable);
    EXPECT_TRUE(second->session.sharePoll.isRunning());
    // One true: the poll started when the second program opened the planner as a viewer.
    EXPECT_EQ(pollEvents, QList<bool>{true});

    second->session.sharePoll.tick();   // still held
    EXPECT_FALSE(second->state.updateable);

    ReleasePlannerFile(first->session);   // the first program closes
    second->planner.name1 = QStringLiteral("as read here");
    second->session.sharePoll.tick();
    EXPECT_TRUE(second->state.updateable);
    // The new holder has put its read-only mark on the file.
    EXPECT_TRUE(ReadOnlyAttributeSet(path));
    EXPECT_FALSE(second->session.sharePoll.isRunning());
    EXPECT_EQ(pollEvents, (QList<bool>{true, false}));
    EXPECT_EQ(editingAllowed, 1);
    // name1 was changed in memory before the take-over, so an unchanged value shows the planner
    // was not read again when it was taken.
    EXPECT_EQ(second->planner.name1, QStringLiteral("as read here"));   // not read again
}

// F10 on the holder: the planner stays released through any number of
// polls, until another program takes it; then this one is an ordinary
// viewer that takes it over once it is released again.
TEST_F(SharingTest, APlannerReleasedWithF10StaysReleasedUntilAnotherProgramTakesIt)
{
    openIn(*first, path);
    ReleasePlannerFile(first->session);
    // Together with the lines around it, this does what F10 does: release the hold, stop editing
    // and start the poll in the released state.
    first->state.updateable = false;
    first->session.sharePoll.startReleased();
    for (int i = 0; i < 3; ++i)
        first->session.sharePoll.tick();
    EXPECT_FALSE(first->state.updateable);
    EXPECT_FALSE(HolderOf(path).held) << "nobody holds it";
    EXPECT_TRUE(ReadOnlyStatus(first->session).startsWith(QStringLiteral("Released:")));

    openIn(*second, path);   // another program takes it
    ASSERT_TRUE(second->state.updateable);
    first->session.sharePoll.tick();
    // Once another program holds the planner, the released state ends and this program is an
    // ordinary viewer.
    EXPECT_FALSE(first->session.sharePoll.isReleased());
    EXPECT_TRUE(ReadOnlyStatus(first->session).startsWith(QStringLiteral("Read only: in use by")));

    ReleasePlannerFile(second->session);
    first->session.sharePoll.tick();
    EXPECT_TRUE(first->state.updateable) << "an ordinary viewer takes it once it is free";
}

TEST_F(SharingTest, F10AgainTakesTheReleasedPlannerBack)
{
    openIn(*first, path);
    ReleasePlannerFile(first->session);
    first->state.updateable = false;
    first->session.sharePoll.startReleased();
    first->session.sharePoll.tick();
    ASSERT_FALSE(first->state.updateable);
    first->session.sharePoll.takeOver();
    EXPECT_TRUE(first->state.updateable);
    EXPECT_TRUE(ReadOnlyAttributeSet(path));
    EXPECT_FALSE(first->session.sharePoll.isRunning());
    EXPECT_TRUE(ReadOnlyStatus(first->session).isEmpty());
}

// A viewer follows the holder: at the poll it reads the planner again once
// the holder saved it, and says who did.
class FollowTest : public SharingTest {
protected:
    // Both programs open the planner, and one tick before any change must neither reload nor
    // report a status, so the counts in each test start from zero.
    void SetUp() override
    {
        SharingTest::SetUp();
        openIn(*first, path);
        openIn(*second, path);
        second->session.hooks.plannerReloaded = [this] { ++reloaded; };
        second->session.hooks.saveStatus = [this](const QString &text) { status << text; };
        second->session.sharePoll.tick();   // nothing changed yet
        ASSERT_EQ(reloaded, 0);
        ASSERT_TRUE(status.isEmpty());
    }

    QString holderName() const
    {
        // The user name from the live lock file, or an empty string when no live lock exists.
        const std::optional<LockOwner> owner = LiveLockOwner(path);
        return owner ? owner->user : QString();
    }

    int reloaded = 0;
    QStringList status;
};

TEST_F(FollowTest, AViewerReadsThePlannerAgainWhenTheHolderSavesIt)
{
    first->planner.gridDataRows[1][3] = 'H';
    ASSERT_TRUE(SavePlannerFile(first->session, path, false));
    second->session.sharePoll.tick();
    EXPECT_EQ(reloaded, 1);
    EXPECT_EQ(second->planner.gridDataRows[1].at(3), 'H');
    EXPECT_FALSE(second->state.updateable) << "still viewing";
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.last(), QStringLiteral("Planner updated by %1.").arg(holderName()));

    // The file did not change after the reload, so a second tick must not read it again.
    second->session.sharePoll.tick();   // nothing new since
    EXPECT_EQ(reloaded, 1);
}

// One blank grid byte is replaced in place, and the mode and both file times are then restored, so
// size, time and stamp all look unchanged. The viewer must still reload, so detection cannot rest
// on those values alone.
TEST_F(FollowTest, NewContentIsNoticedEvenWithTheSameSizeAndTime)
{
    struct stat before {};
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::stat(name.constData(), &before), 0);
    QByteArray bytes = ReadBytes(path);
    const qsizetype blank = bytes.lastIndexOf(QByteArray(20, ' '));   // a grid row of nothing
    ASSERT_GT(blank, 0);
    bytes[blank] = 'C';
    // Rewritten in place, within the same tick of a coarse clock.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner));
    WriteBytes(path, bytes);
    ASSERT_EQ(::chmod(name.constData(), before.st_mode & 07777), 0);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
    // Shows that the stamp the holder recorded cannot tell the rewritten file from the saved one.
    ASSERT_EQ(FileStamp::of(path), first->session.plannerStamp);

    second->session.sharePoll.tick();
    EXPECT_EQ(reloaded, 1);
    EXPECT_TRUE(second->planner.gridDataRows.contains(QByteArray("C") + QByteArray(19, ' ')));
}

TEST_F(FollowTest, AHalfWrittenOrDamagedPlannerNeverReplacesWhatTheViewerShows)
{
    const Planner shown = second->planner;
    Planner changed = SamplePlanner(QStringLiteral("Changed"));
    // Half of a valid planner's bytes imitate a save caught midway, and the full bytes later
    // imitate its completion.
    const QByteArray whole = WritePlanner(changed, second->session.random);
    ASSERT_EQ(ReplaceFile(path, whole.left(whole.size() / 2)), WriteResult::Ok);
    second->session.sharePoll.tick();
    second->session.sharePoll.tick();
    EXPECT_EQ(reloaded, 0);
    EXPECT_EQ(second->planner, shown);
    // Two ticks on the same damaged file give a single status line, not one per poll.
    ASSERT_EQ(status.size(), 1) << "said once for that version of the file";
    EXPECT_TRUE(status.first().contains(QStringLiteral("showing the version read before")));

    ASSERT_EQ(ReplaceFile(path, QByteArray("Yearwall v2.0\r\nnot a planner at all\r\n")), WriteResult::Ok);
    second->session.sharePoll.tick();
    EXPECT_EQ(second->planner, shown);

    ASSERT_EQ(ReplaceFile(path, whole), WriteResult::Ok);   // the save completed
    second->session.sharePoll.tick();
    EXPECT_EQ(reloaded, 1);
    EXPECT_EQ(second->planner.name1, QStringLiteral("Changed"));
}

// A viewer's automatic save does nothing, its release leaves the holder's mark, and switching to
// another planner leaves the viewed file's mark and bytes untouched while taking the new planner.
TEST_F(SharingTest, AViewerNeverSavesAutomaticallyNorReleasesTheHoldersFile)
{
    openIn(*first, path);
    openIn(*second, path);
    const QByteArray before = ReadBytes(path);
    SaveAfterChange(second->session);
    EXPECT_FALSE(second->state.changed);
    ReleasePlannerFile(second->session);
    EXPECT_TRUE(ReadOnlyAttributeSet(path));

    const QString other = writePlanner(QStringLiteral("other.yrw"));
    openIn(*second, other);   // leaving the viewed planner does not release it
    EXPECT_TRUE(ReadOnlyAttributeSet(path));
    EXPECT_TRUE(second->state.updateable);
    EXPECT_FALSE(second->session.sharePoll.isRunning());
    EXPECT_EQ(ReadBytes(path), before);
}

// A mark that no program holds cannot be taken by polling; the viewer stays read-only after three
// ticks.
TEST_F(SharingTest, AFileLeftReadOnlyOpensForViewing)
{
    SetReadOnly(path);
    openIn(*second, path);
    EXPECT_FALSE(second->state.updateable);
    for (int i = 0; i < 3; ++i)
        second->session.sharePoll.tick();
    EXPECT_FALSE(second->state.updateable);
}

// Clearing the mark adds back only the write bits the umask allows. The file is set to 0544
// (r-xr--r--). With umask 027 only 0200 survives, giving 0744; with umask 002, 0220 survives,
// giving 0764 after the mark is set again.
TEST_F(SharingTest, ClearingGivesBackWhatTheUmaskAllows)
{
    const mode_t old = ::umask(027);
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ReadOther | QFileDevice::ExeOwner));
    ClearReadOnly(path);
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0744u);   // r-xr--r-- gains the owner bit only

    ::umask(002);
    SetReadOnly(path);
    EXPECT_TRUE(ReadOnlyAttributeSet(path));
    ClearReadOnly(path);
    ::stat(QFile::encodeName(path).constData(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0764u);
    ::umask(old);

    // A missing file counts as read-only, and clearing it returns without failing.
    EXPECT_TRUE(ReadOnlyAttributeSet(plan(QStringLiteral("missing.yrw"))));
    ClearReadOnly(plan(QStringLiteral("missing.yrw")));   // errors ignored
}

} // namespace
} // namespace yw::test
