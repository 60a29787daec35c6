/*
 * Tests GridControl, a table widget sized in twips whose selection runs from a current cell to a
 * far corner. The tests cover scroll limits, and fill styles that apply a cell property to one
 * cell or to the whole selection. They also cover row insertion and removal, signals raised as
 * properties change, scroll bars and mouse selection. The rest check auto-scrolling while dragging
 * past an edge, size limits, painting and clearing. The fixture's view fits exactly 10 rows and 10
 * columns, so the last page starts at row 90 and column 40.
 */
#include "gridcontrol.h"
#include "qtapp.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace yw;

namespace {

// A shown 200 × 120 pixel grid of 20 × 12 pixel cells without scroll bars:
// 10 columns and 10 rows fit exactly.
class GridTest : public ::testing::Test, private WithTestApp {
protected:
    void SetUp() override
    {
        TestApp();
        grid.setScrollBars(GridControl::ScrollBars::None);
        grid.resize(200, 120);
        grid.show();
        // 100 rows and 50 columns of 20 × 12 pixels: the view starts showing rows 0 to 9 and
        // columns 0 to 9.
        ASSERT_TRUE(grid.setRows(100));
        ASSERT_TRUE(grid.setCols(50));
        grid.setRowHeight(-1, 12 * GridControl::TwipsPerPixel);
        grid.setColWidth(-1, 20 * GridControl::TwipsPerPixel);
    }

    // The current cell is set before the far corner because setRow collapses the selection onto
    // the current cell.
    void select(int row, int col, int rowSel, int colSel)
    {
        grid.setRow(row);
        grid.setCol(col);
        grid.setRowSel(rowSel);
        grid.setColSel(colSel);
    }

    GridControl grid;
};

struct ScrollCase {
    int asked;
    int expected;
};

class TopRowLimit : public GridTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(TopRowLimit, StaysInsideTheScrollRange)
{
    grid.setTopRow(GetParam().asked);
    EXPECT_EQ(grid.topRow(), GetParam().expected);
    grid.setLeftCol(GetParam().asked);
    // Columns use the same clamp with their own maximum, 50 − 10 = 40, so asking for 90 or 5000
    // gives 40.
    EXPECT_EQ(grid.leftCol(), qBound(0, GetParam().expected, 40));
}

// 100 rows of which 10 fit: the last page starts at row 90 (columns: 40).
INSTANTIATE_TEST_SUITE_P(Grid, TopRowLimit,
                         ::testing::Values(ScrollCase{-5, 0}, ScrollCase{0, 0}, ScrollCase{37, 37},
                                           ScrollCase{90, 90}, ScrollCase{91, 90}, ScrollCase{5000, 90}));

TEST_F(GridTest, ScrollRangeFollowsSizesAndRaisesScroll)
{
    grid.setTopRow(90);
    QSignalSpy scrolled(&grid, &GridControl::scrolled);
    // Asking for the top row it already has emits nothing.
    grid.setTopRow(90);
    EXPECT_EQ(scrolled.count(), 0);

    grid.resize(200, 240);   // 20 rows fit now: the grid scrolls back
    QApplication::processEvents();
    // The largest top row is now 100 − 20 = 80, and the clamp counts as one scroll.
    EXPECT_EQ(grid.topRow(), 80);
    EXPECT_EQ(scrolled.count(), 1);

    grid.setRows(15);   // everything fits
    EXPECT_EQ(grid.topRow(), 0);
    // Each clamp that changes the top row emits scrolled.
    EXPECT_EQ(scrolled.count(), 2);
}

TEST_F(GridTest, PartialLastRowDoesNotCountAsFitting)
{
    grid.resize(200, 125);   // ten rows and five pixels of an eleventh
    QApplication::processEvents();
    grid.setTopRow(1000);
    // The five-pixel sliver is not a fitting row, so the largest top row stays 100 − 10 = 90, and
    // row 99 is then fully shown.
    EXPECT_EQ(grid.topRow(), 90);
    EXPECT_TRUE(grid.rowIsVisible(100 - 1));
    grid.setTopRow(0);
    EXPECT_TRUE(grid.rowIsVisible(10));   // the partly shown eleventh row
    EXPECT_FALSE(grid.rowIsVisible(11));
}

TEST_F(GridTest, FillStyleRepeatCoversTheSelectionOnly)
{
    select(2, 3, 4, 5);
    // Repeat applies the back colour and picture to all of rows 2 to 4, columns 3 to 5; after
    // switching to Single, the fore colour lands only on the current cell (2, 3).
    grid.setFillStyle(GridControl::FillStyle::Repeat);
    grid.setCellBackColor(QColor(0xC0, 0xFF, 0xFF));
    grid.setCellPicture(Picture{PictureId::HolidayApproved});
    grid.setFillStyle(GridControl::FillStyle::Single);
    grid.setCellForeColor(Qt::red);

    // The loop also walks a ring of cells just outside the selection, which must keep the
    // defaults: white back, black fore, no picture.
    for (int r = 1; r <= 5; ++r) {
        for (int c = 2; c <= 6; ++c) {
            const bool inside = r >= 2 && r <= 4 && c >= 3 && c <= 5;
            grid.setRow(r);
            grid.setCol(c);
            EXPECT_EQ(grid.cellBackColor(), inside ? QColor(0xC0, 0xFF, 0xFF) : QColor(Qt::white)) << r << c;
            EXPECT_EQ(grid.cellPicture().isNull(), !inside) << r << c;
            EXPECT_EQ(grid.cellForeColor(), r == 2 && c == 3 ? QColor(Qt::red) : QColor(Qt::black));
        }
    }
}

TEST_F(GridTest, ReversedSelectionIsNormalised)
{
    select(6, 7, 2, 3);
    // Row 6, column 7 to row 2, column 3 becomes the rectangle from (column 3, row 2) to (column
    // 7, row 6), since QRect takes x as the column.
    EXPECT_EQ(grid.selection(), QRect(QPoint(3, 2), QPoint(7, 6)));
    grid.setFillStyle(GridControl::FillStyle::Repeat);
    grid.setText(QStringLiteral("x"));
    EXPECT_EQ(grid.textMatrix(2, 3), QStringLiteral("x"));
    EXPECT_EQ(grid.textMatrix(6, 7), QStringLiteral("x"));
    EXPECT_EQ(grid.textMatrix(1, 3), QString());
}

TEST_F(GridTest, AddItemInsertsBeforeIndexWithTabbedTexts)
{
    grid.setTextMatrix(0, 0, QStringLiteral("first"));
    // The index is the row to insert before; a tab splits the text across columns.
    ASSERT_TRUE(grid.addItem(QStringLiteral("a\tb"), 0));
    // Without an index the row goes at the end, after the 101 rows then present, so it lands at
    // row 101.
    ASSERT_TRUE(grid.addItem(QStringLiteral("end")));
    EXPECT_EQ(grid.rows(), 102);
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("a"));
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("b"));
    EXPECT_EQ(grid.textMatrix(1, 0), QStringLiteral("first"));
    EXPECT_EQ(grid.textMatrix(101, 0), QStringLiteral("end"));
    // An inserted row takes the default height, not the 12-pixel height set earlier for all rows.
    EXPECT_EQ(grid.rowHeight(0), GridControl::DefaultRowHeight * GridControl::TwipsPerPixel);

    // An index past the row count refuses to insert, and removing needs an existing row, 0 to 101.
    EXPECT_FALSE(grid.addItem(QString(), 500));
    EXPECT_FALSE(grid.removeItem(102));
    EXPECT_FALSE(grid.removeItem(-1));
    ASSERT_TRUE(grid.removeItem(0));
    EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("first"));
    EXPECT_EQ(grid.rows(), 101);
}

TEST_F(GridTest, RemovingRowsUnderTheCurrentCellMovesItAndRaisesEvents)
{
    grid.setRows(6);
    select(5, 2, 5, 2);
    QSignalSpy rowCol(&grid, &GridControl::rowColChange);
    QSignalSpy sel(&grid, &GridControl::selChange);
    grid.removeItem(5);
    // Removing the row under the current cell moves the cell up to the new last row, 4, raising
    // each change signal once.
    EXPECT_EQ(grid.row(), 4);
    EXPECT_EQ(rowCol.count(), 1);
    EXPECT_EQ(sel.count(), 1);
    grid.setRows(0);
    EXPECT_EQ(grid.rows(), 0);
    // With no rows, no row counts as visible.
    EXPECT_FALSE(grid.rowIsVisible(0));
}

TEST_F(GridTest, PropertyChangesRaiseTheirEventsSynchronously)
{
    QSignalSpy rowCol(&grid, &GridControl::rowColChange);
    QSignalSpy sel(&grid, &GridControl::selChange);
    QSignalSpy scrolled(&grid, &GridControl::scrolled);
    int rowSeenInHandler = -1;
    QObject::connect(&grid, &GridControl::rowColChange, [&] { rowSeenInHandler = grid.row(); });

    grid.setRow(7);
    // The handler already sees row 7, so signals are emitted inside the setter, not queued.
    EXPECT_EQ(rowSeenInHandler, 7);
    EXPECT_EQ(rowCol.count(), 1);
    EXPECT_EQ(sel.count(), 1);

    grid.setRowSel(9);   // the current cell stays: selection only
    EXPECT_EQ(rowCol.count(), 1);
    EXPECT_EQ(sel.count(), 2);

    grid.setRow(7);   // same current cell, but the selection collapses
    EXPECT_EQ(grid.rowSel(), 7);
    EXPECT_EQ(rowCol.count(), 1);
    EXPECT_EQ(sel.count(), 3);

    grid.setRow(500);   // not a row: ignored
    EXPECT_EQ(grid.row(), 7);
    EXPECT_EQ(sel.count(), 3);

    // Scrolling sideways emits only scrolled; the current cell stays.
    grid.setLeftCol(3);
    EXPECT_EQ(scrolled.count(), 1);
    EXPECT_EQ(rowCol.count(), 1);
}

TEST_F(GridTest, UserScrollBarMovesTopRow)
{
    grid.setScrollBars(GridControl::ScrollBars::Both);
    QApplication::processEvents();
    QSignalSpy scrolled(&grid, &GridControl::scrolled);
    // The scroll bar's value maps straight to the top row: 12 gives row 12.
    grid.verticalScrollBar()->setValue(12);
    EXPECT_EQ(grid.topRow(), 12);
    EXPECT_EQ(scrolled.count(), 1);
}

TEST_F(GridTest, ScrollBarsComeAndGoWithTheRowsAndColumns)
{
    grid.setRows(5);
    grid.setCols(5);
    grid.setScrollBars(GridControl::ScrollBars::Both);
    QApplication::processEvents();
    // Five rows and five columns fit the 200 × 120 view, so neither bar shows.
    EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());

    // No resize: only the contents change.
    grid.setRows(100);
    grid.setCols(50);
    QApplication::processEvents();
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
    EXPECT_TRUE(grid.horizontalScrollBar()->isVisible());
    // The bars took room from the cells: the last row and column still come
    // fully into view.
    grid.setTopRow(1000);
    grid.setLeftCol(1000);
    const QRect last = grid.cellRect(99, 49);
    ASSERT_FALSE(last.isEmpty());
    EXPECT_LE(last.bottom(), grid.viewport()->height() - 1);
    EXPECT_LE(last.right(), grid.viewport()->width() - 1);

    grid.setRows(5);
    grid.setCols(5);
    QApplication::processEvents();
    EXPECT_FALSE(grid.verticalScrollBar()->isVisible());
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
}

TEST_F(GridTest, AFollowerPassesTheWheelToItsLeaderAndNeverScrollsItself)
{
    GridControl names;
    names.setScrollBars(GridControl::ScrollBars::None);
    names.resize(100, 120);
    names.show();
    names.setRows(100);
    names.setCols(1);
    names.setRowHeight(-1, 12 * GridControl::TwipsPerPixel);
    // The names grid follows the main grid's vertical scrolling.
    names.followScrolling(&grid, Qt::Vertical);
    grid.setScrollBars(GridControl::ScrollBars::Both);
    QApplication::processEvents();

    const QPointF at(10, 10);
    QWheelEvent wheel(at, names.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(names.viewport(), &wheel);
    // A wheel turn over the follower scrolls the leader, while the follower's own top row stays 0.
    EXPECT_GT(grid.topRow(), 0);
    EXPECT_EQ(names.topRow(), 0);

    QWidget *port = names.viewport();
    QTest::mousePress(port, Qt::LeftButton, {}, QPoint(10, 10));
    const QPoint below(10, port->height() + 20);
    QMouseEvent drag(QEvent::MouseMove, below, port->mapToGlobal(below), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &drag);
    QTest::mouseRelease(port, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(names.topRow(), 0);
    // Dragging below the follower does not scroll it, but its far corner still moves to row 9, the
    // last row in its view.
    EXPECT_EQ(names.rowSel(), 9);   // the selection still follows the pointer in view
}

TEST_F(GridTest, MouseSelectsLikeASpreadsheet)
{
    QWidget *view = grid.viewport();
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(45, 30));   // row 2, col 2
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(45, 30));
    EXPECT_EQ(grid.selection(), QRect(2, 2, 1, 1));

    QTest::mousePress(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(105, 66));   // row 5, col 5
    // A shift-press keeps the current cell at (2, 2) and moves only the far corner to (5, 5).
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.selection(), QRect(QPoint(2, 2), QPoint(5, 5)));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(105, 66));

    QSignalSpy moved(&grid, &GridControl::mouseMove);
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 20), view->mapToGlobal(QPointF(10, 20)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    ASSERT_EQ(moved.count(), 1);
    // mouseMove reports the position in twips as its arguments 2 and 3: 10 and 20 pixels give 150
    // and 300, so one pixel is 15 twips.
    EXPECT_EQ(moved.at(0).at(2).toInt(), 150);
    EXPECT_EQ(moved.at(0).at(3).toInt(), 300);

    QSignalSpy doubled(&grid, &GridControl::dblClick);
    QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(45, 30));
    EXPECT_EQ(doubled.count(), 1);
}

TEST(GridAutoScroll, TheFartherPastTheEdgeTheShorterTheInterval)
{
    // A distance of zero or less means the pointer is not past the edge and gives no interval.
    EXPECT_EQ(GridControl::autoScrollInterval(0), 0);
    EXPECT_EQ(GridControl::autoScrollInterval(-4), 0);
    int previous = GridControl::autoScrollInterval(1);
    for (int distance : {5, 10, 25, 50, 100, 400}) {
        const int interval = GridControl::autoScrollInterval(distance);
        EXPECT_GT(interval, 0) << distance;
        EXPECT_LE(interval, previous) << distance;
        previous = interval;
    }
    // Going from 2 to 100 pixels past the edge must more than quadruple the scroll rate.
    EXPECT_LT(GridControl::autoScrollInterval(100), GridControl::autoScrollInterval(2) / 4);
}

// One edge to drag past: a pointer position outside the view and the expected direction of travel
// on each axis, −1, 0 or 1.
struct EdgeCase {
    const char *name;
    QPoint outside;   // viewport pixels of a 200 x 120 view
    int rowStep;      // which way the view goes
    int colStep;
};

class DragPastEdge : public GridTest, public ::testing::WithParamInterface<EdgeCase> {};

// The pointer held still outside the view: the view goes on scrolling and the
// selection stretches with it; back inside, the scrolling stops.
TEST_P(DragPastEdge, KeepsScrollingWhileThePointerStaysOut)
{
    const EdgeCase &c = GetParam();
    grid.setTopRow(50);
    grid.setLeftCol(20);
    QWidget *port = grid.viewport();
    // The press at (100, 60) lands on row 50 + 5 = 55 and column 20 + 5 = 25, the far corner kept
    // on an axis that does not scroll.
    QTest::mousePress(port, Qt::LeftButton, {}, QPoint(100, 60));
    QMouseEvent out(QEvent::MouseMove, c.outside, port->mapToGlobal(c.outside), Qt::NoButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(port, &out);
    EXPECT_TRUE(grid.isAutoScrolling());
    const auto moved = [&] { return (grid.topRow() - 50) * c.rowStep + (grid.leftCol() - 20) * c.colStep; };
    // Progress is measured only along the expected direction; up to ten seconds are allowed for
    // four steps.
    EXPECT_TRUE(QTest::qWaitFor([&] { return moved() >= 4; }, 10000)) << "moved " << moved();
    EXPECT_EQ(grid.topRow() - 50 == 0, c.rowStep == 0);
    EXPECT_EQ(grid.leftCol() - 20 == 0, c.colStep == 0);
    // The far corner is the cell at the edge the pointer is past.
    EXPECT_EQ(grid.rowSel(), c.rowStep > 0 ? grid.topRow() + 9 : c.rowStep < 0 ? grid.topRow() : 55);
    EXPECT_EQ(grid.colSel(), c.colStep > 0 ? grid.leftCol() + 9 : c.colStep < 0 ? grid.leftCol() : 25);

    const QPoint inside(100, 60);
    QMouseEvent back(QEvent::MouseMove, inside, port->mapToGlobal(inside), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(port, &back);
    // Moving back inside stops the timer, and 200 milliseconds later the view has not moved.
    EXPECT_FALSE(grid.isAutoScrolling());
    const int top = grid.topRow(), left = grid.leftCol();
    QTest::qWait(200);
    EXPECT_EQ(grid.topRow(), top);
    EXPECT_EQ(grid.leftCol(), left);
    QTest::mouseRelease(port, Qt::LeftButton, {}, inside);
}

INSTANTIATE_TEST_SUITE_P(Grid, DragPastEdge,
                         ::testing::Values(EdgeCase{"Below", QPoint(100, 160), 1, 0},
                                           EdgeCase{"Above", QPoint(100, -30), -1, 0},
                                           EdgeCase{"Right", QPoint(260, 60), 0, 1},
                                           EdgeCase{"Left", QPoint(-50, 60), 0, -1}),
                         [](const ::testing::TestParamInfo<EdgeCase> &info) { return std::string(info.param.name); });

TEST_F(GridTest, ReleasingTheButtonOutsideStopsTheScrolling)
{
    QWidget *port = grid.viewport();
    QTest::mousePress(port, Qt::LeftButton, {}, QPoint(10, 10));
    const QPoint below(10, 200);
    QMouseEvent out(QEvent::MouseMove, below, port->mapToGlobal(below), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &out);
    ASSERT_TRUE(grid.isAutoScrolling());
    QTest::mouseRelease(port, Qt::LeftButton, {}, below);
    // Releasing the button outside ends auto-scrolling just as moving back in does.
    EXPECT_FALSE(grid.isAutoScrolling());
    const int top = grid.topRow();
    QTest::qWait(200);
    EXPECT_EQ(grid.topRow(), top);
}

TEST_F(GridTest, SizesAreTwipsHeldAsWholePixels)
{
    // 360 twips is 24 whole pixels of 15 twips and reads back unchanged.
    grid.setRowHeight(3, 360);
    EXPECT_EQ(grid.rowHeight(3), 360);
    grid.setRowHeight(4, 12);   // under a pixel: one pixel
    // It reads back as the 15 twips of that one pixel.
    EXPECT_EQ(grid.rowHeight(4), 15);
    grid.setColWidth(-1, 1500);
    EXPECT_EQ(grid.colWidth(49), 1500);
    // A row that does not exist reports height 0.
    EXPECT_EQ(grid.rowHeight(1000), 0);
}

TEST_F(GridTest, RefusesSizesThatWouldExhaustMemory)
{
    EXPECT_FALSE(grid.setRows(-1));
    EXPECT_FALSE(grid.setCols(GridControl::MaxLines + 1));
    // Rows times the 50 columns are checked against MaxCells, so one row more than MaxCells / 50
    // is refused.
    EXPECT_FALSE(grid.setRows(int(GridControl::MaxCells / 50) + 1));
    // Refused sizes leave the shape as it was.
    EXPECT_EQ(grid.rows(), 100);
    EXPECT_EQ(grid.cols(), 50);
}

TEST_F(GridTest, PaintsColoursSelectionLinesAndStyledCells)
{
    grid.setGridColor(QColor(0xC0, 0xC0, 0xC0));
    grid.setBackColorSel(QColor(0x80, 0x80, 0x80));
    select(0, 5, 0, 5);
    grid.setCellBackColor(QColor(0xC0, 0xFF, 0xFF));
    select(1, 1, 1, 2);
    // The styler callback overrides the background of cell (3, 3) when painting.
    grid.setCellStyler([](int row, int col, CellStyle &style) {
        if (row == 3 && col == 3)
            style.back = qRgb(0xFF, 0, 0);
    });
    // Without scroll bars the grab lines up with the cells: column c covers x 20c to 20c + 19 and
    // row r covers y 12r to 12r + 11.
    const QImage image = grid.grab().toImage();
    EXPECT_EQ(image.pixelColor(105, 5), QColor(0xC0, 0xFF, 0xFF));   // cell (0, 5)
    EXPECT_EQ(image.pixelColor(25, 15), QColor(0x80, 0x80, 0x80));   // selected (1, 1)
    EXPECT_EQ(image.pixelColor(45, 15), QColor(0x80, 0x80, 0x80));   // selected (1, 2)
    EXPECT_EQ(image.pixelColor(65, 45), QColor(0xFF, 0, 0));         // styled (3, 3)
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
    // The last pixel of each 20-pixel column, x 19, and of each 12-pixel row, y 11, carries the
    // grid line colour.
    EXPECT_EQ(image.pixelColor(19, 5), QColor(0xC0, 0xC0, 0xC0));    // line right of column 0
    EXPECT_EQ(image.pixelColor(5, 11), QColor(0xC0, 0xC0, 0xC0));    // line under row 0
}

TEST_F(GridTest, ClearEmptiesCellsButKeepsTheShape)
{
    grid.setText(QStringLiteral("t"));
    grid.setCellPicture(Picture{PictureId::BankHoliday});
    grid.setCellBackColor(Qt::red);
    // clear empties the cell's text, picture and back colour but keeps all 100 rows.
    grid.clear();
    EXPECT_EQ(grid.text(), QString());
    EXPECT_TRUE(grid.cellPicture().isNull());
    EXPECT_EQ(grid.cellBackColor(), QColor(Qt::white));
    EXPECT_EQ(grid.rows(), 100);
}

} // namespace
