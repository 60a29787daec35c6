#pragma once
// The file dialog for opening, saving, backing up and restoring planners.

#include "context.h"

#include <QString>

namespace yw {

enum FileDialogMode { OpenPlannerDialog = 0, SavePlannerDialog = 1, BackupPlannerDialog = 2,
                      RestorePlannerDialog = 3 };

// The request for a mode: title, filter, preset name, and the folder of
// LastFilePath (the home folder when there is none or it is the temporary file).
FileDialogRequest PlannerFileDialogRequest(const Context &context, int mode);

// Shows the dialog through the file chooser and returns the chosen path, or
// the no-file marker when cancelled. In mode 1 the sample planner is refused
// with message 21. The dialog does not ask before replacing a file.
QString ShowFileDialog(Context &context, int mode);

} // namespace yw
