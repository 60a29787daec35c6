// The note window reading through 1000 notes of a big planner, offscreen:
// one spinner step puts the next note, its cell, symbol and number on show.

#include "bigplanner.h"
#include "context.h"
#include "fixedclock.h"
#include "frminfo.h"
#include "pictures.h"
#include "scriptedfilechooser.h"
#include "scriptedmessenger.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

using namespace yw;

namespace {

// Creates the application once, with the offscreen platform set before construction; the pointer
// is never deleted, so it lasts the whole process.
QApplication &App()
{
    static int argc = 1;
    static char name[] = "note_window_bench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

// Runs the note window over a fresh big planner; with edit set, each step first replaces the shown
// note's text, so the step has an edit to handle.
void StepThroughNotes(benchmark::State &state, bool edit)
{
    App();
    Planner planner = bench::BigPlanner();
    RunState run;
    run.calendar.plannerStart = QDate(2024, 1, 1);
    run.calendar.weekCount = planner.weekCount;
    run.updateable = true;
    run.dialogMode = QStringLiteral("R");
    ScriptedMessenger messenger;
    ScriptedFileChooser chooser;
    FixedClock clock{QDate(2024, 3, 13)};
    const AppPaths paths;
    Context context{planner, run, messenger, clock, chooser, paths};
    PictureStore pictures;
    frmInfo window(context, pictures, -1, -1, false);
    window.show();
    // Lets the shown window settle before the first timed step.
    QCoreApplication::processEvents();
    int delta = +1;
    for (auto _ : state) {
        const int number = window.session().number();
        // Bounces between the first and last note: when number equals count and delta is +1, the
        // next step would pass the end, so delta turns to -1.
        if (number + delta < 1 || number + delta > window.session().count())
            delta = -delta;
        if (edit)
            window.txtInfo->setPlainText(QStringLiteral("Edited note %1").arg(number));
        window.step(delta);
        window.lblDesc->repaint();
    }
    // Any message the messenger showed during the runs marks the benchmark as failed.
    if (!messenger.shown.isEmpty())
        state.SkipWithError("a message was shown");
}

void BM_NoteWindowStep(benchmark::State &state)
{
    StepThroughNotes(state, false);
}
BENCHMARK(BM_NoteWindowStep)->Unit(benchmark::kMicrosecond);

void BM_NoteWindowStepSavingAnEdit(benchmark::State &state)
{
    StepThroughNotes(state, true);
}
BENCHMARK(BM_NoteWindowStepSavingAnEdit)->Unit(benchmark::kMicrosecond);

} // namespace
