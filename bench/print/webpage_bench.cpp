// The wall chart as a web page: 500 lines over 26 weeks, a busy chart (a
// fifth of the half-days marked, bank holidays, notes), and every cell marked.

#include "benchapp.h"
#include "wallchart.h"
#include "webpage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace yw;

namespace {

void BM_WebPage(benchmark::State &state)
{
    EnsureBenchApp();
    const BenchWallChart chart(int(state.range(0)));
    WebPageOptions options;
    options.weeks = 26;
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray page = WebPage(chart.planner, chart.calendar, options, QDateTime(QDate(2024, 1, 3), QTime(9, 0)));
        bytes = page.size();
        benchmark::DoNotOptimize(page.constData());
    }
    state.counters["page_bytes"] = double(bytes);
}
BENCHMARK(BM_WebPage)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
