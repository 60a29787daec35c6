#include "saving.h"

#include "clsini.h"
#include "filedialog.h"
#include "filepaths.h"
#include "plannerfile.h"
#include "plannervalidator.h"
#include "storagesession.h"
#include "tempcopy.h"

namespace yw {

namespace {

void ShowStatus(StorageSession &session, const QString &text)
{
    Notify(session.hooks.saveStatus, text);
}

bool Fails(StorageSession &session, const QString &path, const QString &status, int message)
{
    ShowStatus(session, status);
    session.context.showMessage(message, path);
    return false;
}

// The first planner saved becomes the start-up planner; message 1 when the
// settings could not be written.
void RememberDefaultFile(StorageSession &session, clsINI &ini, const QString &defaultFile)
{
    const QString current = session.context.state.currentFilePath;
    if (!current.trimmed().isEmpty()
        && (defaultFile.isEmpty() || defaultFile == QLatin1String("Welcome")))
        ini.setIniDefaultFile(current);
    if (ini.IniFileError())
        session.context.showMessage(1);
}

// The chosen name for a save through the dialog, or an empty text when cancelled.
QString ChooseSaveName(StorageSession &session)
{
    Notify(session.hooks.hideFloatingToolbars);
    const QString chosen = ShowFileDialog(session.context, SavePlannerDialog);
    Notify(session.hooks.restoreFloatingToolbars);
    return chosen == NoFileMarker() ? QString() : chosen;
}

// Saves the planner under a name chosen in the Save dialog, which this
// program then holds. A destination another program holds is refused before
// anything is written; on failure the planner open before, and its hold, stay.
bool SaveUnderNewName(StorageSession &session, const QString &chosen, clsINI &ini, const QString &defaultFile)
{
    Context &context = session.context;
    RunState &state = context.state;
    if (chosen == state.currentFilePath && session.hold.holds(chosen)) {
        if (!SavePlannerFile(session, chosen, false))
            return false;
        RememberDefaultFile(session, ini, defaultFile);
        return true;
    }
    PlannerHold destination;
    switch (destination.claim(chosen)) {
    case PlannerHold::Claim::Held:
        break;
    case PlannerHold::Claim::HeldElsewhere:
        context.showMessage(101, chosen);
        return false;
    case PlannerHold::Claim::Failed:
        return Fails(session, chosen, QStringLiteral("Planner save error."), 29);
    }
    PlannerHold previousHold = std::exchange(session.hold, std::move(destination));
    const QString previousPath = state.currentFilePath;
    const bool previousUpdateable = state.updateable;
    state.currentFilePath = chosen;
    if (!SavePlannerFile(session, chosen, false)) {
        session.hold.release();
        session.hold = std::move(previousHold);
        state.currentFilePath = previousPath;
        return false;
    }
    // The planner now lives in the new file; the file held before is let go,
    // so it does not look held for ever.
    previousHold.release();
    state.updateable = true;
    session.sharePoll.stop();
    Notify(session.hooks.shareStatus, QString());
    if (!previousUpdateable)
        Notify(session.hooks.editingAllowed);
    RememberDefaultFile(session, ini, defaultFile);
    return true;
}

} // namespace

bool SavePlannerFile(StorageSession &session, const QString &path, bool isAutoSave)
{
    Context &context = session.context;
    ShowStatus(session, isAutoSave ? QStringLiteral("AutoSaving planner.....")
                                   : QStringLiteral("Saving planner....."));
    context.state.lastFilePath = path;
    if (path.trimmed().isEmpty())
        return Fails(session, path, QStringLiteral("Planner save error."), 29);
    // Nothing is written that the layout cannot carry or read back.
    const QString problem = PlannerProblem(context.planner);
    if (!problem.isEmpty())
        return Fails(session, problem, QStringLiteral("Planner save error."), 104);
    // A planner another program holds is never written by this one.
    const bool temporary = IsTempFile(context.paths, path);
    if (!temporary && !session.hold.holds(path))
        return Fails(session, path, QStringLiteral("Planner save error."), 105);

    // The held planner is replaced only while its file is the one held, and
    // is held again after: its attribute, or at least the lock file.
    const QByteArray content = WritePlanner(context.planner, session.random);
    ReplaceOutcome outcome;
    switch (temporary ? ReplaceFile(path, content, {}, &outcome) : session.hold.write(content, &outcome)) {
    case WriteResult::Ok:
        break;
    case WriteResult::WriteFailed:
        return Fails(session, path, QStringLiteral("Planner save error"), 32);
    case WriteResult::OpenFailed:
    case WriteResult::CloseFailed:
        return Fails(session, path, QStringLiteral("Planner save error."), 29);
    case WriteResult::Refused:
    case WriteResult::NotTheSameFile:
        ShowStatus(session, QStringLiteral("Planner save error."));
        context.showMessage(110, WriteFailureReason(WriteResult::NotTheSameFile, outcome));
        return false;
    }

    if (!temporary)
        RefreshTempCopy(context.paths, content);
    if (path == context.state.currentFilePath)
        session.plannerStamp = FileStamp::of(path);
    context.state.changed = false;
    Notify(session.hooks.changedMarked);
    session.UpdateRecentFileList(path);
    ShowStatus(session, isAutoSave ? QStringLiteral("Planner AutoSaved.") : QStringLiteral("Planner saved."));
    return true;
}

int AskToSave(StorageSession &session, const QString &title)
{
    Context &context = session.context;
    if (!context.state.changed)
        return 0;
    if (clsINI(context.paths).IniAutoSave() == AutoSaveOnExit
        && !IsTempFile(context.paths, context.state.currentFilePath))
        return AnswerYes;
    Notify(session.hooks.hideFloatingToolbars);
    const int answer = context.showMessage(49, title);
    Notify(session.hooks.restoreFloatingToolbars);
    return answer;
}

void SaveAfterChange(StorageSession &session)
{
    Context &context = session.context;
    if (!context.state.updateable || IsSampleFile(context.paths, context.state.currentFilePath))
        return;
    context.state.changed = true;
    Notify(session.hooks.changedMarked);
    if (clsINI(context.paths).IniAutoSave() == AutoSaveOnChange)
        SavePlannerFile(session, context.state.currentFilePath, true);
}

bool SaveBefore(StorageSession &session, const QString &title)
{
    switch (AskToSave(session, title)) {
    case AnswerCancel:
        return false;
    case AnswerYes:
        return FileSave(session);
    default:
        return true;
    }
}

bool FileSave(StorageSession &session)
{
    Context &context = session.context;
    RunState &state = context.state;
    if (IsSampleFile(context.paths, state.currentFilePath)) {
        context.showMessage(20);
        return false;
    }
    clsINI ini(context.paths);
    const QString defaultFile = ini.IniDefaultFile();
    if (!state.currentFilePath.isEmpty() && !IsTempFile(context.paths, state.currentFilePath)) {
        if (!SavePlannerFile(session, state.currentFilePath, false))
            return false;
        RememberDefaultFile(session, ini, defaultFile);
        return true;
    }
    const QString chosen = ChooseSaveName(session);
    return !chosen.isEmpty() && SaveUnderNewName(session, chosen, ini, defaultFile);
}

bool FileSaveAs(StorageSession &session)
{
    clsINI ini(session.context.paths);
    const QString defaultFile = ini.IniDefaultFile();
    const QString chosen = ChooseSaveName(session);
    return !chosen.isEmpty() && SaveUnderNewName(session, chosen, ini, defaultFile);
}

} // namespace yw
