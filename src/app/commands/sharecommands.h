#pragma once
// The sharing commands of the main window, F10 and a modified F10: the
// holder lets the planner go, a viewer takes it (clearing another program's
// hold once the user agrees), or the planner stays marked in use while this
// program only views it.

namespace yw {

class CommandHost;

class ShareCommands {
public:
    explicit ShareCommands(CommandHost &host) : m_host(host) {}

    // F10: the holder saves, releases the planner and becomes a viewer; a
    // viewer, once the user agrees, clears another program's hold and takes
    // the planner.
    void ToggleHold();
    // F10 with a modifier: the planner marked in use, this program viewing.
    void KeepReadOnly();

private:
    CommandHost &m_host;
};

} // namespace yw
