/*
 * Turns a planner into all-day calendar events and writes them as iCalendar text through libical.
 * PlannerEvents reads row 0 for bank-holiday columns, and each person's two half-day rows for runs
 * of one code, gathering cell notes into descriptions. CalendarText fills one reused event
 * component per event and serialises it. It has libical check one sample of each form, with and
 * without a description, in a separate clone of the calendar. The calendar's outer lines are
 * serialised last and the events are spliced in before its closing line. Every serialised piece
 * goes through RefoldLines, whose failure empties the result.
 */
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
    // Halves are numbered 2 × column, plus 1 for the afternoon. A one-half run says which half it
    // is; a longer run names only a partial first or last day. Example: halves 3 to 6 run from
    // column 1's afternoon to column 3's morning and get " (from the afternoon, until the
    // morning)"; halves 2 to 5 cover whole days and add nothing.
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

QString NoteLine(const QString &text)
{
    // Trimming keeps a note's surrounding blanks and line breaks from adding empty lines to a
    // description.
    return CalendarValueText(text).trimmed();
}

// libical folds some lines wrongly (between the CR and the LF of a line end,
// at 75 characters rather than octets): its folds are taken out and the
// lines folded again, at most 75 octets each, never inside a UTF-8 sequence.
// False when a line holds a bare CR or LF, which no property value may.
bool RefoldLines(const QByteArray &text, QByteArray &out)
{
    QByteArray unfolded = text;
    // libical's output is unfolded first, so each logical line is cut afresh.
    unfolded.replace("\r\n ", "").replace("\r\n\t", "");
    constexpr qsizetype Octets = 75;
    qsizetype start = 0;
    while (start < unfolded.size()) {
        // Every line, the last one included, must end in CR LF; text without a final CR LF is
        // refused.
        const qsizetype end = unfolded.indexOf("\r\n", start);
        if (end < 0)
            return false;
        const QByteArrayView line = QByteArrayView(unfolded).sliced(start, end - start);
        if (line.contains('\r') || line.contains('\n'))
            return false;
        qsizetype from = 0;
        // The first piece may hold 75 octets and each later one 74, because its leading space
        // counts too. A 160-octet ASCII line becomes pieces of 75, 74 and 11.
        for (qsizetype room = Octets; line.size() - from > room; room = Octets - 1) {
            qsizetype cut = from + room;
            // Moving the cut back over bytes of the form 10xxxxxx keeps a multi-byte character
            // whole in the next piece.
            while (cut > from && (uchar(line[cut]) & 0xC0) == 0x80)
                --cut;   // a continuation octet starts no fold
            out += line.sliced(from, cut - from);
            out += "\r\n ";
            from = cut;
        }
        out += line.sliced(from);
        out += "\r\n";
        start = end + 2;
    }
    return true;
}

QByteArray Refolded(char *text, bool &sound)
{
    QByteArray out;
    // sound only ever goes from true to false, so one bad piece marks the whole calendar. The
    // libical buffer is freed once it has been copied.
    sound = RefoldLines(QByteArray(text), out) && sound;
    icalmemory_free_buffer(text);
    return out;
}

// Lets unique_ptr free a component together with everything added to it.
struct ComponentDeleter {
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

icaltimetype DateValue(const QDate &date)
{
    // Starting from libical's null date keeps the value date-only, which makes the event an
    // all-day one.
    icaltimetype t = icaltime_null_date();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    return t;
}

} // namespace

QString CalendarValueText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' || c == u'\n') {
            out += QLatin1Char('\n');
            // A CR directly followed by LF is consumed as one break, so "a\r\nb\rc" becomes
            // "a\nb\nc".
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else if (c == u'\t') {
            out += QLatin1Char(' ');
        } else if (c >= 0x20 && !(c >= 0x7F && c <= 0x9F)) {
            out += text[i];
        }
    }
    return out;
}

QString EventUid(const QStringList &parts)
{
    // The parts are joined with a separator before hashing, which keeps ["ab","c"] and ["a","bc"]
    // apart. The first 16 bytes of the SHA-256 give 32 hex digits.
    const QByteArray hash = QCryptographicHash::hash(parts.join(QChar(0x1F)).toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.left(16).toHex()) + QStringLiteral("@yearwall");
}

QList<CalendarEvent> PlannerEvents(const Planner &planner, const QString &plannerKey)
{
    QList<CalendarEvent> events;
    const QDate start = PlannerStartOf(planner);
    const int columns = planner.columnCount();
    // An invalid start date yields no events at all.
    if (!start.isValid())
        return events;
    // There are five columns per week, Monday to Friday. Column 7 is start + 7 + 2, the Wednesday
    // of the second week.
    auto dateOf = [&](int column) { return start.addDays(7 * (column / 5) + column % 5); };
    QHash<qint64, QString> notes;
    for (const Note &note : planner.notes)
        notes.insert(qint64(note.row) * columns + note.column, note.text);

    // Bank holidays: a "*" column, once for everybody, with everybody's notes on it.
    const QByteArray reference = planner.gridDataRows.value(0);
    // Row 0 alone decides which columns are bank holidays. The notes come from every grid row in
    // that column, each labelled with the name of line row / 2.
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
        // Maps a half number to its row and column; a half past the end of a short row reads as
        // Empty.
        auto codeAt = [&](int half) {
            const QByteArray &row = rows[half % 2];
            const int c = half / 2;
            return c < row.size() ? row[c] : CellCode::Empty;
        };
        const int halves = 2 * columns;
        for (int h = 0; h < halves;) {
            const char code = codeAt(h);
            // A code IsCountedCode rejects starts no event, and it ends any run.
            if (!IsCountedCode(code)) {
                ++h;
                continue;
            }
            int end = h;
            QStringList lines;
            // Halves alternate morning, afternoon, next morning, so a run crosses days. Since
            // weekends have no columns, it also runs across them.
            while (end < halves && codeAt(end) == code) {
                const QString text = notes.value(qint64(2 * k + end % 2) * columns + end / 2);
                if (!text.isEmpty())
                    lines << NoteLine(text);
                ++end;
            }
            const int lastHalf = end - 1;
            const QString caption = SymbolCaption(planner, code);
            const QDate first = dateOf(h / 2);
            // The UID is made from the planner key, name, initials, first day, and whether the run
            // starts in the morning or the afternoon. A run that still starts on the same half
            // keeps its UID when it grows or shrinks.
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
    const QString name1 = CalendarValueText(calendarName).trimmed();
    if (!name1.isEmpty()) {
        icalproperty *name = icalproperty_new_x(name1.toUtf8().constData());
        icalproperty_set_x_name(name, "X-WR-CALNAME");
        icalcomponent_add_property(calendar.get(), name);
    }

    // One event component is filled in for each event in turn and written
    // out: a tree of tens of thousands of components would cost far more
    // memory and time than the calendar is worth.
    const icaltimetype dtstamp =
        icaltime_from_timet_with_zone(time_t(stamp.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
    // The event and its properties are made once, with placeholder values that each pass of the
    // loop overwrites. The event component owns every property added to it.
    Component event(icalcomponent_new(ICAL_VEVENT_COMPONENT));
    icalproperty *uid = icalproperty_new_uid("");
    icalproperty *start = icalproperty_new_dtstart(DateValue(QDate(2000, 1, 1)));
    icalproperty *end = icalproperty_new_dtend(DateValue(QDate(2000, 1, 2)));
    icalproperty *summary = icalproperty_new_summary("");
    icalproperty *categories = icalproperty_new_categories("");
    // The description is kept outside the event until an event needs one. It is then added or
    // removed as events with and without notes alternate.
    icalproperty *description = icalproperty_new_description("");
    // TRANSP TRANSPARENT keeps these events from counting as busy time in free/busy searches.
    for (icalproperty *p : {uid, icalproperty_new_dtstamp(dtstamp), start, end, summary, categories,
                            icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT)})
        icalcomponent_add_property(event.get(), p);
    bool hasDescription = false;

    // libical checks the standard's rules for which properties a component
    // carries and how often. Every event has the same properties, with or
    // without a description, so each of those two forms is checked once.
    Component check(icalcomponent_new_clone(calendar.get()));
    // Indexed by whether the event has a description.
    bool checked[2] = {false, false};

    QByteArray body;
    body.reserve(qsizetype(events.size()) * 300);
    bool sound = true;
    for (const CalendarEvent &e : events) {
        const bool describe = !e.description.isEmpty();
        if (describe != hasDescription) {
            describe ? icalcomponent_add_property(event.get(), description)
                     : icalcomponent_remove_property(event.get(), description);
            hasDescription = describe;
        }
        icalproperty_set_uid(uid, CalendarValueText(e.uid).toUtf8().constData());
        icalproperty_set_dtstart(start, DateValue(e.first));
        // An all-day DTEND is exclusive, so it is the day after the last day.
        icalproperty_set_dtend(end, DateValue(e.last.addDays(1)));
        icalproperty_set_summary(summary, CalendarValueText(e.summary).toUtf8().constData());
        icalproperty_set_categories(categories, CalendarValueText(e.category).toUtf8().constData());
        if (describe)
            icalproperty_set_description(description, CalendarValueText(e.description).toUtf8().constData());
        if (!checked[describe]) {
            // A clone goes into check, so the reused event never has two parents.
            icalcomponent_add_component(check.get(), icalcomponent_new_clone(event.get()));
            checked[describe] = true;
        }
        // Each event is written out and refolded as soon as it is filled, before the next pass
        // overwrites it.
        body += Refolded(icalcomponent_as_ical_string_r(event.get()), sound);
    }
    // A description left detached at the end belongs to no component, so it is freed here. When it
    // is attached, the event component frees it.
    if (!hasDescription)
        icalproperty_free(description);

    // Validation runs after every event is already written. An invalid calendar therefore costs a
    // full pass and still returns empty.
    if (!icalrestriction_check(check.get()) || icalcomponent_count_errors(check.get()) > 0) {
        if (problem) {
            *problem = QStringLiteral("the calendar does not follow the iCalendar rules");
            // The first X-LIC-ERROR property libical attached, on the calendar or on any sampled
            // event, is appended to the problem text.
            icalproperty *error = icalcomponent_get_first_property(check.get(), ICAL_XLICERROR_PROPERTY);
            for (icalcomponent *c = icalcomponent_get_first_component(check.get(), ICAL_ANY_COMPONENT);
                 !error && c; c = icalcomponent_get_next_component(check.get(), ICAL_ANY_COMPONENT))
                error = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY);
            if (error)
                *problem += QStringLiteral(" (%1)").arg(QString::fromUtf8(icalproperty_get_xlicerror(error)));
        }
        return {};
    }
    // The calendar's own lines around the events, as libical writes them.
    QByteArray out = Refolded(icalcomponent_as_ical_string_r(calendar.get()), sound);
    // The calendar itself never received the events, so its text ends in this line and the body
    // goes just before it.
    const QByteArray closing = "END:VCALENDAR\r\n";
    // sound also covers every event piece, so one bad line anywhere rejects the whole file.
    if (!sound || !out.endsWith(closing)) {
        if (problem)
            *problem = QStringLiteral("libical wrote an unexpected calendar");
        return {};
    }
    out.insert(out.size() - closing.size(), body);
    return out;
}

QByteArray PlannerCalendar(const Planner &planner, const QString &plannerKey, const QDateTime &stamp, QString *problem)
{
    // The calendar is named after planner.name1.
    return CalendarText(PlannerEvents(planner, plannerKey), planner.name1, stamp, problem);
}

} // namespace yw
