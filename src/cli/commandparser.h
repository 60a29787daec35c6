#pragma once
// The program's one front door: every command line passes this parser, built
// on QCommandLineParser over the command table, before anything else runs.
//
//   yearwall [PLANNER]                   the window
//   yearwall --COMMAND ARGUMENTS [OPTIONS]
//   yearwall --help | -h, --version | -v
//
// Help, the version, a refused command line and every command work without
// a display. A refusal is one line on the error stream that names what was
// wrong and points to --help, with exit code 1.

#include "commandtable.h"

#include <QString>
#include <QStringList>
#include <cstdio>

namespace yw {

struct CommandLineRequest {
    enum class Kind { Window, Help, Version, Refused, Command };
    Kind kind = Kind::Window;
    const CommandSpec *command = nullptr;
    // Command: "--name", its arguments, then its options in the order given.
    QStringList arguments;
    // Window: the planner's path, the arguments joined by spaces as the
    // program has always taken it; empty for none.
    QString planner;
    // Refused: the line to print.
    QString problem;
};

// args are the arguments after the program's name.
CommandLineRequest ParseCommandLine(const QStringList &args);

// The --help text: usage, every command with its options, the exit codes.
QString HelpText();

// Prints the help, the version or the refusal, or runs the command; returns
// its exit code, or -1 when the request is for the window.
int RunCommandLine(const CommandLineRequest &request, const CommandContext &context, std::FILE *out = stdout,
                   std::FILE *err = stderr);

} // namespace yw
