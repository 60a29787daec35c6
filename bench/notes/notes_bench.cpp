// The window-free work behind the labels, meetings and notes windows on a
// big planner (500 lines × 150 weeks, 1000 notes).

#include "bigplanner.h"
#include "meetinglist.h"
#include "notesession.h"
#include "scriptedmessenger.h"

#include <benchmark/benchmark.h>

using namespace yw;

namespace {

// OK of the meetings list after removing meeting "c", used in 10 000 cells:
// the used-letter search, message 12 answered Yes, the clean-up and the new list.
void BM_RemoveMeetingUsedIn10000Cells(benchmark::State &state)
{
    const Planner original = bench::BigPlanner();
    MeetingRows rows;
    rows.load(original.meetings);
    rows.clearRow(1);
    for (auto _ : state) {
        state.PauseTiming();
        Planner planner = original;
        for (QByteArray &row : planner.gridDataRows)
            row.detach();
        ScriptedMessenger messenger({AnswerYes});
        state.ResumeTiming();
        const bool done = ConfirmMeetings(planner, messenger, rows);
        benchmark::DoNotOptimize(done);
        if (!done || messenger.shown.size() != 2 || planner.notes.size() != 1000)
            state.SkipWithError("clean-up did not run as expected");
    }
}
BENCHMARK(BM_RemoveMeetingUsedIn10000Cells)->Unit(benchmark::kMillisecond);

// One note put at its sorted place among 1000 (and taken out again, so the
// list stays the same size: the time is an upper bound for the insertion).
void BM_InsertNoteInSortedOrder(benchmark::State &state)
{
    Planner planner = bench::BigPlanner();
    int i = 0;
    for (auto _ : state) {
        const Note note{(i * 17) % 1000, (i * 29) % 750, QStringLiteral("new")};
        const qsizetype at = InsertNote(planner, note);
        planner.notes.removeAt(at);
        ++i;
    }
}
BENCHMARK(BM_InsertNoteInSortedOrder)->Unit(benchmark::kMicrosecond);

// One step of the reading pass, saving an edit of the shown note first.
void BM_StepThroughNotesSavingEdits(benchmark::State &state)
{
    Planner planner = bench::BigPlanner();
    NoteSession session(planner);
    session.openReading();
    int delta = +1;
    for (auto _ : state) {
        if (session.number() + delta < 1 || session.number() + delta > session.count())
            delta = -delta;
        session.step(delta, QStringLiteral("edited"), true);
    }
}
BENCHMARK(BM_StepThroughNotesSavingEdits)->Unit(benchmark::kMicrosecond);

} // namespace
