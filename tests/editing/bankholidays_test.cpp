/*
 * Checks the bank holiday rules of the planner grid: which row serves as the reference for a
 * line's bank holidays, how a star in that row marks a column, how a newly added line copies those
 * stars, and how removing a bank holiday puts back each person's dashes. Grids come from
 * MakePlanner(names, weeks), which gives two rows per name line and five columns per week, so line
 * n owns rows 2n and 2n + 1. RemoveBankHoliday is tested against a fixture whose lines have start
 * and finish dates, and alongside an undo buffer.
 */
#include "bankholidays.h"
#include "placement.h"
#include "plannerfixture.h"
#include "undobuffer.h"

#include <gtest/gtest.h>

using namespace yw;
using namespace yw::test;

namespace {

TEST(BankHolidays, ReferenceRowIsRowZeroOrRowTwoForTheFirstLineAndNoneForASingleLine)
{
    // Row 0 is the reference unless the given row is 0, in which case it is row 2. With fewer than
    // two lines there is no reference, so the result is -1. For example, {2, 0, 2} has two lines
    // and a first line at row 0, so the reference is row 2.
    struct Case { int names, firstRow, expected; } cases[] = {
        {0, 0, -1}, {1, 0, -1}, {2, 0, 2}, {2, 2, 0}, {5, 6, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BankHolidayReferenceRow(MakePlanner(c.names, 2), c.firstRow), c.expected) << c.names;
}

TEST(BankHolidays, ColumnIsABankHolidayWhenTheReferenceRowHoldsAStar)
{
    Planner planner = MakePlanner(2, 1);
    planner.gridDataRows[0][3] = CellCode::BankHoliday;
    EXPECT_TRUE(IsBankHolidayColumn(planner, 3, 0));
    // Only column 3 of row 0 holds the star. Row 2 is blank there, and a reference of -1 or a
    // column past the five of one week reads as no bank holiday rather than reaching outside the
    // grid.
    EXPECT_FALSE(IsBankHolidayColumn(planner, 2, 0));
    EXPECT_FALSE(IsBankHolidayColumn(planner, 3, 2));
    EXPECT_FALSE(IsBankHolidayColumn(planner, 3, -1));
    EXPECT_FALSE(IsBankHolidayColumn(planner, 99, 0));
}

// The new line's rows are blank; every other row has "*" in columns 1 and 3.
Planner WithNewLineAt(int names, int newLine)
{
    Planner planner = MakePlanner(names, 1);
    for (int r = 0; r < planner.gridDataRows.size(); ++r) {
        // r / 2 is the line a row belongs to, so both rows of newLine stay blank.
        if (r / 2 != newLine)
            planner.gridDataRows[r] = " * * ";
    }
    return planner;
}

TEST(BankHolidays, NewLinesInheritTheBankHolidaysOfTheReferenceRow)
{
    // anyChanged is expected only when another line exists to copy from. A single-line planner has
    // no reference row and keeps its blanks.
    struct Case { int names, newLine; QByteArray expected; } cases[] = {
        {3, 2, " * * "},   // added at the bottom: from row 0
        {3, 0, " * * "},   // added at the top: from row 2, the former first line
        {1, 0, "     "},   // the first line of an empty planner
    };
    for (const Case &c : cases) {
        Planner planner = WithNewLineAt(c.names, c.newLine);
        const CellChange change = InheritBankHolidays(planner, c.newLine);
        EXPECT_EQ(planner.gridDataRows[2 * c.newLine], c.expected) << c.newLine;
        EXPECT_EQ(planner.gridDataRows[2 * c.newLine + 1], c.expected) << c.newLine;
        EXPECT_EQ(change.anyChanged(), c.names > 1);
    }
}

class RemoveBankHolidayTest : public ::testing::Test {
protected:
    Planner planner = MakePlanner(3, 3);
    UndoBuffer undo;

    void SetUp() override
    {
        SetDates(planner, 1, "", "12/01/1999");             // leaves after Tuesday of week 1
        SetDates(planner, 2, "20/01/1999", "08/01/1999");   // away from Saturday 9 to Tuesday 19 Jan
        planner.gridDataRows[2].fill(CellCode::NotAvailable);
        planner.gridDataRows[3].fill(CellCode::NotAvailable);
        planner.gridDataRows[2].replace(0, 7, QByteArray(7, ' '));
        planner.gridDataRows[3].replace(0, 7, QByteArray(7, ' '));
        planner.gridDataRows[4].replace(5, 7, QByteArray(7, '-'));
        planner.gridDataRows[5].replace(5, 7, QByteArray(7, '-'));
    }
};

TEST_F(RemoveBankHolidayTest, PutsBackTheDashesOfThoseNotAtWork)
{
    struct Case { int column; QByteArray expected; } cases[] = {
        {4, "      "},   // Friday 8 Jan: everyone at work
        {7, "  ----"},   // Wednesday 13 Jan: line 2 gone, line 3 away
        {12, "  --  "},  // Wednesday 20 Jan: line 3 back
    };
    for (const Case &c : cases) {
        // Placing a bank holiday on one cell stars the whole column, as the assertion checks. So
        // the dashes in the expected text cannot be read back from the cells and must be worked
        // out again from the dates set in SetUp.
        ApplySymbol(planner, undo, {0, c.column, 0, c.column}, Placement::BankHoliday);
        ASSERT_EQ(Column(planner, c.column), "******");
        // Row 3 lies inside the column, yet the change still spans all six rows.
        const CellChange change = RemoveBankHoliday(planner, CalendarOf(planner), 3, c.column);
        EXPECT_EQ(Column(planner, c.column), c.expected) << c.column;
        EXPECT_EQ(change.changed, CellRect::spanning(0, c.column, 5, c.column));
    }
}

TEST_F(RemoveBankHolidayTest, DoesNothingOffABankHoliday)
{
    const Planner before = planner;
    // Row 0 of column 4 holds no star, and row 9 lies past the six rows. Both calls leave the
    // planner equal to its copy.
    EXPECT_FALSE(RemoveBankHoliday(planner, CalendarOf(planner), 0, 4).anyChanged());
    EXPECT_FALSE(RemoveBankHoliday(planner, CalendarOf(planner), 9, 4).anyChanged());
    EXPECT_EQ(planner, before);
}

TEST_F(RemoveBankHolidayTest, KeepsOtherCodesOfTheColumnAndLeavesUndoAlone)
{
    planner.gridDataRows[0].replace(0, 2, "BB");
    // Code 4 places D over both cells of the BB.
    ApplySymbol(planner, undo, {0, 0, 0, 1}, 4);   // "D" over "BB"
    ApplySymbol(planner, undo, {0, 1, 0, 1}, Placement::BankHoliday);
    planner.gridDataRows[1][1] = 'K';
    // Removing the star clears row 0 of column 1 without bringing back the D or the B, and it
    // keeps the K typed into row 1.
    RemoveBankHoliday(planner, CalendarOf(planner), 0, 1);
    EXPECT_EQ(Column(planner, 1), " K    ");

    // The undo placement puts back the BB that the D covered. Nothing is left to undo afterwards,
    // which is how the test shows that the removal added no undo step.
    ApplySymbol(planner, undo, {0, 0, 0, 0}, Placement::undo(0));
    EXPECT_EQ(planner.gridDataRows[0].left(2), "BB");
    EXPECT_FALSE(undo.canUndo());
}

} // namespace
