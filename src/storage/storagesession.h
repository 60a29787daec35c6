#pragma once
// Everything the storage operations of one main window share: the planner
// and run-time state (through the Context), the recent-file list, the two
// timers, the hooks into the window and the stamp of the planner file as read.

#include "autosave.h"
#include "context.h"
#include "fileaccess.h"
#include "plannerhold.h"
#include "recentfiles.h"
#include "sharing.h"
#include "storagehooks.h"

#include <QRandomGenerator>

namespace yw {

class StorageSession {
public:
    explicit StorageSession(Context &context, StorageHooks hooks = {})
        : context(context), hooks(std::move(hooks)), random(QRandomGenerator::securelySeeded())
    {
    }
    StorageSession(const StorageSession &) = delete;
    StorageSession &operator=(const StorageSession &) = delete;

    Context &context;
    StorageHooks hooks;
    RecentFiles recentFiles;
    // The planner file this program holds for writing, if any.
    PlannerHold hold;
    SharePoll sharePoll{*this};
    AutoSaveTimer autoSave{*this};
    // CurrentFilePath as this program last read or wrote it.
    FileStamp plannerStamp;
    // Filler of the scrambled start date.
    QRandomGenerator random;

    // After a change of the recent list: tell the window.
    void UpdateRecentFileList(const QString &path)
    {
        if (recentFiles.UpdateRecentFileList(context, path))
            Notify(hooks.recentFilesChanged);
    }
};

} // namespace yw
