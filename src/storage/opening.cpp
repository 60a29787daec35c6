#include "opening.h"

#include "calendar.h"
#include "filepaths.h"
#include "saving.h"
#include "scrambler.h"
#include "sharing.h"
#include "storagesession.h"
#include "tempcopy.h"


namespace yw {

namespace {

// The first line of a regular file, read without ever waiting on a pipe or
// device; false when it cannot be read or holds nothing.
bool ReadFirstLine(const QString &path, QByteArray &line)
{
    if (!ReadFileStart(path, 256, line) || line.isEmpty())
        return false;
    const qsizetype end = line.indexOf('\n');
    if (end >= 0)
        line.truncate(end);
    return true;
}

bool ReadPlannerContent(const QString &path, QByteArray &content)
{
    return ReadWholeFile(path, MaxPlannerFileSize, content);
}

// Message boxes of a trial calendar are not shown: the window builds the
// real calendar after the read and says what it has to say then.
class SilentMessenger final : public Messenger {
public:
    int show(const MessageBoxText &) override { return AnswerOK; }
};

QStringList ImportantDatesOf(const Planner &planner, const QDate &today)
{
    Planner copy = planner;   // the calendar moves StartDate to its Monday
    WeekCalendar calendar;
    SilentMessenger silent;
    if (!BuildWeekCalendar(copy, calendar, today, silent))
        return {};
    return CollectImportantDates(copy, calendar, today);
}

} // namespace

bool CheckPlannerHeader(Context &context, const QString &path, bool showMessages)
{
    if (path.trimmed().isEmpty() || path == NoFileMarker())
        return false;
    QByteArray line;
    if (!ReadFirstLine(path, line)) {
        if (showMessages)
            context.showMessage(IsSampleFile(context.paths, path) ? 24 : 8, path);
        return false;
    }
    if (!HasPlannerHeader(line)) {
        context.showMessage(8, path);
        return false;
    }
    return true;
}

bool CheckPlannerIntegrity(Context &context, const QString &path, bool showMessages)
{
    if (path.trimmed().isEmpty())
        return false;
    QByteArray content;
    const int result = ReadPlannerContent(path, content)
                           ? CheckPlannerIntegrity(content, context.clock.today())
                           : int(ErrorDamaged);
    if (result == PlannerOk)
        return false;
    if (showMessages)
        context.showMessage(result == ErrorStartAfterToday ? 15 : 38, path);
    return true;
}

PlannerTitles ReadPlannerTitles(const QString &path)
{
    QByteArray content;
    ReadPlannerContent(path, content);
    return ReadPlannerTitles(content);
}

int ReadPlannerAside(Context &context, const QString &path, bool showMessages, Planner &out,
                     QByteArray *content)
{
    if (!CheckPlannerHeader(context, path, true))
        return ErrorNotPlanner;
    if (CheckPlannerIntegrity(context, path, true))
        return ErrorDamaged;
    QByteArray bytes;
    const int error = ReadPlannerContent(path, bytes) ? ReadPlanner(bytes, out) : int(ErrorReadFailed);
    if (error != PlannerOk) {
        if (showMessages)
            context.showMessage(error == ErrorDamaged ? 38 : 40, path);
        return ErrorReadFailed;
    }
    if (content)
        *content = std::move(bytes);
    return PlannerOk;
}

int OpenPlannerFile(StorageSession &session, const QString &path, bool showMessages)
{
    Context &context = session.context;
    RunState &state = context.state;
    // The planner is read aside and only then put in place, so a failure
    // part-way leaves the open planner (and its unsaved changes) as it was.
    const FileStamp stamp = FileStamp::of(path);
    QByteArray content;
    Planner read;
    if (const int error = ReadPlannerAside(context, path, showMessages, read, &content); error != PlannerOk)
        return error;
    context.planner = std::move(read);
    session.plannerStamp = stamp;

    ClaimPlannerFile(session, path);   // lets the previous planner go
    if (!IsTempFile(context.paths, path))
        RefreshTempCopy(context.paths, content);

    state.lastFilePath = path;
    Notify(session.hooks.taskTitle, TaskListTitle(context.planner));
    session.UpdateRecentFileList(path);
    state.importantDates = ImportantDatesOf(context.planner, context.clock.today());
    state.changed = false;
    return PlannerOk;
}

bool ReadNamesFromPlanner(Context &context, const QString &path)
{
    QByteArray content;
    QList<NameLine> names;
    if (!ReadPlannerContent(path, content) || !ReadPlannerNames(content, names)) {
        context.showMessage(6, path);
        context.planner.nameLines.clear();
        context.planner.gridDataRows.clear();
        return false;
    }
    context.planner.nameLines = names;
    return true;
}

bool RedateSamplePlanner(StorageSession &session, const QString &path)
{
    Context &context = session.context;
    Planner &planner = context.planner;
    const QDate before = ParseStartDate(planner.startDate);
    const QDate monday = ThisWeeksMonday(planner, context.state.calendar, context.clock.today());
    // People's working dates move with the planner, so the "-" marks of the
    // grid and the dates of the name lines keep telling the same story.
    if (before.isValid()) {
        const qint64 days = before.daysTo(monday);
        for (NameLine &line : planner.nameLines)
            for (QString *date : {&line.workStartDate, &line.workFinishDate}) {
                const QDate d = ParseNameLineDate(*date);
                if (d.isValid())
                    *date = NameLine::fit(d.addDays(days).toString(QStringLiteral("dd/MM/yyyy")), NameLine::DateWidth);
            }
    }
    return SavePlannerFile(session, path, false);
}

QString TaskListTitle(const Planner &planner)
{
    return QStringLiteral("Yearwall v2.0 (") + planner.name1 + QLatin1Char('/') + planner.name2
           + QLatin1Char(')');
}

} // namespace yw
