/*
 * Checks ParseCommandLine against tables of argument lists. Each parse case gives raw arguments
 * and the expected request kind, command arguments and planner path, and each refusal case gives
 * the middle of the one-line problem text. A Command request carries its arguments in one order:
 * the command name, its positional arguments, then the options in the order given, with
 * "--weeks=4" split into "--weeks" and "4". Both "--portrait" and "--landscape" are kept as given.
 * A last test walks Commands() so that the parser can look each option up by its name alone.
 */
#include "commandparser.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace yw;

namespace {

using Kind = CommandLineRequest::Kind;

// One parse expectation. Fields that don't belong to the expected kind stay empty, so the
// comparisons also check that a Window request has no arguments and a Command request has no
// planner.
struct ParseCase {
    const char *name;
    QStringList args;
    Kind kind;
    QStringList arguments;   // Command: what the command is handed
    QString planner;         // Window: the planner's path
};

// Lets gtest name a failing case by its name field instead of printing the struct's bytes.
void PrintTo(const ParseCase &c, std::ostream *os) { *os << c.name; }

class CommandLineParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParsing, HandsEachModeItsArgumentsInOneForm)
{
    const ParseCase &c = GetParam();
    const CommandLineRequest request = ParseCommandLine(c.args);
    // The kinds are compared as ints so a mismatch prints as numbers. ASSERT stops before the
    // field checks of a request of the wrong kind, and the streamed problem shows why a parse was
    // refused.
    ASSERT_EQ(int(request.kind), int(c.kind)) << request.problem.toStdString();
    EXPECT_EQ(request.arguments, c.arguments);
    EXPECT_EQ(request.planner, c.planner);
}

// The last lambda names each test after its case, so case names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Modes, CommandLineParsing,
    ::testing::Values(
        ParseCase{"NoArgumentsOpenTheDefaultPlanner", {}, Kind::Window, {}, {}},
        // The arguments joined by spaces are the path, as the program has always taken it.
        ParseCase{"APathInPiecesIsOnePath", {"my", "planner.yrw"}, Kind::Window, {}, "my planner.yrw"},
        ParseCase{"APathStartingWithADashFollowsTwoDashes", {"--", "-odd.yrw"}, Kind::Window, {}, "-odd.yrw"},
        ParseCase{"HelpWinsOverACommand", {"--export-pdf", "a", "--help"}, Kind::Help, {}, {}},
        ParseCase{"ShortVersion", {"-v"}, Kind::Version, {}, {}},
        ParseCase{"OptionsBeforeTheArgumentsComeAfterThem",
                  {"--export-pdf", "--mono", "a.yrw", "--weeks=4", "b.pdf", "--portrait", "--landscape"},
                  Kind::Command,
                  {"--export-pdf", "a.yrw", "b.pdf", "--mono", "--weeks", "4", "--portrait", "--landscape"},
                  {}},
        ParseCase{"ARepeatedOptionKeepsItsOrder",
                  {"--export-html", "a", "b", "--groups", "Sales", "--weeks", "2", "--groups", "Admin"},
                  Kind::Command,
                  {"--export-html", "a", "b", "--groups", "Sales", "--weeks", "2", "--groups", "Admin"},
                  {}},
        ParseCase{"AValueThatLooksLikeAnOption", {"--export-csv", "a", "--totals", "-1"}, Kind::Command,
                  {"--export-csv", "a", "--totals", "-1"}, {}},
        ParseCase{"AnOptionalArgumentLeftOut", {"--export-ics", "a"}, Kind::Command, {"--export-ics", "a"}, {}},
        ParseCase{"ArgumentsAfterTwoDashes", {"--import-holidays", "--", "-h.ics", "-p.yrw"}, Kind::Command,
                  {"--import-holidays", "-h.ics", "-p.yrw"}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

// A refused argument list and the problem text. The test adds the program prefix and the help hint
// around it.
struct RefusalCase {
    const char *name;
    QStringList args;
    const char *problem;
};

void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.name; }

class CommandLineRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CommandLineRefusal, SaysWhatWasWrongInOneLine)
{
    const CommandLineRequest request = ParseCommandLine(GetParam().args);
    ASSERT_EQ(int(request.kind), int(Kind::Refused));
    // For example, the problem "unknown option '-x'." must come back as "yearwall: unknown option
    // '-x'. Try 'yearwall --help'.".
    EXPECT_EQ(request.problem, QStringLiteral("yearwall: %1 Try 'yearwall --help'.").arg(QLatin1String(GetParam().problem)));
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, CommandLineRefusal,
    ::testing::Values(
        RefusalCase{"MistypedCommand", {"--export-jsno", "a.yrw"},
                    "unknown option '--export-jsno' (did you mean --export-json?)."},
        RefusalCase{"MistypedOption", {"--export-pdf", "a", "b", "--wekes", "4"},
                    "unknown option '--wekes' (did you mean --weeks?)."},
        RefusalCase{"NothingLikeIt", {"--frobnicate"}, "unknown option '--frobnicate'."},
        RefusalCase{"SingleDash", {"-x"}, "unknown option '-x'."},
        RefusalCase{"ValueMissing", {"--export-pdf", "a", "b", "--weeks"}, "missing value after '--weeks'."},
        RefusalCase{"ValueOnASwitch", {"--export-pdf", "a", "b", "--mono=yes"}, "unexpected value after '--mono'."},
        RefusalCase{"ArgumentMissing", {"--import-json", "a.json"}, "--import-json needs JSON OUTPUT; OUTPUT is missing."},
        RefusalCase{"ArgumentsMissing", {"--import-holidays"},
                    "--import-holidays needs CALENDAR.ics PLANNER; CALENDAR.ics and PLANNER are missing."},
        RefusalCase{"ArgumentLeftOver", {"--export-json", "a", "b", "c", "d"},
                    "--export-json takes PLANNER [OUTPUT]; 'c', 'd' are left over."},
        RefusalCase{"OptionOfAnotherCommand", {"--export-ics", "a", "--totals", "2026"},
                    "--totals is not an option of --export-ics."},
        RefusalCase{"OptionWithoutItsCommand", {"team.yrw", "--weeks", "4"},
                    "--weeks goes with --export-pdf or --export-html."},
        RefusalCase{"TwoCommands", {"--export-csv", "a", "--export-ics"},
                    "--export-csv and --export-ics cannot be given together."}),
    [](const auto &info) { return std::string(info.param.name); });

// The parser knows each option once, so it must mean the same in every command.
TEST(CommandTable, AnOptionTakesAValueInEveryCommandOrInNone)
{
    // Maps each option name to whether it took a value when first seen. value(name, value) returns
    // the new value for an unseen name, so a first sighting always passes and each later one must
    // agree.
    QHash<QString, bool> takesValue;
    // help and version are accepted without a CommandSpec, so an option may not share their names
    // either.
    QStringList commandNames = {QStringLiteral("help"), QStringLiteral("version")};
    for (const CommandSpec &command : Commands())
        commandNames << command.name;
    for (const CommandSpec &command : Commands()) {
        // Each command takes at least one positional argument.
        EXPECT_GE(command.requiredArguments(), 1) << command.name.toStdString();
        for (const CommandOption &option : command.options) {
            // An option named like a command would make the same "--name" mean two things.
            EXPECT_FALSE(commandNames.contains(option.name)) << option.name.toStdString();
            // A non-empty value field marks an option that takes a value.
            const bool value = !option.value.isEmpty();
            EXPECT_EQ(takesValue.value(option.name, value), value) << option.name.toStdString();
            takesValue.insert(option.name, value);
        }
    }
}

} // namespace
