#pragma once
// A planner as calendar events: one all-day event per run of one code on
// consecutive half-days of one person (a run goes on over a weekend, which
// has no cells), each bank holiday once, notes as descriptions. UIDs come
// from the planner, the person and the run's first half-day, so exporting
// again updates the same events in a calendar program instead of adding them twice.

#include "planner.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace yw {

struct CalendarEvent {
    QDate first;            // first day
    QDate last;             // last day (the event ends the day after)
    QString summary;        // "Ann Smith: Leave Approved (from the afternoon)"
    QString description;    // the notes of the run's cells, one per line
    QString category;       // the code's caption
    QString uid;            // "<hex>@yearwall"
};

// The events of a planner. plannerKey names the planner in the UIDs (the
// program passes the planner file's name).
QList<CalendarEvent> PlannerEvents(const Planner &planner, const QString &plannerKey);

// A planner text as a calendar text value: a line break of any kind (CR LF,
// CR, LF) is one LF, which libical writes as "\n"; a tab is a space; every
// other control character (the C0 and C1 codes and DEL) is dropped.
QString CalendarValueText(const QString &text);

// A stable UID for the words given: a hash, so no name shows in it.
QString EventUid(const QStringList &parts);

// The iCalendar text of the events, built and then checked by libical;
// empty, with problem set, when libical finds the calendar invalid. Every
// text goes through CalendarValueText; every line ends with CR LF and is folded
// at 75 octets, never inside a UTF-8 sequence or a line end.
QByteArray CalendarText(const QList<CalendarEvent> &events, const QString &calendarName, const QDateTime &stamp,
                        QString *problem);

// PlannerEvents, then CalendarText named after the planner's first title.
QByteArray PlannerCalendar(const Planner &planner, const QString &plannerKey, const QDateTime &stamp,
                           QString *problem);

} // namespace yw
