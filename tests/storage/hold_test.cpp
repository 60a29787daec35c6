/*
 * Tests how a program holds a planner file against other programs. The holder writes a lock file
 * next to the planner saying who holds it and, where it can, clears write bits. A second program
 * opening the same planner becomes a viewer that polls, reloads saves and takes over once the
 * holder lets go. Further tests cover stale and foreign locks, a race between two processes
 * claiming at once, Save As onto held or failing destinations, and the save-before prompt. Both
 * Program objects live in this test process, so a live lock always shows this process's PID.
 */
#include "filesystemfakes.h"
#include "killedholder.h"
#include "opening.h"
#include "plannerhold.h"
#include "saving.h"
#include "sharing.h"
#include "storagetestfixture.h"

#include <QFileInfo>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace yw::test {
namespace {

QString ThisHost()
{
    // The buffer is zeroed and gethostname gets one byte less than its size, so the name is
    // terminated even if cut short.
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return QString::fromLocal8Bit(name);
}

QString ThisUser()
{
    return QString::fromLocal8Bit(::getpwuid(::getuid())->pw_name);
}

mode_t ModeOf(const QString &path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    // Only the permission bits, including set-id and sticky bits; a failed stat gives 0.
    return info.st_mode & 07777;
}

class HoldTest : public StorageTest {
protected:
    void SetUp() override
    {
        StorageTest::SetUp();
        path = writePlanner(QStringLiteral("team.yrw"));
        // A second Program on the same paths stands for another instance of the application
        // opening the same planners.
        second = std::make_unique<Program>(paths);
    }

    static void openIn(Program &program, const QString &path)
    {
        ASSERT_EQ(OpenPlannerFile(program.session, path, true), PlannerOk);
        // The path is stored after the open succeeds, as the application does after opening a
        // planner.
        program.state.currentFilePath = path;
    }

    QString path;
    std::unique_ptr<Program> second;
};

TEST_F(HoldTest, TheLockFileIsNamedAfterThePlannerAndSaysWhoHoldsIt)
{
    // The lock file sits beside the planner and is named ".~lock." plus the planner's file name
    // plus "#".
    EXPECT_EQ(LockFilePath(path), plan(QStringLiteral(".~lock.team.yrw#")));
    openIn(p(), path);
    const std::optional<LockOwner> owner = LiveLockOwner(path);
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->user, ThisUser());
    EXPECT_EQ(owner->host, ThisHost());
    EXPECT_EQ(owner->pid, qint64(::getpid()));
    EXPECT_TRUE(owner->since.isValid());
    // While held, the planner's read-only attribute is set as well as the lock file written.
    EXPECT_TRUE(ReadOnlyAttributeSet(path));

    ReleasePlannerFile(p().session);
    // Releasing removes the lock file and clears the attribute again.
    EXPECT_FALSE(QFile::exists(LockFilePath(path)));
    EXPECT_FALSE(ReadOnlyAttributeSet(path));
}

// Only a file's owner may change its mode, and some mounts ignore modes:
// the lock file then holds the planner on its own.
class HoldWithoutAttribute : public HoldTest, public ::testing::WithParamInterface<ModesNotChanged::How> {};

TEST_P(HoldWithoutAttribute, TheLockFileHoldsThePlannerAndASecondProgramViews)
{
    // The fake file system either refuses mode changes or accepts them without effect, and stays
    // installed until the end of the test.
    ModesNotChanged fs(GetParam());
    InstalledFileSystem installed(fs);
    openIn(p(), path);
    EXPECT_TRUE(p().state.updateable);
    EXPECT_FALSE(ReadOnlyAttributeSet(path));   // the attribute did not take
    EXPECT_TRUE(QFile::exists(LockFilePath(path)));

    openIn(*second, path);
    EXPECT_FALSE(second->state.updateable);
    EXPECT_TRUE(second->session.sharePoll.isRunning());
    EXPECT_EQ(ReadOnlyStatus(second->session),
              QStringLiteral("Read only: in use by %1 on %2").arg(ThisUser(), ThisHost()));
    second->planner.name1 = QStringLiteral("changed by the viewer");
    // A viewer's save is refused, with message 105, before anything is written.
    EXPECT_FALSE(SavePlannerFile(second->session, path, false));   // never written by a viewer
    EXPECT_EQ(second->messenger.numbers().last(), 105);

    p().planner.name1 = QStringLiteral("Saved by the holder");
    ASSERT_TRUE(SavePlannerFile(p().session, path, false));
    ReleasePlannerFile(p().session);
    // One poll after the release is enough for the viewer to reread the saved planner and take
    // over the hold.
    second->session.sharePoll.tick();
    EXPECT_TRUE(second->state.updateable);
    EXPECT_EQ(second->planner.name1, QStringLiteral("Saved by the holder"));   // read again
    EXPECT_EQ(ReadOnlyStatus(second->session), QString());
}

INSTANTIATE_TEST_SUITE_P(Modes, HoldWithoutAttribute,
                         ::testing::Values(ModesNotChanged::Refused, ModesNotChanged::Ignored),
                         [](const auto &info) {
                             return std::string(info.param == ModesNotChanged::Refused ? "OwnedByAnotherUser"
                                                                                       : "MountIgnoresModes");
                         });

TEST_F(HoldTest, AStaleLockOfThisHostIsRemovedButAnotherHostsLockHolds)
{
    // A lock of this kernel and PID namespace, as this program writes one, of a process gone.
    QByteArray dead = LockContent();
    // The lock keeps this program's format and this host, and only its PID is swapped for one of a
    // process that has ended.
    dead.replace("pid=" + QByteArray::number(qint64(::getpid())), "pid=" + QByteArray::number(DeadPid()));
    WriteBytes(LockFilePath(path), "user=bob\n" + dead);
    // The lock's process is gone on this host, so the open removes the lock and claims the
    // planner.
    openIn(p(), path);
    EXPECT_TRUE(p().state.updateable);
    EXPECT_EQ(LiveLockOwner(path)->pid, qint64(::getpid()));
    ReleasePlannerFile(p().session);

    // Cannot be checked from here, and says nothing of a heartbeat: live.
    WriteBytes(LockFilePath(path), "user=bob\nhost=far-away-host\npid=" + QByteArray::number(DeadPid())
                                       + "\nsince=2024-03-13T08:30:00.000Z\n");
    // A lock from another host cannot be checked, so it is treated as live and the program opens
    // as a viewer.
    openIn(p(), path);
    EXPECT_FALSE(p().state.updateable);
    EXPECT_EQ(ReadOnlyStatus(p().session),
              QStringLiteral("Read only: in use by bob on far-away-host, as its lock file .~lock.team.yrw# says; "
                             "this computer cannot tell whether that program still runs"));
    // A viewer never sets the attribute.
    EXPECT_FALSE(ReadOnlyAttributeSet(path));
}

TEST_F(HoldTest, ReleaseGivesBackExactlyTheWriteBitsTheClaimTook)
{
    // 0620 gives the owner read and write and the group write.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0620), 0);
    openIn(p(), path);
    // Clearing every write bit leaves 0400: 0620 with 0222 masked off.
    EXPECT_EQ(ModeOf(path), mode_t(0400));
    p().planner.name1 = QStringLiteral("Saved while held");
    ASSERT_TRUE(SavePlannerFile(p().session, path, false));
    EXPECT_EQ(ModeOf(path), mode_t(0400));   // a save keeps the planner's mode
    ReleasePlannerFile(p().session);
    // Only the bits the claim cleared are restored, 0220, giving 0620 again and not 0622 or 0666.
    EXPECT_EQ(ModeOf(path), mode_t(0620));   // never more than was taken
}

// Two processes claim the same planner at the same moment, many times:
// exactly one holds it each time.
TEST_F(HoldTest, OfTwoProgramsClaimingAtOnceExactlyOneHoldsThePlanner)
{
    for (int round = 0; round < 40; ++round) {
        // A new file each round, so no lock or attribute from an earlier round takes part.
        const QString file = writePlanner(QStringLiteral("race%1.yrw").arg(round));
        int start[2], done[2], results[2];
        ASSERT_EQ(::pipe(start), 0);
        ASSERT_EQ(::pipe(done), 0);
        ASSERT_EQ(::pipe(results), 0);
        pid_t children[2];
        for (pid_t &child : children) {
            child = ::fork();
            // Each child blocks on the start pipe until the parent writes, so both claim as close
            // together as possible.
            if (child == 0) {
                char go;
                (void)!::read(start[0], &go, 1);
                PlannerHold hold;
                // H means the claim held the planner; V means it opened it as a viewer.
                const char held = hold.claim(file) == PlannerHold::Claim::Held ? 'H' : 'V';
                (void)!::write(results[1], &held, 1);
                (void)!::read(done[0], &go, 1);   // alive until both have claimed
                ::_exit(0);
            }
        }
        (void)!::write(start[1], "gg", 2);
        char answers[2] = {};
        ASSERT_EQ(::read(results[0], &answers[0], 1), 1);
        // Each child writes one byte, and two reads collect both answers in either order.
        ASSERT_EQ(::read(results[0], &answers[1], 1), 1);
        (void)!::write(done[1], "dd", 2);
        for (pid_t child : children)
            ::waitpid(child, nullptr, 0);
        for (int fd : {start[0], start[1], done[0], done[1], results[0], results[1]})
            ::close(fd);
        // Both children hold their claim until the done pipe is written, so a child cannot release
        // early and let the other hold too.
        EXPECT_EQ(int(answers[0] == 'H') + int(answers[1] == 'H'), 1) << "round " << round;
    }
}

TEST_F(HoldTest, AViewerTakesOverAPlannerSavedMeanwhileByReadingItAgain)
{
    openIn(p(), path);
    openIn(*second, path);
    int reloaded = 0;
    second->session.hooks.plannerReloaded = [&reloaded] { ++reloaded; };
    QString status;
    second->session.hooks.saveStatus = [&status](const QString &text) { status = text; };
    p().planner.name1 = QStringLiteral("AutoSaved by the first");
    // The true flag marks an autosave, after which the first program still holds the planner.
    ASSERT_TRUE(SavePlannerFile(p().session, path, true));

    // The viewer reloads the autosaved planner but stays read-only, because the hold remains.
    second->session.sharePoll.tick();   // still held: the viewer follows the save
    EXPECT_EQ(reloaded, 1);
    EXPECT_FALSE(second->state.updateable);
    EXPECT_EQ(second->planner.name1, QStringLiteral("AutoSaved by the first"));
    // Saved once more and released between two polls.
    p().planner.name1 = QStringLiteral("Saved by the first on leaving");
    ASSERT_TRUE(SavePlannerFile(p().session, path, false));
    ReleasePlannerFile(p().session);
    // The save and the release both come before this single poll, so one reload covers both and
    // the viewer becomes the holder.
    second->session.sharePoll.tick();
    EXPECT_EQ(reloaded, 2);
    EXPECT_TRUE(second->state.updateable);
    EXPECT_EQ(second->planner.name1, QStringLiteral("Saved by the first on leaving"));
    EXPECT_EQ(status, QStringLiteral("Planner updated by another program: it can now be edited."));
    // The viewer's take-over sets the attribute and writes its own lock.
    EXPECT_TRUE(ReadOnlyAttributeSet(path));
    EXPECT_EQ(LiveLockOwner(path)->pid, qint64(::getpid()));
}

// ---- Save As -------------------------------------------------------------

TEST_F(HoldTest, SaveAsRefusesADestinationAnotherProgramHolds)
{
    const QString own = writePlanner(QStringLiteral("own.yrw"));
    openIn(p(), own);
    openIn(*second, path);   // second holds team.yrw by attribute and lock
    struct Case {
        const char *what;
        std::function<void()> hold;
    };
    // The cases run in order: the second releases the first case's hold and reopens with mode
    // changes refused, so only the lock file holds team.yrw.
    const Case cases[] = {
        {"held by attribute and lock file", [] {}},
        {"held by a lock file only",
         [this] {
             ReleasePlannerFile(second->session);
             ModesNotChanged fs(ModesNotChanged::Refused);
             InstalledFileSystem installed(fs);
             openIn(*second, path);
         }},
    };
    for (const Case &c : cases) {
        c.hold();
        const QByteArray before = ReadBytes(path);
        p().chooser.paths = {path};
        p().messenger.shown.clear();
        // The held destination is refused with message 101 before anything is written.
        EXPECT_FALSE(FileSaveAs(p().session)) << c.what;
        EXPECT_EQ(p().messenger.numbers(), QList<int>{101}) << c.what;
        EXPECT_EQ(p().messenger.shown.first().title, QStringLiteral("Yearwall (Save As)"));
        EXPECT_EQ(ReadBytes(path), before) << c.what;
        // The refused Save As leaves the program on its own planner and hold, and the other
        // program keeps its hold.
        EXPECT_EQ(p().state.currentFilePath, own) << c.what;
        EXPECT_TRUE(p().session.hold.holds(own)) << c.what;
        EXPECT_TRUE(second->state.updateable) << c.what;
    }
}

TEST_F(HoldTest, SaveAsFromAViewerMakesANewHeldPlanner)
{
    openIn(p(), path);
    openIn(*second, path);
    const QString copy = plan(QStringLiteral("copy.yrw"));
    second->chooser.paths = {copy};
    // A viewer's Save As writes a new file and becomes its holder, so the polling of the viewed
    // planner stops.
    ASSERT_TRUE(FileSaveAs(second->session));
    EXPECT_EQ(second->state.currentFilePath, copy);
    EXPECT_TRUE(second->state.updateable);
    EXPECT_FALSE(second->session.sharePoll.isRunning());
    EXPECT_TRUE(ReadOnlyAttributeSet(copy));
    EXPECT_EQ(LiveLockOwner(copy)->pid, qint64(::getpid()));
    EXPECT_TRUE(p().session.hold.holds(path));   // the first program's hold is untouched
    EXPECT_TRUE(QFile::exists(LockFilePath(path)));
    ASSERT_FALSE(second->chooser.requests.isEmpty());
    // The dialog is asked to confirm before replacing an existing file.
    EXPECT_TRUE(second->chooser.requests.last().confirmOverwrite);   // asks before replacing a file
}

TEST_F(HoldTest, AFailedSaveAsKeepsThePlannerThatWasOpenAndItsHold)
{
    openIn(p(), path);
    const QString copy = plan(QStringLiteral("copy.yrw"));
    WriteBytes(copy, "another planner");
    FailingFileSystem fs;
    // Every replace fails, so the write to copy.yrw cannot complete and shows message 32.
    fs.failedReplaces = FailingFileSystem::Always;
    InstalledFileSystem installed(fs);
    p().chooser.paths = {copy};
    EXPECT_FALSE(FileSaveAs(p().session));
    EXPECT_EQ(p().messenger.numbers(), QList<int>{32});
    EXPECT_EQ(p().state.currentFilePath, path);
    EXPECT_TRUE(p().session.hold.holds(path));
    EXPECT_TRUE(ReadOnlyAttributeSet(path));
    EXPECT_EQ(ReadBytes(copy), "another planner");
    // The destination was claimed for the write and is released again after the failure.
    EXPECT_FALSE(ReadOnlyAttributeSet(copy));   // the destination is let go again
    EXPECT_FALSE(QFile::exists(LockFilePath(copy)));
}

// ---- Save before … -------------------------------------------------------

TEST_F(HoldTest, SaveBeforeLetsTheActionGoOnOnlyWhenNothingIsLost)
{
    struct Case {
        const char *what;
        int answer;
        bool saveFails;
        bool goesOn;
    };
    // The action may go on after No, because the changes are dropped knowingly, or after a save
    // that succeeded. Cancel and a failed save stop it.
    const Case cases[] = {
        {"no changes kept", AnswerNo, false, true},
        {"saved", AnswerYes, false, true},
        {"cancelled", AnswerCancel, false, false},
        {"save failed", AnswerYes, true, false},
    };
    openIn(p(), path);
    for (const Case &c : cases) {
        p().state.changed = true;
        p().messenger.answers = {c.answer};
        FailingFileSystem fs;
        // A fresh file system is installed for each case and removed at the end of the loop body.
        fs.failedReplaces = c.saveFails ? FailingFileSystem::Always : 0;
        InstalledFileSystem installed(fs);
        EXPECT_EQ(SaveBefore(p().session, QStringLiteral("Save before exit")), c.goesOn) << c.what;
        // Only a save that succeeded clears the changed flag.
        EXPECT_EQ(p().state.changed, c.answer != AnswerYes || c.saveFails) << c.what;
    }
}

TEST_F(HoldTest, AnUnnamedPlannerWhoseSaveDialogIsCancelledStopsTheAction)
{
    // A planner still at the temporary file must be given a name before it can be saved, and no
    // name is chosen here.
    p().state.currentFilePath = paths.tempFile();
    p().state.changed = true;
    p().messenger.answers = {AnswerYes};
    EXPECT_FALSE(SaveBefore(p().session, QStringLiteral("Save before exit")));   // no name chosen
}

TEST_F(HoldTest, TheSaverRefusesWhatTheLayoutCannotCarryBeforeWriting)
{
    openIn(p(), path);
    const QByteArray before = ReadBytes(path);
    p().planner.nameLines[0].name = QStringLiteral("Ann \u00FE Smith");
    // The validator refuses the U+00FE in the name with message 104, which names the field, and
    // the file keeps its bytes.
    EXPECT_FALSE(SavePlannerFile(p().session, path, false));
    EXPECT_EQ(p().messenger.numbers(), QList<int>{104});
    EXPECT_TRUE(p().messenger.shown.last().text.contains(QStringLiteral("nameLines[0].name")));
    EXPECT_EQ(ReadBytes(path), before);
}

} // namespace
} // namespace yw::test
