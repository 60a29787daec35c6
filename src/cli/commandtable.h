#pragma once
// The one table of the program's command line: every headless command with
// its arguments and options, and the exit codes. The parser, the --help text
// and the tests read it; the manual page and the shell completion are checked
// against it.

#include "paths.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace yw {

// What a command may need of the program around it: the arguments a
// display-less application is made from, and where the program's files are.
struct CommandContext {
    int &argc;
    char **argv;
    std::function<AppPaths()> paths;
};

struct CommandOption {
    QString name;    // without the dashes: "weeks"
    QString value;   // the value as the usage shows it ("3..8"); empty for a switch
    QString help;
};

struct CommandSpec {
    QString name;        // without the dashes: "export-pdf"
    QString arguments;   // "PLANNER [OUTPUT]": optional ones in brackets, in order
    QString help;
    QList<CommandOption> options;
    // args: "--name", the arguments, then the options as given ("--weeks", "4").
    std::function<int(const CommandContext &, const QStringList &args)> run;

    int requiredArguments() const;
    int maximumArguments() const;
    // "--export-pdf PLANNER OUTPUT.pdf [OPTIONS]"
    QString usage() const;
    const CommandOption *option(const QString &name) const;
};

const QList<CommandSpec> &Commands();
const CommandSpec *FindCommand(const QString &name);
// Every name the command line knows, without dashes: help, version, the
// commands and their options, each once.
QStringList KnownNames();

struct ExitCodeSpec {
    int code;
    QString meaning;
};
// The exit codes every command and the window share, 0 to 7.
const QList<ExitCodeSpec> &ExitCodes();

// The program's name and version: "Yearwall 2.0".
QString VersionText();

} // namespace yw
