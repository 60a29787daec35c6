/*
 * Runs the automatic save. The one-minute timer counts ticks in the run state and saves the
 * current file when the mode's interval is up. SetAutoSave picks, checks and stores the mode, and
 * starts or stops the timer.
 */
#include "autosave.h"

#include "clsini.h"
#include "saving.h"
#include "storagesession.h"

namespace yw {

AutoSaveTimer::AutoSaveTimer(StorageSession &session)
    : WindowTimer(session.hooks.autoSaveRunning), m_session(session)
{
}

void AutoSaveTimer::tick()
{
    if (!isRunning())
        return;
    RunState &state = m_session.context.state;
    // A count of -1 saves on every tick. From 0 the count climbs to 5 over five ticks, and the
    // sixth tick resets it and saves; any other value also resets and saves.
    if (state.autoSaveCount != -1) {
        if (state.autoSaveCount >= 0 && state.autoSaveCount < 5) {
            ++state.autoSaveCount;
            return;
        }
        state.autoSaveCount = 0;
    }
    // Nothing is saved without a file path or while not updateable.
    if (state.updateable && !state.currentFilePath.isEmpty())
        SavePlannerFile(m_session, state.currentFilePath, true);
}

void SetAutoSave(StorageSession &session, int mode)
{
    clsINI ini(session.context.paths);
    if (mode == -1)
        mode = ini.IniAutoSave();
    // Out-of-range modes become off, and that is the mode written back.
    if (mode < AutoSaveOff || mode > AutoSaveEveryMinute)
        mode = AutoSaveOff;
    Notify(session.hooks.autoSaveModeChecked, mode);
    if (mode == AutoSaveEvery5Minutes || mode == AutoSaveEveryMinute) {
        session.context.state.autoSaveCount = mode == AutoSaveEvery5Minutes ? 0 : -1;
        session.autoSave.start();
    } else {
        session.autoSave.stop();
    }
    ini.setIniAutoSave(mode);
    if (ini.IniFileError())
        session.context.showMessage(1);
}

} // namespace yw
