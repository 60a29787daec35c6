/*
 * Checks that the main window keeps a user's edits and other users' planners whole. A failed save
 * stops an exit or an open, and F10 hands over or takes a planner's hold for a holder, a viewer
 * and a mark only its owner may clear. Printing to a file refuses planner files, and a viewer
 * takes over once the holder saves and leaves. Each test works on a planner the fixture writes
 * fresh, with scripted answers to the window's questions. Where a failure or a foreign owner is
 * wanted, a faked file system is installed for the test's scope.
 */
#include "filesystemfakes.h"
#include "killedholder.h"
#include "plannerhold.h"
#include "printcommands.h"
#include "plannerview.h"
#include "sharing.h"
#include "windowfixture.h"

#include <QLabel>
#include <QMenu>

#include <pwd.h>
#include <unistd.h>

namespace yw::test {
namespace {

// A file that cannot be opened reads as an empty array, which the byte comparisons then see.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DataSafetyTest : public WindowTest {
protected:
    // Every test starts from settings written from an empty string and a planner at team.yrw whose
    // path the tests share.
    void SetUp() override
    {
        WindowTest::SetUp();
        writeSettings(QString());
        path = writePlanner(QStringLiteral("team.yrw"));
    }

    // The first cell of the first person marked, so the planner has changed.
    void change(frmYearwall &w)
    {
        w.view()->setSelection({0, 0, 0, 0});
        w.ApplySymbol(2);
        ASSERT_TRUE(w.state().changed);
    }

    QString readOnlyPanel(frmYearwall &w) const
    {
        // A missing label and a hidden one both read as an empty string, so a check against
        // QString() passes in either case.
        const QLabel *label = w.findChild<QLabel *>(QStringLiteral("ReadOnly"));
        return label && label->isVisibleTo(&w) ? label->text() : QString();
    }

    QString path;
};

// The save question answered Yes, or AutoSave "Save on exit" answering it:
// a save that then fails stops the exit and every other action that asked.
class FailedSaveStops : public DataSafetyTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FailedSaveStops, ExitOpenAndRecentFilesStayWithTheEdits)
{
    // True runs the exit with AutoSave set to save on exit, so no save question needs answering.
    // False leaves the setting alone, and the question is answered Yes by default.
    const bool autoSaveOnExit = GetParam();
    if (autoSaveOnExit)
        clsINI(paths).setIniAutoSave(1);
    // A second planner, written with 5 names, gives OpenPath a real file whose opening must still
    // be refused.
    const QString other = writePlanner(QStringLiteral("other.yrw"), 5);
    ASSERT_TRUE(makeWindow().Load(path));
    change(*window);
    // The first row of cells as edited, kept to show later that nothing reloaded or reverted it.
    const QByteArray rows = window->planner().gridDataRows[0];

    FailingFileSystem fs;
    // Every file replace fails while this fake is installed, and the InstalledFileSystem guard
    // limits that to this test's scope.
    fs.failedReplaces = FailingFileSystem::Always;
    InstalledFileSystem installed(fs);
    messenger.defaultAnswer = AnswerYes;
    // Closing must fail and show message 32, leaving the window on the changed planner at its own
    // path.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(messenger.numbers().contains(32));
    // Neither a direct open nor FileOpen may go ahead while the save keeps failing; FileOpen never
    // reaches the chooser.
    EXPECT_FALSE(window->OpenPath(other, false));
    window->FileOpen();
    EXPECT_TRUE(chooser.requests.isEmpty());   // the open-file window never came
    EXPECT_EQ(window->state().currentFilePath, path);
    EXPECT_EQ(window->planner().gridDataRows[0], rows);
    EXPECT_TRUE(window->state().changed);
    // Message 49 appears only in the run where the question is answered Yes, and not when AutoSave
    // answers it.
    EXPECT_EQ(messenger.numbers().contains(49), !autoSaveOnExit);
}

// Names the two runs after the parameter, so a failure report says which way the save was asked
// for.
INSTANTIATE_TEST_SUITE_P(Answers, FailedSaveStops, ::testing::Bool(), [](const auto &info) {
    return std::string(info.param ? "AutoSaveOnExit" : "AnsweredYes");
});

TEST_F(DataSafetyTest, F10InTheHolderLetsThePlannerGoAndViews)
{
    ASSERT_TRUE(makeWindow().Load(path));
    change(*window);
    // The one scripted answer lets the window save the change before it lets the hold go.
    messenger.answers = {AnswerYes};   // save first
    window->handleKey(Qt::Key_F10, Qt::NoModifier, nullptr);
    // After F10 the holder has saved, removed its lock file and read-only attribute, and become a
    // viewer whose share poll runs and whose Save item is off.
    EXPECT_FALSE(window->state().changed);
    EXPECT_FALSE(window->state().updateable);
    EXPECT_FALSE(ReadOnlyAttributeSet(path));
    EXPECT_FALSE(QFile::exists(LockFilePath(path)));
    EXPECT_TRUE(window->session().sharePoll.isRunning());
    EXPECT_FALSE(window->menus().mnuFileSave->isEnabled());
}

TEST_F(DataSafetyTest, F10InAViewerClearsTheHoldOnlyAfterNamingTheHolder)
{
    ASSERT_TRUE(makeWindow().Load(path));
    ScriptedMessenger otherMessenger;
    // A second window on the same path, with its own messenger, finds the planner held by the
    // first window and opens it read only.
    ScriptedWindow other(paths, &otherMessenger, &chooser, &clock);
    ASSERT_TRUE(other.Load(path));
    ASSERT_FALSE(other.state().updateable);
    // Both windows run under this account, so the holder named in the panel is the current user's
    // login name.
    const QString user = QString::fromLocal8Bit(::getpwuid(::getuid())->pw_name);
    EXPECT_TRUE(readOnlyPanel(other).startsWith(QStringLiteral("Read only: in use by ") + user + QStringLiteral(" on ")));

    // Declining shows only message 102, titled for read-only use and naming the holder and since
    // when. The window stays a viewer and the file keeps its read-only attribute.
    otherMessenger.answers = {AnswerNo};
    other.handleKey(Qt::Key_F10, Qt::NoModifier, nullptr);
    ASSERT_EQ(otherMessenger.numbers(), QList<int>{102});
    EXPECT_EQ(otherMessenger.shown[0].title, QStringLiteral("Yearwall (Read only)"));
    EXPECT_TRUE(otherMessenger.shown[0].text.contains(QStringLiteral("in use by ") + user + QStringLiteral(" on ")));
    EXPECT_TRUE(otherMessenger.shown[0].text.contains(QStringLiteral(" since ")));
    EXPECT_FALSE(other.state().updateable);
    EXPECT_TRUE(ReadOnlyAttributeSet(path));

    // Accepting takes the hold: the window becomes updateable, its read-only panel goes and Save
    // comes on.
    otherMessenger.answers = {AnswerYes};
    other.handleKey(Qt::Key_F10, Qt::NoModifier, nullptr);
    EXPECT_TRUE(other.state().updateable);
    EXPECT_EQ(readOnlyPanel(other), QString());
    EXPECT_TRUE(other.menus().mnuFileSave->isEnabled());
}

// A holder of another account killed: its mark stays, and only its owner may
// clear it. F10 says so and offers a copy this user can hold.
TEST_F(DataSafetyTest, F10OnAMarkOnlyItsOwnerCanClearOffersACopyToHold)
{
    // The planner is left with a lock made by HoldAndDie. Its bytes are kept to show at the end
    // that the mark was never touched.
    ASSERT_TRUE(HoldAndDie(path));
    const QByteArray lock = ReadBytes(LockFilePath(path));
    // OtherAccountsFiles, installed for team.yrw, makes the file belong to another account, which
    // the panel then names as user 4242.
    OtherAccountsFiles other;
    other.names = {"team.yrw"};
    InstalledFileSystem installed(other);
    ASSERT_TRUE(makeWindow().Load(path));
    ASSERT_FALSE(window->state().updateable);
    EXPECT_TRUE(readOnlyPanel(*window).contains(QStringLiteral("only user 4242, who owns the file, can clear the mark")))
        << readOnlyPanel(*window).toStdString();

    const QString copy = plan(QStringLiteral("my copy.yrw"));
    chooser.paths = {copy};
    // Two Yes answers, to messages 102 and 111 in that order, move the window onto a new copy that
    // it holds. The original keeps its lock bytes and read-only attribute.
    messenger.answers = {AnswerYes, AnswerYes};   // clear the mark; then save a copy
    window->handleKey(Qt::Key_F10, Qt::NoModifier, nullptr);
    ASSERT_EQ(messenger.numbers(), (QList<int>{102, 111}));
    EXPECT_TRUE(messenger.shown[0].text.contains(QStringLiteral("who owns the file, can clear the mark. If you clear")))
        << "no time runs on after the owner: " << messenger.shown[0].text.toStdString();
    EXPECT_TRUE(messenger.shown[1].text.contains(QStringLiteral("Only user 4242, who owns the planner file")));
    EXPECT_EQ(window->state().currentFilePath, copy);
    EXPECT_TRUE(window->state().updateable);
    EXPECT_EQ(readOnlyPanel(*window), QString());
    EXPECT_TRUE(window->menus().mnuFileSave->isEnabled());
    EXPECT_EQ(ReadBytes(LockFilePath(path)), lock) << "the owner's planner is left as it was";
    EXPECT_TRUE(ReadOnlyAttributeSet(path));

    // Declined: nothing changes, and nothing is said beyond the two questions.
    messenger.shown.clear();
    // Reloading the original makes the window a viewer of the owner's planner again before the
    // declined run.
    ASSERT_TRUE(window->Load(path));
    messenger.answers = {AnswerYes, AnswerNo};
    window->handleKey(Qt::Key_F10, Qt::NoModifier, nullptr);
    EXPECT_EQ(messenger.numbers(), (QList<int>{102, 111}));
    EXPECT_EQ(window->state().currentFilePath, path);
    EXPECT_FALSE(window->state().updateable);
}

TEST_F(DataSafetyTest, PrintingToAPlannersFileIsRefusedAndLeavesItWhole)
{
    ASSERT_TRUE(makeWindow().Load(path));
    const QByteArray before = ReadBytes(path);
    const QString other = writePlanner(QStringLiteral("other.yrw"));
    // Printing is set to go to a file, so the chooser's path decides where the output would land.
    PrintCommands commands(*window);
    PrinterChoice toFile;
    toFile.toFile = true;
    commands.setPrinterChoice(toFile);
    // Both the open planner and another planner file are refused with exactly one message titled
    // for printing, and neither file's bytes change.
    for (const QString &file : {path, other}) {
        messenger.shown.clear();
        chooser.paths = {file};
        EXPECT_FALSE(commands.QuickPrintOK());
        ASSERT_EQ(messenger.shown.size(), 1);
        EXPECT_EQ(messenger.shown[0].title, QStringLiteral("Yearwall (Printing)"));
        EXPECT_TRUE(messenger.shown[0].text.contains(QStringLiteral("which an output never replaces")))
            << messenger.shown[0].text.toStdString();
    }
    EXPECT_EQ(ReadBytes(path), before);
    // The other planner is compared with one written afresh by the same fixture call, so this
    // relies on writePlanner giving the same bytes each time.
    EXPECT_EQ(ReadBytes(other), ReadBytes(writePlanner(QStringLiteral("again.yrw"))));

    // A path that is not a planner is accepted and receives a PDF, shown by its leading %PDF
    // bytes.
    const QString pdf = plan(QStringLiteral("chart.pdf"));
    chooser.paths = {pdf};
    messenger.shown.clear();
    EXPECT_TRUE(commands.QuickPrintOK());
    EXPECT_TRUE(ReadBytes(pdf).startsWith("%PDF"));
}

TEST_F(DataSafetyTest, AViewerTakesOverAPlannerSavedMeanwhileKeepingItsPlace)
{
    ASSERT_TRUE(makeWindow().Load(path));
    ScriptedMessenger otherMessenger;
    ScriptedWindow other(paths, &otherMessenger, &chooser, &clock);
    ASSERT_TRUE(other.Load(path));
    // The viewer's current name is set to 2 so the test can see that it is kept after the reload.
    other.view()->setCurrentName(2);

    change(*window);
    messenger.answers = {AnswerYes};
    // Answering Yes saves the change, and the close then releases the hold.
    ASSERT_TRUE(window->close());   // saved and released

    // One poll tick is enough for the viewer to notice the release, take in the saved cells and
    // become editable. It keeps name 2 and shows the update text in panel 2.
    other.sharePollTick();
    EXPECT_TRUE(other.state().updateable);
    EXPECT_EQ(other.planner().gridDataRows[0].at(0), window->planner().gridDataRows[0].at(0));
    // The saved cell must differ from a blank, so the equality above cannot be two empty cells
    // matching.
    EXPECT_NE(other.planner().gridDataRows[0].at(0), ' ');
    EXPECT_EQ(other.view()->currentName(), 2);
    EXPECT_EQ(other.panelText(2), QStringLiteral("Planner updated by another program: it can now be edited."));
    EXPECT_EQ(readOnlyPanel(other), QString());
    EXPECT_TRUE(other.menus().mnuSymbols->menuAction()->isEnabled());
}

} // namespace
} // namespace yw::test
