/*
 * Runs the command that publishes a planner as a web page. RunWebPageCommand claims the arguments
 * only when the first one is the option, checks that both paths follow it, and starts a GUI
 * application with no display. exportPage then reads the planner and its week calendar, starts
 * from the default options, lays the parsed command-line options over them, and writes the page.
 * ParseWebPageOptions reports a problem as returned text rather than failing outright: an empty
 * text means the options are sound. Each path ends in an exit code that becomes the process
 * result, and -1 means the arguments belong to another command.
 */
#include "webpagecli.h"

#include "calendar.h"
#include "commandline.h"
#include "exportfile.h"
#include "interaction.h"

#include <QGuiApplication>
#include <algorithm>
#include <memory>

namespace yw {
namespace {

// Only the first argument is compared with this; anything else makes RunWebPageCommand return -1
// so another command can be tried.
const QString Option = QStringLiteral("--export-html");
constexpr int ExitNoLine = 7;

const QString Usage = QStringLiteral(
    "Usage: yearwall --export-html PLANNER OUTPUT.html [--from yyyy-mm-dd] [--weeks 1..52]\n"
    "                [--types DIGITS] [--groups NAME,NAME]");

// args holds the option at 0, the planner path at 1, the output path at 2 and the options from 3
// on; RunWebPageCommand has already checked that at least three are present.
int exportPage(const QStringList &args, const QDateTime &now, std::FILE *err)
{
    const QString title = QStringLiteral("Publish as Web Page");
    Planner planner;
    WeekCalendar calendar;
    // Any code other than ExitDone from reading (not a planner, damaged, read failed) becomes the
    // command's exit code unchanged.
    if (const int code = ReadPlannerAndCalendarForCommand(args.at(1), now.date(), title, planner, calendar, err);
        code != ExitDone)
        return code;
    WebPageOptions options = DefaultWebPageOptions(planner, calendar);
    options.firstWeek = DefaultFirstWeek(calendar);
    // The default runs from the current week to the planner's end, at least one week and at most
    // MaxWeeks. For example, with 20 weeks and first week 15 this gives 5; with first week 20 it
    // gives 0, which is raised to 1.
    options.weeks = qBound(1, calendar.weekCount - options.firstWeek, int(WebPageOptions::MaxWeeks));
    // mid(3) skips the option and both paths, so only the trailing options are parsed.
    if (const QString reason = ParseWebPageOptions(args.mid(3), calendar, options); !reason.isEmpty())
        return FailWith(err, ExitUsage, QStringLiteral("Command line error"), reason + QLatin1Char('\n') + Usage);
    // This is checked before anything is written, so an empty selection leaves no output file
    // behind.
    if (WebPageLines(planner, options).isEmpty())
        return FailWith(err, ExitNoLine, title,
                        QStringLiteral("The chosen employee types and groups show no line, so nothing was written."));
    QString reason;
    if (!WriteExportFile(args.at(2), WebPage(planner, calendar, options, now), &reason))
        return FailWith(err, ExitCannotWrite, title,
                        QStringLiteral("The file %1 could not be written: %2.").arg(args.at(2), reason));
    return ExitDone;
}

} // namespace

// Each recognised option takes the next argument as its value, and a repeated option overwrites
// the earlier one. An unknown option, or an option whose value is unsound, stops parsing at once
// with a reason such as "--weeks needs a number of weeks from 1 to …".
QString ParseWebPageOptions(const QStringList &options, const WeekCalendar &calendar, WebPageOptions &out)
{
    bool fromGiven = false, weeksGiven = false;
    for (int i = 0; i < options.size(); ++i) {
        const QString &option = options.at(i);
        // value() gives an empty string when the option is the last argument, so hasValue records
        // whether a value really follows. Because sound starts from it, a missing value fails
        // every option.
        const QString value = options.value(i + 1);
        const bool hasValue = i + 1 < options.size();
        bool sound = hasValue;
        QString expected;
        if (option == QLatin1String("--from")) {
            expected = QStringLiteral("a date written yyyy-mm-dd within the planner's weeks (%1 to %2)")
                           .arg(calendar.plannerStart.toString(Qt::ISODate), calendar.plannerEnd().toString(Qt::ISODate));
            const QDate date = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
            // The week index counts whole weeks from the planner start to the Monday of the date's
            // week, or is -1 for an unreadable date. With the start on Monday 4 Jan 1999,
            // Wednesday 20 Jan 1999 falls in the week of Monday 18 Jan: 14 days, so week 2.
            const qint64 week = date.isValid() ? calendar.plannerStart.daysTo(MondayOnOrBefore(date)) / 7 : -1;
            // The Monday comparison refuses a date before the start even when the truncating
            // division rounds its week up to 0.
            sound = sound && date.isValid() && week >= 0 && week < calendar.weekCount
                    && MondayOnOrBefore(date) >= calendar.plannerStart;
            if (sound) {
                out.firstWeek = int(week);
                fromGiven = true;
            }
        } else if (option == QLatin1String("--weeks")) {
            expected = QStringLiteral("a number of weeks from 1 to %1").arg(WebPageOptions::MaxWeeks);
            // toInt overwrites sound (false for an empty or non-numeric value), so the next line
            // checks hasValue again.
            const int weeks = value.toInt(&sound);
            sound = sound && hasValue && weeks >= 1 && weeks <= WebPageOptions::MaxWeeks;
            if (sound) {
                out.weeks = weeks;
                weeksGiven = true;
            }
        } else if (option == QLatin1String("--types")) {
            expected = QStringLiteral("employee type digits from 1 to 5");
            // Every character must be a digit from 1 to 5: "135" is accepted, "106" is refused.
            sound = sound && !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) {
                return c >= QLatin1Char('1') && c <= QLatin1Char('5');
            });
            out.types = value;
        } else if (option == QLatin1String("--groups")) {
            expected = QStringLiteral("group names separated by commas");
            sound = sound && !value.trimmed().isEmpty();
            // Clearing first makes a repeated --groups replace the names rather than add to them.
            // "Sales, Stores" gives the trimmed names "Sales" and "Stores".
            out.groups.clear();
            for (const QString &group : value.split(QLatin1Char(',')))
                out.groups.append(group.trimmed());
        } else {
            return QStringLiteral("%1 is not an option.").arg(option);
        }
        if (!sound)
            return QStringLiteral("%1 needs %2.").arg(option, expected);
        // Skips the value that this option has just consumed.
        ++i;
    }
    // A later start runs to the planner's end unless the weeks were given.
    if (fromGiven && !weeksGiven)
        out.weeks = qMin(calendar.weekCount - out.firstWeek, int(WebPageOptions::MaxWeeks));
    return {};
}

int RunWebPageCommand(int &argc, char **argv, const QStringList &args, const QDateTime &now, std::FILE *err)
{
    if (args.isEmpty() || args.first() != Option)
        return -1;
    // Fewer than the two paths is a usage error, reported before any application object is
    // created.
    if (args.size() < 3)
        return FailWith(err, ExitUsage, QStringLiteral("Command line error"), Usage);
    // The pictures' letters need fonts, so a GUI application, but no display.
    const auto app = HeadlessGuiApplication(argc, argv);
    return exportPage(args, now, err);
}

} // namespace yw
