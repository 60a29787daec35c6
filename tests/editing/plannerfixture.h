#pragma once
// Small planners for the editing tests: a Monday start (4 Jan 1999), names
// "Person 1".., and grid rows written as text.

#include "planner.h"
#include "weekcalendar.h"

#include <QDate>

namespace yw::test {

inline Planner MakePlanner(int names, int weeks, char fill = CellCode::Empty)
{
    Planner p;
    p.startDate = QStringLiteral("19990104");
    p.weekCount = weeks;
    for (int i = 0; i < names; ++i)
        p.nameLines.append(NameLine::make(QStringLiteral("Sales"), QStringLiteral("Person %1").arg(i + 1),
                                          QStringLiteral("P%1").arg(i + 1), QStringLiteral("1")));
    p.gridDataRows = QList<QByteArray>(2 * names, QByteArray(5 * weeks, fill));
    return p;
}

inline WeekCalendar CalendarOf(const Planner &planner)
{
    WeekCalendar c;
    c.plannerStart = QDate(1999, 1, 4);
    c.weekCount = planner.weekCount;
    return c;
}

inline void SetDates(Planner &planner, int nameIndex, const char *start, const char *finish)
{
    NameLine &line = planner.nameLines[nameIndex];
    line.workStartDate = NameLine::fit(QLatin1String(start), NameLine::DateWidth);
    line.workFinishDate = NameLine::fit(QLatin1String(finish), NameLine::DateWidth);
}

// The codes of one column, top row first.
inline QByteArray Column(const Planner &planner, int column)
{
    QByteArray out;
    for (const QByteArray &row : planner.gridDataRows)
        out.append(row.at(column));
    return out;
}

} // namespace yw::test
