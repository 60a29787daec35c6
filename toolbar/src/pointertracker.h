// The press / move / release state machine of the toolbar's buttons.
#pragma once

#include "toolbarmodel.h"

#include <optional>

namespace Zorv {

struct PointerOutcome {
    QList<int> redraw;              // positions to redraw, in order
    std::optional<qint32> click;    // ButtonIndex for the Click timer
};

class PointerTracker {
public:
    int hovered() const { return m_hovered; }
    void reset() { m_hovered = -1; }

    // hit: the position under the pointer after the hit test (-1 for none).
    PointerOutcome press(QList<ToolbarEntry> &entries, int hit);
    PointerOutcome move(QList<ToolbarEntry> &entries, int hit);
    PointerOutcome release(QList<ToolbarEntry> &entries, int hit);

private:
    int m_hovered = -1;
};

} // namespace Zorv
