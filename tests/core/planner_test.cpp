/*
 * Tests the fixed-width name-line fields, the suppress-events stack in the run state, and two text
 * helpers.
 */
#include "planner.h"
#include "runstate.h"

#include <gtest/gtest.h>

using namespace yw;

TEST(NameLine, FieldsAreCutAndPaddedToWidth)
{
    // The group is padded to 30, the name cut to 30 and the initials cut to 6; an unset birth date
    // becomes 10 blanks.
    const NameLine line = NameLine::make(QStringLiteral("Accounts"), QString(40, QLatin1Char('x')),
                                         QStringLiteral("ABCDEFG"), QStringLiteral("1"));
    EXPECT_EQ(line.group, QStringLiteral("Accounts").leftJustified(30));
    EXPECT_EQ(line.name, QString(30, QLatin1Char('x')));
    EXPECT_EQ(line.initials, QStringLiteral("ABCDEF"));
    EXPECT_EQ(line.birthDate, QString(10, QLatin1Char(' ')));
}

TEST(SuppressEvents, StackRestoresEarlierValuesAndDropsTheDeepest)
{
    RunState s;
    // Pushes and pops nest: the inner pop leaves the outer push's true, and the scope object
    // pushes on entry and pops on exit.
    s.PushSuppressEvents();
    EXPECT_TRUE(s.suppressEvents);
    s.PushSuppressEvents();
    s.PopSuppressEvents();
    EXPECT_TRUE(s.suppressEvents);
    s.PopSuppressEvents();
    EXPECT_FALSE(s.suppressEvents);
    { SuppressEventsScope scope(s); EXPECT_TRUE(s.suppressEvents); }
    EXPECT_FALSE(s.suppressEvents);
}

TEST(EscapeAmpersand, DoublesOnlyTheFirstAmpersandBeforeASpace)
{
    // Only the first '&' followed by a space is doubled, so one without a space is left as it is;
    // CRLF breaks are joined with '/'.
    EXPECT_EQ(EscapeAmpersand(QStringLiteral("Smith & Jones & Co")), QStringLiteral("Smith && Jones & Co"));
    EXPECT_EQ(EscapeAmpersand(QStringLiteral("R&D")), QStringLiteral("R&D"));
    EXPECT_EQ(JoinLines(QStringLiteral("a\r\nb\r\nc")), QStringLiteral("a/b/c"));
}
