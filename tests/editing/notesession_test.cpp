// The note window's logic without a window: adding, updating, deleting and
// reading through the notes, the symbol and the "Note on" text of a cell.

#include "notesession.h"
#include "plannerfixture.h"

#include <gtest/gtest.h>

using namespace yw;
using namespace yw::test;

namespace {

class NoteSessionTest : public ::testing::Test {
protected:
    // Four names and two weeks give eight rows of ten cells.
    void SetUp() override { planner = MakePlanner(4, 2); }

    // Appends the notes exactly as given, bypassing the ordering the session keeps.
    void addNotes(std::initializer_list<Note> notes)
    {
        for (const Note &n : notes)
            planner.notes.append(n);
    }

    QStringList texts() const
    {
        QStringList out;
        for (const Note &n : planner.notes)
            out << n.text;
        return out;
    }

    Planner planner;
    // Declared after planner, so it is built on the fixture's object. SetUp assigns a new value to
    // that same object, and every change the session makes shows up in planner.notes.
    NoteSession session{planner};
};

TEST_F(NoteSessionTest, AnEmptyCellAddsItsNoteInOrderAndThenOpensForUpdate)
{
    // 8 - 1 is row 7, the afternoon of the fourth line.
    addNotes({{4, 3, "first"}, {8 - 1, 3, "third"}, {0, 5, "last"}});
    // No note is on row 6, column 3, so the session opens in add mode with empty text.
    session.openCell(6, 3);
    EXPECT_EQ(session.mode(), QLatin1Char('A'));
    EXPECT_EQ(session.shownText(), QString());
    const NoteSession::Result r = session.ok(QStringLiteral("new"), true);
    EXPECT_TRUE(r.changed);
    EXPECT_TRUE(r.close);
    // The new note lands after the row-4 note and before the row-7 note of column 3, and ahead of
    // the column-5 note. Notes stay ordered by column, then by row.
    EXPECT_EQ(texts(), (QStringList{"first", "new", "third", "last"}));

    // A fresh session on the same cell now finds the note and opens for update.
    NoteSession again(planner);
    again.openCell(6, 3);
    EXPECT_EQ(again.mode(), QLatin1Char('U'));
    EXPECT_EQ(again.shownText(), QStringLiteral("new"));
}

TEST_F(NoteSessionTest, AddingWithoutTextAddsNothingButBlanksCountAsText)
{
    session.openCell(1, 1);
    // Empty text in add mode closes without adding anything. Blank text passed as edited is still
    // added, unlike in update mode.
    const NoteSession::Result r = session.ok(QString(), false);
    EXPECT_FALSE(r.changed);
    EXPECT_TRUE(r.close);
    EXPECT_TRUE(planner.notes.isEmpty());
    session.openCell(1, 1);
    EXPECT_TRUE(session.ok(QStringLiteral("  "), true).changed);
    EXPECT_EQ(planner.notes.size(), 1);
}

TEST_F(NoteSessionTest, UpdateKeepsAnEditAndDeletesAnEmptiedNote)
{
    addNotes({{2, 2, "old"}});
    session.openCell(2, 2);
    // With the edited flag false, the unchanged text does not count as a change.
    EXPECT_FALSE(session.ok(QStringLiteral("old"), false).changed);
    // The carriage return and line feed pair is stored as given.
    EXPECT_TRUE(session.ok(QStringLiteral("line 1\r\nline 2"), true).changed);
    EXPECT_EQ(texts(), QStringList{"line 1\r\nline 2"});

    session.openCell(2, 2);
    // Blank text in update mode removes the note and closes the window.
    const NoteSession::Result r = session.ok(QStringLiteral("   "), true);
    EXPECT_TRUE(r.changed);
    EXPECT_TRUE(r.close);
    EXPECT_TRUE(planner.notes.isEmpty());
}

TEST_F(NoteSessionTest, ReadingThreeNotesDeletingTheSecondThenTheLast)
{
    addNotes({{0, 0, "one"}, {1, 0, "two"}, {0, 4, "three"}});
    // Reading starts on note 1 of the stored order.
    ASSERT_TRUE(session.openReading());
    EXPECT_EQ(session.number(), 1);
    EXPECT_TRUE(session.step(+1, QStringLiteral("one"), false).moved);
    ASSERT_EQ(session.shownText(), QStringLiteral("two"));

    // Removing switches to mode D and shows the note that slid into the removed one's place. The
    // number stays 2 while the count drops to 2, and column 4 is the shown note's column.
    NoteSession::Result r = session.remove();
    EXPECT_TRUE(r.changed);
    EXPECT_TRUE(r.moved);
    EXPECT_EQ(session.mode(), QLatin1Char('D'));
    EXPECT_EQ(session.number(), 2);
    EXPECT_EQ(session.count(), 2);
    EXPECT_EQ(session.shownText(), QStringLiteral("three"));
    EXPECT_EQ(session.column(), 4);

    // Removing the last note in the list steps back to the one before it.
    r = session.remove();
    EXPECT_TRUE(r.moved);
    EXPECT_EQ(session.number(), 1);
    EXPECT_EQ(session.count(), 1);
    EXPECT_EQ(session.shownText(), QStringLiteral("one"));

    // Removing the only note left empties the list and closes the window.
    r = session.remove();
    EXPECT_TRUE(r.close);
    EXPECT_TRUE(planner.notes.isEmpty());
}

TEST_F(NoteSessionTest, MovingOnSavesTheEditOfTheShownNote)
{
    addNotes({{0, 0, "one"}, {1, 0, "two"}, {0, 4, "three"}});
    session.openReading();
    session.step(+1, QStringLiteral("one"), false);
    // The edit of note 2 is saved before the step, and the step still goes on to note 3.
    const NoteSession::Result r = session.step(+1, QStringLiteral("two, edited"), true);
    EXPECT_TRUE(r.changed);
    EXPECT_TRUE(r.moved);
    EXPECT_EQ(session.number(), 3);
    EXPECT_EQ(texts(), (QStringList{"one", "two, edited", "three"}));
    // Nothing lies beyond either end.
    EXPECT_FALSE(session.step(+1, QStringLiteral("three"), false).moved);
    // The refused step leaves the number on 3.
    EXPECT_EQ(session.number(), 3);
}

TEST_F(NoteSessionTest, MovingOnFromAnEmptiedNoteShowsTheNoteInItsPlace)
{
    addNotes({{0, 0, "one"}, {1, 0, "two"}, {0, 4, "three"}});
    session.openReading();
    session.step(+1, QStringLiteral("one"), false);
    // Emptied text deletes note 2. The step then stops on the note now at that position, three,
    // instead of going back to note 1.
    const NoteSession::Result r = session.step(-1, QString(), true);
    EXPECT_TRUE(r.changed);
    EXPECT_TRUE(r.moved);
    EXPECT_EQ(session.number(), 2);   // not moved further
    EXPECT_EQ(session.shownText(), QStringLiteral("three"));
}

TEST_F(NoteSessionTest, OkWhileReadingSavesAndStaysOpen)
{
    addNotes({{0, 0, "one"}, {1, 0, "two"}});
    session.openReading();
    // In reading mode, OK saves the shown note but leaves the window open.
    NoteSession::Result r = session.ok(QStringLiteral("uno"), true);
    EXPECT_TRUE(r.changed);
    EXPECT_FALSE(r.close);
    EXPECT_EQ(texts(), (QStringList{"uno", "two"}));
    // After a delete, an edit of the note now shown is still kept.
    session.remove();
    ASSERT_EQ(session.mode(), QLatin1Char('D'));
    r = session.ok(QStringLiteral("dos"), true);
    EXPECT_TRUE(r.changed);
    // Only one note is left, and it holds the new text.
    EXPECT_EQ(texts(), QStringList{"dos"});
}

TEST_F(NoteSessionTest, ReadingWithoutNotesDoesNotStart)
{
    // Without notes, reading does not begin.
    EXPECT_FALSE(session.openReading());
}

TEST_F(NoteSessionTest, SavingANoteThatIsGoneDoesNothing)
{
    addNotes({{2, 2, "old"}});
    session.openCell(2, 2);
    // The note is removed behind the session's back. Afterwards OK and delete both report no
    // change and add nothing.
    planner.notes.clear();
    EXPECT_FALSE(session.ok(QStringLiteral("new"), true).changed);
    EXPECT_FALSE(session.remove().changed);
    EXPECT_TRUE(planner.notes.isEmpty());
}

TEST(EmptyNoteText, IsBlanksAndLineBreaksAlone)
{
    // Only spaces, tabs, carriage returns and line feeds count as empty, and so does an empty
    // string.
    for (const char16_t *text : {u"", u"   ", u" \t\r\n "})
        EXPECT_TRUE(IsEmptyNoteText(QString::fromUtf16(text)));
    // Other spaces are text, for the validator to judge.
    for (const char16_t *text : {u"\u3000", u" \u00A0 ", u"x"})
        EXPECT_FALSE(IsEmptyNoteText(QString::fromUtf16(text)));
}

TEST(NoteCellText, NamesTheInitialsOrNameAndTheGroup)
{
    // Three names give six rows. Row 1 is the first line's afternoon, and column 7 is the third
    // weekday of week 1, a Wednesday.
    Planner p = MakePlanner(3, 2);
    p.nameLines[0] = NameLine::make(QStringLiteral("Sales & Marketing"), QStringLiteral("John Smith"),
                                    QStringLiteral("JS"), QStringLiteral("1"));
    p.nameLines[1] = NameLine::make(QStringLiteral("(None)"), QStringLiteral("Ann Lee"), {}, QStringLiteral("1"));
    p.nameLines[2] = NameLine::make({}, {}, {}, QStringLiteral("5"));
    const WeekCalendar calendar = CalendarOf(p);
    // With showInits set, the initials replace the name, and the group's ampersand is doubled.
    p.showInits = true;
    EXPECT_EQ(NoteCellText(p, calendar, 1, 7),
              QStringLiteral("Note on JS, Sales && Marketing, for Wednesday pm, 13 Jan 1999."));
    p.showInits = false;
    EXPECT_EQ(NoteCellText(p, calendar, 0, 0),
              QStringLiteral("Note on John Smith, Sales && Marketing, for Monday am, 4 Jan 1999."));
    // A group of (None) is left out of the text.
    EXPECT_EQ(NoteCellText(p, calendar, 2, 0), QStringLiteral("Note on Ann Lee, for Monday am, 4 Jan 1999."));
    // Row 5 belongs to the third line, which has no group, name or initials, so nothing appears
    // between "Note on" and "for".
    EXPECT_EQ(NoteCellText(p, calendar, 5, 4), QStringLiteral("Note on for Friday pm, 8 Jan 1999."));
}

struct SymbolCase {
    const char *name;
    char code;
    NoteSymbol expected;
};

// Lets googletest print a case by its name instead of its raw bytes.
void PrintTo(const SymbolCase &c, std::ostream *os)
{
    *os << c.name;
}


class NoteSymbolTest : public ::testing::TestWithParam<SymbolCase> {};

TEST_P(NoteSymbolTest, ShowsTheToolbarPictureAndDescription)
{
    Planner p = MakePlanner(1, 1);
    ResetLabelDescriptions(p);
    // Label 3 gets its own description, and the meetings list supplies the descriptions for = and
    // b.
    p.colouredLabels[3] = QStringLiteral("Audit");
    p.meetings = {{'=', QStringLiteral("General")}, {'b', QStringLiteral("Board")}};
    EXPECT_EQ(NoteSymbolOf(p, GetParam().code), GetParam().expected);
}

// A meeting code missing from the meetings list, such as q, still gets a meeting picture but the
// fallback description. A blank or unknown code gives an empty NoteSymbol.
INSTANTIATE_TEST_SUITE_P(
    Notes, NoteSymbolTest,
    ::testing::Values(
        SymbolCase{"BankHoliday", '*', {PictureList::SymbolsMisc, 0, "BankHol", "Bank holiday"}},
        SymbolCase{"Symbol", 'B', {PictureList::Symbols, 2, {}, "Holiday approved"}},
        SymbolCase{"GeneralMeeting", '=', {PictureList::Meetings, 1, {}, "General"}},
        SymbolCase{"LetterMeeting", 'b', {PictureList::Meetings, 3, {}, "Board"}},
        SymbolCase{"ObsoleteMeeting", 'q', {PictureList::Meetings, 18, {}, "(No description for this symbol)"}},
        SymbolCase{"Label", '3', {PictureList::Colours, 4, {}, "Audit"}},
        SymbolCase{"NotAvailable", '-', {PictureList::SymbolsMisc, 0, "NotAv", "Not available on this date"}},
        SymbolCase{"Empty", ' ', {}},
        SymbolCase{"Unknown", 'Z', {}}),
    [](const ::testing::TestParamInfo<SymbolCase> &info) { return std::string(info.param.name); });

} // namespace
