#include "saving.h"

#include "clsini.h"
#include "filedialog.h"
#include "filepaths.h"
#include "plannerfile.h"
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

} // namespace

bool SavePlannerFile(StorageSession &session, const QString &path, bool isAutoSave)
{
    Context &context = session.context;
    ShowStatus(session, isAutoSave ? QStringLiteral("AutoSaving planner.....")
                                   : QStringLiteral("Saving planner....."));
    context.state.lastFilePath = path;
    ClearReadOnly(path);

    const bool temporary = IsTempFile(context.paths, path);
    const QByteArray content = WritePlanner(context.planner, session.random);
    const WriteResult result = path.trimmed().isEmpty() ? WriteResult::OpenFailed : ReplaceFile(path, content);
    // Held again whether or not the save worked: the old file is still ours.
    if (!temporary)
        SetReadOnly(path);
    switch (result) {
    case WriteResult::Ok:
        break;
    case WriteResult::WriteFailed:
        return Fails(session, path, QStringLiteral("Planner save error"), 32);
    case WriteResult::OpenFailed:
    case WriteResult::CloseFailed:
        return Fails(session, path, QStringLiteral("Planner save error."), 29);
    }

    if (!temporary)
        RefreshTempCopy(context.paths, content);
    if (path == context.state.currentFilePath)
        session.plannerStamp = FileStamp::of(path);
    context.state.changed = false;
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
    if (clsINI(context.paths).IniAutoSave() == AutoSaveOnChange)
        SavePlannerFile(session, context.state.currentFilePath, true);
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
    bool saved = false;
    if (!state.currentFilePath.isEmpty() && !IsTempFile(context.paths, state.currentFilePath)) {
        saved = SavePlannerFile(session, state.currentFilePath, false);
    } else {
        const QString chosen = ChooseSaveName(session);
        if (chosen.isEmpty())
            return false;
        state.currentFilePath = chosen;
        saved = SavePlannerFile(session, chosen, false);
    }
    if (saved)
        RememberDefaultFile(session, ini, defaultFile);
    return saved;
}

bool FileSaveAs(StorageSession &session)
{
    Context &context = session.context;
    RunState &state = context.state;
    clsINI ini(context.paths);
    const QString defaultFile = ini.IniDefaultFile();
    const QString chosen = ChooseSaveName(session);
    if (chosen.isEmpty())
        return false;
    const QString previous = state.currentFilePath;
    const bool heldPrevious = state.updateable;
    state.currentFilePath = chosen;
    if (!SavePlannerFile(session, chosen, false))
        return false;
    // The planner now lives in the new file, which this program holds; the
    // file held before is let go, so it does not look held for ever.
    if (heldPrevious && previous != chosen && !previous.isEmpty() && !IsTempFile(context.paths, previous))
        ClearReadOnly(previous);
    if (!heldPrevious) {
        state.updateable = true;
        session.sharePoll.stop();
        Notify(session.hooks.editingAllowed);
    }
    RememberDefaultFile(session, ini, defaultFile);
    return true;
}

} // namespace yw
