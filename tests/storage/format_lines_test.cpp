/*
 * Tests the low-level pieces of the planner file layout: the value reader that skips label lines,
 * splitting a line into a fixed number of fields, number lines, the header test, and the integrity
 * check and title reading built on them. plannerStart gives the last two tests a file start that
 * is correct up to the start date, so each case changes only the date or what follows it.
 */
#include "plannerfile.h"
#include "scrambler.h"

#include <gtest/gtest.h>

using namespace yw;

TEST(ReadNextValue, SkipsLabelsAndGivesAnEmptyValueForTheLastLine)
{
    // Lines two and three begin with three 0xFE bytes, so they are labels and are skipped; the
    // empty line after them still counts as a value.
    PlannerFileReader reader("Yearwall v2.0\r\n\xFE\xFE\xFElabel\r\n\xFE\xFE\xFE\r\n\r\nvalue\nlast\r\n");
    EXPECT_EQ(reader.ReadNextValue(), "Yearwall v2.0");
    EXPECT_EQ(reader.ReadNextValue(), "") << "an empty line is a value, not a label";
    EXPECT_EQ(reader.ReadNextValue(), "value");
    EXPECT_FALSE(reader.endedEarly());
    // The test name says the last line gives an empty value; only a read after that sets
    // endedEarly.
    EXPECT_EQ(reader.ReadNextValue(), "") << "the file ends after this line";
    EXPECT_FALSE(reader.endedEarly());
    EXPECT_EQ(reader.ReadNextValue(), "");
    EXPECT_TRUE(reader.endedEarly());
}

TEST(ReadNextValue, AValueStartingWithTheMarkerIsTakenForALabel)
{
    // A value that begins with the marker is skipped as a label, so "Title" is lost and the first
    // value returned is "next".
    PlannerFileReader reader("\xFE\xFE\xFE" "Title\r\nnext\r\nend\r\n");
    EXPECT_EQ(reader.ReadNextValue(), "next");
}

TEST(SplitFields, GivesExactlyCountFieldsAndTheLastKeepsSeparators)
{
    struct Case { int count; QByteArray text; QList<QByteArray> fields; };
    // Missing fields come back empty and the last field keeps every leftover separator: count 2 on
    // "a", separator, "b", separator, "c" gives "a" and "b", separator, "c".
    const Case cases[] = {
        {1, "a\xFE" "b", {"a\xFE" "b"}},
        {2, "a", {"a", ""}},
        {2, "a\xFE" "b\xFE" "c", {"a", "b\xFE" "c"}},
        {3, "1\xFE" "2\xFE" "text \xFE with \xFE separators", {"1", "2", "text \xFE with \xFE separators"}},
        {3, "\xFE\xFE", {"", "", ""}},
        {7, "a\xFE" "b", {"a", "b", "", "", "", "", ""}},
        {5, "", {"", "", "", "", ""}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitFields(c.count, c.text), c.fields) << c.text.toStdString();
}

TEST(NumberLine, ReadsTheLeadingNumberAndFormatsCounts)
{
    struct Case { QByteArray line; long long value; };
    // ReadNumber skips leading blanks, takes one sign and the digits after it, and stops at
    // anything else. No digits gives 0, so " - 4" is 0. Values outside int are clamped to
    // 2147483647 or -2147483648.
    const Case cases[] = {
        {" 12 ", 12}, {"12", 12}, {"-3 ", -3}, {"   7abc", 7}, {"", 0}, {"abc", 0}, {" - 4", 0},
        {"+5", 5}, {"99999999999999999999", 2147483647}, {"-99999999999999999999", -2147483648LL},
        {"2.5", 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReadNumber(c.line), c.value) << c.line.toStdString();
    // A blank stands where a minus sign would go, and one blank follows the number.
    EXPECT_EQ(FormatNumber(12), " 12 ");
    EXPECT_EQ(FormatNumber(0), " 0 ");
    EXPECT_EQ(FormatNumber(-3), "-3 ");
}

TEST(PlannerHeader, OnlyTheBeginningOfTheFirstLineCounts)
{
    EXPECT_TRUE(HasPlannerHeader("Yearwall v2.0"));
    EXPECT_TRUE(HasPlannerHeader("Yearwall v2.0 and more\r\nrest"));
    EXPECT_FALSE(HasPlannerHeader("Yearwall v1.0"));
    EXPECT_FALSE(HasPlannerHeader(" Yearwall v2.0"));
    EXPECT_FALSE(HasPlannerHeader(""));
}

namespace {

QByteArray plannerStart(const QByteArray &dateField, const QByteArray &rest)
{
    return "Yearwall v2.0\r\n\xFE\xFE\xFEt\r\nOne\r\nTwo\r\n\xFE\xFE\xFEm\r\nY\r\n\xFE\xFE\xFEs\r\n" + dateField + "\r\n" + rest;
}

} // namespace

TEST(PlannerIntegrity, StartDateAndEndLineDecide)
{
    // Today is 13 January 1999, so 19990113 passes and 19990114 is one day too late.
    const QDate today(1999, 1, 13);
    const QByteArray end = "Off\r\n\xFE\xFE\xFE" "End of file\r\n";
    const QByteArray scrambled = EncodeWindows1252(ScrambleStartDate(QStringLiteral("19990104")));
    struct Case { QByteArray content; int result; };
    // The end line must match exactly: a trailing blank, or no end line at all, is damage, but a
    // missing final CR LF is not.
    const Case cases[] = {
        {plannerStart("19990104", end), PlannerOk},
        {plannerStart(scrambled, end), PlannerOk},
        {plannerStart("19990113", end), PlannerOk},
        {plannerStart("19990114", end), ErrorStartAfterToday},
        {plannerStart("1999014", end), ErrorDamaged},
        {plannerStart("", end), ErrorDamaged},
        {plannerStart("19990104", "Off\r\n\xFE\xFE\xFE" "End of file \r\n"), ErrorDamaged},
        {plannerStart("19990104", "Off\r\n"), ErrorDamaged},
        {plannerStart("19990104", "\xFE\xFE\xFE" "End of file"), PlannerOk},
        {"Yearwall v2.0\r\nOne\r\n", ErrorDamaged},
        {"", ErrorDamaged},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckPlannerIntegrity(c.content, today), c.result) << c.content.toStdString();
}

TEST(PlannerTitles, ReadsTheFirstFourValues)
{
    const PlannerTitles t = ReadPlannerTitles(plannerStart("19990104", "x\r\n"));
    EXPECT_EQ(t.name1, QStringLiteral("One"));
    EXPECT_EQ(t.name2, QStringLiteral("Two"));
    EXPECT_EQ(t.titleBarMode, QLatin1Char('Y'));
    EXPECT_EQ(t.startDate, QStringLiteral("19990104"));
}
