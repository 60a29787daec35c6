/*
 * Checks KeyCommandOf, which turns a key and its modifiers into a KeyCommand. The command can be a
 * movement, a cursor step with optional extension, help, a capture repaint, a read-only lock
 * change or clearing the selection, together with whether the key is passed on. Each row is
 * compared whole, so fields a row leaves unset must keep their defaults, and {} is expected for
 * keys with no action.
 */
#include "keycommands.h"

#include <gtest/gtest.h>

using namespace yw;

namespace {

using Lock = KeyCommand::FileLock;

TEST(KeyCommands, TheKeyTable)
{
    const auto shift = Qt::ShiftModifier;
    const auto none = Qt::NoModifier;
    // Plain arrows move by week or line, Shift arrows by month or view. Control steps the cursor,
    // and Control with Shift extends it. The keypad flag makes no difference, while Control with
    // Alt, and Shift with Delete, map to nothing.
    struct Case { int key; Qt::KeyboardModifiers mods; KeyCommand expected; } cases[] = {
        {Qt::Key_F1, Qt::ControlModifier, {.showHelp = true, .passOn = true}},
        {Qt::Key_F8, none, {.repaintCapture = true}},
        {Qt::Key_F8, Qt::AltModifier, {.repaintCapture = true, .passOn = true}},
        {Qt::Key_F10, none, {.fileLock = Lock::ClearReadOnly, .passOn = true}},
        {Qt::Key_F10, shift, {.fileLock = Lock::SetReadOnly, .passOn = true}},
        {Qt::Key_S, Qt::ControlModifier, {.passOn = true}},
        {Qt::Key_F, Qt::AltModifier, {.passOn = true}},
        {Qt::Key_PageDown, none, {.move = Move::PageDown}},
        {Qt::Key_PageUp, none, {.move = Move::PageUp}},
        {Qt::Key_Home, none, {.move = Move::HomeKey}},
        {Qt::Key_End, none, {.move = Move::EndKey}},
        {Qt::Key_Left, none, {.move = Move::WeekBackwards}},
        {Qt::Key_Right, none, {.move = Move::WeekForwards}},
        {Qt::Key_Down, Qt::KeypadModifier, {.move = Move::LineDown}},
        {Qt::Key_Up, none, {.move = Move::LineUp}},
        {Qt::Key_Up, shift, {.move = Move::ViewUp}},
        {Qt::Key_Down, shift, {.move = Move::ViewDown}},
        {Qt::Key_Left, shift, {.move = Move::MonthBackwards}},
        {Qt::Key_Right, shift, {.move = Move::MonthForwards}},
        {Qt::Key_Delete, none, {.clearSelection = true}},
        {Qt::Key_Delete, shift, {}},
        {Qt::Key_Right, Qt::ControlModifier, {.cursor = CursorStep::Right}},
        {Qt::Key_Down, Qt::ControlModifier | Qt::KeypadModifier, {.cursor = CursorStep::Down}},
        {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, {.cursor = CursorStep::Left, .extend = true}},
        {Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, {.cursor = CursorStep::Up, .extend = true}},
        {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, {}},
        {Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier, {}},
        {Qt::Key_Z, Qt::ControlModifier, {.passOn = true}},
        {Qt::Key_A, none, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeyCommandOf(c.key, c.mods), c.expected) << std::hex << c.key << " " << c.mods.toInt();
}

} // namespace
