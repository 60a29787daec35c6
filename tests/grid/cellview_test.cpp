/*
 * Tests the texts the planner grid shows for a cell. CellDescription names a symbol code and
 * appends the cell's notes, and LabelMenuCaption names a coloured label. IsShadedWeek picks
 * alternate weeks. CellToolTip turns pointer positions into tooltip text only when the cell under
 * the pointer changes. All of them read one small planner made by MakePlanner.
 */
#include "cellview.h"

#include <gtest/gtest.h>

using namespace yw;

namespace {

Planner MakePlanner()
{
    Planner planner;
    planner.weekCount = 2;
    planner.nameLines = {NameLine::make(QStringLiteral("Sales"), QStringLiteral("Ann"), QStringLiteral("AA"),
                                        QStringLiteral("1"))};
    // Two weeks of five days give ten columns per row; rows 0 and 1 belong to the one name.
    planner.gridDataRows = {QByteArray("B  q 3    "), QByteArray("          ")};
    planner.meetings = {{'a', QStringLiteral("Board")}};
    ResetLabelDescriptions(planner);
    planner.colouredLabels[3] = QStringLiteral("Audit");
    // Notes carry row, column and text; the CRLF note reads back as "Flight/at 9", its line break
    // turned into a slash.
    planner.notes = {{0, 0, QStringLiteral("Flight\r\nat 9")}, {1, 2, QStringLiteral("Call")}};
    return planner;
}

struct DescriptionCase {
    int row;
    int column;
    char code;
    const char *expected;
};

class Description : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(Description, NamesTheCodeAndAppendsTheNote)
{
    const DescriptionCase &c = GetParam();
    EXPECT_EQ(CellDescription(MakePlanner(), c.row, c.column, c.code), QString::fromLatin1(c.expected));
}

// The code is passed apart from the grid data: at row 0, column 3 the data holds 'q', yet passing
// 'a' gives the meeting name, so row and column only choose the notes.
INSTANTIATE_TEST_SUITE_P(
    Cells, Description,
    ::testing::Values(DescriptionCase{0, 0, 'B', "Holiday approved (Note : Flight/at 9)"},
                      DescriptionCase{0, 3, 'q', "(No description for this symbol)"},   // meeting gone
                      DescriptionCase{0, 3, 'a', "Board"},
                      DescriptionCase{0, 5, '3', "Audit"},
                      DescriptionCase{0, 5, '4', "(Unused)"},
                      DescriptionCase{1, 1, ' ', "(Empty cell)"},
                      DescriptionCase{1, 2, ' ', "(Empty cell) (Note : Call)"},
                      DescriptionCase{1, 4, '-', "Employee not available on this date."},
                      DescriptionCase{1, 4, '*', "Bank holiday"},
                      DescriptionCase{1, 4, 'Z', "(No description for this symbol)"}));

TEST(CellDescription, JoinsSeveralNotesOfOneCell)
{
    Planner planner = MakePlanner();
    planner.notes.append({0, 0, QStringLiteral("again")});
    // Several notes on one cell are joined with nothing between them.
    EXPECT_EQ(CellDescription(planner, 0, 0, 'B'), QStringLiteral("Holiday approved (Note : Flight/at 9again)"));
}

TEST(LabelMenuCaption, UnusedLabelShowsItsColourName)
{
    const Planner planner = MakePlanner();
    // An unused label's menu caption is its colour name in brackets, whereas its description reads
    // "(Unused)".
    EXPECT_EQ(LabelMenuCaption(planner, 0), QStringLiteral("(Red)"));
    EXPECT_EQ(LabelMenuCaption(planner, 9), QStringLiteral("(Dark green)"));
    EXPECT_EQ(LabelMenuCaption(planner, 3), QStringLiteral("Audit"));
}

TEST(IsShadedWeek, OddWeeksAreShaded)
{
    // Columns 0 to 4 are week 0 and 5 to 9 week 1: a column is shaded when column / 5 is odd.
    for (int column : {0, 4, 10, 14})
        EXPECT_FALSE(IsShadedWeek(column)) << column;
    for (int column : {5, 9, 15})
        EXPECT_TRUE(IsShadedWeek(column)) << column;
}

class ToolTip : public ::testing::Test {
protected:
    Planner planner = MakePlanner();
    CellToolTip tip;
    // One name: rows 0 and 1, then two spare rows.
    CellToolTip::View view{0, 0, 4, 10, true};
};

TEST_F(ToolTip, DescribesTheCellUnderThePointerOnceUntilItMoves)
{
    // Pixel (65, 2) is column 3, row 0, where the grid holds 'q'. An unchanged cell returns
    // nullopt, meaning the tooltip stays as it is. An empty string means show none, as for an
    // empty cell without a note or a point past column 9.
    EXPECT_EQ(tip.pointerMoved(planner, view, 65, 2), std::optional<QString>(QStringLiteral("(No description for this symbol)")));
    EXPECT_EQ(tip.pointerMoved(planner, view, 70, 8), std::nullopt);   // same cell
    EXPECT_EQ(tip.pointerMoved(planner, view, 25, 2), std::optional<QString>(QString()));   // empty, no note
    EXPECT_EQ(tip.pointerMoved(planner, view, 45, 14), std::optional<QString>(QStringLiteral("(Empty cell) (Note : Call)")));
    EXPECT_EQ(tip.pointerMoved(planner, view, 500, 2), std::optional<QString>(QString()));   // past the last column
}

TEST_F(ToolTip, SpareRowsReadAsTheLastAfternoonOrEmpty)
{
    // Row 3, the second spare row, is taken as row 1 (the last afternoon).
    EXPECT_EQ(tip.pointerMoved(planner, view, 45, 3 * 12 + 1), std::optional<QString>(QStringLiteral("(Empty cell) (Note : Call)")));
    // Row 2, the first spare row, holds no planner data.
    EXPECT_EQ(tip.pointerMoved(planner, view, 45, 2 * 12 + 1), std::optional<QString>(QString()));
}

} // namespace
