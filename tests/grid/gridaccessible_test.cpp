// The grid control as a screen reader sees it: an accessible table of cells
// with headers, selection, and the current cell as the focus. (Without a
// desktop accessibility bus Qt sends no events: what a reader hears as they
// happen is checked over AT-SPI by tests/atspi.)

#include "gridcontrol.h"
#include "qtapp.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace yw;

namespace {

// A shown window holding a line edit that takes the keyboard for a grid of
// 6 rows by 4 columns of 20 × 12 pixel cells, whose texts say where they are.
class GridAccessibleTest : public ::testing::Test, private WithTestApp {
protected:
    // Sizes are given in twips, pixels times TwipsPerPixel, and an index of -1 sets every row or
    // column. The first line edit is made the grid's keyboard owner, so the grid shows a cursor
    // while that edit has focus. Waiting for the window to become active lets the focus changes in
    // the tests take effect.
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        owner = new QLineEdit(&window);
        other = new QLineEdit(&window);
        grid = new GridControl(&window);
        layout->addWidget(owner);
        layout->addWidget(other);
        layout->addWidget(grid);
        grid->setScrollBars(GridControl::ScrollBars::None);
        grid->setMinimumSize(200, 120);
        ASSERT_TRUE(grid->setCols(4));
        ASSERT_TRUE(grid->setRows(6));
        grid->setRowHeight(-1, 12 * GridControl::TwipsPerPixel);
        grid->setColWidth(-1, 20 * GridControl::TwipsPerPixel);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 4; ++c)
                grid->setTextMatrix(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
        grid->setKeyboardOwner(owner);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Helpers fetching Qt's accessible interface for the grid, its table interface and one cell;
    // cellAt returns null outside the table.
    QAccessibleInterface *table() const { return QAccessible::queryAccessibleInterface(grid); }
    QAccessibleTableInterface *tableOf() const { return table()->tableInterface(); }
    QAccessibleInterface *cell(int row, int col) const { return tableOf()->cellAt(row, col); }

    // Own words with headers, over the first `rows` rows only.
    void giveWords(int rows)
    {
        // The rowCount callback may report fewer rows than the grid has, and the header callbacks
        // give each cell a row and a column header.
        GridControl::AccessibleTexts texts;
        texts.rowCount = [rows] { return rows; };
        texts.cell = [](int r, int c) { return QStringLiteral("cell %1 %2").arg(r).arg(c); };
        texts.rowHeader = [](int r) { return QStringLiteral("row %1").arg(r); };
        texts.columnHeader = [](int c) { return QStringLiteral("day %1").arg(c); };
        grid->setAccessibleTexts(std::move(texts));
    }

    QWidget window;
    QLineEdit *owner = nullptr;
    QLineEdit *other = nullptr;
    GridControl *grid = nullptr;
};

TEST_F(GridAccessibleTest, IsATableOfItsCellsWithTheirTexts)
{
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->role(), QAccessible::Table);
    ASSERT_NE(tableOf(), nullptr);
    EXPECT_EQ(tableOf()->rowCount(), 6);
    EXPECT_EQ(tableOf()->columnCount(), 4);
    // With no own words the children are just the 6 × 4 cells, in row order.
    EXPECT_EQ(table()->childCount(), 24);
    QAccessibleInterface *c = cell(4, 3);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->role(), QAccessible::Cell);
    EXPECT_EQ(c->text(QAccessible::Name), QStringLiteral("r4c3"));
    EXPECT_EQ(c->parent(), table());
    ASSERT_NE(c->tableCellInterface(), nullptr);
    EXPECT_EQ(c->tableCellInterface()->rowIndex(), 4);
    EXPECT_EQ(c->tableCellInterface()->columnIndex(), 3);
    // Without accessible texts a cell has no header cells.
    EXPECT_TRUE(c->tableCellInterface()->rowHeaderCells().isEmpty());
    // One interface per position, found again by its index among the children.
    EXPECT_EQ(cell(4, 3), c);
    // A cell's child index is row × columns + column: 4 × 4 + 3 = 19.
    EXPECT_EQ(table()->indexOfChild(c), 4 * 4 + 3);
    EXPECT_EQ(table()->child(4 * 4 + 3), c);
    // Row 6 and column 4 are each one past the end.
    EXPECT_EQ(cell(6, 0), nullptr);
    EXPECT_EQ(cell(0, 4), nullptr);
}

TEST_F(GridAccessibleTest, CountsFollowRowsAndColumns)
{
    QAccessibleInterface *old = cell(5, 3);
    ASSERT_NE(old, nullptr);
    ASSERT_TRUE(grid->setRows(3));
    EXPECT_EQ(tableOf()->rowCount(), 3);
    // Shrinking to 3 rows invalidates the interface already held for row 5.
    EXPECT_FALSE(old->isValid()) << "a cell that went says so";
    EXPECT_EQ(cell(5, 3), nullptr);
    ASSERT_TRUE(grid->setRows(6));
    // Growing again does not bring back the texts of the removed rows.
    EXPECT_EQ(cell(5, 3)->text(QAccessible::Name), QString()) << "a new row has no text yet";
    ASSERT_TRUE(grid->setCols(0));
    // With no columns the table reports no rows either.
    EXPECT_EQ(tableOf()->rowCount(), 0);
    EXPECT_EQ(tableOf()->columnCount(), 0);
    EXPECT_EQ(table()->childCount(), 0);
}

TEST_F(GridAccessibleTest, OwnWordsNameCellsAndHeadersOverTheRowsThatBelong)
{
    giveWords(4);
    // The reported row count comes from the callback, 4, not from the grid's 6 rows.
    EXPECT_EQ(tableOf()->rowCount(), 4);
    EXPECT_EQ(cell(4, 0), nullptr);
    QAccessibleInterface *c = cell(2, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->text(QAccessible::Name), QStringLiteral("cell 2 1"));
    const QList<QAccessibleInterface *> rowHeaders = c->tableCellInterface()->rowHeaderCells();
    const QList<QAccessibleInterface *> columnHeaders = c->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(rowHeaders.size(), 1);
    ASSERT_EQ(columnHeaders.size(), 1);
    EXPECT_EQ(rowHeaders.first()->role(), QAccessible::RowHeader);
    EXPECT_EQ(rowHeaders.first()->text(QAccessible::Name), QStringLiteral("row 2"));
    EXPECT_EQ(columnHeaders.first()->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(columnHeaders.first()->text(QAccessible::Name), QStringLiteral("day 1"));
    EXPECT_EQ(tableOf()->rowDescription(3), QStringLiteral("row 3"));
    EXPECT_EQ(tableOf()->columnDescription(0), QStringLiteral("day 0"));
    // The column headers come first among the children, then the cells.
    EXPECT_EQ(table()->childCount(), 4 + 4 * 4);
    EXPECT_EQ(table()->child(1), columnHeaders.first());
    EXPECT_EQ(table()->indexOfChild(c), 4 + 2 * 4 + 1);
}

TEST_F(GridAccessibleTest, SelectedCellsAreReportedSelected)
{
    grid->setRow(3);
    grid->setCol(2);
    grid->setRowSel(1);
    grid->setColSel(1);
    // The current cell (3, 2) and the far corner (1, 1) span rows 1 to 3 and columns 1 to 2: 6
    // cells.
    EXPECT_EQ(tableOf()->selectedCellCount(), 6);
    EXPECT_EQ(tableOf()->selectedCells().size(), 6);
    EXPECT_TRUE(cell(1, 1)->state().selected);
    EXPECT_TRUE(cell(3, 2)->tableCellInterface()->isSelected());
    EXPECT_FALSE(cell(0, 1)->state().selected);
    // Part of a row is not a selected row; selectRow then takes all of row 4, and one row out of
    // six makes no whole column.
    EXPECT_TRUE(tableOf()->selectedRows().isEmpty());
    ASSERT_TRUE(tableOf()->selectRow(4));
    EXPECT_EQ(tableOf()->selectedRows(), QList<int>{4});
    EXPECT_TRUE(tableOf()->isRowSelected(4));
    EXPECT_TRUE(tableOf()->selectedColumns().isEmpty());
}

TEST_F(GridAccessibleTest, TheCurrentCellIsTheFocusWhileTheOwnerHasTheKeyboard)
{
    owner->setFocus();
    grid->setRow(2);
    grid->setCol(3);
    // hasKeyboardCursor holds only while the owner edit has focus.
    EXPECT_TRUE(grid->hasKeyboardCursor());
    QAccessible::State state = cell(2, 3)->state();
    EXPECT_TRUE(state.focusable);
    EXPECT_TRUE(state.focused);
    EXPECT_TRUE(state.selected);
    EXPECT_FALSE(cell(2, 2)->state().focused);

    // Away from the chart no cell is the focus; the selection stays.
    other->setFocus();
    EXPECT_FALSE(grid->hasKeyboardCursor());
    EXPECT_FALSE(cell(2, 3)->state().focused);
    EXPECT_TRUE(cell(2, 3)->state().selected);

    // Extending the selection moves the cursor with its far corner.
    grid->setRowSel(4);
    owner->setFocus();
    // The focused cell is the far corner (4, 3) set by setRowSel, not the current cell (2, 3).
    EXPECT_TRUE(cell(4, 3)->state().focused);
    EXPECT_FALSE(cell(2, 3)->state().focused);
    // Brings the far corner back to the current row before the next part.
    grid->setRowSel(2);

    // A grid without an owner is focused itself.
    grid->setKeyboardOwner(nullptr);
    // With no owner, focus on the line edit no longer marks the cell; only focus on the grid
    // itself does.
    owner->setFocus();
    EXPECT_FALSE(cell(2, 3)->state().focused);
    grid->setFocus();
    EXPECT_TRUE(cell(2, 3)->state().focused);
}

TEST_F(GridAccessibleTest, CellsSayWhatIsInThemNow)
{
    QAccessibleInterface *c = cell(1, 1);
    grid->setTextMatrix(1, 1, QStringLiteral("booked"));
    // The interface taken before the change reads the new text, so the name is read when asked
    // for.
    EXPECT_EQ(c->text(QAccessible::Name), QStringLiteral("booked"));
}

TEST_F(GridAccessibleTest, FocusActionMovesTheCurrentCellAsAClickDoes)
{
    QSignalSpy changes(grid, &GridControl::selChange);
    QAccessibleActionInterface *action = cell(5, 2)->actionInterface();
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    action->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(grid->row(), 5);
    EXPECT_EQ(grid->col(), 2);
    // QRect holds the column as x and the row as y: one cell at column 2, row 5.
    EXPECT_EQ(grid->selection(), QRect(2, 5, 1, 1));
    EXPECT_GE(changes.count(), 1);
}

TEST_F(GridAccessibleTest, CellsInViewHaveTheirPlaceOnTheScreen)
{
    QAccessibleInterface *c = cell(1, 2);
    const QRect onScreen = c->rect();
    EXPECT_EQ(onScreen.size(), QSize(20, 12));
    // Cell (1, 2) of 20 × 12 pixel cells starts at 2 × 20 = 40 and 1 × 12 = 12 in the viewport,
    // mapped to screen coordinates.
    EXPECT_EQ(onScreen.topLeft(), grid->viewport()->mapToGlobal(QPoint(40, 12)));
    EXPECT_EQ(table()->childAt(onScreen.center().x(), onScreen.center().y()), c);
    EXPECT_FALSE(c->state().offscreen);
    grid->setRowHeight(-1, 60 * GridControl::TwipsPerPixel);
    // At 60 pixels a row, row 5 starts 300 pixels down, below the shown part, so it is offscreen
    // with an empty rectangle.
    EXPECT_TRUE(cell(5, 2)->state().offscreen);
    EXPECT_TRUE(cell(5, 2)->rect().isEmpty());
}

// The focus frame shows where the cursor is: black outside, white inside.
TEST_F(GridAccessibleTest, TheCurrentCellIsFramedWhileTheChartHasTheKeyboard)
{
    grid->setRow(1);
    grid->setCol(2);
    const QRect r = grid->cellRect(1, 2);
    const auto frame = [&] {
        // Grabs afresh on each call, so every reading reflects the focus at that moment: the
        // cell's top-left pixel and the one diagonally inside it.
        const QImage image = grid->viewport()->grab().toImage();
        return std::pair{image.pixel(r.topLeft()), image.pixel(r.topLeft() + QPoint(1, 1))};
    };
    other->setFocus();
    const auto [outsideAway, insideAway] = frame();
    // With focus elsewhere the black outer line of the frame is not drawn.
    EXPECT_NE(outsideAway, qRgb(0, 0, 0));
    owner->setFocus();
    const auto [outside, inside] = frame();
    EXPECT_EQ(outside, qRgb(0, 0, 0));
    EXPECT_EQ(inside, qRgb(255, 255, 255));
}

} // namespace
