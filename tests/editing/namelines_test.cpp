// Adding, deleting and moving name lines with their rows and notes, and the
// move window's rows.

#include "movewindowrows.h"
#include "namelines.h"
#include "plannerfixture.h"

#include <gtest/gtest.h>

namespace yw {
namespace {

using test::MakePlanner;

// Rows of line k hold the digit of k in column 1, so a row shows its line.
Planner NumberedPlanner(int names, int weeks = 4)
{
    // Each name line owns two rows, morning then afternoon, so row r belongs to line r / 2. With 5
    // names there are 10 rows, and rows 4 and 5 both get '3'.
    Planner p = MakePlanner(names, weeks);
    for (int r = 0; r < p.gridDataRows.size(); ++r)
        p.gridDataRows[r][1] = char('1' + r / 2);
    return p;
}

// Joins the trimmed names with commas so that a whole order compares as one string.
QString NamesOf(const Planner &p)
{
    QStringList names;
    for (const NameLine &line : p.nameLines)
        names << line.name.trimmed();
    return names.join(QLatin1Char(','));
}

// Reads column 1 of every row in order, so a line added without digits shows as two spaces.
QByteArray LineDigits(const Planner &p)
{
    QByteArray out;
    for (const QByteArray &row : p.gridDataRows)
        out.append(row.at(1));
    return out;
}

void AddNote(Planner &p, int row, int column, const char *text)
{
    p.notes.append({row, column, QString::fromLatin1(text)});
}

// Inserting at index 3 puts the new line's rows at 6 and 7. Every note on row 6 or later moves
// down two rows, and earlier notes keep their row.
TEST(InsertNameLine, AfterLineThreeOfFiveMovesLaterRowsAndNotesAndTakesBankHolidays)
{
    Planner p = NumberedPlanner(5);
    // Only this one cell is set, yet both new rows come out with the bank holiday in column 3 and
    // blanks everywhere else, as the expected row below shows.
    p.gridDataRows[0][3] = CellCode::BankHoliday;   // line 1's morning marks the bank holiday
    AddNote(p, 7, 2, "line 4 pm");
    AddNote(p, 8, 2, "line 5 am");
    AddNote(p, 1, 4, "line 1 pm");

    const int at = InsertNameLine(p, 3, NameLine::make(QStringLiteral("Sales"), QStringLiteral("New"),
                                                       QStringLiteral("N"), QStringLiteral("1")));
    // The return value is the index the new line now has.
    EXPECT_EQ(at, 3);
    EXPECT_EQ(NamesOf(p), QStringLiteral("Person 1,Person 2,Person 3,New,Person 4,Person 5"));
    EXPECT_EQ(LineDigits(p), QByteArray("112233  4455"));
    QByteArray holiday(20, ' ');
    holiday[3] = CellCode::BankHoliday;
    EXPECT_EQ(p.gridDataRows[6], holiday);
    EXPECT_EQ(p.gridDataRows[7], p.gridDataRows[6]);
    ASSERT_EQ(p.notes.size(), 3);
    EXPECT_EQ(p.notes[0].row, 9);    // line 4's afternoon, now line 5
    EXPECT_EQ(p.notes[1].row, 10);   // line 5's morning, now line 6
    EXPECT_EQ(p.notes[2].row, 1);    // above the insertion: stays
}

TEST(InsertNameLine, IntoAnEmptyPlannerGivesBlankRowsWithoutBankHolidays)
{
    // With no rows there is nothing to take bank holidays from, and 3 weeks of 5 cells give rows
    // of 15 blanks.
    Planner p = MakePlanner(0, 3);
    EXPECT_EQ(InsertNameLine(p, 0, NameLine::make({}, QStringLiteral("First"), {}, QStringLiteral("1"))), 0);
    ASSERT_EQ(p.gridDataRows.size(), 2);
    EXPECT_EQ(p.gridDataRows[0], QByteArray(15, ' '));
    EXPECT_EQ(p.gridDataRows[1], QByteArray(15, ' '));
}

TEST(DeleteNameLine, RemovesTheLinesRowsAndNotesAndMovesTheRestUp)
{
    Planner p = NumberedPlanner(4);
    AddNote(p, 2, 0, "line 2");
    AddNote(p, 3, 1, "line 2 pm");
    AddNote(p, 6, 0, "line 4");
    AddNote(p, 0, 3, "line 1");
    ASSERT_TRUE(DeleteNameLine(p, 1));
    EXPECT_EQ(NamesOf(p), QStringLiteral("Person 1,Person 3,Person 4"));
    EXPECT_EQ(LineDigits(p), QByteArray("113344"));
    ASSERT_EQ(p.notes.size(), 2);
    EXPECT_EQ(p.notes[0].text, QStringLiteral("line 4"));
    EXPECT_EQ(p.notes[0].row, 4);
    EXPECT_EQ(p.notes[1].row, 0);
}

TEST(DeleteNameLine, TheOnlyLineLeavesAnEmptyPlannerAndAnIndexOutsideChangesNothing)
{
    Planner p = NumberedPlanner(1);
    AddNote(p, 1, 0, "gone");
    // Index 1 is past the only line and -1 is below zero; both return false and nothing changes.
    EXPECT_FALSE(DeleteNameLine(p, 1));
    EXPECT_FALSE(DeleteNameLine(p, -1));
    ASSERT_TRUE(DeleteNameLine(p, 0));
    EXPECT_EQ(p.nameCount(), 0);
    EXPECT_TRUE(p.gridDataRows.isEmpty());
    EXPECT_TRUE(p.notes.isEmpty());
}

struct MoveCase {
    const char *name;
    int from, to;
    const char *names;    // numbers of the lines afterwards
    const char *digits;   // the line digit of every row afterwards
};

class MoveNameLineTest : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveNameLineTest, CarriesTheRowsAndNotes)
{
    const MoveCase &c = GetParam();
    Planner p = NumberedPlanner(5);
    // Line k's note sits on its afternoon row 2k + 1, in column k, and its text is the number k +
    // 1. A note can therefore be matched to its line by the last character of the name.
    for (int k = 0; k < 5; ++k)
        AddNote(p, 2 * k + 1, k, QByteArray::number(k + 1).constData());
    ASSERT_TRUE(MoveNameLine(p, c.from, c.to));
    QString order;
    for (const NameLine &line : p.nameLines)
        order += line.name.trimmed().right(1);
    EXPECT_EQ(order, QString::fromLatin1(c.names));
    EXPECT_EQ(LineDigits(p), QByteArray(c.digits));
    // Each note still sits on the afternoon row of its own line.
    for (const Note &note : p.notes)
        EXPECT_EQ(p.nameLines[note.row / 2].name.trimmed().right(1), note.text) << "note " << qPrintable(note.text);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MoveNameLineTest,
    testing::Values(MoveCase{"FirstToThird", 0, 2, "23145", "2233114455"},
                    MoveCase{"LastToTop", 4, 0, "51234", "5511223344"},
                    MoveCase{"OneDown", 1, 2, "13245", "1133224455"},
                    MoveCase{"SecondToLast", 1, 4, "13452", "1133445522"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MoveNameLine, SamePlaceOrOutsideChangesNothing)
{
    Planner p = NumberedPlanner(3);
    const Planner before = p;
    EXPECT_FALSE(MoveNameLine(p, 1, 1));
    // With three lines, 3 is out of range and moving 1 to 1 is no move. Each call returns false,
    // and the planner still compares equal to the copy.
    EXPECT_FALSE(MoveNameLine(p, 0, 3));
    EXPECT_FALSE(MoveNameLine(p, -1, 0));
    EXPECT_EQ(p, before);
}

// Keeps only the name column of the five rows.
QStringList Names(const std::array<MoveRowText, 5> &rows)
{
    QStringList out;
    for (const MoveRowText &row : rows)
        out << row.name;
    return out;
}

TEST(MoveWindowRows, ShowTheLineBetweenItsWouldBeNeighbours)
{
    Planner p = MakePlanner(5, 1);
    const auto names = [](std::initializer_list<const char *> list) {
        QStringList out;
        for (const char *s : list)
            out << QString::fromLatin1(s);
        return out;
    };
    // The moved line sits in the middle row, with up to two neighbours on each side taken from the
    // order after the move. Moving 0 to 4 gives 2,3,4,5,1, so Person 4 and Person 5 are above it
    // and nothing is below.
    EXPECT_EQ(Names(MoveWindowRows(p, 2, 2)), names({"Person 1", "Person 2", "Person 3", "Person 4", "Person 5"}));
    EXPECT_EQ(Names(MoveWindowRows(p, 0, 0)), names({"", "", "Person 1", "Person 2", "Person 3"}));
    EXPECT_EQ(Names(MoveWindowRows(p, 0, 2)), names({"Person 2", "Person 3", "Person 1", "Person 4", "Person 5"}));
    EXPECT_EQ(Names(MoveWindowRows(p, 4, 0)), names({"", "", "Person 5", "Person 1", "Person 2"}));
    EXPECT_EQ(Names(MoveWindowRows(p, 0, 4)), names({"Person 4", "Person 5", "Person 1", "", ""}));

    Planner one = MakePlanner(1, 1);
    EXPECT_EQ(Names(MoveWindowRows(one, 0, 0)), names({"", "", "Person 1", "", ""}));
}

TEST(MoveWindowRows, GroupsAreEscapedAndHeadingsShowTheirGroup)
{
    Planner p = MakePlanner(1, 1);
    p.nameLines.append(NameLine::make(QStringLiteral("R& D"), {}, {}, QStringLiteral("5")));
    const auto rows = MoveWindowRows(p, 1, 1);
    // The group's ampersand is doubled, the escape Qt labels use for a literal ampersand. The name
    // column shows the group in brackets without escaping.
    EXPECT_EQ(rows[2].group, QStringLiteral("R&& D"));
    EXPECT_EQ(rows[2].name, QStringLiteral("(R& D)"));
    EXPECT_EQ(rows[1].initials, QStringLiteral("P1"));
}

TEST(SteppedTarget, StopsAtBothEnds)
{
    // The result stays between 0 and the third argument minus one. Stepping up from 0, down from 4
    // of 5, or anywhere with a single line stays put.
    EXPECT_EQ(SteppedTarget(0, -1, 5), 0);
    EXPECT_EQ(SteppedTarget(4, +1, 5), 4);
    EXPECT_EQ(SteppedTarget(2, +1, 5), 3);
    EXPECT_EQ(SteppedTarget(0, +1, 1), 0);
}

} // namespace
} // namespace yw
