/*
 * Checks the leave summary built from a planner. CountLeave turns each person's half-day cells,
 * for one year or for the whole planner, into rows with headers, cell texts and a total column.
 * SortLeaveTotals reorders those rows, and LeaveTotalsText turns them into tab-separated text.
 * MainPlannerYear and PlannerYears work out years from the planner's start date and length. An
 * unreadable start date must leave every count at zero without failing.
 */
#include "exchangefixture.h"
#include "leavetotals.h"

#include <gtest/gtest.h>

namespace yw {
namespace {

using test::PlannerBuilder;

// Looks the header up before the row and returns a marker text when either is missing, so a failed
// expectation prints which one was absent instead of indexing out of range; only the first row
// with the name is read.
QString Cell(const LeaveTotals &totals, const QString &name, const QString &header)
{
    const int column = int(totals.headers().indexOf(header));
    for (const LeaveTotalsRow &row : totals.rows)
        if (row.name == name)
            return column < 0 ? QStringLiteral("(no column)") : totals.cellText(row, column);
    return QStringLiteral("(no row)");
}

// Row names in the order the totals hold them, which is what the sorting test compares.
QStringList Names(const LeaveTotals &totals)
{
    QStringList names;
    for (const LeaveTotalsRow &row : totals.rows)
        names << row.name;
    return names;
}

// Monday 5 January 2026, four weeks.
PlannerBuilder SmallOffice()
{
    // Each heading takes a planner row of its own, so Ann is row 1 and Bob row 3 in the tests that
    // use this office.
    PlannerBuilder b(QDate(2026, 1, 5), 4);
    b.heading(QStringLiteral("Sales")).person(QStringLiteral("Sales"), QStringLiteral("Ann Smith"), QStringLiteral("AS"));
    b.heading(QStringLiteral("Accounts")).person(QStringLiteral("Accounts"), QStringLiteral("Bob Jones"), QStringLiteral("BJ"));
    return b;
}

TEST(LeaveTotals, HalfDaysCountHalfAndTheTotalAddsTheLeaveColumnsOnly)
{
    PlannerBuilder b = SmallOffice();
    // Ann: Monday whole day and Tuesday morning approved, Wednesday afternoon sick,
    // Thursday at a conference and Friday morning in training.
    b.set(1, QDate(2026, 1, 5), 0, QDate(2026, 1, 6), 0, 'B').set(1, QDate(2026, 1, 7), 1, QDate(2026, 1, 7), 1, 'H');
    b.days(1, QDate(2026, 1, 8), QDate(2026, 1, 8), 'D').set(1, QDate(2026, 1, 9), 0, QDate(2026, 1, 9), 0, 'F');
    // With half 0 as the morning and 1 as the afternoon, ranges are inclusive: Monday morning to
    // Tuesday morning is three halves, 1.5 days, and Total is 1.5 approved plus 0.5 sick = 2,
    // leaving out the conference and training columns.
    const LeaveTotals totals = CountLeave(b.planner, 2026);
    EXPECT_EQ(Cell(totals, QStringLiteral("Ann Smith"), QStringLiteral("Leave Approved")), QStringLiteral("1.5"));
    EXPECT_EQ(Cell(totals, QStringLiteral("Ann Smith"), QStringLiteral("Sick leave")), QStringLiteral("0.5"));
    EXPECT_EQ(Cell(totals, QStringLiteral("Ann Smith"), QStringLiteral("Conference")), QStringLiteral("1"));
    EXPECT_EQ(Cell(totals, QStringLiteral("Ann Smith"), QStringLiteral("Training")), QStringLiteral("0.5"));
    EXPECT_EQ(Cell(totals, QStringLiteral("Ann Smith"), QStringLiteral("Total")), QStringLiteral("2"))
        << "conference and training are not leave";
    // Bob has no cells set but still gets a row, with a total of 0.
    EXPECT_EQ(Cell(totals, QStringLiteral("Bob Jones"), QStringLiteral("Total")), QStringLiteral("0"));
}

TEST(LeaveTotals, TheYearShownFirstIsTheOneMostOfThePlannerCovers)
{
    // The year with more of the planner's working days wins; in the last case three days against
    // two gives 2025.
    struct Case { QDate start; int weeks; int expected; } cases[] = {
        {QDate(2025, 10, 6), 40, 2026},   // 12 weeks of 2025, 28 of 2026
        {QDate(2025, 9, 1), 30, 2025},    // 17 weeks of 2025, 13 of 2026
        {QDate(2026, 1, 5), 10, 2026},
        {QDate(2025, 12, 29), 1, 2025},   // Monday to Wednesday in 2025, Thursday and Friday in 2026
    };
    for (const Case &c : cases) {
        PlannerBuilder b(c.start, c.weeks);
        EXPECT_EQ(MainPlannerYear(b.planner), c.expected) << c.start.toString(Qt::ISODate).toStdString();
    }
    // A start date that does not parse gives the whole-planner marker instead of a year.
    PlannerBuilder unreadable(QDate(2026, 1, 5), 4);
    unreadable.planner.startDate = QStringLiteral("garbage");
    EXPECT_EQ(MainPlannerYear(unreadable.planner), LeaveTotals::WholePlanner);
}

TEST(LeaveTotals, ARunAcrossAWeekendCountsOnlyItsWorkingDays)
{
    PlannerBuilder b = SmallOffice();
    // The Saturday and Sunday inside the run add nothing: Thursday, Friday, Monday and Tuesday
    // make 4.
    b.days(3, QDate(2026, 1, 8), QDate(2026, 1, 13), 'B');   // Thursday to the next Tuesday
    EXPECT_EQ(Cell(CountLeave(b.planner, 2026), QStringLiteral("Bob Jones"), QStringLiteral("Leave Approved")),
              QStringLiteral("4"));
}

TEST(LeaveTotals, ASymbolOfAnotherYearIsLeftOutOfTheChosenYear)
{
    // Monday 29 December 2025: Monday to Wednesday in 2025, Thursday 1 January on.
    PlannerBuilder b(QDate(2025, 12, 29), 2);
    // With no heading before her, Ann is row 0.
    b.person(QStringLiteral("Sales"), QStringLiteral("Ann Smith"), QStringLiteral("AS"));
    b.days(0, QDate(2025, 12, 29), QDate(2026, 1, 2), 'A');
    // Both years the two weeks touch are listed.
    EXPECT_EQ(PlannerYears(b.planner), (QList<int>{2025, 2026}));
    EXPECT_EQ(Cell(CountLeave(b.planner, 2025), QStringLiteral("Ann Smith"), QStringLiteral("Leave Requested")),
              QStringLiteral("3"));
    EXPECT_EQ(Cell(CountLeave(b.planner, 2026), QStringLiteral("Ann Smith"), QStringLiteral("Leave Requested")),
              QStringLiteral("2"));
    // The whole planner adds both years: 3 + 2 = 5.
    EXPECT_EQ(Cell(CountLeave(b.planner, LeaveTotals::WholePlanner), QStringLiteral("Ann Smith"),
                   QStringLiteral("Leave Requested")),
              QStringLiteral("5"));
    // A year the planner never reaches still lists Ann, at zero, rather than dropping her row.
    EXPECT_EQ(Cell(CountLeave(b.planner, 2027), QStringLiteral("Ann Smith"), QStringLiteral("Total")),
              QStringLiteral("0"));
}

TEST(LeaveTotals, BankHolidaysAndDaysOutOfWorkAreNeverCounted)
{
    PlannerBuilder b = SmallOffice();
    // Five approved days with the Wednesday a bank holiday count as 4.
    b.days(1, QDate(2026, 1, 5), QDate(2026, 1, 9), 'B').bankHoliday(QDate(2026, 1, 7));
    // Bob's not-available week counts nothing toward his total.
    b.days(3, QDate(2026, 1, 12), QDate(2026, 1, 16), CellCode::NotAvailable);
    const LeaveTotals totals = CountLeave(b.planner, 2026);
    EXPECT_EQ(Cell(totals, QStringLiteral("Ann Smith"), QStringLiteral("Total")), QStringLiteral("4"));
    EXPECT_EQ(Cell(totals, QStringLiteral("Bob Jones"), QStringLiteral("Total")), QStringLiteral("0"));
    // No column appears for the bank holiday symbol.
    EXPECT_FALSE(totals.headers().contains(QStringLiteral("Bank Holiday")));
}

TEST(LeaveTotals, TheFiveLeaveSymbolsComeFirstThenEachOtherCodeThatOccurs)
{
    PlannerBuilder b = SmallOffice();
    // Coloured label 3 gets a name and meeting 'a' is used on the grid, while meeting 'b' is never
    // placed.
    b.planner.colouredLabels[3] = QStringLiteral("Team day");
    b.planner.meetings << Meeting{'a', QStringLiteral("Board meeting")};
    b.planner.meetings << Meeting{'b', QStringLiteral("Never held")};
    b.days(1, QDate(2026, 1, 5), QDate(2026, 1, 5), 'a')
        .days(1, QDate(2026, 1, 6), QDate(2026, 1, 6), '3')
        .days(3, QDate(2026, 1, 7), QDate(2026, 1, 7), 'D')
        .days(3, QDate(2026, 1, 8), QDate(2026, 1, 8), '5');
    const LeaveTotals totals = CountLeave(b.planner, 2026);
    // Group, Name and Initials lead and the five leave symbols follow, used or not. After them
    // come only the codes that occur: the conference, then coloured label 3 and then 5, an unnamed
    // label shown by its colour in brackets, then the meeting. The unused meeting 'b' and training
    // get no column, and Total is last.
    EXPECT_EQ(totals.headers(),
              (QStringList{"Group", "Name", "Initials", "Leave Requested", "Leave Approved", "Sick leave",
                           "Maternity leave", "Other Leave", "Conference", "Team day", "(Turquoise)",
                           "Board meeting", "Total"}));
    EXPECT_EQ(Cell(totals, QStringLiteral("Ann Smith"), QStringLiteral("Board meeting")), QStringLiteral("1"));
}

TEST(LeaveTotals, GroupHeadingsAreLeftOutAndGroupsStayTogetherAsSections)
{
    PlannerBuilder b(QDate(2026, 1, 5), 1);
    b.heading(QStringLiteral("Sales"))
        .person(QStringLiteral("Sales"), QStringLiteral("Ann"), QStringLiteral("A"))
        .person(QStringLiteral("Accounts"), QStringLiteral("Bob"), QStringLiteral("B"))
        .person(QStringLiteral("Sales"), QStringLiteral("Cat"), QStringLiteral("C"));
    // Cat takes three days, Bob two and Ann one.
    b.days(3, QDate(2026, 1, 5), QDate(2026, 1, 7), 'B').days(1, QDate(2026, 1, 5), QDate(2026, 1, 5), 'B');
    b.days(2, QDate(2026, 1, 5), QDate(2026, 1, 6), 'B');
    LeaveTotals totals = CountLeave(b.planner, 2026);
    // Before any sort the rows stay grouped: Cat joins Ann in Sales ahead of Bob, although Bob's
    // planner row lies between them.
    EXPECT_EQ(Names(totals), (QStringList{"Ann", "Cat", "Bob"}));

    // With true the larger total comes first, Cat's 3 before Ann's 1, yet Bob stays after the
    // Sales group.
    SortLeaveTotals(totals, totals.totalColumn(), true);
    EXPECT_EQ(Names(totals), (QStringList{"Cat", "Ann", "Bob"})) << "people sort inside their group";
    // With false the groups go in ascending order, Accounts before Sales, each moved whole and
    // keeping its order inside.
    SortLeaveTotals(totals, LeaveTotals::GroupColumn, false);
    EXPECT_EQ(Names(totals), (QStringList{"Bob", "Cat", "Ann"})) << "groups sort as wholes";
    // Sorting by name keeps the group order just set and puts Ann before Cat inside Sales.
    SortLeaveTotals(totals, LeaveTotals::NameColumn, false);
    EXPECT_EQ(Names(totals), (QStringList{"Bob", "Ann", "Cat"}));
}

TEST(LeaveTotals, TheClipboardTextIsOneTabSeparatedLinePerPerson)
{
    PlannerBuilder b(QDate(2026, 1, 5), 1);
    b.person(QStringLiteral("Sales\tNorth"), QStringLiteral("Ann"), QStringLiteral("A"));
    b.set(0, QDate(2026, 1, 5), 1, QDate(2026, 1, 5), 1, 'A');
    // The first line is the header; SkipEmptyParts drops any empty piece after a trailing newline.
    const QStringList lines = LeaveTotalsText(CountLeave(b.planner, 2026)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // The tab inside the group name comes out as a space so it cannot shift the columns; the
    // afternoon-only request counts 0.5, then four zero leave columns and the total follow.
    EXPECT_EQ(lines[1], QStringLiteral("Sales North\tAnn\tA\t0.5\t0\t0\t0\t0\t0.5"));
}

TEST(LeaveTotals, AnUnreadableStartDateCountsNothingAndCrashesNothing)
{
    PlannerBuilder b = SmallOffice();
    b.days(1, QDate(2026, 1, 5), QDate(2026, 1, 5), 'B');
    b.planner.startDate = QStringLiteral("garbage");
    EXPECT_TRUE(PlannerYears(b.planner).isEmpty());
    // The cell set before the date was spoiled is not counted, yet Ann's row still exists with a
    // total of 0.
    EXPECT_EQ(Cell(CountLeave(b.planner, 2026), QStringLiteral("Ann Smith"), QStringLiteral("Total")), QStringLiteral("0"));
}

} // namespace
} // namespace yw
