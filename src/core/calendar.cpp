/*
 * Turns the planner's start date and week count into a week calendar, maps dates to grid columns
 * (five per week, with no weekend columns) and to 1-based day positions, and derives from each
 * name line's dates the cells marked as not available. BuildWeekCalendar moves the start back to
 * its Monday and fills plannerStart and weekCount. ColumnOfDate, WorkingSpanOf and
 * CellDateDescription read those fields, so they depend on that calendar being built first. The
 * important dates flow from Candidates through MatchingCandidate into CollectImportantDates, whose
 * lines are kept in the run state until ShowImportantDates shows them once and empties the list.
 */
#include "calendar.h"

#include "messages.h"

#include <QList>

namespace yw {

namespace {

// The catalogue number of the box shown when the planner ends before the current week.
constexpr int OutOfDateMessage = 13;

// The yyyymmdd form in which the planner stores its start date.
QString StartDateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyyMMdd"));
}

// Whole weeks between the Mondays of the two dates' weeks.
int WeeksBetween(const QDate &from, const QDate &to)
{
    // For example, Wednesday 6 Jan 1999 to Tuesday 19 Jan 1999 compares Monday 4 Jan with Monday
    // 18 Jan: 14 days, so 2 weeks.
    return int(MondayOnOrBefore(from).daysTo(MondayOnOrBefore(to)) / 7);
}

// The 1-based position of a weekday (Monday..Friday) of the planner.
int PositionOfWeekday(const QDate &day, const QDate &start)
{
    // dayOfWeek is 1 for Monday to 5 for Friday. With the start on Monday 4 Jan 1999, Wednesday 20
    // Jan 1999 gives 5 × 2 + 3 = 13, which is column 12.
    return 5 * WeeksBetween(start, day) + day.dayOfWeek();
}

bool IsWeekend(const QDate &day)
{
    // Qt numbers Saturday 6 and Sunday 7.
    return day.dayOfWeek() > 5;
}

// A day whose events are announced today, with the ending that closes each sentence about it.
struct Candidate {
    QDate day;
    QString ending;
};

// The days whose events are announced today, in the order their endings win.
QList<Candidate> Candidates(const Planner &planner, const WeekCalendar &calendar, const QDate &today)
{
    // Today comes first, so when several candidates share a day and month, MatchingCandidate picks
    // the earliest one in this list.
    QList<Candidate> out{{today, QStringLiteral(" today!")}};
    const int weekday = today.dayOfWeek();
    // A Friday also announces Saturday and Sunday, and a Saturday announces Sunday, so events over
    // the weekend are announced on the last day before them.
    if (weekday == Qt::Friday)
        out.append({today.addDays(1), QStringLiteral(" on Saturday!")});
    if (weekday == Qt::Friday || weekday == Qt::Saturday)
        out.append({today.addDays(weekday == Qt::Friday ? 2 : 1), QStringLiteral(" on Sunday!")});

    // The next weekday after today: Friday + 3 and Saturday + 2 both reach Monday, and any other
    // day + 1.
    const int ahead = weekday == Qt::Friday ? 3 : weekday == Qt::Saturday ? 2 : 1;
    const QDate next = today.addDays(ahead);
    const int column = ColumnOfDate(planner, calendar, next);
    // The bank holiday mark is read from the first grid row only, after checking that the column
    // lies inside it; ColumnOfDate gives -1 for a day outside the planner.
    if (column >= 0 && !planner.gridDataRows.isEmpty() && column < planner.gridDataRows.first().size()
        && planner.gridDataRows.first().at(column) == CellCode::BankHoliday)
        out.append({next, QStringLiteral(" on ") + DayName(next.dayOfWeek()) + QLatin1Char('!')});
    return out;
}

// The first candidate on the date's day and month (the date's year is free).
const Candidate *MatchingCandidate(const QList<Candidate> &candidates, const QDate &date)
{
    // A line with no date (blank or malformed) matches nothing.
    if (!date.isValid())
        return nullptr;
    // Only the day and month are compared, so an anniversary matches in any year: a start on 3 Oct
    // 1990 matches the candidate 3 Oct 1999.
    for (const Candidate &c : candidates)
        if (c.day.day() == date.day() && c.day.month() == date.month())
            return &c;
    return nullptr;
}

} // namespace

QDate ThisWeeksMonday(Planner &planner, WeekCalendar &calendar, const QDate &today)
{
    const QDate monday = MondayOnOrBefore(today);
    planner.startDate = StartDateText(monday);
    calendar.plannerStart = monday;
    return monday;
}

void ResetWeekCalendar(WeekCalendar &calendar, const QDate &today)
{
    const QDate monday = MondayOnOrBefore(today);
    calendar.plannerStart = monday;
    calendar.weekDates = QStringList{FormatWeekDate(monday)};
    calendar.currentWeekIndex = 0;
    calendar.weekCount = 1;
}

bool BuildWeekCalendar(Planner &planner, WeekCalendar &calendar, const QDate &today,
                       Messenger &messenger)
{
    // A StartDate that cannot be read returns false before any field is touched.
    const QDate stored = ParseStartDate(planner.startDate);
    if (!stored.isValid())
        return false;
    const QDate start = MondayOnOrBefore(stored);
    // Rewrites the stored start to its Monday: a stored Thursday 7 Jan 1999 becomes 19990104.
    planner.startDate = StartDateText(start);

    calendar.plannerStart = start;
    // A negative week count becomes 0, which leaves weekDates empty.
    calendar.weekCount = qMax(0, planner.weekCount);
    // Negative when today lies before the start; the out-of-date box appears when today is in the
    // last week's successor or later.
    calendar.currentWeekIndex = WeeksBetween(start, today);
    if (calendar.currentWeekIndex >= calendar.weekCount)
        ShowMessage(messenger, OutOfDateMessage);

    calendar.weekDates.clear();
    for (int i = 0; i < calendar.weekCount; ++i)
        calendar.weekDates.append(FormatWeekDate(start.addDays(7 * i)));
    return true;
}

bool BuildWeekCalendar(Context &context)
{
    return BuildWeekCalendar(context.planner, context.state.calendar, context.clock.today(),
                             context.messenger);
}

int ColumnOfDate(const Planner &planner, const WeekCalendar &calendar, const QDate &date)
{
    // Weekends are rejected here, so k % 7 below stays in 0..4 when the start is a Monday.
    if (planner.nameCount() == 0 || !date.isValid() || IsWeekend(date))
        return -1;
    const qint64 k = calendar.plannerStart.daysTo(date);
    if (k < 0 || k >= 7 * qint64(planner.weekCount))
        return -1;
    // Five columns per whole week plus the weekday offset: with the start on Monday 4 Jan, Tuesday
    // 12 Jan has k = 8, which gives 5 × 1 + 1 = 6.
    return int(5 * (k / 7) + k % 7);
}

int DayPositionOfStart(const QDate &x, const QDate &start, const QDate &end)
{
    // -1 means no leading "-": the person is there from the first day.
    if (!x.isValid() || x <= start)
        return -1;
    if (x > end)
        return 5 * (WeeksBetween(start, end) + 1) + 1;
    if (IsWeekend(x))
        return 5 * (WeeksBetween(start, x) + 1) + 1;
    return PositionOfWeekday(x, start);
}

int DayPositionOfFinish(const QDate &y, const QDate &start, const QDate &end)
{
    if (!y.isValid())
        return -1;
    // 0 makes every position, all of which are 1 or more, fall after the finish.
    if (y < start)
        return 0;
    if (y == start)
        return 1;
    if (y > end)
        return -1;
    // A weekend finish counts as the Friday before it: Sunday 17 Jan gives 5 × 1 + 5 = 10, Friday
    // 15 Jan.
    if (IsWeekend(y))
        return 5 * WeeksBetween(start, y) + 5;
    return PositionOfWeekday(y, start);
}

bool WorkingSpan::isUnavailable(int position) const
{
    // For an absence, only the days strictly between the two positions are marked: finish 10 and
    // start 16 mark 11 to 15. When either position is -1, nothing is marked.
    if (absence)
        return startPosition >= 0 && finishPosition >= 0 && finishPosition < position
            && position < startPosition;
    // A start of -1 marks nothing before, and a finish of -1 marks nothing after. A finish of 0
    // marks every position.
    return (startPosition > 0 && position < startPosition)
        || (finishPosition >= 0 && position > finishPosition);
}

WorkingSpan WorkingSpanOf(const NameLine &line, const WeekCalendar &calendar)
{
    const QDate x = ParseNameLineDate(line.workStartDate);
    const QDate y = ParseNameLineDate(line.workFinishDate);
    const QDate start = calendar.plannerStart;
    const QDate end = calendar.plannerEnd();
    WorkingSpan span;
    span.startPosition = DayPositionOfStart(x, start, end);
    span.finishPosition = DayPositionOfFinish(y, start, end);
    // Only both readable dates, with the finish earlier than the start, make the span an absence
    // rather than a working period.
    span.absence = x.isValid() && y.isValid() && y < x;
    return span;
}

void WriteUnavailableMarks(Planner &planner, int nameIndex, const WeekCalendar &calendar,
                           bool keepBankHolidays)
{
    // Name line n owns grid rows 2n (am) and 2n + 1 (pm); an index beyond the names or the rows
    // changes nothing.
    if (nameIndex < 0 || nameIndex >= planner.nameCount() || 2 * nameIndex + 1 >= planner.gridDataRows.size())
        return;
    const WorkingSpan span = WorkingSpanOf(planner.nameLines.at(nameIndex), calendar);
    for (int r = 2 * nameIndex; r <= 2 * nameIndex + 1; ++r) {
        QByteArray &row = planner.gridDataRows[r];
        for (int c = 0; c < row.size(); ++c) {
            if (keepBankHolidays && row.at(c) == CellCode::BankHoliday)
                continue;
            // c + 1 turns the 0-based column into the day position that the span uses.
            if (span.isUnavailable(c + 1))
                row[c] = CellCode::NotAvailable;
        }
    }
}

QString CellDateDescription(const WeekCalendar &calendar, int row, int column)
{
    if (column < 0)
        return {};
    // column % 5 gives the weekday 0..4 within its week, and DayName takes it 1-based.
    const int weekday = column % 5;
    return DayName(weekday + 1) + (row % 2 == 0 ? QStringLiteral(" am, ") : QStringLiteral(" pm, "))
        + FormatWeekDate(calendar.dateOfColumn(column));
}

QStringList CollectImportantDates(const Planner &planner, const WeekCalendar &calendar,
                                  const QDate &today)
{
    QStringList lines;
    if (planner.nameCount() == 0 || !today.isValid())
        return lines;
    const QList<Candidate> candidates = Candidates(planner, calendar, today);

    for (const NameLine &line : planner.nameLines) {
        const QString name = line.name.trimmed();

        const QDate started = ParseNameLineDate(line.workStartDate);
        if (const Candidate *c = MatchingCandidate(candidates, started)) {
            // Years of service are counted by calendar year against the candidate's day. A start
            // in the same year is announced as a first day, and a start in a later year announces
            // nothing.
            const int years = c->day.year() - started.year();
            if (years == 0)
                lines.append(name + QStringLiteral(" starts work here") + c->ending);
            else if (years > 0)
                lines.append(name + QStringLiteral(" has worked for this company for ")
                             + QString::number(years) + QStringLiteral(" years") + c->ending);
        }

        const QDate finishes = ParseNameLineDate(line.workFinishDate);
        // A finish is announced only in its own year, unlike the yearly anniversaries.
        if (const Candidate *c = MatchingCandidate(candidates, finishes); c && c->day.year() == finishes.year())
            lines.append(name + QStringLiteral(" finishes work here") + c->ending);

        // A birthday matches in any year, and no age is counted.
        if (const Candidate *c = MatchingCandidate(candidates, ParseNameLineDate(line.birthDate)))
            lines.append(name + QStringLiteral(", happy birthday") + c->ending);
    }
    return lines;
}

void CollectImportantDates(Context &context)
{
    context.state.importantDates =
        CollectImportantDates(context.planner, context.state.calendar, context.clock.today());
}

void ShowImportantDates(QStringList &importantDates, Messenger &messenger)
{
    if (importantDates.isEmpty())
        return;
    MessageBoxText box;
    box.number = 0;
    box.title = QStringLiteral("Yearwall (Important dates)");
    // Each announcement is set apart by an empty line.
    box.text = importantDates.join(QStringLiteral("\r\n\r\n"));
    box.buttons = MessageButtons::OK;
    box.icon = MessageIcon::None;
    box.beep = false;
    messenger.show(box);
    // Emptied so the same announcements are not shown twice.
    importantDates.clear();
}

void ShowImportantDates(Context &context)
{
    ShowImportantDates(context.state.importantDates, context.messenger);
}

} // namespace yw
