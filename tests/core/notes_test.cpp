/*
 * Tests the planner's note list, which is ordered by column and then row, each note sitting on one
 * grid row and column. DeleteNote and FindNote act on the first note of a cell. InsertNote places
 * a note after every note that sorts before or level with it. AdjustNotes renumbers note rows when
 * a name line of two grid rows is inserted ('A'), deleted ('D') or moved ('M'), then reorders the
 * list. Each note's text records its starting cell, so the reordering can be checked.
 */
#include "notes.h"

#include <gtest/gtest.h>

using namespace yw;

namespace {

// (column, row) pairs in list order; the text records where a note started.
struct Cell {
    int column;
    int row;
    bool operator==(const Cell &) const = default;
};

// Note is built as row, column, text, the reverse of Cell's order; the text is 'column/row' at
// creation.
Planner WithNotes(std::initializer_list<Cell> cells)
{
    Planner p;
    for (const Cell &c : cells)
        p.notes.append({c.row, c.column, QStringLiteral("%1/%2").arg(c.column).arg(c.row)});
    return p;
}

// Reads back (column, row) pairs in list order so they can be compared with Cell lists.
std::vector<Cell> Cells(const Planner &p)
{
    std::vector<Cell> out;
    for (const Note &n : p.notes)
        out.push_back({n.column, n.row});
    return out;
}

QStringList Texts(const Planner &p)
{
    QStringList out;
    for (const Note &n : p.notes)
        out.append(n.text);
    return out;
}

TEST(DeleteNote, RemovesOnlyTheFirstNoteOnTheCell)
{
    Planner p = WithNotes({{0, 1}, {2, 3}, {2, 3}, {4, 0}});
    // DeleteNote takes the row before the column, so this removes one of the two notes on column
    // 2, row 3.
    EXPECT_TRUE(DeleteNote(p, 3, 2));
    EXPECT_EQ(Cells(p), (std::vector<Cell>{{0, 1}, {2, 3}, {4, 0}}));
    // Column 3, row 2 holds no note, so nothing is removed and false is returned.
    EXPECT_FALSE(DeleteNote(p, 2, 3));
    EXPECT_EQ(p.notes.size(), 3);
}

TEST(AdjustNotes, InsertMovesRowsFromTheNewLineDownByTwo)
{
    Planner p = WithNotes({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {3, 5}});
    EXPECT_EQ(AdjustNotes(p, 'A', 0, 1), 0);
    EXPECT_EQ(Cells(p), (std::vector<Cell>{{0, 0}, {0, 1}, {0, 4}, {0, 5}, {3, 7}}));
}

TEST(AdjustNotes, DeleteRemovesTheLinesNotesAndClosesUp)
{
    Planner p = WithNotes({{0, 1}, {0, 2}, {0, 4}, {1, 3}, {1, 5}, {2, 2}});
    EXPECT_EQ(AdjustNotes(p, 'D', 1, 0), 3);
    EXPECT_EQ(Cells(p), (std::vector<Cell>{{0, 1}, {0, 2}, {1, 3}}));
    EXPECT_EQ(Texts(p), (QStringList{"0/1", "0/4", "1/5"}));
}

TEST(AdjustNotes, MovingTheFirstOfThreeLinesToTheEndReordersTheNotes)
{
    Planner p = WithNotes({{0, 0}, {0, 2}, {0, 4}, {1, 1}, {1, 3}, {2, 5}});
    EXPECT_EQ(AdjustNotes(p, 'M', 0, 2), 0);
    EXPECT_EQ(Cells(p), (std::vector<Cell>{{0, 0}, {0, 2}, {0, 4}, {1, 1}, {1, 5}, {2, 3}}));
    EXPECT_EQ(Texts(p), (QStringList{"0/2", "0/4", "0/0", "1/3", "1/1", "2/5"}));
}

TEST(AdjustNotes, MovingTheLastLineToTheTopPutsItsNotesFirstInEachColumn)
{
    Planner p = WithNotes({{0, 0}, {0, 3}, {0, 5}, {1, 4}, {4, 1}});
    AdjustNotes(p, 'M', 2, 0);
    EXPECT_EQ(Cells(p), (std::vector<Cell>{{0, 1}, {0, 2}, {0, 5}, {1, 0}, {4, 3}}));
    EXPECT_EQ(Texts(p), (QStringList{"0/5", "0/0", "0/3", "1/4", "4/1"}));
}

TEST(AdjustNotes, MovingOneLineDownLeavesLinesOutsideTheRangeAlone)
{
    Planner p = WithNotes({{0, 0}, {0, 2}, {0, 5}, {0, 6}, {0, 8}});
    AdjustNotes(p, 'M', 1, 2);
    EXPECT_EQ(Cells(p), (std::vector<Cell>{{0, 0}, {0, 3}, {0, 4}, {0, 6}, {0, 8}}));
    EXPECT_EQ(Texts(p), (QStringList{"0/0", "0/5", "0/2", "0/6", "0/8"}));
}

TEST(AdjustNotes, MoveInPlaceAndUnknownModeChangeNothing)
{
    const Planner before = WithNotes({{0, 0}, {0, 3}, {2, 1}});
    Planner p = before;
    // A move onto its own line, or an unknown mode, leaves the list unchanged; the unknown mode
    // returns 0.
    AdjustNotes(p, 'M', 1, 1);
    EXPECT_EQ(p.notes, before.notes);
    EXPECT_EQ(AdjustNotes(p, 'Q', 0, 0), 0);
    EXPECT_EQ(p.notes, before.notes);
}

// A new note goes after the last note sorting before or level with it.
struct InsertCase {
    const char *name;
    std::vector<Cell> before;
    Cell added;
    qsizetype at;
};

// Lets gtest print a case by its name.
void PrintTo(const InsertCase &c, std::ostream *os)
{
    *os << c.name;
}


class InsertNoteTest : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertNoteTest, KeepsTheOrderOfColumnThenRow)
{
    const InsertCase &c = GetParam();
    Planner p;
    for (const Cell &cell : c.before)
        p.notes.append({cell.row, cell.column, QStringLiteral("old")});
    // InsertNote returns the index where the note went, and the expected list is the old list with
    // the cell inserted there.
    EXPECT_EQ(InsertNote(p, {c.added.row, c.added.column, QStringLiteral("new")}), c.at);
    EXPECT_EQ(p.notes.at(c.at).text, QStringLiteral("new"));
    std::vector<Cell> expected = c.before;
    expected.insert(expected.begin() + c.at, c.added);
    EXPECT_EQ(Cells(p), expected);
}

// Column 3, row 1 sorts before 3/4 and goes first; a note on an existing cell goes after the note
// already there.
INSTANTIATE_TEST_SUITE_P(
    Notes, InsertNoteTest,
    ::testing::Values(
        InsertCase{"BetweenTwoRowsOfOneColumn", {{3, 4}, {3, 8}, {5, 0}}, {3, 6}, 1},
        InsertCase{"IntoAnEmptyList", {}, {2, 2}, 0},
        InsertCase{"BeforeEveryNote", {{3, 4}, {5, 0}}, {1, 9}, 0},
        InsertCase{"AfterEveryNote", {{3, 4}, {5, 0}}, {7, 0}, 2},
        InsertCase{"EarlierRowOfTheFirstColumn", {{3, 4}, {3, 8}}, {3, 1}, 0},
        InsertCase{"AfterANoteOnTheSameCell", {{3, 4}, {3, 8}}, {3, 4}, 1}),
    [](const ::testing::TestParamInfo<InsertCase> &info) { return std::string(info.param.name); });

TEST(FindNote, FindsTheFirstNoteOfTheCellOnly)
{
    const Planner p = WithNotes({{0, 1}, {2, 3}, {2, 3}});
    // FindNote also takes the row before the column: column 2, row 3 is found at index 1, the
    // first of the two notes there.
    EXPECT_EQ(FindNote(p, 3, 2), 1);
    EXPECT_EQ(FindNote(p, 2, 3), -1);
}

} // namespace
