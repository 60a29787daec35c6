// Every headless command that writes an output goes through the one rule:
// the planner being read, another planner, a file that starts with the
// planner header whatever its name, a held planner and a read-only file are
// refused with exit 5 and the reason, and nothing is written.

#include "exchangecli.h"
#include "jsoncli.h"
#include "pdfcli.h"
#include "plannerhold.h"
#include "plannerworld.h"
#include "webpagecli.h"

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace yw;
using namespace yw::test;

namespace {

// The commands that write an output: PLANNER and OUTPUT stand for the paths.
const QStringList Commands[] = {
    {QStringLiteral("--export-pdf"), QStringLiteral("PLANNER"), QStringLiteral("OUTPUT")},
    {QStringLiteral("--export-notes-pdf"), QStringLiteral("PLANNER"), QStringLiteral("OUTPUT")},
    {QStringLiteral("--export-json"), QStringLiteral("PLANNER"), QStringLiteral("OUTPUT")},
    {QStringLiteral("--export-csv"), QStringLiteral("PLANNER"), QStringLiteral("OUTPUT")},
    {QStringLiteral("--export-csv"), QStringLiteral("PLANNER"), QStringLiteral("OUTPUT"), QStringLiteral("--totals"),
     QStringLiteral("all")},
    {QStringLiteral("--export-ics"), QStringLiteral("PLANNER"), QStringLiteral("OUTPUT")},
    {QStringLiteral("--export-html"), QStringLiteral("PLANNER"), QStringLiteral("OUTPUT")},
};

// One kind of output the rule must refuse. name labels the test case, make creates the output path
// in the test's folder and may claim hold, and reason is text the refusal message must contain.
struct Refusal {
    const char *name;
    // Makes the output file in folder (the planner is `planner`); returns its path.
    QString (*make)(const QString &folder, const QString &planner, PlannerHold &hold);
    const char *reason;
};

// Replaces whatever is at path and returns the path, so each Refusals lambda can return it
// directly. A failed open is recorded as a test failure, but the path is still returned.
QString WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}

// Gives an empty array for a missing file, so an output that never existed still compares equal
// before and after a refused run.
QByteArray ContentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const Refusal Refusals[] = {
    {"TheInputItself", [](const QString &, const QString &planner, PlannerHold &) { return planner; },
     "planner file being read"},
    {"AnotherPlanner",
     [](const QString &folder, const QString &planner, PlannerHold &) {
         // A byte copy of the planner under another name: a planner file that is not the one being
         // read.
         return WriteFile(folder + QStringLiteral("/other.yrw"), ContentOf(planner));
     },
     "planner file"},
    {"HeaderUnderAnotherExtension",
     [](const QString &folder, const QString &, PlannerHold &) {
         // The name ends in .pdf but the content starts with the header line, so a refusal here
         // can only come from looking at the content.
         return WriteFile(folder + QStringLiteral("/out.pdf"), "Yearwall v2.0\r\nnot a PDF at all\r\n");
     },
     "planner file"},
    {"AHeldPlanner",
     [](const QString &folder, const QString &planner, PlannerHold &hold) {
         const QString held = WriteFile(folder + QStringLiteral("/held.yrw"), ContentOf(planner));
         // The claim must come back Held, or the case would not be testing a held planner at all.
         EXPECT_EQ(hold.claim(held), PlannerHold::Claim::Held);
         return held;
     },
     "planner file"},
    {"AReadOnlyFile",
     [](const QString &folder, const QString &, PlannerHold &) {
         // The file has content before it is made read-only with mode 0444, so the test can also
         // confirm that content survived the run.
         const QString path = WriteFile(folder + QStringLiteral("/out.pdf"), "an earlier output");
         ::chmod(QFile::encodeName(path).constData(), 0444);
         return path;
     },
     "read-only"},
};

// Indices into Commands and Refusals; AllCases pairs each command with each refusal.
struct Case {
    int command;
    int refusal;
};

// Shows a case as the command words and the refusal name, for example "--export-json PLANNER
// OUTPUT / AHeldPlanner".
void PrintTo(const Case &c, std::ostream *os)
{
    *os << Commands[c.command].join(QLatin1Char(' ')).toStdString() << " / " << Refusals[c.refusal].name;
}

class OutputRule : public PlannerWorld, public ::testing::WithParamInterface<Case> {
protected:
    // Passed to every runner so that the chosen weeks and dates never follow the real clock.
    const QDateTime now{QDate(2024, 3, 13), QTime(9, 30)};

    // Runs a command as the program does: the first that knows its option.
    int run(const QStringList &args)
    {
        std::FILE *out = std::tmpfile();
        std::FILE *err = std::tmpfile();
        int argc = 1;
        char name[] = "yearwall";
        char *argv[] = {name, nullptr};
        // Each runner returns a negative code for arguments it does not own, so the runners are
        // tried in this fixed order until one returns 0 or more. Only the program name is given as
        // argv.
        int code = RunJsonCommand(args, now.date(), out, err);
        if (code < 0)
            code = RunPdfCommand(argc, argv, args, [this] { return paths; }, now, err);
        if (code < 0)
            code = RunExchangeCommand(args, now, out, err);
        if (code < 0)
            code = RunWebPageCommand(argc, argv, args, now, err);
        // Only standard error is kept: at most 4095 bytes, with the exact length read passed on.
        // Whatever was written to out is dropped when its temporary file is closed.
        std::rewind(err);
        char buffer[4096] = {};
        errors = QString::fromUtf8(buffer, qsizetype(std::fread(buffer, 1, sizeof buffer - 1, err)));
        std::fclose(out);
        std::fclose(err);
        return code;
    }

    // A planner of two people with a note, so that every command has something to write.
    QString plannerWithANote()
    {
        const QString path = writePlanner(QStringLiteral("team.yrw"), 2, 10);
        Planner planner;
        // The planner is read back, given one note and an 'F' in row 0 column 7, then written over
        // the same path. This way the notes PDF also has something to print.
        EXPECT_EQ(ReadPlanner(ContentOf(path), planner), PlannerOk);
        planner.notes << Note{0, 7, QStringLiteral("Training day")};
        planner.gridDataRows[0][7] = 'F';
        // A fixed seed of 5 gives WritePlanner the same random sequence on every run.
        QRandomGenerator random(5);
        WriteFile(path, WritePlanner(planner, random));
        return path;
    }

    // Standard error of the latest run; the expectations print it when they fail.
    QString errors;
};

TEST_P(OutputRule, RefusesWithExitFiveAndWritesNothing)
{
    const QString planner = plannerWithANote();
    const QString folder = dir(QStringLiteral("plans"));
    PlannerHold hold;
    const QString output = Refusals[GetParam().refusal].make(folder, planner, hold);
    // Both files are snapshotted before the run so that any byte changed by a refused command is
    // caught.
    const QByteArray before = ContentOf(output);
    const QByteArray plannerBefore = ContentOf(planner);
    QStringList args = Commands[GetParam().command];
    args.replaceInStrings(QStringLiteral("PLANNER"), planner).replaceInStrings(QStringLiteral("OUTPUT"), output);

    EXPECT_EQ(run(args), 5) << errors.toStdString();
    // The message must name the refused output path as well as contain the reason text.
    EXPECT_TRUE(errors.contains(output)) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QLatin1String(Refusals[GetParam().refusal].reason))) << errors.toStdString();
    EXPECT_EQ(ContentOf(output), before);
    EXPECT_EQ(ContentOf(planner), plannerBefore);
    // Names containing ".yw-" are taken as partial writes left behind. Hidden files are listed
    // too, so a dot-named leftover is not missed.
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(name.contains(QStringLiteral(".yw-"))) << "partial file left: " << name.toStdString();
    // Gives up the claim that AHeldPlanner made through hold before the case ends.
    hold.release();
}

// 7 commands times 5 refusals give 35 cases, grouped by command.
std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (int c = 0; c < int(std::size(Commands)); ++c)
        for (int r = 0; r < int(std::size(Refusals)); ++r)
            cases.push_back({c, r});
    return cases;
}

// The command's words, minus the PLANNER and OUTPUT placeholders, have their dashes stripped and
// each is followed by "_", because test names allow no dashes. The refusal name goes last:
// "--export-csv PLANNER OUTPUT --totals all" with AReadOnlyFile gives
// "exportcsv_totals_all_AReadOnlyFile".
INSTANTIATE_TEST_SUITE_P(EveryCommandThatWrites, OutputRule, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             QString name;
                             for (const QString &arg : Commands[info.param.command])
                                 if (arg != QLatin1String("PLANNER") && arg != QLatin1String("OUTPUT"))
                                     name += QString(arg).remove(QLatin1Char('-')) + QLatin1Char('_');
                             return (name + QLatin1String(Refusals[info.param.refusal].name)).toStdString();
                         });

TEST_F(OutputRule, APipeAtThePlannersLockFileHoldsUpNoCommand)
{
    const QString planner = plannerWithANote();
    // A named pipe is made at the name ".~lock.team.yrw#" under plans. Opening a FIFO that has no
    // writer blocks, so any command that opened it would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir(QStringLiteral("plans/.~lock.team.yrw#"))).constData(), 0666), 0);
    ::alarm(60);
    // The import gives up with 7 and names the lock file, whereas the CSV export beside it must
    // still succeed with 0.
    EXPECT_EQ(run({QStringLiteral("--import-holidays"),
                   QStringLiteral(YEARWALL_SOURCE_DIR "/resources/england-and-wales-bank-holidays.ics"), planner}),
              7);
    EXPECT_TRUE(errors.contains(QStringLiteral(".~lock.team.yrw#"))) << errors.toStdString();
    EXPECT_EQ(run({QStringLiteral("--export-csv"), planner, dir(QStringLiteral("plans/team.csv"))}), 0)
        << errors.toStdString();
    ::alarm(0);
}

} // namespace
