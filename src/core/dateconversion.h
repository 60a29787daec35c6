#pragma once
// Reading a date the way a person types it, and the one form a name line
// stores. The day always comes before the month.

#include <QDate>
#include <QString>
#include <optional>

namespace yw {

// The date a text stands for, or nothing when it is no date. Accepted:
// d/m/yyyy and d/m/yy (also with "-" or "." between the parts), ISO
// yyyy-mm-dd, and "3 Oct 1999" or "3 October 1999" (English month names,
// also separated by "-"). A two-digit year 00..29 is in the 2000s, 30..99 in
// the 1900s. Surrounding blanks are ignored; an impossible day (31/02/2020)
// is no date.
std::optional<QDate> ConvertToDate(const QString &text);

// "dd/mm/yyyy", the form of a name line's dates.
QString NameLineDateText(const QDate &date);

} // namespace yw
