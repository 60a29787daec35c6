// The rules of the name line window: initials, groups, descriptions and the
// checks that accept a line.

#include "fixedclock.h"
#include "namelineform.h"
#include "plannerfixture.h"
#include "scriptedmessenger.h"

#include <gtest/gtest.h>

namespace yw {
namespace {

using test::CalendarOf;
using test::MakePlanner;

struct InitialsCase {
    const char *name;
    const char *typed;
    const char *initials;
};

class Initials : public testing::TestWithParam<InitialsCase> {};

TEST_P(Initials, AreRebuiltFromTheName)
{
    // Each word gives its first letter in capitals. A second blank between words gives a blank
    // initial, and leading or trailing blanks add nothing.
    EXPECT_EQ(InitialsOf(QString::fromLatin1(GetParam().typed)), QString::fromLatin1(GetParam().initials));
}

INSTANTIATE_TEST_SUITE_P(
    Names, Initials,
    testing::Values(InitialsCase{"TwoWords", "john smith", "JS"}, InitialsCase{"OneWord", "Anna", "A"},
                    InitialsCase{"ThreeWords", "Mary Jane Watson", "MJW"},
                    InitialsCase{"TwoBlanksGiveABlank", "Ann  Lee", "A L"},
                    InitialsCase{"LeadingBlank", " bob", "B"},
                    InitialsCase{"TrailingBlankAddsNothing", "Bob ", "B"}, InitialsCase{"Empty", "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GroupList, EachTrimmedGroupOnceInOrderOfFirstAppearance)
{
    Planner p = MakePlanner(0, 1);
    // "Sales" with trailing blanks matches "Sales" once trimmed, and "(None)" is kept as a group
    // like any other.
    for (const char *g : {"Sales", "Sales", "Admin", "Sales   ", "(None)", "Admin"})
        p.nameLines.append(NameLine::make(QString::fromLatin1(g), QStringLiteral("x"), {}, QStringLiteral("1")));
    EXPECT_EQ(GroupList(p), (QStringList{QStringLiteral("Sales"), QStringLiteral("Admin"), QStringLiteral("(None)")}));
    // A planner without lines has no groups.
    EXPECT_TRUE(GroupList(MakePlanner(0, 1)).isEmpty());
}

TEST(LineDescription, NamesTheCurrentLineAndItsGroup)
{
    Planner p = MakePlanner(0, 1);
    // Index -1 means there is no current line, and in add mode the text then asks for a new name.
    EXPECT_EQ(LineDescription(p, 'A', -1), QStringLiteral("Add a new employee name :"));
    p.nameLines.append(NameLine::make(QStringLiteral("R& D"), QStringLiteral("Ann Lee"), {}, QStringLiteral("1")));
    p.nameLines.append(NameLine::make(QStringLiteral("(None)"), QStringLiteral("Bob"), {}, QStringLiteral("1")));
    // The & in the group is doubled, as Qt label text needs in order to show a literal &. The
    // change text names only the person here.
    EXPECT_EQ(LineDescription(p, 'A', 0), QStringLiteral("Add after Ann Lee (R&& D) :"));
    EXPECT_EQ(LineDescription(p, 'C', 1), QStringLiteral("Change Bob :"));
    // Name and group are trimmed, and a blank group leaves out the brackets.
    EXPECT_EQ(AddAfterDescription(QStringLiteral(" Cy "), QStringLiteral(" Ops ")), QStringLiteral("Add after Cy (Ops) :"));
    EXPECT_EQ(AddAfterDescription(QStringLiteral("Cy"), QStringLiteral("  ")), QStringLiteral("Add after Cy :"));
}

// ---- Accepting a line ----

class AcceptLine : public testing::Test {
protected:
    // Mode 'A' adds a line and 'C' changes one, both checked against the fixture's calendar,
    // messenger and fixed clock.
    NameLineVerdict accept(char mode = 'A')
    {
        return AcceptNameLine(entry, mode, calendar, messenger, clock);
    }
    NameLineEntry person(const char *start = "", const char *finish = "", const char *birth = "")
    {
        NameLineEntry e;
        e.group = QStringLiteral("Sales");
        e.name = QStringLiteral("Ann Lee");
        e.initials = QStringLiteral("AL");
        e.dates = {QString::fromLatin1(start), QString::fromLatin1(finish), QString::fromLatin1(birth)};
        // With datesChanged true, the date checks run. UnchangedDatesAreTakenWithoutQuestions
        // covers the other case.
        e.datesChanged = true;
        return e;
    }

    // Ten weeks from Monday 4 January 1999. Positions below are one-based columns of this
    // calendar.
    Planner planner = MakePlanner(1, 10);   // 4 Jan 1999 .. 12 Mar 1999
    WeekCalendar calendar = CalendarOf(planner);
    ScriptedMessenger messenger;
    // Today is fixed at 1 June 2010 for the age, future-date and missing-year checks.
    FixedClock clock{QDate(2010, 6, 1)};
    NameLineEntry entry;
};

TEST_F(AcceptLine, NeitherGroupNorNameClosesAnAddButIsRefusedInAChange)
{
    entry.group = QStringLiteral("  ");
    // With a blank group and an empty name, adding cancels silently, while changing stays open and
    // shows message 17.
    EXPECT_EQ(accept('A').outcome, NameLineVerdict::Cancel);
    EXPECT_TRUE(messenger.shown.isEmpty());
    EXPECT_EQ(accept('C').outcome, NameLineVerdict::Stay);
    EXPECT_EQ(messenger.numbers(), QList<int>{17});
}

TEST_F(AcceptLine, StoresDatesInOneFormAndPositionsFromThePlanner)
{
    entry = person("11 Jan 1999", "1999-03-05", "3/10/70");
    entry.initials = QStringLiteral("ABCDEFGH");
    entry.type = 2;
    // Three date forms are stored as dd/MM/yyyy, with the two-digit 70 read as 1970. Initials are
    // cut to six, and type 2 is stored as "3". Start Monday 11 January is column 5, so position 6.
    // Finish Friday 5 March is column 44, so position 45.
    const NameLineVerdict v = accept();
    ASSERT_EQ(v.outcome, NameLineVerdict::Accepted);
    EXPECT_EQ(v.line.workStartDate, QStringLiteral("11/01/1999"));
    EXPECT_EQ(v.line.workFinishDate, QStringLiteral("05/03/1999"));
    EXPECT_EQ(v.line.birthDate, QStringLiteral("03/10/1970"));
    EXPECT_EQ(v.line.initials, QStringLiteral("ABCDEF"));
    EXPECT_EQ(v.line.employeeType, QStringLiteral("3"));
    EXPECT_EQ(v.startPosition, 6);    // Monday of week 2
    EXPECT_EQ(v.finishPosition, 45);  // Friday of week 9
    EXPECT_TRUE(messenger.shown.isEmpty());
}

TEST_F(AcceptLine, AGroupOnlyLineIsTypeFiveAndABlankGroupIsNone)
{
    entry.group = QStringLiteral("Research");
    // A group with no name is a heading, stored as type 5.
    const NameLineVerdict heading = accept();
    ASSERT_EQ(heading.outcome, NameLineVerdict::Accepted);
    EXPECT_EQ(heading.line.employeeType, QStringLiteral("5"));
    EXPECT_TRUE(heading.line.isGroupHeading());

    entry = person();
    entry.group = QStringLiteral("   ");
    // A blank group is stored as (None).
    EXPECT_EQ(accept().line.group.trimmed(), QStringLiteral("(None)"));
}

struct BadDateCase {
    const char *name;
    int box;
    int message;
};

class BadDate : public AcceptLine, public testing::WithParamInterface<BadDateCase> {};

TEST_P(BadDate, ShowsTheBoxMessageWithTheTextAndStays)
{
    entry = person("1/1/1999", "2/1/1999", "1/1/1970");
    // The box index picks start, finish or birth. The message quotes the text without its
    // surrounding blanks.
    entry.dates[size_t(GetParam().box)] = QStringLiteral(" 31/02/2020 ");
    EXPECT_EQ(accept().outcome, NameLineVerdict::Stay);
    ASSERT_EQ(messenger.numbers(), QList<int>{GetParam().message});
    EXPECT_TRUE(messenger.shown[0].text.contains(QStringLiteral(", 31/02/2020, is not a valid date")));
}

// A bad start reports message 23, a bad finish 2 and a bad birth date 43.
INSTANTIATE_TEST_SUITE_P(Boxes, BadDate,
                         testing::Values(BadDateCase{"Start", 0, 23}, BadDateCase{"Finish", 1, 2},
                                         BadDateCase{"Birth", 2, 43}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AcceptLine, TheFirstBadDateIsReportedAlone)
{
    entry = person("soon", "later", "");
    // Checking stops at the first bad box, so the bad finish gives no second message.
    accept();
    EXPECT_EQ(messenger.numbers(), QList<int>{23});
}

TEST_F(AcceptLine, StartAfterFinishAsksAndOnlyYesAccepts)
{
    entry = person("1/3/1999", "1/2/1999");
    messenger.answers = {AnswerNo, AnswerYes};
    // A start of 1 March after a finish of 1 February shows message 18 each time. No stays, and
    // Yes accepts the dates as they are, at positions 41 and 21.
    EXPECT_EQ(accept().outcome, NameLineVerdict::Stay);
    const NameLineVerdict v = accept();
    EXPECT_EQ(v.outcome, NameLineVerdict::Accepted);
    EXPECT_EQ(messenger.numbers(), (QList<int>{18, 18}));
    EXPECT_EQ(v.startPosition, 41);    // Monday 1 March
    EXPECT_EQ(v.finishPosition, 21);   // Monday 1 February
}

TEST_F(AcceptLine, ABirthDateTenYearsAgoAsksWithTheAge)
{
    entry = person("", "", "1/6/2000");
    messenger.answers = {AnswerNo};
    // Born 1 June 2000, against today's 1 June 2010, makes 10 years. Message 44 asks before
    // accepting, and only Yes lets the line through.
    EXPECT_EQ(accept().outcome, NameLineVerdict::Stay);
    ASSERT_EQ(messenger.numbers(), QList<int>{44});
    EXPECT_EQ(messenger.shown[0].text,
              QStringLiteral("The birth date makes this employee  10 years old. Do you wish to proceed?"));
    messenger.answers = {AnswerYes};
    EXPECT_EQ(accept().outcome, NameLineVerdict::Accepted);
}

TEST_F(AcceptLine, ABirthDateAfterTodayIsNoValidDate)
{
    // 2 June 2010 is a day after the fixed today, and a future birth date is refused with message
    // 43, quoting the text as typed. shown is cleared each round so that numbers holds only that
    // round's message.
    for (const char *birth : {"2/6/2010", "1 Jan 2030"}) {
        messenger.shown.clear();
        entry = person("", "", birth);
        EXPECT_EQ(accept().outcome, NameLineVerdict::Stay) << birth;
        ASSERT_EQ(messenger.numbers(), QList<int>{43}) << birth;
        EXPECT_TRUE(messenger.shown[0].text.startsWith(QStringLiteral("The birthdate, ") + QString::fromLatin1(birth)
                                                       + QStringLiteral(", is not a valid date.")));
    }
}

TEST_F(AcceptLine, ADateWithoutAYearIsInTheYearOfToday)
{
    entry = person("Oct 3", "", "");
    // Without a year, "Oct 3" takes the year of the fixed clock, 2010.
    const NameLineVerdict v = accept();
    ASSERT_EQ(v.outcome, NameLineVerdict::Accepted);
    EXPECT_EQ(v.line.workStartDate, QStringLiteral("03/10/2010"));
}

TEST_F(AcceptLine, UnchangedDatesAreTakenWithoutQuestions)
{
    entry = person("1/3/1999", "1/2/1999", "1/6/2009");
    entry.datesChanged = false;
    // In a change with unchanged dates, a start after the finish and a one-year-old birth date
    // raise no question. The dates are still stored as dd/MM/yyyy, but no position is worked out,
    // so startPosition is -1.
    const NameLineVerdict v = accept('C');
    ASSERT_EQ(v.outcome, NameLineVerdict::Accepted);
    EXPECT_TRUE(messenger.shown.isEmpty());
    EXPECT_EQ(v.line.workStartDate, QStringLiteral("01/03/1999"));
    EXPECT_EQ(v.startPosition, -1);
}

struct FieldCase {
    const char *name;
    const char16_t *group;
    const char16_t *person;
    const char16_t *initials;
};

class UnstorableText : public AcceptLine, public testing::WithParamInterface<FieldCase> {};

TEST_P(UnstorableText, IsRefusedWithAClearMessage)
{
    entry = person();
    entry.group = QString::fromUtf16(GetParam().group);
    entry.name = QString::fromUtf16(GetParam().person);
    entry.initials = QString::fromUtf16(GetParam().initials);
    // Each case holds one field the line cannot store: a separator character, a line break, a
    // character outside the code page, or a name that is too long. Each is refused with a single
    // message, and the window stays open.
    EXPECT_EQ(accept().outcome, NameLineVerdict::Stay);
    ASSERT_EQ(messenger.shown.size(), 1);
    EXPECT_EQ(messenger.shown[0].title, QStringLiteral("Yearwall (Name line)"));
    EXPECT_TRUE(messenger.shown[0].text.contains(QStringLiteral("cannot store")));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, UnstorableText,
    testing::Values(FieldCase{"SeparatorInGroup", u"Sales\u00FEWest", u"Ann", u"A"},
                    FieldCase{"LineBreakInName", u"Sales", u"Ann\r\nLee", u"AL"},
                    FieldCase{"CharacterOutsideTheCodePage", u"Sales", u"Ann \u4E2D", u"A"},
                    FieldCase{"SeparatorInInitials", u"Sales", u"Ann", u"A\u00FE"},
                    FieldCase{"NameTooLong", u"Sales", u"Ann Abcdefghij Klmnopqrst Uvwxyz", u"A"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace yw
