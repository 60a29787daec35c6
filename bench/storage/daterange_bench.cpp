// Changing the span of a large planner: 500 name lines over 150 weeks with
// 1000 notes, 20 weeks dropped at the start and 10 added at the end, with the
// write to the temporary copy and the read back.

#include "calendar.h"
#include "context.h"
#include "daterange.h"
#include "fixedclock.h"
#include "scriptedfilechooser.h"
#include "scriptedmessenger.h"
#include "storagesession.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace yw;

namespace {

constexpr int Names = 500;
constexpr int Weeks = 150;

Planner largePlanner()
{
    Planner p;
    p.name1 = QStringLiteral("Head office");
    p.startDate = QStringLiteral("20220103");
    p.weekCount = Weeks;
    ResetLabelDescriptions(p);
    QRandomGenerator random(2);
    const QByteArray codes = " ABCDEFGHIJKLMNO0123456789";
    for (int n = 0; n < Names; ++n) {
        p.nameLines.append(NameLine::make(QStringLiteral("Department %1").arg(n / 25),
                                          QStringLiteral("Employee number %1").arg(n), QStringLiteral("EN%1").arg(n),
                                          QStringLiteral("1"), n % 7 ? QString() : QStringLiteral("04/01/2023"),
                                          n % 11 ? QString() : QStringLiteral("30/06/2024")));
        for (int half = 0; half < 2; ++half) {
            QByteArray row(5 * Weeks, ' ');
            for (char &c : row)
                if (random.bounded(4) == 0)
                    c = codes[random.bounded(int(codes.size()))];
            p.gridDataRows.append(row);
        }
    }
    // 1000 notes, on distinct cells, in column then row order.
    for (int i = 0; i < 1000; ++i)
        p.notes.append({(i * 37) % (2 * Names), (i * 3) % (5 * Weeks) , QStringLiteral("Note %1\r\nsecond line").arg(i)});
    std::sort(p.notes.begin(), p.notes.end(), [](const Note &a, const Note &b) {
        return a.column != b.column ? a.column < b.column : a.row < b.row;
    });
    p.notes.erase(std::unique(p.notes.begin(), p.notes.end(),
                              [](const Note &a, const Note &b) { return a.row == b.row && a.column == b.column; }),
                  p.notes.end());
    return p;
}

void BM_ApplyDateRange(benchmark::State &state)
{
    QTemporaryDir root;
    qputenv("TMPDIR", QFile::encodeName(root.path()));
    const AppPaths paths = AppPaths::standard(root.path());
    const Planner original = largePlanner();
    Planner planner;
    RunState run;
    ScriptedMessenger messenger;
    FixedClock clock(QDate(2024, 11, 13));
    ScriptedFileChooser chooser;
    Context context{planner, run, messenger, clock, chooser, paths};
    StorageSession session(context);
    DateRangeRequest request;
    request.weeksRemovedAtStart = 20;
    request.newWeekCount = Weeks - 20 + 10;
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
