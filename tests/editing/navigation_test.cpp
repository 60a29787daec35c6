/*
 * Checks the grid's scrolling rules and the keyboard moves built on them, for a planner with two
 * rows per name and five columns per week. MoveTargetOf turns a Move and the current GridView into
 * a target whose unset parts keep the view's values. SynchroniseScroll then snaps that request to
 * a week start and a morning row, clamps it to the grid and pulls the current line back into view.
 * Land chains the two in that order, so the tests see the view a key press would leave behind.
 */
#include "navigation.h"

#include <gtest/gtest.h>

using namespace yw;

namespace {

// 50 names with 10 in view, 30 weeks, today in week 12.
constexpr GridLayout Fifty{50, 10, 30, 12};

// Applies a move as the window does: the current line first, then the
// scroll position and its synchronisation.
GridView Land(const GridLayout &layout, const GridView &view, const MoveTarget &target)
{
    // The saved fields carry the view from before the move. SynchroniseScroll compares the request
    // against them to tell which way the view went, and that decides the rounding.
    const ScrollRequest request{.leftCol = target.leftCol.value_or(view.leftCol),
                                .topRow = target.topRow.value_or(view.topRow),
                                .savedLeftCol = view.leftCol,
                                .savedTopRow = view.topRow,
                                .sideTopRow = view.sideTopRow,
                                .currentRow = target.currentRow.value_or(view.currentRow)};
    const std::optional<ScrollResult> r = SynchroniseScroll(layout, request);
    // A failed synchronisation, as with no names, leaves the view as it was.
    if (!r)
        return view;
    // GridView's fields are topRow, leftCol, sideTopRow and currentRow in that order, which every
    // brace list in these tests relies on.
    return {r->topRow, r->leftCol, r->sideTopRow, r->currentRow};
}

GridView Moved(Move move, const GridView &view, const GridLayout &layout = Fifty)
{
    return Land(layout, view, MoveTargetOf(move, layout, view));
}

void ExpectView(const GridView &actual, const GridView &expected)
{
    EXPECT_EQ(actual.topRow, expected.topRow);
    EXPECT_EQ(actual.leftCol, expected.leftCol);
    EXPECT_EQ(actual.sideTopRow, expected.sideTopRow);
    EXPECT_EQ(actual.currentRow, expected.currentRow);
}

TEST(SynchroniseScroll, LandsOnWholeWeeksAndMorningRows)
{
    // Columns round to a multiple of five in the direction of travel. 13 after 5 goes right to 15,
    // 9 after 10 goes left to 5, and an unchanged 12 drops to its week start 10. Rows round to an
    // even row the same way, so 5 after 4 becomes 6.
    struct Case { int leftCol, savedLeftCol, topRow, savedTopRow, landedCol, landedRow; } cases[] = {
        {13, 5, 0, 0, 15, 0},   // thumb dragged right
        {9, 10, 0, 0, 5, 0},    // one click left
        {6, 5, 0, 0, 10, 0},
        {12, 15, 0, 0, 10, 0},  // dragged left into a week: its start, not the week before
        {7, 10, 0, 0, 5, 0},
        {2, 10, 0, 0, 0, 0},
        {12, 12, 0, 0, 10, 0},  // put back where it was (resize)
        {0, 0, 5, 4, 0, 6},     // one row down
        {0, 0, 3, 4, 0, 2},     // one row up
        {0, 0, 1, 2, 0, 0},
        {0, 0, 200, 0, 0, 80},  // past the end: the last line at the bottom
        {149, 0, 0, 0, 145, 0},
    };
    for (const Case &c : cases) {
        const auto r = SynchroniseScroll(Fifty, {.leftCol = c.leftCol, .topRow = c.topRow,
                                                 .savedLeftCol = c.savedLeftCol, .savedTopRow = c.savedTopRow});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->leftCol, c.landedCol) << c.leftCol << " from " << c.savedLeftCol;
        // The week is the landed column over five, and the side-panel line is the landed row over
        // two.
        EXPECT_EQ(r->topWeek, c.landedCol / 5);
        EXPECT_EQ(r->topRow, c.landedRow) << c.topRow << " from " << c.savedTopRow;
        EXPECT_EQ(r->sideTopRow, c.landedRow / 2);
    }
}

TEST(SynchroniseScroll, KeepsWithinWhatTheGridAllows)
{
    // The limits cap the result and are themselves rounded down: 128 allows only week start 125,
    // and 75 allows only the morning row 74.
    const auto r = SynchroniseScroll(Fifty, {.leftCol = 140, .topRow = 77, .savedTopRow = 70,
                                             .maxLeftCol = 128, .maxTopRow = 75});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->leftCol, 125);
    EXPECT_EQ(r->topRow, 74);
}

TEST(SynchroniseScroll, DragsTheCurrentLineAlongAndAsksForTheHighlight)
{
    struct Case { int topRow, sideTopBefore, current, expectedCurrent; bool highlight; } cases[] = {
        {4, 0, 0, 2, true},      // the view moved down past the current line
        {2, 6, 15, 10, true},    // the view moved up past it
        {4, 0, 5, 5, true},      // still in view
        {12, 6, 8, 8, false},    // nothing moved
    };
    for (const Case &c : cases) {
        const auto r = SynchroniseScroll(Fifty, {.topRow = c.topRow, .savedTopRow = 2 * c.sideTopBefore,
                                                 .sideTopRow = c.sideTopBefore, .currentRow = c.current});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->currentRow, c.expectedCurrent) << c.topRow;
        EXPECT_EQ(r->highlight, c.highlight) << c.topRow;
    }
}

TEST(SynchroniseScroll, NothingWithoutNames)
{
    // Without names there is nothing to land on, so the result is empty.
    EXPECT_FALSE(SynchroniseScroll({0, 10, 30, 0}, {.leftCol = 13}));
}

TEST(Navigation, PageDownKeepsOneLineInSightAndPageUpGoesBackAFullView)
{
    const GridView down = Moved(Move::PageDown, {});
    ExpectView(down, {18, 0, 9, 9});
    ExpectView(Moved(Move::PageUp, down), {0, 0, 0, 9});
    // Near the end, the page is cut at side row 40, the last full view. Paging down from there, or
    // up from the top, yields an empty target.
    ExpectView(Moved(Move::PageDown, {76, 0, 38, 38}), {80, 0, 40, 40});
    EXPECT_TRUE(MoveTargetOf(Move::PageDown, Fifty, {80, 0, 40, 45}).isEmpty());
    EXPECT_TRUE(MoveTargetOf(Move::PageUp, Fifty, {0, 0, 0, 3}).isEmpty());
    // One line in view still pages.
    ExpectView(Moved(Move::PageDown, {}, {50, 1, 30, 0}), {2, 0, 1, 1});
}

TEST(Navigation, ShiftDownMovesTheViewAndDragsTheCurrentLineOffTheTop)
{
    GridView view{0, 0, 0, 0};
    view = Moved(Move::ViewDown, view);
    ExpectView(view, {2, 0, 1, 1});
    view.currentRow = 5;
    view = Moved(Move::ViewDown, view);
    ExpectView(view, {4, 0, 2, 5});
    view = Moved(Move::ViewUp, view);
    ExpectView(view, {2, 0, 1, 5});
    // There is no target above the first line, or below the last full view at side row 40.
    EXPECT_TRUE(MoveTargetOf(Move::ViewUp, Fifty, {0, 0, 0, 0}).isEmpty());
    EXPECT_TRUE(MoveTargetOf(Move::ViewDown, Fifty, {80, 0, 40, 40}).isEmpty());
}

TEST(Navigation, UpAndDownMoveTheCurrentLineAndScrollAtTheEdges)
{
    struct Case { GridView from; Move move; GridView to; } cases[] = {
        {{0, 0, 0, 3}, Move::LineDown, {0, 0, 0, 4}},
        {{0, 0, 0, 9}, Move::LineDown, {2, 0, 1, 10}},
        {{2, 0, 1, 1}, Move::LineUp, {0, 0, 0, 0}},
        {{0, 0, 0, 0}, Move::LineUp, {0, 0, 0, 0}},
        {{80, 0, 40, 49}, Move::LineDown, {80, 0, 40, 49}},
    };
    for (const Case &c : cases)
        ExpectView(Moved(c.move, c.from), c.to);
}

TEST(Navigation, EndShowsTheLastNamesOnlyWhenTheyDoNotAllFit)
{
    ExpectView(Moved(Move::EndKey, {0, 0, 0, 0}), {80, 0, 40, 40});
    ExpectView(Moved(Move::LastName, {0, 0, 0, 4}), {80, 0, 40, 40});
    // With all 5 names fitting in a view of 10, or with no names, there is no target.
    const GridLayout few{5, 10, 30, 12};
    EXPECT_TRUE(MoveTargetOf(Move::EndKey, few, {}).isEmpty());
    EXPECT_TRUE(MoveTargetOf(Move::EndKey, {0, 10, 30, 12}, {}).isEmpty());
}

TEST(Navigation, HomeKeyAndHomePositionShowTheFirstNameAndTheCurrentWeek)
{
    const GridView views[] = {{0, 0, 0, 0}, {40, 95, 20, 25}, {80, 145, 40, 49}};
    for (const GridView &v : views) {
        const GridView home = Moved(Move::HomeKey, v);
        ExpectView(home, {0, 60, 0, std::min(v.currentRow, 9)});
        ExpectView(Moved(Move::HomePosition, v), home);
    }
}

TEST(Navigation, WeekAndMonthMovesStayInsideThePlanner)
{
    // A week move is five columns and a month is twenty. Month moves forwards from 125 and 130
    // both stop at the last week start, 145. There is no target from 135 by a month, from 145 by a
    // week, from 4 back by a week, or from 15 back by a month.
    struct Case { Move move; int from; std::optional<int> to; } cases[] = {
        {Move::WeekForwards, 0, 5}, {Move::WeekForwards, 140, 145}, {Move::WeekForwards, 145, std::nullopt},
        {Move::WeekBackwards, 5, 0}, {Move::WeekBackwards, 4, std::nullopt},
        {Move::MonthForwards, 0, 20}, {Move::MonthForwards, 125, 145}, {Move::MonthForwards, 130, 145},
        {Move::MonthForwards, 135, std::nullopt},
        {Move::MonthBackwards, 20, 0}, {Move::MonthBackwards, 15, std::nullopt},
        {Move::StartDate, 75, 0}, {Move::EndDate, 0, 145},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MoveTargetOf(c.move, Fifty, {0, c.from, 0, 0}).leftCol, c.to) << int(c.move) << " " << c.from;
}

TEST(Navigation, CurrentDateShowsTheLastWeekOfAPlannerThatHasEnded)
{
    struct Case { int currentWeek; std::optional<int> leftCol; } cases[] = {
        {12, 60}, {0, 0}, {30, 145}, {99, 145}, {-3, 0},
    };
    // The column is today's week times five, kept between 0 and the last week start 145. So weeks
    // 30 and 99 of a 30-week planner show the last week, and week -3 shows the first.
    for (const Case &c : cases)
        EXPECT_EQ(MoveTargetOf(Move::CurrentDate, {50, 10, 30, c.currentWeek}, {}).leftCol, c.leftCol);
    // Without names there is no target, even with a week inside the planner.
    EXPECT_TRUE(MoveTargetOf(Move::CurrentDate, {0, 10, 30, 12}, {}).isEmpty());
}

} // namespace
