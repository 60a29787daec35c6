/*
 * Helpers the headless commands share: printing a titled message to a stream, reading and checking
 * a planner into an exit code, building its week calendar without prompts, picking the first week,
 * and creating a display-less application. ReadPlannerAndCalendarForCommand builds the calendar
 * only when ReadPlannerForCommand has returned ExitDone. Each failure writes one message to err
 * and returns its code, so a command can return that code at once.
 */
#include "commandline.h"

#include "calendar.h"
#include "fileaccess.h"
#include "interaction.h"
#include "messages.h"
#include "plannerfile.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace yw {

void PrintMessage(std::FILE *stream, const QString &fullTitle, const QString &text)
{
    QString message = fullTitle + QLatin1Char('\n') + text + QLatin1Char('\n');
    // Any CR LF pairs in the text become single LFs, so the stream gets plain line breaks.
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QByteArray bytes = message.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

int FailWith(std::FILE *err, int exitCode, const QString &title, const QString &text)
{
    PrintMessage(err, QStringLiteral("Yearwall (%1)").arg(title), text);
    return exitCode;
}

int FailWithMessage(std::FILE *err, int exitCode, int messageNumber, const QString &path)
{
    const MessageBoxText box = CatalogueMessage(messageNumber, path, path);
    PrintMessage(err, box.title, box.text);
    return exitCode;
}

int ReadPlannerForCommand(const QString &path, const QDate &today, Planner &planner, std::FILE *err)
{
    // A file larger than any planner is not one; a file that is missing or
    // cannot be read failed to be read.
    const QFileInfo info(path);
    // The size is checked before reading, so an oversized file is reported as not a planner rather
    // than as a failed read. The same limit also bounds ReadWholeFile.
    if (info.isFile() && info.size() > MaxPlannerFileSize)
        return FailWithMessage(err, ExitNotPlanner, 8, path);
    QByteArray content;
    if (!ReadWholeFile(path, MaxPlannerFileSize, content))
        return FailWithMessage(err, ExitReadFailed, 40, path);
    // Any result not listed here is reported as a failed read (ExitReadFailed, message 40).
    switch (ReadCheckedPlanner(content, today, planner)) {
    case PlannerOk: return ExitDone;
    case ErrorNotPlanner: return FailWithMessage(err, ExitNotPlanner, 8, path);
    case ErrorStartAfterToday: return FailWithMessage(err, ExitDamaged, 15, path);
    case ErrorDamaged: return FailWithMessage(err, ExitDamaged, 38, path);
    default: return FailWithMessage(err, ExitReadFailed, 40, path);
    }
}

namespace {
// Answers OK to every message without showing it, so whatever BuildWeekCalendar would announce
// neither waits for a user nor reaches a stream.
class SilentMessenger final : public Messenger {
public:
    int show(const MessageBoxText &) override { return AnswerOK; }
};
} // namespace

int ReadPlannerAndCalendarForCommand(const QString &path, const QDate &today, const QString &title, Planner &planner,
                                     WeekCalendar &calendar, std::FILE *err)
{
    if (const int code = ReadPlannerForCommand(path, today, planner, err); code != ExitDone)
        return code;
    SilentMessenger silent;
    if (!BuildWeekCalendar(planner, calendar, today, silent))
        return FailWith(err, ExitDamaged, title, QStringLiteral("The planner %1 has no valid start date.").arg(path));
    return ExitDone;
}

int DefaultFirstWeek(const WeekCalendar &calendar)
{
    const int current = calendar.currentWeekIndex;
    // The current week is used only when it is a valid index. For example, currentWeekIndex -1
    // (today before the planner) or an index equal to weekCount both give week 0.
    return current >= 0 && current < calendar.weekCount ? current : 0;
}

std::unique_ptr<QGuiApplication> HeadlessGuiApplication(int &argc, char **argv)
{
    // An empty pointer means an application object already exists and is kept. Otherwise the
    // caller must hold the returned object for as long as it paints.
    if (QCoreApplication::instance())
        return {};
    // The offscreen platform must be set before the application is constructed, so that no display
    // is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace yw
