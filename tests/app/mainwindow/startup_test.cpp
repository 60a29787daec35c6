// The entry sequence, driven through scripted message boxes and file dialogs.

#include "windowfixture.h"

#include "plannerview.h"
#include "gridcontrol.h"

using namespace yw;
using namespace yw::test;

// Cancelling the only message shown, number 46, makes Load return false, and the settings file is
// still absent afterwards.
TEST_F(WindowTest, MissingSettingsFileCancelledEndsBeforeAnyWindow)
{
    messenger.answers = {AnswerCancel};
    EXPECT_FALSE(makeWindow().Load({}));
    EXPECT_EQ(messenger.numbers(), QList<int>{46});
    EXPECT_FALSE(QFile::exists(paths.settingsFile));
}

// With no settings file, the first answer (OK) creates it and the second (No) goes to the file
// chooser, whose scripted path becomes the open planner.
TEST_F(WindowTest, FirstStartCreatesSettingsAndBrowsesToAPlanner)
{
    const QString planner = writePlanner(QStringLiteral("team.yrw"));
    messenger.answers = {AnswerOK, AnswerNo};   // create the settings; browse
    chooser.paths = {planner};
    ASSERT_TRUE(makeWindow().Load({}));
    EXPECT_TRUE(QFile::exists(paths.settingsFile));
    // The size is checked first so that reading the second message cannot run past the list when
    // fewer messages are shown.
    ASSERT_GE(messenger.shown.size(), 2);
    EXPECT_EQ(messenger.shown[1].number, 47);
    EXPECT_TRUE(messenger.shown[1].text.startsWith(QStringLiteral("There is no default file specified.")));
    EXPECT_EQ(window->state().currentFilePath, planner);
    EXPECT_EQ(window->planner().nameCount(), 3);
    // Each name takes two grid rows, so three names need at least six; the check is a lower bound
    // because spare rows may be added below the names.
    EXPECT_EQ(window->view()->Grid->rows() >= 6, true);
    // GridTop holds one column per week, so this expects ten weeks from the planner written by the
    // default writePlanner call.
    EXPECT_EQ(window->view()->GridTop->cols(), 10);
}

// A command-line path that does not exist brings message 37. Answering OK falls back to the
// default file, but the settings name none, so message 47 follows, and Cancel there makes Load
// fail.
TEST_F(WindowTest, BadCommandLineFallsBackToTheDefaultFileQuestion)
{
    writeSettings(QString());
    messenger.answers = {AnswerOK, AnswerCancel};   // 37: use the default; 47: exit
    EXPECT_FALSE(makeWindow().Load(dir(QStringLiteral("plans/missing.yrw"))));
    EXPECT_EQ(messenger.numbers(), (QList<int>{37, 47}));
    EXPECT_TRUE(messenger.shown[1].text.startsWith(QStringLiteral("There is no default file specified.")));
}

// A valid command-line planner opens without any message, unchanged and editable.
TEST_F(WindowTest, CommandLineOpensItsPlanner)
{
    writeSettings(QString());
    const QString planner = writePlanner(QStringLiteral("cmd.yrw"));
    ASSERT_TRUE(makeWindow().Load(planner));
    EXPECT_EQ(window->state().currentFilePath, planner);
    EXPECT_FALSE(window->state().changed);
    EXPECT_TRUE(window->state().updateable);
    EXPECT_TRUE(messenger.numbers().isEmpty());
}

// With the settings asking for the welcome window, welcomeChoice 2 opens the sample file, whose
// dates are moved so that it starts in the current week.
TEST_F(WindowTest, WelcomeWindowOpensTheSampleRedatedToThisWeek)
{
    writeSettings(QStringLiteral("Welcome"));
    ScriptedWindow &w = makeWindow();
    w.welcomeChoice = 2;
    ASSERT_TRUE(w.Load({}));
    EXPECT_EQ(w.welcomeShown, 1);
    EXPECT_EQ(w.state().currentFilePath, paths.sampleFile());
    EXPECT_EQ(w.planner().startDate, QStringLiteral("20240311"));   // Monday of 13 March 2024
    EXPECT_GT(w.planner().nameCount(), 10);
}

// A file manager's double click names the planner: it opens even when the
// start would otherwise show the welcome window.
TEST_F(WindowTest, CommandLinePlannerOpensInsteadOfTheWelcomeWindow)
{
    // The settings ask for the welcome window, but a planner named on the command line skips it,
    // so welcomeShown stays 0.
    writeSettings(QStringLiteral("Welcome"));
    const QString planner = writePlanner(QStringLiteral("double clicked.yrw"));
    ScriptedWindow &w = makeWindow();
    ASSERT_TRUE(w.Load(planner));
    EXPECT_EQ(w.welcomeShown, 0);
    EXPECT_EQ(w.state().currentFilePath, planner);
    EXPECT_EQ(w.planner().nameCount(), 3);
    EXPECT_TRUE(w.state().updateable);
    EXPECT_TRUE(messenger.numbers().isEmpty());
    // The user's choice of start stays as it was.
    EXPECT_EQ(clsINI(paths).IniDefaultFile(), QStringLiteral("Welcome"));
}

// Two windows start from the same missing command-line path. OK to message 37 leads on to the
// welcome window and its sample. Cancel leads to the chooser instead, with no welcome window.
TEST_F(WindowTest, CommandLineNamingNoPlannerOnAWelcomeStartAsksThenWelcomesOrBrowses)
{
    writeSettings(QStringLiteral("Welcome"));
    const QString missing = plan(QStringLiteral("gone.yrw"));
    ScriptedWindow &w = makeWindow();
    w.welcomeChoice = 2;
    messenger.answers = {AnswerOK};
    ASSERT_TRUE(w.Load(missing));
    EXPECT_EQ(messenger.numbers(), QList<int>{37});
    EXPECT_EQ(w.welcomeShown, 1);
    EXPECT_EQ(w.state().currentFilePath, paths.sampleFile());

    // The settings are written again so that the second window also starts from a Welcome default.
    writeSettings(QStringLiteral("Welcome"));
    const QString browsed = writePlanner(QStringLiteral("browsed.yrw"));
    chooser.paths = {browsed};
    // Clearing the recorded messages keeps the second run's record apart from the first.
    messenger.shown.clear();
    messenger.answers = {AnswerCancel};
    ScriptedWindow &b = makeWindow();
    ASSERT_TRUE(b.Load(missing));
    EXPECT_EQ(b.welcomeShown, 0);
    EXPECT_EQ(b.state().currentFilePath, browsed);
}

// welcomeChoice 3 browses through the chooser titled Open Planner. welcomeDontShow is also set, so
// the choice not to show the screen again is taken along with the browse.
TEST_F(WindowTest, WelcomeBrowseOpensTheChosenPlannerAndCancelEnds)
{
    writeSettings(QStringLiteral("Welcome"));
    const QString planner = writePlanner(QStringLiteral("browsed.yrw"));
    chooser.paths = {planner};
    ScriptedWindow &w = makeWindow();
    w.welcomeChoice = 3;
    w.welcomeDontShow = true;
    ASSERT_TRUE(w.Load({}));
    EXPECT_EQ(w.state().currentFilePath, planner);
    EXPECT_EQ(chooser.requests.first().title, QStringLiteral("Yearwall (Open Planner)"));
    // "Don't show this screen in future" leaves no default file behind.
    EXPECT_EQ(clsINI(paths).IniDefaultFile(), QString());

    // On a fresh window, choice 4 makes Load return false.
    writeSettings(QStringLiteral("Welcome"));
    ScriptedWindow &cancelled = makeWindow();
    cancelled.welcomeChoice = 4;
    EXPECT_FALSE(cancelled.Load({}));
}

// The planner dated 6 January 2025 brings message 14, and Yes browses to a two-name planner. Its
// contents are loaded, but the current path stays the damaged file's and the state is marked
// changed, so the next save writes over the damaged file.
TEST_F(WindowTest, DamagedStartFileRecoveredByBrowsingIsSavedOverTheDamagedOne)
{
    writeSettings(QString());
    const QString damaged = writePlanner(QStringLiteral("damaged.yrw"), 3, 10, QStringLiteral("20250106"));
    const QString good = writePlanner(QStringLiteral("good.yrw"), 2);
    messenger.answers = {AnswerYes};   // 14: browse
    chooser.paths = {good};
    ASSERT_TRUE(makeWindow().Load(damaged));
    EXPECT_EQ(messenger.numbers().first(), 14);
    EXPECT_EQ(window->state().currentFilePath, damaged);
    EXPECT_TRUE(window->state().changed);
    EXPECT_EQ(window->planner().nameCount(), 2);
}

// Cancel at message 14 stops the start: Load returns false and no other message is shown.
TEST_F(WindowTest, DamagedStartFileCancelledEndsTheProgram)
{
    writeSettings(QString());
    const QString damaged = writePlanner(QStringLiteral("damaged.yrw"), 3, 10, QStringLiteral("20250106"));
    messenger.answers = {AnswerCancel};
    EXPECT_FALSE(makeWindow().Load(damaged));
    EXPECT_EQ(messenger.numbers(), QList<int>{14});
}

// Pointing the current path at the temporary file makes FileSave ask for a name through the Save
// Planner chooser instead of writing in place. The chosen path becomes current and is written.
TEST_F(WindowTest, SavingAPlannerLivingInTheTemporaryFileAsksForAName)
{
    writeSettings(QString());
    ASSERT_TRUE(makeWindow().Load(writePlanner(QStringLiteral("a.yrw"))));
    window->state().currentFilePath = paths.tempFile();
    const QString target = plan(QStringLiteral("named.yrw"));
    chooser.paths = {target};
    window->FileSave();
    ASSERT_FALSE(chooser.requests.isEmpty());
    EXPECT_EQ(chooser.requests.last().title, QStringLiteral("Yearwall (Save Planner)"));
    EXPECT_EQ(window->state().currentFilePath, target);
    EXPECT_TRUE(QFile::exists(target));
    // The first save of a fresh installation becomes the default planner.
    EXPECT_EQ(clsINI(paths).IniDefaultFile(), target);
}
