/*
 * Tracks which toolbar entry the pointer is over and changes entry states on press, move and
 * release. Each call returns the entries to redraw and, on release, an optional click. Positions
 * are 1-based, and positions outside the list, such as 0, are skipped. The only stored state is
 * m_hovered. Release reports a click only when the entry under the pointer is still Down.
 */
#include "pointertracker.h"

#include <utility>

namespace Zorv {

namespace {

// Making an entry up or down never touches a disabled entry.
void setState(QList<ToolbarEntry> &entries, int position, enmButtonState state)
{
    // Positions are 1-based.
    ToolbarEntry &e = entries[position - 1];
    if (e.state != enmButtonState::zorvtDisabled)
        e.state = state;
}

bool valid(const QList<ToolbarEntry> &entries, int position)
{
    return position >= 1 && position <= entries.size();
}

// Makes the old entry up and the new one `entered`, redrawing both.
PointerOutcome leaveAndEnter(QList<ToolbarEntry> &entries, int old, int hit, enmButtonState entered)
{
    PointerOutcome out;
    if (valid(entries, old)) {
        setState(entries, old, enmButtonState::zorvtUp);
        out.redraw.append(old);
    }
    if (valid(entries, hit)) {
        setState(entries, hit, entered);
        out.redraw.append(hit);
    }
    return out;
}

} // namespace

PointerOutcome PointerTracker::press(QList<ToolbarEntry> &entries, int hit)
{
    // Stores the new hit and returns the previous one.
    const int old = std::exchange(m_hovered, hit);
    return leaveAndEnter(entries, old, hit, enmButtonState::zorvtDown);
}

PointerOutcome PointerTracker::move(QList<ToolbarEntry> &entries, int hit)
{
    const int old = std::exchange(m_hovered, hit);
    // Staying on the same entry changes nothing, so a pressed entry stays Down.
    if (old == hit)
        return {};
    // An entry entered while moving shows Up, so coming back to the pressed entry does not restore
    // its Down state.
    return leaveAndEnter(entries, old, hit, enmButtonState::zorvtUp);
}

PointerOutcome PointerTracker::release(QList<ToolbarEntry> &entries, int hit)
{
    PointerOutcome out;
    const int old = m_hovered;
    m_hovered = hit;
    // The hit entry is handled below even when it equals old, so that its state can be read before
    // it is reset.
    if (valid(entries, old) && old != hit) {
        setState(entries, old, enmButtonState::zorvtUp);
        out.redraw.append(old);
    }
    if (valid(entries, hit)) {
        ToolbarEntry &e = entries[hit - 1];
        // Read before setState makes the entry Up. A disabled entry is never Down, so it never
        // clicks.
        if (e.state == enmButtonState::zorvtDown)
            out.click = e.buttonIndex;
        setState(entries, hit, enmButtonState::zorvtUp);
        out.redraw.append(hit);
    }
    return out;
}

} // namespace Zorv
