/*
 * Tests MarkAvailability, which rewrites one name line's two grid rows from its start and finish
 * dates. It puts '-' on the working days the person is not available and blanks the rest, keeping
 * '*' bank holidays and other codes outside the marked range. A finish marks the days after it,
 * and a finish before the start marks only the gap between them. Bank holidays come back from
 * another line's rows, and the call reports the cells it changed.
 */
#include "availability.h"
#include "placement.h"
#include "plannerfixture.h"
#include "undobuffer.h"

#include <gtest/gtest.h>

using namespace yw;
using namespace yw::test;

namespace {

// Three names over six weeks (30 columns) from Monday 4 January 1999, with
// bank holidays on columns 12 and 24; the middle line's dates are changed.
class MarkAvailabilityTest : public ::testing::Test {
protected:
    Planner planner = MakePlanner(3, 6);
    UndoBuffer undo;

    void SetUp() override
    {
        ApplySymbol(planner, undo, {0, 12, 0, 12}, Placement::BankHoliday);
        ApplySymbol(planner, undo, {0, 24, 0, 24}, Placement::BankHoliday);
    }

    // Sets the line's date texts, re-marks the line from the planner's calendar, checks that both
    // halves match, and returns the first half.
    QByteArray mark(int line, const char *start, const char *finish)
    {
        SetDates(planner, line, start, finish);
        MarkAvailability(planner, line, CalendarOf(planner));
        EXPECT_EQ(planner.gridDataRows[2 * line], planner.gridDataRows[2 * line + 1]);
        return planner.gridDataRows[2 * line];
    }
};

TEST_F(MarkAvailabilityTest, FinishMovedEarlierMarksTheDaysAfterIt)
{
    // A finish on Friday the 29th is column 19, so columns 20 to 29 are dashed while the bank
    // holiday at 24 stays '*'. A finish at column 9 dashes from column 10.
    EXPECT_EQ(mark(1, "", "29/01/1999"), QByteArray("            *       ") + "----*-----");
    EXPECT_EQ(mark(1, "", "15/01/1999"), QByteArray("          --*-------") + "----*-----");
}

TEST_F(MarkAvailabilityTest, FinishMovedLaterClearsFormerDashesAndRestoresBankHolidays)
{
    // The old dashes from column 10 cover even the bank holidays at 12 and 24. Re-marking blanks
    // the days that are now available and puts the '*' back from the other lines.
    planner.gridDataRows[2] = QByteArray(10, ' ') + QByteArray(20, '-');
    planner.gridDataRows[3] = planner.gridDataRows[2];
    EXPECT_EQ(mark(1, "", "29/01/1999"), QByteArray("            *       ") + "----*-----");
}

TEST_F(MarkAvailabilityTest, AnAbsenceMarksOnlyTheDaysBetweenFinishAndStart)
{
    planner.gridDataRows[2].replace(0, 3, "ABC");
    planner.gridDataRows[3].replace(0, 3, "ABC");
    // The finish is column 4 and the start column 12, a bank holiday, so only columns 5 to 11 are
    // dashed and the 'ABC' before the gap is kept.
    EXPECT_EQ(mark(1, "20/01/1999", "08/01/1999"), QByteArray("ABC  -------") + "*           *     ");
}

TEST_F(MarkAvailabilityTest, AnAbsenceOutsideThePlannerMarksNothing)
{
    EXPECT_EQ(mark(1, "01/01/1999", "01/12/1998"), QByteArray(12, ' ') + "*           *     ");
}

TEST_F(MarkAvailabilityTest, TheFirstLineTakesItsBankHolidaysFromTheSecond)
{
    planner.gridDataRows[0][12] = CellCode::NotAvailable;
    planner.gridDataRows[1][12] = CellCode::NotAvailable;
    EXPECT_EQ(mark(0, "", ""), QByteArray(12, ' ') + "*           *     ");
}

TEST_F(MarkAvailabilityTest, ReportsTheChangedCells)
{
    SetDates(planner, 2, "", "22/01/1999");
    const CellChange change = MarkAvailability(planner, 2, CalendarOf(planner));
    // A finish at column 14 changes columns 15 to 29 of rows 4 and 5, and the reported rectangle
    // spans 24 even though that cell keeps its '*'. A repeat call, or a line index past the three
    // lines, reports no change.
    EXPECT_EQ(change.changed, CellRect::spanning(4, 15, 5, 29));
    EXPECT_FALSE(MarkAvailability(planner, 2, CalendarOf(planner)).anyChanged());
    EXPECT_FALSE(MarkAvailability(planner, 7, CalendarOf(planner)).anyChanged());
}

} // namespace
