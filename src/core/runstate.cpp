/*
 * Keeps a fixed-depth history of the suppressEvents flag: Push saves it and sets it true, Pop
 * restores the saved value, Clear resets everything to false.
 */
#include "runstate.h"

namespace yw {

void RunState::PushSuppressEvents()
{
    // Shifting every entry down drops the deepest saved value.
    for (std::size_t i = suppressStack.size() - 1; i > 0; --i)
        suppressStack[i] = suppressStack[i - 1];
    suppressStack[0] = suppressEvents;
    suppressEvents = true;
}

void RunState::PopSuppressEvents()
{
    suppressEvents = suppressStack[0];
    for (std::size_t i = 0; i + 1 < suppressStack.size(); ++i)
        suppressStack[i] = suppressStack[i + 1];
}

void RunState::ClearSuppressStack()
{
    suppressStack.fill(false);
    suppressEvents = false;
}

} // namespace yw
