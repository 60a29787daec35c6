/*
 * Runs RunExchangeCommand end to end on planner files in a temporary folder and checks the exit
 * code, what reaches each stream and what is left on disk. Outcome runs one command against two
 * temporary FILE streams and reads both back. The fixture writes a small eight-week planner with
 * one run of B marks, so exports and imports have known contents. Every run gets the fixed clock
 * Now. The exit codes seen are -1 when the arguments are no exchange command, 1 for usage
 * mistakes, 4 when the planner cannot be read, 5 when the output cannot be written, 6 for a bad
 * calendar, 7 for a held planner and 0 on success.
 */
#include "exchangecli.h"
#include "plannerfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace yw;

namespace {

// A fixed "now" keeps any date-dependent output the same on every run.
const QDateTime Now(QDate(2026, 12, 13), QTime(10, 0));
// Inputs are read from the source tree through YEARWALL_SOURCE_DIR, so the tests need the source
// folder when they run.
const QString Example = QStringLiteral(YEARWALL_SOURCE_DIR "/tests/storage/data/example.yrw");
const QString Holidays = QStringLiteral(YEARWALL_SOURCE_DIR "/resources/england-and-wales-bank-holidays.ics");

// Returns empty bytes when the file cannot be opened, so a missing output compares unequal instead
// of failing here.
QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One run of a command, its two streams read back.
struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    // The command runs in the constructor, so a test reads the exit code and both streams straight
    // off a temporary.
    explicit Outcome(const QStringList &args)
    {
        std::FILE *streams[2] = {std::tmpfile(), std::tmpfile()};
        // The command writes to the given FILE pointers instead of the process's standard streams,
        // so both can be captured in this process.
        exitCode = RunExchangeCommand(args, Now, streams[0], streams[1]);
        QByteArray *texts[2] = {&out, &err};
        for (int i = 0; i < 2; ++i) {
            // Flushes, then rewinds, so the read starts at the first byte the command wrote.
            std::fflush(streams[i]);
            std::rewind(streams[i]);
            char buffer[4096];
            // Reads 4096-byte chunks until fread returns 0 at end of file.
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, streams[i])) > 0;)
                texts[i]->append(buffer, qsizetype(n));
            // A std::tmpfile stream is deleted when it is closed.
            std::fclose(streams[i]);
        }
    }
};

class ExchangeCommand : public ::testing::Test {
protected:
    // Each test gets a fresh folder, which is removed with the fixture.
    QTemporaryDir dir;

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A planner of two people and a heading from Monday 30 November 2026, eight weeks.
    QString writePlanner(const char *name)
    {
        Planner p;
        p.name1 = QStringLiteral("Sales office");
        // The start date is yyyyMMdd text. Grid columns are weekdays from it, five per week, so 8
        // weeks give the 40 columns below.
        p.startDate = QStringLiteral("20261130");
        p.weekCount = 8;
        ResetLabelDescriptions(p);
        // Three name lines in group Sales: the first has no name or initials, then two people.
        p.nameLines << NameLine::make(QStringLiteral("Sales"), {}, {}, QStringLiteral("5"))
                    << NameLine::make(QStringLiteral("Sales"), QStringLiteral("Zoë Brontë"), QStringLiteral("ZB"), QStringLiteral("1"))
                    << NameLine::make(QStringLiteral("Sales"), QStringLiteral("Bob Jones"), QStringLiteral("BJ"), QStringLiteral("2"));
        // Six rows of 40 blank cells. Rows 2 and 3 are both marked for the second name line below,
        // and its CSV row carries two marks per date.
        p.gridDataRows = QList<QByteArray>(6, QByteArray(40, ' '));
        // Column 15 is week 3 times 5 days, the Monday three weeks after 30 November. Three cells
        // cover Monday to Wednesday.
        p.gridDataRows[2].replace(15, 3, "BBB");   // Zoë: Monday 21 to Wednesday 23 December
        p.gridDataRows[3].replace(15, 3, "BBB");
        // WritePlanner draws from this generator. Seed 1 makes the written bytes repeatable.
        QRandomGenerator random(1);
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WritePlanner(p, random));
        return path(name);
    }

    // Parses a written planner and takes one character from each grid row at the column. A day
    // marked on all six rows gives "******".
    static QByteArray columnOf(const QByteArray &planner, int column)
    {
        Planner p;
        EXPECT_EQ(ReadPlanner(planner, p), PlannerOk);
        QByteArray out;
        for (const QByteArray &row : p.gridDataRows)
            out += row.at(column);
        return out;
    }
};

TEST_F(ExchangeCommand, OtherArgumentsAreNoExchangeCommandAndWrongOnesShowTheUsage)
{
    // No arguments and a JSON export are not this handler's work, so it returns -1 for them.
    EXPECT_EQ(Outcome({}).exitCode, -1);
    EXPECT_EQ(Outcome({QStringLiteral("--export-json"), Example}).exitCode, -1);
    // In turn: a missing planner, one argument too many, a missing planner after the calendar, an
    // option of another command, and an option without its value. Each exits 1 with the usage on
    // the error stream.
    for (const QStringList &args : {QStringList{"--export-csv"}, QStringList{"--export-ics", "a", "b", "c"},
                                    QStringList{"--import-holidays", "a.ics"}, QStringList{"--export-ics", "a", "--totals", "2026"},
                                    QStringList{"--export-csv", "a", "--totals"}}) {
        const Outcome outcome(args);
        EXPECT_EQ(outcome.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(outcome.err.contains("Usage: yearwall --export-csv"));
    }
}

TEST_F(ExchangeCommand, ExportsCsvToAFileOrStandardOutputAndTotalsForAYear)
{
    const QString planner = writePlanner("team.yrw");
    ASSERT_EQ(Outcome({QStringLiteral("--export-csv"), planner, path("team.csv")}).exitCode, 0);
    const QByteArray csv = Read(path("team.csv"));
    // The file opens with three fixed bytes before the header, and rows end in CR LF.
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF" "Date,Group,Name"));
    // The first marked Monday is one row with both grid rows' mark and description.
    EXPECT_TRUE(csv.contains("2026-12-21,Sales,Zo\xC3\xAB Bront\xC3\xAB,ZB,B,Holiday approved,B,Holiday approved,\r\n"));
    // Without an output path the same bytes go to standard output.
    EXPECT_EQ(Outcome({QStringLiteral("--export-csv"), planner}).out, csv);

    // With --totals a year, one line per person is printed. The 3s in the expected row match the
    // three marked days.
    const Outcome totals({QStringLiteral("--export-csv"), planner, QStringLiteral("--totals"), QStringLiteral("2026")});
    ASSERT_EQ(totals.exitCode, 0) << totals.err.toStdString();
    EXPECT_TRUE(totals.out.contains("Sales,Zo\xC3\xAB Bront\xC3\xAB,ZB,0,3,0,0,0,3\r\n")) << totals.out.toStdString();
    // The planner runs from 30 November 2026 for eight weeks into January 2027. A year outside
    // that is refused with exit 1, and the message names the years covered.
    const Outcome otherYear({QStringLiteral("--export-csv"), planner, QStringLiteral("--totals"), QStringLiteral("2031")});
    EXPECT_EQ(otherYear.exitCode, 1);
    EXPECT_TRUE(otherYear.err.contains("covers the years 2026 to 2027"));
}

TEST_F(ExchangeCommand, ExportsAnICalendarWithOneEventPerRun)
{
    const QString planner = writePlanner("team.yrw");
    const Outcome outcome({QStringLiteral("--export-ics"), planner});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.out.startsWith("BEGIN:VCALENDAR\r\n"));
    // The three consecutive marked days, on both rows, make a single event.
    EXPECT_EQ(outcome.out.count("BEGIN:VEVENT"), 1);
    EXPECT_TRUE(outcome.out.contains("SUMMARY:Zo\xC3\xAB Bront\xC3\xAB: Leave Approved\r\n"));
}

TEST_F(ExchangeCommand, AnExportThatCannotBeWrittenSaysSoAndLeavesNothing)
{
    const QString planner = writePlanner("team.yrw");
    // The folder doesn't exist, so the export fails with exit 5.
    const Outcome missing({QStringLiteral("--export-ics"), planner, path("no/such/folder/team.ics")});
    EXPECT_EQ(missing.exitCode, 5);
    EXPECT_TRUE(missing.err.contains("could not be written"));
    const QByteArray before = Read(planner);
    // Exporting CSV with the planner file as the output is refused with exit 5, and the planner's
    // bytes stay as they were.
    const Outcome overPlanner({QStringLiteral("--export-csv"), Example, planner});
    EXPECT_EQ(overPlanner.exitCode, 5);
    EXPECT_EQ(Read(planner), before);
    // No partial or temporary file is left beside the planner.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"team.yrw"});
    EXPECT_EQ(Outcome({QStringLiteral("--export-csv"), path("none.yrw")}).exitCode, 4);   // read failed
}

TEST_F(ExchangeCommand, ImportsBankHolidaysIntoThePlannerAndReportsWhatItSkipped)
{
    const QString planner = writePlanner("team.yrw");
    const Outcome outcome({QStringLiteral("--import-holidays"), Holidays, planner});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    // Three dates fall inside the planner's eight weeks, and the calendar's other days are
    // reported as skipped.
    EXPECT_TRUE(outcome.out.startsWith("Marked 3 days as bank holidays.")) << outcome.out.toStdString();
    EXPECT_TRUE(outcome.out.contains("outside the planner: 21 days"));
    const QByteArray written = Read(planner);
    // Column = week × 5 + weekday. 25 December is week 3, Friday: 19. 28 December is week 4,
    // Monday: 20. 1 January is week 4, Friday: 24.
    EXPECT_EQ(columnOf(written, 19), "******") << "Christmas Day on every line";
    EXPECT_EQ(columnOf(written, 20), "******") << "Boxing Day, moved to Monday";
    EXPECT_EQ(columnOf(written, 24), "******") << "New Year's Day";
    // Column 17, Wednesday 23 December, keeps the B marks on rows 2 and 3. Only holiday dates
    // change.
    EXPECT_EQ(columnOf(written, 17), "  BB  ");
    // After the import the planner is writable again and its lock file is gone.
    EXPECT_TRUE(QFile(planner).permissions() & QFileDevice::WriteOwner) << "the planner is not left held";
    EXPECT_FALSE(QFile::exists(path(".~lock.team.yrw#")));

    // A second import finds every date already marked: it reports 0 and leaves the file byte for
    // byte the same.
    const Outcome again({QStringLiteral("--import-holidays"), Holidays, planner});
    EXPECT_TRUE(again.out.startsWith("Marked 0 days as bank holidays."));
    EXPECT_EQ(Read(planner), written) << "nothing to mark writes nothing";
}

TEST_F(ExchangeCommand, AHeldPlannerOrABadCalendarIsRefusedAndLeftAsItWas)
{
    const QString planner = writePlanner("team.yrw");
    const QByteArray before = Read(planner);
    const QString notCalendar = path("holidays.ics");
    QFile text(notCalendar);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // Comma-separated text under an .ics name is rejected with exit 6.
    text.write("Date,Holiday\n2026-12-25,Christmas\n");
    text.close();
    const Outcome bad({QStringLiteral("--import-holidays"), notCalendar, planner});
    EXPECT_EQ(bad.exitCode, 6);
    EXPECT_TRUE(bad.err.contains("not an iCalendar file"));

    // Sparse growth past an eighth of MaxPlannerFileSize. The file is still refused with exit 6.
    ASSERT_TRUE(text.resize(MaxPlannerFileSize / 8 + 1));
    EXPECT_EQ(Outcome({QStringLiteral("--import-holidays"), notCalendar, planner}).exitCode, 6);

    // A planner without write permission counts as held, giving exit 7.
    ASSERT_TRUE(QFile::setPermissions(planner, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const Outcome held({QStringLiteral("--import-holidays"), Holidays, planner});
    EXPECT_EQ(held.exitCode, 7);
    EXPECT_TRUE(held.err.contains("in use by another program"));
    // Write permission comes back, so the next case is held by its lock file alone.
    ASSERT_TRUE(QFile::setPermissions(planner, QFileDevice::ReadOwner | QFileDevice::WriteOwner));

    // A lock file beside the planner, named from the planner's file name, also makes the import
    // exit 7.
    QFile lock(path(".~lock.team.yrw#"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("someone\nelsewhere.example\n1\n2026-12-13T09:00:00\n");
    lock.close();
    EXPECT_EQ(Outcome({QStringLiteral("--import-holidays"), Holidays, planner}).exitCode, 7);
    // None of the refusals above changed the planner.
    EXPECT_EQ(Read(planner), before);
}

} // namespace
