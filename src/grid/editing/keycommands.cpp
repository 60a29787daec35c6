/*
 * Turns a key and its modifiers into a KeyCommand. The checks run in a fixed order: F1, F8, F10,
 * Ctrl arrows, menu modifiers, then plain or Shift keys. The three lookups above map arrows and
 * page keys to moves or cursor steps, and return std::nullopt for any other key.
 */
#include "keycommands.h"

namespace yw {

namespace {

std::optional<Move> plainKeyMove(int key)
{
    switch (key) {
    case Qt::Key_PageUp: return Move::PageUp;
    case Qt::Key_PageDown: return Move::PageDown;
    case Qt::Key_End: return Move::EndKey;
    case Qt::Key_Home: return Move::HomeKey;
    case Qt::Key_Left: return Move::WeekBackwards;
    case Qt::Key_Right: return Move::WeekForwards;
    case Qt::Key_Up: return Move::LineUp;
    case Qt::Key_Down: return Move::LineDown;
    default: return std::nullopt;
    }
}

std::optional<Move> shiftKeyMove(int key)
{
    switch (key) {
    case Qt::Key_Up: return Move::ViewUp;
    case Qt::Key_Down: return Move::ViewDown;
    case Qt::Key_Left: return Move::MonthBackwards;
    case Qt::Key_Right: return Move::MonthForwards;
    default: return std::nullopt;
    }
}

std::optional<CursorStep> cursorStep(int key)
{
    switch (key) {
    case Qt::Key_Left: return CursorStep::Left;
    case Qt::Key_Right: return CursorStep::Right;
    case Qt::Key_Up: return CursorStep::Up;
    case Qt::Key_Down: return CursorStep::Down;
    default: return std::nullopt;
    }
}

} // namespace

KeyCommand KeyCommandOf(int key, Qt::KeyboardModifiers modifiers)
{
    // The number pad's arrows and Page keys count as the plain keys.
    modifiers &= ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    KeyCommand command;
    if (key == Qt::Key_F1) {
        command.showHelp = true;
        command.passOn = true;
        return command;
    }
    // F8 does not return here, so the later checks still fill the other fields. A plain F8 reaches
    // plainKeyMove and gets no move.
    if (key == Qt::Key_F8)
        command.repaintCapture = true;
    if (key == Qt::Key_F10) {
        // F10 with any modifier, Shift or Ctrl alike, takes the file read-only. Only the bare key
        // releases it.
        command.fileLock = modifiers == Qt::NoModifier ? KeyCommand::FileLock::ClearReadOnly
                                                       : KeyCommand::FileLock::SetReadOnly;
        command.passOn = true;
        return command;
    }
    // The keyboard's cursor: Ctrl+arrows, and Ctrl+Shift+arrows to extend.
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (const std::optional<CursorStep> step = cursorStep(key)) {
            command.cursor = step;
            command.extend = modifiers.testFlag(Qt::ShiftModifier);
            return command;
        }
    }
    // Menu access keys and shortcuts.
    if (modifiers == Qt::ControlModifier || modifiers == Qt::AltModifier) {
        command.passOn = true;
        return command;
    }
    // Any other combination, such as Ctrl+Alt, or Ctrl+Shift with a key that is not an arrow,
    // leaves every field at its default. Such a key is neither handled nor passed on.
    if (modifiers == Qt::NoModifier) {
        command.move = plainKeyMove(key);
        command.clearSelection = key == Qt::Key_Delete;
    } else if (modifiers == Qt::ShiftModifier) {
        command.move = shiftKeyMove(key);
    }
    return command;
}

} // namespace yw
