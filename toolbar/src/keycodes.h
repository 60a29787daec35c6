// Key codes of the KeyDown and KeyUp events: the classic virtual key codes
// (A-Z 65-90, 0-9 48-57, F1 112, arrows 37-40, ...) mapped from Qt keys.
#pragma once

#include <QString>
#include <QtGlobal>
#include <qnamespace.h>

namespace Zorv {

// The key code of a Qt key, or 0 when it has none.
qint16 keyCodeOfQtKey(int qtKey, bool keypad);
// Whether a key produces a character (KeyPress): Delete does not, although
// some platforms give it the text DEL.
bool keyTypesCharacter(int qtKey, const QString &text);
// The Qt key of a key code, or 0 when it has none.
int qtKeyOfKeyCode(qint16 keyCode);
// The Shift argument from Qt modifiers.
qint16 shiftOfModifiers(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers modifiersOfShift(qint16 shift);

} // namespace Zorv
