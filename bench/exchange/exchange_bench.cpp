// Leave totals, CSV and iCalendar export of a large planner (500 names, 150
// weeks: 1000 rows of 750 cells) filled as a busy office fills one.

#include "calendarevents.h"
#include "csvexport.h"
#include "leavetotals.h"

#include <benchmark/benchmark.h>

using namespace yw;

namespace {

// Built once, on the first call, by the static's initialising lambda; the three benchmarks share
// this const planner, so building it is never timed.
const Planner &BusyPlanner()
{
    static const Planner planner = [] {
        Planner p;
        p.startDate = QStringLiteral("20250106");   // three years of weeks from Monday 6 January 2025
        p.weekCount = 150;
        ResetLabelDescriptions(p);
        p.colouredLabels[3] = QStringLiteral("Team day");
        p.meetings << Meeting{'a', QStringLiteral("Board meeting")};
        // Run n of line k takes codes[(k + n) % 8], so the codes rotate both down the lines and
        // along each line.
        const char codes[] = {'A', 'B', 'H', 'D', 'F', '3', 'a', 'C'};
        for (int k = 0; k < 500; ++k) {
            p.nameLines << NameLine::make(QStringLiteral("Group %1").arg(k / 25), QStringLiteral("Person %1").arg(k),
                                          QStringLiteral("P%1").arg(k), QStringLiteral("1"));
            QByteArray morning(p.columnCount(), ' '), afternoon(p.columnCount(), ' ');
            // A run of two to four days every three weeks, some starting on an afternoon.
            for (int start = (k * 7) % 15, n = 0; start < p.columnCount(); start += 15, ++n) {
                const char code = codes[(k + n) % 8];
                for (int c = start; c < std::min(start + 2 + n % 3, p.columnCount()); ++c)
                    morning[c] = afternoon[c] = code;
                if (n % 4 == 0)
                    morning[start] = ' ';
            }
            // Line k owns rows 2k (morning) and 2k + 1 (afternoon), which is why the note below
            // uses row 2 * k.
            p.gridDataRows << morning << afternoon;
            if (k % 2 == 0)
                p.notes << Note{2 * k, (k * 7) % 15 + 1, QStringLiteral("Back on Monday, call\r\nif needed")};
        }
        // Eight bank holidays a year.
        for (int c = 0; c < p.columnCount(); c += 47)
            for (QByteArray &row : p.gridDataRows)
                row[c] = CellCode::BankHoliday;
        return p;
    }();
    return planner;
}

void BM_LeaveTotalsOneYear(benchmark::State &state)
{
    const Planner &planner = BusyPlanner();
    // The same work each run; DoNotOptimize keeps the result from being dropped.
    for (auto _ : state)
        benchmark::DoNotOptimize(CountLeave(planner, 2026));
}

void BM_CsvExport(benchmark::State &state)
{
    const Planner &planner = BusyPlanner();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlannerDaysCsv(planner));
}

void BM_ICalendarExport(benchmark::State &state)
{
    const Planner &planner = BusyPlanner();
    // A fixed stamp keeps every run's output the same.
    const QDateTime stamp(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    qsizetype events = 0;
    for (auto _ : state) {
        QString problem;
        const QByteArray text = PlannerCalendar(planner, QStringLiteral("busy.yrw"), stamp, &problem);
        // Only the last run's count survives to be reported after the loop.
        events = text.count("BEGIN:VEVENT");
        benchmark::DoNotOptimize(text);
    }
    state.counters["events"] = double(events);
}

} // namespace

BENCHMARK(BM_LeaveTotalsOneYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ICalendarExport)->Unit(benchmark::kMillisecond);
