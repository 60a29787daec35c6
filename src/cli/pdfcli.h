#pragma once
// Publishing a planner as PDF from the command line, with no display:
//
//   yearwall --export-pdf PLANNER OUTPUT.pdf [--from yyyy-mm-dd] [--to yyyy-mm-dd]
//            [--weeks N] [--lines N] [--style 0..3] [--portrait | --landscape]
//            [--mono] [--no-graphics] [--types DIGITS] [--groups NAME,NAME]
//            [--paper A4|A3|Letter|Legal] [--key-of-symbols] [--day-letters]
//   yearwall --export-notes-pdf PLANNER OUTPUT.pdf [--paper NAME]
//
// The planner printout uses the saved print settings, starting at the current
// week (the planner's first week when today lies outside it); the options
// override them. From --from to --to the weeks print as strips of --weeks
// weeks, each strip with its pages of lines, the pages numbered through the
// document. Exit codes as the
// JSON commands: 0 done, 1 wrong arguments, 2 not a planner, 3 damaged,
// 4 read failed, 5 cannot write the output; and 7 when nothing would be
// printed. The output is replaced in one step, never half-written.

#include "paths.h"

#include <QDate>
#include <QStringList>
#include <cstdio>
#include <functional>

namespace yw {

// Returns -1 when the arguments (after the program's name) ask for no PDF
// mode. Creates a display-less application object when there is none.
int RunPdfCommand(int &argc, char **argv, const QStringList &args, const std::function<AppPaths()> &paths,
                  const QDateTime &now = QDateTime::currentDateTime(), std::FILE *err = stderr);

} // namespace yw
