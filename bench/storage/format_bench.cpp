// Reading and writing a large planner: 500 name lines over 150 weeks.

#include "plannerfile.h"

#include <benchmark/benchmark.h>

using namespace yw;

namespace {

constexpr int Names = 500;
constexpr int Weeks = 150;

Planner largePlanner()
{
    Planner p;
    p.name1 = QStringLiteral("Head office");
    p.name2 = QStringLiteral("All departments");
    p.startDate = QStringLiteral("20220103");
    p.weekCount = Weeks;
    p.colouredLabels = QStringList(10, UnusedLabel());
    for (int m = 0; m < Planner::MaxMeetings; ++m)
        p.meetings.append({char('a' + m), QStringLiteral("Meeting %1").arg(m)});
    const QByteArray codes = " -*ABCDEFGHIJKLMNO0123456789abcdefghij";
    QRandomGenerator random(1);
    for (int n = 0; n < Names; ++n) {
        p.nameLines.append(NameLine::make(QStringLiteral("Department %1").arg(n / 25),
                                          QStringLiteral("Employee number %1").arg(n), QStringLiteral("EN%1").arg(n),
                                          QString::number(1 + n % 5), QStringLiteral("04/01/2021"), QString(),
                                          QStringLiteral("12/05/1980")));
        for (int half = 0; half < 2; ++half) {
            QByteArray row(5 * Weeks, ' ');
            for (char &c : row)
                if (random.bounded(4) == 0)
                    c = codes[random.bounded(int(codes.size()))];
            p.gridDataRows.append(row);
        }
    }
    for (int column = 0; column < 5 * Weeks; column += 3)
        p.notes.append({(column * 7) % (2 * Names), column, QStringLiteral("Note on column %1\r\nsecond line").arg(column)});
    return p;
}

const Planner &planner()
{
    static const Planner p = largePlanner();
    return p;
}

const QByteArray &file()
{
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
    state.SetBytesProcessed(state.iterations() * file().size());
}
BENCHMARK(BM_WritePlanner)->Unit(benchmark::kMillisecond);

} // namespace
