/*
 * The command table: each command's name, argument names, help, options and run function, built
 * once and shared by the parser, the help text and the suggestions for mistyped names. The
 * argument string also sets the counts, since a name in brackets is optional. Options used by more
 * than one command are defined once and reused, and the parser adds each distinct name only once.
 * The exit-code table and the version text for --help and --version are here too.
 */
#include "commandtable.h"

#include "exchangecli.h"
#include "jsoncli.h"
#include "pdfcli.h"
#include "webpagecli.h"

#include <algorithm>

namespace yw {

namespace {

QString s(const char *text) { return QString::fromUtf8(text); }

// These adapters give every command the same run signature. JSON and exchange ignore the context;
// PDF and web page get argc and argv for a headless application, and PDF also gets the paths.
int runJson(const CommandContext &, const QStringList &args) { return RunJsonCommand(args); }
int runExchange(const CommandContext &, const QStringList &args) { return RunExchangeCommand(args); }
int runPdf(const CommandContext &c, const QStringList &args) { return RunPdfCommand(c.argc, c.argv, args, c.paths); }
int runWebPage(const CommandContext &c, const QStringList &args) { return RunWebPageCommand(c.argc, c.argv, args); }

// An option with an empty value name is a flag. The order of commands and options here is the
// order in the help text and in "did you mean" ties.
QList<CommandSpec> makeCommands()
{
    // from, groups and paper are shared by several commands and are defined once.
    const CommandOption from{s("from"), s("yyyy-mm-dd"), s("start at the week holding this date")};
    const CommandOption groups{s("groups"), s("NAME,NAME"), s("only the lines of these groups")};
    const CommandOption paper{s("paper"), s("A4|A3|Letter|Legal"), s("the paper size (A4 unless given)")};
    return {
        {s("export-json"), s("PLANNER [OUTPUT]"),
         s("Writes the planner as JSON to OUTPUT, or to standard output."), {}, runJson},
        {s("import-json"), s("JSON OUTPUT"),
         s("Writes the planner that the JSON file describes to the planner file OUTPUT."), {}, runJson},
        {s("export-pdf"), s("PLANNER OUTPUT.pdf"),
         s("Prints the wall chart to a PDF file with the saved print settings, from the current week (the "
           "planner's first week when today lies outside it); the options override the settings."),
         {from,
          {s("weeks"), s("3..8"), s("weeks on a page, never past the planner's end")},
          {s("lines"), s("10..30"), s("name lines on a page")},
          {s("style"), s("0..3"), s("0 one list, 1 a page per employee type, 2 a page per group, 3 both")},
          {s("portrait"), {}, s("portrait pages")},
          {s("landscape"), {}, s("landscape pages")},
          {s("mono"), {}, s("in black and white")},
          {s("no-graphics"), {}, s("short texts instead of the symbols' pictures")},
          {s("types"), s("DIGITS"), s("only these employee types (1 to 5), in this order")},
          groups,
          {s("to"), s("yyyy-mm-dd"),
           s("print every week up to the one holding this date, as strips of --weeks weeks, the pages numbered "
             "through the document")},
          paper,
          {s("key-of-symbols"), {}, s("the key explains every standard symbol and lists only the labels in use")},
          {s("day-letters"), {}, s("day letters and dates under each week, bank holidays shaded")}},
         runPdf},
        {s("export-notes-pdf"), s("PLANNER OUTPUT.pdf"), s("Prints every note of the planner to a PDF file."), {paper},
         runPdf},
        {s("export-html"), s("PLANNER OUTPUT.html"),
         s("Publishes the wall chart as one self-contained web page, from the current week (the planner's "
           "first week when today lies outside it) to the planner's end, at most 52 weeks, with every line."),
         {from,
          {s("weeks"), s("1..52"), s("weeks shown")},
          {s("types"), s("DIGITS"), s("only these employee types (1 to 5)")},
          groups},
         runWebPage},
        {s("export-csv"), s("PLANNER [OUTPUT]"),
         s("Writes one CSV row per person and working day to OUTPUT, or to standard output."),
         {{s("totals"), s("YEAR|all"), s("the leave totals of that year, or of the whole planner, instead")}},
         runExchange},
        {s("export-ics"), s("PLANNER [OUTPUT]"),
         s("Writes the planner as an iCalendar file to OUTPUT, or to standard output."), {}, runExchange},
        {s("import-holidays"), s("CALENDAR.ics PLANNER"),
         s("Marks the all-day events of an iCalendar file as bank holidays in the planner and reports what "
           "it marked and skipped."),
         {}, runExchange},
    };
}

} // namespace

// Counts the names not in brackets, e.g. "PLANNER [OUTPUT]" gives 1 and "JSON OUTPUT" gives 2.
int CommandSpec::requiredArguments() const
{
    const QStringList names = arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return int(std::count_if(names.begin(), names.end(), [](const QString &n) { return !n.startsWith(QLatin1Char('[')); }));
}

// Counts every name, optional ones included, e.g. "PLANNER [OUTPUT]" gives 2.
int CommandSpec::maximumArguments() const
{
    return int(arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
}

// For example, "--export-csv PLANNER [OUTPUT] [OPTIONS]", or "--export-json PLANNER [OUTPUT]" with
// no options.
QString CommandSpec::usage() const
{
    return QStringLiteral("--%1 %2%3").arg(name, arguments, options.isEmpty() ? QString() : QStringLiteral(" [OPTIONS]"));
}

// A linear search that returns a pointer into options, or null for a name the command does not
// take.
const CommandOption *CommandSpec::option(const QString &optionName) const
{
    for (const CommandOption &o : options)
        if (o.name == optionName)
            return &o;
    return nullptr;
}

const QList<CommandSpec> &Commands()
{
    // The table is built on the first call and then lives until the program ends, so pointers from
    // FindCommand and option stay valid throughout.
    static const QList<CommandSpec> commands = makeCommands();
    return commands;
}

// Null for any name that is not a command, including option names.
const CommandSpec *FindCommand(const QString &name)
{
    for (const CommandSpec &command : Commands())
        if (command.name == name)
            return &command;
    return nullptr;
}

// Help and version first, then each command's name followed by its options not seen yet. Without
// repeats, the nearest-name search meets each name once, in this order.
QStringList KnownNames()
{
    QStringList names = {QStringLiteral("help"), QStringLiteral("version")};
    for (const CommandSpec &command : Commands()) {
        names << command.name;
        for (const CommandOption &option : command.options)
            if (!names.contains(option.name))
                names << option.name;
    }
    return names;
}

const QList<ExitCodeSpec> &ExitCodes()
{
    // Codes 0 to 5 are the same as the shared CommandExit values. Codes 6 and 7 mean different
    // things for different commands, as their texts say.
    static const QList<ExitCodeSpec> codes = {
        {0, s("done")},
        {1, s("wrong arguments (an unknown option, a missing argument, a value out of range), or no display "
              "for the window")},
        {2, s("not a planner file")},
        {3, s("the planner is damaged")},
        {4, s("the planner could not be read (it is missing or unreadable)")},
        {5, s("the output could not be written")},
        {6, s("--import-json: the JSON does not describe a planner; --import-holidays: the calendar cannot be "
              "used")},
        {7, s("--export-pdf, --export-notes-pdf, --export-html: nothing to print or show; --import-holidays: "
              "the planner is held by another program")},
    };
    return codes;
}

QString VersionText()
{
    // YEARWALL_VERSION must be a string literal, since it is joined to "Yearwall " at compile
    // time.
    return QStringLiteral("Yearwall " YEARWALL_VERSION);
}

} // namespace yw
