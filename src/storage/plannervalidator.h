#pragma once
// The one check of what the planner file layout can carry. Every value that
// reaches a planner file (the saver, a new planner, the JSON import, the
// windows that edit names, labels, meetings and notes) passes here first, so
// nothing is ever written that the reader would take for another line or
// read back as something else.

#include "planner.h"

#include <QString>

namespace yw {

// What a text must respect.
enum TextRule {
    AnyLines = 0,        // line breaks allowed (notes: the layout escapes them)
    OneLine = 1,         // no CR or LF: what a user types on one line
    NoSeparator = 2,     // no field separator þ
    StartsLine = 4,      // stands first on its line: must not begin with þþþ
    NoLineFeed = 8,      // no LF, where the reader ends a line (a lone CR stays in the value)
    NoEscapeBytes = 16,  // no bytes 0B or 0E: the layout writes line breaks as them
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

// The planner's texts that a person types, each where the layout puts it.
enum class PlannerText {
    Title,                 // Name1, Name2: alone on their line
    TypeDescription,       // employee types 1 to 4: fields with more after them
    LastTypeDescription,   // employee type 5: the last field of its line
    Group,                 // name line fields, cut to their widths
    Name,
    Initials,
    EmployeeType,
    WorkDate,              // start and finish dates
    BirthDate,             // the last field of a name line
    LabelDescription,      // alone on its line
    MeetingDescription,    // the last field of its line, after the letter
    NoteText,              // the last field of its line; line breaks are escaped
    LineValue,             // any other value alone on its line (quick backup path, print choices)
};

// Why text cannot be stored as that text of a planner, or an empty string.
// The windows that edit these texts ask this before anything changes, and
// PlannerProblem asks the same of every value a planner holds.
QString PlannerTextProblem(PlannerText kind, const QString &text);

// The first value of the planner that the layout cannot carry, as
// "where: why" (where in the JSON form's key names, e.g. "nameLines[3].name"),
// or an empty string when the saver's file of this planner reads back as the
// same planner. It refuses exactly what would be lost or changed on the way,
// beyond what the layout itself normalises: the spaces around the fields it
// trims and a quick backup path while quick backup is off. Every planner the
// reader accepts passes.
QString PlannerProblem(const Planner &planner);

} // namespace yw
