// Name lines on a large planner (500 names, 150 weeks, 1000 notes): adding one
// after line 1 with its bank holidays and working days, deleting it, and
// moving line 1 to the end.

#include "availability.h"
#include "namelines.h"
#include "planner.h"
#include "weekcalendar.h"

#include <benchmark/benchmark.h>

using namespace yw;

namespace {

Planner TeamPlanner()
{
    Planner p;
    p.startDate = QStringLiteral("20240101");
    p.weekCount = 150;
    for (int i = 0; i < 500; ++i)
        p.nameLines << NameLine::make(QStringLiteral("Group %1").arg(i / 25), QStringLiteral("Person %1").arg(i),
                                      QStringLiteral("P%1").arg(i), QStringLiteral("1"));
    p.gridDataRows = QList<QByteArray>(1000, QByteArray(p.columnCount(), CellCode::Empty));
    for (int c = 0; c < p.columnCount(); c += 37)   // bank holidays
        for (QByteArray &row : p.gridDataRows)
            row[c] = CellCode::BankHoliday;
    for (int i = 0; i < 1000; ++i)   // ordered by column, then row
        p.notes.append({(i * 13) % 1000, i * p.columnCount() / 1000, QStringLiteral("note")});
    return p;
}

WeekCalendar CalendarOf(const Planner &p)
{
    WeekCalendar c;
    c.plannerStart = QDate(2024, 1, 1);
    c.weekCount = p.weekCount;
    return c;
}

// A new starter who leaves again: days before and after are marked.
NameLine Starter()
{
    return NameLine::make(QStringLiteral("Group 0"), QStringLiteral("New Starter"), QStringLiteral("NS"),
                          QStringLiteral("1"), QStringLiteral("01/07/2024"), QStringLiteral("30/06/2026"));
}

void BM_InsertNameLineAfterLine1(benchmark::State &state)
{
    Planner p = TeamPlanner();
    const WeekCalendar calendar = CalendarOf(p);
    const NameLine line = Starter();
    for (auto _ : state) {
        const int at = InsertNameLine(p, 1, line);
        benchmark::DoNotOptimize(MarkAvailability(p, at, calendar));
        state.PauseTiming();
        DeleteNameLine(p, at);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertNameLineAfterLine1)->Unit(benchmark::kMicrosecond);

void BM_DeleteNameLine(benchmark::State &state)
{
    Planner p = TeamPlanner();
    const NameLine line = Starter();
    for (auto _ : state) {
        state.PauseTiming();
        InsertNameLine(p, 1, line);
        state.ResumeTiming();
        benchmark::DoNotOptimize(DeleteNameLine(p, 1));
    }
}
BENCHMARK(BM_DeleteNameLine)->Unit(benchmark::kMicrosecond);

void BM_MoveLine1ToLine500(benchmark::State &state)
{
    Planner p = TeamPlanner();
    bool down = true;
    for (auto _ : state) {
        // Every run moves a line the whole length of the list, down and back up.
        benchmark::DoNotOptimize(down ? MoveNameLine(p, 0, 499) : MoveNameLine(p, 499, 0));
        down = !down;
    }
}
BENCHMARK(BM_MoveLine1ToLine500)->Unit(benchmark::kMicrosecond);

} // namespace
