// The three grids of the wall chart stay in line as one table: opening
// planners of other sizes, the mouse wheel and drags over the names and the
// dates, planners whose weeks all fit; the status bar follows every change,
// and the user's texts show as typed.

#include "windowfixture.h"

#include "cellview.h"
#include "frmload.h"
#include "frmstatus.h"
#include "gridcontrol.h"
#include "placement.h"
#include "plannerview.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace yw;
using namespace yw::test;

namespace {

class InLineTest : public WindowTest {
protected:
    PlannerView *view() { return window->view(); }

    // Every name in view sits beside its two rows of cells, and the dates
    // above their weeks.
    void expectInLine()
    {
        PlannerView *v = view();
        // Each name spans two cell rows and each date column five cell columns. With the names
        // scrolled to row 7 the cells must start at row 14, and with the dates at column 3 at
        // column 15. The tops of the names and the cells must also sit at the same screen height.
        EXPECT_EQ(v->Grid->topRow(), 2 * v->GridSide->topRow());
        EXPECT_EQ(v->Grid->leftCol(), 5 * v->GridTop->leftCol());
        EXPECT_EQ(v->Grid->mapToGlobal(QPoint(0, 0)).y(), v->GridSide->mapToGlobal(QPoint(0, 0)).y());
    }

    // The last name line is in view beside its cells.
    void expectLastNameInView()
    {
        PlannerView *v = view();
        // For 60 names the last is index 59, whose second cell row is grid row 119.
        const int last = window->planner().nameCount() - 1;
        EXPECT_TRUE(v->GridSide->rowIsVisible(last));
        EXPECT_TRUE(v->Grid->rowIsVisible(2 * last + 1));
        const QRect name = v->GridSide->cellRect(last, 0);
        ASSERT_FALSE(name.isEmpty());
        // The name cell must end inside the visible height of the names grid, not merely count as
        // a visible row.
        EXPECT_LE(name.bottom(), v->GridSide->viewport()->height());
        expectInLine();
    }

    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // Keys are sent to the view's picCapture widget rather than to one of the grids.
        QTest::keyClick(view()->picCapture, Qt::Key(k), m);
    }

    // Lets the window lay itself out, as its event loop would.
    static void settle() { QTest::qWait(20); }

    // Opens a planner in a window `visible` name lines high.
    void openSized(int names, int weeks, int visible)
    {
        writeSettings(QString());
        ASSERT_TRUE(makeWindow().Load(writePlanner(QStringLiteral("sized.yrw"), names, weeks)));
        PlannerView *v = view();
        // The view's height adds the fixed margins, the header, a horizontal scroll bar's height
        // and `visible` name rows, so exactly `visible` names fit. The assertion checks this after
        // layoutGrids.
        const int bar = v->Grid->horizontalScrollBar()->sizeHint().height();
        v->setGeometry(0, 0, 1000, PlannerView::TopMargin + v->headerHeight() + bar + PlannerView::Margin
                                       + visible * PlannerView::NameRowHeight);
        v->layoutGrids();
        ASSERT_EQ(v->GridSideNamesVisible(), visible);
    }
};

TEST_F(InLineTest, ALargePlannerOpenedAfterASmallOneGetsItsScrollBars)
{
    writeSettings(QString());
    // Two names over two weeks fit without scroll bars; processEvents lets the layout settle
    // before their visibility is read.
    ASSERT_TRUE(makeWindow().Load(writePlanner(QStringLiteral("small.yrw"), 2, 2)));
    QApplication::processEvents();
    EXPECT_FALSE(view()->Grid->verticalScrollBar()->isVisible());
    EXPECT_FALSE(view()->Grid->horizontalScrollBar()->isVisible());

    // The window keeps its size: only the planner changes.
    ASSERT_TRUE(window->OpenPath(writePlanner(QStringLiteral("large.yrw"), 60, 52), false));
    QApplication::processEvents();
    EXPECT_TRUE(view()->Grid->verticalScrollBar()->isVisible());
    EXPECT_TRUE(view()->Grid->horizontalScrollBar()->isVisible());
    // End goes to the last name. EndDate then brings week 52 into view: date column 51 and its
    // last cell column 259, that is 52 × 5 − 1.
    key(Qt::Key_End);
    expectLastNameInView();
    window->Move(int(yw::Move::EndDate));
    EXPECT_TRUE(view()->GridTop->colIsVisible(51));
    EXPECT_TRUE(view()->Grid->colIsVisible(259));
    expectInLine();
}

// One wheel scenario: over which grid the wheel turns and by how many notches.
struct WheelCase {
    const char *name;
    bool overNames;   // else over the dates
    int notches;      // positive: towards the end
};

// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const WheelCase &c, std::ostream *os)
{
    *os << c.name;
}

class WheelTest : public InLineTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelTest, OverNamesOrDatesScrollsTheCells)
{
    const WheelCase c = GetParam();
    openSized(50, 30, 10);
    window->Move(int(yw::Move::StartDate));
    // A wheel towards the start needs room to move back, so those cases first go to the last name
    // and the end date.
    if (c.notches < 0) {
        key(Qt::Key_End);
        window->Move(int(yw::Move::EndDate));
    }
    const int topBefore = view()->Grid->topRow();
    const int leftBefore = view()->Grid->leftCol();
    GridControl *target = c.overNames ? view()->GridSide : view()->GridTop;
    const QPointF at(20, 8);
    // Qt counts 120 angle units per notch, and a negative vertical delta turns towards the end, so
    // 1 notch gives −120. Over the dates the wheel still turns vertically but must move the cells
    // sideways.
    QWheelEvent wheel(at, target->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * c.notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target->viewport(), &wheel);
    // Only the matching axis may move, in the wheel's direction, and the other stays as it was.
    // For example, the names scroll while the same week stays at the left.
    if (c.overNames) {
        EXPECT_EQ(c.notches > 0, view()->Grid->topRow() > topBefore);
        EXPECT_EQ(c.notches < 0, view()->Grid->topRow() < topBefore);
        EXPECT_EQ(view()->Grid->leftCol(), leftBefore);
    } else {
        EXPECT_EQ(c.notches > 0, view()->Grid->leftCol() > leftBefore);
        EXPECT_EQ(c.notches < 0, view()->Grid->leftCol() < leftBefore);
        EXPECT_EQ(view()->Grid->topRow(), topBefore);
    }
    expectInLine();
}

INSTANTIATE_TEST_SUITE_P(Wheel, WheelTest,
                         ::testing::Values(WheelCase{"DownOverTheNames", true, 1},
                                           WheelCase{"UpOverTheNames", true, -1},
                                           WheelCase{"DownOverTheDates", false, 1},
                                           WheelCase{"UpOverTheDates", false, -1}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(InLineTest, DraggingPastTheEdgesOfNamesOrDatesScrollsNothing)
{
    // From the first week and name, a drag with the left button held runs past the bottom and then
    // past the right edge of each grid before it is released.
    openSized(50, 30, 10);
    window->Move(int(yw::Move::StartDate));
    for (GridControl *grid : {view()->GridSide, view()->GridTop}) {
        QWidget *port = grid->viewport();
        QTest::mousePress(port, Qt::LeftButton, {}, QPoint(10, 8));
        for (const QPoint past : {QPoint(10, port->height() + 30), QPoint(port->width() + 30, 8)}) {
            // The left button is given as held, with no button changing in this move event.
            QMouseEvent drag(QEvent::MouseMove, past, port->mapToGlobal(past), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(port, &drag);
        }
        QTest::mouseRelease(port, Qt::LeftButton, {}, QPoint(10, 8));
        // Neither grid may scroll from the drag, and the cells must still line up with both.
        EXPECT_EQ(grid->topRow(), 0) << grid->objectName().toStdString();
        EXPECT_EQ(grid->leftCol(), 0) << grid->objectName().toStdString();
        expectInLine();
    }
}

TEST_F(InLineTest, WeeksThatAllFitLeaveTheCellsAsHighAsTheNames)
{
    // Five weeks fit across, so the cells' viewport must be exactly as high as the names grid.
    openSized(50, 5, 10);
    EXPECT_EQ(view()->Grid->viewport()->height(), view()->GridSide->height());
    key(Qt::Key_End);
    expectLastNameInView();
    // From name 45, four Down keys reach 49, the last of 50, which must come fully into view
    // beside its cells.
    view()->setCurrentName(45);
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Down);
    EXPECT_EQ(view()->currentName(), 49);
    expectLastNameInView();
}

TEST_F(InLineTest, ShrinkingAndEnlargingLeavesNoEmptyBarNorShortGrid)
{
    openSized(50, 5, 10);
    settle();
    PlannerView *v = view();
    const QSize large = v->size();
    // Narrowing the view forces a horizontal bar, and the cells' viewport must then match the
    // names' height so the rows stay level. Enlarging again removes the bar and brings the whole
    // grid back to the names' height.
    v->resize(400 - 2 * PlannerView::Margin, 250);
    settle();
    EXPECT_TRUE(v->Grid->horizontalScrollBar()->isVisible());
    EXPECT_EQ(v->Grid->viewport()->height(), v->GridSide->height());
    expectInLine();

    v->resize(large);
    settle();
    EXPECT_FALSE(v->Grid->horizontalScrollBar()->isVisible());
    EXPECT_EQ(v->Grid->height(), v->GridSide->height());
    EXPECT_EQ(v->Grid->viewport()->height(), v->GridSide->height());
    key(Qt::Key_End);
    expectLastNameInView();
}

// ---- The third status-bar panel after a change ----

struct ChangeCase {
    // A named scenario for panel 2: prepare sets the cell up before it is clicked, and change
    // alters it afterwards.
    const char *name;
    std::function<void(frmYearwall &)> prepare;   // before the cell is clicked
    std::function<void(frmYearwall &)> change;
};

void PrintTo(const ChangeCase &c, std::ostream *os)
{
    *os << c.name;
}

class SelectionPanelTest : public InLineTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(SelectionPanelTest, DescribesTheCellAsItIsNow)
{
    // Five names over ten weeks in a view ten names high, so cell row 2, column 3 can be clicked
    // without scrolling.
    openSized(5, 10, 10);
    window->Move(int(yw::Move::StartDate));
    GetParam().prepare(*window);
    GridControl *grid = view()->Grid;
    const QRect cell = grid->cellRect(2, 3);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    const QString before = window->panelText(2);
    GetParam().change(*window);
    // The code is read back from the planner's data at the clicked row and column. Panel 2 must
    // match CellDescription for it and differ from the text before the change.
    const char code = window->planner().gridDataRows.at(2).at(3);
    EXPECT_EQ(window->panelText(2), CellDescription(window->planner(), 2, 3, code));
    EXPECT_NE(window->panelText(2), before);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SelectionPanelTest,
    ::testing::Values(
        ChangeCase{"Placing", [](frmYearwall &) {}, [](frmYearwall &w) { w.ApplySymbol(2); }},
        ChangeCase{"Clearing", [](frmYearwall &w) {
                       // Clearing and Undo first place symbol 2 on the same cell, so there is
                       // something to take away.
                       w.view()->setSelection({2, 3, 2, 3});
                       w.ApplySymbol(2);
                   },
                   [](frmYearwall &w) { w.ApplySymbol(Placement::clear(int(w.planner().meetings.size()))); }},
        ChangeCase{"Undo", [](frmYearwall &w) {
                       w.view()->setSelection({2, 3, 2, 3});
                       w.ApplySymbol(2);
                   },
                   [](frmYearwall &w) { w.ApplySymbol(Placement::undo(int(w.planner().meetings.size()))); }},
        ChangeCase{"RemovingABankHoliday", [](frmYearwall &w) {
                       // A bank holiday is placed on row 0 in the clicked cell's column, then
                       // removed after the click on row 2.
                       w.view()->setSelection({0, 3, 0, 3});
                       w.ApplySymbol(Placement::BankHoliday);
                   },
                   [](frmYearwall &w) { w.RemoveBankHoliday(); }}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- Texts as typed ----

struct TypedCase {
    const char *name;
    QString text;
};

void PrintTo(const TypedCase &c, std::ostream *os)
{
    *os << c.name;
}

class TypedTextTest : public InLineTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedTextTest, ShowsInTheLoadingAndProgressWindowsAsTyped)
{
    // The dialogs need an application before they are built.
    App();
    const QString typed = GetParam().text;
    frmLoad load;
    // Both titles get the same typed text. Each of the four labels must show it unchanged and as
    // plain text, so markup and ampersands are not read as formatting.
    load.setTitles(typed, typed);
    frmStatus status;
    status.setTitles(typed, typed);
    for (QLabel *label : {load.lblName1, load.lblName2, status.lblName1, status.lblName2}) {
        EXPECT_EQ(label->text(), typed);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
}

TEST_P(TypedTextTest, ShowsOnTheStatusBarAsTyped)
{
    writeSettings(QString());
    const QString path = writePlanner(QStringLiteral("typed.yrw"), 1, 5);
    ASSERT_TRUE(makeWindow().Load(path));
    // The group is fitted to GroupWidth before being set, and the name panel must still show the
    // typed text exactly between the brackets.
    window->planner().nameLines[0].group = NameLine::fit(GetParam().text, NameLine::GroupWidth);
    window->UpdateStatusBar();
    EXPECT_EQ(window->panelText(0), QStringLiteral(" Line 1 of 1 : Person 1 (") + GetParam().text
                                        + QStringLiteral(") "));
    auto *panel = window->findChild<QLabel *>(QStringLiteral("Name"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->textFormat(), Qt::PlainText);
}

// Tags, a bare ampersand and both together: inputs that a rich-text reading would change.
INSTANTIATE_TEST_SUITE_P(Texts, TypedTextTest,
                         ::testing::Values(TypedCase{"Markup", QStringLiteral("<b>Sales</b>")},
                                           TypedCase{"Ampersand", QStringLiteral("R & D")},
                                           TypedCase{"Both", QStringLiteral("<i>R&D</i> & Co")}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
