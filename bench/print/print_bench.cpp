// The planner printout: a 500-line planner printed to PDF in-process, and one
// preview page drawn.

#include "benchapp.h"
#include "calendar.h"
#include "clsini.h"
#include "clsprint.h"
#include "paintertarget.h"
#include "plannerfile.h"
#include "scriptedmessenger.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>
#include <sys/resource.h>
#include <benchmark/benchmark.h>
#include <tuple>

using namespace yw;

namespace {

// An A4 PDF written to memory, as the export command writes it.
struct PdfInMemory {
    QBuffer buffer;
    QPdfWriter writer{&buffer};
    // The paper is set before the target takes the writer.
    bool a4 = buffer.open(QIODevice::WriteOnly) && writer.setPageSize(QPageSize(QPageSize::A4));
    PagedTarget target{writer};
};

struct Quiet final : PrintProgress {
    void showProgress(int) override {}
    bool cancelRequested() override { return false; }
};

// 500 people in groups of 50 over 8 weeks (or as given); `filled` per cent
// of the cells hold a symbol, label, meeting, bank holiday or "-" in turn,
// the rest are blank.
struct BigPlanner {
    Planner planner;
    WeekCalendar calendar;
    explicit BigPlanner(int filled = 100, int people = 500, int weeks = 8)
    {
        planner.name1 = QStringLiteral("Benchmark");
        planner.startDate = QStringLiteral("20240101");
        planner.weekCount = weeks;
        ResetLabelDescriptions(planner);
        for (int i = 0; i < 5; ++i)
            planner.meetings.append({char('a' + i), QStringLiteral("Meeting %1").arg(i + 1)});
        const QByteArray codes = "ABCDEFGHIJKLMNO0123456789abcde=*- ";
        for (int i = 0; i < people; ++i) {
            planner.nameLines.append(NameLine::make(QStringLiteral("Group %1").arg(i / 50),
                                                    QStringLiteral("Person %1").arg(i), QStringLiteral("P%1").arg(i),
                                                    QString(QChar('1' + i % 5))));
            for (int h = 0; h < 2; ++h) {
                QByteArray row(planner.columnCount(), ' ');
                for (int c = 0; c < row.size(); ++c)
                    if ((i * 13 + c * 7) % 100 < filled)
                        row[c] = codes.at((i * 7 + c * 3 + h) % codes.size());
                planner.gridDataRows.append(row);
            }
        }
        ScriptedMessenger quiet;
        BuildWeekCalendar(planner, calendar, QDate(2024, 1, 3), quiet);
    }

    clsPrint job()
    {
        clsPrint print({planner, calendar, 0, QStringLiteral("Yearwall - 1 Jan 2024"), QDateTime::currentDateTime()});
        print.PrintAction = QStringLiteral("12345");
        print.PrintWeeks = 4;
        print.PrintLines = 25;
        print.PrintGroupInit(10);
        for (int g = 0; g < 10; ++g)
            print.setPrintGroup(g + 1, QStringLiteral("Group %1").arg(g));
        print.CalculateTotalPages();
        return print;
    }
};

void BM_PlannerToPdf(benchmark::State &state)
{
    EnsureBenchApp();
    BigPlanner big(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        PdfInMemory pdf;
        PagedTarget &target = pdf.target;
        clsPrint print = big.job();
        ScriptedMessenger messenger;
        Quiet progress;
        if (print.PrintPlanner(target, messenger, progress) != clsPrint::Result::Printed || print.PrintTotalPages() != 20)
            state.SkipWithError("printout failed");
        bytes = pdf.buffer.size();
    }
    state.counters["pdf_bytes"] = double(bytes);
}
// A busy wall chart (a third of the cells marked) and every cell marked.
BENCHMARK(BM_PlannerToPdf)->Arg(33)->Arg(100)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PreviewPage(benchmark::State &state)
{
    EnsureBenchApp();
    BigPlanner big;
    QBuffer nowhere;
    QPdfWriter paper(&nowhere);
    paper.setPageSize(QPageSize(QPageSize::A4));
    PagedTarget printer(paper, PagedTarget::StandIn);
    ImageTarget preview;
    int page = 1;
    for (auto _ : state) {
        clsPrint print = big.job();
        print.PreviewPage(printer, preview, page);
        page = page % 20 + 1;
        benchmark::DoNotOptimize(preview.image().constBits());
    }
}
BENCHMARK(BM_PreviewPage)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// 5 000 notes of about 1 000 characters on the big planner: words of 2 to 9
// letters, a typed line break now and then.
struct NotesPlanner : BigPlanner {
    NotesPlanner() : BigPlanner(33)
    {
        QRandomGenerator random(7);
        for (int i = 0; i < 5000; ++i) {
            QString text;
            while (text.size() < 1000) {
                const int length = 2 + int(random.bounded(8));
                for (int k = 0; k < length; ++k)
                    text += QChar('a' + int(random.bounded(26)));
                text += random.bounded(40) == 0 ? QStringLiteral("\r\n") : QStringLiteral(" ");
            }
            planner.notes.append({(i % 1000), i / 1000 * 5 + i % 5, text});
        }
        std::sort(planner.notes.begin(), planner.notes.end(), [](const Note &a, const Note &b) {
            return std::tie(a.column, a.row) < std::tie(b.column, b.row);
        });
    }
};

// The whole notes printout; and the time to the first page, from a run
// cancelled once its first page is done.
struct CancelAfterFirstPage final : PrintProgress {
    bool cancel;
    explicit CancelAfterFirstPage(bool cancelFirst) : cancel(cancelFirst) {}
    void showProgress(int) override {}
    bool cancelRequested() override { return cancel; }
};

void BM_NotesToPdf(benchmark::State &state)
{
    EnsureBenchApp();
    NotesPlanner big;
    const bool firstPageOnly = state.range(0) == 1;
    int pages = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        PdfInMemory pdf;
        PagedTarget &target = pdf.target;
        clsPrint print = big.job();
        ScriptedMessenger messenger;
        CancelAfterFirstPage progress(firstPageOnly);
        const clsPrint::Result result = print.PrintAllNotes(target, messenger, progress);
        if (result != (firstPageOnly ? clsPrint::Result::Cancelled : clsPrint::Result::Printed))
            state.SkipWithError("notes printout failed");
        pages = print.PrintTotalPages();
        bytes = pdf.buffer.size();
    }
    state.counters["pages"] = pages;
    state.counters["pdf_bytes"] = double(bytes);
}
// Arg 0: every page; Arg 1: the first page only.
BENCHMARK(BM_NotesToPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The whole headless command as a script runs it (the program beside this
// benchmark, a private settings folder with the settings a first start
// writes: colour, pictures, landscape), on `planner` with `options`.
void ExportProcess(benchmark::State &state, const Planner &plannerData, const QStringList &options)
{
    EnsureBenchApp();
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/yearwall");
    if (!QFileInfo::exists(program)) {
        state.SkipWithError("yearwall is not built beside the benchmark");
        return;
    }
    QTemporaryDir dir;
    const QString planner = dir.filePath(QStringLiteral("big.yrw"));
    QFile file(planner);
    QRandomGenerator random(1);
    if (!file.open(QIODevice::WriteOnly) || file.write(WritePlanner(plannerData, random)) < 0) {
        state.SkipWithError("cannot write the planner");
        return;
    }
    file.close();
    QDir(dir.path()).mkpath(QStringLiteral("config/yearwall"));
    QFile settings(dir.filePath(QStringLiteral("config/yearwall/YEARWALL.INI")));
    if (!settings.open(QIODevice::WriteOnly) || settings.write(clsINI::DefaultContent()) < 0) {
        state.SkipWithError("cannot write the settings");
        return;
    }
    settings.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    const QStringList args = QStringList{QStringLiteral("--export-pdf"), planner, dir.filePath(QStringLiteral("big.pdf"))}
                             + options;
    rusage before{};
    getrusage(RUSAGE_CHILDREN, &before);
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, args);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            state.SkipWithError("export failed");
    }
    // The commands' own processor time (the machine may be shared), and the
    // largest resident size any of them reached (run this benchmark alone:
    // a child counts the benchmark's own memory until it starts the program).
    rusage after{};
    getrusage(RUSAGE_CHILDREN, &after);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    const double cpu = ms(after.ru_utime) + ms(after.ru_stime) - ms(before.ru_utime) - ms(before.ru_stime);
    state.counters["command_cpu_ms"] = cpu / double(qMax<int64_t>(1, state.iterations()));
    state.counters["max_rss_MB"] = double(after.ru_maxrss) / 1024;
}

// The 500-line planner, a third of its cells marked, 4 weeks of 25 lines.
void BM_ExportPdfProcess(benchmark::State &state)
{
    ExportProcess(state, BigPlanner(33).planner,
                  {QStringLiteral("--from"), QStringLiteral("2024-01-01"), QStringLiteral("--weeks"), QStringLiteral("4"),
                   QStringLiteral("--lines"), QStringLiteral("25")});
}
BENCHMARK(BM_ExportPdfProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

// A whole year in one run: 30 people over 52 weeks, a third of the cells
// marked, as strips of 8 weeks (7 strips of one page each), with the key of
// symbols and the day letters; in-process, and as the command.
void BM_YearToPdf(benchmark::State &state)
{
    EnsureBenchApp();
    BigPlanner year(33, 30, 52);
    int pages = 0;
    for (auto _ : state) {
        PdfInMemory pdf;
        PagedTarget &target = pdf.target;
        clsPrint print = year.job();
        print.PrintWeeks = 8;
        print.PrintLines = 30;
        print.PrintFromWeek = 0;
        print.PrintToWeek = 51;
        print.PrintKeyOfSymbols = true;
        print.PrintDayLetters = true;
        print.CalculateTotalPages();
        ScriptedMessenger messenger;
        Quiet progress;
        if (print.PrintPlanner(target, messenger, progress) != clsPrint::Result::Printed)
            state.SkipWithError("printout failed");
        pages = print.PrintTotalPages();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_YearToPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_YearExportProcess(benchmark::State &state)
{
    ExportProcess(state, BigPlanner(33, 30, 52).planner,
                  {QStringLiteral("--from"), QStringLiteral("2024-01-01"), QStringLiteral("--to"),
                   QStringLiteral("2024-12-27"), QStringLiteral("--weeks"), QStringLiteral("8"), QStringLiteral("--lines"),
                   QStringLiteral("30"), QStringLiteral("--key-of-symbols"), QStringLiteral("--day-letters")});
}
BENCHMARK(BM_YearExportProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
