#pragma once
// Weeks of a planner: Monday starts, week-beginning texts, the current week.

#include <QDate>
#include <QString>
#include <QStringList>

namespace yw {

struct Planner;

struct WeekCalendar {
    QDate plannerStart;          // a Monday
    QStringList weekDates;       // "d MMM yyyy", one per week (one entry before any planner is read)
    int currentWeekIndex = 0;
    int weekCount = 0;

    QDate plannerEnd() const { return plannerStart.addDays(7 * (weekCount - 1) + 4); }
    QDate dateOfColumn(int column) const { return plannerStart.addDays(7 * (column / 5) + column % 5); }
};

// "d MMM yyyy" in English, e.g. "4 Jan 1999".
QString FormatWeekDate(const QDate &date);
// English day name for Qt's day of week (1 Monday .. 7 Sunday).
QString DayName(int dayOfWeek);
// Strict "dd/mm/yyyy"; an invalid QDate for anything else (blank included).
QDate ParseNameLineDate(const QString &text);
// Strict "yyyymmdd".
QDate ParseStartDate(const QString &text);
// The Monday on or before the date.
QDate MondayOnOrBefore(const QDate &date);

} // namespace yw
