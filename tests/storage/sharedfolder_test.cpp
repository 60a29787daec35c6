// A planner in a folder a team shares: what another member may do there
// (rename, replace, link, plant a pipe, be killed while holding) never makes
// this program write into the user's own files, take a planner held
// elsewhere, or hang. Another member's files and links are played through
// the file system seam; twoaccounts_test.cpp does it with two real accounts.

#include "backup.h"
#include "clsini.h"
#include "filesystemfakes.h"
#include "killedholder.h"
#include "opening.h"
#include "partialfiles.h"
#include "plannerhold.h"
#include "saving.h"
#include "sharing.h"
#include "storagetestfixture.h"

#include <QDateTime>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace yw::test {
namespace {

QByteArray Native(const QString &path)
{
    return QFile::encodeName(path);
}

// Creates a symbolic link at link that points to target and returns true only when symlink
// succeeds; the target need not exist, which is how the ALinkToNothing case is set up.
bool MakeLink(const QString &target, const QString &link)
{
    return ::symlink(Native(target).constData(), Native(link).constData()) == 0;
}

// Returns where a link points, or an empty string when path is not a link or cannot be read, so a
// before-and-after comparison also works for a plain file.
QString LinkTarget(const QString &link)
{
    char target[4096] = {};
    // readlink does not add a terminating zero, so the returned size, not the buffer's end,
    // decides how many bytes are taken; one byte of the buffer is kept spare.
    const ssize_t size = ::readlink(Native(link).constData(), target, sizeof target - 1);
    return size > 0 ? QFile::decodeName(QByteArray(target, size)) : QString();
}

// Uses lstat, so the link itself is inspected rather than what it points at; a link to a missing
// file still counts as a link.
bool IsLink(const QString &path)
{
    struct stat info {};
    return ::lstat(Native(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Sets both access and modification time to now minus seconds, so 3600 makes a file look an hour
// old; AT_SYMLINK_NOFOLLOW ages a link itself, not its target.
void SetAge(const QString &path, qint64 seconds)
{
    const timespec when[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
    ::utimensat(AT_FDCWD, Native(path).constData(), when, AT_SYMLINK_NOFOLLOW);
}

// Stops a test that hangs (on a planted pipe, say) instead of letting it wait for ever.
class Watchdog {
public:
    // alarm sends SIGALRM after the given seconds, and its default action ends the process, so a
    // blocked open fails the run; a process has one alarm, so a newer Watchdog replaces an older
    // one's time.
    explicit Watchdog(unsigned seconds) { ::alarm(seconds); }
    // Cancels the pending alarm so it cannot fire during a later test in the same process.
    ~Watchdog() { ::alarm(0); }
};

// Each test gets a team folder holding a valid planner, a home folder whose .bashrc must stay
// unchanged, and a second Program on the same paths for tests that open the planner twice.
class SharedFolderTest : public StorageTest {
protected:
    void SetUp() override
    {
        StorageTest::SetUp();
        // The team's folder: every member may make, rename and link files in it.
        team = dir(QStringLiteral("team"));
        ASSERT_TRUE(QDir().mkpath(team));
        // Mode 02775 gives the group read, write and search rights, and the set-group-id bit makes
        // new entries take the folder's group, as in a folder members share.
        ASSERT_EQ(::chmod(Native(team).constData(), 02775), 0);
        path = teamFile(QStringLiteral("team.yrw"));
        // The team planner starts as a byte copy of one that writePlanner made, so it is a valid
        // planner at the team path before any program opens it.
        WriteBytes(path, ReadBytes(writePlanner(QStringLiteral("template.yrw"))));
        // The user's own folder, and a file in it that must never change.
        home = dir(QStringLiteral("home"));
        // mkpath makes the home folder and its .ssh folder in one call.
        ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("/.ssh")));
        bashrc = home + QStringLiteral("/.bashrc");
        WriteBytes(bashrc, "# the user's own shell start-up\n");
        second = std::make_unique<Program>(paths);
    }

public:
    QString teamFile(const QString &name) const { return team + QLatin1Char('/') + name; }

    // An ASSERT that fails inside this void helper only returns from the helper, so callers go on
    // after a failed open; the current path is recorded because later saves and Save As read it.
    static void openIn(Program &program, const QString &path)
    {
        ASSERT_EQ(OpenPlannerFile(program.session, path, true), PlannerOk);
        program.state.currentFilePath = path;
    }

    // What is in the team's folder besides the lock files: no partial file is left.
    QStringList teamEntries() const
    {
        // Hidden entries are listed because partial file names begin with a dot; NoDotAndDotDot
        // keeps the folder's own entries out of the list.
        return QDir(team).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    QString team;
    QString home;     // the user's own folder
    QString bashrc;   // a file in it that no write of this program may touch
    QString path;
    std::unique_ptr<Program> second;
};

// ---- 1. A held planner swapped for something else ------------------------

struct SwapCase {
    // Becomes the test's name through the name generator given to INSTANTIATE_TEST_SUITE_P, and is
    // what PrintTo shows.
    const char *name;
    // When true, the fake file system reports team.yrw as owned by another account, so a program
    // that follows only its owner's links must refuse it.
    bool linkOfAnother;   // the link at the planner's name is another account's
    // What another member does to the planner while this program holds it.
    void (*swap)(SharedFolderTest &test, const QString &path, const QString &moved);
};

// googletest calls this to print a parameter in failure messages; only the case name is printed
// instead of the raw bytes of the struct.
void PrintTo(const SwapCase &c, std::ostream *os)
{
    *os << c.name;
}

class HeldPlannerSwapped : public SharedFolderTest, public ::testing::WithParamInterface<SwapCase> {};

// The planner is opened and held, another member swaps what is at its name, and then an edit
// triggers an automatic save. That save must fail with message 110 naming the path. Nothing may be
// written through the link or into the moved file, and no partial file may be left. The edit must
// stay in memory, and a Save As to a new name must then keep it.
TEST_P(HeldPlannerSwapped, IsNeverWrittenThroughWhatTookItsPlaceAndTheEditsAreKept)
{
    // Automatic saving on each change is switched on so that SaveAfterChange below really tries to
    // write the planner.
    clsINI(paths).setIniAutoSave(AutoSaveOnChange);
    openIn(p(), path);
    ASSERT_TRUE(p().state.updateable);
    const QString moved = teamFile(QStringLiteral("moved.yrw"));
    const QByteArray held = ReadBytes(path);
    const QByteArray ownFile = ReadBytes(bashrc);
    GetParam().swap(*this, path, moved);
    // The link, its target and the bytes are recorded after the swap, so the checks below compare
    // against what the other member left, not against the original planner.
    const bool wasLink = IsLink(path);
    const QString target = LinkTarget(path);
    const QByteArray there = ReadBytes(path);

    OtherAccountsFiles other;
    if (GetParam().linkOfAnother)
        other.names = {"team.yrw"};
    // Installed only after the swap, so the swap itself uses the real file system and only this
    // program's save sees the fake ownership.
    InstalledFileSystem installed(other);
    p().planner.name1 = QStringLiteral("Changed here");
    SaveAfterChange(p().session);   // AutoSaves on each change

    // Exactly one message, number 110; any other message or a second one fails the test.
    ASSERT_EQ(p().messenger.numbers(), QList<int>{110});
    EXPECT_TRUE(p().messenger.shown[0].text.contains(path));
    EXPECT_TRUE(p().state.changed) << "the edits are kept, unsaved";
    EXPECT_EQ(p().planner.name1, QStringLiteral("Changed here"));
    EXPECT_EQ(ReadBytes(bashrc), ownFile) << "nothing written into the user's own file";
    // Set up by the ALinkToNothing case: a write that followed its link would create this file.
    EXPECT_FALSE(QFile::exists(home + QStringLiteral("/new.txt")));
    EXPECT_EQ(ReadBytes(moved), held) << "the planner moved away is not written either";
    EXPECT_EQ(IsLink(path), wasLink);
    EXPECT_EQ(LinkTarget(path), target);
    EXPECT_EQ(ReadBytes(path), there);
    // Every partial file name contains ".yw-" (see the PartialFiles test), so a failed save that
    // left its new file behind shows up here.
    EXPECT_FALSE(teamEntries().join(QLatin1Char(' ')).contains(QStringLiteral(".yw-")));

    // Saved under a name the user chooses, nothing is lost.
    const QString copy = teamFile(QStringLiteral("mine.yrw"));
    // The fake chooser answers the Save As dialog with this path.
    p().chooser.paths = {copy};
    ASSERT_TRUE(FileSaveAs(p().session));
    Planner saved;
    // The saved copy is parsed again, so the check covers what reached the disk, not just the
    // in-memory planner.
    ASSERT_EQ(ReadPlanner(ReadBytes(copy), saved), PlannerOk);
    EXPECT_EQ(saved.name1, QStringLiteral("Changed here"));
}

// The first two cases do the same swap and differ only in who owns the link, so a link the
// ownership rule would follow must still be refused, because it is not the file held.
INSTANTIATE_TEST_SUITE_P(
    Swaps, HeldPlannerSwapped,
    ::testing::Values(
        SwapCase{"ALinkToTheUsersOwnFileMadeByAnother", true,
                 [](SharedFolderTest &t, const QString &path, const QString &moved) {
                     ASSERT_EQ(::rename(Native(path).constData(), Native(moved).constData()), 0);
                     ASSERT_TRUE(MakeLink(t.bashrc, path));
                 }},
        // A link the rule would follow is still not the file held.
        SwapCase{"ALinkMadeByTheFoldersOwner", false,
                 [](SharedFolderTest &t, const QString &path, const QString &moved) {
                     ASSERT_EQ(::rename(Native(path).constData(), Native(moved).constData()), 0);
                     ASSERT_TRUE(MakeLink(t.bashrc, path));
                 }},
        SwapCase{"ALinkToNothing", true,
                 [](SharedFolderTest &t, const QString &path, const QString &moved) {
                     ASSERT_EQ(::rename(Native(path).constData(), Native(moved).constData()), 0);
                     ASSERT_TRUE(MakeLink(t.home + QStringLiteral("/new.txt"), path));
                 }},
        SwapCase{"AnotherFileInItsPlace", false,
                 [](SharedFolderTest &, const QString &path, const QString &moved) {
                     ASSERT_EQ(::rename(Native(path).constData(), Native(moved).constData()), 0);
                     // Starts like a planner header, so a program that checked only the header
                     // would take this file for the planner.
                     WriteBytes(path, "Yearwall v2.0\r\nsomeone else's planner\r\n");
                 }},
        SwapCase{"MovedAway", false,
                 [](SharedFolderTest &, const QString &path, const QString &moved) {
                     ASSERT_EQ(::rename(Native(path).constData(), Native(moved).constData()), 0);
                 }}),
    [](const ::testing::TestParamInfo<SwapCase> &info) { return std::string(info.param.name); });

// A fake file system moves the planner aside and writes another file in its place at the moment
// this program, with its new file already written, checks the name. The save must fail with
// message 110, leave the other member's file as it is, and remove its own partial file.
TEST_F(SharedFolderTest, AFileSwappedInWhileTheNewOneIsWrittenIsNotReplaced)
{
    openIn(p(), path);
    // Another member swaps the planner once this program's new file is
    // written beside it, just before it would be renamed into place.
    class SwapBeforeRename : public FileSystem {
    public:
        QString team;
        // Called for each stat by name inside a folder; it acts only on team.yrw and only once a
        // partial file of team.yrw exists.
        int statAt(int folder, const char *name, struct stat *info) override
        {
            // Hidden must be set for the listing to include names that begin with a dot.
            const bool written = !QDir(team).entryList({QStringLiteral(".team.yrw.yw-*")}, QDir::Hidden | QDir::Files).isEmpty();
            if (QByteArray(name) == "team.yrw" && written && !swapped) {
                // Set before the swap so that the stats of the rename below, and any later ones,
                // do not start another swap.
                swapped = true;
                QFile::rename(team + QStringLiteral("/team.yrw"), team + QStringLiteral("/old.yrw"));
                WriteBytes(team + QStringLiteral("/team.yrw"), "theirs");
            }
            // Forwards to the real call after the swap, so the program sees the file that replaced
            // the planner.
            return FileSystem::statAt(folder, name, info);
        }
        bool swapped = false;
    } swap;
    swap.team = team;
    InstalledFileSystem installed(swap);
    p().planner.name1 = QStringLiteral("Changed here");
    EXPECT_FALSE(SavePlannerFile(p().session, path, false));
    EXPECT_TRUE(swap.swapped);
    EXPECT_EQ(p().messenger.numbers(), QList<int>{110});
    // "theirs" is what the swap wrote, so the program neither renamed over it nor changed it.
    EXPECT_EQ(ReadBytes(path), "theirs");
    EXPECT_TRUE(QDir(team).entryList({QStringLiteral(".team.yrw.yw-*")}, QDir::Hidden | QDir::Files).isEmpty())
        << "the new file is not left behind";
}

// ---- 2. The quick-backup path a shared planner carries -------------------

TEST_F(SharedFolderTest, AQuickBackupPathFromThePlannerIsUsedOnlyOnTheUsersWord)
{
    // A quick-backup destination stored in a shared planner may point anywhere. The user is asked
    // before it is used, a confirmed destination that is not a planner is still never overwritten,
    // and a remembered confirmation stops the question from being asked again.
    Planner planted = SamplePlanner();
    planted.quickBackupOn = true;
    // Another member's planner names the user's own shell start-up file as the backup target.
    planted.quickBackupFilePath = bashrc;   // set by another member
    WriteBytes(path, ReadBytes(writePlanner(QStringLiteral("planted.yrw"), planted)));
    openIn(p(), path);
    const QByteArray ownFile = ReadBytes(bashrc);

    p().messenger.answers = {AnswerNo};
    EXPECT_EQ(RunQuickBackup(p().session), QuickBackupResult::Declined);
    EXPECT_EQ(p().messenger.numbers(), QList<int>{112});
    EXPECT_TRUE(p().messenger.shown[0].text.contains(bashrc));

    // Confirmed: still no planner, so never replaced.
    p().messenger.answers = {AnswerYes};
    EXPECT_EQ(RunQuickBackup(p().session), QuickBackupResult::Failed);
    // shown was not cleared, so the list holds the first run's 112 followed by this run's 112 and
    // 7.
    EXPECT_EQ(p().messenger.numbers(), (QList<int>{112, 112, 7}));
    EXPECT_EQ(ReadBytes(bashrc), ownFile);
    // A direct backup to the same path is refused too, because what is there is not a planner.
    EXPECT_EQ(BackupPlanner(p().session, bashrc), BackupResult::NotAPlanner);
    EXPECT_EQ(ReadBytes(bashrc), ownFile);

    // Once confirmed, not asked again; a destination changed in the planner is.
    const QString backup = home + QStringLiteral("/team-backup.yrw");
    // Cleared so that the numbers below count only this part of the test.
    p().messenger.shown.clear();
    p().planner.quickBackupFilePath = backup;
    p().messenger.answers = {AnswerYes};
    EXPECT_EQ(RunQuickBackup(p().session), QuickBackupResult::Done);
    EXPECT_EQ(RunQuickBackup(p().session), QuickBackupResult::Done);
    // Two runs and a single 112: the first run asked, and the second used the remembered
    // confirmation.
    EXPECT_EQ(p().messenger.numbers(), QList<int>{112});
    EXPECT_EQ(ReadBytes(backup), ReadBytes(path));

    // What the user applies in the backup window is the user's word.
    const QString chosen = home + QStringLiteral("/chosen.yrw");
    ASSERT_TRUE(ApplyQuickBackup(p().session, true, chosen));
    p().messenger.shown.clear();
    EXPECT_EQ(RunQuickBackup(p().session), QuickBackupResult::Done);
    EXPECT_TRUE(p().messenger.shown.isEmpty());
    // The confirmation is stored under the held planner's real path, so it holds however the
    // planner was opened.
    EXPECT_EQ(clsINI(paths).IniQuickBackupConfirmed(p().session.hold.realPath()), chosen);
}

// A link that another member planted in the team folder and that points into the user's home must
// make the backup fail, leaving both the earlier backup and the link as they were.
TEST_F(SharedFolderTest, ABackupNeverGoesThroughALinkAnotherMemberMade)
{
    openIn(p(), path);
    const QString earlier = home + QStringLiteral("/earlier-backup.yrw");
    WriteBytes(earlier, "Yearwall v2.0\r\nan earlier backup\r\n");
    const QString planted = teamFile(QStringLiteral("backup.yrw"));
    ASSERT_TRUE(MakeLink(earlier, planted));
    OtherAccountsFiles other;
    other.names = {"backup.yrw"};
    InstalledFileSystem installed(other);
    EXPECT_EQ(BackupPlanner(p().session, planted), BackupResult::Failed);
    EXPECT_EQ(ReadBytes(earlier), "Yearwall v2.0\r\nan earlier backup\r\n");
    EXPECT_TRUE(IsLink(planted));
}

// ---- 4. A pipe planted where a file is expected --------------------------

TEST_F(SharedFolderTest, APipeAtTheLockFileHangsNothingAndIsNamed)
{
    // Opening a pipe for reading blocks until a writer appears, so a hang here would end the run
    // after 60 seconds instead of going on for ever.
    Watchdog watchdog(60);
    ASSERT_EQ(::mkfifo(Native(LockFilePath(path)).constData(), 0666), 0);
    openIn(p(), path);   // opening
    EXPECT_FALSE(p().state.updateable);
    const QString status = ReadOnlyStatus(p().session);
    // The status names the lock file itself, so the user can find what to remove; the generic
    // in-use text would point at a holder that does not exist.
    EXPECT_TRUE(status.contains(QStringLiteral(".~lock.team.yrw#"))) << status.toStdString();
    EXPECT_FALSE(status.contains(QStringLiteral("in use by another program.")));
    p().session.sharePoll.tick();   // the viewer's poll
    EXPECT_FALSE(p().state.updateable);
    EXPECT_FALSE(LiveLockOwner(path).has_value());
    const PlannerHolder holder = HolderOf(path);
    // No live owner can be read from a pipe, so the holder is classed as a bad lock rather than as
    // another program.
    EXPECT_EQ(holder.kind, PlannerHolder::Kind::BadLock);

    // The user's word (F10) removes it; then the planner is taken.
    ASSERT_TRUE(ClearHold(path, holder));
    p().session.sharePoll.tick();
    EXPECT_TRUE(p().state.updateable);

    // The holder's exit with a pipe put in place of its lock file.
    ASSERT_TRUE(QFile::remove(LockFilePath(path)));
    ASSERT_EQ(::mkfifo(Native(LockFilePath(path)).constData(), 0666), 0);
    ReleasePlannerFile(p().session);
    struct stat info {};
    ASSERT_EQ(::lstat(Native(LockFilePath(path)).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "not this program's lock file: left alone";
}

struct PlantedCase {
    const char *name;
    void (*plant)(const QString &path);
};

void PrintTo(const PlantedCase &c, std::ostream *os)
{
    *os << c.name;
}

class PlantedPlanner : public SharedFolderTest, public ::testing::WithParamInterface<PlantedCase> {};

// Each case removes the planner and plants something else at its name. Opening must fail at once
// with message 8, and both read helpers must refuse the path.
TEST_P(PlantedPlanner, IsRefusedAtOnceAsNoPlanner)
{
    Watchdog watchdog(60);
    ASSERT_TRUE(QFile::remove(path));
    GetParam().plant(path);
    EXPECT_EQ(OpenPlannerFile(p().session, path, true), ErrorNotPlanner);
    EXPECT_EQ(p().messenger.numbers(), QList<int>{8});
    QByteArray content;
    // Both helpers take a size limit, the whole planner up to MaxPlannerFileSize or its first 16
    // bytes, and both must return false, not bytes.
    EXPECT_FALSE(ReadWholeFile(path, MaxPlannerFileSize, content));
    EXPECT_FALSE(ReadFileStart(path, 16, content));
}

INSTANTIATE_TEST_SUITE_P(
    Planted, PlantedPlanner,
    ::testing::Values(PlantedCase{"Pipe", [](const QString &path) { ::mkfifo(Native(path).constData(), 0666); }},
                      PlantedCase{"LinkToADevice", [](const QString &path) { MakeLink(QStringLiteral("/dev/zero"), path); }},
                      PlantedCase{"Folder", [](const QString &path) { QDir().mkdir(path); }}),
    [](const ::testing::TestParamInfo<PlantedCase> &info) { return std::string(info.param.name); });

// ---- 5. One planner, one hold, whatever the path -------------------------

class HeldThroughALink : public SharedFolderTest, public ::testing::WithParamInterface<bool> {};

// A link in the user's home and the planner's real path must lead to one lock file. With ownership
// faked, neither program may mark the file, so the lock file alone decides. In both orders the
// first program holds and the second views, and the second's save is refused with message 105.
// After the holder releases, the viewer takes the planner at the next poll.
TEST_P(HeldThroughALink, TheSecondProgramViewsWhicheverPathItUses)
{
    // The user's own link to the team's planner, in the user's own folder.
    const QString link = home + QStringLiteral("/our-planner.yrw");
    ASSERT_TRUE(MakeLink(path, link));
    // The lock file's path comes from the file the link resolves to, so both paths give the same
    // one.
    EXPECT_EQ(LockFilePath(link), LockFilePath(path));
    // Neither program may mark the file (another member owns it): the lock file alone holds it.
    OtherAccountsFiles other;
    other.names = {"team.yrw"};
    InstalledFileSystem installed(other);
    const bool linkFirst = GetParam();
    openIn(p(), linkFirst ? link : path);
    openIn(*second, linkFirst ? path : link);
    EXPECT_TRUE(p().state.updateable);
    EXPECT_FALSE(second->state.updateable);
    second->planner.name1 = QStringLiteral("the viewer's");
    EXPECT_FALSE(SavePlannerFile(second->session, second->state.currentFilePath, false));
    EXPECT_EQ(second->messenger.numbers(), QList<int>{105});
    // holds answers for the path the holder did not open, which shows the hold follows the file
    // rather than the path string.
    EXPECT_TRUE(p().session.hold.holds(linkFirst ? path : link)) << "both paths name the file held";

    ReleasePlannerFile(p().session);
    second->session.sharePoll.tick();
    EXPECT_TRUE(second->state.updateable);
}

INSTANTIATE_TEST_SUITE_P(Order, HeldThroughALink, ::testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "LinkFirst" : "FileFirst"); });

// Opened through a link that another account made, the planner is only viewed, the status says
// why, and no lock file is made beside the real planner.
TEST_F(SharedFolderTest, APlannerOpenedThroughAnotherMembersLinkIsViewedAndSaysWhy)
{
    const QString link = teamFile(QStringLiteral("current.yrw"));
    ASSERT_TRUE(MakeLink(path, link));
    OtherAccountsFiles other;
    other.names = {"current.yrw"};
    InstalledFileSystem installed(other);
    openIn(p(), link);
    EXPECT_FALSE(p().state.updateable);
    EXPECT_TRUE(ReadOnlyStatus(p().session).contains(QStringLiteral("link made by another user")));
    EXPECT_FALSE(QFile::exists(LockFilePath(path)));
}

// ---- 6. Locks of programs this one cannot see ----------------------------

struct LockCase {
    const char *name;
    // The lock file's content from this process's own; its age in seconds.
    QByteArray (*content)(const QByteArray &own);
    // Set on the lock file with SetAge before opening; the heartbeat cases use it to look fresh or
    // stopped.
    qint64 age;
    // Whether opening should judge the lock stale and take the planner.
    bool taken;
};

void PrintTo(const LockCase &c, std::ostream *os)
{
    *os << c.name;
}

// Replaces one key's value in lock content; the key must appear after the first line, since the
// search looks for "\n" before it. Example: "user=a\npid=5\nhost=h\n" with pid set to 9 keeps
// "user=a\n", adds "pid=9", and adds back "\nhost=h\n" from the newline that followed the old
// value.
QByteArray WithField(QByteArray lock, const QByteArray &key, const QByteArray &value)
{
    const qsizetype at = lock.indexOf('\n' + key + '=');
    const qsizetype end = lock.indexOf('\n', at + 1);
    return lock.left(at + 1) + key + '=' + value + lock.mid(end);
}

class LockJudgement : public SharedFolderTest, public ::testing::WithParamInterface<LockCase> {};

// LockContent gives a lock as this process would write it, and each case changes some fields and
// the lock's age. A lock the program can prove stale is taken over; any other lock must stay byte
// for byte.
TEST_P(LockJudgement, OnlyAProgramThatCanTellTakesTheLockForStale)
{
    const QByteArray lock = GetParam().content(LockContent());
    WriteBytes(LockFilePath(path), lock);
    SetAge(LockFilePath(path), GetParam().age);
    openIn(p(), path);
    EXPECT_EQ(p().state.updateable, GetParam().taken);
    if (!GetParam().taken) {
        EXPECT_EQ(ReadBytes(LockFilePath(path)), lock) << "a lock that is not stale is left as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locks, LockJudgement,
    ::testing::Values(
        LockCase{"ThisNamespaceProcessGone", [](const QByteArray &own) {
                     // A pid with no running process in this program's own namespace can be
                     // checked directly, so the lock is taken at once with age 0.
                     return WithField(own, "pid", QByteArray::number(DeadPid()));
                 }, 0, true},
        LockCase{"ThisNamespaceProcessRuns", [](const QByteArray &own) { return own; }, 0, false},
        LockCase{"ThisNamespaceIdReusedByAnotherProcess", [](const QByteArray &own) {
                     return WithField(own, "started", "1");
                 }, 0, true},
        // A container on this computer: its ids mean nothing here.
        LockCase{"OtherNamespaceHeartbeatFresh", [](const QByteArray &own) {
                     // A different pidns value means the pid cannot be checked from here, so with
                     // a heartbeat 30 seconds old the lock is kept even though the pid is dead
                     // here.
                     return WithField(WithField(own, "pidns", "pid:[1]"), "pid", QByteArray::number(DeadPid()));
                 }, 30, false},
        LockCase{"OtherNamespaceHeartbeatStopped", [](const QByteArray &own) {
                     return WithField(WithField(own, "pidns", "pid:[1]"), "pid", QByteArray::number(DeadPid()));
                 }, 3600, true},
        LockCase{"OtherNamespaceNoHeartbeat", [](const QByteArray &own) {
                     // With the heartbeat switched off and a foreign namespace, age proves
                     // nothing: even an hour-old lock is kept.
                     return WithField(WithField(WithField(own, "pidns", "pid:[1]"), "pid", QByteArray::number(DeadPid())),
                                      "heartbeat", "0");
                 }, 3600, false},
        LockCase{"OtherComputerHeartbeatFresh", [](const QByteArray &own) {
                     return WithField(WithField(own, "boot", "another-kernel"), "host", "far-away");
                 }, 60, false},
        LockCase{"OtherComputerHeartbeatStopped", [](const QByteArray &own) {
                     // From another computer only the heartbeat tells; a lock a day old is taken,
                     // while the one 60 seconds old above is kept.
                     return WithField(WithField(own, "boot", "another-kernel"), "host", "far-away");
                 }, 86400, true}),
    [](const ::testing::TestParamInfo<LockCase> &info) { return std::string(info.param.name); });

// heartbeat refreshes the holder's own lock file, which was made to look an hour old, to under a
// minute old. Once another program has put its own lock in its place, heartbeat returns false and
// leaves that lock's time as it was.
TEST_F(SharedFolderTest, TheHolderKeepsItsLockFreshAndNeverTouchesAnothersLock)
{
    openIn(p(), path);
    SetAge(LockFilePath(path), 3600);
    ASSERT_TRUE(p().session.hold.heartbeat());
    EXPECT_LT(QFileInfo(LockFilePath(path)).lastModified().secsTo(QDateTime::currentDateTime()), 60);
    EXPECT_FALSE(LiveLockOwner(path) == std::nullopt);

    // Cleared by another program (F10) and made again there.
    ASSERT_TRUE(QFile::remove(LockFilePath(path)));
    WriteBytes(LockFilePath(path), "user=bob\nhost=far-away\npid=1\n");
    SetAge(LockFilePath(path), 3600);
    EXPECT_FALSE(p().session.hold.heartbeat());
    // Still more than 3000 seconds old, so the failed heartbeat did not touch the other program's
    // lock file.
    EXPECT_GT(QFileInfo(LockFilePath(path)).lastModified().secsTo(QDateTime::currentDateTime()), 3000);
}

// ---- 7 and 8. A holder killed ---------------------------------------------

TEST_F(SharedFolderTest, AKilledHoldersMarkOnlyItsOwnerCanClearIsNamedAndLeftAsItIs)
{
    // HoldAndDie leaves a lock and a read-only mark from a holder that no longer runs; while the
    // file is reported as another account's, this program cannot clear them.
    ASSERT_TRUE(HoldAndDie(path));
    const QByteArray lock = ReadBytes(LockFilePath(path));
    {
        OtherAccountsFiles other;   // the planner file is the killed holder's account's
        other.names = {"team.yrw"};
        InstalledFileSystem installed(other);
        openIn(p(), path);
        EXPECT_FALSE(p().state.updateable);
        const QString status = ReadOnlyStatus(p().session);
        EXPECT_TRUE(status.contains(QStringLiteral("which no longer runs"))) << status.toStdString();
        EXPECT_TRUE(status.contains(QStringLiteral("only user 4242, who owns the file, can clear the mark")))
            << status.toStdString();
        const PlannerHolder holder = HolderOf(path, &p().session.hold);
        EXPECT_EQ(holder.kind, PlannerHolder::Kind::Marked);
        EXPECT_FALSE(holder.markClearable);
        // ClearHold is refused because markClearable is false; the checks after it show that the
        // lock bytes and the mark are unchanged.
        EXPECT_FALSE(ClearHold(path, holder)) << "the user is told, and nothing changes";
        EXPECT_EQ(ReadBytes(LockFilePath(path)), lock);
        EXPECT_TRUE(ReadOnlyAttributeSet(path));
    }
    // The owner, next time: the stale lock and mark are its own to clear.
    openIn(*second, path);
    EXPECT_TRUE(second->state.updateable);
    EXPECT_EQ(ReadOnlyStatus(second->session), QString());
}

struct PartialCase {
    const char *name;
    const char *file;
    qint64 age;
    bool removed;
};

void PrintTo(const PartialCase &c, std::ostream *os)
{
    *os << c.name;
}

class KilledSave : public SharedFolderTest, public ::testing::WithParamInterface<PartialCase> {};

// A killed holder's partial file is removed when the planner is taken back only if it belongs to
// this planner by its name and is old enough that no save can still be writing it. Any other file
// stays.
TEST_P(KilledSave, ItsStalePartialFileIsRemovedAndThePlannerIsNotReportedInUse)
{
    ASSERT_TRUE(HoldAndDie(path));
    const QString partial = teamFile(QString::fromLatin1(GetParam().file));
    WriteBytes(partial, "Yearwall v2.0\r\nhalf a plan");
    SetAge(partial, GetParam().age);
    openIn(p(), path);
    EXPECT_TRUE(p().state.updateable) << "the killed holder's own account takes it back";
    EXPECT_EQ(ReadOnlyStatus(p().session), QString());
    // Exists must be the opposite of removed: gone when removed is true, still there when it is
    // false.
    EXPECT_NE(QFile::exists(partial), GetParam().removed);
}

INSTANTIATE_TEST_SUITE_P(
    Partials, KilledSave,
    ::testing::Values(PartialCase{"OldPartialFile", ".team.yrw.yw-Ab3dE9xQ", 3600, true},
                      PartialCase{"OldPartialFileOfAnEarlierVersion", ".team.yrw.Ab12Cd", 3600, true},
                      PartialCase{"YoungPartialFileMayBeALiveSave", ".team.yrw.yw-Ab3dE9xQ", 10, false},
                      PartialCase{"AnotherPlannersPartialFile", ".other.yrw.yw-Ab3dE9xQ", 3600, false},
                      PartialCase{"NotAPartialFile", ".team.yrw.notes", 3600, false}),
    [](const ::testing::TestParamInfo<PartialCase> &info) { return std::string(info.param.name); });

TEST_F(SharedFolderTest, APlannerMarkedWithoutALiveLockIsNotReportedInUse)
{
    // The mark is set without any lock file, so no program holds the planner; SetReadOnly returns
    // a negative value on failure.
    ASSERT_GE(SetReadOnly(path), 0);   // left by hand, or by a version without lock files
    openIn(p(), path);
    EXPECT_FALSE(p().state.updateable);
    EXPECT_EQ(ReadOnlyStatus(p().session), QStringLiteral("Read only: marked read-only, though no program holds it"));
}

TEST(PartialFiles, NamesAreRandomAndRecognised)
{
    const QByteArray a = PartialFileName("team.yrw");
    const QByteArray b = PartialFileName("team.yrw");
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.startsWith(".team.yrw.yw-"));
    EXPECT_TRUE(IsPartialFileOf(a, "team.yrw"));
    EXPECT_FALSE(IsPartialFileOf(a, "team.yr"));
    // A suffix with path separators is not recognised, so cleanup can never be led outside the
    // planner's folder.
    EXPECT_FALSE(IsPartialFileOf(".team.yrw.yw-../../x", "team.yrw"));
}

} // namespace
} // namespace yw::test
