// Backing up and restoring the open planner without the window.

#include "storagetestfixture.h"

#include "backup.h"
#include "clsini.h"
#include "fileaccess.h"
#include "opening.h"
#include "plannerhold.h"
#include "saving.h"
#include "sharing.h"

#include <QFileInfo>

using namespace yw;
using namespace yw::test;

namespace {

// One mount list and the volume FirstRemovableVolume should pick from it for the user "ann"; an
// empty expectation means nothing is offered.
struct VolumeCase {
    const char *label;
    QStringList mounts;
    const char *expected;
};

class RemovableVolumes : public ::testing::TestWithParam<VolumeCase> {};

// Going by the cases below, a volume under the user's own folder in /media or /run/media beats a
// shared /media entry even when it is listed later, while system mounts and another user's folder
// give nothing.
TEST_P(RemovableVolumes, TheFirstMountedForTheUserIsChosen)
{
    EXPECT_EQ(FirstRemovableVolume(GetParam().mounts, QStringLiteral("ann")), QString::fromLatin1(GetParam().expected));
}

// The label names each instance, so a failure report says which mount list broke.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemovableVolumes,
    ::testing::Values(
        VolumeCase{"NoneMounted", {QStringLiteral("/"), QStringLiteral("/home"), QStringLiteral("/boot/efi")}, ""},
        VolumeCase{"UdisksMount", {QStringLiteral("/"), QStringLiteral("/media/ann/STICK")}, "/media/ann/STICK"},
        VolumeCase{"RunMedia", {QStringLiteral("/run/media/ann/USB")}, "/run/media/ann/USB"},
        VolumeCase{"SharedMedia", {QStringLiteral("/media/usb0")}, "/media/usb0"},
        VolumeCase{"TheUsersOwnBeforeShared", {QStringLiteral("/media/usb0"), QStringLiteral("/media/ann/STICK")},
                   "/media/ann/STICK"},
        VolumeCase{"AnotherUsersIsNotOffered", {QStringLiteral("/media/bob/STICK")}, ""}),
    [](const auto &info) { return std::string(info.param.label); });

// Each test starts with team.yrw written, opened for update through the session and recorded as
// the current file, so the session already holds it.
class BackupTest : public StorageTest {
protected:
    void SetUp() override
    {
        StorageTest::SetUp();
        clsINI(paths).CreateINIFile();
        path = writePlanner(QStringLiteral("team.yrw"));
        // An assertion in SetUp ends the test at once if the planner does not open, rather than
        // running every check against an empty session.
        ASSERT_EQ(OpenPlannerFile(p().session, path, true), PlannerOk);
        p().state.currentFilePath = path;
    }

    QString path;
};

TEST_F(BackupTest, TheDefaultPathEndsInThePlannersFileName)
{
    // The suggested backup keeps the planner's file name but sits elsewhere: for .../team.yrw it
    // ends in "/team.yrw" yet differs from the planner's own path.
    EXPECT_TRUE(DefaultBackupPath(path).endsWith(QStringLiteral("/team.yrw")));
    EXPECT_NE(DefaultBackupPath(path), path);
}

TEST_F(BackupTest, ABackupToThePlannerItselfInAnyLetterCaseIsRefused)
{
    const QByteArray before = ReadBytes(path);
    // The exact path, the same path upper-cased and one reached through "plans/../plans" all count
    // as the planner itself, and the planner's bytes stay as they were.
    for (const QString &target : {path, path.toUpper(), dir(QStringLiteral("plans/../plans/team.yrw"))})
        EXPECT_EQ(BackupPlanner(p().session, target), BackupResult::SamePath) << target.toStdString();
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(BackupTest, ABackupCopiesThePlannerAndKeepsItsHold)
{
    const QString target = dir(QStringLiteral("backup.yrw"));
    ASSERT_EQ(BackupPlanner(p().session, target), BackupResult::Done);
    EXPECT_EQ(ReadBytes(target), ReadBytes(path));
    EXPECT_TRUE(p().session.hold.holds(path));
    // A target in a folder that does not exist gives Failed rather than making the folder.
    EXPECT_EQ(BackupPlanner(p().session, dir(QStringLiteral("missing/folder/x.yrw"))), BackupResult::Failed);
}

TEST_F(BackupTest, ABackupOverAPlannerAnotherProgramHoldsIsRefused)
{
    const QString theirs = writePlanner(QStringLiteral("theirs.yrw"));
    // A second Program on the same paths claims theirs.yrw as another running copy would; its hold
    // is released at the end so the claim does not outlast the test.
    Program other(paths);
    ClaimPlannerFile(other.session, theirs);
    const QByteArray before = ReadBytes(theirs);
    EXPECT_EQ(BackupPlanner(p().session, theirs), BackupResult::Failed);
    EXPECT_EQ(ReadBytes(theirs), before);
    other.session.hold.release();
}

TEST_F(BackupTest, ApplyStoresTheQuickBackupSettingInThePlannerFileAtOnce)
{
    const QString target = dir(QStringLiteral("quick.yrw"));
    // The two leading spaces are not stored, and the setting reaches the planner file at once, not
    // at the next save.
    ASSERT_TRUE(ApplyQuickBackup(p().session, true, QStringLiteral("  ") + target));
    Planner file;
    ASSERT_EQ(ReadPlanner(ReadBytes(path), file), PlannerOk);
    EXPECT_TRUE(file.quickBackupOn);
    EXPECT_EQ(file.quickBackupFilePath, target);

    ASSERT_TRUE(ApplyQuickBackup(p().session, false, target));
    ASSERT_EQ(ReadPlanner(ReadBytes(path), file), PlannerOk);
    EXPECT_FALSE(file.quickBackupOn);
    EXPECT_TRUE(ReadBytes(path).contains("Quick backup On/Off\r\nOff\r\n"));
}

TEST_F(BackupTest, ApplyRefusesThePlannerItselfAndValuesTheFileCannotCarry)
{
    const QByteArray before = ReadBytes(path);
    // Refused: the planner itself in upper case, a path with CR/LF in it, and the bare word "Off";
    // each gives exactly one message and leaves the setting off and the file's bytes unchanged.
    for (const QString &target : {path.toUpper(), QStringLiteral("/a\r\nb.yrw"), QStringLiteral("Off")}) {
        p().messenger.shown.clear();
        EXPECT_FALSE(ApplyQuickBackup(p().session, true, target)) << target.toStdString();
        EXPECT_EQ(p().messenger.shown.size(), 1);
        EXPECT_FALSE(p().planner.quickBackupOn);
    }
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(BackupTest, TheQuickBackupCopiesOrSaysWhyNot)
{
    EXPECT_EQ(RunQuickBackup(p().session), QuickBackupResult::Off);
    p().planner.quickBackupOn = true;
    p().planner.quickBackupFilePath = dir(QStringLiteral("quick.yrw"));
    EXPECT_EQ(RunQuickBackup(p().session), QuickBackupResult::Done);
    EXPECT_EQ(ReadBytes(dir(QStringLiteral("quick.yrw"))), ReadBytes(path));
    p().planner.quickBackupFilePath = dir(QStringLiteral("nowhere/quick.yrw"));
    EXPECT_EQ(RunQuickBackup(p().session), QuickBackupResult::Failed);
    // Asserted before shown[0] is read, so a missing message stops the test instead of indexing an
    // empty list.
    ASSERT_EQ(p().messenger.numbers(), QList<int>{120});
    EXPECT_EQ(p().messenger.shown[0].text,
              QStringLiteral("The backup you requested could not be carried out: the folder ") + dir(QStringLiteral("nowhere"))
                  + QStringLiteral(" does not exist. Select 'File', then 'Backup' from the menu bar to change backup options."));
}

TEST_F(BackupTest, AQuickBackupOntoAReadOnlyOrHeldFileSaysWhich)
{
    const QString readOnly = writePlanner(QStringLiteral("read-only.yrw"));
    ASSERT_GE(SetReadOnly(readOnly), 0);
    const QString theirs = writePlanner(QStringLiteral("theirs.yrw"));
    Program other(paths);
    ClaimPlannerFile(other.session, theirs);
    // The holder is described from the live lock before the backup runs, so the expected text
    // matches however describe() words it.
    const std::optional<LockOwner> owner = LiveLockOwner(theirs);
    ASSERT_TRUE(owner.has_value());
    p().planner.quickBackupOn = true;
    const std::pair<QString, QString> cases[] = {{readOnly, QStringLiteral(" is read-only")},
                                                 {theirs, QStringLiteral(" is held by ") + owner->describe()}};
    for (const auto &[target, cause] : cases) {
        const QByteArray before = ReadBytes(target);
        p().messenger.shown.clear();
        p().planner.quickBackupFilePath = target;
        EXPECT_EQ(RunQuickBackup(p().session), QuickBackupResult::Failed);
        ASSERT_EQ(p().messenger.numbers(), QList<int>{120});
        EXPECT_TRUE(p().messenger.shown[0].text.contains(QStringLiteral(": the file ") + target + cause + QLatin1Char('.')))
            << p().messenger.shown[0].text.toStdString();
        EXPECT_EQ(ReadBytes(target), before);
    }
    other.session.hold.release();
}

TEST_F(BackupTest, RestoringTheOpenPlannerIsRefused)
{
    const Planner before = p().planner;
    // Upper-casing the path still matches the open planner, so the comparison ignores letter case.
    EXPECT_EQ(RestorePlanner(p().session, path.toUpper()), RestoreResult::SameFile);
    EXPECT_EQ(p().planner, before);
}

TEST_F(BackupTest, AFailedRestoreLeavesThePlannerAndItsPathUntouched)
{
    const Planner before = p().planner;
    const QString notAPlanner = dir(QStringLiteral("notes.txt"));
    WriteBytes(notAPlanner, "just some text\r\n");
    // A missing file and a file that is not a planner fail differently, yet together they show
    // only message 8, and path, hold and planner all survive.
    EXPECT_EQ(RestorePlanner(p().session, dir(QStringLiteral("missing.yrw"))), RestoreResult::CopyFailed);
    EXPECT_EQ(RestorePlanner(p().session, notAPlanner), RestoreResult::ReadFailed);
    EXPECT_EQ(p().messenger.numbers(), QList<int>{8});
    EXPECT_EQ(p().planner, before);
    EXPECT_EQ(p().state.currentFilePath, path);
    EXPECT_TRUE(p().session.hold.holds(path));
}

TEST_F(BackupTest, ARestoredPlannerIsSavedOverThePlannerThatWasOpen)
{
    Planner older = SamplePlanner(QStringLiteral("Restored office"));
    const QString backup = writePlanner(QStringLiteral("older.yrw"), older);
    // The restored content takes over the open planner's path and hold; the backup file itself is
    // neither opened for update nor marked read-only.
    ASSERT_EQ(RestorePlanner(p().session, backup), RestoreResult::Restored);
    EXPECT_EQ(p().planner.name1, QStringLiteral("Restored office"));
    EXPECT_EQ(p().state.currentFilePath, path);
    EXPECT_TRUE(p().session.hold.holds(path));
    EXPECT_TRUE(ReadOnlyAttributeSet(path));

    // SaveAfterChange only marks the planner changed; the explicit FileSave then writes the
    // restored content over the planner that was open.
    SaveAfterChange(p().session);
    EXPECT_TRUE(p().state.changed);
    ASSERT_TRUE(FileSave(p().session));
    Planner file;
    ASSERT_EQ(ReadPlanner(ReadBytes(path), file), PlannerOk);
    EXPECT_EQ(file.name1, QStringLiteral("Restored office"));
    // The backup itself is not touched.
    EXPECT_FALSE(ReadOnlyAttributeSet(backup));
}

} // namespace
