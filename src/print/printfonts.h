#pragma once
// The print font as the printouts, the print window's sample and preview and
// the font window all see it: one place maps the settings' font names to the
// families installed with the program, and bounds the sizes a page carries.

#include "printtarget.h"

#include <QFont>
#include <QStringList>

namespace yw {

// The sizes offered and printed, in points: below the floor a printed text
// is no longer legible; above the ceiling a page of ten lines cannot hold a
// name line.
constexpr int MinPrintFontSize = 6;
constexpr int MaxPrintFontSize = 28;

// The family that prints a font name: "Arial", "Times New Roman" and
// "Courier New" are printed with their metric-compatible twins installed with
// the program (Liberation Sans, Serif and Mono) when those are installed;
// any other name is itself.
QString InstalledPrintFamily(const QString &name);

// The font that draws `font` (its size in points, at least 1). Shaping is
// off, so a line is as wide as its characters' advances added up, which the
// notes' word wrap counts on.
QFont PrintQFont(const PrintFont &font);

// What the font window offers: scalable families of the Western script,
// sorted, without the desktop's private families.
QStringList PrintFontFamilies();

} // namespace yw
