/*
 * Translates between Qt key values and numeric key codes, and between Qt modifiers and a Shift bit
 * mask. keyCodeOfQtKey tries the keypad codes first when asked. After that it tries the contiguous
 * ranges for letters, digits and function keys, then the table of other keys, then shifted
 * symbols. qtKeyOfKeyCode reverses the ranges and searches only the keypad and plain tables. The
 * two are not inverses: several Qt keys share a code, and the reverse lookup returns the first
 * match it finds.
 */
#include "keycodes.h"

#include <zorvtoolbar/zorvtypes.h>

namespace Zorv {

namespace {

// The tables are searched linearly in order, so for a code listed more than once the first entry
// wins going back. For example, code 9 gives Key_Tab, never Key_Backtab.
struct KeyPair {
    int qtKey;
    qint16 keyCode;
};

// Keys outside the letter, digit and function-key ranges.
const KeyPair Keys[] = {
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},     {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},    {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},       {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20},   {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},     {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34},   {Qt::Key_End, 35},
    {Qt::Key_Home, 36},      {Qt::Key_Left, 37},     {Qt::Key_Up, 38},         {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},      {Qt::Key_Print, 44},    {Qt::Key_Insert, 45},     {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},      {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145}, {Qt::Key_Semicolon, 186},
    {Qt::Key_Equal, 187},    {Qt::Key_Comma, 188},   {Qt::Key_Minus, 189},     {Qt::Key_Period, 190},
    {Qt::Key_Slash, 191},    {Qt::Key_QuoteLeft, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_Backslash, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_Apostrophe, 222},
};

// Symbols typed with Shift report the key they are on (the common
// 101-key layout), as a key code names a key, not a character.
const KeyPair ShiftedKeys[] = {
    {Qt::Key_ParenRight, 48}, {Qt::Key_Exclam, 49},     {Qt::Key_At, 50},          {Qt::Key_NumberSign, 51},
    {Qt::Key_Dollar, 52},     {Qt::Key_Percent, 53},    {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55},
    {Qt::Key_Asterisk, 56},   {Qt::Key_ParenLeft, 57},  {Qt::Key_Colon, 186},      {Qt::Key_Plus, 187},
    {Qt::Key_Less, 188},      {Qt::Key_Underscore, 189}, {Qt::Key_Greater, 190},   {Qt::Key_Question, 191},
    {Qt::Key_AsciiTilde, 192}, {Qt::Key_BraceLeft, 219}, {Qt::Key_Bar, 220},       {Qt::Key_BraceRight, 221},
    {Qt::Key_QuoteDbl, 222},
};

// Keypad keys with their own codes.
const KeyPair KeypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109}, {Qt::Key_Period, 110}, {Qt::Key_Slash, 111},
};

} // namespace

qint16 keyCodeOfQtKey(int qtKey, bool keypad)
{
    if (keypad) {
        // Keypad digits map to 96 to 105, so keypad 5 gives 101.
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return qint16(96 + qtKey - Qt::Key_0);
        // A keypad key missing from this table falls through to the normal mapping, so keypad
        // Enter still gives 13 through Keys.
        for (const KeyPair &k : KeypadKeys)
            if (k.qtKey == qtKey)
                return k.keyCode;
    }
    // Qt letter keys are the same whatever the case typed: Key_C gives 67.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qint16(65 + qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qint16(48 + qtKey - Qt::Key_0);
    // F1 to F24 give 112 to 135, so F12 gives 123.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return qint16(112 + qtKey - Qt::Key_F1);
    for (const KeyPair &k : Keys)
        if (k.qtKey == qtKey)
            return k.keyCode;
    // Shifted symbols are searched only after the plain keys and give the code of the key they sit
    // on: '!' gives 49, the code of digit 1.
    for (const KeyPair &k : ShiftedKeys)
        if (k.qtKey == qtKey)
            return k.keyCode;
    return 0;
}

bool keyTypesCharacter(int qtKey, const QString &text)
{
    // Only a single character below 256 counts as typed text, and Delete never does.
    return qtKey != Qt::Key_Delete && text.size() == 1 && text.at(0).unicode() < 256;
}

int qtKeyOfKeyCode(qint16 keyCode)
{
    if (keyCode >= 65 && keyCode <= 90)
        return Qt::Key_A + keyCode - 65;
    if (keyCode >= 48 && keyCode <= 57)
        return Qt::Key_0 + keyCode - 48;
    // Keypad digit codes go back to the ordinary digit keys, since the returned value carries no
    // keypad flag.
    if (keyCode >= 96 && keyCode <= 105)
        return Qt::Key_0 + keyCode - 96;
    if (keyCode >= 112 && keyCode <= 135)
        return Qt::Key_F1 + keyCode - 112;
    // Because keypad codes are searched before Keys, 106 gives Key_Asterisk. Shifted symbols are
    // never returned, so 49 gives Key_1 from the range above.
    for (const KeyPair &k : KeypadKeys)
        if (k.keyCode == keyCode)
            return k.qtKey;
    for (const KeyPair &k : Keys)
        if (k.keyCode == keyCode)
            return k.qtKey;
    return 0;
}

qint16 shiftOfModifiers(Qt::KeyboardModifiers modifiers)
{
    // Each modifier is tested on its own. Modifiers other than these three, such as Meta or
    // Keypad, are dropped.
    qint16 shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ShiftMask::Shift;
    if (modifiers & Qt::ControlModifier)
        shift |= ShiftMask::Ctrl;
    if (modifiers & Qt::AltModifier)
        shift |= ShiftMask::Alt;
    return shift;
}

Qt::KeyboardModifiers modifiersOfShift(qint16 shift)
{
    // Reverses shiftOfModifiers for the three bits and ignores any other bits.
    Qt::KeyboardModifiers modifiers;
    if (shift & ShiftMask::Shift)
        modifiers |= Qt::ShiftModifier;
    if (shift & ShiftMask::Ctrl)
        modifiers |= Qt::ControlModifier;
    if (shift & ShiftMask::Alt)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

} // namespace Zorv
