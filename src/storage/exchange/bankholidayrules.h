#pragma once
// The bank holidays of England and Wales by their standing rules: New Year's
// Day, Good Friday, Easter Monday, the early May, spring and summer Mondays,
// Christmas Day and Boxing Day, a holiday on a weekend moved to the next
// free weekday. One-off holidays proclaimed for a single year are not rules
// and are not included.

#include "holidaycalendar.h"

#include <QByteArray>
#include <QDate>
#include <QList>

namespace yw {

// Easter Sunday of a Gregorian year.
QDate EasterSunday(int year);

// The year's eight bank holidays, in date order, with the days a weekend
// holiday is moved to.
QList<Holiday> EnglandAndWalesBankHolidays(int year);

// An iCalendar file of the holidays of `years` years from firstYear on, as
// published calendars give them (one all-day event each, stable UIDs).
QByteArray EnglandAndWalesCalendar(int firstYear, int years, QString *problem = nullptr);

} // namespace yw
