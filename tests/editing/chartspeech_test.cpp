// What a screen reader hears of the wall chart: the words of cells, rows and columns.

#include "chartspeech.h"
#include "plannerfixture.h"

#include <gtest/gtest.h>

using namespace yw;
using namespace yw::test;

namespace {

// Two people and a group heading over two weeks from Monday 10 January 2022.
class ChartSpeechTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        planner = MakePlanner(3, 2);
        planner.nameLines[0].name = QStringLiteral("Helen Carter    ");
        planner.nameLines[2].name = QString();
        planner.nameLines[2].group = QStringLiteral("Finance   ");
        ResetLabelDescriptions(planner);
        // Label 3 is set after ResetLabelDescriptions, so the cell code '3' speaks as Stocktake.
        planner.colouredLabels[3] = QStringLiteral("Stocktake");
        planner.meetings.append(Meeting{'b', QStringLiteral("Board meeting")});
        calendar.plannerStart = QDate(2022, 1, 10);
        calendar.weekCount = 2;
    }

    // Even rows are the morning and odd rows the afternoon of line row / 2.
    void put(int row, int column, char code) { planner.gridDataRows[row][column] = code; }

    Planner planner;
    WeekCalendar calendar;
};

// One parameter row holds a cell, its code, an optional note and the sentence expected.
struct SpokenCell {
    const char *name;
    int row;
    int column;
    char code;
    const char *note;   // nullptr: none
    const char *spoken;
};

class CellWords : public ChartSpeechTest, public ::testing::WithParamInterface<SpokenCell> {};

TEST_P(CellWords, SayPersonDayHalfAndWhatIsThere)
{
    const SpokenCell &c = GetParam();
    put(c.row, c.column, c.code);
    if (c.note)
        planner.notes.append(Note{c.row, c.column, QString::fromUtf8(c.note)});
    // Columns skip weekends, so column 5 is Monday 17 January, the first day after column 4's
    // Friday 14.
    EXPECT_EQ(CellSpeech(planner, calendar, c.row, c.column), QString::fromUtf8(c.spoken));
}

INSTANTIATE_TEST_SUITE_P(
    ChartSpeech, CellWords,
    ::testing::Values(
        SpokenCell{"HolidayWithNote", 1, 4, 'B', "Dentist at 9",
                   "Helen Carter, Friday 14 January afternoon, Holiday approved, note: Dentist at 9"},
        SpokenCell{"EmptyMorning", 0, 0, ' ', nullptr, "Helen Carter, Monday 10 January morning, empty"},
        SpokenCell{"EmptyWithNote", 2, 5, ' ', "Call back", "Person 2, Monday 17 January morning, empty, note: Call back"},
        SpokenCell{"NotEmployed", 3, 9, '-', nullptr, "Person 2, Friday 21 January afternoon, not available"},
        SpokenCell{"BankHoliday", 4, 2, '*', nullptr, "Group Finance, Wednesday 12 January morning, Bank holiday"},
        SpokenCell{"Label", 0, 1, '3', nullptr, "Helen Carter, Tuesday 11 January morning, Stocktake"},
        SpokenCell{"Meeting", 1, 3, 'b', nullptr, "Helen Carter, Thursday 13 January afternoon, Board meeting"},
        SpokenCell{"NoteOfLines", 0, 0, 'H', "Flu\r\n\r\nBack Monday",
                   "Helen Carter, Monday 10 January morning, Sick leave, note: Flu, Back Monday"}),
    [](const ::testing::TestParamInfo<SpokenCell> &info) { return std::string(info.param.name); });

TEST_F(ChartSpeechTest, SeveralNotesOnOneCellAreAllSaid)
{
    planner.notes.append(Note{0, 0, QStringLiteral("First")});
    planner.notes.append(Note{0, 0, QStringLiteral("Second")});
    // Notes on one cell are joined with "; ". The code passed in stands for the cell content.
    EXPECT_EQ(CellContentSpeech(planner, 0, 0, ' '), QStringLiteral("empty, note: First; Second"));
}

TEST_F(ChartSpeechTest, NothingIsSaidOutsideThePlanner)
{
    // Row 6 and column 10 are the first positions past each far edge, and -1 checks the near side.
    for (const auto &[row, column] : {std::pair{-1, 0}, std::pair{6, 0}, std::pair{0, -1}, std::pair{0, 10}})
        EXPECT_TRUE(CellSpeech(planner, calendar, row, column).isEmpty()) << row << ',' << column;
    EXPECT_TRUE(RowHeaderSpeech(planner, 6).isEmpty());
    EXPECT_TRUE(NameLineSpeech(planner, 3).isEmpty());
}

TEST_F(ChartSpeechTest, HeadersNameTheHalfDayRowAndTheDayWithItsYear)
{
    EXPECT_EQ(RowHeaderSpeech(planner, 0), QStringLiteral("Helen Carter, morning"));
    EXPECT_EQ(RowHeaderSpeech(planner, 5), QStringLiteral("Group Finance, afternoon"));
    // Column headers add the year, which cell speech leaves out.
    EXPECT_EQ(ColumnHeaderSpeech(calendar, 4), QStringLiteral("Friday 14 January 2022"));
    EXPECT_EQ(ColumnHeaderSpeech(calendar, 5), QStringLiteral("Monday 17 January 2022"));
}

TEST_F(ChartSpeechTest, AColumnAcrossTheYearEndSaysTheNewYear)
{
    // From Monday 27 December 2021, column 4 is Friday 31 December and column 5 skips the weekend
    // into 2022, so each header carries its own year.
    calendar.plannerStart = QDate(2021, 12, 27);
    EXPECT_EQ(ColumnHeaderSpeech(calendar, 4), QStringLiteral("Friday 31 December 2021"));
    EXPECT_EQ(ColumnHeaderSpeech(calendar, 5), QStringLiteral("Monday 3 January 2022"));
}

} // namespace
