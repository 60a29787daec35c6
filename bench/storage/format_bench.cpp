// Reading and writing a large planner: 500 name lines over 150 weeks.

#include "largeplanner.h"
#include "plannerfile.h"

#include <benchmark/benchmark.h>

using namespace yw;

namespace {

using bench::largePlanner;

const Planner &planner()
{
    // Built once on the first call and kept for the process, so its random fill is never timed and
    // both benchmarks use the same planner.
    static const Planner p = largePlanner();
    return p;
}

const QByteArray &file()
{
    // The file is written once from seed 2 and then only read, so the read benchmark never times a
    // write.
    static const QByteArray bytes = [] {
        QRandomGenerator random(2);
        return WritePlanner(planner(), random);
    }();
    return bytes;
}

void BM_ReadPlanner(benchmark::State &state)
{
    const QByteArray &content = file();
    const QDate today(2024, 6, 3);
    for (auto _ : state) {
        Planner p;
        const int result = ReadCheckedPlanner(content, today, p);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(p);
    }
    // Throughput counts the whole file once for each iteration, one full read each.
    state.SetBytesProcessed(state.iterations() * content.size());
    state.counters["file_bytes"] = double(content.size());
}
BENCHMARK(BM_ReadPlanner)->Unit(benchmark::kMillisecond);

void BM_WritePlanner(benchmark::State &state)
{
    const Planner &p = planner();
    QRandomGenerator random(3);
    for (auto _ : state) {
        QByteArray bytes = WritePlanner(p, random);
        benchmark::DoNotOptimize(bytes);
    }
    // Throughput uses the size of the cached seed-2 file, not of the bytes each seed-3 write
    // produces.
    state.SetBytesProcessed(state.iterations() * file().size());
}
BENCHMARK(BM_WritePlanner)->Unit(benchmark::kMillisecond);

} // namespace
