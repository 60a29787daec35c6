// The manual page, the shell completion and the README say what --help says:
// the same commands, each with the same options, and the same exit codes.

#include "commandparser.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace yw;

namespace {

// Both files are read from the source tree through YEARWALL_SOURCE_DIR.
const QString ManualPage = QStringLiteral(YEARWALL_SOURCE_DIR "/resources/man/yearwall.1");
const QString Completion = QStringLiteral(YEARWALL_SOURCE_DIR "/resources/completion/yearwall");

// An unreadable file gives an empty string, whose listing is empty and so fails the comparisons.
QString contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What a listing of the command line holds: each command's usage with its
// options' usages, the general options, the exit codes.
struct Listing {
    // Keyed by each command's usage line. QMap keeps the keys sorted, so both listings describe
    // the same commands in the same order whatever order their sources use.
    QMap<QString, QStringList> commands;
    QStringList options;
    // Kept in source order, so the page and the help must list exit codes in the same order.
    QList<int> exitCodes;

    // A line per command, then the options, then the exit codes: a difference reads plainly.
    std::string describe() const
    {
        QString text;
        for (auto it = commands.begin(); it != commands.end(); ++it)
            text += it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", ")) + QLatin1Char('\n');
        text += options.join(QStringLiteral(", ")) + QLatin1Char('\n');
        for (int code : exitCodes)
            text += QString::number(code) + QLatin1Char(' ');
        return text.toStdString();
    }
};

// A roff line as a reader sees it: no macro name, font changes or escapes.
QString plain(QString line)
{
    // A leading font macro, \fB-style font changes and quotes are removed. Then "\-" becomes "-"
    // and "\(aq" becomes an apostrophe, so ".B \-\-mono" reads "--mono".
    static const QRegularExpression macro(QStringLiteral("^\\.(B|I|BR|IR|RI|BI|IB|RB)\\s+"));
    static const QRegularExpression font(QStringLiteral("\\\\f[BIRP]"));
    line.remove(macro).remove(font).remove(QLatin1Char('"'));
    line.replace(QStringLiteral("\\-"), QStringLiteral("-")).replace(QStringLiteral("\\(aq"), QStringLiteral("'"));
    return line.trimmed();
}

// The tags of the page's tagged paragraphs: a command's at the outer level of
// COMMANDS, its options indented below it.
Listing fromManualPage(const QString &page)
{
    Listing listing;
    QString section, command;
    bool tagNext = false;
    int depth = 0;
    // ".SH" sets the section, ".RS" and ".RE" track indent depth, and ".TP" makes the next line a
    // tag.
    for (const QString &line : page.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String(".SH "))) {
            section = plain(line.mid(4));
        } else if (line == QLatin1String(".RS")) {
            ++depth;
        } else if (line == QLatin1String(".RE")) {
            --depth;
        } else if (line == QLatin1String(".TP")) {
            tagNext = true;
        } else if (tagNext) {
            tagNext = false;
            const QString tag = plain(line);
            // Assigning inside the subscript both remembers the current command and creates its
            // empty entry, so a command without options still shows.
            if (section == QLatin1String("COMMANDS") && depth == 0)
                listing.commands[command = tag];
            else if (section == QLatin1String("COMMANDS"))
                listing.commands[command] << tag;
            else if (section == QLatin1String("OPTIONS"))
                listing.options << tag;
            else if (section == QLatin1String("EXIT STATUS"))
                listing.exitCodes << tag.toInt();
        }
    }
    return listing;
}

// The same from --help: commands indented by two, their options by six, each
// option's usage ending at the gap before its description.
Listing fromHelp(const QString &help)
{
    Listing listing;
    QString section, command;
    // Two spaces, the code, then two spaces before its description.
    static const QRegularExpression exitCode(QStringLiteral("^  (\\d+)  "));
    for (const QString &line : help.split(QLatin1Char('\n'))) {
        // The trimmed line up to its first double space: the usage without its description.
        const QString tag = line.trimmed().section(QStringLiteral("  "), 0, 0).trimmed();
        // An unindented line ending in a colon is a section heading, kept with its colon.
        if (!line.startsWith(QLatin1Char(' ')) && line.endsWith(QLatin1Char(':')))
            section = line;
        else if (section == QLatin1String("Commands:") && line.startsWith(QLatin1String("  --")))
            listing.commands[command = tag];
        else if (section == QLatin1String("Commands:") && line.startsWith(QLatin1String("      --")))
            listing.commands[command] << tag;
        else if (section == QLatin1String("Options:") && line.startsWith(QLatin1String("  -")))
            listing.options << tag;
        else if (const auto match = exitCode.match(line); section == QLatin1String("Exit status:") && match.hasMatch())
            listing.exitCodes << match.captured(1).toInt();
    }
    return listing;
}

TEST(ManualPage, ListsTheCommandsOptionsAndExitCodesOfTheHelp)
{
    const Listing help = fromHelp(HelpText());
    // Checks that the help was parsed at all. Otherwise a change to the help layout could leave
    // both listings empty and equal.
    ASSERT_EQ(help.commands.size(), Commands().size()) << help.describe();
    ASSERT_EQ(help.exitCodes.size(), ExitCodes().size()) << help.describe();
    const Listing page = fromManualPage(contentOf(ManualPage));
    EXPECT_EQ(page.describe(), help.describe());
}

TEST(ManualPage, NamesOnlyOptionsTheProgramKnowsAndItsVersion)
{
    const QString page = contentOf(ManualPage);
    const QStringList known = KnownNames();
    // Matches roff-escaped double-dash names: "\-\-export\-pdf" captures "export\-pdf", which the
    // replace below turns into "export-pdf".
    static const QRegularExpression dashed(QStringLiteral("\\\\-\\\\-([a-z]+(?:\\\\-[a-z]+)*)"));
    for (auto it = dashed.globalMatch(page); it.hasNext();) {
        const QString name = it.next().captured(1).replace(QStringLiteral("\\-"), QStringLiteral("-"));
        EXPECT_TRUE(known.contains(name)) << name.toStdString();
    }
    // The line after the first ".TH " must hold the version text in quotes.
    const QString heading = page.section(QStringLiteral(".TH "), 1, 1).section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(heading.contains(QLatin1Char('"') + VersionText() + QLatin1Char('"'))) << heading.toStdString();
}

TEST(Readme, CommandTableListsEveryCommand)
{
    const QString readme = contentOf(QStringLiteral(YEARWALL_SOURCE_DIR "/README.md"));
    // The text from the "## Command line" heading to the next "## " heading.
    const QString table = readme.section(QStringLiteral("## Command line"), 1, 1).section(QStringLiteral("\n## "), 0, 0);
    for (const CommandSpec &command : Commands()) {
        const QString row = QStringLiteral("| `yearwall %1` |").arg(command.usage());
        EXPECT_TRUE(table.contains(row)) << row.toStdString();
    }
    for (const ExitCodeSpec &exit : ExitCodes())
        EXPECT_TRUE(table.contains(QStringLiteral("\n| %1 |").arg(exit.code))) << exit.code;
}

// What the completion offers for a command line whose last word is being typed.
QStringList completed(const QString &line, const QString &folder = QDir::currentPath())
{
    QProcess bash;
    bash.setWorkingDirectory(folder);
    // The script sources the completion file ($0) and splits the line ($1) into COMP_WORDS. It
    // adds an empty word when the line ends in a space, so a new word is being completed. Then it
    // points COMP_CWORD at the last word, calls _yearwall, and prints COMPREPLY one entry per
    // line.
    bash.start(QStringLiteral("bash"),
               {QStringLiteral("-c"),
                QStringLiteral("source \"$0\"; read -ra COMP_WORDS <<<\"$1\"; [[ $1 == *' ' ]] && COMP_WORDS+=('');"
                               "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _yearwall; printf '%s\\n' \"${COMPREPLY[@]}\""),
                Completion, line});
    // After ten seconds a marker word is returned that matches no expectation.
    if (!bash.waitForFinished(10000))
        return {QStringLiteral("(bash did not end)")};
    QStringList words = QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Sorted, so the order of COMPREPLY doesn't matter.
    words.sort();
    return words;
}

TEST(ShellCompletion, OffersEveryCommandAndEachCommandsOptions)
{
    QStringList commands = {QStringLiteral("--help"), QStringLiteral("--version")};
    for (const CommandSpec &command : Commands()) {
        commands << QStringLiteral("--") + command.name;
        QStringList options;
        for (const CommandOption &option : command.options)
            options << QStringLiteral("--") + option.name;
        options.sort();
        // A command, two placeholder arguments and "--" must offer exactly that command's options.
        const QString line = QStringLiteral("yearwall --%1 a b --").arg(command.name);
        EXPECT_EQ(completed(line), options) << line.toStdString();
    }
    commands.sort();
    EXPECT_EQ(completed(QStringLiteral("yearwall --")), commands);
    // After --style, the values 0 to 3 are offered.
    EXPECT_EQ(completed(QStringLiteral("yearwall --export-pdf a b --style ")),
              QStringList({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

TEST(ShellCompletion, OffersTheFilesEachArgumentTakes)
{
    QTemporaryDir dir;
    // Empty files whose extensions tell the argument kinds apart. The folder is offered wherever
    // files are.
    for (const char *name : {"team.yrw", "my plan.yrw", "notes.txt", "team.pdf", "bank.ics", "team.json"})
        QFile(dir.filePath(QLatin1String(name))).open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    const struct {
        const char *line;
        QStringList files;
    } cases[] = {
        {"yearwall ", {"folder", "my plan.yrw", "team.yrw"}},
        {"yearwall t", {"team.yrw"}},
        {"yearwall --export-pdf --mono team.yrw ", {"folder", "team.pdf"}},
        {"yearwall --import-holidays ", {"bank.ics", "folder"}},
        {"yearwall --import-holidays bank.ics ", {"folder", "my plan.yrw", "team.yrw"}},
        {"yearwall --import-json ", {"folder", "team.json"}},
        {"yearwall --export-html team.yrw --weeks 4 ", {"folder"}},
        {"yearwall --export-ics team.yrw out.ics ", {}},
    };
    // The last two lines offer no planner: one position wants an output with no matching file
    // there, and the other has no arguments left.
    for (const auto &c : cases)
        EXPECT_EQ(completed(QLatin1String(c.line), dir.path()), c.files) << c.line;
}

} // namespace
