/*
 * Checks reading an iCalendar file of holidays, marking its days on a planner, the report on that
 * marking, and the built-in England and Wales rules. Calendar and AllDay write events as text.
 * ReadHolidayCalendar turns that text into days in date order, with counts of what it skipped, or
 * into a problem message. MarkBankHolidays then sorts the days into marked, already marked,
 * weekend and outside lists, which HolidayMarkingReport describes together with the calendar's
 * counts.
 */
#include "bankholidayrules.h"
#include "exchangefixture.h"
#include "holidaycalendar.h"

#include <QFile>

#include <gtest/gtest.h>

namespace yw {
namespace {

using test::PlannerBuilder;

QByteArray Calendar(const QByteArray &events)
{
    // Wraps event text in a VCALENDAR with the VERSION and PRODID lines.
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Holidays//EN\r\n" + events + "END:VCALENDAR\r\n";
}

// An all-day event. A null end leaves out DTEND; a given end is the day after the last one.
QByteArray AllDay(const char *uid, const char *start, const char *end, const char *summary)
{
    QByteArray e = QByteArray("BEGIN:VEVENT\r\nUID:") + uid + "\r\nDTSTAMP:20250101T000000Z\r\nDTSTART;VALUE=DATE:" + start
        + "\r\n";
    if (end)
        e += QByteArray("DTEND;VALUE=DATE:") + end + "\r\n";
    return e + "SUMMARY:" + summary + "\r\nEND:VEVENT\r\n";
}

QList<QDate> Dates(const QList<Holiday> &days)
{
    QList<QDate> out;
    for (const Holiday &h : days)
        out << h.date;
    return out;
}

// Text that must be refused, and part of the message expected for it.
struct BadCase {
    const char *label;
    QByteArray text;
    const char *problemPart;
};

class BadCalendarTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCalendarTest, GetsAClearMessageAndNoDays)
{
    const HolidayCalendar calendar = ReadHolidayCalendar(GetParam().text, QDate(2030, 1, 1));
    EXPECT_TRUE(calendar.problem.contains(QLatin1String(GetParam().problemPart))) << calendar.problem.toStdString();
    EXPECT_TRUE(calendar.days.isEmpty());
}

// Huge is MaxHolidayCalendarSize octets of filler plus the wrapper, so it goes past the limit. In
// RulesFallOnNoDayInRange, a yearly event that first falls in 2031 has no day before the given
// limit.
INSTANTIATE_TEST_SUITE_P(
    Calendars, BadCalendarTest,
    ::testing::Values(
        BadCase{"NotICalendar", "Date,Holiday\r\n2026-12-25,Christmas\r\n", "not an iCalendar file"},
        BadCase{"Empty", "", "not an iCalendar file"},
        BadCase{"Binary", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "not an iCalendar file"},
        BadCase{"NoAllDayEvents",
                Calendar("BEGIN:VEVENT\r\nUID:1\r\nDTSTAMP:20250101T000000Z\r\nDTSTART:20261225T090000Z\r\n"
                         "DTEND:20261225T100000Z\r\nSUMMARY:Carols\r\nEND:VEVENT\r\n"),
                "no all-day events"},
        BadCase{"NoEventsAtAll", Calendar(""), "no all-day events"},
        BadCase{"RulesFallOnNoDayInRange",
                Calendar("BEGIN:VEVENT\r\nUID:1\r\nDTSTAMP:20250101T000000Z\r\nDTSTART;VALUE=DATE:20310101\r\n"
                         "RRULE:FREQ=YEARLY\r\nSUMMARY:New Year\r\nEND:VEVENT\r\n"),
                "fall on no day up to the end of 2030"},
        BadCase{"Huge", Calendar(QByteArray(MaxHolidayCalendarSize, 'x')), "larger than 8 MB"}),
    [](const ::testing::TestParamInfo<BadCase> &info) { return std::string(info.param.label); });

TEST(HolidayCalendar, ReadsEachDayOnceIncludingEveryDayOfAMultiDayEvent)
{
    // Event a covers 25 to 28 December, since DTEND is exclusive. Event b repeats 28 December and
    // is counted once as a duplicate. Event c's escaped comma is read as a plain comma, and event
    // d has a time, so it is counted and dropped.
    const HolidayCalendar calendar = ReadHolidayCalendar(
        Calendar(AllDay("a", "20261225", "20261229", "Christmas break") + AllDay("b", "20261228", nullptr, "Boxing Day (substitute day)")
                 + AllDay("c", "20260101", "20260102", "New Year\\, at last")
                 + "BEGIN:VEVENT\r\nUID:d\r\nDTSTAMP:20250101T000000Z\r\nDTSTART:20260105T120000Z\r\nSUMMARY:Lunch\r\nEND:VEVENT\r\n"),
        QDate(2030, 1, 1));
    ASSERT_TRUE(calendar.problem.isEmpty()) << calendar.problem.toStdString();
    // Days come back in date order, and the weekend days 26 and 27 December are kept; only marking
    // sets weekends aside.
    EXPECT_EQ(Dates(calendar.days), (QList<QDate>{QDate(2026, 1, 1), QDate(2026, 12, 25), QDate(2026, 12, 26),
                                                  QDate(2026, 12, 27), QDate(2026, 12, 28)}));
    EXPECT_EQ(calendar.days[0].name, QStringLiteral("New Year, at last"));
    EXPECT_EQ(calendar.duplicateDays, 1);
    EXPECT_EQ(calendar.timedEvents, 1);
}

TEST(HolidayCalendar, AYearlyRuleRepeatsUpToTheGivenDayAndAMonthLongEventIsNoHoliday)
{
    // The yearly rule from 2024 gives 25 December in 2024, 2025 and 2026; the 2027 day is past 30
    // June 2027 and left out. Winter spans two months and is counted as a long event with no days.
    const HolidayCalendar calendar = ReadHolidayCalendar(
        Calendar("BEGIN:VEVENT\r\nUID:x\r\nDTSTAMP:20250101T000000Z\r\nDTSTART;VALUE=DATE:20241225\r\n"
                 "RRULE:FREQ=YEARLY\r\nSUMMARY:Christmas Day\r\nEND:VEVENT\r\n"
                 + AllDay("y", "20260101", "20260301", "Winter")),
        QDate(2027, 6, 30));
    EXPECT_EQ(Dates(calendar.days), (QList<QDate>{QDate(2024, 12, 25), QDate(2025, 12, 25), QDate(2026, 12, 25)}));
    EXPECT_EQ(calendar.longEvents, 1);
}

TEST(MarkBankHolidays, MarksWorkingDaysOnEveryLineAndSaysWhatItSkipped)
{
    // Monday 7 December 2026 for four weeks: up to Friday 1 January 2027.
    PlannerBuilder b(QDate(2026, 12, 7), 4);
    b.person(QStringLiteral("Sales"), QStringLiteral("Ann"), QStringLiteral("A"));
    b.person(QStringLiteral("Sales"), QStringLiteral("Bob"), QStringLiteral("B"));
    b.days(0, QDate(2026, 12, 21), QDate(2026, 12, 31), 'B');
    b.days(1, QDate(2026, 12, 28), QDate(2027, 1, 1), CellCode::NotAvailable);
    b.bankHoliday(QDate(2027, 1, 1));
    b.note(0, QDate(2026, 12, 25), QStringLiteral("Turkey"));
    // Christmas Day is listed twice, to be counted once.
    const HolidayCalendar calendar = ReadHolidayCalendar(
        Calendar(AllDay("1", "20261225", nullptr, "Christmas Day") + AllDay("2", "20261226", nullptr, "Boxing Day")
                 + AllDay("3", "20261228", nullptr, "Boxing Day (substitute day)")
                 + AllDay("4", "20270101", nullptr, "New Year's Day") + AllDay("5", "20270329", nullptr, "Easter Monday")
                 + AllDay("6", "20261225", nullptr, "Christmas Day")),
        QDate(2027, 12, 31));
    ASSERT_TRUE(calendar.problem.isEmpty());

    Planner planner = b.planner;
    // 25 December (Friday) and 28 December (Monday) get marked. 1 January already holds * on every
    // row, 26 December is a Saturday, and 29 March 2027 is past the planner's last day.
    const HolidayMarking marking = MarkBankHolidays(planner, calendar.days);
    EXPECT_EQ(Dates(marking.marked), (QList<QDate>{QDate(2026, 12, 25), QDate(2026, 12, 28)}));
    EXPECT_EQ(Dates(marking.alreadyMarked), QList<QDate>{QDate(2027, 1, 1)});
    EXPECT_EQ(Dates(marking.weekends), QList<QDate>{QDate(2026, 12, 26)});
    EXPECT_EQ(Dates(marking.outside), QList<QDate>{QDate(2027, 3, 29)});
    // 25 December is 18 days after 7 December, giving 5 * 2 + 4 = 14, and 28 December is 21 days,
    // giving 15; column 13 is Thursday 24 December, inside Ann's leave.
    const int christmas = b.column(QDate(2026, 12, 25)), boxing = b.column(QDate(2026, 12, 28));
    EXPECT_EQ(marking.columns, (QList<int>{christmas, boxing}));
    for (const QByteArray &row : planner.gridDataRows) {
        EXPECT_EQ(row[christmas], '*');
        EXPECT_EQ(row[boxing], '*') << "leave and days out of work alike become the bank holiday";
    }
    EXPECT_EQ(planner.gridDataRows[0][christmas - 1], 'B') << "other days are left as they were";
    // Marking changes codes only, never notes.
    EXPECT_EQ(planner.notes, b.planner.notes);

    const QString report = HolidayMarkingReport(marking, calendar);
    EXPECT_TRUE(report.startsWith(QStringLiteral("Marked 2 days as bank holidays."))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("on a weekend: 26 Dec 2026 (Boxing Day)")));
    EXPECT_TRUE(report.contains(QStringLiteral("outside the planner: 29 Mar 2027 (Easter Monday)")));
    // The duplicate count comes from the calendar, which is why the report takes both the marking
    // and the calendar.
    EXPECT_TRUE(report.contains(QStringLiteral("more than once (counted once): 1")));
}

TEST(MarkBankHolidays, APlannerWithoutLinesHasNothingToMark)
{
    Planner planner = PlannerBuilder(QDate(2026, 12, 7), 4).planner;
    // With no lines there are no grid rows, so the one holiday is listed as outside and nothing
    // changes.
    const HolidayMarking marking = MarkBankHolidays(planner, {Holiday{QDate(2026, 12, 25), QStringLiteral("Christmas Day")}});
    EXPECT_FALSE(marking.changed());
    EXPECT_EQ(marking.outside.size(), 1);
}

struct YearCase {
    int year;
    QList<QDate> days;
};

class EnglandAndWalesTest : public ::testing::TestWithParam<YearCase> {};

TEST_P(EnglandAndWalesTest, GivesThePublishedDates)
{
    EXPECT_EQ(Dates(EnglandAndWalesBankHolidays(GetParam().year)), GetParam().days);
}

// Each case is one year's eight days in date order, with the test named after the year; the
// comments mark the years whose days move off a weekend.
INSTANTIATE_TEST_SUITE_P(
    Years, EnglandAndWalesTest,
    ::testing::Values(
        // Christmas on a Sunday: Boxing Day keeps Monday, Christmas moves to Tuesday.
        YearCase{2016, {QDate(2016, 1, 1), QDate(2016, 3, 25), QDate(2016, 3, 28), QDate(2016, 5, 2), QDate(2016, 5, 30),
                        QDate(2016, 8, 29), QDate(2016, 12, 26), QDate(2016, 12, 27)}},
        // Christmas on a Saturday.
        YearCase{2021, {QDate(2021, 1, 1), QDate(2021, 4, 2), QDate(2021, 4, 5), QDate(2021, 5, 3), QDate(2021, 5, 31),
                        QDate(2021, 8, 30), QDate(2021, 12, 27), QDate(2021, 12, 28)}},
        // Boxing Day on a Saturday.
        YearCase{2026, {QDate(2026, 1, 1), QDate(2026, 4, 3), QDate(2026, 4, 6), QDate(2026, 5, 4), QDate(2026, 5, 25),
                        QDate(2026, 8, 31), QDate(2026, 12, 25), QDate(2026, 12, 28)}},
        YearCase{2027, {QDate(2027, 1, 1), QDate(2027, 3, 26), QDate(2027, 3, 29), QDate(2027, 5, 3), QDate(2027, 5, 31),
                        QDate(2027, 8, 30), QDate(2027, 12, 27), QDate(2027, 12, 28)}},
        // New Year's Day on a Saturday.
        YearCase{2028, {QDate(2028, 1, 3), QDate(2028, 4, 14), QDate(2028, 4, 17), QDate(2028, 5, 1), QDate(2028, 5, 29),
                        QDate(2028, 8, 28), QDate(2028, 12, 25), QDate(2028, 12, 26)}}),
    [](const ::testing::TestParamInfo<YearCase> &info) { return "Year" + std::to_string(info.param.year); });

TEST(EnglandAndWales, TheShippedCalendarHoldsTheRulesDatesForItsThreeYears)
{
    QFile file(QStringLiteral(YEARWALL_SOURCE_DIR "/resources/england-and-wales-bank-holidays.ics"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The shipped file must match EnglandAndWalesCalendar(2026, 3) byte for byte. Read back with a
    // far limit, it must give every rule day for 2026 to 2028 in order.
    EXPECT_EQ(text, EnglandAndWalesCalendar(2026, 3)) << "made by yearwall-holidays 2026 3";
    const HolidayCalendar calendar = ReadHolidayCalendar(text, QDate(2100, 1, 1));
    QList<Holiday> expected;
    for (int year = 2026; year <= 2028; ++year)
        expected << EnglandAndWalesBankHolidays(year);
    EXPECT_EQ(calendar.days, expected);
}

} // namespace
} // namespace yw
