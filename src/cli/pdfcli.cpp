/*
 * Renders a planner, or its notes, to a PDF with no window. RunPdfCommand matches the first
 * argument, checks there are at least a planner and an output, and makes a display-less GUI
 * application before exportPdf runs. exportPdf parses the options after the output into Overrides
 * and reads the planner and its week calendar. It turns --from and --to into planner weeks and
 * builds the print job from the saved print setup, then applies the overrides on top. The job
 * paints into a QPdfWriter over a memory buffer, and the file is written only after the whole
 * document is made. Message boxes of the print run go to the error stream, and progress is
 * ignored.
 */
#include "pdfcli.h"

#include "commandline.h"
#include "calendar.h"
#include "clsini.h"
#include "titlecaption.h"
#include "fileaccess.h"
#include "messages.h"
#include "outputfile.h"
#include "paintertarget.h"
#include "plannerfile.h"
#include "printpaper.h"
#include "printsetup.h"

#include <QBuffer>
#include <algorithm>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <memory>
#include <optional>

namespace yw {
namespace {

const QString PlannerOption = QStringLiteral("--export-pdf");
const QString NotesOption = QStringLiteral("--export-notes-pdf");

// 7 here means nothing would be printed; the exchange commands use 7 for a held planner.
constexpr int ExitNoPage = 7;

const QString Usage = QStringLiteral(
    "Usage: yearwall --export-pdf PLANNER OUTPUT.pdf [--from yyyy-mm-dd] [--to yyyy-mm-dd] [--weeks 3..8]\n"
    "                [--lines 10..30] [--style 0..3] [--portrait | --landscape] [--mono] [--no-graphics]\n"
    "                [--types DIGITS] [--groups NAME,NAME] [--paper A4|A3|Letter|Legal]\n"
    "                [--key-of-symbols] [--day-letters]\n"
    "       yearwall --export-notes-pdf PLANNER OUTPUT.pdf [--paper A4|A3|Letter|Legal]");

// Message boxes of the print run go to the error stream.
class StreamMessenger final : public Messenger {
public:
    explicit StreamMessenger(std::FILE *err) : m_err(err) {}
    // Every box is answered OK, so a print run never waits for input on the command line.
    int show(const MessageBoxText &box) override
    {
        PrintMessage(m_err, box.title, box.text);
        return AnswerOK;
    }

private:
    std::FILE *m_err;
};

class NoProgress final : public PrintProgress {
public:
    // No progress is shown and cancel is never requested, so a print run always runs to its end.
    void showProgress(int) override {}
    bool cancelRequested() override { return false; }
};

// Optionals tell an option left out from one given, so only given options replace the saved print
// setup; the bools can only switch something on.
struct Overrides {
    std::optional<QDate> from, to;
    std::optional<QPageSize::PageSizeId> paper;
    bool keyOfSymbols = false, dayLetters = false;
    std::optional<int> weeks, lines, style, orientation;
    bool mono = false, noGraphics = false;
    std::optional<QString> types;
    std::optional<QStringList> groups;
};

// out is set only when the text is a whole number within low..high: "9" for weeks 3..8 fails, and
// out keeps its old value.
bool number(const QString &text, int low, int high, std::optional<int> &out)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high)
        return false;
    out = value;
    return true;
}

// The options after PLANNER OUTPUT; an empty reason when they are sound.
// The notes take only --paper.
QString parseOverrides(const QStringList &options, Overrides &o, bool notes)
{
    // Options that take a value consume the next argument through needsValue's ++i; switches
    // consume only themselves.
    for (int i = 0; i < options.size(); ++i) {
        const QString &option = options.at(i);
        // The next argument counts as a value even if it looks like an option, so "--weeks --mono"
        // fails with the weeks message.
        const bool hasValue = i + 1 < options.size();
        const QString value = hasValue ? options.at(i + 1) : QString();
        const auto needsValue = [&](bool sound, const QString &expected) -> QString {
            if (!hasValue || !sound)
                return QStringLiteral("%1 needs %2.").arg(option, expected);
            ++i;
            return {};
        };
        QString reason;
        if (option == QLatin1String("--paper")) {
            // The paper is stored before it is checked; an unknown name leaves it empty and the
            // reason returned stops the parse.
            o.paper = PaperFromName(value);
            reason = needsValue(o.paper.has_value(), PaperNames().join(QStringLiteral(", ")).prepend(QStringLiteral("one of ")));
        } else if (notes) {
            reason = QStringLiteral("%1 is not an option of the notes printout.").arg(option);
        } else if (option == QLatin1String("--from") || option == QLatin1String("--to")) {
            // An invalid date is stored too, but the reason returned then ends the parse before it
            // is used.
            const QDate date = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
            reason = needsValue(date.isValid(), QStringLiteral("a date written yyyy-mm-dd"));
            (option == QLatin1String("--from") ? o.from : o.to) = date;
        } else if (option == QLatin1String("--key-of-symbols")) {
            o.keyOfSymbols = true;
        } else if (option == QLatin1String("--day-letters")) {
            o.dayLetters = true;
        } else if (option == QLatin1String("--weeks")) {
            reason = needsValue(number(value, 3, 8, o.weeks), QStringLiteral("a number of weeks from 3 to 8"));
        } else if (option == QLatin1String("--lines")) {
            reason = needsValue(number(value, 10, 30, o.lines), QStringLiteral("a number of lines from 10 to 30"));
        } else if (option == QLatin1String("--style")) {
            reason = needsValue(number(value, 0, 3, o.style), QStringLiteral("a style from 0 to 3"));
        } else if (option == QLatin1String("--types")) {
            // Only the digits 1 to 5 are accepted, so "135" passes while "16" or an empty value
            // fails.
            const bool digits = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) {
                return c >= QLatin1Char('1') && c <= QLatin1Char('5');
            });
            reason = needsValue(digits, QStringLiteral("employee type digits from 1 to 5"));
            o.types = value;
        } else if (option == QLatin1String("--groups")) {
            reason = needsValue(!value.isEmpty(), QStringLiteral("group names separated by commas"));
            // Names are split on commas here and trimmed when applied; "a, b" gives the groups "a"
            // and "b".
            o.groups = value.split(QLatin1Char(','));
        } else if (option == QLatin1String("--portrait")) {
            // When both --portrait and --landscape are given, the later one wins.
            o.orientation = 1;
        } else if (option == QLatin1String("--landscape")) {
            o.orientation = 2;
        } else if (option == QLatin1String("--mono")) {
            o.mono = true;
        } else if (option == QLatin1String("--no-graphics")) {
            o.noGraphics = true;
        } else {
            reason = QStringLiteral("%1 is not an option.").arg(option);
        }
        if (!reason.isEmpty())
            return reason;
    }
    return {};
}

void applyOverrides(clsPrint &print, const Overrides &o, const Planner &planner, int leftWeek)
{
    // Weeks are capped at those left from leftWeek: asking for 8 with 5 weeks left prints 5.
    if (o.weeks)
        print.PrintWeeks = qMin(*o.weeks, WeeksToEnd(planner, leftWeek));
    if (o.lines)
        print.PrintLines = *o.lines;
    if (o.style)
        print.PrintStyle = *o.style;
    if (o.orientation)
        print.PrintOrientation = *o.orientation;
    if (o.mono)
        print.PrintInColour = false;
    if (o.noGraphics)
        print.PrintGraphics = false;
    if (o.keyOfSymbols)
        print.PrintKeyOfSymbols = true;
    if (o.dayLetters)
        print.PrintDayLetters = true;
    if (o.types)
        print.PrintAction = *o.types;
    if (o.groups) {
        // The saved groups are replaced by the given ones, numbered from 1 in the order given.
        print.PrintGroupInit(int(o.groups->size()));
        for (int i = 0; i < o.groups->size(); ++i)
            print.setPrintGroup(i + 1, o.groups->at(i).trimmed());
    }
    // Page totals depend on everything set above, so they are recalculated last.
    print.CalculateTotalPages();
}

int writeOutput(const QString &path, const QByteArray &pdf, const QString &source, const QString &title, std::FILE *err)
{
    QString reason;
    if (WriteOutputFile(path, pdf, source, &reason))
        return ExitDone;
    return FailWith(err, ExitCannotWrite, title, QStringLiteral("The PDF file %1 could not be written: %2.").arg(path, reason));
}

int exportPdf(const QStringList &args, const AppPaths &paths, const QDateTime &now, std::FILE *err)
{
    // args holds the command, PLANNER, OUTPUT.pdf, then the options; the count was checked by
    // RunPdfCommand.
    const bool notes = args.first() == NotesOption;
    const QString title = notes ? QStringLiteral("Export notes PDF") : QStringLiteral("Export PDF");
    Overrides overrides;
    const QString reason = parseOverrides(args.mid(3), overrides, notes);
    if (!reason.isEmpty())
        return FailWith(err, ExitUsage, QStringLiteral("Command line error"),
                    reason == Usage ? Usage : reason + QLatin1Char('\n') + Usage);

    Planner planner;
    WeekCalendar calendar;
    if (const int code = ReadPlannerAndCalendarForCommand(args.at(1), now.date(), title, planner, calendar, err);
        code != ExitDone)
        return code;

    // The first week printed starts at the calendar's default and is replaced by the week of
    // --from when it is given.
    int leftWeek = DefaultFirstWeek(calendar);
    // The planner week of a date given as `option`, or a reason it has none.
    const auto weekOf = [&](const QString &option, const QDate &date, int &week) -> QString {
        // The week is the count of whole weeks from the planner's start to the Monday on or before
        // the date. With a start on a Monday, a Thursday 10 days later gives week 1. The days >= 0
        // test is needed because integer division would turn -3 days into week 0.
        const qint64 days = calendar.plannerStart.daysTo(MondayOnOrBefore(date));
        week = int(days / 7);
        if (days >= 0 && week < planner.weekCount)
            return {};
        return QStringLiteral("%1 %2 lies outside the planner's weeks (%3 to %4).")
            .arg(option, date.toString(Qt::ISODate), calendar.plannerStart.toString(Qt::ISODate),
                 calendar.plannerEnd().toString(Qt::ISODate));
    };
    // -1 means no --to was given; the saved range is then left as it is.
    int lastWeek = -1;
    QString rangeFault;
    if (overrides.from)
        rangeFault = weekOf(QStringLiteral("--from"), *overrides.from, leftWeek);
    // --to is checked only when --from was sound, and it must not fall before the first week
    // printed.
    if (rangeFault.isEmpty() && overrides.to) {
        rangeFault = weekOf(QStringLiteral("--to"), *overrides.to, lastWeek);
        if (rangeFault.isEmpty() && lastWeek < leftWeek)
            rangeFault = QStringLiteral("--to %1 lies before the first week printed (%2).")
                             .arg(overrides.to->toString(Qt::ISODate), calendar.weekDates.value(leftWeek));
    }
    if (!rangeFault.isEmpty())
        return FailWith(err, ExitUsage, QStringLiteral("Command line error"), rangeFault);
    // The caption is made from the first printed week's date and the planner's absolute path, and
    // it also becomes the PDF title.
    const QString caption = TitleBarCaption(planner.titleBarMode, planner, calendar.weekDates.value(leftWeek),
                                            QFileInfo(args.at(1)).absoluteFilePath());
    clsPrint job({planner, calendar, leftWeek, caption, now});
    clsINI ini(paths);
    // The saved print setup is applied first, so options from the command line override it.
    SetUpPrintParameters(job, ini, planner, leftWeek);
    // A file needs one copy.
    job.PrintCopies = 1;
    // The planner's own employee types are taken first; --types then replaces them in
    // applyOverrides.
    job.PrintAction = planner.printAction;
    applyOverrides(job, overrides, planner, leftWeek);
    // With --to the job prints from the first week through the --to week, and the page totals are
    // recalculated for that range.
    if (lastWeek >= 0) {
        job.PrintFromWeek = leftWeek;
        job.PrintToWeek = lastWeek;
        job.CalculateTotalPages();
    }
    // Empty notes produce no page, so this is refused before any PDF is made.
    if (notes && planner.notes.isEmpty())
        return FailWith(err, ExitNoPage, QStringLiteral("Read Notes"), CatalogueMessage(36, QStringLiteral("printed")).text);
    // A selection printing zero pages writes no file and ends with ExitNoPage.
    if (!notes && job.PrintTotalPages() == 0)
        return FailWith(err, ExitNoPage, title, QStringLiteral("The chosen employee types and groups print no page, so nothing was written."));

    // The PDF is built in memory, so a print run that fails leaves no partial file behind.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // A4 is used when no --paper is given.
    writer.setPageSize(QPageSize(overrides.paper.value_or(QPageSize::A4)));
    writer.setTitle(caption);
    writer.setCreator(QStringLiteral("Yearwall"));
    PagedTarget target(writer);
    StreamMessenger messenger(err);
    NoProgress progress;
    const clsPrint::Result result = notes ? job.PrintAllNotes(target, messenger, progress)
                                          : job.PrintPlanner(target, messenger, progress);
    // The print result and the target's finished state must both be good before anything is
    // written.
    if (result != clsPrint::Result::Printed || !target.finished())
        return FailWith(err, ExitCannotWrite, title, QStringLiteral("The PDF could not be made."));
    // The planner path goes along as the source of the output file.
    return writeOutput(args.at(2), buffer.data(), args.at(1), title, err);
}

} // namespace

int RunPdfCommand(int &argc, char **argv, const QStringList &args, const std::function<AppPaths()> &paths,
                  const QDateTime &now, std::FILE *err)
{
    if (args.isEmpty() || (args.first() != PlannerOption && args.first() != NotesOption))
        return -1;
    // Too few arguments are refused before any application object is made.
    if (args.size() < 3)
        return FailWith(err, ExitUsage, QStringLiteral("Command line error"), Usage);
    // Fonts and the PDF writer need a GUI application, but no display.
    const auto app = HeadlessGuiApplication(argc, argv);
    // The application made above stays alive until this call returns, so it covers the whole
    // export.
    return exportPdf(args, paths(), now, err);
}

} // namespace yw
