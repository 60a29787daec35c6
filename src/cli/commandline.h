#pragma once
// What the headless commands (JSON, PDF, spreadsheet and calendar exchange)
// share: the exit codes they all use and how a message reaches a stream.

#include <QDate>
#include <QString>

#include <cstdio>
#include <memory>

class QGuiApplication;

namespace yw {

// Each command adds codes of its own from 6 on.
enum CommandExit { ExitDone = 0, ExitUsage = 1, ExitNotPlanner = 2, ExitDamaged = 3, ExitReadFailed = 4,
                   ExitCannotWrite = 5 };

// The message box's title and text as two lines (line breaks as LF), UTF-8.
void PrintMessage(std::FILE *stream, const QString &fullTitle, const QString &text);
// "Yearwall (title)" and text on err; returns exitCode.
int FailWith(std::FILE *err, int exitCode, const QString &title, const QString &text);
// The catalogue's message number with path as its argument; returns exitCode.
int FailWithMessage(std::FILE *err, int exitCode, int messageNumber, const QString &path);

struct Planner;
struct WeekCalendar;

// Reads and checks a planner as opening it does. On failure the catalogue's
// message is on err and the exit code is returned; ExitDone when it is sound.
int ReadPlannerForCommand(const QString &path, const QDate &today, Planner &planner, std::FILE *err);

// Reads the planner as above and builds its week calendar, without telling
// anyone of what opening it would announce; a start date that cannot be used
// fails the command (ExitDamaged) under `title`.
int ReadPlannerAndCalendarForCommand(const QString &path, const QDate &today, const QString &title, Planner &planner,
                                     WeekCalendar &calendar, std::FILE *err);

// The week a printout or web page starts at unless told otherwise: the
// current week, or the planner's first week when today lies outside it.
int DefaultFirstWeek(const WeekCalendar &calendar);

// A display-less application for a command that needs fonts or a paint
// device; none when the program has an application object already.
std::unique_ptr<QGuiApplication> HeadlessGuiApplication(int &argc, char **argv);

} // namespace yw
