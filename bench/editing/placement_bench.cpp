// Placement and undo over a small selection and over a whole large planner
// (500 names, 150 weeks: 1000 rows of 750 cells), and a booking repeated.

#include "placement.h"
#include "repeat.h"
#include "undobuffer.h"

#include <benchmark/benchmark.h>

using namespace yw;

namespace {

Planner LargePlanner(int names, int weeks)
{
    Planner p;
    p.startDate = QStringLiteral("19990104");
    p.weekCount = weeks;
    p.nameLines = QList<NameLine>(names);
    p.gridDataRows = QList<QByteArray>(2 * names, QByteArray(5 * weeks, CellCode::Empty));
    // Some protected cells, as a real planner has.
    for (int r = 0; r < p.gridDataRows.size(); r += 7)
        p.gridDataRows[r].fill(CellCode::NotAvailable, 40);
    return p;
}

void placeAlternately(benchmark::State &state, const GridSelection &selection)
{
    Planner planner = LargePlanner(500, 150);
    UndoBuffer undo;
    int p = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ApplySymbol(planner, undo, selection, p));
        p = p == 1 ? 2 : 1;   // every run changes every unprotected cell
    }
}

void BM_ApplySymbolSmallSelection(benchmark::State &state)
{
    placeAlternately(state, {100, 300, 109, 319});
}
BENCHMARK(BM_ApplySymbolSmallSelection)->Unit(benchmark::kMicrosecond);

void BM_ApplySymbolWholePlanner(benchmark::State &state)
{
    placeAlternately(state, {999, 749, 0, 0});
}
BENCHMARK(BM_ApplySymbolWholePlanner)->Unit(benchmark::kMillisecond);

void BM_UndoWholePlanner(benchmark::State &state)
{
    Planner planner = LargePlanner(500, 150);
    UndoBuffer undo;
    const GridSelection all{0, 0, 999, 749};
    for (auto _ : state) {
        state.PauseTiming();
        ApplySymbol(planner, undo, all, 1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(ApplySymbol(planner, undo, all, Placement::undo(0)));
    }
}
BENCHMARK(BM_UndoWholePlanner)->Unit(benchmark::kMillisecond);

// A weekly team meeting: eleven people's Tuesday (both halves) copied to
// every week of a year, as one undo step; undone between runs (untimed).
void BM_RepeatElevenPeopleFiftyTwoWeeks(benchmark::State &state)
{
    Planner planner = LargePlanner(500, 150);
    UndoBuffer undo;
    const GridSelection tuesday{20, 51, 41, 51};   // lines 11..21, week 10's Tuesday
    ApplySymbol(planner, undo, tuesday, Placement::firstMeeting() - 1);   // the last label
    for (auto _ : state) {
        const RepeatResult result = RepeatSelection(planner, undo, tuesday, 1, 51 + 5 * 51);
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        undo.Undo(planner);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RepeatElevenPeopleFiftyTwoWeeks)->Unit(benchmark::kMillisecond);

} // namespace
