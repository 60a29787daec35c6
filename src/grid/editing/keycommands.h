#pragma once
// What a key pressed on the main window does. The window sees every key
// before the control with the focus; this decides, the window carries out.

#include "keyboardcursor.h"
#include "navigation.h"

#include <Qt>
#include <optional>

namespace yw {

struct KeyCommand {
    enum class FileLock { Unchanged, ClearReadOnly, SetReadOnly };

    bool showHelp = false;            // F1: help for the main window
    bool repaintCapture = false;      // F8: repaint the key-capture box
    FileLock fileLock = FileLock::Unchanged;   // F10: release (plain) or take the planner file read-only
    std::optional<Move> move = std::nullopt;
    // Ctrl+arrows move the half-day cursor; with Shift they extend the selection.
    std::optional<CursorStep> cursor = std::nullopt;
    bool extend = false;
    bool clearSelection = false;      // Delete: clear the selected cells
    bool passOn = false;              // the focused control gets the key too
    bool operator==(const KeyCommand &) const = default;
};

KeyCommand KeyCommandOf(int key, Qt::KeyboardModifiers modifiers);

} // namespace yw
