// The program itself run as a user runs it, with no display anywhere: help,
// the version, refusals and the commands all answer, and the window refuses
// in one line instead of aborting.

#include "commandtable.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Which stream holds the expected first line; the other stream must stay empty.
enum Stream { Out, Err };

// One run of the program: its arguments, the exit code, and the first line it must print. platform
// defaults to empty, so most cases give five fields.
struct ProgramCase {
    const char *name;
    QStringList args;    // "@" stands for a folder of the test's own
    int exitCode;
    Stream stream;       // where the first line is
    QString firstLine;   // empty: nothing printed at all
    QString platform = {};   // QT_QPA_PLATFORM, unset when empty
};

// Shows only the case name, since the argument lists are long.
void PrintTo(const ProgramCase &c, std::ostream *os) { *os << c.name; }

class ProgramCommandLine : public ::testing::TestWithParam<ProgramCase> {
protected:
    void SetUp() override
    {
        // Each test gets its own fixture, so each case has a fresh temporary folder with the
        // sample copied in as team.yrw for "@/team.yrw" to name.
        ASSERT_TRUE(QFile::copy(QStringLiteral(YEARWALL_SOURCE_DIR "/resources/sample.yrw"), dir.filePath("team.yrw")));
    }
    // Every '@' becomes the folder path, so "@/t.html" becomes that folder followed by "/t.html".
    QString expand(QString text) const { return text.replace(QLatin1Char('@'), dir.path()); }

    QTemporaryDir dir;
};

TEST_P(ProgramCommandLine, AnswersWithoutADisplay)
{
    const ProgramCase &c = GetParam();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All three display variables are removed so no display can be found. QT_QPA_PLATFORM is put
    // back only when a case asks for one.
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(variable));
    if (!c.platform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), c.platform);
    // Home, config, data, cache, runtime and temporary folders all point into the test folder, so
    // the program neither reads nor leaves anything outside it.
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
        env.insert(QLatin1String(variable), dir.path());
    // The program is built with the sanitizers: the toolkit's deliberate allocations are no leak.
    env.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=" YEARWALL_SOURCE_DIR "/tests/lsan.supp"));

    QStringList args;
    for (const QString &arg : c.args)
        args << expand(arg);
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(YEARWALL_PROGRAM), args);
    // A window that actually opened would wait for events and never end; the 60-second limit turns
    // that into a failure.
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end";
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());

    // A crash or abort fails here even if its exit code happened to match.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(program.exitCode(), c.exitCode) << err.toStdString();
    const QString &shown = c.stream == Out ? out : err;
    const QString &quiet = c.stream == Out ? err : out;
    // section(0, 0) is the text before the first newline, so a case with an empty firstLine
    // requires that nothing at all is printed on that stream.
    EXPECT_EQ(shown.section(QLatin1Char('\n'), 0, 0), expand(c.firstLine)) << shown.toStdString();
    EXPECT_TRUE(quiet.isEmpty()) << quiet.toStdString();
    // A refusal with exit 1 on standard error must be exactly one newline-terminated line.
    if (c.stream == Err && c.exitCode == 1) {
        EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << "a refusal is one line";
    }
}

const QString Usage = QStringLiteral("Usage: yearwall [PLANNER]");
const QString NoDisplay = QStringLiteral(
    "yearwall: cannot open the window: there is no display (DISPLAY unset, WAYLAND_DISPLAY unset, QT_QPA_PLATFORM "
    "unset). The commands of 'yearwall --help' need none.");

// Wraps a problem in the fixed prefix and hint, so "unknown option '-q'." becomes "yearwall:
// unknown option '-q'. Try 'yearwall --help'."
QString refusal(const char *problem)
{
    return QStringLiteral("yearwall: %1 Try 'yearwall --help'.").arg(QLatin1String(problem));
}

// Help and version print to standard output with 0, even after a command, as HelpAfterACommand
// shows. Argument refusals give 1 on one line of standard error. A planner that cannot be read
// gives 4. In PlannerNamedLikeAnOption the "--" makes "--weeks" the planner path, a file that does
// not exist.
INSTANTIATE_TEST_SUITE_P(
    Lines, ProgramCommandLine,
    ::testing::Values(
        ProgramCase{"Help", {"--help"}, 0, Out, Usage},
        ProgramCase{"HelpShort", {"-h"}, 0, Out, Usage},
        ProgramCase{"HelpAfterACommand", {"--export-pdf", "@/team.yrw", "--help"}, 0, Out, Usage},
        ProgramCase{"Version", {"--version"}, 0, Out, yw::VersionText()},
        ProgramCase{"VersionShort", {"-v"}, 0, Out, yw::VersionText()},
        ProgramCase{"ExportJsonWithoutPlanner", {"--export-json"}, 1, Err,
                    refusal("--export-json needs PLANNER [OUTPUT]; PLANNER is missing.")},
        ProgramCase{"ImportJsonWithoutOutput", {"--import-json", "a.json"}, 1, Err,
                    refusal("--import-json needs JSON OUTPUT; OUTPUT is missing.")},
        ProgramCase{"ExportPdfWithoutOutput", {"--export-pdf", "@/team.yrw"}, 1, Err,
                    refusal("--export-pdf needs PLANNER OUTPUT.pdf; OUTPUT.pdf is missing.")},
        ProgramCase{"ExportNotesPdfWithoutArguments", {"--export-notes-pdf"}, 1, Err,
                    refusal("--export-notes-pdf needs PLANNER OUTPUT.pdf; PLANNER and OUTPUT.pdf are missing.")},
        ProgramCase{"ExportHtmlWithoutOutput", {"--export-html", "@/team.yrw"}, 1, Err,
                    refusal("--export-html needs PLANNER OUTPUT.html; OUTPUT.html is missing.")},
        ProgramCase{"ExportCsvWithoutPlanner", {"--export-csv", "--totals", "all"}, 1, Err,
                    refusal("--export-csv needs PLANNER [OUTPUT]; PLANNER is missing.")},
        ProgramCase{"ExportIcsWithoutPlanner", {"--export-ics"}, 1, Err,
                    refusal("--export-ics needs PLANNER [OUTPUT]; PLANNER is missing.")},
        ProgramCase{"ImportHolidaysWithoutPlanner", {"--import-holidays", "a.ics"}, 1, Err,
                    refusal("--import-holidays needs CALENDAR.ics PLANNER; PLANNER is missing.")},
        ProgramCase{"MistypedCommand", {"--export-jsno", "@/team.yrw"}, 1, Err,
                    refusal("unknown option '--export-jsno' (did you mean --export-json?).")},
        ProgramCase{"UnknownShortOption", {"-q"}, 1, Err, refusal("unknown option '-q'.")},
        ProgramCase{"OptionOfAnotherCommand", {"--export-html", "@/team.yrw", "@/t.html", "--mono"}, 1, Err,
                    refusal("--mono is not an option of --export-html.")},
        ProgramCase{"PlannerPathWithAnOption", {"@/team.yrw", "--landscape"}, 1, Err,
                    refusal("--landscape goes with --export-pdf.")},
        ProgramCase{"WindowWithoutADisplay", {"@/team.yrw"}, 1, Err, NoDisplay},
        ProgramCase{"DefaultPlannerWithoutADisplay", {}, 1, Err, NoDisplay},
        ProgramCase{"PlatformThatCannotStart", {"@/team.yrw"}, 1, Err,
                    QStringLiteral("yearwall: cannot open the window: the display could not be reached (DISPLAY unset, "
                                   "WAYLAND_DISPLAY unset, QT_QPA_PLATFORM=none-such). The commands of "
                                   "'yearwall --help' need none."),
                    QStringLiteral("none-such")},
        ProgramCase{"CommandRuns", {"--export-json", "@/team.yrw", "@/team.json"}, 0, Out, {}},
        ProgramCase{"OptionsBeforeArguments", {"--export-html", "--weeks", "2", "@/team.yrw", "@/team.html"}, 0, Out, {}},
        ProgramCase{"MissingPlanner", {"--export-csv", "@/none.yrw"}, 4, Err, QStringLiteral("Yearwall (File error)")},
        ProgramCase{"PlannerNamedLikeAnOption", {"--export-json", "--", "--weeks"}, 4, Err,
                    QStringLiteral("Yearwall (File error)")}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
