/*
 * Tests MainToolbars, which builds the main window's docked basic toolbar and its floating Planner
 * Symbols and Editing toolbars. A pure placement function is checked first, with positions in
 * twips. A fixture then builds the toolbars on a shown host with three meetings. It checks the
 * buttons shown, their descriptions and enabled states, the clicks and keys they raise, how hiding
 * for dialogs is undone, and that the toolbars outlive their host. One QApplication serves the
 * whole binary and is deleted after the last test.
 */
#include "maintoolbars.h"

#include "pictures.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace yw;
using Toolbar = MainToolbars::Toolbar;

// ---- Where a floating toolbar goes (twips) ----

struct PlacementCase {
    const char *name;
    FloatingPlacement placement;
    QPoint expected;
};

void PrintTo(const PlacementCase &c, std::ostream *os)
{
    *os << c.name;
}

class FloatingPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(FloatingPlacementTest, FollowsTheOtherToolbarOrTheScreenEdge)
{
    // Every case uses a 1500 × 900 toolbar. Beside another toolbar at x 10000, y 2000, 1200 wide
    // and high, the expected x 9700 is its right edge 11200 less 1500. The expected y 3260 is its
    // bottom 3200 plus 60.
    EXPECT_EQ(FloatingToolbarPosition(GetParam().placement), GetParam().expected);
}

namespace {
const QRect Screen(0, 0, 19200, 14400);
const QSize Size(1500, 900);
// Builds a placement beside `other` on the given screen, with the same toolbar size and the values
// 450, 60 and 750 in every case.
FloatingPlacement Beside(QRect other, QRect screen = Screen)
{
    return {Size, other, screen, 450, 60, 750};
}
} // namespace

// Worked values: with no room below, 13000 − 60 − 900 gives 12040, and a left of 0 + 1000 − 1500
// is held at 0. At 18500 + 1500 − 1500 the toolbar would end past 19200, so it moves to 19200 −
// 1500 = 17700. On a 1000-high screen, 100 − 60 − 900 is held at 0. Alone, x is 19200 − 1500 − 450
// = 17250, and the second screen adds its left of 19200, giving 36450.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatingPlacementTest,
    ::testing::Values(
        PlacementCase{"BelowOtherRightAligned", Beside({10000, 2000, 1200, 1200}), {9700, 3260}},
        PlacementCase{"AboveOtherWhenNoRoomBelow", Beside({10000, 13000, 1200, 1200}), {9700, 12040}},
        PlacementCase{"NegativeLeftBecomesZero", Beside({0, 2000, 1000, 1200}), {0, 3260}},
        PlacementCase{"KeptInsideTheRightEdge", Beside({18500, 2000, 1500, 1200}), {17700, 3260}},
        PlacementCase{"NegativeTopBecomesZero", Beside({5000, 100, 1500, 200}, {0, 0, 19200, 1000}), {5000, 0}},
        PlacementCase{"AloneNearTheRightAtTheGrid", {Size, std::nullopt, Screen, 450, 60, 750}, {17250, 1140}},
        PlacementCase{"SecondScreen", {Size, std::nullopt, {19200, 0, 19200, 14400}, 450, 60, 750},
                      {36450, 1140}}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- The three toolbars on a window ----

namespace {

// One application for the whole binary (other files' tests may share it),
// ended after the last test so that nothing of Qt's is left to leak.
class AppEnvironment : public ::testing::Environment {
public:
    // Runs once after all tests, deleting the application that App created, if it created one.
    void TearDown() override
    {
        delete owned;
        owned = nullptr;
    }
    // Set only when App itself creates the application, so an application made elsewhere is never
    // deleted here.
    static inline QApplication *owned = nullptr;
};

// Registered during static initialisation, before the tests run; gtest takes ownership of the
// environment object.
[[maybe_unused]] ::testing::Environment *const appEnvironment =
    ::testing::AddGlobalTestEnvironment(new AppEnvironment);

// Creates the application on the first call only. The static argc and argv stay valid as long as
// it lives, as QApplication requires of the arguments it is given.
QApplication &App()
{
    if (!qApp) {
        static int argc = 1;
        static char name[] = "app_tests";
        static char *argv[] = {name, nullptr};
        AppEnvironment::owned = new QApplication(argc, argv);
    }
    return *qobject_cast<QApplication *>(qApp);
}

Planner PlannerWithMeetings(int count)
{
    Planner planner;
    ResetLabelDescriptions(planner);
    // Meetings take their symbols from this ten-letter string in order, so count must stay within
    // 10.
    const char letters[] = "=abcdefghi";
    for (int i = 0; i < count; ++i)
        planner.meetings.append({letters[i], QStringLiteral("Meeting %1").arg(i + 1)});
    // One name line, so the toolbars see a planner with names.
    planner.nameLines.append(NameLine::make(QString(), QStringLiteral("Ann"), QString(), QStringLiteral("1")));
    return planner;
}

// The toolbar window with this title (docked ones carry the control's name).
QWidget *ToolbarWindow(const QString &title)
{
    // Plain QWidget windows such as the host are skipped, so only a toolbar's own window matches
    // the title.
    for (QWidget *widget : QApplication::allWidgets())
        if (widget->windowTitle() == title && widget->metaObject()->className() != QByteArray("QWidget"))
            return widget;
    return nullptr;
}

// Centre of the button at 1-based `position` of a toolbar with 25 × 25
// buttons, `perRow` to a row and no separators.
QPoint ButtonCentre(int position, int perRow)
{
    // Position 3 with rows of 6 is (62, 12); position 31 starts the sixth row at (12, 137).
    return QPoint(((position - 1) % perRow) * 25 + 12, ((position - 1) / perRow) * 25 + 12);
}

// Clicks and tells whether the toolbar raised a click with `index`.
bool ClickRaises(QSignalSpy &spy, QWidget *window, QPoint point, int index)
{
    spy.clear();
    QTest::mouseMove(window, point);
    QTest::mouseClick(window, Qt::LeftButton, {}, point);
    // A click that has already raised its signal is not waited for. Otherwise up to 200 ms are
    // allowed, after which a disabled button gives false.
    if (spy.isEmpty() && !spy.wait(200))
        return false;
    // Exactly one signal carrying the expected index counts as the click.
    return spy.size() == 1 && spy.first().value(0).toInt() == index;
}

} // namespace

// The application comes before the fixture's widgets.
struct WithApp {
    // Listed as a base, WithApp is built before the pictures and host members, so the QApplication
    // exists before the first widget is made.
    WithApp() { App(); }
};

class MainToolbarsTest : public ::testing::Test, WithApp {
protected:
    // The host is shown before the toolbars are made on it. Members are destroyed in reverse
    // order, so the toolbars go before the host.
    MainToolbarsTest()
    {
        host.resize(800, 600);
        host.show();
        toolbars = std::make_unique<MainToolbars>(&host, pictures);
    }

    void SetUp() override
    {
        QString error;
        // create reports its failure text through the out parameter, which is printed if it fails.
        ASSERT_TRUE(toolbars->create(&error)) << error.toStdString();
        // Three meetings, the plain Backup button and quick print off give the layout the tests
        // below count from.
        toolbars->BuildToolbars(PlannerWithMeetings(3), BackupButton::Backup, false);
        ASSERT_EQ(toolbars->lastError(), QString());
    }

    QWidget *plannerWindow()
    {
        // The Planner toolbar is shown beside Edit only while it is hidden, so a second call does
        // not place it again.
        if (!toolbars->isToolbarVisible(Toolbar::Planner))
            toolbars->ShowFloatingToolbar(Toolbar::Planner, Toolbar::Edit);
        return ToolbarWindow(QStringLiteral("Planner Symbols"));
    }

    PictureStore pictures;
    QWidget host;
    std::unique_ptr<MainToolbars> toolbars;
};

TEST_F(MainToolbarsTest, ThreeMeetingsGiveThirtyOneButtonsWithUndoLastAndDisabled)
{
    QList<int> all;
    for (int i = 1; i <= 31; ++i)
        all.append(i);
    // There are 26 buttons before the meetings, then one per meeting, then clear and undo: 26 + 3
    // + 2 = 31, with the meetings at 27 to 29.
    EXPECT_EQ(toolbars->shownButtons(Toolbar::Planner), all);
    EXPECT_EQ(toolbars->undoButton(), 31);
    EXPECT_EQ(toolbars->availableDescription(Toolbar::Planner, 1), QStringLiteral("Bank holiday"));
    // Button 3 carries SymbolDescriptions().at(1), and the label buttons start at 17.
    EXPECT_EQ(toolbars->availableDescription(Toolbar::Planner, 3), SymbolDescriptions().at(1));
    EXPECT_EQ(toolbars->availableDescription(Toolbar::Planner, 17), QStringLiteral("(Unused)"));
    EXPECT_EQ(toolbars->availableDescription(Toolbar::Planner, 29), QStringLiteral("Meeting 3"));
    EXPECT_EQ(toolbars->availableDescription(Toolbar::Planner, 30), QStringLiteral("Clear selected area"));
    EXPECT_EQ(toolbars->availableDescription(Toolbar::Planner, 31), QStringLiteral("Undo last planner change"));
    // Undo starts disabled, so a click on it raises nothing.
    EXPECT_FALSE(toolbars->isButtonEnabled(Toolbar::Planner, 31));

    QWidget *window = plannerWindow();
    ASSERT_NE(window, nullptr);
    QSignalSpy clicks(toolbars.get(), &MainToolbars::plannerClicked);
    EXPECT_TRUE(ClickRaises(clicks, window, ButtonCentre(3, 6), 3));
    EXPECT_FALSE(ClickRaises(clicks, window, ButtonCentre(31, 6), 31));
}

TEST_F(MainToolbarsTest, AFourthMeetingKeepsUndoLastWithItsState)
{
    QWidget *window = plannerWindow();
    ASSERT_NE(window, nullptr);
    QSignalSpy clicks(toolbars.get(), &MainToolbars::plannerClicked);
    for (bool undo : {true, false}) {
        SCOPED_TRACE(undo);
        toolbars->setUndoEnabled(undo);
        // The rebuild receives the same undo state that was just set. The new last button at 32
        // must carry it, both in isButtonEnabled and in whether a click raises 32.
        toolbars->RebuildMeetingButtons(PlannerWithMeetings(4).meetings, undo);
        EXPECT_EQ(toolbars->shownButtons(Toolbar::Planner).size(), 32);
        EXPECT_EQ(toolbars->undoButton(), 32);
        EXPECT_EQ(toolbars->availableDescription(Toolbar::Planner, 30), QStringLiteral("Meeting 4"));
        EXPECT_EQ(toolbars->availableDescription(Toolbar::Planner, 32), QStringLiteral("Undo last planner change"));
        EXPECT_EQ(toolbars->isButtonEnabled(Toolbar::Planner, 32), undo);
        EXPECT_EQ(ClickRaises(clicks, window, ButtonCentre(32, 6), 32), undo);
    }
    // Back to no meetings: nothing of the old ones is left.
    toolbars->RebuildMeetingButtons({}, true);
    // With no meetings, 26 + 0 + 2 = 28 buttons remain, and clear moves to 27.
    EXPECT_EQ(toolbars->shownButtons(Toolbar::Planner).size(), 28);
    EXPECT_EQ(toolbars->availableDescription(Toolbar::Planner, 27), QStringLiteral("Clear selected area"));
    EXPECT_EQ(toolbars->lastError(), QString());
}

TEST_F(MainToolbarsTest, LabelButtonsTakeTheNewDescriptions)
{
    // Ten label captions, of which only the second changes; it lands on button 18, one after the
    // first label button at 17.
    QStringList labels(10, UnusedLabel());
    labels[1] = QStringLiteral("Sales visits");
    toolbars->UpdateLabelCaptions(labels);
    EXPECT_EQ(toolbars->availableDescription(Toolbar::Planner, 17), QStringLiteral("(Unused)"));
    EXPECT_EQ(toolbars->availableDescription(Toolbar::Planner, 18), QStringLiteral("Sales visits"));
}

TEST_F(MainToolbarsTest, BasicToolbarIsDockedInItsOrderAndReportsItsHeight)
{
    EXPECT_EQ(toolbars->shownButtons(Toolbar::Basic), BasicToolbarOrder(BackupButton::Backup, false));
    EXPECT_EQ(toolbars->availableDescription(Toolbar::Basic, 1), QStringLiteral("Close Yearwall"));
    EXPECT_EQ(toolbars->availableDescription(Toolbar::Basic, 7), QStringLiteral("Backup now to local/network drive"));
    EXPECT_EQ(toolbars->availableDescription(Toolbar::Edit, 4), QStringLiteral("Move a name up or down the list"));
    // One row of 25-pixel buttons makes the docked height 25.
    EXPECT_EQ(toolbars->dockedHeight(), 25);
    EXPECT_TRUE(toolbars->isToolbarVisible(Toolbar::Basic));
    EXPECT_FALSE(toolbars->isToolbarVisible(Toolbar::Planner));
    EXPECT_FALSE(toolbars->isToolbarVisible(Toolbar::Edit));
}

TEST_F(MainToolbarsTest, QuickBackupAndQuickPrintSwapTheirButtonsInPlace)
{
    // The read-only state is applied before the swap, so the test sees whether the new backup
    // button keeps it.
    toolbars->applyCommandState(MenuItemsEnable(false, true));
    toolbars->SetBackupButton(BackupButtonFor(true, true));
    QList<int> expected = BasicToolbarOrder(BackupButton::BackupRemovable, false);
    EXPECT_EQ(toolbars->shownButtons(Toolbar::Basic), expected);
    // The plain Backup index 5 is replaced in place, not kept beside the new one.
    EXPECT_FALSE(toolbars->shownButtons(Toolbar::Basic).contains(5));
    // The read-only planner's backup button stays disabled after the swap.
    EXPECT_FALSE(toolbars->isButtonEnabled(Toolbar::Basic, 6));

    // Quick print on gives the order with print true, and a later backup swap keeps quick print in
    // that order.
    toolbars->SetQuickPrint(true);
    EXPECT_EQ(toolbars->shownButtons(Toolbar::Basic), BasicToolbarOrder(BackupButton::BackupRemovable, true));
    toolbars->SetBackupButton(BackupButton::BackupFixed);
    EXPECT_EQ(toolbars->shownButtons(Toolbar::Basic), BasicToolbarOrder(BackupButton::BackupFixed, true));
    EXPECT_EQ(toolbars->lastError(), QString());
}

TEST_F(MainToolbarsTest, ReadOnlyPlannerDisablesSavingBackupAndBothFloatingToolbars)
{
    toolbars->ShowFloatingToolbar(Toolbar::Edit, Toolbar::Planner);
    plannerWindow();
    toolbars->applyCommandState(MenuItemsEnable(false, true));
    // Read-only disables 4, 5, 15 and 16 and keeps 1 and 10 to 14 on. Every Edit button goes off,
    // and both floating toolbars end hidden although they had been shown.
    for (int index : {4, 5, 15, 16})
        EXPECT_FALSE(toolbars->isButtonEnabled(Toolbar::Basic, index)) << index;
    for (int index : {1, 10, 11, 12, 13, 14})
        EXPECT_TRUE(toolbars->isButtonEnabled(Toolbar::Basic, index)) << index;
    for (int index = 1; index <= MainToolbars::EditButtons; ++index)
        EXPECT_FALSE(toolbars->isButtonEnabled(Toolbar::Edit, index)) << index;
    EXPECT_TRUE(toolbars->isToolbarVisible(Toolbar::Basic));
    EXPECT_FALSE(toolbars->isToolbarVisible(Toolbar::Planner));
    EXPECT_FALSE(toolbars->isToolbarVisible(Toolbar::Edit));

    // The docked control has the states too: Save (after a separator) is dead, Exit is not.
    QWidget *basic = ToolbarWindow(QStringLiteral("tlbBasic"));
    ASSERT_NE(basic, nullptr);
    QSignalSpy clicks(toolbars.get(), &MainToolbars::basicClicked);
    // Index 4 sits three buttons and one 10-pixel separator in, so its centre is at x 3 × 25 + 10
    // + 12 = 97.
    EXPECT_FALSE(ClickRaises(clicks, basic, QPoint(3 * 25 + 10 + 12, 12), 4));
    EXPECT_TRUE(ClickRaises(clicks, basic, QPoint(12, 12), 1));

    // Write access returns: the toolbars come back on demand.
    toolbars->applyCommandState(MenuItemsEnable(true, true));
    // With write access back, button 15 and a click on index 4 work again.
    EXPECT_TRUE(toolbars->isButtonEnabled(Toolbar::Basic, 15));
    EXPECT_TRUE(ClickRaises(clicks, basic, QPoint(3 * 25 + 10 + 12, 12), 4));
}

TEST_F(MainToolbarsTest, PlannerWithoutNamesLeavesAddNameLabelsAndMeetings)
{
    toolbars->applyCommandState(MenuItemsEnable(true, false));
    // Edit buttons in order: 1, 5 and 6 stay on, and 2 to 4 go off.
    const bool expected[] = {true, false, false, false, true, true};
    for (int i = 0; i < MainToolbars::EditButtons; ++i)
        EXPECT_EQ(toolbars->isButtonEnabled(Toolbar::Edit, i + 1), expected[i]) << i + 1;
    // Basic 10 to 14 go off without names, though they stayed on for the read-only planner with
    // names; 16 stays on with write access.
    for (int index = 10; index <= 14; ++index)
        EXPECT_FALSE(toolbars->isButtonEnabled(Toolbar::Basic, index)) << index;
    EXPECT_TRUE(toolbars->isButtonEnabled(Toolbar::Basic, 16));
}

TEST_F(MainToolbarsTest, ModalBracketRestoresOnlyWhileThereAreNames)
{
    plannerWindow();
    // A hide records what was visible, and a restore with true brings back only that: the Planner
    // toolbar, not Edit, which was never shown.
    toolbars->HideFloatingToolbars();
    EXPECT_FALSE(toolbars->isToolbarVisible(Toolbar::Planner));
    toolbars->RestoreFloatingToolbars(true);
    EXPECT_TRUE(toolbars->isToolbarVisible(Toolbar::Planner));
    EXPECT_FALSE(toolbars->isToolbarVisible(Toolbar::Edit));

    // The last name went while the dialog was open.
    toolbars->HideFloatingToolbars();
    // Restoring with false leaves everything hidden. The next hide then finds nothing visible, so
    // its restore with true brings nothing back.
    toolbars->RestoreFloatingToolbars(false);
    EXPECT_FALSE(toolbars->isToolbarVisible(Toolbar::Planner));
    toolbars->HideFloatingToolbars();
    toolbars->RestoreFloatingToolbars(true);
    EXPECT_FALSE(toolbars->isToolbarVisible(Toolbar::Planner));
}

TEST_F(MainToolbarsTest, NestedBracketsRestoreWhatTheOutermostFound)
{
    toolbars->ShowFloatingToolbar(Toolbar::Edit, Toolbar::Planner);
    plannerWindow();
    // A window that opens another: each brackets its own dialog.
    toolbars->HideFloatingToolbars();
    toolbars->HideFloatingToolbars();
    toolbars->RestoreFloatingToolbars(true);
    EXPECT_FALSE(toolbars->isToolbarVisible(Toolbar::Planner));
    toolbars->RestoreFloatingToolbars(true);
    EXPECT_TRUE(toolbars->isToolbarVisible(Toolbar::Planner));
    EXPECT_TRUE(toolbars->isToolbarVisible(Toolbar::Edit));
    // A restore without its hide changes nothing.
    toolbars->RestoreFloatingToolbars(false);
    EXPECT_TRUE(toolbars->isToolbarVisible(Toolbar::Planner));
}

TEST_F(MainToolbarsTest, SecondFloatingToolbarIsRightAlignedBelowTheFirst)
{
    // Edit is shown first, so Planner is placed against it: their right edges are equal and
    // Planner's top is at or below Edit's bottom.
    toolbars->ShowFloatingToolbar(Toolbar::Edit, Toolbar::Planner);
    QWidget *edit = ToolbarWindow(QStringLiteral("Editing"));
    QWidget *planner = plannerWindow();
    ASSERT_TRUE(edit && planner);
    EXPECT_TRUE(toolbars->isToolbarVisible(Toolbar::Edit));
    EXPECT_EQ(planner->frameGeometry().right(), edit->frameGeometry().right());
    EXPECT_GE(planner->frameGeometry().top(), edit->frameGeometry().bottom());
}

TEST_F(MainToolbarsTest, KeysOnEveryToolbarReachTheWindow)
{
    toolbars->ShowFloatingToolbar(Toolbar::Edit, Toolbar::Planner);
    plannerWindow();
    QSignalSpy keys(toolbars.get(), &MainToolbars::keyDown);
    for (const char *title : {"tlbBasic", "Planner Symbols", "Editing"}) {
        SCOPED_TRACE(title);
        QWidget *window = ToolbarWindow(QString::fromLatin1(title));
        ASSERT_NE(window, nullptr);
        keys.clear();
        // Shift goes down first, then F8 with Shift held.
        QTest::keyClick(window, Qt::Key_F8, Qt::ShiftModifier);
        ASSERT_FALSE(keys.isEmpty());
        EXPECT_EQ(keys.last().value(0).toInt(), 119);
        EXPECT_EQ(keys.last().value(1).toInt(), 1);
    }
}

TEST(MainToolbarsLifetime, HostMayGoBeforeTheToolbars)
{
    App();
    PictureStore pictures;
    auto host = std::make_unique<QWidget>();
    host->show();
    // The host is owned apart from the toolbars and is destroyed first, while a floating toolbar
    // is shown.
    MainToolbars toolbars(host.get(), pictures);
    ASSERT_TRUE(toolbars.create());
    toolbars.BuildToolbars(PlannerWithMeetings(1), BackupButton::Backup, false);
    toolbars.ShowFloatingToolbar(Toolbar::Planner, Toolbar::Edit);
    host.reset();
    QTest::qWait(20);   // the controls' host checks run with the host gone
    // With the host gone, the docked height reads 0, and the toolbars are still usable until they
    // go out of scope.
    EXPECT_EQ(toolbars.dockedHeight(), 0);
}
