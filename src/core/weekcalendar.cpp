/*
 * Converts between dates and their English texts: week-beginning dates, day names and two strict
 * numeric date forms. It also moves a date back to its Monday.
 */
#include "weekcalendar.h"

namespace yw {

namespace {
const char *const MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char *const DayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                "Friday", "Saturday", "Sunday"};

bool allDigits(QStringView s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}
} // namespace

QString FormatWeekDate(const QDate &date)
{
    if (!date.isValid())
        return {};
    // Month names are fixed English, not the locale's, and the day has no leading zero, so 4
    // January 1999 gives "4 Jan 1999".
    return QStringLiteral("%1 %2 %3").arg(date.day()).arg(QLatin1String(MonthNames[date.month() - 1])).arg(date.year());
}

QString DayName(int dayOfWeek)
{
    if (dayOfWeek < 1 || dayOfWeek > 7)
        return {};
    return QLatin1String(DayNames[dayOfWeek - 1]);
}

QDate ParseNameLineDate(const QString &text)
{
    const QString t = text.trimmed();
    // Length and slash positions are checked before any digit, so "1/2/2000" fails at once;
    // surrounding spaces were trimmed.
    if (t.size() != 10 || t[2] != QLatin1Char('/') || t[5] != QLatin1Char('/'))
        return {};
    const QStringView v(t);
    if (!allDigits(v.mid(0, 2)) || !allDigits(v.mid(3, 2)) || !allDigits(v.mid(6, 4)))
        return {};
    return QDate(v.mid(6, 4).toInt(), v.mid(3, 2).toInt(), v.mid(0, 2).toInt());
}

QDate ParseStartDate(const QString &text)
{
    if (text.size() != 8 || !allDigits(text))
        return {};
    const QStringView v(text);
    return QDate(v.mid(0, 4).toInt(), v.mid(4, 2).toInt(), v.mid(6, 2).toInt());
}

QDate MondayOnOrBefore(const QDate &date)
{
    // dayOfWeek is 1 for Monday, so a Thursday (4) moves back 3 days and a Monday stays; an
    // invalid date is returned unchanged.
    return date.isValid() ? date.addDays(1 - date.dayOfWeek()) : date;
}

} // namespace yw
