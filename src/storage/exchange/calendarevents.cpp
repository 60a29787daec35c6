#include "calendarevents.h"

#include "symbolcaptions.h"

#include <QCryptographicHash>
#include <QHash>

#include <libical/ical.h>

#include <memory>

namespace yw {

namespace {

QString RunSummary(const QString &who, const QString &caption, int firstHalf, int lastHalf)
{
    QString summary = who + QStringLiteral(": ") + caption;
    const bool startsAfternoon = firstHalf % 2 == 1;
    const bool endsMorning = lastHalf % 2 == 0;
    if (firstHalf == lastHalf)
        return summary + (startsAfternoon ? QStringLiteral(" (afternoon)") : QStringLiteral(" (morning)"));
    QStringList parts;
    if (startsAfternoon)
        parts << QStringLiteral("from the afternoon");
    if (endsMorning)
        parts << QStringLiteral("until the morning");
    return parts.isEmpty() ? summary : summary + QStringLiteral(" (") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString NoteLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.trimmed();
}

struct ComponentDeleter {
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

icaltimetype DateValue(const QDate &date)
{
    icaltimetype t = icaltime_null_date();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    return t;
}

} // namespace

QString EventUid(const QStringList &parts)
{
    const QByteArray hash = QCryptographicHash::hash(parts.join(QChar(0x1F)).toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.left(16).toHex()) + QStringLiteral("@yearwall");
}

QList<CalendarEvent> PlannerEvents(const Planner &planner, const QString &plannerKey)
{
    QList<CalendarEvent> events;
    const QDate start = PlannerStartOf(planner);
    const int columns = planner.columnCount();
    if (!start.isValid())
        return events;
    auto dateOf = [&](int column) { return start.addDays(7 * (column / 5) + column % 5); };
    QHash<qint64, QString> notes;
    for (const Note &note : planner.notes)
        notes.insert(qint64(note.row) * columns + note.column, note.text);

    // Bank holidays: a "*" column, once for everybody, with everybody's notes on it.
    const QByteArray reference = planner.gridDataRows.value(0);
    for (int c = 0; c < columns && c < reference.size(); ++c) {
        if (reference[c] != CellCode::BankHoliday)
            continue;
        CalendarEvent event{dateOf(c), dateOf(c), QStringLiteral("Bank Holiday"), {}, QStringLiteral("Bank Holiday"),
                            EventUid({plannerKey, QStringLiteral("bank holiday"), dateOf(c).toString(Qt::ISODate)})};
        QStringList lines;
        for (int row = 0; row < planner.gridDataRows.size(); ++row) {
            const QString text = notes.value(qint64(row) * columns + c);
            if (!text.isEmpty())
                lines << planner.nameLines.value(row / 2).name.trimmed() + QStringLiteral(": ") + NoteLine(text);
        }
        event.description = lines.join(QLatin1Char('\n'));
        events << event;
    }

    for (int k = 0; k < planner.nameCount(); ++k) {
        const NameLine &line = planner.nameLines[k];
        if (line.isGroupHeading())
            continue;
        const QString who = line.name.trimmed();
        const QByteArray rows[2] = {planner.gridDataRows.value(2 * k), planner.gridDataRows.value(2 * k + 1)};
        auto codeAt = [&](int half) {
            const QByteArray &row = rows[half % 2];
            const int c = half / 2;
            return c < row.size() ? row[c] : CellCode::Empty;
        };
        const int halves = 2 * columns;
        for (int h = 0; h < halves;) {
            const char code = codeAt(h);
            if (!IsCountedCode(code)) {
                ++h;
                continue;
            }
            int end = h;
            QStringList lines;
            while (end < halves && codeAt(end) == code) {
                const QString text = notes.value(qint64(2 * k + end % 2) * columns + end / 2);
                if (!text.isEmpty())
                    lines << NoteLine(text);
                ++end;
            }
            const int lastHalf = end - 1;
            const QString caption = SymbolCaption(planner, code);
            const QDate first = dateOf(h / 2);
            events << CalendarEvent{first, dateOf(lastHalf / 2), RunSummary(who, caption, h, lastHalf),
                                    lines.join(QLatin1Char('\n')), caption,
                                    EventUid({plannerKey, who, line.initials.trimmed(), first.toString(Qt::ISODate),
                                              h % 2 ? QStringLiteral("pm") : QStringLiteral("am")})};
            h = end;
        }
    }
    return events;
}

QByteArray CalendarText(const QList<CalendarEvent> &events, const QString &calendarName, const QDateTime &stamp,
                        QString *problem)
{
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Yearwall//Yearwall 2.0//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    if (!calendarName.trimmed().isEmpty()) {
        icalproperty *name = icalproperty_new_x(calendarName.trimmed().toUtf8().constData());
        icalproperty_set_x_name(name, "X-WR-CALNAME");
        icalcomponent_add_property(calendar.get(), name);
    }
    const icaltimetype dtstamp =
        icaltime_from_timet_with_zone(time_t(stamp.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
    for (const CalendarEvent &e : events) {
        icalcomponent *event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_property(event, icalproperty_new_uid(e.uid.toUtf8().constData()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(dtstamp));
        icalcomponent_add_property(event, icalproperty_new_dtstart(DateValue(e.first)));
        icalcomponent_add_property(event, icalproperty_new_dtend(DateValue(e.last.addDays(1))));
        icalcomponent_add_property(event, icalproperty_new_summary(e.summary.toUtf8().constData()));
        if (!e.description.isEmpty())
            icalcomponent_add_property(event, icalproperty_new_description(e.description.toUtf8().constData()));
        if (!e.category.isEmpty())
            icalcomponent_add_property(event, icalproperty_new_categories(e.category.toUtf8().constData()));
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        icalcomponent_add_component(calendar.get(), event);
    }

    // libical checks what it built against the standard's rules for a
    // published calendar and marks each fault with an error property.
    if (!icalrestriction_check(calendar.get()) || icalcomponent_count_errors(calendar.get()) > 0) {
        if (problem) {
            *problem = QStringLiteral("the calendar does not follow the iCalendar rules");
            icalproperty *error = icalcomponent_get_first_property(calendar.get(), ICAL_XLICERROR_PROPERTY);
            for (icalcomponent *c = icalcomponent_get_first_component(calendar.get(), ICAL_ANY_COMPONENT);
                 !error && c; c = icalcomponent_get_next_component(calendar.get(), ICAL_ANY_COMPONENT))
                error = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY);
            if (error)
                *problem += QStringLiteral(" (%1)").arg(QString::fromUtf8(icalproperty_get_xlicerror(error)));
        }
        return {};
    }
    char *text = icalcomponent_as_ical_string_r(calendar.get());
    QByteArray out(text);
    icalmemory_free_buffer(text);
    return out;
}

QByteArray PlannerCalendar(const Planner &planner, const QString &plannerKey, const QDateTime &stamp, QString *problem)
{
    return CalendarText(PlannerEvents(planner, plannerKey), planner.name1, stamp, problem);
}

} // namespace yw
