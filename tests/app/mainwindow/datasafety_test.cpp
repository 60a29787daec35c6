#include "filesystemfakes.h"
#include "plannerhold.h"
#include "plannerview.h"
#include "sharing.h"
#include "windowfixture.h"

#include <QLabel>
#include <QMenu>

#include <pwd.h>
#include <unistd.h>

namespace yw::test {
namespace {

class DataSafetyTest : public WindowTest {
protected:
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
    const bool autoSaveOnExit = GetParam();
    if (autoSaveOnExit)
        clsINI(paths).setIniAutoSave(1);
    const QString other = writePlanner(QStringLiteral("other.yrw"), 5);
    ASSERT_TRUE(makeWindow().Load(path));
    change(*window);
    const QByteArray rows = window->planner().gridDataRows[0];

    FailingFileSystem fs;
    fs.failedReplaces = FailingFileSystem::Always;
    InstalledFileSystem installed(fs);
    messenger.defaultAnswer = AnswerYes;
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(messenger.numbers().contains(32));
    EXPECT_FALSE(window->OpenPath(other, false));
    window->FileOpen();
    EXPECT_TRUE(chooser.requests.isEmpty());   // the open-file window never came
    EXPECT_EQ(window->state().currentFilePath, path);
    EXPECT_EQ(window->planner().gridDataRows[0], rows);
    EXPECT_TRUE(window->state().changed);
    EXPECT_EQ(messenger.numbers().contains(49), !autoSaveOnExit);
}

INSTANTIATE_TEST_SUITE_P(Answers, FailedSaveStops, ::testing::Bool(), [](const auto &info) {
    return std::string(info.param ? "AutoSaveOnExit" : "AnsweredYes");
});

TEST_F(DataSafetyTest, F10InTheHolderLetsThePlannerGoAndViews)
{
    ASSERT_TRUE(makeWindow().Load(path));
    change(*window);
    messenger.answers = {AnswerYes};   // save first
    window->handleKey(Qt::Key_F10, Qt::NoModifier, nullptr);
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
    ScriptedWindow other(paths, &otherMessenger, &chooser, &clock);
    ASSERT_TRUE(other.Load(path));
    ASSERT_FALSE(other.state().updateable);
    const QString user = QString::fromLocal8Bit(::getpwuid(::getuid())->pw_name);
    EXPECT_TRUE(readOnlyPanel(other).startsWith(QStringLiteral("Read only: in use by ") + user + QStringLiteral(" on ")));

    otherMessenger.answers = {AnswerNo};
    other.handleKey(Qt::Key_F10, Qt::NoModifier, nullptr);
    ASSERT_EQ(otherMessenger.numbers(), QList<int>{102});
    EXPECT_EQ(otherMessenger.shown[0].title, QStringLiteral("Yearwall (Read only)"));
    EXPECT_TRUE(otherMessenger.shown[0].text.contains(QStringLiteral("in use by ") + user + QStringLiteral(" on ")));
    EXPECT_TRUE(otherMessenger.shown[0].text.contains(QStringLiteral(" since ")));
    EXPECT_FALSE(other.state().updateable);
    EXPECT_TRUE(ReadOnlyAttributeSet(path));

    otherMessenger.answers = {AnswerYes};
    other.handleKey(Qt::Key_F10, Qt::NoModifier, nullptr);
    EXPECT_TRUE(other.state().updateable);
    EXPECT_EQ(readOnlyPanel(other), QString());
    EXPECT_TRUE(other.menus().mnuFileSave->isEnabled());
}

TEST_F(DataSafetyTest, AViewerTakesOverAPlannerSavedMeanwhileKeepingItsPlace)
{
    ASSERT_TRUE(makeWindow().Load(path));
    ScriptedMessenger otherMessenger;
    ScriptedWindow other(paths, &otherMessenger, &chooser, &clock);
    ASSERT_TRUE(other.Load(path));
    other.view()->setCurrentName(2);

    change(*window);
    messenger.answers = {AnswerYes};
    ASSERT_TRUE(window->close());   // saved and released

    other.sharePollTick();
    EXPECT_TRUE(other.state().updateable);
    EXPECT_EQ(other.planner().gridDataRows[0].at(0), window->planner().gridDataRows[0].at(0));
    EXPECT_NE(other.planner().gridDataRows[0].at(0), ' ');
    EXPECT_EQ(other.view()->currentName(), 2);
    EXPECT_EQ(other.panelText(2), QStringLiteral("Planner updated by another program: it can now be edited."));
    EXPECT_EQ(readOnlyPanel(other), QString());
    EXPECT_TRUE(other.menus().mnuSymbols->menuAction()->isEnabled());
}

} // namespace
} // namespace yw::test
