/*
 * Turns the argument list into a request. QCommandLineParser is loaded with every command name and
 * each distinct option from the command table. The parsed result is then sorted into help,
 * version, a refusal, one command, or the window with a planner path. A refusal is one message
 * that starts with the program's name and ends with the pointer to --help; for an unknown option,
 * an edit distance over the known names suggests the likely meaning. For a command, the positional
 * arguments are counted against the table, and its options are rebuilt in the order given into the
 * list its run function receives. HelpText builds the help from the same table, wrapped at 79
 * columns.
 */
#include "commandparser.h"

#include "commandline.h"

#include <QCommandLineParser>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace yw {

namespace {

// Appended to every refusal; the leading space separates it from the problem's final full stop.
const QString HelpPointer = QStringLiteral(" Try 'yearwall --help'.");
constexpr int HelpWidth = 79;

CommandLineRequest refused(const QString &problem)
{
    CommandLineRequest request;
    request.kind = CommandLineRequest::Kind::Refused;
    request.problem = QStringLiteral("yearwall: ") + problem + HelpPointer;
    return request;
}

QString dashed(const QString &name) { return QStringLiteral("--") + name; }

// Quotes and joins words, e.g. {"a", "b"} gives "'a', 'b'".
QString quoted(const QStringList &words)
{
    QStringList out;
    for (const QString &w : words)
        out << QLatin1Char('\'') + w + QLatin1Char('\'');
    return out.join(QStringLiteral(", "));
}

// The Levenshtein distance kept in a single row: after the outer step for i, row[j] is the
// distance between the first i letters of a and the first j letters of b. diagonal keeps the
// previous row's value at j - 1 before it is overwritten. For example, "form" and "from" come to
// 2, two substitutions, because swaps are not counted as one edit.
int editDistance(const QString &a, const QString &b)
{
    QList<int> row(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// A mistyped name's likely meaning: the nearest known name within two edits,
// fewer than half its letters (a stray "-q" is not a short "--to").
QString nearestName(const QString &typed)
{
    QString best;
    int bestDistance = 3;
    for (const QString &name : KnownNames())
        if (const int d = editDistance(typed, name); d < bestDistance && 2 * d < qMax(typed.size(), name.size())) {
            best = name;
            bestDistance = d;
        }
    return best;
}

// The argument as typed ("-x", "--foo=1" shown as "--foo") for a name the parser did not know.
QString asTyped(const QString &name, const QStringList &args)
{
    // The first argument whose name, after its dashes and before any "=", matches gives the dashes
    // as typed. With no match, the name is shown with two dashes.
    for (const QString &arg : args) {
        QString bare = arg;
        while (bare.startsWith(QLatin1Char('-')))
            bare.remove(0, 1);
        const QString dashes = arg.left(arg.size() - bare.size());
        if (!dashes.isEmpty() && bare.section(QLatin1Char('='), 0, 0) == name)
            return dashes + name;
    }
    return dashed(name);
}

QString parserProblem(const QCommandLineParser &parser, const QStringList &args)
{
    // With no unknown name the parse failed for another reason. Qt's text is used with its first
    // letter lowered so that it reads on after "yearwall: ". Only the first unknown name is
    // reported.
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) {
        QString text = parser.errorText();
        if (!text.isEmpty())
            text[0] = text[0].toLower();
        return text;
    }
    const QString typed = asTyped(unknown.first(), args);
    const QString nearest = nearestName(unknown.first());
    return nearest.isEmpty() ? QStringLiteral("unknown option '%1'.").arg(typed)
                             : QStringLiteral("unknown option '%1' (did you mean %2?).").arg(typed, dashed(nearest));
}

// The commands that take an option, as "--a or --b".
QString commandsTaking(const QString &optionName)
{
    // Commands appear in table order; for example, "from" gives "--export-pdf or --export-html",
    // and "paper" gives "--export-pdf or --export-notes-pdf".
    QStringList names;
    for (const CommandSpec &command : Commands())
        if (command.option(optionName))
            names << dashed(command.name);
    return names.join(QStringLiteral(" or "));
}

void addOptions(QCommandLineParser &parser)
{
    // A single dash followed by a word is read as one long option ("-from" as "from"), not as a
    // run of single letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")}));
    // Options shared between commands (from, groups, paper) are added once, since
    // QCommandLineParser refuses a name it already has. Each command's own name is added as a
    // flag.
    QSet<QString> added;
    for (const CommandSpec &command : Commands()) {
        parser.addOption(QCommandLineOption(command.name));
        for (const CommandOption &option : command.options) {
            if (added.contains(option.name))
                continue;
            added.insert(option.name);
            // An option without a value name is a flag; one with a value name takes a value.
            parser.addOption(option.value.isEmpty() ? QCommandLineOption(option.name)
                                                    : QCommandLineOption(option.name, option.help, option.value));
        }
    }
}

// The argument names come from the spec, e.g. "PLANNER [OUTPUT]" requires one and allows two.
CommandLineRequest commandRequest(const CommandSpec &command, const QCommandLineParser &parser)
{
    const QStringList positional = parser.positionalArguments();
    const QStringList names = command.arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (positional.size() < command.requiredArguments()) {
        // Lists the names still owed. For example, --export-pdf with only a planner gives
        // "--export-pdf needs PLANNER OUTPUT.pdf; OUTPUT.pdf is missing."
        QStringList missing = names.mid(positional.size(), command.requiredArguments() - positional.size());
        return refused(QStringLiteral("%1 needs %2; %3 %4 missing.")
                           .arg(dashed(command.name), command.arguments, missing.join(QStringLiteral(" and ")),
                                missing.size() == 1 ? QStringLiteral("is") : QStringLiteral("are")));
    }
    if (positional.size() > command.maximumArguments()) {
        // Everything past the allowed count is quoted back, e.g. "'x', 'y' are left over".
        const QStringList extra = positional.mid(command.maximumArguments());
        return refused(QStringLiteral("%1 takes %2; %3 %4 left over.")
                           .arg(dashed(command.name), command.arguments, quoted(extra),
                                extra.size() == 1 ? QStringLiteral("is") : QStringLiteral("are")));
    }

    CommandLineRequest request;
    request.kind = CommandLineRequest::Kind::Command;
    request.command = &command;
    request.arguments = QStringList{dashed(command.name)} + positional;
    // The options in the order given, so that a later one wins as it always did.
    QHash<QString, int> used;
    // optionNames repeats a name each time it is given, in order. used counts the repeats, so the
    // nth occurrence takes the nth value. For example, "--weeks 4 --weeks 6" is passed on as
    // "--weeks 4 --weeks 6", and the later value wins in the command. An option that only other
    // commands know refuses the whole line.
    for (const QString &name : parser.optionNames()) {
        // The command's own name is skipped, however often it is given.
        if (name == command.name)
            continue;
        const CommandOption *option = command.option(name);
        if (!option)
            return refused(QStringLiteral("%1 is not an option of %2.").arg(dashed(name), dashed(command.name)));
        request.arguments << dashed(name);
        if (!option->value.isEmpty())
            request.arguments << parser.values(name).value(used[name]++);
    }
    return request;
}

// Text after lead, which is padded to column, wrapped to the help's width
// with the following lines indented to column.
void appendWrapped(QString &out, const QString &lead, const QString &text, int column)
{
    // A lead that reaches the column gets a line to itself, and the text starts on the next line
    // at the column. A shorter lead is padded to the column, and the text continues on the same
    // line.
    QString line = lead;
    if (!line.isEmpty() && line.size() >= column) {
        out += line + QLatin1Char('\n');
        line.clear();
    }
    line = line.leftJustified(column);
    bool first = true;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The first word on a line is always placed, so a word longer than the width overflows
        // instead of looping. Each following line is indented to the column.
        if (!first && line.size() + 1 + word.size() > HelpWidth) {
            out += line + QLatin1Char('\n');
            line = QString(column, QLatin1Char(' '));
            first = true;
        }
        line += (first ? QString() : QStringLiteral(" ")) + word;
        first = false;
    }
    out += line + QLatin1Char('\n');
}

} // namespace

CommandLineRequest ParseCommandLine(const QStringList &args)
{
    QCommandLineParser parser;
    addOptions(parser);
    // The program's name is prepended because parse treats the first element as the program, not
    // as an argument.
    if (!parser.parse(QStringList{QStringLiteral("yearwall")} + args))
        return refused(parserProblem(parser, args));

    CommandLineRequest request;
    // Help is checked before version, and both before commands, so "--help --export-json" prints
    // the help.
    if (parser.isSet(QStringLiteral("help"))) {
        request.kind = CommandLineRequest::Kind::Help;
        return request;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        request.kind = CommandLineRequest::Kind::Version;
        return request;
    }

    QStringList commands;
    // Commands are picked from the options given, without repeats, so a command given twice is not
    // refused as given together with itself.
    for (const QString &name : parser.optionNames())
        if (FindCommand(name) && !commands.contains(name))
            commands << name;
    if (commands.size() > 1)
        return refused(QStringLiteral("%1 and %2 cannot be given together.").arg(dashed(commands[0]), dashed(commands[1])));
    if (commands.size() == 1)
        return commandRequest(*FindCommand(commands.first()), parser);

    // Options remain but there is no command. The first option is refused with the commands that
    // take it, e.g. "--from goes with --export-pdf or --export-html."
    if (!parser.optionNames().isEmpty()) {
        const QString option = parser.optionNames().first();
        return refused(QStringLiteral("%1 goes with %2.").arg(dashed(option), commandsTaking(option)));
    }
    // For example, an unquoted "yearwall My Planner.yrw" becomes the path "My Planner.yrw".
    request.planner = parser.positionalArguments().join(QLatin1Char(' '));
    return request;
}

QString HelpText()
{
    QString text = QStringLiteral(
        "Usage: yearwall [PLANNER]\n"
        "       yearwall --COMMAND ARGUMENTS [OPTIONS]\n"
        "       yearwall --help | --version\n\n");
    appendWrapped(text, {},
                  QStringLiteral("Without a command, Yearwall opens PLANNER (a planner file, *.yrw), or its default "
                                 "planner, in its window. The commands read and write planners without a window "
                                 "and need no display."),
                  0);
    text += QStringLiteral("\nCommands:\n");
    for (const CommandSpec &command : Commands()) {
        text += QStringLiteral("  ") + command.usage() + QLatin1Char('\n');
        appendWrapped(text, {}, command.help, 6);
        // Per command, the column is the widest "--name VALUE" plus 8: six spaces of indent and a
        // gap of two. For --export-pdf, "--paper A4|A3|Letter|Legal" is 26 wide, so every
        // description starts at column 34.
        qsizetype column = 0;
        for (const CommandOption &option : command.options)
            column = std::max(column, dashed(option.name).size() + 1 + option.value.size());
        for (const CommandOption &option : command.options)
            appendWrapped(text, QStringLiteral("      %1 %2").arg(dashed(option.name), option.value), option.help,
                          int(column) + 8);
    }
    text += QStringLiteral("\nOptions:\n");
    appendWrapped(text, QStringLiteral("  -h, --help"), QStringLiteral("show this help and exit"), 17);
    appendWrapped(text, QStringLiteral("  -v, --version"), QStringLiteral("show the program's name and version and exit"),
                  17);
    text += QStringLiteral("\nExit status:\n");
    for (const ExitCodeSpec &exit : ExitCodes())
        appendWrapped(text, QStringLiteral("  %1").arg(exit.code), exit.meaning, 5);
    text += QStringLiteral("\nThe manual page yearwall(1) tells more, with the files and environment used.\n");
    return text;
}

int RunCommandLine(const CommandLineRequest &request, const CommandContext &context, std::FILE *out, std::FILE *err)
{
    // Each stream is flushed after writing, so the text is out before the program exits.
    const auto print = [](std::FILE *stream, const QString &text) {
        const QByteArray bytes = text.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
        std::fflush(stream);
    };
    switch (request.kind) {
    // -1 tells the caller to open the window; it is never an exit code.
    case CommandLineRequest::Kind::Window: return -1;
    case CommandLineRequest::Kind::Help: print(out, HelpText()); return ExitDone;
    case CommandLineRequest::Kind::Version: print(out, VersionText() + QLatin1Char('\n')); return ExitDone;
    case CommandLineRequest::Kind::Refused: print(err, request.problem + QLatin1Char('\n')); return ExitUsage;
    case CommandLineRequest::Kind::Command: return request.command->run(context, request.arguments);
    }
    // Reached only for a kind value outside the enumeration.
    return ExitUsage;
}

} // namespace yw
