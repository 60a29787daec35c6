#pragma once
// The one check of what the planner file layout can carry. Every value that
// reaches a planner file (the saver, a new planner, the JSON import, the
// windows that edit names, labels, meetings and notes) passes here first, so
// nothing is ever written that the reader would take for another line.

#include "planner.h"

#include <QString>

namespace yw {

// What a text must respect to survive the layout.
enum TextRule {
    AnyLines = 0,        // line breaks allowed (notes: the layout escapes them)
    OneLine = 1,         // no CR or LF
    NoSeparator = 2,     // no field separator þ
    StartsLine = 4,      // stands first on its line: must not begin with þþþ
    NoEscapeBytes = 8,   // no bytes 0B or 0E: the layout writes line breaks as them
};
// A field followed by others on its line.
constexpr int FieldRules = OneLine | NoSeparator;

// The longest note text the layout keeps: a note is one line of the file,
// and the reader and printouts are built for lines of this size.
constexpr int MaxNoteLength = 32000;

// Why text cannot be stored under rules (and, when maxLength >= 0, within
// maxLength characters once trimmed of spaces), or an empty string when it can.
// Characters outside Windows-1252 are always refused.
QString TextProblem(const QString &text, int rules, int maxLength = -1);

// The first value of the planner that the layout cannot carry, as
// "where: why" (where in the JSON form's key names, e.g. "nameLines[3].name"),
// or an empty string when the whole planner can be written and read back.
QString PlannerProblem(const Planner &planner);

} // namespace yw
