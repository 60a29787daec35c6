#pragma once
// Windows-1252, the code page of planner files. Qt has no codec for it, so
// the conversion is done here: bytes 80-9F go through a table, every other
// byte is its own code point. The five bytes the code page leaves undefined
// (81 8D 8F 90 9D) map to the same code point, so any file round-trips.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace yw {

QString DecodeWindows1252(QByteArrayView bytes);
// One byte per character; a character the code page cannot hold becomes '?'.
QByteArray EncodeWindows1252(QStringView text);
// Whether every character of the text has a Windows-1252 byte.
bool IsWindows1252(QStringView text);

} // namespace yw
