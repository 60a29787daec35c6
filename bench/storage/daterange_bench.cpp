// Changing the span of a large planner: 500 name lines over 150 weeks with
// 1000 notes, 20 weeks dropped at the start and 10 added at the end, with the
// write to the temporary copy and the read back.

#include "calendar.h"
#include "context.h"
#include "daterange.h"
#include "fixedclock.h"
#include "largeplanner.h"
#include "scriptedfilechooser.h"
#include "scriptedmessenger.h"
#include "storagesession.h"

#include <QTemporaryDir>

#include <algorithm>

#include <benchmark/benchmark.h>

using namespace yw;

namespace {

// The large planner with 1000 notes on distinct cells, in column then row
// order, and some people starting or leaving inside its span.
Planner largePlannerWithNotes()
{
    using namespace yw::bench;
    Planner p = largePlanner();
    for (int n = 0; n < Names; n += 7)
        p.nameLines[n].workStartDate = NameLine::fit(QStringLiteral("04/01/2023"), NameLine::DateWidth);
    for (int n = 0; n < Names; n += 11)
        p.nameLines[n].workFinishDate = NameLine::fit(QStringLiteral("30/06/2024"), NameLine::DateWidth);
    p.notes.clear();
    for (int i = 0; i < 1000; ++i)
        p.notes.append({(i * 37) % (2 * Names), (i * 3) % (5 * Weeks), QStringLiteral("Note %1\r\nsecond line").arg(i)});
    std::sort(p.notes.begin(), p.notes.end(), [](const Note &a, const Note &b) {
        return a.column != b.column ? a.column < b.column : a.row < b.row;
    });
    return p;
}

void BM_ApplyDateRange(benchmark::State &state)
{
    QTemporaryDir root;
    qputenv("TMPDIR", QFile::encodeName(root.path()));
    const AppPaths paths = AppPaths::standard(root.path());
    const Planner original = largePlannerWithNotes();
    Planner planner;
    RunState run;
    ScriptedMessenger messenger;
    FixedClock clock(QDate(2024, 11, 13));
    ScriptedFileChooser chooser;
    Context context{planner, run, messenger, clock, chooser, paths};
    StorageSession session(context);
    DateRangeRequest request;
    request.weeksRemovedAtStart = 20;
    request.newWeekCount = bench::Weeks - 20 + 10;
    request.newStartDate = QDate(2022, 1, 3).addDays(7 * 20).toString(QStringLiteral("yyyyMMdd"));
    for (auto _ : state) {
        state.PauseTiming();
        planner = original;
        BuildWeekCalendar(context);
        state.ResumeTiming();
        if (ApplyDateRange(session, request) != DateRangeResult::Applied)
            state.SkipWithError("the date range was not applied");
    }
    state.counters["notes"] = double(original.notes.size());
}
BENCHMARK(BM_ApplyDateRange)->Unit(benchmark::kMillisecond);

} // namespace
