#pragma once
// What each fuzz target feeds an input through and what it checks beyond
// "no crash": the promises the readers make about what they accept. Shared
// by the fuzz targets and the test that replays every input that ever failed.

#include <QByteArrayView>
#include <QString>

#include <span>

namespace yw::fuzz {

// Runs one input; an empty text when every promise held, else what broke.
using CheckFunction = QString (*)(QByteArrayView input);

struct FuzzCheck {
    const char *name;   // the target's name, also its corpus and regression folder
    CheckFunction run;
};

// A planner file through the checks and the full read of opening; what
// reads passes the validator and saves and reads back the same.
QString CheckPlannerFile(QByteArrayView input);
// A settings file (up to the first NUL byte) read with its recent-file list;
// then the values after the NUL (fields split by byte 01) written as the
// newest recent planner and as the print font: a write that reports success
// reads back, and leaves every other setting as it was.
QString CheckSettingsFile(QByteArrayView input);
// A JSON document imported; an accepted one writes a planner that opens as
// the same planner, and exports to JSON that imports as it again.
QString CheckJsonImport(QByteArrayView input);
// An iCalendar holiday calendar read and marked on a small planner.
QString CheckHolidayCalendar(QByteArrayView input);
// Planner texts (UTF-8 fields split by byte 01: title, group, name,
// initials, a note, a label's description) exported: the CSV parses as RFC
// 4180 has it, gives each text back whole (a formula only behind its
// apostrophe), and the iCalendar has CR LF line ends only, lines of at most
// 75 octets folded on whole letters, no control character, and libical
// reads it without an error.
QString CheckExports(QByteArrayView input);
// A date as typed in the name-line window (UTF-8); a date it accepts reads
// back from its stored form and from ISO form.
QString CheckDateText(QByteArrayView input);

std::span<const FuzzCheck> FuzzChecks();
// The check of that name, or nullptr.
CheckFunction FindCheck(QStringView name);

} // namespace yw::fuzz
