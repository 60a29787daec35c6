/*
 * Tests ConvertToDate, which reads text into an optional date. Numeric forms are day first with
 * slashes, dashes or dots, or year first with a four-digit year. English month names in any case
 * may stand before or after the day. Yearless forms with a month name take the year of the today
 * argument and read nothing without one; yearless numeric forms never read. Two-digit years are
 * taken only in day-first forms. NameLineDateText writes the zero-padded dd/MM/yyyy text that name
 * lines hold.
 */
#include "dateconversion.h"

#include <gtest/gtest.h>

namespace yw {
namespace {

// One table row: name becomes the test's suffix, text is the input, and an invalid expected date
// means the text must read as nothing.
struct DateCase {
    const char *name;
    const char *text;
    QDate expected;   // invalid: no date
};

// A date in 2026: forms without a year are read in it.
const QDate Today(2026, 5, 20);

class DateConversion : public testing::TestWithParam<DateCase> {};

TEST_P(DateConversion, ReadsTheDayBeforeTheMonth)
{
    const DateCase &c = GetParam();
    // Passing Today lets yearless forms resolve; the one-argument overload is checked separately
    // below.
    const std::optional<QDate> date = ConvertToDate(QString::fromUtf8(c.text), Today);
    if (!c.expected.isValid()) {
        // The streamed text is built only when the expectation fails, which is exactly when date
        // holds a value, so the dereference runs only then.
        EXPECT_FALSE(date.has_value()) << c.text << " read as " << qPrintable(date->toString(Qt::ISODate));
        return;
    }
    // ASSERT ends the test before the dereference below when no date was read.
    ASSERT_TRUE(date.has_value()) << c.text;
    EXPECT_EQ(*date, c.expected);
}

// Two-digit years split between 29, read as 2029, and 30, read as 1930, with 00 read as 2000. The
// 29 February cases depend on 2000 being a leap year while 1900 and 2026, the year of Today, are
// not. The final lambda names each instance by its name field.
INSTANTIATE_TEST_SUITE_P(
    Forms, DateConversion,
    testing::Values(DateCase{"SlashesFourDigitYear", "3/10/1999", QDate(1999, 10, 3)},
                    DateCase{"SlashesPadded", "03/10/1999", QDate(1999, 10, 3)},
                    DateCase{"SlashesTwoDigitYearThisCentury", "3/10/29", QDate(2029, 10, 3)},
                    DateCase{"SlashesTwoDigitYearLastCentury", "3/10/30", QDate(1930, 10, 3)},
                    DateCase{"TwoDigitYearZero", "1/1/00", QDate(2000, 1, 1)},
                    DateCase{"Dashes", "3-10-1999", QDate(1999, 10, 3)},
                    DateCase{"Dots", "3.10.1999", QDate(1999, 10, 3)},
                    DateCase{"ShortMonthName", "3 Oct 1999", QDate(1999, 10, 3)},
                    DateCase{"FullMonthName", "3 October 1999", QDate(1999, 10, 3)},
                    DateCase{"MonthNameAnyCase", "3 OCTOBER 1999", QDate(1999, 10, 3)},
                    DateCase{"MonthNameWithDashes", "3-Oct-99", QDate(1999, 10, 3)},
                    DateCase{"Iso", "1999-10-03", QDate(1999, 10, 3)},
                    DateCase{"SurroundingBlanks", "  29/2/2000  ", QDate(2000, 2, 29)},
                    DateCase{"ImpossibleDay", "31/02/2020", QDate()},
                    DateCase{"NotALeapYear", "29/2/1900", QDate()},
                    DateCase{"MonthThirteen", "1/13/2020", QDate()},
                    DateCase{"MixedSeparators", "3/10-1999", QDate()},
                    DateCase{"ThreeDigitYear", "3/10/199", QDate()},
                    DateCase{"UnknownMonthName", "3 Octember 1999", QDate()},
                    DateCase{"Words", "next Tuesday", QDate()},
                    DateCase{"Blank", "   ", QDate()},
                    DateCase{"DayOnly", "12", QDate()},
                    // Common forms with the month name first, the year first, or no year.
                    DateCase{"MonthNameFirstWithComma", "Oct 3, 2026", QDate(2026, 10, 3)},
                    DateCase{"FullMonthNameFirst", "October 3 1999", QDate(1999, 10, 3)},
                    DateCase{"MonthNameFirstWithDot", "Sept. 30, 2025", QDate(2025, 9, 30)},
                    DateCase{"DayMonthCommaYear", "3 Oct, 2026", QDate(2026, 10, 3)},
                    DateCase{"YearFirstSlashes", "1999/10/03", QDate(1999, 10, 3)},
                    DateCase{"YearFirstDots", "1999.10.3", QDate(1999, 10, 3)},
                    DateCase{"DayAndMonthNameThisYear", "3 Oct", QDate(2026, 10, 3)},
                    DateCase{"MonthNameAndDayThisYear", "Oct 3", QDate(2026, 10, 3)},
                    DateCase{"FullMonthNameThisYear", "29 February", QDate()},   // 2026 is no leap year
                    // Still refused: ambiguous or impossible.
                    DateCase{"NumbersWithoutAYear", "3/10", QDate()},
                    DateCase{"MonthAndYearWithoutADay", "Oct 2026", QDate()},
                    DateCase{"MonthNameFirstTwoDigitYear", "Oct 3 26", QDate()},
                    DateCase{"YearFirstTwoDigits", "99/10/03", QDate()},
                    DateCase{"YearFirstImpossibleDay", "2026/02/30", QDate()},
                    DateCase{"YearFirstMixedSeparators", "2026/10-03", QDate()},
                    DateCase{"ImpossibleWithoutAYear", "31 Sep", QDate()}),
    [](const auto &info) { return std::string(info.param.name); });

// Without a today argument a yearless form reads nothing, while a form with a full year still
// reads.
TEST(DateConversionWithoutToday, ReadsNoDateWithoutAYear)
{
    EXPECT_FALSE(ConvertToDate(QStringLiteral("3 Oct")).has_value());
    EXPECT_EQ(ConvertToDate(QStringLiteral("Oct 3, 2026")), QDate(2026, 10, 3));
}

TEST(NameLineDateText, IsDayMonthYearWithLeadingZeros)
{
    // Day and month are padded to two digits; unpadded text such as 9/1/1999 reads as blank in the
    // calendar tests.
    EXPECT_EQ(NameLineDateText(QDate(1999, 1, 4)), QStringLiteral("04/01/1999"));
    EXPECT_EQ(NameLineDateText(QDate(2026, 12, 31)), QStringLiteral("31/12/2026"));
}

} // namespace
} // namespace yw
