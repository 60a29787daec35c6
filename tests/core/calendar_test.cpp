/*
 * Tests the working-day calendar of a planner. It covers turning dates into 1-based day positions
 * and 0-based grid columns, writing '-' unavailable marks into a name line's two grid rows, naming
 * a cell's day and half, and building the week list from a start date and today. The fixtures are
 * a four-week planner whose grid has two rows per name line and five cells per week, one for each
 * weekday. A weekend start moves on to the next Monday, and a weekend finish moves back to the
 * Friday before. BuildWeekCalendar can rewrite the planner's start text, and it shows message 13
 * on each build whose current week lies past the planner's last week.
 */
#include "calendar.h"
#include "fixedclock.h"
#include "scriptedfilechooser.h"
#include "scriptedmessenger.h"

#include <gtest/gtest.h>

using namespace yw;

namespace {

// A planner of four weeks from Monday 4 January 1999 (its end: Friday 29 January).
const QDate Start(1999, 1, 4);
const QDate End(1999, 1, 29);

// Takes the day first, with month and year defaulting to January 1999, so D(9) is the Saturday of
// the first week.
QDate D(int day, int month = 1, int year = 1999) { return QDate(year, month, day); }

// Sets only the start and the week count; with four weeks the planner ends on End, the Friday 25
// days after Start.
WeekCalendar FourWeeks()
{
    WeekCalendar c;
    c.plannerStart = Start;
    c.weekCount = 4;
    return c;
}

// Each name line gets two grid rows of five blank cells per week, so four weeks give 20 columns.
// startDate is the same Monday as Start, in yyyyMMdd text.
Planner PlannerWith(QList<NameLine> lines, int weeks = 4)
{
    Planner p;
    p.startDate = QStringLiteral("19990104");
    p.weekCount = weeks;
    p.nameLines = lines;
    for (int i = 0; i < 2 * lines.size(); ++i)
        p.gridDataRows.append(QByteArray(5 * weeks, ' '));
    return p;
}

// Only the start and finish texts vary, in dd/MM/yyyy form; an empty text leaves that end unmarked
// in these tests.
NameLine Person(const QString &start, const QString &finish = {})
{
    return NameLine::make(QStringLiteral("Sales"), QStringLiteral("Jo"), QStringLiteral("JO"),
                          QStringLiteral("1"), start, finish);
}

// One date with its expected start and finish positions, counting working days from 1 on the first
// Monday.
struct PositionCase {
    QDate date;
    int startPosition;
    int finishPosition;
};

class DayPositions : public testing::TestWithParam<PositionCase> {};

TEST_P(DayPositions, FollowTheWorkingDayRules)
{
    const PositionCase &c = GetParam();
    // A start on or before the first day gives -1, and a start after the planner gives 21, one
    // past the last day. A finish before the planner gives 0, and a finish after the last day
    // gives -1.
    EXPECT_EQ(DayPositionOfStart(c.date, Start, End), c.startPosition) << c.date.toString().toStdString();
    EXPECT_EQ(DayPositionOfFinish(c.date, Start, End), c.finishPosition) << c.date.toString().toStdString();
}

// Worked case, Saturday the 9th: the next working day is Monday the 11th, position 6 (five days in
// week one, then 1), while the Friday before is position 5.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DayPositions,
    testing::Values(PositionCase{QDate(), -1, -1},          // blank
                    PositionCase{D(31, 12, 1998), -1, 0},   // before the planner
                    PositionCase{D(4), -1, 1},              // the first Monday
                    PositionCase{D(6), 3, 3},               // a Wednesday
                    PositionCase{D(9), 6, 5},               // Saturday: Monday after / Friday before
                    PositionCase{D(10), 6, 5},              // Sunday
                    PositionCase{D(12), 7, 7},
                    PositionCase{D(29), 20, 20},            // the last Friday
                    PositionCase{D(30), 21, -1},            // after the planner
                    PositionCase{D(1, 3), 21, -1}));

// The marks of one name line's two rows, as 20 cells.
QByteArray MarksFor(const QString &start, const QString &finish)
{
    Planner p = PlannerWith({Person(start, finish)});
    WriteUnavailableMarks(p, 0, FourWeeks(), false);
    // Both halves of the line must carry identical marks, so only row 0 is returned.
    EXPECT_EQ(p.gridDataRows.at(0), p.gridDataRows.at(1));
    return p.gridDataRows.at(0);
}

TEST(UnavailableMarks, FollowStartFinishAndAbsence)
{
    // A start on Saturday the 9th counts from Monday, position 6, so positions 1 to 5 are dashed.
    // A finish on Sunday the 17th falls back to Friday, position 10, so the ten days after it are
    // dashed.
    EXPECT_EQ(MarksFor(QStringLiteral("09/01/1999"), {}), QByteArray("-----               "));
    EXPECT_EQ(MarksFor({}, QStringLiteral("17/01/1999")), QByteArray("          ----------"));
    // Start position 3 dashes two cells; the finish on Thursday the 21st is position 14, leaving
    // six dashed cells after it.
    EXPECT_EQ(MarksFor(QStringLiteral("06/01/1999"), QStringLiteral("21/01/1999")),
              QByteArray("--            ------"));
    // A start after the planner, or a finish before it, leaves no available working day, so all 20
    // cells are dashed.
    EXPECT_EQ(MarksFor(QStringLiteral("01/02/1999"), {}), QByteArray(20, '-'));
    EXPECT_EQ(MarksFor({}, QStringLiteral("31/12/1998")), QByteArray(20, '-'));
    // Absences: finish before start.
    EXPECT_EQ(MarksFor(QStringLiteral("18/01/1999"), QStringLiteral("08/01/1999")),
              QByteArray("     -----          "));
    // When the finish comes before the start, only the gap is dashed. With a start on Monday the
    // 18th (position 11) and a finish on the 8th (position 5), cells 6 to 10 are dashed. Here a
    // finish before the planner counts as position 0, so a start on Tuesday the 12th, position 7,
    // dashes six cells.
    EXPECT_EQ(MarksFor(QStringLiteral("12/01/1999"), QStringLiteral("01/12/1998")),
              QByteArray("------              "));
    // When both ends of the gap lie after the planner, or both lie before it, nothing is dashed.
    // In the next case an unpadded day and month read as blank, just like an impossible day.
    EXPECT_EQ(MarksFor(QStringLiteral("08/02/1999"), QStringLiteral("01/02/1999")), QByteArray(20, ' '));
    EXPECT_EQ(MarksFor(QStringLiteral("01/01/1999"), QStringLiteral("20/12/1998")), QByteArray(20, ' '));
    // Unparsable dates count as blank.
    EXPECT_EQ(MarksFor(QStringLiteral("9/1/1999"), QStringLiteral("31/02/1999")), QByteArray(20, ' '));
}

TEST(UnavailableMarks, CanKeepBankHolidays)
{
    // A start on Wednesday the 13th is position 8, so columns 0 to 6 of both rows are dashed and
    // column 7 onward is left as it was.
    Planner p = PlannerWith({Person(QStringLiteral("13/01/1999"))});
    p.gridDataRows[0][1] = '*';
    p.gridDataRows[1][7] = 'B';
    // The copy is taken before either write, so both calls begin from the same grid with its '*'
    // and 'B' cells.
    Planner kept = p;
    // With keeping on, the '*' inside the dashed range survives; the 'B' sits on the start day
    // itself, outside the range.
    WriteUnavailableMarks(kept, 0, FourWeeks(), true);
    EXPECT_EQ(kept.gridDataRows.at(0), QByteArray("-*-----             "));
    EXPECT_EQ(kept.gridDataRows.at(1), QByteArray("-------B            "));
    // Without keeping, the '*' is overwritten by '-'.
    WriteUnavailableMarks(p, 0, FourWeeks(), false);
    EXPECT_EQ(p.gridDataRows.at(0), QByteArray("-------             "));
    // An index past the name lines must return without touching the grid; nothing further is
    // asserted.
    WriteUnavailableMarks(p, 5, FourWeeks(), false);   // no such line: nothing happens
}

TEST(ColumnOfDate, MapsWorkingDaysInsideThePlanner)
{
    const Planner p = PlannerWith({Person({})});
    const WeekCalendar c = FourWeeks();
    // Columns count working days from 0, so Wednesday the 13th is 5 + 2 = 7. Weekends and dates
    // outside the planner give -1.
    EXPECT_EQ(ColumnOfDate(p, c, D(4)), 0);
    EXPECT_EQ(ColumnOfDate(p, c, D(13)), 7);
    EXPECT_EQ(ColumnOfDate(p, c, D(29)), 19);
    EXPECT_EQ(ColumnOfDate(p, c, D(9)), -1);
    EXPECT_EQ(ColumnOfDate(p, c, D(1)), -1);
    EXPECT_EQ(ColumnOfDate(p, c, D(1, 2)), -1);
    // A planner with no name lines maps no date, even one inside the range.
    EXPECT_EQ(ColumnOfDate(PlannerWith({}), c, D(13)), -1);
}

TEST(CellDateDescription, NamesDayHalfAndDate)
{
    const WeekCalendar c = FourWeeks();
    // The first argument picks the half: rows 0 and 4 read am and row 3 reads pm. Column 7 is week
    // 1, weekday 2, which makes it the Wednesday of the second week.
    EXPECT_EQ(CellDateDescription(c, 3, 7), QStringLiteral("Wednesday pm, 13 Jan 1999"));
    EXPECT_EQ(CellDateDescription(c, 0, 0), QStringLiteral("Monday am, 4 Jan 1999"));
    EXPECT_EQ(CellDateDescription(c, 4, 19), QStringLiteral("Friday am, 29 Jan 1999"));
}

TEST(WeekCalendar, WednesdayStartMovesBackToMonday)
{
    Planner p = PlannerWith({Person({})});
    p.startDate = QStringLiteral("19990106");
    WeekCalendar c;
    ScriptedMessenger messenger;
    // A Wednesday start is moved back to its Monday and written back to the planner in yyyyMMdd
    // form. Today, the 20th, lies in week index 2, counting from 0.
    ASSERT_TRUE(BuildWeekCalendar(p, c, D(20), messenger));
    EXPECT_EQ(p.startDate, QStringLiteral("19990104"));
    EXPECT_EQ(c.plannerStart, Start);
    // Each week's Monday is listed as d MMM yyyy text.
    EXPECT_EQ(c.weekDates, (QStringList{"4 Jan 1999", "11 Jan 1999", "18 Jan 1999", "25 Jan 1999"}));
    EXPECT_EQ(c.currentWeekIndex, 2);
    EXPECT_EQ(c.plannerEnd(), End);
    EXPECT_TRUE(messenger.shown.isEmpty());
}

TEST(WeekCalendar, PlannerEndingBeforeThisWeekShowsMessage13EachBuild)
{
    // Two weeks cover the 4th to the 15th, so the week of the 18th, index 2, lies past the end.
    Planner p = PlannerWith({Person({})}, 2);
    WeekCalendar c;
    ScriptedMessenger messenger;
    ASSERT_TRUE(BuildWeekCalendar(p, c, D(18), messenger));
    EXPECT_EQ(c.currentWeekIndex, 2);
    // A Sunday still belongs to the week of the Monday before it, so this build stays inside the
    // planner and shows nothing. The first and third builds each show message 13.
    ASSERT_TRUE(BuildWeekCalendar(p, c, D(17), messenger));   // Sunday: still in week 1
    ASSERT_TRUE(BuildWeekCalendar(p, c, D(24), messenger));
    EXPECT_EQ(messenger.numbers(), (QList<int>{13, 13}));
    EXPECT_EQ(messenger.shown.at(0).title, QStringLiteral("Yearwall (Planner out of date)"));
}

TEST(WeekCalendar, UnreadableStartDateChangesNothing)
{
    Planner p = PlannerWith({Person({})});
    // An unreadable start makes the build return false, leaving the calendar as ResetWeekCalendar
    // set it and the start text unchanged.
    p.startDate = QStringLiteral("1999x104");
    WeekCalendar c;
    ResetWeekCalendar(c, D(7));
    const WeekCalendar before = c;
    ScriptedMessenger messenger;
    EXPECT_FALSE(BuildWeekCalendar(p, c, D(7), messenger));
    EXPECT_EQ(c.weekDates, before.weekDates);
    EXPECT_EQ(p.startDate, QStringLiteral("1999x104"));
}

TEST(WeekCalendar, BeforeAnyPlannerHoldsThisWeeksMonday)
{
    WeekCalendar c;
    // Before any planner exists, the calendar holds one week: the Monday of today's week, which
    // for Sunday the 10th is the 4th.
    ResetWeekCalendar(c, D(10));
    EXPECT_EQ(c.weekDates, QStringList{QStringLiteral("4 Jan 1999")});

    Planner p;
    // Given Friday the 1st, ThisWeeksMonday goes back across the year end. It stores that Monday
    // as both the planner's start text and the calendar's start.
    EXPECT_EQ(ThisWeeksMonday(p, c, D(1)), D(28, 12, 1998));
    EXPECT_EQ(p.startDate, QStringLiteral("19981228"));
    EXPECT_EQ(c.plannerStart, D(28, 12, 1998));
}

TEST(WeekCalendar, BuildsFromTheContextsClock)
{
    Planner p = PlannerWith({Person({})});
    RunState state;
    ScriptedMessenger messenger;
    FixedClock clock(D(27));
    ScriptedFileChooser chooser;
    AppPaths paths;
    // Context bundles the planner, run state, messenger, clock, file chooser and paths. This
    // overload reads today from the clock and builds into state.calendar, so the 27th gives week
    // index 3.
    Context context{p, state, messenger, clock, chooser, paths};
    ASSERT_TRUE(BuildWeekCalendar(context));
    EXPECT_EQ(state.calendar.currentWeekIndex, 3);
}

} // namespace
