#pragma once
// The on/off state of a timer the main window owns: storage decides when it
// runs and reports each change through a hook; the window starts or stops
// its QTimer and calls the owner's tick() on each timeout.

#include "storagehooks.h"

#include <functional>

namespace yw {

class WindowTimer {
public:
    bool isRunning() const { return m_running; }
    void start() { set(true); }
    void stop() { set(false); }

protected:
    // hook lives in the session's StorageHooks, which outlive the timer.
    explicit WindowTimer(const std::function<void(bool)> &hook) : m_hook(hook) {}

private:
    void set(bool running)
    {
        if (m_running == running)
            return;
        m_running = running;
        Notify(m_hook, running);
    }

    const std::function<void(bool)> &m_hook;
    bool m_running = false;
};

} // namespace yw
