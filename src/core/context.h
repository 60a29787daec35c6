#pragma once
// What an operation of the planner works on: the one planner and run-time
// state (owned by the main window, or by a test) and the services that talk
// to the person and the clock. Passed by reference; never copied.

#include "interaction.h"
#include "messages.h"
#include "paths.h"
#include "planner.h"
#include "runstate.h"

namespace yw {

struct Context {
    Planner &planner;
    RunState &state;
    Messenger &messenger;
    const Clock &clock;
    FileChooser &fileChooser;
    const AppPaths &paths;

    int showMessage(int number, const QString &argument = {})
    {
        return ShowMessage(messenger, number, argument, state.currentFilePath);
    }
};

} // namespace yw
