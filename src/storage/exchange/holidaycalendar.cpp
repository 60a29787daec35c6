/*
 * Turns iCalendar text into a date-ordered list of holidays, writes them onto a planner's grid,
 * and puts the outcome into words for the user. ReadHolidayCalendar checks the size and header,
 * parses the text with libical and feeds each VEVENT through Reader. Reader expands all-day events
 * and their recurrence rules into single days, kept in a map keyed by date. It also bumps the
 * result's counters for what it leaves out. MarkBankHolidays sorts each holiday into marked,
 * already marked, weekend or outside, and HolidayMarkingReport turns that sorting and the
 * calendar's counters into lines of text.
 */
#include "holidaycalendar.h"

#include "symbolcaptions.h"
#include "weekcalendar.h"

#include <libical/ical.h>

#include <map>
#include <memory>

namespace yw {

namespace {

// A yearly rule repeats at most this often (a century of yearly holidays).
constexpr int MaxOccurrences = 100;

// Lets unique_ptr free the parsed libical tree with icalcomponent_free on every return path of
// ReadHolidayCalendar.
struct ComponentDeleter {
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};

// Keeps only the calendar day of a libical time; a null time gives an invalid QDate, which callers
// treat as no date.
QDate DateOf(const icaltimetype &t)
{
    return icaltime_is_null_time(t) ? QDate() : QDate(t.year, t.month, t.day);
}

// Collects days across every VEVENT of one parse: out is the caller's result, whose counters rise
// as events are left out, while days holds the kept days until ReadHolidayCalendar copies them
// out.
struct Reader {
    HolidayCalendar &out;
    QDate until;
    std::map<QDate, QString> days;
    // Counts accepted all-day events even when their rule yields no day, so the caller can tell
    // "no all-day events" apart from "none up to until".
    int allDayEvents = 0;

    void addDay(const QDate &date, const QString &name)
    {
        if (!date.isValid())
            return;
        // std::map::emplace keeps the first name given for a date; each later event on that date
        // only raises duplicateDays.
        if (!days.emplace(date, name).second)
            ++out.duplicateDays;
    }

    void addEvent(icalcomponent *event)
    {
        const icaltimetype start = icalcomponent_get_dtstart(event);
        // Events without a usable DTSTART are dropped and counted nowhere.
        if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start))
            return;
        // A DTSTART with a time of day marks a timed event, which names no holiday.
        if (!start.is_date) {
            ++out.timedEvents;
            return;
        }
        const QDate first = DateOf(start);
        if (!first.isValid())
            return;
        // DTEND is the day after the last; without it (or DURATION) the event is one day.
        const QDate end = DateOf(icalcomponent_get_dtend(event));
        // For example, DTSTART on the 25th and DTEND on the 27th give length 2, marking the 25th
        // and 26th; an end that is missing or not after the start gives 1.
        const qint64 length = end.isValid() && end > first ? first.daysTo(end) : 1;
        if (length > MaxHolidayLength) {
            ++out.longEvents;
            return;
        }
        ++allDayEvents;
        const QString name = QString::fromUtf8(icalcomponent_get_summary(event)).trimmed();

        // Without RRULE the event starts once, on its own date; with one, the rule's occurrences
        // from DTSTART replace that list.
        QList<QDate> starts{first};
        if (icalproperty *rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY)) {
            starts.clear();
            // If libical cannot build an iterator, the loop begins on a null time and the event
            // adds no days.
            icalrecur_iterator *it = icalrecur_iterator_new(icalproperty_get_rrule(rule), start);
            for (icaltimetype t = it ? icalrecur_iterator_next(it) : icaltime_null_time();
                 !icaltime_is_null_time(t) && starts.size() < MaxOccurrences; t = icalrecur_iterator_next(it)) {
                const QDate d = DateOf(t);
                // Expansion stops at the first occurrence past until (when until is valid) or
                // after MaxOccurrences starts, so an endless rule still ends.
                if (!d.isValid() || (until.isValid() && d > until))
                    break;
                starts << d;
            }
            if (it)
                icalrecur_iterator_free(it);
        }
        // Every start is spread over the same length, so a recurring two-day event marks two days
        // each time it occurs.
        for (const QDate &d : starts)
            for (qint64 i = 0; i < length; ++i)
                addDay(d.addDays(i), name);
    }

    // Walks only the direct VEVENT children of one VCALENDAR.
    void addCalendar(icalcomponent *calendar)
    {
        for (icalcomponent *e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
            addEvent(e);
    }
};

// Formats each holiday as its week date, with the name in parentheses when there is one, joined by
// commas.
QString DayList(const QList<Holiday> &days)
{
    QStringList parts;
    for (const Holiday &h : days)
        parts << (h.name.isEmpty() ? FormatWeekDate(h.date) : FormatWeekDate(h.date) + QStringLiteral(" (") + h.name + QLatin1Char(')'));
    return parts.join(QStringLiteral(", "));
}

} // namespace

HolidayCalendar ReadHolidayCalendar(const QByteArray &text, const QDate &until)
{
    HolidayCalendar out;
    // The size is checked before any parsing, so oversized input is refused unread.
    if (text.size() > MaxHolidayCalendarSize) {
        out.problem = QStringLiteral("The calendar is larger than 8 MB, which no calendar of public holidays is.");
        return out;
    }
    const QByteArray trimmed = text.trimmed();
    const QByteArray start = trimmed.startsWith("\xEF\xBB\xBF") ? trimmed.mid(3) : trimmed;
    // The check ignores case, surrounding whitespace and a leading three-byte prefix, so text that
    // is plainly not iCalendar gets a clear message rather than a parser failure.
    if (!start.toUpper().startsWith("BEGIN:VCALENDAR")) {
        out.problem = QStringLiteral("The file is not an iCalendar file (it does not begin with BEGIN:VCALENDAR).");
        return out;
    }
    std::unique_ptr<icalcomponent, ComponentDeleter> root(icalparser_parse_string(start.constData()));
    if (!root) {
        out.problem = QStringLiteral("The file is not an iCalendar file that can be read.");
        return out;
    }
    Reader reader{out, until, {}};
    // A root that is itself a VCALENDAR is read directly; otherwise each VCALENDAR inside the root
    // is read in turn.
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        reader.addCalendar(root.get());
    } else {
        for (icalcomponent *c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            reader.addCalendar(c);
    }
    if (reader.allDayEvents == 0) {
        out.problem = QStringLiteral("The calendar holds no all-day events, so it names no holidays.");
        return out;
    }
    // Events whose rules give no day up to the planner's last year name no
    // holiday either: saying so beats reporting "Marked 0 days".
    if (reader.days.empty()) {
        out.problem = QStringLiteral("The calendar's all-day events fall on no day up to the end of %1, so it names "
                                     "no holidays for this planner.").arg(until.year());
        return out;
    }
    // Iterating the map yields dates in ascending order, one entry per date.
    for (const auto &[date, name] : reader.days)
        out.days << Holiday{date, name};
    return out;
}

// Each holiday lands in exactly one of weekends, outside, marked or alreadyMarked, in the order
// given; columns gets one entry per marked holiday.
HolidayMarking MarkBankHolidays(Planner &planner, const QList<Holiday> &holidays)
{
    HolidayMarking marking;
    const QDate start = PlannerStartOf(planner);
    const int columns = planner.columnCount();
    for (const Holiday &h : holidays) {
        // Qt numbers Saturday and Sunday 6 and 7, and those days have no column.
        if (h.date.dayOfWeek() > 5) {
            marking.weekends << h;
            continue;
        }
        // k counts days from the planner's first Monday; an unreadable start date gives -1, which
        // the check below sends to outside.
        const qint64 k = start.isValid() ? start.daysTo(h.date) : -1;
        // Columns hold weekdays only, five per week plus the weekday offset: a Wednesday nine days
        // after the first Monday gives 5*1+2 = 7.
        const qint64 column = 5 * (k / 7) + k % 7;
        if (planner.nameCount() == 0 || k < 0 || column >= columns) {
            marking.outside << h;
            continue;
        }
        bool changed = false;
        // Every grid row is overwritten whatever its cell held; rows too short to reach the column
        // are skipped.
        for (QByteArray &row : planner.gridDataRows) {
            if (column < row.size() && row[column] != CellCode::BankHoliday) {
                row[column] = CellCode::BankHoliday;
                changed = true;
            }
        }
        // A holiday counts as marked if at least one row changed, and as already marked otherwise.
        if (changed) {
            marking.marked << h;
            marking.columns << int(column);
        } else {
            marking.alreadyMarked << h;
        }
    }
    return marking;
}

// The count line always appears, even for zero; every other line appears only when its list or
// counter is non-empty.
QString HolidayMarkingReport(const HolidayMarking &marking, const HolidayCalendar &calendar)
{
    const qsizetype n = marking.marked.size();
    QStringList lines;
    lines << (n == 1 ? QStringLiteral("Marked 1 day as a bank holiday.")
                     : QStringLiteral("Marked %1 days as bank holidays.").arg(n));
    if (!marking.marked.isEmpty())
        lines << QStringLiteral("Marked: ") + DayList(marking.marked) + QLatin1Char('.');
    if (!marking.alreadyMarked.isEmpty())
        lines << QStringLiteral("Already bank holidays: ") + DayList(marking.alreadyMarked) + QLatin1Char('.');
    if (!marking.weekends.isEmpty())
        lines << QStringLiteral("Skipped, on a weekend: ") + DayList(marking.weekends) + QLatin1Char('.');
    // Up to twelve outside days are listed one by one; more are summed up as a count with the
    // first and last dates listed.
    if (!marking.outside.isEmpty() && marking.outside.size() <= 12)
        lines << QStringLiteral("Skipped, outside the planner: ") + DayList(marking.outside) + QLatin1Char('.');
    else if (!marking.outside.isEmpty())
        lines << QStringLiteral("Skipped, outside the planner: %1 days from %2 to %3.")
                     .arg(marking.outside.size())
                     .arg(FormatWeekDate(marking.outside.front().date), FormatWeekDate(marking.outside.back().date));
    if (calendar.duplicateDays > 0)
        lines << QStringLiteral("Listed more than once (counted once): %1 day(s).").arg(calendar.duplicateDays);
    if (calendar.timedEvents > 0)
        lines << QStringLiteral("Left out, not all-day events: %1.").arg(calendar.timedEvents);
    if (calendar.longEvents > 0)
        lines << QStringLiteral("Left out, events longer than %1 days: %2.").arg(MaxHolidayLength).arg(calendar.longEvents);
    return lines.join(QLatin1Char('\n'));
}

} // namespace yw
