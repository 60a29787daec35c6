// The keyboard's half-day cursor, the selection that follows the current
// line, the status text naming a selection, and repeated bookings.

#include "keyboardcursor.h"
#include "placement.h"
#include "plannerfixture.h"
#include "repeat.h"
#include "selectionspan.h"
#include "undobuffer.h"

#include <gtest/gtest.h>

using namespace yw;
using namespace yw::test;

namespace {

// GridSelection holds the start row and column, then the end row and column. A case is a
// selection, the key's step, whether the start is kept, and the selection after the move.
struct CursorCase {
    const char *name;
    GridSelection from;
    CursorStep step;
    bool extend;
    GridSelection expected;
};

class CursorMoves : public ::testing::TestWithParam<CursorCase> {};

// Three lines (rows 0..5) over two weeks (columns 0..9).
TEST_P(CursorMoves, StepsByHalfDaysAcrossAndLinesDown)
{
    const CursorCase &c = GetParam();
    // Three lines give rows 0 to 5 and ten columns. Right walks from the morning row to the
    // afternoon row within a day, then to the next column's morning: {2, 3} goes to {3, 3}, then
    // to {2, 4}. Without extend the selection collapses onto the moved end. With extend the start
    // stays put.
    EXPECT_EQ(MoveCursor(c.from, c.step, c.extend, 3, 10), c.expected);
}

// In ACollapsedSelectionMovesItsFarCorner, the end of {0, 0, 3, 4} is the afternoon (3, 4). Right
// therefore lands on the morning of column 5, and both corners meet there.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, CursorMoves,
    ::testing::Values(
        CursorCase{"MorningToAfternoon", {2, 3, 2, 3}, CursorStep::Right, false, {3, 3, 3, 3}},
        CursorCase{"AfternoonToNextMorning", {3, 3, 3, 3}, CursorStep::Right, false, {2, 4, 2, 4}},
        CursorCase{"MorningBackToTheAfternoonBefore", {2, 4, 2, 4}, CursorStep::Left, false, {3, 3, 3, 3}},
        CursorCase{"StopsAtTheFirstHalfDay", {0, 0, 0, 0}, CursorStep::Left, false, {0, 0, 0, 0}},
        CursorCase{"StopsAtTheLastHalfDay", {1, 9, 1, 9}, CursorStep::Right, false, {1, 9, 1, 9}},
        CursorCase{"DownKeepsTheHalf", {3, 5, 3, 5}, CursorStep::Down, false, {5, 5, 5, 5}},
        CursorCase{"DownStopsAtTheLastLine", {5, 5, 5, 5}, CursorStep::Down, false, {5, 5, 5, 5}},
        CursorCase{"UpStopsAtTheFirstLine", {1, 2, 1, 2}, CursorStep::Up, false, {1, 2, 1, 2}},
        CursorCase{"ACollapsedSelectionMovesItsFarCorner", {0, 0, 3, 4}, CursorStep::Right, false, {2, 5, 2, 5}},
        CursorCase{"ExtendKeepsTheStart", {2, 3, 2, 3}, CursorStep::Right, true, {2, 3, 3, 3}},
        CursorCase{"ExtendToTheNextDay", {2, 3, 3, 3}, CursorStep::Right, true, {2, 3, 2, 4}},
        CursorCase{"ExtendDownALine", {2, 3, 3, 4}, CursorStep::Down, true, {2, 3, 5, 4}},
        CursorCase{"ExtendBackPastTheStart", {2, 3, 2, 3}, CursorStep::Left, true, {2, 3, 3, 2}}),
    [](const ::testing::TestParamInfo<CursorCase> &info) { return std::string(info.param.name); });

TEST(SelectionOnLine, TakesTheSameHalfDaysOfTheNewLine)
{
    EXPECT_EQ(SelectionOnLine({2, 3, 3, 7}, 0), (GridSelection{0, 3, 1, 7})) << "whole days";
    EXPECT_EQ(SelectionOnLine({3, 3, 3, 7}, 4), (GridSelection{9, 3, 9, 7})) << "afternoons";
    EXPECT_EQ(SelectionOnLine({3, 7, 2, 3}, 1), (GridSelection{3, 7, 2, 3})) << "dragged upwards";
    EXPECT_EQ(SelectionOnLine({1, 0, 4, 2}, 3), (GridSelection{6, 0, 7, 2})) << "several lines: both halves";
    EXPECT_EQ(SelectionOnLine({4, 2, 1, 0}, 3), (GridSelection{7, 2, 6, 0}));
}

// A selection and the status text expected for it.
struct SpanCase {
    const char *name;
    GridSelection selection;
    const char *expected;
};

class SpanText : public ::testing::TestWithParam<SpanCase> {};

// Monday 4 January 1999, two weeks; line 2 is a group heading.
TEST_P(SpanText, NamesWhoAndWhen)
{
    Planner planner = MakePlanner(4, 2);
    planner.nameLines[0].name = NameLine::fit(QStringLiteral("Ben Carter"), NameLine::NameWidth);
    planner.nameLines[1].name = NameLine::fit(QString(), NameLine::NameWidth);   // a heading: "(Sales)"
    EXPECT_EQ(SelectionSpanText(planner, CalendarOf(planner), GetParam().selection),
              QString::fromUtf8(GetParam().expected));
}

// A single row names am or pm for a single half-day, or ends with "mornings" when it spans days.
// Rows covering both halves give "am to pm". People are counted without the heading, so rows 0 to
// 7 give Ben plus two more, hence 3 people.
INSTANTIATE_TEST_SUITE_P(
    StatusBar, SpanText,
    ::testing::Values(SpanCase{"OneHalfDay", {1, 3, 1, 3}, "Ben Carter, Thu 7 Jan pm"},
                      SpanCase{"OneDay", {0, 3, 1, 3}, "Ben Carter, Thu 7 Jan am to pm"},
                      SpanCase{"SeveralDays", {1, 1, 0, 3}, "Ben Carter, Tue 5 Jan am to Thu 7 Jan pm"},
                      SpanCase{"MorningsOnly", {0, 1, 0, 8}, "Ben Carter, Tue 5 Jan to Thu 14 Jan, mornings"},
                      SpanCase{"APersonAndAHeading", {0, 0, 3, 4}, "Ben Carter, Mon 4 Jan am to Fri 8 Jan pm"},
                      SpanCase{"ThreePeople", {0, 0, 7, 4}, "3 people, Mon 4 Jan am to Fri 8 Jan pm"},
                      SpanCase{"TheHeadingAlone", {2, 0, 2, 0}, "(Sales), Mon 4 Jan am"},
                      SpanCase{"SpareRowsNameNobody", {7, 9, 9, 9}, "Person 4, Fri 15 Jan pm"},
                      SpanCase{"OnlySpareRows", {8, 0, 9, 0}, ""}),
    [](const ::testing::TestParamInfo<SpanCase> &info) { return std::string(info.param.name); });

TEST(SpanText, AddsTheYearsWhenTheSelectionCrossesNewYear)
{
    Planner planner = MakePlanner(1, 3);
    WeekCalendar calendar = CalendarOf(planner);
    // Column 8 of a planner starting Monday 29 December 2025 is Thursday 8 January 2026, so both
    // dates carry their years.
    calendar.plannerStart = QDate(2025, 12, 29);
    EXPECT_EQ(SelectionSpanText(planner, calendar, {0, 0, 1, 8}),
              QStringLiteral("Person 1, Mon 29 Dec 2025 am to Thu 8 Jan 2026 pm"));
}

class RepeatTest : public ::testing::Test {
protected:
    // Three lines (rows 0 to 5) over six weeks make 30 columns.
    Planner planner = MakePlanner(3, 6);   // 30 columns
    UndoBuffer undo;
};

TEST_F(RepeatTest, CopiesEveryWeekSkippingProtectedCellsAsOneUndoStep)
{
    planner.gridDataRows[0][1] = 'a';   // line 1 Tuesday am: a meeting
    planner.gridDataRows[2][1] = 'a';   // line 2 Tuesday am
    planner.gridDataRows[2][11] = CellCode::NotAvailable;   // week 3: line 2 not employed
    for (QByteArray &row : planner.gridDataRows)
        row[16] = CellCode::BankHoliday;   // week 4's Tuesday a bank holiday
    planner.gridDataRows[0][21] = 'B';     // week 5: line 1 on holiday (overwritten, as placing does)
    const QList<QByteArray> before = planner.gridDataRows;

    // Copies rows 0 to 2 of column 1 every week up to column 29, landing on columns 6, 11, 16, 21
    // and 26. Row 0 gets 4 copies, because 16 is a bank holiday and is kept. Row 2 gets 3, because
    // 11 is not available and 16 is kept. Row 1 is blank and copies nothing. That makes 7
    // half-days over rows 0 to 2 and columns 6 to 26, and the holiday B at column 21 is
    // overwritten.
    const RepeatResult result = RepeatSelection(planner, undo, {0, 1, 2, 1}, 1, 29);
    EXPECT_EQ(QByteArray(planner.gridDataRows[0]).replace(' ', '.'), ".a....a....a....*....a....a...");
    EXPECT_EQ(planner.gridDataRows[0].at(16), '*');
    EXPECT_EQ(planner.gridDataRows[2].at(11), '-');
    EXPECT_EQ(planner.gridDataRows[2].at(6), 'a');
    EXPECT_EQ(planner.gridDataRows[2].at(21), 'a');
    EXPECT_EQ(planner.gridDataRows[1], before[1]) << "the blank afternoon is not copied";
    EXPECT_EQ(result.halfDaysSet, 4 + 3);
    EXPECT_EQ(result.change.changed, CellRect::spanning(0, 6, 2, 26));

    ASSERT_TRUE(undo.canUndo());
    // Every copy was pushed as a single undo step.
    undo.Undo(planner);
    EXPECT_EQ(planner.gridDataRows, before) << "one undo takes every copy back";
    EXPECT_FALSE(undo.canUndo());
}

TEST_F(RepeatTest, EveryFourWeeksUpToAChosenDay)
{
    planner.gridDataRows[5].replace(0, 2, "CC");   // line 3: Monday and Tuesday afternoons
    // Every four weeks from column 0, the next copy starts at column 20. A last column of 20 keeps
    // its C but cuts column 21, so one half-day is set.
    const RepeatResult result = RepeatSelection(planner, undo, {5, 0, 5, 1}, 4, 20);
    EXPECT_EQ(planner.gridDataRows[5].mid(20, 2), "C ") << "cut at the last day";
    EXPECT_EQ(planner.gridDataRows[5].mid(0, 20), "CC" + QByteArray(18, ' '));
    EXPECT_EQ(result.halfDaysSet, 1);
}

TEST_F(RepeatTest, NothingToChangePushesNoUndo)
{
    // Each call sets nothing. Blank cells copy nothing, a two-week step from column 0 lands on
    // column 10 past the last column 9, and five weeks lies outside the 1 to 4 allowed. None of
    // the calls leaves an undo step.
    EXPECT_EQ(RepeatSelection(planner, undo, {0, 0, 1, 4}, 1, 29).halfDaysSet, 0) << "a blank selection";
    planner.gridDataRows[0][0] = 'D';
    EXPECT_EQ(RepeatSelection(planner, undo, {0, 0, 0, 0}, 2, 9).halfDaysSet, 0) << "no room before the last day";
    EXPECT_EQ(RepeatSelection(planner, undo, {0, 0, 0, 0}, 5, 29).halfDaysSet, 0) << "1 to 4 weeks only";
    EXPECT_FALSE(undo.canUndo());
}

TEST(LastColumnUpTo, WeekendsCountAsTheirFriday)
{
    WeekCalendar calendar;
    calendar.plannerStart = QDate(1999, 1, 4);
    // From Monday 4 January 1999, Wednesday 6 is column 2, and Sunday 10 falls back to Friday in
    // column 4. A date before the start gives -1, and a date past the planner is held at the last
    // column, 29.
    EXPECT_EQ(LastColumnUpTo(calendar, 30, QDate(1999, 1, 6)), 2);
    EXPECT_EQ(LastColumnUpTo(calendar, 30, QDate(1999, 1, 10)), 4);
    EXPECT_EQ(LastColumnUpTo(calendar, 30, QDate(1999, 1, 3)), -1);
    EXPECT_EQ(LastColumnUpTo(calendar, 30, QDate(2000, 1, 1)), 29);
}

} // namespace
