/*
 * Tests placing symbols on the planner grid with ApplySymbol and taking them back through the
 * UndoBuffer. It also covers the mapping from toolbar and menu indices to cell codes, and two
 * selection helpers. ApplySymbol turns a button index into a code, writes it over the selected
 * rectangle except protected cells, and records the overwritten codes as an undo entry. Passing
 * the undo index to the same call takes the latest entry back. The clear and undo indices come
 * after the meeting buttons, so they shift with the number of meetings.
 */
#include "placement.h"
#include "plannerfixture.h"
#include "selection.h"
#include "undobuffer.h"

#include <gtest/gtest.h>

using namespace yw;
using namespace yw::test;

namespace {

class PlacementTest : public ::testing::Test {
protected:
    Planner planner = MakePlanner(3, 4);
    UndoBuffer undo;

    // The clear and undo buttons sit after the meeting buttons. With two meetings, clear is index
    // 28, which places a blank.
    int undoIndex() const { return Placement::undo(int(planner.meetings.size())); }
    int clearIndex() const { return Placement::clear(int(planner.meetings.size())); }
};

TEST_F(PlacementTest, ConferenceOverProtectedCellsChangesTheRestAndUndoRestoresOnlyThose)
{
    // The dash and star cells are left alone by every placement here.
    planner.gridDataRows[0] = "-BC" + QByteArray(17, ' ');
    planner.gridDataRows[1] = "AB*" + QByteArray(17, ' ');
    const QList<QByteArray> before = planner.gridDataRows;

    // Symbol menu item 1 places D. The reported area is the whole selection, protected cells
    // included.
    const CellChange change = ApplySymbol(planner, undo, {0, 0, 1, 2}, Placement::fromSymbolMenu(1));
    EXPECT_EQ(planner.gridDataRows[0].left(3), "-DD");
    EXPECT_EQ(planner.gridDataRows[1].left(3), "DD*");
    EXPECT_EQ(change.changed, CellRect::spanning(0, 0, 1, 2));
    EXPECT_TRUE(undo.canUndo());

    // The undo index ignores the selection and restores only the codes it recorded.
    const CellChange undone = ApplySymbol(planner, undo, {0, 0, 0, 0}, undoIndex());
    EXPECT_EQ(planner.gridDataRows, before);
    EXPECT_EQ(undone.changed, CellRect::spanning(0, 0, 1, 2));
    EXPECT_FALSE(undo.canUndo());
}

TEST_F(PlacementTest, EveryDragDirectionPlacesAndRecordsTheSameRectangle)
{
    // The same rectangle, dragged from each of its four corners.
    const GridSelection drags[] = {{1, 2, 4, 6}, {4, 6, 1, 2}, {4, 2, 1, 6}, {1, 6, 4, 2}};
    Planner expected = planner;
    UndoBuffer expectedUndo;
    ApplySymbol(expected, expectedUndo, drags[0], 2);
    for (const GridSelection &drag : drags) {
        Planner p = planner;
        UndoBuffer u;
        ApplySymbol(p, u, drag, 2);
        EXPECT_EQ(p.gridDataRows, expected.gridDataRows);
        // entry(1) is the latest undo entry, and its area is stored normalised whatever the drag
        // direction.
        EXPECT_EQ(u.entry(1), expectedUndo.entry(1));
        EXPECT_EQ(u.entry(1).area, CellRect::spanning(1, 2, 4, 6));
    }
}

TEST_F(PlacementTest, TwentyOnePlacementsAllowTwentyUndos)
{
    QByteArray placed;
    // Placement indices cycle through 1 to SymbolCount, so each placement has a code to write and
    // an old code to record.
    for (int i = 0; i < 21; ++i) {
        const int p = 1 + i % CellCode::SymbolCount;
        ApplySymbol(planner, undo, {0, 0, 0, 0}, p);
        placed.append(planner.gridDataRows[0][0]);
    }
    // Each undo takes back the latest remaining placement. The first undo brings back placed[19],
    // and the twentieth leaves placed[0]. The first placement's entry is no longer held, so no
    // undo is left and the cell keeps placed[0].
    for (int i = 0; i < UndoBuffer::Depth; ++i) {
        ASSERT_TRUE(undo.canUndo()) << i;
        ApplySymbol(planner, undo, {0, 0, 0, 0}, undoIndex());
        EXPECT_EQ(planner.gridDataRows[0][0], placed.at(19 - i)) << i;
    }
    EXPECT_FALSE(undo.canUndo());
    EXPECT_FALSE(ApplySymbol(planner, undo, {0, 0, 0, 0}, undoIndex()).anyChanged());
    EXPECT_EQ(planner.gridDataRows[0][0], placed.at(0));
}

TEST_F(PlacementTest, BankHolidayFillsEveryRowLeavesUndoAloneAndUndoTakesBackThePlacementBefore)
{
    // Column 5 of row 4, the second line's morning, is marked not available.
    planner.gridDataRows[4][5] = CellCode::NotAvailable;
    ApplySymbol(planner, undo, {2, 4, 2, 5}, 2);   // "B" on line 2's morning
    const UndoBuffer::Entry before = undo.entry(1);

    // A bank holiday fills its columns on every row, six rows with three names, replacing even the
    // not-available cell.
    const CellChange change = ApplySymbol(planner, undo, {2, 5, 2, 6}, Placement::BankHoliday);
    EXPECT_EQ(Column(planner, 5), "******");
    EXPECT_EQ(Column(planner, 6), "******");
    EXPECT_EQ(change.changed, CellRect::spanning(0, 5, 5, 6));
    // No undo entry is added: the latest is still the B placement, and no second entry exists.
    EXPECT_EQ(undo.entry(1), before);
    EXPECT_TRUE(undo.entry(2).codes.isEmpty());

    // This undo takes back the B and leaves column 5 as a bank holiday.
    ApplySymbol(planner, undo, {0, 0, 0, 0}, undoIndex());
    EXPECT_EQ(planner.gridDataRows[2].mid(4, 2), " *");
    EXPECT_FALSE(undo.canUndo());
}

TEST_F(PlacementTest, ClearingEmptiesUnprotectedCellsAndIsUndoable)
{
    planner.gridDataRows[0] = QByteArray("AB-*0a") + QByteArray(14, 'C');
    // Clearing blanks every cell except the dash and the star.
    ApplySymbol(planner, undo, {0, 0, 0, 19}, clearIndex());
    EXPECT_EQ(planner.gridDataRows[0], QByteArray("  -*") + QByteArray(16, ' '));
    ApplySymbol(planner, undo, {0, 0, 0, 0}, undoIndex());
    EXPECT_EQ(planner.gridDataRows[0], QByteArray("AB-*0a") + QByteArray(14, 'C'));
}

TEST_F(PlacementTest, SelectionReachingIntoTheSpareRowsIsCutAtTheLastName)
{
    // Three names have rows 0 to 5, so rows 6 and 7 of the selection are dropped from both the
    // change and the undo entry. The entry holds the two blank codes that were overwritten.
    const CellChange change = ApplySymbol(planner, undo, {4, 0, 7, 0}, 1);
    EXPECT_EQ(change.changed, CellRect::spanning(4, 0, 5, 0));
    EXPECT_EQ(undo.entry(1).area, CellRect::spanning(4, 0, 5, 0));
    EXPECT_EQ(undo.entry(1).codes, "  ");

    // A bank holiday selected wholly in the spare rows still fills column 3 on all six rows.
    ApplySymbol(planner, undo, {6, 3, 7, 3}, Placement::BankHoliday);
    EXPECT_EQ(Column(planner, 3), "******");
}

TEST_F(PlacementTest, ResetUndoEmptiesTheBuffer)
{
    ApplySymbol(planner, undo, {0, 0, 0, 0}, 1);
    ApplySymbol(planner, undo, {0, 1, 0, 1}, 1);
    // After ResetUndo, the undo index changes nothing and both A cells stay.
    undo.ResetUndo();
    EXPECT_FALSE(undo.canUndo());
    EXPECT_FALSE(ApplySymbol(planner, undo, {0, 0, 0, 0}, undoIndex()).anyChanged());
    EXPECT_EQ(planner.gridDataRows[0].left(2), "AA");
}

TEST(PlacementCode, EveryIndexOfTheSymbolsToolbarAndMenus)
{
    Planner planner = MakePlanner(1, 1);
    planner.meetings = {{'a', QStringLiteral("Board")}, {'=', QStringLiteral("Other")}};
    // With two meetings, index 0 is the bank holiday, 1 to 15 are A to O, 16 to 25 are the digits,
    // 26 and 27 are the meetings, and 28 is a blank. Index 29 and above, and -1, give no code.
    struct Case { int p; std::optional<char> code; } cases[] = {
        {0, '*'}, {1, 'A'}, {15, 'O'}, {16, '0'}, {25, '9'}, {26, 'a'}, {27, '='},
        {28, ' '}, {29, std::nullopt}, {30, std::nullopt}, {-1, std::nullopt},
        {Placement::fromSymbolMenu(1), 'D'}, {Placement::fromSymbolMenu(4), 'G'},
        {Placement::fromSymbolMenu(5), 'J'}, {Placement::fromSymbolMenu(6), 'K'},
        {Placement::fromLeaveMenu(0), 'A'}, {Placement::fromLeaveMenu(1), 'B'},
        {Placement::fromLeaveMenu(2), 'H'}, {Placement::fromLeaveMenu(3), 'I'},
        {Placement::fromLeaveMenu(4), 'C'}, {Placement::fromProjectMenu(0), 'L'},
        {Placement::fromProjectMenu(3), 'O'}, {Placement::fromLabelMenu(7), '7'},
        {Placement::fromMeetingMenu(1), '='},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PlacementCode(planner, c.p), c.code) << c.p;
    // With three meetings there are 31 buttons.
    EXPECT_EQ(Placement::buttonCount(3), 31);
}

TEST(PlacementCode, AMeetingLetterThatIsNoMeetingCodePlacesNothing)
{
    Planner planner = MakePlanner(2, 1);
    // A meeting whose code is the bank holiday mark is not placed.
    planner.meetings = {{'*', QStringLiteral("Damaged")}};
    UndoBuffer undo;
    EXPECT_FALSE(ApplySymbol(planner, undo, {0, 0, 0, 0}, Placement::fromMeetingMenu(0)).anyChanged());
    // Two names give four rows, all still blank.
    EXPECT_EQ(Column(planner, 0), "    ");
}

TEST(Selection, CountsCellsBeyondSixteenBits)
{
    // Cells are counted inclusively whichever corner comes first. 1000 rows by 750 columns is
    // 750000, and 182 by 182 is 33124; both exceed a 16-bit signed count.
    struct Case { GridSelection s; const char *text; } cases[] = {
        {{0, 0, 1, 2}, "6 cells selected."},
        {{1, 2, 0, 0}, "6 cells selected."},
        {{999, 749, 0, 0}, "750000 cells selected."},
        {{0, 0, 181, 181}, "33124 cells selected."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SelectedCellsText(c.s), QLatin1String(c.text));
}

TEST(Selection, DraggingIntoTheSpareRowsStopsAtTheLastAfternoon)
{
    // With four names the last afternoon is row 7, so rows 8 and 9 come back as 7 and row 3 is
    // unchanged. When the grid has only 8 rows, row 9 is returned as it is.
    struct Case { int rowSel, gridRows, names, expected; } cases[] = {
        {9, 10, 4, 7}, {8, 10, 4, 7}, {7, 10, 4, 7}, {3, 10, 4, 3}, {9, 8, 4, 9},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ClampSelectionRow(c.rowSel, c.gridRows, c.names), c.expected) << c.rowSel;
}

} // namespace
