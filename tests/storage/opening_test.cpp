/*
 * Tests opening planner files: the header check, the integrity check, and the full open through
 * OpenPlannerFile. A full open reads the planner into memory, marks the file read-only, copies it
 * to the temporary file, lists it among recent files and clears the changed flag. Each test writes
 * files through the StorageTest fixture, calls one entry point, then compares the planner, the
 * state, the ScriptedMessenger's messages and the files on disk. The open helper sets
 * currentFilePath only after success, as File Open does. Refused or failing opens must leave the
 * previous planner, paths, read-only mark and temporary copy as they were.
 */
#include "fileaccess.h"
#include "filepaths.h"
#include "opening.h"
#include "scrambler.h"
#include "storagetestfixture.h"

namespace yw::test {
namespace {

// Adds two helpers to StorageTest: one writes a planner with one byte sequence replaced, and one
// opens a file the way the menu command does.
class OpeningTest : public StorageTest {
protected:
    // The planner file with one line replaced.
    QString writeAltered(const QString &name, const QByteArray &from, const QByteArray &to)
    {
        const QString path = writePlanner(name);
        QByteArray content = ReadBytes(path);
        // A missing search text fails the test without stopping it, because replace would then
        // leave the file unchanged and the case would test nothing.
        EXPECT_TRUE(content.contains(from));
        // QByteArray::replace changes every occurrence in place and returns the array, so every
        // copy of from becomes to.
        WriteBytes(path, content.replace(from, to));
        return path;
    }
    // Opens as File Open does: the caller sets CurrentFilePath after success.
    int open(Program &program, const QString &path)
    {
        // The third argument allows messages; the last check in
        // AFailurePartWayKeepsThePreviousPlanner passes false and sees none.
        const int result = OpenPlannerFile(program.session, path, true);
        // The path becomes current only on PlannerOk, so a refused open leaves it pointing at the
        // earlier planner, which RefusedFilesChangeNothing relies on.
        if (result == PlannerOk)
            program.state.currentFilePath = path;
        return result;
    }
};

TEST_F(OpeningTest, HeaderCheck)
{
    const QString good = writePlanner(QStringLiteral("good.yrw"));
    const QString longer = plan(QStringLiteral("longer.yrw"));
    // Extra text after the expected header start is still accepted, even with messages off.
    WriteBytes(longer, "Yearwall v2.0 and more\r\n");
    const QString wrong = plan(QStringLiteral("wrong.yrw"));
    WriteBytes(wrong, "Yearwall v1.0\r\n");
    const QString empty = plan(QStringLiteral("empty.yrw"));
    WriteBytes(empty, "");
    // plan only builds the path and nothing is written there, so this case covers a file that does
    // not exist.
    const QString missing = plan(QStringLiteral("missing.yrw"));

    // The fields are the path, whether messages may be shown, whether the header is accepted, and
    // the message numbers expected in order.
    struct Case {
        QString path;
        bool showMessages;
        bool accepted;
        QList<int> messages;
    };
    // Blank paths and NoFileMarker are refused silently. A wrong header shows 8 whatever
    // showMessages is, a missing file shows 8 only when it is true, and the sample file shows 24
    // only with messages on.
    const Case cases[] = {
        {good, true, true, {}},
        {longer, false, true, {}},
        {QStringLiteral("  "), true, false, {}},
        {NoFileMarker(), true, false, {}},
        {wrong, false, false, {8}},     // shown even without messages
        {wrong, true, false, {8}},
        {missing, false, false, {}},
        {missing, true, false, {8}},
        {empty, true, false, {8}},
        {dir(QStringLiteral("plans")), true, false, {8}},
        {paths.sampleFile(), true, false, {24}},
        {paths.sampleFile(), false, false, {}},
    };
    for (const Case &c : cases) {
        ScriptedMessenger &messenger = p().messenger;
        // Messages are cleared for each case, so each expectation sees only the messages from its
        // own call.
        messenger.shown.clear();
        // The path is streamed so that a failing case names its file.
        EXPECT_EQ(CheckPlannerHeader(p().context, c.path, c.showMessages), c.accepted) << c.path.toStdString();
        EXPECT_EQ(messenger.numbers(), c.messages) << c.path.toStdString();
    }
}

TEST_F(OpeningTest, IntegrityFailuresAndTheirMessages)
{
    Planner tomorrow = SamplePlanner();
    // Only the start date differs from the sample, so any damage found comes from that date.
    tomorrow.startDate = QStringLiteral("20240314");
    const QString future = writePlanner(QStringLiteral("future.yrw"), tomorrow);
    // Removing the end-of-file line leaves the header intact, so only the integrity check can
    // catch it.
    const QString noEnd = writeAltered(QStringLiteral("noend.yrw"), "\xFE\xFE\xFE" "End of file\r\n", "");
    const QString good = writePlanner(QStringLiteral("good.yrw"));

    // damaged is the return value; true means the file was judged damaged.
    struct Case {
        QString path;
        bool showMessages;
        bool damaged;
        QList<int> messages;
    };
    // An empty path is not judged damaged. The changed start date gives 15 only with messages on,
    // while a missing end line and a missing file both give 38.
    const Case cases[] = {
        {good, true, false, {}},
        {QString(), true, false, {}},
        {future, true, true, {15}},
        {future, false, true, {}},
        {noEnd, true, true, {38}},
        {plan(QStringLiteral("missing.yrw")), true, true, {38}},
    };
    for (const Case &c : cases) {
        p().messenger.shown.clear();
        EXPECT_EQ(CheckPlannerIntegrity(p().context, c.path, c.showMessages), c.damaged) << c.path.toStdString();
        EXPECT_EQ(p().messenger.numbers(), c.messages) << c.path.toStdString();
    }
}

TEST_F(OpeningTest, OpeningReadsClaimsCopiesAndLists)
{
    QString title;
    // Captures the window title that the open sets through the session hooks.
    p().session.hooks.taskTitle = [&](const QString &t) { title = t; };
    const QString path = writePlanner(QStringLiteral("sales.yrw"));
    // The state is marked changed beforehand, to show that a successful open clears it.
    p().state.changed = true;

    ASSERT_EQ(open(p(), path), PlannerOk);
    const Planner expected = SamplePlanner();
    EXPECT_EQ(p().planner.name1, expected.name1);
    EXPECT_EQ(p().planner.nameLines, expected.nameLines);
    EXPECT_EQ(p().planner.gridDataRows, expected.gridDataRows);
    EXPECT_EQ(p().planner.weekCount, 4);
    EXPECT_TRUE(p().state.updateable);
    // After the open, the opened file carries the read-only attribute.
    EXPECT_TRUE(ReadOnlyAttributeSet(path));
    // The temporary file holds a byte-for-byte copy of the opened planner.
    EXPECT_EQ(ReadBytes(paths.tempFile()), ReadBytes(path));
    EXPECT_EQ(p().state.lastFilePath, path);
    // Entry 1 is the newest recent file, and it records the planner's second name as well as its
    // path.
    EXPECT_EQ(p().session.recentFiles.entry(1).path, path);
    EXPECT_EQ(p().session.recentFiles.entry(1).name2, QStringLiteral("Northern region"));
    EXPECT_FALSE(p().state.changed);
    // The title is built from both names of the planner.
    EXPECT_EQ(title, QStringLiteral("Yearwall v2.0 (Sales office/Northern region)"));
    EXPECT_TRUE(p().messenger.shown.isEmpty());
}

TEST_F(OpeningTest, OpeningCollectsTodaysImportantDates)
{
    Planner planner = SamplePlanner();
    // NameLine::fit sizes the text to the date column width used in the name lines.
    planner.nameLines[1].birthDate = NameLine::fit(QStringLiteral("13/03/1980"), NameLine::DateWidth);
    ASSERT_EQ(open(p(), writePlanner(QStringLiteral("birthday.yrw"), planner)), PlannerOk);
    // Only the second name line has this birth date, and it yields exactly one entry, which names
    // that person.
    ASSERT_EQ(p().state.importantDates.size(), 1);
    EXPECT_TRUE(p().state.importantDates[0].contains(QStringLiteral("Bob Jones")));
    EXPECT_TRUE(p().messenger.shown.isEmpty());   // shown later, by the window
}

TEST_F(OpeningTest, OpeningAnotherPlannerReleasesTheFirst)
{
    const QString first = writePlanner(QStringLiteral("first.yrw"));
    const QString second = writePlanner(QStringLiteral("second.yrw"), SamplePlanner(QStringLiteral("Second")));
    ASSERT_EQ(open(p(), first), PlannerOk);
    ASSERT_EQ(open(p(), second), PlannerOk);
    // Opening the second planner removes the read-only attribute from the first, so only the open
    // planner is marked.
    EXPECT_FALSE(ReadOnlyAttributeSet(first));
    EXPECT_TRUE(ReadOnlyAttributeSet(second));
    EXPECT_EQ(p().planner.name1, QStringLiteral("Second"));
    // The first planner moves down to entry 2 of the recent list.
    EXPECT_EQ(p().session.recentFiles.entry(2).path, first);
}

TEST_F(OpeningTest, RefusedFilesChangeNothing)
{
    const QString good = writePlanner(QStringLiteral("good.yrw"));
    ASSERT_EQ(open(p(), good), PlannerOk);
    const QString wrong = plan(QStringLiteral("wrong.yrw"));
    // A first line that is not a planner header is refused with ErrorNotPlanner.
    WriteBytes(wrong, "Some other file\r\n");
    const QString noEnd = writeAltered(QStringLiteral("noend.yrw"), "\xFE\xFE\xFE" "End of file\r\n", "");

    EXPECT_EQ(open(p(), wrong), ErrorNotPlanner);
    EXPECT_EQ(open(p(), noEnd), ErrorDamaged);
    // Each refusal shows one message, in the order of the calls.
    EXPECT_EQ(p().messenger.numbers(), (QList<int>{8, 38}));
    EXPECT_EQ(p().state.currentFilePath, good);
    EXPECT_EQ(p().planner.name1, QStringLiteral("Sales office"));
    // The damaged file is refused before it gets the read-only attribute.
    EXPECT_FALSE(ReadOnlyAttributeSet(noEnd));
}

TEST_F(OpeningTest, AFailurePartWayKeepsThePreviousPlanner)
{
    const QString good = writePlanner(QStringLiteral("good.yrw"));
    // Intact to the quick checks, but the grid ends early / a section cannot be held.
    const QString shortGrid = writeAltered(QStringLiteral("short.yrw"),
                                           QByteArray(20, ' ') + "\r\n" + QByteArray(20, ' ') + "\r\n\xFE", "\xFE");
    // Raising the number on this line gives a section that cannot be held, while the quick checks
    // still pass.
    const QString tooManyLabels = writeAltered(QStringLiteral("labels.yrw"), "\r\n 10 \r\n", "\r\n 11 \r\n");
    ASSERT_EQ(open(p(), good), PlannerOk);
    // An edit made only in memory must survive a failed open; the comparison below catches any
    // partial read into the current planner.
    p().planner.nameLines[0].name = NameLine::fit(QStringLiteral("Unsaved edit"), NameLine::NameWidth);
    const Planner before = p().planner;
    // The temporary copy is captured to show that a failed open does not overwrite it.
    const QByteArray tempBefore = ReadBytes(paths.tempFile());

    struct Case {
        QString path;
        int message;
    };
    // The short grid fails with 38 and the oversize section with 40; both return ErrorReadFailed.
    for (const Case &c : {Case{shortGrid, 38}, Case{tooManyLabels, 40}}) {
        p().messenger.shown.clear();
        EXPECT_EQ(open(p(), c.path), ErrorReadFailed);
        EXPECT_EQ(p().messenger.numbers(), QList<int>{c.message});
        EXPECT_EQ(p().planner, before);
        EXPECT_EQ(p().state.currentFilePath, good);
        EXPECT_EQ(p().state.lastFilePath, good);
        EXPECT_TRUE(p().state.updateable);
        EXPECT_TRUE(ReadOnlyAttributeSet(good));
        // The file that failed to open is not left read-only.
        EXPECT_FALSE(ReadOnlyAttributeSet(c.path));
        EXPECT_EQ(p().session.recentFiles.entry(1).path, good);
        EXPECT_EQ(ReadBytes(paths.tempFile()), tempBefore);
    }
    p().messenger.shown.clear();
    // With messages off, the same failure returns its code but shows nothing.
    EXPECT_EQ(OpenPlannerFile(p().session, tooManyLabels, false), ErrorReadFailed);
    EXPECT_TRUE(p().messenger.shown.isEmpty());
}

TEST_F(OpeningTest, TheTemporaryFileIsNeitherClaimedNorListed)
{
    const QString source = writePlanner(QStringLiteral("plan.yrw"));
    QDir().mkpath(paths.tempFolder);
    // The temporary file is given a real planner so the open succeeds on it.
    QFile::copy(source, paths.tempFile());
    ASSERT_EQ(open(p(), paths.tempFile()), PlannerOk);
    // The temporary file is not marked read-only and not added to the recent list, although the
    // open still makes the planner updateable.
    EXPECT_FALSE(ReadOnlyAttributeSet(paths.tempFile()));
    EXPECT_TRUE(p().state.updateable);
    EXPECT_TRUE(p().session.recentFiles.entry(1).path.isEmpty());
}

TEST_F(OpeningTest, TitlesAlone)
{
    // ReadPlannerTitles reads only the title fields, without opening the planner.
    const PlannerTitles titles = ReadPlannerTitles(writePlanner(QStringLiteral("plan.yrw")));
    EXPECT_EQ(titles.name1, QStringLiteral("Sales office"));
    EXPECT_EQ(titles.name2, QStringLiteral("Northern region"));
    EXPECT_EQ(titles.titleBarMode, QLatin1Char('Y'));
    EXPECT_EQ(titles.startDate, QStringLiteral("20240304"));
    // A missing file yields empty titles rather than an error.
    EXPECT_TRUE(ReadPlannerTitles(plan(QStringLiteral("missing.yrw"))).name1.isEmpty());
}

TEST_F(OpeningTest, NamesFromAnotherPlanner)
{
    // The names are copied into the current planner's name lines.
    EXPECT_TRUE(ReadNamesFromPlanner(p().context, writePlanner(QStringLiteral("plan.yrw"))));
    EXPECT_EQ(p().planner.nameLines, SamplePlanner().nameLines);

    const QString path = plan(QStringLiteral("missing.yrw"));
    EXPECT_FALSE(ReadNamesFromPlanner(p().context, path));
    // A failed read leaves no names at all, not even those loaded by the call above, and message 6
    // contains the path.
    EXPECT_EQ(p().planner.nameCount(), 0);
    ASSERT_EQ(p().messenger.numbers(), QList<int>{6});
    EXPECT_TRUE(p().messenger.shown[0].text.contains(path));
}

TEST_F(OpeningTest, TheSampleIsCopiedForTheUserAndRedatedToThisWeek)
{
    // A fixed seed of 3 makes the written sample's bytes repeatable.
    WriteBytes(paths.programFolder + QStringLiteral("/sample.yrw"),
               [&] { QRandomGenerator r(3); return WritePlanner(SamplePlanner(), r); }());
    // The program folder's copy is readable by its owner only and has no write bit.
    QFile::setPermissions(paths.programFolder + QStringLiteral("/sample.yrw"), QFileDevice::ReadOwner);
    // PrepareSampleFile copies the sample into the user's data folder and returns that path.
    const QString sample = PrepareSampleFile(paths);
    EXPECT_EQ(sample, dir(QStringLiteral("data/yearwall/sample.yrw")));
    // The upper-cased path still matches, so IsSampleFile ignores letter case.
    EXPECT_TRUE(IsSampleFile(paths, sample.toUpper()));

    ASSERT_EQ(open(p(), sample), PlannerOk);
    // The user's copy opens updateable even though the program folder's copy has no write bit.
    EXPECT_TRUE(p().state.updateable);
    ASSERT_TRUE(RedateSamplePlanner(p().session, sample));
    // The sample starts on 20240304, so re-dating moves the start forward seven days, both in
    // memory and in the file.
    EXPECT_EQ(p().planner.startDate, QStringLiteral("20240311"));
    EXPECT_EQ(ReadPlannerTitles(sample).startDate, QStringLiteral("20240311"));
    // The sample stays out of the recent list.
    EXPECT_TRUE(p().session.recentFiles.entry(1).path.isEmpty());
}

} // namespace
} // namespace yw::test
