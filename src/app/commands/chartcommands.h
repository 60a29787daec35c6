#pragma once
// The wall chart's own commands: a symbol placed on (or cleared from, or
// undone over) the selection, a bank holiday removed, the moves of the Move
// menu and navigation buttons, and the key table of the chart.

#include <Qt>

namespace yw {

class CommandHost;

class ChartCommands {
public:
    explicit ChartCommands(CommandHost &host) : m_host(host) {}

    // Placement code p (Placement) over the selection, saved after the
    // change; a selection out of view is first scrolled into view.
    void ApplySymbol(int p);
    // Symbols, Repeat...: the Repeat window, then RepeatBooking.
    void Repeat();
    // The selection's half-days copied every everyWeeks weeks up to column
    // lastColumn as one undo step; the status bar says how many it set.
    void RepeatBooking(int everyWeeks, int lastColumn);
    void RemoveBankHoliday();
    // One of the Move targets.
    void Move(int move);
    // A key of the chart's key table; false when the focused control is to
    // have it too.
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers);

private:
    CommandHost &m_host;
};

} // namespace yw
