/*
 * Words a selection for the status bar. The selection is clipped to the name rows, its first and
 * last columns become dates through the calendar, and helpers word the dates, the halves and the
 * people covered. The date form depends on whether the selection spans one row, one column or more
 * of both.
 */
#include "selectionspan.h"

namespace yw {

namespace {

QString LineLabel(const NameLine &line)
{
    // A heading is shown by its group in brackets, any other line by its trimmed name.
    return line.isGroupHeading() ? QLatin1Char('(') + line.group.trimmed() + QLatin1Char(')') : line.name.trimmed();
}

// "Tue 9 Feb", or "Tue 9 Feb 2026".
QString ShortDate(const QDate &date, bool withYear)
{
    const QString full = FormatWeekDate(date);   // "9 Feb 2026"
    // Without the year, FormatWeekDate's text is cut at its last space.
    return DayName(date.dayOfWeek()).left(3) + QLatin1Char(' ')
           + (withYear ? full : full.left(full.lastIndexOf(QLatin1Char(' '))));
}

QString Half(int row)
{
    // Even rows are mornings, odd rows afternoons.
    return row % 2 == 0 ? QStringLiteral("am") : QStringLiteral("pm");
}

QString Who(const Planner &planner, int firstLine, int lastLine)
{
    // A single line gives its label, even for a heading.
    if (firstLine == lastLine)
        return LineLabel(planner.nameLines.at(firstLine));
    int people = 0;
    int person = -1;
    for (int k = firstLine; k <= lastLine; ++k) {
        if (!planner.nameLines.at(k).isGroupHeading()) {
            ++people;
            person = k;
        }
    }
    // Several lines with only one person among them name that person.
    if (people == 1)
        return LineLabel(planner.nameLines.at(person));
    return people > 0 ? QStringLiteral("%1 people").arg(people)
                      : QStringLiteral("%1 lines").arg(lastLine - firstLine + 1);
}

} // namespace

QString SelectionSpanText(const Planner &planner, const WeekCalendar &calendar, const GridSelection &selection)
{
    // Clipping to 2 · nameCount rows keeps the spare rows out.
    const CellRect r = selection.normalised().clipped(2 * planner.nameCount(), planner.columnCount());
    if (r.isEmpty() || !calendar.plannerStart.isValid())
        return {};
    const QDate first = calendar.dateOfColumn(r.left);
    const QDate last = calendar.dateOfColumn(r.right);
    // When the years differ, both dates show them.
    const bool years = first.year() != last.year();
    QString when;
    // One row over several days names its half once, at the end.
    if (r.top == r.bottom && r.left != r.right)
        when = ShortDate(first, years) + QStringLiteral(" to ") + ShortDate(last, years)
               + (r.top % 2 == 0 ? QStringLiteral(", mornings") : QStringLiteral(", afternoons"));
    else if (r.left == r.right)   // one day: "Tue 9 Feb am", "Tue 9 Feb am to pm"
        when = ShortDate(first, false) + QLatin1Char(' ') + Half(r.top)
               + (Half(r.top) == Half(r.bottom) ? QString() : QStringLiteral(" to ") + Half(r.bottom));
    else
        when = ShortDate(first, years) + QLatin1Char(' ') + Half(r.top) + QStringLiteral(" to ")
               + ShortDate(last, years) + QLatin1Char(' ') + Half(r.bottom);
    return Who(planner, r.top / 2, r.bottom / 2) + QStringLiteral(", ") + when;
}

} // namespace yw
