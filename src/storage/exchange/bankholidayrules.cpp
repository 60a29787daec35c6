/*
 * Computes the England and Wales bank holidays of a year from fixed rules, and writes a run of
 * years of them as an iCalendar file. EnglandAndWalesBankHolidays places each holiday by its rule.
 * It passes the list built so far to NextFreeWeekday, so a weekend holiday moves past days already
 * taken. It then sorts the list by date. EnglandAndWalesCalendar turns each year's list into
 * one-day events and hands them to CalendarText.
 */
#include "bankholidayrules.h"

#include "calendarevents.h"

#include <QTimeZone>

#include <algorithm>

namespace yw {

namespace {

QDate FirstMonday(int year, int month)
{
    // Steps forward from the 1st, so a month whose 1st is a Wednesday gives Monday the 6th.
    QDate d(year, month, 1);
    while (d.dayOfWeek() != Qt::Monday)
        d = d.addDays(1);
    return d;
}

QDate LastMonday(int year, int month)
{
    // The 1st of the next month, one day back, is this month's last day; from there the loop steps
    // back to a Monday.
    QDate d = QDate(year, month, 1).addMonths(1).addDays(-1);
    while (d.dayOfWeek() != Qt::Monday)
        d = d.addDays(-1);
    return d;
}

// The first weekday on or after date that is not already taken.
QDate NextFreeWeekday(QDate date, const QList<Holiday> &taken)
{
    auto isTaken = [&](const QDate &d) {
        for (const Holiday &h : taken)
            if (h.date == d)
                return true;
        return false;
    };
    // Days 6 and 7 are Saturday and Sunday in Qt's numbering. A taken date keeps the loop going,
    // so two weekend holidays never land on the same Monday.
    while (date.dayOfWeek() > 5 || isTaken(date))
        date = date.addDays(1);
    return date;
}

} // namespace

QDate EasterSunday(int year)
{
    // The anonymous Gregorian algorithm (Meeus/Jones/Butcher).
    const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

QList<Holiday> EnglandAndWalesBankHolidays(int year)
{
    QList<Holiday> days;
    const QDate easter = EasterSunday(year);
    // The list is still empty here, so only the weekend moves New Year's Day: a Saturday 1 January
    // gives Monday 3 January.
    days << Holiday{NextFreeWeekday(QDate(year, 1, 1), days), QStringLiteral("New Year's Day")};
    days << Holiday{easter.addDays(-2), QStringLiteral("Good Friday")};
    days << Holiday{easter.addDays(1), QStringLiteral("Easter Monday")};
    days << Holiday{FirstMonday(year, 5), QStringLiteral("Early May bank holiday")};
    days << Holiday{LastMonday(year, 5), QStringLiteral("Spring bank holiday")};
    days << Holiday{LastMonday(year, 8), QStringLiteral("Summer bank holiday")};
    // Christmas on a Sunday: Boxing Day keeps its Monday and Christmas moves
    // to the Tuesday. Otherwise Christmas first, then Boxing Day on the next
    // weekday Christmas left free.
    const Holiday christmas{QDate(year, 12, 25), QStringLiteral("Christmas Day")};
    const Holiday boxingDay{QDate(year, 12, 26), QStringLiteral("Boxing Day")};
    const bool sunday = christmas.date.dayOfWeek() == Qt::Sunday;
    // Christmas on a Saturday goes to Monday the 27th. Boxing Day, a Sunday, then finds the 27th
    // taken and goes to Tuesday the 28th.
    for (Holiday h : sunday ? QList<Holiday>{boxingDay, christmas} : QList<Holiday>{christmas, boxingDay}) {
        h.date = NextFreeWeekday(h.date, days);
        days << h;
    }
    // Sorting by date gives the date order the header promises, whatever order the rules appended
    // them in.
    std::sort(days.begin(), days.end(), [](const Holiday &a, const Holiday &b) { return a.date < b.date; });
    return days;
}

QByteArray EnglandAndWalesCalendar(int firstYear, int years, QString *problem)
{
    QList<CalendarEvent> events;
    // A zero or negative count of years gives a calendar with no events.
    for (int year = firstYear; year < firstYear + years; ++year) {
        for (const Holiday &h : EnglandAndWalesBankHolidays(year)) {
            const QString date = h.date.toString(Qt::ISODate);
            // Each holiday is a single day, first and last the same. Its UID comes from a fixed
            // word and the ISO date, so the same holiday keeps its UID in every file.
            events << CalendarEvent{h.date, h.date, h.name, {}, QStringLiteral("Bank Holiday"),
                                    EventUid({QStringLiteral("england-and-wales"), date})};
        }
    }
    // A fixed stamp: the file changes only when its holidays do.
    return CalendarText(events, QStringLiteral("England and Wales bank holidays"),
                        QDateTime(QDate(firstYear, 1, 1), QTime(0, 0), Qt::UTC), problem);
}

} // namespace yw
