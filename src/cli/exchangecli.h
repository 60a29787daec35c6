#pragma once
// The headless exchange commands, run before (and instead of) any window:
//
//   yearwall --export-csv PLANNER [OUTPUT] [--totals YEAR|all]
//   yearwall --export-ics PLANNER [OUTPUT]
//   yearwall --import-holidays CALENDAR.ics PLANNER
//
// Exit codes: 0 done, 1 wrong arguments, 2 not a planner (message 8),
// 3 damaged (message 15 or 38), 4 read failed (message 40), 5 cannot write
// the output, 6 the calendar cannot be used, 7 the planner is held by
// another program. Failures print a title line and a text line on the error
// stream; the import prints its report on the output stream.

#include <QDateTime>
#include <QStringList>
#include <cstdio>

namespace yw {

// args are the arguments after the program's name. Returns -1 when they do
// not ask for an exchange command, else the exit code.
int RunExchangeCommand(const QStringList &args, const QDateTime &now = QDateTime::currentDateTime(),
                       std::FILE *out = stdout, std::FILE *err = stderr);

} // namespace yw
