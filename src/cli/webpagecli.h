#pragma once
// Publishing a planner as a web page from the command line, with no display:
//
//   yearwall --export-html PLANNER OUTPUT.html [--from yyyy-mm-dd] [--weeks N]
//            [--types DIGITS] [--groups NAME,NAME]
//
// The page starts at the current week (the planner's first week when today
// lies outside it) and runs to the planner's end (at most 52 weeks) with
// every line unless the options say otherwise. Exit codes as
// the other commands: 0 done, 1 wrong arguments, 2 not a planner, 3 damaged,
// 4 read failed, 5 cannot write the output; 7 when no line would be shown.
// The output is replaced in one step, never half-written.

#include "webpage.h"

#include <QDateTime>
#include <QStringList>
#include <cstdio>

namespace yw {

struct WeekCalendar;

// The options after PLANNER OUTPUT over the defaults; an empty reason when
// they are sound.
QString ParseWebPageOptions(const QStringList &options, const WeekCalendar &calendar, WebPageOptions &out);

// Returns -1 when the arguments (after the program's name) ask for no web
// page. Creates a display-less application object when there is none.
int RunWebPageCommand(int &argc, char **argv, const QStringList &args,
                      const QDateTime &now = QDateTime::currentDateTime(), std::FILE *err = stderr);

} // namespace yw
