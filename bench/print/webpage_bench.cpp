// The wall chart as a web page: 500 lines over 26 weeks, a busy chart (a
// fifth of the half-days marked, bank holidays, notes), and every cell marked.

#include "benchapp.h"
#include "calendar.h"
#include "scriptedmessenger.h"
#include "webpage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace yw;

namespace {

struct WallChart {
    Planner planner;
    WeekCalendar calendar;
    explicit WallChart(int filled)
    {
        planner.name1 = QStringLiteral("Benchmark");
        planner.startDate = QStringLiteral("20240101");
        planner.weekCount = 26;
        ResetLabelDescriptions(planner);
        planner.colouredLabels[1] = QStringLiteral("Working from home");
        for (int i = 0; i < 5; ++i)
            planner.meetings.append({char('a' + i), QStringLiteral("Meeting %1").arg(i + 1)});
        const QByteArray codes = "ABCDEFGHIJKLMNO0123456789abcde=-";
        for (int i = 0; i < 500; ++i) {
            planner.nameLines.append(NameLine::make(QStringLiteral("Group %1").arg(i / 50),
                                                    QStringLiteral("Person %1").arg(i), QStringLiteral("P%1").arg(i),
                                                    QString(QChar('1' + i % 5))));
            for (int h = 0; h < 2; ++h) {
                QByteArray row(planner.columnCount(), ' ');
                for (int c = 0; c < row.size(); ++c)
                    if ((i * 13 + c * 7) % 100 < filled)
                        row[c] = codes.at((i * 7 + c * 3 + h) % codes.size());
                // Two bank holidays on every line.
                row[2] = row[61] = CellCode::BankHoliday;
                planner.gridDataRows.append(row);
            }
            if (i % 5 == 0)
                planner.notes.append({2 * i, (i * 3) % planner.columnCount(), QStringLiteral("Back at 2pm & then home")});
        }
        ScriptedMessenger quiet;
        BuildWeekCalendar(planner, calendar, QDate(2024, 1, 3), quiet);
    }
};

void BM_WebPage(benchmark::State &state)
{
    EnsureBenchApp();
    const WallChart chart(int(state.range(0)));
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
