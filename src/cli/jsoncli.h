#pragma once
// The headless command line: planner to JSON and JSON to planner, run before
// (and instead of) any window.
//
//   yearwall --export-json PLANNER [OUTPUT]
//   yearwall --import-json JSON OUTPUT
//
// Exit codes: 0 done, 1 wrong arguments, 2 not a planner (message 8),
// 3 damaged (message 15 or 38), 4 read failed (message 40), 5 cannot write
// the output, 6 invalid JSON. Failures print a title line and a text line on
// the error stream.

#include <QDate>
#include <QStringList>
#include <cstdio>

namespace yw {

// args are the arguments after the program's name. Returns -1 when they do
// not ask for a JSON mode, else the exit code.
int RunJsonCommand(const QStringList &args, const QDate &today = QDate::currentDate(),
                   std::FILE *out = stdout, std::FILE *err = stderr);

} // namespace yw
