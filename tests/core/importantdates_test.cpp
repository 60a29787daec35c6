/*
 * Tests CollectImportantDates, which builds greeting lines for birthdays, start and finish dates
 * and years of service. It reports those falling today, and from a Friday those on the weekend
 * plus a Monday marked as a bank holiday. Also tested is ShowImportantDates, which shows the lines
 * in one box and then empties the list. The fixture is a four-week planner in which each name line
 * adds two blank 20-cell rows, and a bank holiday is '*' written into one column of every row.
 * Lines come out in name-line order.
 */
#include "calendar.h"
#include "scriptedmessenger.h"

#include <gtest/gtest.h>

using namespace yw;

namespace {

// A four-week planner from Monday 4 January 1999.
class ImportantDates : public testing::Test {
protected:
    Planner planner;
    WeekCalendar calendar;

    // The start text and the calendar start must name the same Monday; the fixture begins with no
    // name lines.
    void SetUp() override
    {
        planner.startDate = QStringLiteral("19990104");
        planner.weekCount = 4;
        calendar.plannerStart = QDate(1999, 1, 4);
        calendar.weekCount = 4;
    }

    // Each name line brings its two grid rows of 20 cells for four weeks, keeping the row count at
    // twice the line count.
    void add(const QString &name, const QString &start, const QString &finish, const QString &birth)
    {
        planner.nameLines.append(NameLine::make(QStringLiteral("Sales"), name, QString(), QStringLiteral("1"),
                                                start, finish, birth));
        planner.gridDataRows.append(QByteArray(20, ' '));
        planner.gridDataRows.append(QByteArray(20, ' '));
    }

    // Column 5 is the Monday of week two, and column 8 is that week's Thursday.
    void markBankHoliday(int column)
    {
        for (QByteArray &row : planner.gridDataRows)
            row[column] = '*';
    }

    QStringList on(const QDate &today) const { return CollectImportantDates(planner, calendar, today); }
};

TEST_F(ImportantDates, FridayCoversTheWeekendAndABankHolidayMonday)
{
    add(QStringLiteral("Ann"), {}, {}, QStringLiteral("10/01/1970"));
    add(QStringLiteral("Bob"), QStringLiteral("11/01/1995"), {}, {});
    add(QStringLiteral("Cy"), {}, {}, QStringLiteral("09/01/1980"));
    add(QStringLiteral("Di"), {}, {}, QStringLiteral("12/01/1980"));
    const QDate friday(1999, 1, 8);

    // From Friday the 8th both weekend birthdays are reported, but the service anniversary on
    // Monday only appears once Monday's column 5 is a bank holiday. The Tuesday birthday never
    // appears, and the order follows the name lines rather than the day.
    EXPECT_EQ(on(friday), (QStringList{"Ann, happy birthday on Sunday!", "Cy, happy birthday on Saturday!"}));
    markBankHoliday(5);
    // Service counts this year minus the start year: 1999 - 1995 = 4.
    EXPECT_EQ(on(friday), (QStringList{"Ann, happy birthday on Sunday!",
                                       "Bob has worked for this company for 4 years on Monday!",
                                       "Cy, happy birthday on Saturday!"}));
}

TEST_F(ImportantDates, SaturdayLooksAtSundayAndAMidweekDayAtTheNextDay)
{
    add(QStringLiteral("Ann"), {}, {}, QStringLiteral("10/01/1970"));
    add(QStringLiteral("Eve"), {}, {}, QStringLiteral("14/01/1970"));
    markBankHoliday(5);
    markBankHoliday(8);
    // From Saturday only Sunday's birthday is reported. On Wednesday the 13th, with Thursday's
    // column 8 a bank holiday, Thursday's birthday is reported.
    EXPECT_EQ(on(QDate(1999, 1, 9)), QStringList{"Ann, happy birthday on Sunday!"});
    EXPECT_EQ(on(QDate(1999, 1, 13)), QStringList{"Eve, happy birthday on Thursday!"});
}

TEST_F(ImportantDates, YearsOfServiceCountFromTheStartYear)
{
    add(QStringLiteral("Dee"), QStringLiteral("04/01/1989"), {}, {});
    add(QStringLiteral("Fay"), QStringLiteral("04/01/1998"), {}, {});
    add(QStringLiteral("Gus"), QStringLiteral("04/01/1999"), {}, {});
    add(QStringLiteral("Hal"), QStringLiteral("04/01/2000"), {}, {});
    // Years are the difference of years alone, including 1 with no singular form. A start on today
    // in this year reads as starting work, and a start in a later year is skipped.
    EXPECT_EQ(on(QDate(1999, 1, 4)), (QStringList{"Dee has worked for this company for 10 years today!",
                                                  "Fay has worked for this company for 1 years today!",
                                                  "Gus starts work here today!"}));
}

TEST_F(ImportantDates, FinishDateMatchesOnlyInItsOwnYearAndLinesKeepTheirOrder)
{
    add(QStringLiteral("Ivy"), QStringLiteral("04/01/1990"), QStringLiteral("04/01/1999"),
        QStringLiteral("04/01/1960"));
    add(QStringLiteral("Jon"), {}, QStringLiteral("04/01/1998"), {});
    // Unlike birthdays and anniversaries, a finish is reported only when it falls in today's year.
    // Within one line the messages come in the order service, finish, birthday.
    EXPECT_EQ(on(QDate(1999, 1, 4)), (QStringList{"Ivy has worked for this company for 9 years today!",
                                                  "Ivy finishes work here today!",
                                                  "Ivy, happy birthday today!"}));
}

TEST_F(ImportantDates, NothingWithoutNamesOrWithUnreadableDates)
{
    EXPECT_TRUE(on(QDate(1999, 1, 4)).isEmpty());
    // An unpadded date, a dashed date and a date with letters all read as blank.
    add(QStringLiteral("Kim"), QStringLiteral("4/1/1990"), QStringLiteral("04-01-1999"), QStringLiteral("xx/01/1960"));
    EXPECT_TRUE(on(QDate(1999, 1, 4)).isEmpty());
}

TEST(ShowImportantDates, ShowsOnePlainBoxAndEmptiesTheList)
{
    ScriptedMessenger messenger;
    QStringList lines;
    // An empty list shows no box.
    ShowImportantDates(lines, messenger);
    EXPECT_TRUE(messenger.shown.isEmpty());

    lines = QStringList{"Ann, happy birthday today!", "Gus starts work here today!"};
    ShowImportantDates(lines, messenger);
    ASSERT_EQ(messenger.shown.size(), 1);
    const MessageBoxText &box = messenger.shown.first();
    EXPECT_EQ(box.number, 0);
    EXPECT_EQ(box.title, QStringLiteral("Yearwall (Important dates)"));
    // Lines are joined by a CRLF blank line into one plain, silent box numbered 0 with only an OK
    // button; the list is cleared after showing.
    EXPECT_EQ(box.text, QStringLiteral("Ann, happy birthday today!\r\n\r\nGus starts work here today!"));
    EXPECT_EQ(box.buttons, MessageButtons::OK);
    EXPECT_EQ(box.icon, MessageIcon::None);
    EXPECT_FALSE(box.beep);
    EXPECT_TRUE(lines.isEmpty());
}

} // namespace
