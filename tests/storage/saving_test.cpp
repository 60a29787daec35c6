/*
 * Exercises planner saving through a StorageTest fixture whose session runs on scripted hooks, a
 * scripted messenger and a scripted file chooser. SetUp writes and opens a planner and makes it
 * current, so each test starts from a held, unchanged planner. Every status text reported through
 * the saveStatus hook is collected in statuses, both to compare whole sequences and to count
 * completed AutoSaves. The tests cover plain and failing saves, Save As, the ask-to-save prompt
 * across AutoSave modes, saving after a change, timer-driven AutoSave, protection of the sample
 * file, default-file bookkeeping and the requests built for file dialogs.
 */
#include "autosave.h"
#include "clsini.h"
#include "fileaccess.h"
#include "filedialog.h"
#include "filepaths.h"
#include "opening.h"
#include "saving.h"
#include "storagetestfixture.h"

namespace yw::test {
namespace {

class SavingTest : public StorageTest {
protected:
    void SetUp() override
    {
        // The hook and the open below work on the base fixture's session and paths, so its setup
        // runs first.
        StorageTest::SetUp();
        // Keeps every status text in the order it was reported; nothing clears it except a test
        // itself.
        p().session.hooks.saveStatus = [this](const QString &text) { statuses << text; };
        path = writePlanner(QStringLiteral("plan.yrw"));
        // ASSERT stops the test if the open fails, because every test relies on this planner being
        // open.
        ASSERT_EQ(OpenPlannerFile(p().session, path, true), PlannerOk);
        // Saves that take no chosen path go to this file.
        p().state.currentFilePath = path;
    }

    // Writes the mode straight into the settings file through a fresh clsINI, so code that reads
    // the mode afterwards sees it.
    void setAutoSaveMode(int mode) { clsINI(paths).setIniAutoSave(mode); }
    // Counts only the completion text of an AutoSave; manual saves and the "AutoSaving
    // planner....." start text are not counted.
    int savesSoFar() const { return int(statuses.count(QStringLiteral("Planner AutoSaved."))); }

    QString path;
    QStringList statuses;
};

// A manual save of a changed planner reports a start and a finish text, writes the new title and
// keeps the file marked read-only. It also mirrors the bytes into the temporary copy, clears the
// changed flag and refreshes recent entry 1.
TEST_F(SavingTest, ASaveWritesHoldsCopiesAndLists)
{
    p().planner.name1 = QStringLiteral("Renamed");
    p().state.changed = true;
    ASSERT_TRUE(SavePlannerFile(p().session, path, false));
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("Saving planner....."), QStringLiteral("Planner saved.")}));
    EXPECT_EQ(ReadPlannerTitles(path).name1, QStringLiteral("Renamed"));
    EXPECT_TRUE(ReadOnlyAttributeSet(path));
    // The temporary copy must match the saved planner byte for byte.
    EXPECT_EQ(ReadBytes(paths.tempFile()), ReadBytes(path));
    EXPECT_FALSE(p().state.changed);
    EXPECT_EQ(p().session.recentFiles.entry(1).name1, QStringLiteral("Renamed"));
    // Nothing left beside the planner but its lock file.
    EXPECT_EQ(QDir(dir(QStringLiteral("plans"))).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral(".~lock.plan.yrw#"), QStringLiteral("plan.yrw")}));

    statuses.clear();
    // Passing true makes the same save use the AutoSave wording in both status texts.
    ASSERT_TRUE(SavePlannerFile(p().session, path, true));
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("AutoSaving planner....."), QStringLiteral("Planner AutoSaved.")}));
}

TEST_F(SavingTest, AWriteThatFailsPartWayLeavesTheOldPlannerAndTheTemporaryCopyWhole)
{
    const QByteArray oldPlanner = ReadBytes(path);
    const QByteArray oldCopy = ReadBytes(paths.tempFile());
    ASSERT_EQ(oldCopy, oldPlanner);
    // Each pass adds one name line and two 20-space grid rows. Sixty passes add at least 2400
    // bytes of grid data, far beyond the 100 bytes of headroom allowed below.
    for (int i = 0; i < 60; ++i) {
        p().planner.nameLines.append(NameLine::make(QStringLiteral("G"), QStringLiteral("Name %1").arg(i),
                                                    QStringLiteral("N"), QStringLiteral("1")));
        p().planner.gridDataRows << QByteArray(20, ' ') << QByteArray(20, ' ');
    }
    p().state.changed = true;
    {
        // Within this block no file may grow past the old planner's size plus 100 bytes, so the
        // new content cannot be written whole.
        FileSizeLimit fullDisk(rlim_t(oldPlanner.size()) + 100);
        EXPECT_FALSE(SavePlannerFile(p().session, path, false));
    }
    EXPECT_EQ(statuses.last(), QStringLiteral("Planner save error"));
    // Exactly one message, number 32, is shown, and its text names the planner's path.
    ASSERT_EQ(p().messenger.numbers(), QList<int>{32});
    EXPECT_TRUE(p().messenger.shown[0].text.contains(path));
    // Neither the planner nor its temporary copy may lose its old bytes to the failed save.
    EXPECT_EQ(ReadBytes(path), oldPlanner);
    EXPECT_EQ(ReadBytes(paths.tempFile()), oldCopy);
    EXPECT_TRUE(ReadOnlyAttributeSet(path));   // still held
    // The edits are still unsaved, so the changed flag must stay set.
    EXPECT_TRUE(p().state.changed);
    // Nothing left beside the planner but its lock file.
    EXPECT_EQ(QDir(dir(QStringLiteral("plans"))).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral(".~lock.plan.yrw#"), QStringLiteral("plan.yrw")}));
}

TEST_F(SavingTest, AFileThatCannotBeCreatedShowsMessage29)
{
    // The parent folder does not exist, so the chosen file cannot be created.
    const QString nowhere = plan(QStringLiteral("no-such-folder/plan.yrw"));
    p().state.changed = true;
    // The chooser hands back this path as if the user had picked it.
    p().chooser.paths = {nowhere};
    EXPECT_FALSE(FileSaveAs(p().session));
    // A failed Save As must not switch the planner to the new path.
    EXPECT_EQ(p().state.currentFilePath, path);
    EXPECT_EQ(statuses.last(), QStringLiteral("Planner save error."));
    EXPECT_EQ(p().messenger.numbers(), QList<int>{29});
    EXPECT_TRUE(p().state.changed);
}

TEST_F(SavingTest, AskToSave)
{
    // Each case sets the changed flag, the AutoSave mode and whether the current file is the
    // temporary copy. It scripts the messenger's answer, then checks the returned answer and
    // whether a question was shown.
    struct Case {
        bool changed;
        int mode;
        bool temporary;
        int scripted;
        int answer;
        bool asked;
    };
    // An unchanged planner returns 0 without asking. Mode 1 with a named planner answers Yes by
    // itself, even though No is scripted. The temporary file must still ask, so the scripted No
    // comes back. Modes 0 and 2 ask and pass the scripted answer through.
    const Case cases[] = {
        {false, 0, false, AnswerYes, 0, false},
        {true, 1, false, AnswerNo, AnswerYes, false},   // AutoSave on exit answers itself
        {true, 1, true, AnswerNo, AnswerNo, true},      // but not for a planner without a name
        {true, 0, false, AnswerCancel, AnswerCancel, true},
        {true, 2, false, AnswerYes, AnswerYes, true},
    };
    int hidden = 0;
    // Each shown question must hide the floating toolbars exactly once.
    p().session.hooks.hideFloatingToolbars = [&] { ++hidden; };
    for (const Case &c : cases) {
        p().state.changed = c.changed;
        // The temporary file stands for a planner that has never been given a name.
        p().state.currentFilePath = c.temporary ? paths.tempFile() : path;
        setAutoSaveMode(c.mode);
        p().messenger.shown.clear();
        p().messenger.answers = {c.scripted};
        hidden = 0;
        EXPECT_EQ(AskToSave(p().session, QStringLiteral("Save before exit")), c.answer);
        EXPECT_EQ(p().messenger.shown.size(), c.asked ? 1 : 0);
        EXPECT_EQ(hidden, c.asked ? 1 : 0);
        if (c.asked) {
            // The caller's text is added in parentheses after the program name.
            EXPECT_EQ(p().messenger.shown[0].title, QStringLiteral("Yearwall (Save before exit)"));
        }
    }
}

TEST_F(SavingTest, SaveAfterChange)
{
    setAutoSaveMode(AutoSaveOff);
    // SaveAfterChange marks the planner changed; with AutoSave off it saves nothing.
    SaveAfterChange(p().session);
    EXPECT_TRUE(p().state.changed);
    EXPECT_EQ(savesSoFar(), 0);

    setAutoSaveMode(AutoSaveOnChange);
    p().planner.name2 = QStringLiteral("Changed");
    SaveAfterChange(p().session);
    // Under AutoSaveOnChange the change is written at once, and the changed flag is cleared.
    EXPECT_EQ(savesSoFar(), 1);
    EXPECT_FALSE(p().state.changed);
    EXPECT_EQ(ReadPlannerTitles(path).name2, QStringLiteral("Changed"));

    // A planner that cannot be updated is neither saved nor marked changed.
    p().state.updateable = false;   // viewing another program's planner
    SaveAfterChange(p().session);
    EXPECT_FALSE(p().state.changed);

    p().state.updateable = true;
    // The sample file is never saved, so the count stays at 1.
    p().state.currentFilePath = paths.sampleFile();
    SaveAfterChange(p().session);
    EXPECT_FALSE(p().state.changed);
    EXPECT_EQ(savesSoFar(), 1);
}

TEST_F(SavingTest, AutoSaveEveryFiveMinutesSavesOnEverySixthTick)
{
    QList<bool> timer;
    QList<int> checked;
    p().session.hooks.autoSaveRunning = [&](bool running) { timer << running; };
    p().session.hooks.autoSaveModeChecked = [&](int mode) { checked << mode; };
    // Choosing the five-minute mode starts the timer, ticks the menu entry for mode 3 and stores 3
    // in the settings.
    SetAutoSave(p().session, AutoSaveEvery5Minutes);
    EXPECT_EQ(timer, QList<bool>{true});
    EXPECT_EQ(checked, QList<int>{3});
    EXPECT_EQ(clsINI(paths).IniAutoSave(), 3);
    QList<int> savedAt;
    // Each manual tick stands for one minute. Eighteen ticks give saves at ticks 6, 12 and 18
    // only.
    for (int minute = 1; minute <= 18; ++minute) {
        const int before = savesSoFar();
        p().session.autoSave.tick();
        if (savesSoFar() > before)
            savedAt << minute;
    }
    EXPECT_EQ(savedAt, (QList<int>{6, 12, 18}));

    // Switching to on-change stops the timer, so a further tick adds no save and the count stays
    // at 3.
    SetAutoSave(p().session, AutoSaveOnChange);
    EXPECT_EQ(timer, (QList<bool>{true, false}));
    p().session.autoSave.tick();
    EXPECT_EQ(savesSoFar(), 3);
}

TEST_F(SavingTest, AutoSaveEveryMinuteSavesUnchangedPlannersButNeverWhileViewing)
{
    setAutoSaveMode(AutoSaveEveryMinute);
    // With -1 the mode is taken from the settings written just above, and the timer must be
    // running.
    SetAutoSave(p().session, -1);
    EXPECT_EQ(p().state.autoSaveCount, -1);
    ASSERT_TRUE(p().session.autoSave.isRunning());
    ASSERT_FALSE(p().state.changed);
    // Every-minute mode saves on each tick even though nothing changed: three ticks, three saves.
    for (int minute = 1; minute <= 3; ++minute)
        p().session.autoSave.tick();
    EXPECT_EQ(savesSoFar(), 3);

    // When the planner cannot be updated, a tick saves nothing.
    p().state.updateable = false;
    p().session.autoSave.tick();
    EXPECT_EQ(savesSoFar(), 3);
}

TEST_F(SavingTest, AFailedAutoSaveModeWriteShowsMessage1)
{
    // A plain file in the config folder's place makes the mode impossible to store.
    QDir(dir(QStringLiteral("config"))).removeRecursively();
    WriteBytes(dir(QStringLiteral("config")), "not a folder");
    SetAutoSave(p().session, AutoSaveEveryMinute);
    // Message 1 reports the failed write, but the chosen mode still takes effect and the timer
    // runs.
    EXPECT_EQ(p().messenger.numbers(), QList<int>{1});
    EXPECT_TRUE(p().session.autoSave.isRunning());
}

TEST_F(SavingTest, TheSampleIsNeverSavedOver)
{
    p().state.currentFilePath = paths.sampleFile();
    // FileSave on the sample shows message 20 and never creates the file.
    EXPECT_FALSE(FileSave(p().session));
    EXPECT_EQ(p().messenger.numbers(), QList<int>{20});
    EXPECT_FALSE(QFile::exists(paths.sampleFile()));

    p().messenger.shown.clear();
    // Choosing the sample's path in Save As shows message 21 instead.
    p().chooser.paths = {paths.sampleFile()};
    EXPECT_FALSE(FileSaveAs(p().session));
    EXPECT_EQ(p().messenger.numbers(), QList<int>{21});
    EXPECT_FALSE(QFile::exists(paths.sampleFile()));
}

TEST_F(SavingTest, TheFirstSaveOfANewPlannerAsksForANameAndBecomesTheDefault)
{
    // Starts from the default settings, whose DefaultFile is empty.
    clsINI(paths).CreateINIFile();
    // The temporary file as current path makes FileSave ask for a name.
    p().state.currentFilePath = paths.tempFile();
    const QString chosen = plan(QStringLiteral("newfile.yrw"));
    p().chooser.paths = {chosen};
    ASSERT_TRUE(FileSave(p().session));
    // Exactly one dialog is requested, titled for saving.
    ASSERT_EQ(p().chooser.requests.size(), 1);
    EXPECT_EQ(p().chooser.requests[0].title, QStringLiteral("Yearwall (Save Planner)"));
    EXPECT_EQ(p().state.currentFilePath, chosen);
    EXPECT_TRUE(QFile::exists(chosen));
    // The first named save becomes the default file.
    EXPECT_EQ(clsINI(paths).IniDefaultFile(), chosen);

    // Later saves keep the default.
    const QString other = plan(QStringLiteral("other.yrw"));
    p().chooser.paths = {other};
    // A later Save As to another file leaves the default where it is.
    ASSERT_TRUE(FileSaveAs(p().session));
    EXPECT_EQ(clsINI(paths).IniDefaultFile(), chosen);
}

TEST_F(SavingTest, WelcomeAsDefaultIsReplacedByTheFirstSave)
{
    clsINI(paths).setIniDefaultFile(QStringLiteral("Welcome"));
    // The planner already has a name, so no dialog is shown; the "Welcome" default is replaced by
    // the saved path.
    ASSERT_TRUE(FileSave(p().session));
    EXPECT_TRUE(p().chooser.requests.isEmpty());
    EXPECT_EQ(clsINI(paths).IniDefaultFile(), path);
}

TEST_F(SavingTest, SaveAsMovesThePlannerToTheNewFile)
{
    const QString copy = plan(QStringLiteral("newfile.yrw"));
    p().chooser.paths = {copy};
    p().planner.name1 = QStringLiteral("Copy");
    ASSERT_TRUE(FileSaveAs(p().session));
    // The dialog opens in the current planner's folder and suggests "newfile.yrw", not the current
    // name.
    EXPECT_EQ(p().chooser.requests[0].initialFolder, dir(QStringLiteral("plans/")));
    EXPECT_EQ(p().chooser.requests[0].fileName, QStringLiteral("newfile.yrw"));
    EXPECT_TRUE(ReadOnlyAttributeSet(copy));
    // After Save As only the new file is held.
    EXPECT_FALSE(ReadOnlyAttributeSet(path));   // the file held before is let go

    p().planner.name1 = QStringLiteral("Second save");
    // Later saves go to the new file without asking again, while the old file keeps the title it
    // was written with.
    ASSERT_TRUE(FileSave(p().session));
    EXPECT_EQ(p().chooser.requests.size(), 1);
    EXPECT_EQ(ReadPlannerTitles(copy).name1, QStringLiteral("Second save"));
    EXPECT_EQ(ReadPlannerTitles(path).name1, QStringLiteral("Sales office"));

    // An empty chooser list stands for a cancelled dialog: Save As returns false and the current
    // path stays put.
    p().chooser.paths.clear();   // cancelled
    EXPECT_FALSE(FileSaveAs(p().session));
    EXPECT_EQ(p().state.currentFilePath, copy);
}

TEST_F(SavingTest, FileDialogRequests)
{
    struct Case {
        int mode;
        bool temporary;
        const char *title;
        bool save;
        const char *fileName;
    };
    // Open suggests no name and Save always suggests "newfile.yrw". Backup and Restore suggest the
    // current file's name, but none for the temporary file, whose dialogs start in the home folder
    // instead.
    const Case cases[] = {
        {OpenPlannerDialog, false, "Yearwall (Open Planner)", false, ""},
        {SavePlannerDialog, false, "Yearwall (Save Planner)", true, "newfile.yrw"},
        {BackupPlannerDialog, false, "Yearwall (Backup Planner)", true, "plan.yrw"},
        {RestorePlannerDialog, false, "Yearwall (Restore Planner)", false, "plan.yrw"},
        {BackupPlannerDialog, true, "Yearwall (Backup Planner)", true, ""},
        {RestorePlannerDialog, true, "Yearwall (Restore Planner)", false, ""},
    };
    for (const Case &c : cases) {
        p().state.currentFilePath = c.temporary ? paths.tempFile() : path;
        // The initial folder follows lastFilePath, so it is set to match the case.
        p().state.lastFilePath = p().state.currentFilePath;
        const FileDialogRequest request = PlannerFileDialogRequest(p().context, c.mode);
        EXPECT_EQ(request.title, QString::fromUtf8(c.title));
        EXPECT_EQ(request.save, c.save);
        EXPECT_EQ(request.fileName, QString::fromUtf8(c.fileName)) << c.mode;
        EXPECT_EQ(request.filter, QStringLiteral("Yearwall files (*.yrw)|*.yrw|All files|*.*"));
        EXPECT_EQ(request.initialFolder, c.temporary ? QDir::homePath() : dir(QStringLiteral("plans/")));
    }
    p().state.lastFilePath.clear();
    // With no last path the dialog starts in the home folder.
    EXPECT_EQ(PlannerFileDialogRequest(p().context, 0).initialFolder, QDir::homePath());

    p().chooser.paths.clear();
    // A cancelled dialog returns NoFileMarker() rather than an empty path.
    EXPECT_EQ(ShowFileDialog(p().context, OpenPlannerDialog), NoFileMarker());
    p().chooser.paths = {path};
    EXPECT_EQ(ShowFileDialog(p().context, OpenPlannerDialog), path);
}

} // namespace
} // namespace yw::test
