// Editing and moving on the main window, driven by keys, menus and grid events.

#include "windowfixture.h"

#include "fileaccess.h"
#include "gridcontrol.h"
#include "plannerview.h"
#include "undobuffer.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

using namespace yw;
using namespace yw::test;

// This fixture opens a planner and sizes the chart to an exact number of lines, so that paging and
// scrolling work on known sizes.
class WallChartTest : public WindowTest {
protected:
    // Opens a planner of `names` lines and sizes the chart so `visible` lines fit.
    void open(int names, int visible, int weeks = 20)
    {
        writeSettings(QString());
        path = writePlanner(QStringLiteral("chart.yrw"), names, weeks);
        ASSERT_TRUE(makeWindow().Load(path));
        PlannerView *v = window->view();
        // The height adds the fixed margins, the header, the horizontal scroll bar and exactly
        // `visible` name rows, so for visible = 10 there is room for ten names and no more.
        const int bar = v->Grid->horizontalScrollBar()->sizeHint().height();
        v->setGeometry(0, 0, 1000, PlannerView::TopMargin + v->headerHeight() + bar
                                        + PlannerView::Margin + visible * PlannerView::NameRowHeight);
        // Laying out at once applies the new size before the fitted line count is checked.
        v->layoutGrids();
        ASSERT_EQ(v->GridSideNamesVisible(), visible);
    }

    // Keys are sent to picCapture, the widget that takes the chart's keyboard input.
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(window->view()->picCapture, Qt::Key(k), m);
    }

    // sideTop is the first name in view, and current is the current line.
    int sideTop() { return window->view()->GridSide->topRow(); }
    int current() { return window->view()->currentName(); }

    QString path;
};

// With ten lines in view, a page is nine names. The names start at 9 and the cell grid, at two
// rows per name, at row 18; PageUp returns to 0.
TEST_F(WallChartTest, PageDownAndUpMoveByPagesOfNames)
{
    open(50, 10);
    key(Qt::Key_PageDown);
    EXPECT_EQ(sideTop(), 9);
    EXPECT_EQ(window->view()->Grid->topRow(), 18);
    key(Qt::Key_PageUp);
    EXPECT_EQ(sideTop(), 0);
}

// Shift+Down scrolls the names by one line and moves the current line with them. The panel counts
// lines from 1.
TEST_F(WallChartTest, ShiftDownDragsTheCurrentLineAlong)
{
    open(50, 10);
    ASSERT_EQ(current(), 0);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(sideTop(), 1);
    EXPECT_EQ(current(), 1);
    EXPECT_TRUE(window->panelText(0).startsWith(QStringLiteral(" Line 2 of 50 : ")));
}

// End puts the last ten of 50 names in view (40 to 49), with row 99, the last name's afternoon,
// visible. Home returns to the first name and to the week holding today rather than the planner's
// first week: week index 1 and cell column 5 * 1.
TEST_F(WallChartTest, EndAndHomeKeys)
{
    open(50, 10);
    key(Qt::Key_End);
    EXPECT_EQ(sideTop(), 40);
    EXPECT_TRUE(window->view()->Grid->rowIsVisible(99));
    key(Qt::Key_Home);
    EXPECT_EQ(sideTop(), 0);
    // Today (13 March 2024) lies in week 2 of a planner starting 4 March 2024.
    EXPECT_EQ(window->view()->GridTop->leftCol(), 1);
    EXPECT_EQ(window->view()->Grid->leftCol(), 5);
}

// With five names and room for ten, End has nowhere to go, and the grid holds exactly 5 * 2 rows.
TEST_F(WallChartTest, EndDoesNothingWhenAllNamesFit)
{
    open(5, 10);
    key(Qt::Key_End);
    EXPECT_EQ(sideTop(), 0);
    EXPECT_EQ(window->view()->Grid->rows(), 10);   // no spare rows
}

// Twelve names with ten in view give 24 rows plus 2 spare. Growing the view by three lines lets
// all twelve fit, and the spare rows go, leaving 24.
TEST_F(WallChartTest, SpareRowsFollowTheNamesThatFit)
{
    open(12, 10);
    EXPECT_EQ(window->view()->Grid->rows(), 26);
    PlannerView *v = window->view();
    v->setGeometry(0, 0, 1000, v->height() + 3 * PlannerView::NameRowHeight);
    v->layoutGrids();
    EXPECT_EQ(v->Grid->rows(), 24);
}

// Horizontal scrolling snaps to week starts (multiples of 5) in the direction of travel: from 5,
// asking for 13 lands on 15, which is week 3 in GridTop, and from 15, asking for 14 lands on 10.
// Vertical scrolling snaps to even, morning rows in the same way: from 0, row 5 becomes 6, putting
// name 3 at the top, and from 6, row 5 becomes 4.
TEST_F(WallChartTest, ScrollingLandsOnWholeWeeksAndMorningRows)
{
    open(50, 10);
    GridControl *grid = window->view()->Grid;
    ASSERT_EQ(grid->leftCol(), 5);
    grid->setLeftCol(13);
    EXPECT_EQ(grid->leftCol(), 15);
    EXPECT_EQ(window->view()->GridTop->leftCol(), 3);
    grid->setLeftCol(14);
    EXPECT_EQ(grid->leftCol(), 10);
    grid->setTopRow(5);
    EXPECT_EQ(grid->topRow(), 6);
    EXPECT_EQ(sideTop(), 3);
    grid->setTopRow(5);
    EXPECT_EQ(grid->topRow(), 4);
}

TEST_F(WallChartTest, SymbolsFromTheMenuPlaceAndUndo)
{
    open(5, 10);
    // The reversed selection is normalised to rows 0 to 3 and columns 5 to 6, so all four rows get
    // two Leave Approved cells. One undo clears them and leaves nothing more to undo.
    window->view()->setSelection({3, 6, 0, 5});   // dragged from bottom-right to top-left
    window->menus().mnuSymbolLeave[1]->trigger();  // Leave Approved
    for (int row = 0; row <= 3; ++row)
        EXPECT_EQ(window->planner().gridDataRows[row].mid(5, 2), QByteArray("BB")) << row;
    EXPECT_TRUE(window->menus().mnuSymbolUndo->isEnabled());
    EXPECT_TRUE(window->state().changed);
    window->menus().mnuSymbolUndo->trigger();
    EXPECT_EQ(window->planner().gridDataRows[0].mid(5, 2), QByteArray("  "));
    EXPECT_FALSE(window->menus().mnuSymbolUndo->isEnabled());
}

// From a one-cell selection, Bank Holiday fills the whole column in every row and adds no undo
// step; RemoveBankHoliday clears the column in the same way. Delete clears a single placed symbol.
TEST_F(WallChartTest, DeleteKeyClearsAndBankHolidayCoversEveryRow)
{
    open(5, 10);
    window->view()->setSelection({0, 2, 0, 2});
    window->menus().mnuSymbol[0]->trigger();   // Bank Holiday
    for (const QByteArray &row : window->planner().gridDataRows)
        EXPECT_EQ(row.at(2), '*');
    EXPECT_FALSE(window->menus().mnuSymbolUndo->isEnabled());
    window->view()->setSelection({0, 2, 0, 2});
    window->RemoveBankHoliday();
    for (const QByteArray &row : window->planner().gridDataRows)
        EXPECT_EQ(row.at(2), ' ');
    window->view()->setSelection({1, 3, 1, 3});
    window->menus().mnuSymbol[1]->trigger();   // Conference
    EXPECT_EQ(window->planner().gridDataRows[1].at(3), 'D');
    key(Qt::Key_Delete);
    EXPECT_EQ(window->planner().gridDataRows[1].at(3), ' ');
}

// Rows 0 to 1 and columns 0 to 2 make 2 * 3 = 6 cells. Moving to a single blank cell reports it as
// empty.
TEST_F(WallChartTest, SelectionIsReportedOnTheStatusBar)
{
    open(5, 10);
    PlannerView *v = window->view();
    v->Grid->setRow(0);
    v->Grid->setCol(0);
    v->Grid->setRowSel(1);
    v->Grid->setColSel(2);
    EXPECT_EQ(window->panelText(2), QStringLiteral("6 cells selected."));
    v->Grid->setRow(2);
    v->Grid->setCol(7);
    EXPECT_EQ(window->panelText(2), QStringLiteral("(Empty cell)"));
}

// A planner with its read-only attribute set opens for viewing only: the Move menu stays enabled,
// while Edit, Symbols and Save are disabled.
TEST_F(WallChartTest, ReadOnlyPlannerOffersViewingOnly)
{
    writeSettings(QString());
    path = writePlanner(QStringLiteral("held.yrw"));
    ASSERT_GE(SetReadOnly(path), 0);   // another program holds it
    ASSERT_TRUE(makeWindow().Load(path));
    EXPECT_FALSE(window->state().updateable);
    const MainMenus &m = window->menus();
    EXPECT_TRUE(m.mnuMove->menuAction()->isEnabled());
    EXPECT_FALSE(m.mnuEdit->menuAction()->isEnabled());
    EXPECT_FALSE(m.mnuSymbols->menuAction()->isEnabled());
    EXPECT_FALSE(m.mnuFileSave->isEnabled());
    // Placing is refused while the file is held elsewhere.
    window->ApplySymbol(2);
    EXPECT_EQ(window->planner().gridDataRows[0].at(0), ' ');
}

// The name panel shows the top line and its group, and the date panel shows the week in view and
// its Monday. Moving to the start date changes both the panel and the title.
TEST_F(WallChartTest, StatusPanelsAndTitleFollowTheView)
{
    open(5, 10);
    EXPECT_EQ(window->panelText(0), QStringLiteral(" Line 1 of 5 : Person 1 (Sales) "));
    EXPECT_EQ(window->panelText(1), QStringLiteral(" Week 2 of 20 : 11 Mar 2024 "));
    window->Move(int(yw::Move::StartDate));
    EXPECT_EQ(window->panelText(1), QStringLiteral(" Week 1 of 20 : 4 Mar 2024 "));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Yearwall - 4 Mar 2024"));

    // Clicking the date panel shows the current week again, the name panel the top name.
    key(Qt::Key_Down, Qt::ShiftModifier);
    // After the move to the start date, clicking the Date panel scrolls back to week 2, the week
    // holding today.
    QTest::mouseClick(window->findChild<StatusPanel *>(QStringLiteral("Date")), Qt::LeftButton);
    EXPECT_EQ(window->panelText(1), QStringLiteral(" Week 2 of 20 : 11 Mar 2024 "));
    QTest::mouseClick(window->findChild<StatusPanel *>(QStringLiteral("Name")), Qt::LeftButton);
    EXPECT_EQ(sideTop(), 0);
}
