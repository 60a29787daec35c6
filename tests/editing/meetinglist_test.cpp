// The labels and meetings lists as their window edits them, without a window.

#include "meetinglist.h"
#include "plannerfixture.h"
#include "scriptedmessenger.h"

#include <gtest/gtest.h>

using namespace yw;
using namespace yw::test;

namespace {

// Builds a meetings list with one entry per letter, each described as "Meeting" followed by its
// letter.
QList<Meeting> Meetings(const char *letters)
{
    QList<Meeting> out;
    for (const char *c = letters; *c; ++c)
        out.append({*c, QStringLiteral("Meeting %1").arg(QLatin1Char(*c))});
    return out;
}

// Concatenates the code of every one of the RowCount rows, so rows without an icon show as blanks.
QByteArray Codes(const MeetingRows &rows)
{
    QByteArray out;
    for (int i = 0; i < MeetingRows::RowCount; ++i)
        out.append(rows.code(i));
    return out;
}

// Clicks on one row of a list holding other meetings: the icons it shows.
struct CycleCase {
    const char *name;
    const char *meetings;   // the list as loaded
    int row;
    std::vector<bool> forward;   // the clicks: true left, false right
    const char *shown;      // the code after each click
};

// Gives each case its name in failure output.
void PrintTo(const CycleCase &c, std::ostream *os)
{
    *os << c.name;
}


class IconCycleTest : public ::testing::TestWithParam<CycleCase> {};

TEST_P(IconCycleTest, StepsOverIconsOtherRowsHold)
{
    const CycleCase &c = GetParam();
    MeetingRows rows;
    rows.load(Meetings(c.meetings));
    for (size_t i = 0; i < c.forward.size(); ++i) {
        // Icons run in the order none, =, a to z, then back to none. A left click steps forward
        // and a right click steps back, skipping icons other rows hold but never the none
        // position. With "=ac" loaded, a new row's left click passes = and a to reach b, and a
        // right click wraps to z.
        rows.cycleIcon(c.row, c.forward[i]);
        EXPECT_EQ(rows.code(c.row), c.shown[i]) << "click " << i + 1;
    }
    // No two rows ever hold the same icon.
    const QByteArray letters = rows.newLetters();
    for (char l : letters)
        EXPECT_EQ(letters.count(l), 1) << l;
}

INSTANTIATE_TEST_SUITE_P(
    Meetings, IconCycleTest,
    ::testing::Values(
        CycleCase{"NewRowLeftPassesNoIconThenUsedEqualsAndA", "=ac", 3, {true}, "b"},
        CycleCase{"NewRowRightWrapsToZ", "=ac", 3, {false}, "z"},
        CycleCase{"NewRowLeftTwiceSkipsC", "=ac", 3, {true, true}, "bd"},
        CycleCase{"OwnIconIsReleasedFirst", "=ac", 1, {true}, "b"},
        CycleCase{"RightFromANextToUsedEqualsIsNoIcon", "=ac", 1, {false, false}, " z"},
        CycleCase{"LeftFromZIsNoIconThenEquals", "z", 0, {true, true}, " ="}),
    [](const ::testing::TestParamInfo<CycleCase> &info) { return std::string(info.param.name); });

TEST(MeetingRows, LoadFillsTheRestWithUnusedRowsWithoutIcons)
{
    MeetingRows rows;
    // The two loaded meetings fill rows 0 and 1. Rows 2 to 9 start without an icon and read as the
    // unused label, and oldLetters keeps the loaded codes.
    rows.load(Meetings("a="));
    EXPECT_EQ(Codes(rows), QByteArray("a=        "));
    EXPECT_EQ(rows.description(2), UnusedLabel());
    EXPECT_TRUE(rows.inUse(0));
    EXPECT_TRUE(rows.inUse(1));
    EXPECT_FALSE(rows.inUse(2));
    EXPECT_EQ(rows.oldLetters(), QByteArray("a="));
}

TEST(MeetingRows, DoubleClickClearsTheRowAndFreesItsIcon)
{
    MeetingRows rows;
    rows.load(Meetings("ab"));
    // Clearing row 0 frees a, so row 2's second left click can take it. removedLetters stays empty
    // while a is held again, and names a only once row 2 is cleared too.
    rows.clearRow(0);
    EXPECT_EQ(rows.code(0), ' ');
    EXPECT_EQ(rows.description(0), UnusedLabel());
    EXPECT_FALSE(rows.inUse(1));
    rows.cycleIcon(2, true);
    EXPECT_EQ(rows.code(2), '=');
    rows.cycleIcon(2, true);
    EXPECT_EQ(rows.code(2), 'a');   // free again
    EXPECT_EQ(rows.removedLetters(), QByteArray());
    rows.clearRow(2);
    EXPECT_EQ(rows.removedLetters(), QByteArray("a"));
}

TEST(MeetingRows, SortPutsEqualsFirstAndDropsRowsWithoutIcons)
{
    MeetingRows rows;
    // Four left clicks take row 0 through =, a, b and c, and a fifth gives d. After sorting, =
    // comes before d, and row 1's text without an icon is dropped into an unused row.
    rows.load({});
    rows.setDescription(0, QStringLiteral("Directors"));
    for (int i = 0; i < 4; ++i)
        rows.cycleIcon(0, true);   // = a b c
    rows.cycleIcon(0, true);       // d
    rows.setDescription(1, QStringLiteral("No icon yet"));
    rows.setDescription(2, QStringLiteral("General"));
    rows.cycleIcon(2, true);       // =
    ASSERT_EQ(Codes(rows), QByteArray("d =       "));

    rows.sort();
    EXPECT_EQ(Codes(rows), QByteArray("=d        "));
    EXPECT_EQ(rows.description(0), QStringLiteral("General"));
    EXPECT_EQ(rows.description(1), QStringLiteral("Directors"));
    EXPECT_EQ(rows.description(2), UnusedLabel());
    EXPECT_TRUE(rows.inUse(0));
    EXPECT_TRUE(rows.inUse(4));
}

TEST(MeetingRows, RowsWithIconsBecomeTheMeetingsTextsAsTheyStand)
{
    MeetingRows rows;
    rows.load({});
    // Row 4 gets = while still reading as the unused label, and meetings() keeps that text. Row
    // 6's right click from no icon wraps to z. Only rows with icons appear, in row order.
    rows.cycleIcon(4, true);   // "=" with the text "(Unused)"
    rows.setDescription(6, QStringLiteral("Board"));
    rows.cycleIcon(6, false);  // z
    EXPECT_EQ(rows.meetings(), (QList<Meeting>{{'=', UnusedLabel()}, {'z', QStringLiteral("Board")}}));
}

TEST(MeetingRows, OnlyADescriptionWithoutAnIconBlocksOK)
{
    MeetingRows rows;
    rows.load(Meetings("a"));
    // The unused label with blanks around it, and an all-blank text, both count as empty. Only
    // real text without an icon makes descriptionWithoutIcon true.
    rows.setDescription(3, QStringLiteral("  (Unused) "));
    rows.setDescription(4, QStringLiteral("   "));
    EXPECT_FALSE(rows.descriptionWithoutIcon());
    rows.setDescription(5, QStringLiteral("Away day"));
    EXPECT_TRUE(rows.descriptionWithoutIcon());
}

TEST(ColouredLabels, ABlankDescriptionReadsUnused)
{
    // Only blank text is replaced, and other text keeps its blanks.
    EXPECT_EQ(UnusedIfBlank(QString()), UnusedLabel());
    EXPECT_EQ(UnusedIfBlank(QStringLiteral("   ")), UnusedLabel());
    EXPECT_EQ(UnusedIfBlank(QStringLiteral(" Audit ")), QStringLiteral(" Audit "));
}

TEST(MeetingCodes, RemovingCodesClearsEveryCellAndKeepsTheNotes)
{
    Planner p = MakePlanner(2, 2);
    p.gridDataRows[0] = "ca c Bc   ";
    p.gridDataRows[3] = "       cdc";
    p.notes = {{0, 0, QStringLiteral("on a c cell")}};
    // LettersStillUsed keeps the listed letters found in the cells, each once and in list order. b
    // is not placed, and the second c adds nothing.
    EXPECT_EQ(LettersStillUsed(p, "bcdc"), QByteArray("cd"));
    // Three c cells in row 0, plus c, d and c in row 3, make 6 cells cleared. B and a stay, and
    // the note on a cleared cell remains.
    EXPECT_EQ(RemoveMeetingCodes(p, "cd"), 6);
    EXPECT_EQ(p.gridDataRows[0], QByteArray(" a   B    "));
    EXPECT_EQ(p.gridDataRows[3], QByteArray(10, ' '));
    EXPECT_EQ(p.notes.size(), 1);
}

// OK of the meetings list against a planner whose cells use some meetings.
class ConfirmMeetingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two lines over one week. Row 0 uses a, c and d, and row 2 uses c twice. rows is loaded
        // from the same meetings, so edits to it can be checked against the planner.
        planner = MakePlanner(2, 1);
        planner.meetings = Meetings("abcd");
        planner.gridDataRows[0] = "aacdd";
        planner.gridDataRows[2] = "c c  ";
        planner.notes = {{2, 0, QStringLiteral("kept")}};
        rows.load(planner.meetings);
    }

    Planner planner;
    MeetingRows rows;
    ScriptedMessenger messenger;
};

TEST_F(ConfirmMeetingsTest, YesClearsTheCellsOfOneRemovedMeeting)
{
    rows.clearRow(2);   // c
    messenger.answers = {AnswerYes};
    int clearedWhenShown = -1;
    // The callback must run after the cells are cleared and before message 16. It shows this by
    // seeing one message already shown and row 2 already blank.
    EXPECT_TRUE(ConfirmMeetings(planner, messenger, rows, [&] {
        clearedWhenShown = int(messenger.shown.size());
        EXPECT_EQ(planner.gridDataRows[2], QByteArray(5, ' '));
    }));
    // Message 12 asks about c, which is still placed in three cells: one in row 0 and two in row
    // 2. Yes clears them, and message 16 reports the 3.
    EXPECT_EQ(messenger.numbers(), (QList<int>{12, 16}));
    EXPECT_EQ(clearedWhenShown, 1);   // the chart shows the change before message 16
    EXPECT_TRUE(messenger.shown[0].text.startsWith(
        QStringLiteral("The meeting represented by the letter C still has data on file. ")));
    EXPECT_TRUE(messenger.shown[1].text.startsWith(
        QStringLiteral("3 references to obsolete meetings codes have been removed from the planner.")));
    EXPECT_EQ(planner.gridDataRows[0], QByteArray("aa dd"));
    EXPECT_EQ(planner.notes.size(), 1);
    EXPECT_EQ(planner.meetings.size(), 3);
    EXPECT_EQ(planner.meetings.at(2).letter, 'd');
}

TEST_F(ConfirmMeetingsTest, TheListIsHiddenBeforeTheCleanUpAndOnlyAfterYes)
{
    rows.clearRow(2);   // c
    QStringList events;
    // The first call answers No and never hides the list. The second answers Yes, and hide runs
    // after message 12, while the cells are still untouched and before message 16.
    messenger.onShow = [&](const MessageBoxText &box) { events << QString::number(box.number); };
    const auto hide = [&] {
        events << QStringLiteral("hidden");
        EXPECT_EQ(planner.gridDataRows[2], QByteArray("c c  "));   // nothing cleared yet
    };
    messenger.answers = {AnswerNo};
    EXPECT_FALSE(ConfirmMeetings(planner, messenger, rows, {}, hide));
    messenger.answers = {AnswerYes};
    EXPECT_TRUE(ConfirmMeetings(planner, messenger, rows, {}, hide));
    EXPECT_EQ(events, (QStringList{"12", "12", "hidden", "16"}));
}

TEST_F(ConfirmMeetingsTest, NoLeavesEverythingAndKeepsTheListOpen)
{
    rows.clearRow(2);
    messenger.answers = {AnswerNo};
    const Planner before = planner;
    // No returns false after message 12 and leaves the planner equal to its copy.
    EXPECT_FALSE(ConfirmMeetings(planner, messenger, rows));
    EXPECT_EQ(messenger.numbers(), QList<int>{12});
    EXPECT_EQ(planner, before);
}

TEST_F(ConfirmMeetingsTest, SeveralStillUsedLettersAreJoinedWithAnd)
{
    rows.clearRow(0);   // a, used
    rows.clearRow(1);   // b, never placed
    rows.clearRow(3);   // d, used
    messenger.answers = {AnswerYes};
    // a and d are both placed, twice each, so message 12 uses the plural and message 16 counts 4.
    // b was never placed and is not mentioned.
    EXPECT_TRUE(ConfirmMeetings(planner, messenger, rows));
    EXPECT_TRUE(messenger.shown[0].text.startsWith(
        QStringLiteral("The meetings represented by the letters A and D still have data on file. ")));
    EXPECT_TRUE(messenger.shown[1].text.startsWith(QStringLiteral("4 references")));
    EXPECT_EQ(planner.gridDataRows[0], QByteArray("  c  "));
    EXPECT_EQ(planner.meetings, (QList<Meeting>{{'c', QStringLiteral("Meeting c")}}));
}

TEST_F(ConfirmMeetingsTest, RemovingAnUnplacedMeetingAsksNothing)
{
    rows.clearRow(1);
    // b is in no cell, so nothing is asked and the meetings shrink to three.
    EXPECT_TRUE(ConfirmMeetings(planner, messenger, rows));
    EXPECT_TRUE(messenger.shown.isEmpty());
    EXPECT_EQ(planner.meetings.size(), 3);
}

TEST_F(ConfirmMeetingsTest, ADescriptionWithoutIconShowsMessage19AndChangesNothing)
{
    rows.clearRow(2);
    rows.setDescription(5, QStringLiteral("Away day"));
    const Planner before = planner;
    // Text on a row without an icon stops the confirmation with message 19, and message 12 never
    // shows.
    EXPECT_FALSE(ConfirmMeetings(planner, messenger, rows));
    EXPECT_EQ(messenger.numbers(), QList<int>{19});
    EXPECT_EQ(planner, before);
}

} // namespace
