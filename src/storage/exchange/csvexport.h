#pragma once
// Spreadsheet export: comma-separated values as RFC 4180 has them (CR LF
// line ends, fields with commas, quotes or line breaks quoted, quotes
// doubled), UTF-8 with a byte-order mark so spreadsheets read the accents.

#include "leavetotals.h"
#include "planner.h"

#include <QByteArray>
#include <QString>

namespace yw {

// One field, quoted when needed (a line break stays inside its quotes). A
// text a spreadsheet would run as a formula (starting "=", "+", "@", a tab, a
// carriage return, or "-" followed by more) is given a leading apostrophe, so
// opening an export never runs what someone typed into a planner.
QByteArray CsvField(const QString &text);

// One row per person and working day: Date (yyyy-mm-dd), Group, Name,
// Initials, Morning code, Morning description, Afternoon code, Afternoon
// description, Note (the morning's and the afternoon's notes, one per line).
// An empty half-day has neither code nor description.
QByteArray PlannerDaysCsv(const Planner &planner);

// The leave-totals table: its headers, then one row per person.
QByteArray LeaveTotalsCsv(const LeaveTotals &totals);

} // namespace yw
