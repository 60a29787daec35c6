/*
 * Builds the dialog request for one of four planner modes and shows it through the context's file
 * chooser. PlannerFileDialogRequest only reads the run state. ShowFileDialog checks the mode,
 * hands the request over and screens the answer, so each way of failing yields the no-file marker
 * rather than an empty string.
 */
#include "filedialog.h"

#include "filepaths.h"

#include <QDir>

namespace yw {

FileDialogRequest PlannerFileDialogRequest(const Context &context, int mode)
{
    const RunState &state = context.state;
    const bool temporary = IsTempFile(context.paths, state.currentFilePath);
    FileDialogRequest request;
    request.filter = QStringLiteral("Yearwall files (*.yrw)|*.yrw|All files|*.*");
    const QString last = state.lastFilePath;
    // The folder with its trailing "/".
    request.initialFolder = last.left(last.lastIndexOf(QLatin1Char('/')) + 1);
    if (request.initialFolder.isEmpty() || IsTempFile(context.paths, last))
        request.initialFolder = QDir::homePath();

    switch (mode) {
    case OpenPlannerDialog:
        request.title = QStringLiteral("Yearwall (Open Planner)");
        break;
    case SavePlannerDialog:
        request.title = QStringLiteral("Yearwall (Save Planner)");
        request.fileName = QStringLiteral("newfile.yrw");
        request.save = true;
        // A slip of the mouse must not lose another planner (backups, which
        // replace their last copy by design, do not ask).
        request.confirmOverwrite = true;
        break;
    case BackupPlannerDialog:
        request.title = QStringLiteral("Yearwall (Backup Planner)");
        request.save = true;
        break;
    case RestorePlannerDialog:
        request.title = QStringLiteral("Yearwall (Restore Planner)");
        break;
    }
    // Backup and restore preset the open planner's file name, but not when it is the temporary
    // copy, whose name means nothing to the user.
    if ((mode == BackupPlannerDialog || mode == RestorePlannerDialog) && !temporary)
        request.fileName = FileNameOf(state.currentFilePath);
    return request;
}

QString ShowFileDialog(Context &context, int mode)
{
    if (mode < OpenPlannerDialog || mode > RestorePlannerDialog)
        return NoFileMarker();
    const QString chosen = context.fileChooser.choose(PlannerFileDialogRequest(context, mode));
    if (chosen.isEmpty())
        return NoFileMarker();
    if (mode == SavePlannerDialog && IsSampleFile(context.paths, chosen)) {
        context.showMessage(21);
        return NoFileMarker();
    }
    return chosen;
}

} // namespace yw
