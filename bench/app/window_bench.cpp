// The main window on a big planner (500 name lines over 150 weeks), offscreen:
// opening it into the window, repainting a full-screen view, one scroll step.

#include "chartcommands.h"
#include "clsini.h"
#include "fixedclock.h"
#include "frmyearwall.h"
#include "gridcontrol.h"
#include "namelines.h"
#include "plannerfile.h"
#include "placement.h"
#include "plannerview.h"
#include "scriptedfilechooser.h"
#include "scriptedmessenger.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace yw;

namespace {

QApplication &App()
{
    static int argc = 1;
    static char name[] = "window_bench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

// A private world with a settings file and a big planner.
struct World {
    QTemporaryDir root;
    AppPaths paths;
    QString planner;
    ScriptedMessenger messenger;
    ScriptedFileChooser chooser;
    FixedClock clock{QDate(2024, 3, 13)};

    World()
    {
        App();
        for (const char *sub : {"config", "data", "tmp", "program"})
            QDir(root.path()).mkpath(QString::fromLatin1(sub));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.path() + QStringLiteral("/config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.path() + QStringLiteral("/data")));
        qputenv("TMPDIR", QFile::encodeName(root.path() + QStringLiteral("/tmp")));
        paths = AppPaths::standard(root.path() + QStringLiteral("/program"));
        clsINI(paths).CreateINIFile();

        static const char codes[] = "ABCDEFGHIJKLMNO  -*0123456789a=    ";
        Planner p;
        p.name1 = QStringLiteral("Benchmark");
        p.startDate = QStringLiteral("20240101");
        p.weekCount = 150;
        ResetLabelDescriptions(p);
        p.meetings = {{'a', QStringLiteral("Board")}};
        for (int i = 0; i < 500; ++i)
            p.nameLines << NameLine::make(QStringLiteral("Group %1").arg(i / 25), QStringLiteral("Person %1").arg(i),
                                          QStringLiteral("P%1").arg(i), QStringLiteral("1"));
        for (int r = 0; r < 1000; ++r) {
            QByteArray row(p.columnCount(), ' ');
            for (int c = 0; c < row.size(); ++c)
                row[c] = codes[(r * 7 + c * 3) % (sizeof(codes) - 1)];
            p.gridDataRows.append(row);
        }
        for (int i = 0; i < 300; ++i)
            p.notes.append({(i * 13) % 1000, i * 2, QStringLiteral("note")});
        planner = root.path() + QStringLiteral("/big.yrw");
        QRandomGenerator random(1);
        QFile file(planner);
        file.open(QIODevice::WriteOnly);
        file.write(WritePlanner(p, random));
    }

    std::unique_ptr<frmYearwall> open()
    {
        auto window = std::make_unique<frmYearwall>(paths, &messenger, &chooser, &clock);
        window->Load(planner);
        return window;
    }
};

World &TheWorld()
{
    static World world;
    return world;
}

// Read, build the grids, draw every cell and paint the first view.
void BM_OpenPlannerIntoWindow(benchmark::State &state)
{
    World &world = TheWorld();
    for (auto _ : state) {
        auto window = world.open();
        QCoreApplication::processEvents();
        window->view()->Grid->viewport()->repaint();
        state.PauseTiming();
        window->close();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenPlannerIntoWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

// Sizes the window so the cell grid shows at least 1920 × 1080 pixels of cells.
std::unique_ptr<frmYearwall> FullScreenWindow()
{
    auto window = TheWorld().open();
    window->showNormal();
    window->setGeometry(0, 0, 1920 + 200, 1080 + 160);
    QWidget *viewport = window->view()->Grid->viewport();
    // Let the window be mapped and laid out, so repaints really paint.
    for (int i = 0; i < 20 && !viewport->testAttribute(Qt::WA_Mapped); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    return window;
}

void BM_RepaintFullView(benchmark::State &state)
{
    auto window = FullScreenWindow();
    QWidget *viewport = window->view()->Grid->viewport();
    for (auto _ : state)
        viewport->repaint();
    state.counters["cells"] = double(viewport->width() / 20) * (viewport->height() / 12);
    state.counters["width"] = viewport->width();
    state.counters["height"] = viewport->height();
}
BENCHMARK(BM_RepaintFullView)->Unit(benchmark::kMillisecond);

// The whole wall chart (weeks, days, names and cells) and the status bar
// repainted, with the days under the weeks off (0) and on (1).
void BM_RepaintWholeChart(benchmark::State &state)
{
    auto window = FullScreenWindow();
    PlannerView *view = window->view();
    view->setShowDays(state.range(0) != 0);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        for (GridControl *grid : {view->GridTop, view->GridDays, view->GridSide, view->Grid})
            grid->viewport()->repaint();
        window->statusBar()->repaint();
    }
    state.counters["days"] = view->GridDays->isVisible() ? 1 : 0;
}
BENCHMARK(BM_RepaintWholeChart)->Arg(0)->Arg(1)->ArgName("days")->Unit(benchmark::kMillisecond);

// A selection made with the keyboard (Ctrl+Shift+Right): the selection, the
// view kept in step, the status text naming it, and the repaint.
void BM_KeyboardSelectionNamed(benchmark::State &state)
{
    auto window = FullScreenWindow();
    PlannerView *view = window->view();
    view->setSelection({40, view->Grid->leftCol(), 40, view->Grid->leftCol()});
    bool right = true;
    for (auto _ : state) {
        view->moveCursor(right ? CursorStep::Right : CursorStep::Left, true);
        view->Grid->viewport()->repaint();
        window->statusBar()->repaint();
        right = !right;
    }
}
BENCHMARK(BM_KeyboardSelectionNamed)->Unit(benchmark::kMillisecond);

// Symbols, Repeat over eleven people's Tuesday for a year, as the window does
// it (undo entry, save mark, status text) with the repaint of the view.
void BM_RepeatElevenPeopleFiftyTwoWeeksInWindow(benchmark::State &state)
{
    auto window = FullScreenWindow();
    PlannerView *view = window->view();
    const int tuesday = view->Grid->leftCol() + 1;
    view->setSelection({20, tuesday, 41, tuesday});
    window->ApplySymbol(Placement::firstMeeting() - 1);
    for (auto _ : state) {
        ChartCommands(*window).RepeatBooking(1, tuesday + 5 * 51);
        view->Grid->viewport()->repaint();
        state.PauseTiming();
        window->ApplySymbol(Placement::undo(int(window->planner().meetings.size())));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RepeatElevenPeopleFiftyTwoWeeksInWindow)->Unit(benchmark::kMillisecond);

// One week to the right or back: the synchronisation of the three grids and
// the repaint of the view.
void BM_ScrollStep(benchmark::State &state)
{
    auto window = FullScreenWindow();
    PlannerView *view = window->view();
    bool forward = true;
    for (auto _ : state) {
        view->Grid->setLeftCol(view->Grid->leftCol() + (forward ? 5 : -5));
        view->Grid->viewport()->repaint();
        view->GridTop->viewport()->repaint();
        view->GridSide->viewport()->repaint();
        forward = !forward;
    }
}
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMillisecond);

// The wall chart after a name line was added after line 1, deleted again, or
// moved from the top to the bottom: the grids follow and repaint (the
// planner's own change is left out of the timing).
void RepaintGrids(PlannerView *view)
{
    view->Grid->viewport()->repaint();
    view->GridTop->viewport()->repaint();
    view->GridSide->viewport()->repaint();
}

// A line added after line 1 and deleted again; only the grids' part of the
// step named by `timeAdd` is timed.
void AddAndDeleteLine(benchmark::State &state, bool timeAdd)
{
    auto window = FullScreenWindow();
    PlannerView *view = window->view();
    Planner &planner = window->planner();
    const NameLine line = NameLine::make(QStringLiteral("Group 0"), QStringLiteral("New"), QStringLiteral("N"),
                                         QStringLiteral("1"));
    for (auto _ : state) {
        state.PauseTiming();
        InsertNameLine(planner, 1, line);
        if (timeAdd)
            state.ResumeTiming();
        view->nameLineInserted(1);
        RepaintGrids(view);
        if (timeAdd)
            state.PauseTiming();
        DeleteNameLine(planner, 1);
        if (!timeAdd)
            state.ResumeTiming();
        view->nameLineRemoved(1);
        RepaintGrids(view);
        if (timeAdd)
            state.ResumeTiming();
    }
}

void BM_GridsAfterNameLineAdded(benchmark::State &state)
{
    AddAndDeleteLine(state, true);
}
BENCHMARK(BM_GridsAfterNameLineAdded)->Unit(benchmark::kMillisecond);

void BM_GridsAfterNameLineDeleted(benchmark::State &state)
{
    AddAndDeleteLine(state, false);
}
BENCHMARK(BM_GridsAfterNameLineDeleted)->Unit(benchmark::kMillisecond);

void BM_GridsAfterLine1MovedToLine500(benchmark::State &state)
{
    auto window = FullScreenWindow();
    PlannerView *view = window->view();
    Planner &planner = window->planner();
    bool down = true;
    for (auto _ : state) {
        state.PauseTiming();
        down ? MoveNameLine(planner, 0, 499) : MoveNameLine(planner, 499, 0);
        state.ResumeTiming();
        view->nameLineMoved(down ? 499 : 0);
        RepaintGrids(view);
        down = !down;
    }
}
BENCHMARK(BM_GridsAfterLine1MovedToLine500)->Unit(benchmark::kMillisecond);

} // namespace
