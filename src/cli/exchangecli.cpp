/*
 * Runs the CSV export, the iCalendar export and the bank-holiday import from the command line,
 * with no window. RunExchangeCommand matches the first argument, lifts out --totals and its value,
 * and dispatches on the count of the remaining arguments to a CommandLine. That object holds the
 * current time and the output and error streams. Every command first reads the planner through
 * readPlanner. The exports hand their bytes to writeOutput, which writes to standard output when
 * no path is given. The import changes the planner file only when marking changed something, and
 * then only under a hold and after checking that the file is unchanged since it was read. Every
 * failure goes through fail, which prints on the error stream and returns the exit code.
 */
#include "exchangecli.h"

#include "commandline.h"
#include "calendarevents.h"
#include "csvexport.h"
#include "fileaccess.h"
#include "holidaycalendar.h"
#include "leavetotals.h"
#include "messages.h"
#include "outputfile.h"
#include "plannerfile.h"
#include "plannerhold.h"
#include "plannervalidator.h"

#include <QFileInfo>

namespace yw {

namespace {

const QString CsvOption = QStringLiteral("--export-csv");
const QString IcsOption = QStringLiteral("--export-ics");
const QString HolidaysOption = QStringLiteral("--import-holidays");
const QString TotalsOption = QStringLiteral("--totals");

// Exit codes used only by these commands; 6 here is an unusable calendar, while the JSON commands
// use 6 for invalid JSON.
constexpr int ExitBadCalendar = 6;
constexpr int ExitHeld = 7;

class CommandLine {
public:
    // now supplies today's date for reading planners and, in UTC, the stamp of the iCalendar
    // export.
    CommandLine(const QDateTime &now, std::FILE *out, std::FILE *err) : m_now(now), m_out(out), m_err(err) {}

    int exportCsv(const QString &plannerPath, const QString &outputPath, const QString &totalsYear);
    int exportIcs(const QString &plannerPath, const QString &outputPath);
    int importHolidays(const QString &calendarPath, const QString &plannerPath);
    int usage();

private:
    // Writes without checking for short writes; only the import report goes through it.
    static void write(std::FILE *stream, const QString &text)
    {
        const QByteArray bytes = text.toUtf8();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    }
    int fail(int exitCode, const QString &title, const QString &text) { return FailWith(m_err, exitCode, title, text); }
    // Reads and checks a planner as opening it does; the exit code on failure.
    int readPlanner(const QString &path, Planner &planner);
    int writeOutput(const QString &title, const QString &path, const QByteArray &content, const QString &source);

    QDateTime m_now;
    std::FILE *m_out;
    std::FILE *m_err;
};

int CommandLine::readPlanner(const QString &path, Planner &planner)
{
    return ReadPlannerForCommand(path, m_now.date(), planner, m_err);
}

int CommandLine::writeOutput(const QString &title, const QString &path, const QByteArray &content,
                             const QString &source)
{
    // An empty path means standard output. A short write or a failed flush, for example on a
    // closed pipe, gives ExitCannotWrite.
    if (path.isEmpty()) {
        if (std::fwrite(content.constData(), 1, size_t(content.size()), m_out) != size_t(content.size())
            || std::fflush(m_out) != 0)
            return fail(ExitCannotWrite, title, QStringLiteral("The export could not be written to standard output."));
        return ExitDone;
    }
    QString reason;
    // source is the planner path passed on to WriteOutputFile; reason is filled in only on
    // failure.
    if (!WriteOutputFile(path, content, source, &reason))
        return fail(ExitCannotWrite, title, QStringLiteral("The file %1 could not be written: %2.").arg(path, reason));
    return ExitDone;
}

int CommandLine::exportCsv(const QString &plannerPath, const QString &outputPath, const QString &totalsYear)
{
    const QString title = QStringLiteral("Export as CSV");
    Planner planner;
    if (const int code = readPlanner(plannerPath, planner); code != ExitDone)
        return code;
    // A null totalsYear means --totals was not given, so the per-day CSV is written instead of
    // leave totals.
    if (totalsYear.isNull())
        return writeOutput(title, outputPath, PlannerDaysCsv(planner), plannerPath);

    const QList<int> years = PlannerYears(planner);
    bool isNumber = false;
    // "all" maps to WholePlanner; otherwise the text must parse as one of the planner's years.
    // With years 2024 and 2025, "2025" passes, while "2030" fails with "covers the years 2024 to
    // 2025".
    const int year = totalsYear == QStringLiteral("all") ? LeaveTotals::WholePlanner : totalsYear.toInt(&isNumber);
    if (year != LeaveTotals::WholePlanner && (!isNumber || !years.contains(year)))
        return fail(ExitUsage, title,
                    QStringLiteral("The planner covers the years %1 to %2; \"%3\" is not one of them (or \"all\").")
                        .arg(years.value(0))
                        .arg(years.value(years.size() - 1))
                        .arg(totalsYear));
    return writeOutput(title, outputPath, LeaveTotalsCsv(CountLeave(planner, year)), plannerPath);
}

int CommandLine::exportIcs(const QString &plannerPath, const QString &outputPath)
{
    const QString title = QStringLiteral("Export as iCalendar");
    Planner planner;
    if (const int code = readPlanner(plannerPath, planner); code != ExitDone)
        return code;
    QString problem;
    // The calendar is named after the planner's file name. An empty result means it could not be
    // made, and problem then says why.
    const QByteArray text = PlannerCalendar(planner, QFileInfo(plannerPath).fileName(), m_now.toUTC(), &problem);
    if (text.isEmpty())
        return fail(ExitCannotWrite, title, QStringLiteral("The calendar could not be made: %1.").arg(problem));
    return writeOutput(title, outputPath, text, plannerPath);
}

int CommandLine::importHolidays(const QString &calendarPath, const QString &plannerPath)
{
    const QString title = QStringLiteral("Import Bank Holidays");
    const QFileInfo calendarInfo(calendarPath);
    QByteArray calendarText;
    // The size is checked before reading so an oversized file gets its own message; ReadWholeFile
    // is capped at the same limit as well.
    if (calendarInfo.isFile() && calendarInfo.size() > MaxHolidayCalendarSize)
        return fail(ExitBadCalendar, title, QStringLiteral("The calendar %1 is larger than 8 MB, which no calendar of "
                                                           "public holidays is; nothing was changed.").arg(calendarPath));
    if (!ReadWholeFile(calendarPath, MaxHolidayCalendarSize, calendarText))
        return fail(ExitBadCalendar, title,
                    QStringLiteral("The calendar %1 could not be read: it is missing, not a regular file or "
                                   "unreadable.").arg(calendarPath));

    // The stamp is taken before the planner is read, so a save by another program between this
    // read and the rewrite is caught at the stamp check below.
    const FileStamp stamp = FileStamp::of(plannerPath);
    Planner planner;
    if (const int code = readPlanner(plannerPath, planner); code != ExitDone)
        return code;
    // A planner another program holds is refused before the calendar is parsed or anything is
    // marked.
    if (const PlannerHolder holder = HolderOf(plannerPath); holder.held)
        return fail(ExitHeld, title, QStringLiteral("The planner %1 is %2, so it was not changed.")
                                         .arg(plannerPath, holder.describe()));

    const QList<int> years = PlannerYears(planner);
    const HolidayCalendar calendar =
        ReadHolidayCalendar(calendarText, QDate(years.isEmpty() ? 1 : years.back(), 12, 31));
    if (!calendar.problem.isEmpty())
        return fail(ExitBadCalendar, title, calendar.problem + QStringLiteral(" Nothing was changed."));
    const HolidayMarking marking = MarkBankHolidays(planner, calendar.days);
    const QString report = HolidayMarkingReport(marking, calendar) + QLatin1Char('\n');
    // When no day changed, the report is printed and the file is left untouched, with no hold
    // taken.
    if (!marking.changed()) {
        write(m_out, report);
        return ExitDone;
    }
    // The planner is checked before the hold is claimed, so a planner that cannot be written is
    // never held.
    if (const QString problem = PlannerProblem(planner); !problem.isEmpty())
        return fail(ExitCannotWrite, title,
                    QStringLiteral("The planner cannot be written as it is (%1), so it was not changed.").arg(problem));

    // Held while it is rewritten, so no program opens it half-way; a planner
    // saved by another program since it was read is not overwritten.
    PlannerHold hold;
    // Any claim result other than Held ends the import; abandon gives up the attempt without
    // writing.
    if (hold.claim(plannerPath) != PlannerHold::Claim::Held) {
        hold.abandon();
        return fail(ExitHeld, title, QStringLiteral("The planner %1 could not be held for writing, so it was not changed.")
                                         .arg(plannerPath));
    }
    // Compared only once the hold is claimed, so no other program can save between this check and
    // the write.
    if (!(FileStamp::of(plannerPath) == stamp)) {
        hold.release();
        return fail(ExitHeld, title, QStringLiteral("The planner %1 was changed by another program while it was "
                                                    "read; nothing was written. Run the import again.").arg(plannerPath));
    }
    QRandomGenerator random = QRandomGenerator::securelySeeded();
    const WriteResult result = hold.write(WritePlanner(planner, random));
    // Released before the result is looked at, so the hold ends whether the write worked or not.
    hold.release();
    if (result != WriteResult::Ok)
        return fail(ExitCannotWrite, title,
                    QStringLiteral("The planner %1 could not be written; it is as it was.").arg(plannerPath));
    // The report is printed only after a successful write, so it never describes changes that were
    // not saved.
    write(m_out, report);
    return ExitDone;
}

int CommandLine::usage()
{
    return fail(ExitUsage, QStringLiteral("Command line error"),
                QStringLiteral("Usage: yearwall --export-csv PLANNER [OUTPUT] [--totals YEAR|all]\n"
                               "       yearwall --export-ics PLANNER [OUTPUT]\n"
                               "       yearwall --import-holidays CALENDAR.ics PLANNER"));
}

} // namespace

int RunExchangeCommand(const QStringList &args, const QDateTime &now, std::FILE *out, std::FILE *err)
{
    // -1 tells the caller these arguments belong to some other command.
    if (args.isEmpty() || (args.first() != CsvOption && args.first() != IcsOption && args.first() != HolidaysOption))
        return -1;
    CommandLine command(now, out, err);
    QStringList rest = args.mid(1);
    QString totalsYear;
    // --totals may stand anywhere after the command; it and its value are removed before the
    // positional arguments are counted. "--export-csv p.yw --totals 2025 out.csv" leaves rest as
    // "p.yw out.csv" and totalsYear as "2025".
    if (const qsizetype at = rest.indexOf(TotalsOption); at >= 0) {
        // --totals with a command other than the CSV export, or as the last argument with no
        // value, is a usage error.
        if (args.first() != CsvOption || at + 1 >= rest.size())
            return command.usage();
        totalsYear = rest[at + 1];
        rest.remove(at, 2);
    }
    // value(1) is empty when OUTPUT is left out, which writeOutput turns into standard output.
    if (args.first() == CsvOption && (rest.size() == 1 || rest.size() == 2))
        return command.exportCsv(rest[0], rest.value(1), totalsYear);
    if (args.first() == IcsOption && (rest.size() == 1 || rest.size() == 2))
        return command.exportIcs(rest[0], rest.value(1));
    if (args.first() == HolidaysOption && rest.size() == 2)
        return command.importHolidays(rest[0], rest[1]);
    return command.usage();
}

} // namespace yw
