#pragma once
// What the storage operations tell the main window. Every hook may be left
// empty (tests, start-up before the window exists).

#include <QString>

#include <functional>
#include <utility>

namespace yw {

struct StorageHooks {
    // Third status-bar panel: "Saving planner.....", "Planner saved.", ... (repaint at once).
    std::function<void(const QString &text)> saveStatus;
    // Changed was set or cleared (an edit, a save): the title's unsaved mark follows it.
    std::function<void()> changedMarked;
    // The recent-file list changed: show it on the File menu again.
    std::function<void()> recentFilesChanged;
    // The share poll took the planner over (Updateable is now true): enable
    // the menus and toolbar buttons for the current state.
    std::function<void()> editingAllowed;
    // The share poll found the planner released but rewritten since it was
    // read here, and could not read it again: it stays read-only (saving
    // would overwrite the other program's work).
    std::function<void()> heldFileChanged;
    // The share poll read the planner again after another program saved it
    // (while holding it, or before this program took it over): rebuild the
    // grids, keeping the view, selection and current line where they exist.
    std::function<void()> plannerReloaded;
    // "Read only: in use by NAME on HOST" while another program holds the
    // planner; empty once this program may edit it.
    std::function<void(const QString &text)> shareStatus;
    // Start or stop the window's timers (intervals SharePoll::IntervalMs and
    // AutoSaveTimer::IntervalMs); each timeout calls the matching tick().
    std::function<void(bool running)> sharePollRunning;
    std::function<void(bool running)> autoSaveRunning;
    // Check the AutoSave menu item of this mode (0..4), uncheck the others.
    std::function<void(int mode)> autoSaveModeChecked;
    // Bracket the questions and dialogs shown from storage operations.
    std::function<void()> hideFloatingToolbars;
    std::function<void()> restoreFloatingToolbars;
    // The program's task-list title: "Yearwall v2.0 (Name1/Name2)".
    std::function<void(const QString &title)> taskTitle;
};

// Calls a hook when one is set.
template <typename Hook, typename... Args>
void Notify(const Hook &hook, Args &&...args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace yw
