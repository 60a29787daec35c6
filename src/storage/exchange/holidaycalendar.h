#pragma once
// Bank holidays from a published calendar: the all-day events of an
// iCalendar file (as governments and calendar providers publish them), read
// with libical, and marked on a planner as the Bank Holiday symbol marks
// them: "*" in the column on every line.

#include "planner.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace yw {

// A holiday calendar larger than this is refused unread (a national calendar
// for decades is a few hundred kilobytes).
constexpr qint64 MaxHolidayCalendarSize = 8 * 1024 * 1024;
// An all-day event longer than this is no public holiday: it is left out.
constexpr int MaxHolidayLength = 31;

struct Holiday {
    QDate date;
    QString name;
    bool operator==(const Holiday &) const = default;
};

struct HolidayCalendar {
    QList<Holiday> days;     // one per date, in date order (a multi-day event gives each of its days)
    int duplicateDays = 0;   // days listed more than once (kept once)
    int timedEvents = 0;     // events with a time of day: not holidays, left out
    int longEvents = 0;      // all-day events longer than MaxHolidayLength, left out
    QString problem;         // why nothing can be used, or empty
};

// Reads the calendar's all-day events (a yearly rule repeats up to `until`).
// problem says so when the text is not iCalendar, holds no all-day event, or
// its all-day events fall on no day up to `until`; otherwise days is never empty.
HolidayCalendar ReadHolidayCalendar(const QByteArray &text, const QDate &until);

struct HolidayMarking {
    QList<Holiday> marked;           // working days of the planner now bank holidays
    QList<Holiday> alreadyMarked;    // were bank holidays already
    QList<Holiday> weekends;         // skipped: Saturday or Sunday
    QList<Holiday> outside;          // skipped: before or after the planner
    QList<int> columns;              // the columns changed, in order

    bool changed() const { return !columns.isEmpty(); }
};

// Marks each holiday on a working day of the planner as a bank holiday on
// every line (whatever the cell held, as placing the symbol does; notes are
// kept). A planner without lines has nothing to mark: every day is outside it.
HolidayMarking MarkBankHolidays(Planner &planner, const QList<Holiday> &holidays);

// "Marked 8 days as bank holidays." and the days skipped, for the user.
QString HolidayMarkingReport(const HolidayMarking &marking, const HolidayCalendar &calendar);

} // namespace yw
