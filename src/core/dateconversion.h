#pragma once
// Reading a date the way a person types it, and the one form a name line
// stores. The day always comes before the month.

#include <QDate>
#include <QString>
#include <optional>

namespace yw {

// The date a text stands for, or nothing when it is no date. Accepted:
// d/m/yyyy and d/m/yy (also with "-" or "." between the parts), a year
// first as yyyy-mm-dd or yyyy/mm/dd (or with "."), "3 Oct 1999" or
// "3 October 1999" (English month names, also separated by "-"), the month
// name first as "Oct 3, 1999" or "October 3 1999", and a month name without
// a year ("3 Oct", "Oct 3") in the year of today (nothing when today is not
// given). A two-digit year 00..29 is in the 2000s, 30..99 in the 1900s.
// Surrounding blanks are ignored. Refused as no date: an impossible day
// (31/02/2020), and numbers alone without a year ("3/10"), which readers
// of either order would take for different days.
std::optional<QDate> ConvertToDate(const QString &text, const QDate &today = QDate());

// "dd/mm/yyyy", the form of a name line's dates.
QString NameLineDateText(const QDate &date);

} // namespace yw
