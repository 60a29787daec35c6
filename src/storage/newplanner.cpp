#include "newplanner.h"

#include "calendar.h"
#include "clsini.h"
#include "fileaccess.h"
#include "filepaths.h"
#include "plannercopy.h"
#include "plannerfile.h"
#include "plannervalidator.h"
#include "saving.h"
#include "storagesession.h"
#include "tempcopy.h"
#include "writeproblem.h"

#include <QFile>

#include <utility>

namespace yw {

namespace {

void ShowRefusal(Context &context, const QString &text)
{
    context.messenger.show({0, QStringLiteral("Yearwall (New File)"), text, MessageButtons::OK,
                            MessageIcon::Warning, true});
}

// The same file: the same name, or two names of one file (a link, a
// folder reached two ways). Names differing in letter case are two files
// on this platform's file systems.
bool SameFile(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    const FileStamp first = FileStamp::of(a);
    const FileStamp second = FileStamp::of(b);
    return first.valid && second.valid && first.device == second.device && first.inode == second.inode;
}

// Message 121 with the cause when one is seen, else message 34.
void ShowMoveFailure(Context &context, const QString &p, const PlannerHold *own)
{
    const QString cause = WriteProblem(p, own);
    if (cause.isEmpty())
        context.showMessage(34);
    else
        context.showMessage(121, cause);
}

// Mode 'C': the open planner's file copied to p, held there, and the old
// file deleted. False when the file stays where it was.
void MovePlannerFile(StorageSession &session, const QString &p)
{
    Context &context = session.context;
    RunState &state = context.state;
    const QString q = state.currentFilePath;
    const QString ask = QStringLiteral("You have chosen to move the current planner file to ") + p
                        + QLatin1Char('.');
    if (context.showMessage(33, ask) != AnswerYes)
        return;
    // A destination another program holds is never written.
    PlannerHold destination;
    if (HolderOf(p, &session.hold).held || destination.claim(p) != PlannerHold::Claim::Held) {
        ShowMoveFailure(context, p, &session.hold);
        return;
    }
    QString keptRollback;
    if (!CopyPlannerFile(session, q, p, &keptRollback) || !destination.keep()) {
        destination.release();
        ShowMoveFailure(context, p, &session.hold);
        if (!keptRollback.isEmpty())
            context.showMessage(103, keptRollback);
        return;
    }
    // The hold moves with the planner: the old file is let go, then deleted.
    PlannerHold previous = std::exchange(session.hold, std::move(destination));
    previous.release();
    state.currentFilePath = p;
    session.plannerStamp = FileStamp::of(p);
    state.updateable = true;
    // The temporary copy is the last good version of every planner: it stays.
    if (!IsTempFile(context.paths, q) && !FileSystem::current().remove(q))
        context.showMessage(35);
}

void WriteDefaultFile(Context &context, const FileDetails &details)
{
    if (!details.makeDefault || IsTempFile(context.paths, context.state.currentFilePath))
        return;
    clsINI ini(context.paths);
    ini.setIniDefaultFile(context.state.currentFilePath);
    if (ini.IniFileError())
        context.showMessage(1);
}

// The planner a new-planner OK creates, as its file will read back.
Planner NewPlannerFrom(const Planner &current, const FileDetails &details, const QDate &today)
{
    Planner fresh;
    if (details.copyColours)
        fresh.colouredLabels = current.colouredLabels;
    if (details.copyMeetings)
        fresh.meetings = current.meetings;
    if (details.copyNames)
        fresh.nameLines = current.nameLines;
    fresh.weekCount = details.weeks;
    WeekCalendar scratch;
    ThisWeeksMonday(fresh, scratch, today);
    if (fresh.colouredLabels.isEmpty())
        ResetLabelDescriptions(fresh);
    for (int i = 0; i < 2 * fresh.nameCount(); ++i)
        fresh.gridDataRows.append(QByteArray(fresh.columnCount(), CellCode::Empty));
    return fresh;
}

// Writes the new planner at path (the temporary copy when it is one) and
// holds it; on success the planner and its hold replace the open ones.
bool WriteNewPlannerFile(StorageSession &session, Planner &fresh, const QString &path)
{
    Context &context = session.context;
    const QString problem = PlannerProblem(fresh);
    if (!problem.isEmpty()) {
        context.showMessage(104, problem);
        return false;
    }
    const QByteArray content = WriteNewPlanner(fresh, session.random);
    if (IsTempFile(context.paths, path)) {
        if (!RefreshTempCopy(context.paths, content)) {
            context.showMessage(122, WriteFailure(path));
            return false;
        }
        session.hold.release();
    } else {
        // The new planner may replace the open one's own file, held already.
        const bool alreadyHeld = session.hold.holds(path);
        PlannerHold destination;
        switch (alreadyHeld ? PlannerHold::Claim::Held : destination.claim(path)) {
        case PlannerHold::Claim::Held:
            break;
        case PlannerHold::Claim::HeldElsewhere:
            context.showMessage(101, path);
            return false;
        case PlannerHold::Claim::Failed:
            // Named: a folder that is missing or cannot be written.
            context.showMessage(122, WriteFailure(path, &session.hold));
            return false;
        }
        PlannerHold &hold = alreadyHeld ? session.hold : destination;
        if (ReplaceFile(path, content) != WriteResult::Ok || !hold.keep()) {
            destination.release();
            context.showMessage(122, WriteFailure(path, &session.hold));
            return false;
        }
        RefreshTempCopy(context.paths, content);
        if (!alreadyHeld) {
            PlannerHold previous = std::exchange(session.hold, std::move(destination));
            previous.release();
        }
    }
    context.planner = std::move(fresh);
    context.state.currentFilePath = path;
    context.state.lastFilePath = path;
    session.plannerStamp = FileStamp::of(path);
    context.state.updateable = true;
    context.state.changed = false;
    session.sharePoll.stop();
    Notify(session.hooks.shareStatus, QString());
    if (!IsTempFile(context.paths, path))
        session.UpdateRecentFileList(path);
    return true;
}

} // namespace

QString FileDetailsProblem(const FileDetails &details)
{
    const std::pair<const QString *, const char *> names[] = {
        {&details.name1, "The user/planner name"}, {&details.name2, "The company/description"}};
    for (const auto &[text, what] : names) {
        // The title is stored trimmed, alone on its line.
        const QString why = PlannerTextProblem(PlannerText::Title, text->trimmed());
        if (!why.isEmpty())
            return QString::fromLatin1(what) + QStringLiteral(" cannot be stored in the planner file: ") + why
                   + QLatin1Char('.');
        if (text->trimmed().size() > Planner::TitleWidth)
            return QString::fromLatin1(what) + QStringLiteral(" is longer than %1 characters.").arg(Planner::TitleWidth);
    }
    if (details.isNew() && (details.weeks < MinNewPlannerWeeks || details.weeks > MaxNewPlannerWeeks))
        return QStringLiteral("A planner has from 4 to 150 weeks.");
    return {};
}

bool ApplyFileDetails(StorageSession &session, const FileDetails &details, int *previousMeetingCount)
{
    Context &context = session.context;
    RunState &state = context.state;
    const QString problem = FileDetailsProblem(details);
    if (!problem.isEmpty()) {
        ShowRefusal(context, problem);
        return false;
    }
    const QString p = details.path.trimmed();
    if (!details.isNew() && !p.isEmpty() && !SameFile(p, state.currentFilePath))
        MovePlannerFile(session, p);
    if (previousMeetingCount)
        *previousMeetingCount = int(context.planner.meetings.size());

    QString name1 = details.name1.trimmed();
    QString name2 = details.name2.trimmed();
    if (name1.isEmpty())
        std::swap(name1, name2);

    if (details.isNew()) {
        Planner fresh = NewPlannerFrom(context.planner, details, context.clock.today());
        fresh.name1 = name1;
        fresh.name2 = name2;
        fresh.titleBarMode = details.titleBarMode;
        if (!WriteNewPlannerFile(session, fresh, p.isEmpty() ? context.paths.tempFile() : p))
            return false;
        WriteDefaultFile(context, details);
        // A planner in the temporary copy is saved there like any change.
        if (IsTempFile(context.paths, state.currentFilePath))
            SaveAfterChange(session);
        return true;
    }

    context.planner.name1 = name1;
    context.planner.name2 = name2;
    context.planner.titleBarMode = details.titleBarMode;
    WriteDefaultFile(context, details);
    if (!IsTempFile(context.paths, state.currentFilePath))
        session.UpdateRecentFileList(state.currentFilePath);
    SaveAfterChange(session);
    return true;
}

} // namespace yw
