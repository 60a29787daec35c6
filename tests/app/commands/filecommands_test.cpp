// The "files" commands through their real windows: a new planner from the
// first start, file details, date range, backup and restore.

#include "windowfixture.h"

#include "backup.h"
#include "filecommands.h"
#include "fileaccess.h"
#include "frmbackup.h"
#include "frmdates.h"
#include "frmnewfile.h"
#include "gridcontrol.h"
#include "plannerview.h"
#include "maintoolbars.h"
#include "plannerhold.h"

#include "updown.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

using namespace yw;
using namespace yw::test;

namespace {

// Acts on the modal window of type W as soon as it is shown.
template <typename W>
void WhenShown(std::function<void(W &)> act)
{
    // Polls every 5 ms rather than waiting on a signal: the command that opens the window blocks
    // in its modal loop, so the check must be scheduled before that call and then runs inside the
    // loop. The timer has no parent and deletes itself once it finds the window or gives up.
    auto *timer = new QTimer;
    // Shared so that every copy of the lambda counts against one limit, since the lambda itself is
    // not mutable.
    auto tries = std::make_shared<int>(0);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        // qobject_cast gives null both when no modal window is up and when one of another class
        // is, so a different window shown first keeps the timer waiting.
        if (auto *window = qobject_cast<W *>(QApplication::activeModalWidget())) {
            // Stopped before act runs, so a window that stays open, or a second modal loop started
            // from act, cannot run act again; it also lets act register its own WhenShown for a
            // window it opens.
            timer->stop();
            timer->deleteLater();
            act(*window);
        } else if (++*tries > 2000) {
            // 2000 tries at 5 ms give at least about ten seconds before the failure is recorded.
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "the window was never shown";
        }
    });
    timer->start();
}

// Reads the planner back from disk rather than from the window, so tests see what a save actually
// wrote. It uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions
// returning void, so a failed read still returns a default planner.
Planner ReadFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    Planner out;
    EXPECT_EQ(ReadPlanner(file.readAll(), out), PlannerOk);
    return out;
}

// Each test builds its own settings, planner files and window through the WindowTest fixture;
// loaded() is the common start for tests that need a planner already open.
class FilesTest : public WindowTest {
protected:
    // The window loaded on a planner of three people over ten weeks.
    ScriptedWindow &loaded(const QString &name = QStringLiteral("team.yrw"))
    {
        // Settings and planner must both be on disk before the window is made and loaded.
        writeSettings(QString());
        planner = writePlanner(name);
        ScriptedWindow &w = makeWindow();
        // EXPECT, not ASSERT, because the function returns a reference, so callers get the window
        // even if loading failed.
        EXPECT_TRUE(w.Load(planner));
        return w;
    }

    // Path written by loaded(); tests read it back with ReadFile or compare it with
    // currentFilePath.
    QString planner;
};

TEST_F(FilesTest, AFirstStartEndsWithASavedPlannerOfTheUsersOwn)
{
    messenger.answers = {AnswerOK, AnswerYes};   // 46 create the settings; 47 create a new planner
    // Registered before makeWindow and Load, because Load shows frmNewFile modally and returns
    // only after that window closes.
    WhenShown<frmNewFile>([](frmNewFile &window) {
        EXPECT_TRUE(window.chkDefault->isChecked());
        EXPECT_FALSE(window.chkDefault->isEnabled());
        EXPECT_FALSE(window.chkCopyNames->isVisible());
        EXPECT_FALSE(window.cmdOK->isEnabled());
        window.txtName01->setText(QStringLiteral("Design & Build"));
        // Shown with one ampersand.
        EXPECT_EQ(window.optTitle[1]->text(), QStringLiteral("Design && Build"));
        // One step down from the window's starting count gives 29, which the planner must still
        // hold after Load.
        window.spnWeeks->down();
        EXPECT_EQ(window.lblWeeks->text(), QStringLiteral("29"));
        window.cmdOK->click();
    });
    ScriptedWindow &w = makeWindow();
    ASSERT_TRUE(w.Load({}));
    // Without a path the planner lives in the temporary copy.
    EXPECT_EQ(w.state().currentFilePath, paths.tempFile());
    EXPECT_EQ(w.planner().name1, QStringLiteral("Design & Build"));
    // The weeks chosen survive the start-up read of the planner just created.
    EXPECT_EQ(w.planner().weekCount, 29);
    EXPECT_TRUE(w.state().changed);
    EXPECT_EQ(w.emptyFileShown, 1);
    EXPECT_TRUE(w.menus().mnuFileNew->isEnabled());

    // The current path is the temporary copy, so FileSave asks the chooser for a path and gets
    // target from chooser.paths.
    const QString target = plan(QStringLiteral("mine.yrw"));
    chooser.paths = {target};
    w.FileSave();
    EXPECT_EQ(w.state().currentFilePath, target);
    EXPECT_EQ(ReadFile(target).name1, QStringLiteral("Design & Build"));
    // Saving to a chosen path also makes it the default file in the settings and puts it under the
    // session's hold.
    EXPECT_EQ(clsINI(paths).IniDefaultFile(), target);
    EXPECT_TRUE(w.session().hold.holds(target));
}

TEST_F(FilesTest, ANewPlannerLeftEmptyKeepsTheWeeksChosenInTheWindowAndInItsFile)
{
    writeSettings(QStringLiteral("Welcome"));
    const QString target = plan(QStringLiteral("long.yrw"));
    chooser.paths = {target};
    WhenShown<frmNewFile>([](frmNewFile &window) {
        window.txtName01->setText(QStringLiteral("Long view"));
        // Twenty-six steps up give 56, so the window starts at 30, the same count that one step
        // down turned into 29 in the first test.
        for (int i = 0; i < 26; ++i)
            window.spnWeeks->up();
        ASSERT_EQ(window.weeks(), 56);
        // cmdBrowse takes target from chooser.paths, and the new planner is written there when OK
        // is clicked.
        window.cmdBrowse->click();
        window.cmdOK->click();
    });
    ScriptedWindow &w = makeWindow();
    // Answers the welcome window that these settings lead to; choice 1 is the one that opens
    // frmNewFile here.
    w.welcomeChoice = 1;
    ASSERT_TRUE(w.Load({}));
    EXPECT_EQ(w.emptyFileShown, 1);
    EXPECT_EQ(w.planner().weekCount, 56);
    // The status panel shows the 56 weeks, so the window was laid out from the new count and not
    // from a default.
    EXPECT_TRUE(w.panelText(1).startsWith(QStringLiteral(" Week 1 of 56 : ")));
    EXPECT_EQ(ReadFile(target).weekCount, 56);
    // Reopened, still without names, by another program.
    ScriptedMessenger otherMessenger;
    ScriptedWindow other(paths, &otherMessenger, &chooser, &clock);
    ASSERT_TRUE(other.Load(target));
    EXPECT_EQ(other.planner().weekCount, 56);
}

TEST_F(FilesTest, TheWelcomeWindowsNewPlannerIsWrittenAndHeldAtTheChosenPath)
{
    writeSettings(QStringLiteral("Welcome"));
    const QString target = plan(QStringLiteral("first.yrw"));
    chooser.paths = {target};
    WhenShown<frmNewFile>([](frmNewFile &window) {
        window.txtName02->setText(QStringLiteral("Leeds"));
        window.cmdBrowse->click();
        // The third title option is the one stored as titleBarMode '2', checked below.
        window.optTitle[2]->click();
        window.cmdOK->click();
    });
    ScriptedWindow &w = makeWindow();
    w.welcomeChoice = 1;
    ASSERT_TRUE(w.Load({}));
    EXPECT_EQ(w.state().currentFilePath, target);
    EXPECT_TRUE(w.session().hold.holds(target));
    // The file was written as it was created, so nothing is left unsaved.
    EXPECT_FALSE(w.state().changed);
    const Planner file = ReadFile(target);
    EXPECT_EQ(file.name1, QStringLiteral("Leeds"));   // only the second name typed
    EXPECT_EQ(file.name2, QString());
    EXPECT_EQ(file.titleBarMode, QLatin1Char('2'));
    EXPECT_EQ(clsINI(paths).IniDefaultFile(), target);
    // The new planner heads the recent-files list as entry 1.
    EXPECT_EQ(w.session().recentFiles.entry(1).path, target);
}

TEST_F(FilesTest, FileNewCopiesNamesFromTheOpenPlannerAndLetsItGo)
{
    ScriptedWindow &w = loaded();
    const QString target = plan(QStringLiteral("new.yrw"));
    chooser.paths = {target};
    WhenShown<frmNewFile>([](frmNewFile &window) {
        EXPECT_TRUE(window.chkCopyNames->isEnabled());
        EXPECT_FALSE(window.chkCopyMeetings->isEnabled());   // the planner has none
        window.txtName01->setText(QStringLiteral("Next year"));
        // From 30, 130 steps would reach 160, but the spinner stops at 150, the count checked
        // after the command.
        for (int i = 0; i < 130; ++i)
            window.spnWeeks->up();   // stops at 150
        // Copies the three names of the open planner, hence nameCount 3 both in memory and in the
        // new file.
        window.chkCopyNames->click();
        window.cmdBrowse->click();
        window.cmdOK->click();
    });
    // FileCommands wraps the window only for this call, and its effects are read back from w.
    FileCommands(w).NewPlanner();
    EXPECT_EQ(w.state().currentFilePath, target);
    EXPECT_EQ(w.planner().nameCount(), 3);
    EXPECT_EQ(w.planner().weekCount, 150);
    EXPECT_EQ(w.state().calendar.weekDates.size(), 150);
    // Undo is cleared, so no change made to the old planner can be undone onto the new one.
    EXPECT_FALSE(w.undoBuffer().canUndo());
    // The old planner is left without the read-only attribute once the window moves off it.
    EXPECT_FALSE(ReadOnlyAttributeSet(planner));
    EXPECT_TRUE(w.session().hold.holds(target));
    EXPECT_EQ(ReadFile(target).nameCount(), 3);
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Yearwall - ")));
}

TEST_F(FilesTest, FileDetailsCancelledChangesNothing)
{
    ScriptedWindow &w = loaded();
    const Planner before = w.planner();
    // File details reuse frmNewFile, filled with the open planner's names and with the weeks
    // spinner hidden.
    WhenShown<frmNewFile>([](frmNewFile &window) {
        EXPECT_EQ(window.txtName01->text(), QStringLiteral("Sales office"));
        EXPECT_FALSE(window.spnWeeks->isVisible());
        window.txtName01->setText(QStringLiteral("Changed"));
        window.cmdCancel->click();
    });
    FileCommands(w).FileDetails();
    // A cancelled window leaves dialogMode "X"; the label tests see the same value after each of
    // their cancels.
    EXPECT_EQ(w.state().dialogMode, QStringLiteral("X"));
    EXPECT_EQ(w.planner(), before);
    EXPECT_FALSE(w.state().changed);
}

TEST_F(FilesTest, DateRangeExtendsThePlannerInMemoryUntilItIsSaved)
{
    ScriptedWindow &w = loaded();
    // Snapshot of the file before the command, to show that DateRange changes only memory.
    const QByteArray onDisk = [&] { QFile f(planner); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    messenger.answers = {AnswerYes};   // 31: weeks only added
    WhenShown<frmDates>([](frmDates &window) {
        // OK stays disabled until the range differs from the planner's own.
        EXPECT_FALSE(window.cmdOK->isEnabled());
        // Two steps on the finish slider take the ten weeks to the 12 shown.
        window.sliFinish->setValue(window.sliFinish->value() + 2);
        EXPECT_EQ(window.lblWeeks->text(), QStringLiteral("12 weeks"));
        window.cmdOK->click();
    });
    FileCommands(w).DateRange();
    // Message 31 is the only one shown, and the Yes queued above accepts it.
    ASSERT_EQ(messenger.numbers(), QList<int>{31});
    EXPECT_TRUE(messenger.shown[0].text.startsWith(
        QStringLiteral("You have selected 12 weeks for your planner, from Monday 4 Mar 2024 to Friday 24 May 2024.")));
    EXPECT_EQ(w.planner().weekCount, 12);
    EXPECT_EQ(w.state().calendar.weekDates.size(), 12);
    EXPECT_TRUE(w.state().changed);
    EXPECT_EQ(w.state().currentFilePath, planner);
    QFile file(planner);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is the same byte for byte, because the extension waits for FileSave.
    EXPECT_EQ(file.readAll(), onDisk);
}

TEST_F(FilesTest, BackupWithoutApplyLeavesQuickBackupOffAndApplySwapsTheButton)
{
    ScriptedWindow &w = loaded();
    ASSERT_NE(w.toolbars(), nullptr);
    const QString target = dir(QStringLiteral("copy.yrw"));
    // First pass: the quick-backup box is ticked but never saved, and cmdBackup writes the copy
    // and closes the window.
    WhenShown<frmBackup>([target](frmBackup &window) {
        window.chkQuickBackup->click();
        window.txtBackup->setText(target);
        EXPECT_TRUE(window.cmdSave->isEnabled());
        window.cmdBackup->click();
    });
    FileCommands(w).FileBackupCommand();
    EXPECT_TRUE(QFile::exists(target));
    // Without Save the tick is dropped, so the toolbar keeps its plain Backup button.
    EXPECT_FALSE(w.planner().quickBackupOn);
    EXPECT_EQ(w.toolbars()->backupButton(), BackupButton::Backup);
    ASSERT_FALSE(messenger.shown.isEmpty());
    EXPECT_EQ(messenger.shown.last().text, BackupText::backedUp());

    // Second pass: Save applies the tick at once and greys itself out, and even Cancel afterwards
    // keeps what Save applied.
    WhenShown<frmBackup>([target](frmBackup &window) {
        window.chkQuickBackup->click();
        window.txtBackup->setText(target);
        window.cmdSave->click();
        EXPECT_FALSE(window.cmdSave->isEnabled());
        window.cmdCancel->click();
    });
    FileCommands(w).FileBackupCommand();
    EXPECT_TRUE(w.planner().quickBackupOn);
    EXPECT_EQ(w.toolbars()->backupButton(), BackupButton::BackupFixed);
    // Applying quick backup also writes the flag into the planner file on disk.
    EXPECT_TRUE(ReadFile(planner).quickBackupOn);
}

TEST_F(FilesTest, ABackupToThePlannerItselfKeepsTheWindowOpen)
{
    ScriptedWindow &w = loaded();
    // The same path in upper case, so the comparison with the open planner ignores case.
    const QString same = planner.toUpper();
    WhenShown<frmBackup>([same, this](frmBackup &window) {
        window.txtBackup->setText(same);
        window.cmdBackup->click();
        // The window stays open with the message, so the person can choose another path.
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(messenger.shown.last().text, BackupText::samePath());
        window.cmdCancel->click();
    });
    FileCommands(w).FileBackupCommand();
}

TEST_F(FilesTest, RestoreReadsTheBackupMarksThePlannerChangedAndSavesOverTheOpenOne)
{
    // A backup of two names over six weeks, unlike the open planner's three names over ten, so the
    // checks show which file was read.
    const QString backup = writePlanner(QStringLiteral("backup.yrw"), 2, 6);
    ScriptedWindow &w = loaded();
    messenger.answers = {AnswerYes};   // 41
    // Restore mode of frmBackup: its own title, and the quick-backup frame hidden.
    WhenShown<frmBackup>([backup](frmBackup &window) {
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Yearwall (Restore)"));
        EXPECT_FALSE(window.fraQuickBackup->isVisible());
        EXPECT_TRUE(window.cmdBackup->isEnabled());
        window.txtBackup->setText(backup);
        window.cmdBackup->click();
    });
    w.FileRestore();
    EXPECT_EQ(w.planner().nameCount(), 2);
    EXPECT_EQ(w.planner().weekCount, 6);
    // The restored content stays under the open planner's path and is marked changed, so nothing
    // reaches disk until FileSave writes over that file.
    EXPECT_EQ(w.state().currentFilePath, planner);
    EXPECT_TRUE(w.state().changed);
    EXPECT_EQ(messenger.shown.last().text, BackupText::restored());
    w.FileSave();
    EXPECT_EQ(ReadFile(planner).nameCount(), 2);
}

TEST_F(FilesTest, ADamagedStartFileIsRecoveredFromTheBackupChosen)
{
    writeSettings(QString());
    // The last argument is the planner's start date; loading this file brings up message 14 and
    // the offer to restore.
    const QString damaged = writePlanner(QStringLiteral("damaged.yrw"), 3, 10, QStringLiteral("20250106"));
    const QString good = writePlanner(QStringLiteral("good.yrw"), 2);
    messenger.answers = {AnswerNo};   // 14: restore from a backup
    WhenShown<frmBackup>([good](frmBackup &window) {
        EXPECT_EQ(window.cmdBackup->text(), QStringLiteral("Restore"));
        window.txtBackup->setText(good);
        window.cmdBackup->click();
    });
    // makeWindow also stores the window in the fixture's window pointer, which the checks below
    // use.
    ASSERT_TRUE(makeWindow().Load(damaged));
    EXPECT_EQ(window->planner().nameCount(), 2);
    // The recovered planner keeps the damaged file's path and is marked changed, so a save
    // replaces the damaged file.
    EXPECT_EQ(window->state().currentFilePath, damaged);
    EXPECT_TRUE(window->state().changed);
}

TEST_F(FilesTest, ThePlannerOfMoreThan146WeeksOutOfDateIsOfferedAtMostOneHundredFiftyWeeks)
{
    writeSettings(QString());
    // 4 weeks from Monday 4 January 2021: today, 13 March 2024, is in week 167.
    planner = writePlanner(QStringLiteral("old.yrw"), 3, 4, QStringLiteral("20210104"));
    ScriptedWindow &w = makeWindow();
    ASSERT_TRUE(w.Load(planner));
    // Messages from loading are cleared so the final check sees only those of DateRange.
    messenger.shown.clear();
    messenger.answers = {AnswerNo};
    WhenShown<frmDates>([](frmDates &window) {
        EXPECT_EQ(window.lblWeeks->text(), QStringLiteral("150 weeks"));
        // The start and finish choices count in weeks, and the window opens on a span of exactly
        // 150.
        EXPECT_EQ(window.finishChoice() - window.startChoice(), 150);
        EXPECT_FALSE(window.cmdOK->isEnabled());
        QTest::keyClick(&window, Qt::Key_Return);   // Enter applies nothing
        EXPECT_TRUE(window.isVisible());
        // Dropping one more week at the start is a change.
        window.sliStart->setValue(window.sliStart->value() + 1);
        EXPECT_EQ(window.lblWeeks->text(), QStringLiteral("149 weeks"));
        EXPECT_TRUE(window.cmdOK->isEnabled());
        // The finish can go no further than 150 weeks from the start.
        window.sliFinish->setValue(window.sliFinish->maximum());
        EXPECT_EQ(window.finishChoice() - window.startChoice(), 150);
        window.cmdCancel->click();
    });
    FileCommands(w).DateRange();
    // Cancel shows no message and the planner keeps its four weeks.
    EXPECT_TRUE(messenger.shown.isEmpty());
    EXPECT_EQ(w.planner().weekCount, 4);
}

TEST_F(FilesTest, TheBackupWindowAndTheQuestionsOfADateRangeShowTheNormalPointer)
{
    ScriptedWindow &w = loaded();
    Planner &p = w.planner();
    // A work-finish date of 1 Jan 2024, before the planner's 4 Mar 2024 start, raises message 3
    // once the new range is applied; the date is fitted to the width the name line stores.
    p.nameLines[1].workFinishDate = NameLine::fit(QStringLiteral("01/01/2024"), NameLine::DateWidth);
    QList<QPair<int, bool>> pointers;   // message number, busy pointer shown
    // Records, for each message, whether the wait cursor was active when it was shown.
    messenger.onShow = [&pointers](const MessageBoxText &box) {
        const QCursor *cursor = QApplication::overrideCursor();
        pointers << qMakePair(box.number, cursor && cursor->shape() == Qt::WaitCursor);
    };
    messenger.answers = {AnswerYes, AnswerOK};   // 31: weeks only added; 3: finished before the start
    bool backupWindowBusy = true;
    WhenShown<frmDates>([&backupWindowBusy](frmDates &window) {
        window.chkBackup->setChecked(true);
        window.sliFinish->setValue(window.sliFinish->value() + 2);
        // Registered inside act: the outer timer has already stopped, so this one waits for the
        // backup window that OK opens because chkBackup is ticked.
        WhenShown<frmBackup>([&backupWindowBusy](frmBackup &backup) {
            const QCursor *cursor = QApplication::overrideCursor();
            backupWindowBusy = cursor && cursor->shape() == Qt::WaitCursor;
            backup.cmdCancel->click();
        });
        window.cmdOK->click();
    });
    FileCommands(w).DateRange();
    // Cleared because the lambda captures the local list by reference.
    messenger.onShow = nullptr;
    EXPECT_FALSE(backupWindowBusy);
    EXPECT_EQ(pointers, (QList<QPair<int, bool>>{{31, false}, {3, false}}));
    // No override cursor is left behind once the command ends.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(w.planner().weekCount, 12);
}

TEST_F(FilesTest, ARecentPlannerWithoutAFileOfItsOwnStartsANewPlanner)
{
    ScriptedWindow &w = loaded();
    // Two paths with no planner file of their own: blank text and the temporary copy. Each must
    // bring up frmNewFile instead of opening anything.
    for (const QString &path : {QStringLiteral("  "), paths.tempFile()}) {
        // Reset for each path, so each must show the window exactly once.
        int shown = 0;
        WhenShown<frmNewFile>([&shown](frmNewFile &window) {
            ++shown;
            window.cmdCancel->click();
        });
        // Once the window is cancelled, OpenPath returns false and the open planner stays current.
        EXPECT_FALSE(w.OpenPath(path, false));
        EXPECT_EQ(shown, 1) << path.toStdString();
        EXPECT_EQ(w.state().currentFilePath, planner);
    }
    EXPECT_TRUE(messenger.shown.isEmpty());
}

TEST_F(FilesTest, ABackupOntoAReadOnlyFileSaysSo)
{
    ScriptedWindow &w = loaded();
    const QString target = writePlanner(QStringLiteral("old-backup.yrw"));
    ASSERT_GE(SetReadOnly(target), 0);
    WhenShown<frmBackup>([target](frmBackup &window) {
        window.txtBackup->setText(target);
        window.cmdBackup->click();
        // The refusal keeps the window open for another path.
        EXPECT_TRUE(window.isVisible());
        window.cmdCancel->click();
    });
    FileCommands(w).FileBackupCommand();
    // Exactly one message, and it names the read-only file.
    ASSERT_EQ(messenger.shown.size(), 1);
    EXPECT_EQ(messenger.shown[0].text, BackupText::backupRefused(QStringLiteral("the file ") + target
                                                                  + QStringLiteral(" is read-only")));
}

TEST_F(FilesTest, CancellingTheRecoveryOfADamagedStartFileEndsTheProgram)
{
    writeSettings(QString());
    const QString damaged = writePlanner(QStringLiteral("damaged.yrw"), 3, 10, QStringLiteral("20250106"));
    messenger.answers = {AnswerNo};   // 14: restore from a backup
    // Message 14 is answered No, and cancelling the backup window then leaves no planner to load.
    WhenShown<frmBackup>([](frmBackup &window) { window.cmdCancel->click(); });
    EXPECT_FALSE(makeWindow().Load(damaged));
    // The cancelled recovery leaves dialogMode "C".
    EXPECT_EQ(window->state().dialogMode, QStringLiteral("C"));
}

} // namespace
