// Changing the span of the open planner: the window's limits and ApplyDateRange.

#include "storagetestfixture.h"

#include "calendar.h"
#include "clsini.h"
#include "daterange.h"
#include "fileaccess.h"
#include "opening.h"
#include "plannerhold.h"
#include "filesystemfakes.h"

#include <QFileInfo>

using namespace yw;
using namespace yw::test;

namespace {

// currentWeekIndex is the index of today's week in the planner; startMin defaults to 0 and is
// given only where weeks have to be dropped at the start.
struct LimitsCase {
    const char *label;
    int currentWeekIndex;
    int start;   // start choice after load (-1: none)
    bool startShown;
    int startMax, finishMin, finishMax;
    int startMin = 0;
};

class DateRangeLimitsTest : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(DateRangeLimitsTest, KeepTheCurrentWeekAndBetweenFourAndOneHundredFiftyWeeks)
{
    const LimitsCase &c = GetParam();
    // The window's order: limits from the current week first, then the finish narrowed once a
    // start is chosen.
    DateRangeLimits limits = InitialDateRangeLimits(c.currentWeekIndex);
    if (c.start >= 0)
        LimitFinishForStart(limits, c.start, c.currentWeekIndex);
    EXPECT_EQ(limits.startShown, c.startShown);
    EXPECT_EQ(limits.startMin, c.startMin);
    EXPECT_EQ(limits.startMax, c.startMax);
    EXPECT_EQ(limits.finishMin, c.finishMin);
    EXPECT_EQ(limits.finishMax, c.finishMax);
}

// Traced: "TenthWeekStartAtEight" has current 9 and start 8, giving finishMin 12 = 8 + 4 and
// finishMax 158 = 8 + 150; with start 0 finishMin is 10, one past the current week, since that
// beats 0 + 4. With current 160 startMin becomes 11, so finishMax is 161 = 11 + 150.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateRangeLimitsTest,
    ::testing::Values(LimitsCase{"FirstWeek", 0, -1, false, 0, 4, 150},
                      LimitsCase{"SecondWeek", 1, -1, true, 1, 4, 150},
                      LimitsCase{"TenthWeekStartAtZero", 9, 0, true, 9, 10, 150},
                      LimitsCase{"TenthWeekStartAtEight", 9, 8, true, 9, 12, 158},
                      LimitsCase{"OutOfDatePlanner", 40, 0, true, 40, 41, 150},
                      LimitsCase{"CurrentWeekIsTheLastOfOneHundredFifty", 149, -1, true, 149, 150, 150},
                      // Weeks must go at the start: 161 weeks are never offered.
                      LimitsCase{"MoreThan146WeeksOutOfDate", 160, -1, true, 160, 161, 161, 11},
                      LimitsCase{"ThenDroppingMore", 160, 20, true, 160, 161, 170, 11}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(DateRangeLimits, EveryChoiceKeepsTheCurrentWeekInFourToOneHundredFiftyWeeks)
{
    // Negative current weeks are swept as well; for them only the current-week check is skipped.
    // Each start from startMin to startMax is tried, and the finish range must be non-empty, four
    // weeks or more and at most MaxDateRangeWeeks.
    for (int current = -3; current <= 400; ++current) {
        DateRangeLimits limits = InitialDateRangeLimits(current);
        for (int start = limits.startMin; start <= limits.startMax; ++start) {
            if (start != limits.startMin)
                LimitFinishForStart(limits, start, current);
            ASSERT_LE(limits.finishMin, limits.finishMax) << current << " " << start;
            EXPECT_LE(limits.finishMax - start, MaxDateRangeWeeks) << current << " " << start;
            EXPECT_GE(limits.finishMin - start, 4) << current << " " << start;
            if (current >= 0) {
                EXPECT_GT(limits.finishMin, current) << current << " " << start;
            }
        }
    }
}

TEST(DateRangeChoices, StartIsAMondayAndFinishTheFridayBefore)
{
    const QDate start(2024, 3, 4);
    // Choice 2 adds two whole weeks to Monday 4 March, giving 18 March; finish choice 4 is the
    // Friday ending the fourth week, 4 March + 28 days − 3 days = 29 March.
    EXPECT_EQ(StartChoiceDate(start, 2), QDate(2024, 3, 18));
    EXPECT_EQ(FinishChoiceDate(start, 4), QDate(2024, 3, 29));
    EXPECT_EQ(DateRangeSummary(3, QStringLiteral("4 Mar 2024"), QStringLiteral("22 Mar 2024")),
              QStringLiteral("You have selected 3 weeks for your planner, from Monday 4 Mar 2024 to Friday 22 Mar 2024."));
}

class DateRangeTest : public StorageTest {
protected:
    // A planner of two people over 6 weeks from Monday 5 February 2024
    // (today, 13 March 2024, is in its sixth week), open and held.
    void openPlanner(const std::function<void(Planner &)> &change = {})
    {
        // The grid is four rows of 30 cells, that is 6 weeks of 5 days; the messages below show
        // rows 0–1 as Ann's am and pm and rows 2–3 as Bob's. The change hook runs before the file
        // is written, so each test shapes what is opened.
        Planner planner = SamplePlanner();
        planner.startDate = QStringLiteral("20240205");
        planner.weekCount = 6;
        planner.gridDataRows = QList<QByteArray>(4, QByteArray(30, ' '));
        if (change)
            change(planner);
        path = writePlanner(QStringLiteral("range.yrw"), planner);
        clsINI(paths).CreateINIFile();
        ASSERT_EQ(OpenPlannerFile(p().session, path, true), PlannerOk);
        p().state.currentFilePath = path;
        ASSERT_TRUE(BuildWeekCalendar(p().context));
    }

    // The new start moves forward 7 days per dropped week: dropping 2 from Monday 5 Feb 2024 gives
    // "20240219".
    DateRangeRequest request(int dropAtStart, int weeks, bool remind = false)
    {
        DateRangeRequest r;
        r.weeksRemovedAtStart = dropAtStart;
        r.newWeekCount = weeks;
        r.newStartDate = QDate(2024, 2, 5).addDays(7 * dropAtStart).toString(QStringLiteral("yyyyMMdd"));
        r.remindBeforeDeletingNotes = remind;
        return r;
    }

    QString path;
};

TEST_F(DateRangeTest, DroppingWeeksMovesNotesAndLeavesThePlannerFileAsItWas)
{
    openPlanner([](Planner &planner) {
        // With 2 weeks dropped, columns 0–9 go; the code at column 12 ends up at 2, the note at
        // column 7 is dropped without a question because reminders are off, and the note at column
        // 12 moves to column 2.
        planner.gridDataRows[0][12] = 'B';
        planner.notes = {Note{0, 7, QStringLiteral("dropped")}, Note{1, 12, QStringLiteral("kept")}};
    });
    const QByteArray onDisk = ReadBytes(path);
    ASSERT_EQ(ApplyDateRange(p().session, request(2, 5)), DateRangeResult::Applied);

    const Planner &planner = p().planner;
    EXPECT_EQ(planner.startDate, QStringLiteral("20240219"));
    EXPECT_EQ(planner.weekCount, 5);
    // 25 cells for 5 weeks of 5 days.
    EXPECT_EQ(planner.gridDataRows[0].size(), 25);
    EXPECT_EQ(planner.gridDataRows[0][2], 'B');
    ASSERT_EQ(planner.notes.size(), 1);
    EXPECT_EQ(planner.notes[0], (Note{1, 2, QStringLiteral("kept")}));
    EXPECT_TRUE(p().messenger.shown.isEmpty());
    // Only the next save rewrites the planner; it stays held at its path.
    EXPECT_EQ(ReadBytes(path), onDisk);
    EXPECT_EQ(p().state.currentFilePath, path);
    EXPECT_TRUE(p().session.hold.holds(path));
    // The result goes to the temporary copy, which becomes the last file path, while the planner
    // file waits for a save.
    EXPECT_EQ(p().state.lastFilePath, paths.tempFile());
    Planner temp;
    ASSERT_EQ(ReadPlanner(ReadBytes(paths.tempFile()), temp), PlannerOk);
    EXPECT_EQ(temp.weekCount, 5);
}

// An expected text of "a|b" is checked as starting with a and ending with b, so the varying middle
// is skipped; without a '|' both checks use the whole text.
struct NoteCase {
    const char *label;
    QList<Note> notes;
    int drop, weeks;
    QList<int> answers;        // message 4, one per dropped note
    QList<Note> expected;      // texts compared by their start and end
};

const QString MovedFrom = QStringLiteral("The following note was moved from ");

class DateRangeNotes : public DateRangeTest, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(DateRangeNotes, AreDeletedMovedOrMergedAsTheUserSays)
{
    const NoteCase &c = GetParam();
    openPlanner([&c](Planner &planner) { planner.notes = c.notes; });
    p().messenger.answers = c.answers;
    // The reminder is on only when the case scripts answers, and each dropped note then asks
    // message 4 once.
    ASSERT_EQ(ApplyDateRange(p().session, request(c.drop, c.weeks, !c.answers.isEmpty())), DateRangeResult::Applied);
    EXPECT_EQ(p().messenger.numbers(), QList<int>(c.answers.size(), 4));
    const QList<Note> &notes = p().planner.notes;
    ASSERT_EQ(notes.size(), c.expected.size());
    for (qsizetype i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].row, c.expected[i].row);
        EXPECT_EQ(notes[i].column, c.expected[i].column);
        const QStringList parts = c.expected[i].text.split(QLatin1Char('|'));
        EXPECT_TRUE(notes[i].text.startsWith(parts.first())) << notes[i].text.toStdString();
        EXPECT_TRUE(notes[i].text.endsWith(parts.last())) << notes[i].text.toStdString();
    }
}

// Dropping 2 weeks puts Wednesday am 14 Feb (row 0, column 7) before the new start, so No moves
// the note to column 0, merging after any note already there. With 5 weeks kept from 6, column 28
// lies past the last column 24, the final Friday pm.
INSTANTIATE_TEST_SUITE_P(
    Cases, DateRangeNotes,
    ::testing::Values(
        NoteCase{"ReminderOffDeletes", {Note{0, 7, QStringLiteral("old")}}, 2, 4, {}, {}},
        NoteCase{"YesDeletes", {Note{0, 7, QStringLiteral("old")}}, 2, 4, {AnswerYes}, {}},
        NoteCase{"NoMovesToTheFirstDay", {Note{0, 7, QStringLiteral("old")}}, 2, 4, {AnswerNo},
                 {Note{0, 0, MovedFrom + QStringLiteral("Wednesday am, 14 Feb 2024|: old")}}},
        NoteCase{"NoMergesIntoTheNoteAlreadyThere",
                 {Note{0, 7, QStringLiteral("old")}, Note{0, 10, QStringLiteral("there")}}, 2, 4, {AnswerNo},
                 {Note{0, 0, QStringLiteral("there\r\n\r\n") + MovedFrom + QStringLiteral("|: old")}}},
        NoteCase{"NoAtTheEndMovesToTheLastFriday", {Note{3, 28, QStringLiteral("late")}}, 0, 5, {AnswerNo},
                 {Note{3, 24, MovedFrom + QStringLiteral("Thursday pm, 14 Mar 2024|: late")}}}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(DateRangeTest, TheNoteQuestionNamesThePersonTheDayAndTheText)
{
    // Row 2, column 1 is Tuesday am of the first week, 6 Feb, on Bob's first row.
    openPlanner([](Planner &planner) { planner.notes = {Note{2, 1, QStringLiteral("Dentist")}}; });
    p().messenger.answers = {AnswerYes};
    ApplyDateRange(p().session, request(1, 5, true));
    ASSERT_EQ(p().messenger.shown.size(), 1);
    EXPECT_EQ(p().messenger.shown[0].text,
              QStringLiteral("There is a note for Bob Jones on Tuesday am, 6 Feb 2024 which reads :\r\n\r\n\"Dentist\"\r\n\r\n"
                             "Would you like to delete this note?\r\n\r\nClick Yes to delete, click No to move the note "
                             "to the beginning of the planner."));
}

TEST_F(DateRangeTest, WeeksAddedAreMarkedFromTheWorkDates)
{
    // Ann's finish, Friday 15 March, ends week 6, so only the added columns 30–39 get '-'; Bob's
    // finish before the start marks all 40 of his columns and brings one message 3 naming him.
    openPlanner([](Planner &planner) {
        // Ann finished on Friday 15 March (week 6); Bob left before the new start.
        planner.nameLines[0].workFinishDate = NameLine::fit(QStringLiteral("15/03/2024"), NameLine::DateWidth);
        planner.nameLines[1].workFinishDate = NameLine::fit(QStringLiteral("01/02/2024"), NameLine::DateWidth);
    });
    ASSERT_EQ(ApplyDateRange(p().session, request(0, 8)), DateRangeResult::Applied);
    const QByteArray &ann = p().planner.gridDataRows[0];
    EXPECT_EQ(ann.left(30), QByteArray(30, ' '));
    EXPECT_EQ(ann.mid(30), QByteArray(10, '-'));   // weeks 7 and 8 added, after she left
    EXPECT_EQ(p().planner.gridDataRows[3], QByteArray(40, '-'));
    ASSERT_EQ(p().messenger.numbers(), QList<int>{3});
    EXPECT_TRUE(p().messenger.shown[0].text.contains(QStringLiteral("Bob Jones")));
}

TEST_F(DateRangeTest, BothDatesAroundTheNewSpanMarkNothing)
{
    openPlanner([](Planner &planner) {
        planner.nameLines[0].workStartDate = NameLine::fit(QStringLiteral("01/01/2020"), NameLine::DateWidth);
        planner.nameLines[0].workFinishDate = NameLine::fit(QStringLiteral("31/12/2030"), NameLine::DateWidth);
    });
    // One week dropped and 10 kept gives 50 columns; with the span wholly inside Ann's work dates,
    // none of her cells are marked.
    ASSERT_EQ(ApplyDateRange(p().session, request(1, 10)), DateRangeResult::Applied);
    EXPECT_EQ(p().planner.gridDataRows[0], QByteArray(50, ' '));
}

TEST_F(DateRangeTest, AResultThatCannotBeWrittenLeavesThePlannerAsItWas)
{
    openPlanner([](Planner &planner) { planner.notes = {Note{0, 7, QStringLiteral("old")}}; });
    const Planner before = p().planner;
    // A folder in the way of the temporary copy: it cannot be replaced.
    QFile::remove(paths.tempFile());
    // A folder at the temporary file's path makes writing the result fail, so the change is not
    // applied.
    ASSERT_TRUE(QDir().mkpath(paths.tempFile() + QStringLiteral("/in-the-way")));
    EXPECT_EQ(ApplyDateRange(p().session, request(2, 4)), DateRangeResult::Unchanged);
    EXPECT_EQ(p().planner, before);
    // Said as it is, not as a save error.
    EXPECT_EQ(p().messenger.numbers(), QList<int>{123});
    EXPECT_TRUE(p().messenger.shown[0].text.startsWith(QStringLiteral("The size change was not made: the path ")
                                                       + paths.tempFile() + QStringLiteral(" is not a file.")));
    EXPECT_TRUE(p().session.hold.holds(path));
}

TEST_F(DateRangeTest, ATemporaryFolderThatCannotBeWrittenIsNamed)
{
    openPlanner();
    const Planner before = p().planner;
    // The fake reports the temporary folder as not writable, and message 123 names that folder.
    FolderNotWritable fs(paths.tempFolder);
    const InstalledFileSystem installed(fs);
    EXPECT_EQ(ApplyDateRange(p().session, request(0, 8)), DateRangeResult::Unchanged);
    EXPECT_EQ(p().planner, before);
    ASSERT_EQ(p().messenger.numbers(), QList<int>{123});
    EXPECT_EQ(p().messenger.shown[0].text, QStringLiteral("The size change was not made: the folder ") + paths.tempFolder
                                               + QStringLiteral(" is not writable. The planner is as it was."));
}

TEST_F(DateRangeTest, MoreThanOneHundredFiftyWeeksAreNeverApplied)
{
    openPlanner();
    const Planner before = p().planner;
    // One week over the maximum is refused with the planner untouched, while exactly the maximum
    // is applied.
    EXPECT_EQ(ApplyDateRange(p().session, request(0, MaxDateRangeWeeks + 1)), DateRangeResult::Unchanged);
    EXPECT_EQ(p().planner, before);
    EXPECT_EQ(ApplyDateRange(p().session, request(0, MaxDateRangeWeeks)), DateRangeResult::Applied);
    EXPECT_EQ(p().planner.weekCount, MaxDateRangeWeeks);
}

TEST_F(DateRangeTest, BankHolidaysStayBankHolidaysWhereverTheyWere)
{
    // Ann starts after the planner ends; the bank holidays of week 2 and week 6
    // were on her rows already.
    openPlanner([](Planner &planner) {
        // Ann starts after the planner ends, so every cell of her two rows becomes '-' except the
        // bank holiday cells, which keep their code.
        planner.nameLines[0].workStartDate = NameLine::fit(QStringLiteral("04/01/2027"), NameLine::DateWidth);
        for (int row : {0, 1})
            for (int column : {5, 25, 26})
                planner.gridDataRows[row][column] = CellCode::BankHoliday;
    });
    ASSERT_EQ(ApplyDateRange(p().session, request(0, 8)), DateRangeResult::Applied);
    for (int row : {0, 1}) {
        QByteArray expected(40, '-');
        for (int column : {5, 25, 26})
            expected[column] = CellCode::BankHoliday;
        EXPECT_EQ(p().planner.gridDataRows[row], expected) << row;
    }
}

TEST_F(DateRangeTest, TheQuestionsOnTheWayShowTheNormalPointer)
{
    openPlanner([](Planner &planner) {
        planner.nameLines[1].workFinishDate = NameLine::fit(QStringLiteral("01/02/2024"), NameLine::DateWidth);
        planner.notes = {Note{0, 2, QStringLiteral("dropped")}};
    });
    QStringList events;
    // Each pointer change and each message number is logged in order, so the test can check that
    // every question is asked under the normal pointer.
    const auto pointer = [&events](bool busy) { events << (busy ? QStringLiteral("busy") : QStringLiteral("normal")); };
    p().messenger.answers = {AnswerOK, AnswerYes};
    p().messenger.onShow = [&events](const MessageBoxText &box) { events << QString::number(box.number); };
    DateRangeRequest r = request(1, 6, true);
    r.backupBeforeChange = true;
    p().planner.quickBackupOn = false;
    ASSERT_EQ(ApplyDateRange(p().session, r, [&events] { events << QStringLiteral("backup window"); }, pointer),
              DateRangeResult::Applied);
    // With quick backup off and a backup requested, the backup window comes first; the pointer
    // turns normal before message 3 (Bob left early, answered OK) and before message 4 (the
    // dropped note, answered Yes), then busy again after each.
    EXPECT_EQ(events, (QStringList{"backup window", "busy", "normal", "3", "busy", "normal", "4", "busy"}));
}

// The temporary copy written without its end line the first `times` times.
class TempCopyCutShort : public FileSystem {
public:
    TempCopyCutShort(QString temp, int times) : m_temp(std::move(temp)), m_times(times) {}
    WriteResult replace(const QString &path, const QByteArray &content) override
    {
        // With a count of 1 the first write of the temporary copy loses its last 20 bytes and
        // later writes are whole; other paths are never cut.
        if (path == m_temp && m_times-- > 0)
            return FileSystem::replace(path, content.left(content.size() - 20));
        return FileSystem::replace(path, content);
    }

private:
    QString m_temp;
    int m_times;
};

// answers are the replies to message 9, one per failed read-back of the temporary copy.
struct ReadBackCase {
    const char *label;
    QList<int> answers;   // to message 9
    DateRangeResult result;
};

class DateRangeReadBack : public DateRangeTest, public ::testing::WithParamInterface<ReadBackCase> {};

TEST_P(DateRangeReadBack, FailingAsksAndOnlyAReadThatWorkedChangesThePlanner)
{
    openPlanner();
    const Planner before = p().planner;
    TempCopyCutShort cut(paths.tempFile(), 1);
    const InstalledFileSystem installed(cut);
    p().messenger.answers = GetParam().answers;
    // A retry reads the same damaged copy again, so it is written once more.
    EXPECT_EQ(ApplyDateRange(p().session, request(0, 8)), GetParam().result);
    // Each scripted answer matches one message 9, and the first of them names the planner's path.
    EXPECT_EQ(p().messenger.numbers(), QList<int>(GetParam().answers.size(), 9));
    EXPECT_EQ(p().messenger.shown.first().text.contains(path), true);
    // Only Applied may change the planner; Ignore and Abort leave it as it was, and the hold and
    // current path are kept in every case.
    if (GetParam().result != DateRangeResult::Applied)
        EXPECT_EQ(p().planner, before);
    EXPECT_TRUE(p().session.hold.holds(path));
    EXPECT_EQ(p().state.currentFilePath, path);
}

// Ignore leaves the old version and returns Unchanged; Abort returns Exit.
INSTANTIATE_TEST_SUITE_P(Cases, DateRangeReadBack,
                         ::testing::Values(ReadBackCase{"IgnoreKeepsTheOldVersion", {AnswerIgnore}, DateRangeResult::Unchanged},
                                           ReadBackCase{"AbortEndsTheProgram", {AnswerAbort}, DateRangeResult::Exit}),
                         [](const auto &info) { return std::string(info.param.label); });

} // namespace
