#pragma once
// AutoSave: the mode of the settings file and the one-minute timer.

#include "windowtimer.h"

namespace yw {

class StorageSession;

// Modes of the settings key AutoSave.
enum AutoSaveMode { AutoSaveOff = 0, AutoSaveOnExit = 1, AutoSaveOnChange = 2,
                    AutoSaveEvery5Minutes = 3, AutoSaveEveryMinute = 4 };

// The 60 000 ms timer (on and off through StorageHooks::autoSaveRunning).
class AutoSaveTimer : public WindowTimer {
public:
    static constexpr int IntervalMs = 60000;

    explicit AutoSaveTimer(StorageSession &session);

    // Mode 3 (AutoSaveCount 0..5) saves on every sixth tick, mode 4
    // (AutoSaveCount -1) on every tick; a save runs while Updateable, whether
    // or not the planner changed.
    void tick();

private:
    StorageSession &m_session;
};

// Mode 0..4, or -1 for the mode stored in the settings file: checks the menu
// item, starts or stops the timer, writes the mode back (message 1 when that fails).
void SetAutoSave(StorageSession &session, int mode);

} // namespace yw
