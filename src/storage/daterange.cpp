/*
 * Changes the planner's span of weeks. It supplies the choice dates, limits and summary text for
 * the date-range choices, and ApplyDateRange makes the change. ApplyDateRange optionally backs up
 * first, then works on a copy of the planner: it trims or pads the grid rows, marks
 * non-employment, moves or deletes notes in dropped weeks, validates the copy, writes it to the
 * temporary copy and reads it back. Only the read-back planner replaces the one in memory. The
 * pointer callback shows busy throughout, and each Question switches it back to normal for one
 * message.
 */
#include "daterange.h"

#include "calendar.h"
#include "fileaccess.h"
#include "plannercopy.h"
#include "plannerfile.h"
#include "plannervalidator.h"
#include "storagesession.h"
#include "tempcopy.h"
#include "writeproblem.h"

#include <algorithm>

namespace yw {

QDate StartChoiceDate(const QDate &plannerStart, int index)
{
    // Week index i starts 7 * i days after plannerStart. For example, index 3 is 21 days later.
    return plannerStart.addDays(7LL * index);
}

QDate FinishChoiceDate(const QDate &plannerStart, int index)
{
    // The finish choice for index i is 3 days before week i starts. When plannerStart is a Monday,
    // that is the Friday ending week i - 1.
    return StartChoiceDate(plannerStart, index).addDays(-3);
}

DateRangeLimits InitialDateRangeLimits(int currentWeekIndex)
{
    DateRangeLimits limits;
    // The start can only move when there are weeks before the current one to remove.
    limits.startShown = currentWeekIndex > 0;
    limits.startMax = std::max(0, currentWeekIndex);
    // The span reaches the week after the current one within 150 weeks.
    limits.startMin = std::max(0, currentWeekIndex + 1 - MaxDateRangeWeeks);
    LimitFinishForStart(limits, limits.startMin, currentWeekIndex);
    return limits;
}

void LimitFinishForStart(DateRangeLimits &limits, int start, int currentWeekIndex)
{
    limits.finishMax = start + MaxDateRangeWeeks;
    // When the current week lies at least 3 weeks after the start, the span must run past the
    // current week. Otherwise it must be at least 4 weeks long. For example, start 10 and current
    // 15 give 16, and start 10 and current 11 give 14.
    limits.finishMin = currentWeekIndex - start >= 3 ? currentWeekIndex + 1 : start + 4;
}

QString DateRangeSummary(int weeks, const QString &startText, const QString &finishText)
{
    return QStringLiteral("You have selected %1 weeks for your planner, from Monday %2 to Friday %3.")
        .arg(weeks).arg(startText, finishText);
}

namespace {

// Rows cut at the start, padded with blanks and cut to the new length.
void ResizeRows(Planner &planner, int s, int n)
{
    for (QByteArray &row : planner.gridDataRows) {
        // Each week holds 5 cells. The cut is capped at the row length, so a short row empties
        // instead of failing.
        row.remove(0, std::min<qsizetype>(row.size(), 5LL * s));
        // For example, with s = 2 and n = 10, a 40-cell row loses 10 cells and is padded with
        // Empty cells up to 50.
        row.resize(5LL * n, CellCode::Empty);
    }
}

// "-" where people are not employed in the new span; the names of those who
// left before it starts.
QStringList MarkNotEmployed(Planner &planner, const QDate &start, int n)
{
    // The calendar covers only the new span, so the unavailable marks line up with the trimmed
    // rows.
    WeekCalendar span;
    span.plannerStart = start;
    span.weekCount = n;
    QStringList leftBefore;
    for (int i = 0; i < planner.nameCount(); ++i) {
        const NameLine &line = planner.nameLines.at(i);
        const QDate x = ParseNameLineDate(line.workStartDate);
        const QDate y = ParseNameLineDate(line.workFinishDate);
        if (!x.isValid() && y.isValid() && y < start)
            leftBefore << line.name.trimmed();
        // A bank holiday stays one, whoever was employed then.
        WriteUnavailableMarks(planner, i, span, true);
    }
    return leftBefore;
}

QString NoteQuestion(const Planner &planner, const WeekCalendar &calendar, const Note &note, bool atStart)
{
    const QString nl = QStringLiteral("\r\n");
    // Each name line has two grid rows. A row beyond the name lines gives an empty name rather
    // than an out-of-range access.
    const int line = note.row / 2;
    const QString name = line < planner.nameCount() ? planner.nameLines.at(line).name.trimmed() : QString();
    return QStringLiteral("There is a note for ") + name + QStringLiteral(" on ")
           + CellDateDescription(calendar, note.row, note.column) + QStringLiteral(" which reads :") + nl + nl
           + QLatin1Char('"') + note.text + QLatin1Char('"') + nl + nl
           + QStringLiteral("Would you like to delete this note?") + nl + nl
           + QStringLiteral("Click Yes to delete, click No to move the note to the ")
           + (atStart ? QStringLiteral("beginning") : QStringLiteral("end")) + QStringLiteral(" of the planner.");
}

// Shows the normal pointer for one question, then the busy one again.
class Question {
public:
    // The pointer goes to normal for the question, and the destructor sets it back to busy when
    // the scope ends. This requires the referenced std::function to outlive the Question.
    explicit Question(const std::function<void(bool)> &pointer) : m_pointer(pointer) { Notify(m_pointer, false); }
    ~Question() { Notify(m_pointer, true); }
    Question(const Question &) = delete;
    Question &operator=(const Question &) = delete;

private:
    const std::function<void(bool)> &m_pointer;
};

// Notes renumbered for the new span; those in dropped weeks deleted or, when
// the user says so, moved to the first or last day (merged into a note
// already there).
void MoveNotes(Context &context, Planner &planner, const WeekCalendar &oldCalendar, int s, int n, bool remind,
               const std::function<void(bool)> &pointer)
{
    QList<Note> kept;
    QList<Note> dropped;
    for (const Note &note : planner.notes) {
        // The kept columns are 5s up to 5(n + s) - 1, shifted down by 5s. For example, with s = 2
        // and n = 4, column 12 becomes 2, while columns 7 and 30 are dropped.
        if (note.column < 5 * s || note.column >= 5 * (n + s))
            dropped << note;
        else
            kept << Note{note.row, note.column - 5 * s, note.text};
    }
    for (const Note &note : dropped) {
        // Without the reminder, every note in a dropped week is deleted without asking.
        if (!remind)
            continue;
        const bool atStart = note.column < 5 * s;
        int answer;
        {
            Question question(pointer);
            answer = context.messenger.show(CatalogueMessage(4, NoteQuestion(planner, oldCalendar, note, atStart)));
        }
        // Only an explicit No moves the note. Every other answer deletes it.
        if (answer != AnswerNo)
            continue;
        const QString text = QStringLiteral("The following note was moved from ")
                             + CellDateDescription(oldCalendar, note.row, note.column)
                             + QStringLiteral(" when the planner size was changed : ") + note.text;
        // A note dropped from the start moves to the first cell of its row, and one dropped from
        // the end moves to the last cell, 5n - 1.
        const int target = atStart ? 0 : 5 * n - 1;
        auto there = std::find_if(kept.begin(), kept.end(),
                                  [&](const Note &k) { return k.row == note.row && k.column == target; });
        if (there != kept.end())
            there->text += QStringLiteral("\r\n\r\n") + text;
        else
            kept << Note{note.row, target, text};
    }
    // Notes are ordered by column, then row. The stable sort keeps merged notes in the order they
    // were built.
    std::stable_sort(kept.begin(), kept.end(), [](const Note &a, const Note &b) {
        return a.column != b.column ? a.column < b.column : a.row < b.row;
    });
    planner.notes = kept;
}

void BackUpFirst(StorageSession &session, const std::function<void()> &runBackupWindow)
{
    Context &context = session.context;
    // A successful quick backup is enough, and the backup window opens only when quick backup is
    // off or its copy fails.
    if (context.planner.quickBackupOn
        && CopyPlannerFile(session, context.state.currentFilePath, context.planner.quickBackupFilePath))
        return;
    if (runBackupWindow)
        runBackupWindow();
}

// Reads the temporary copy back; false while it cannot be read.
bool ReadBack(Context &context, Planner &out)
{
    QByteArray content;
    // The check uses today's date from the context's clock, the same as any other read of a
    // planner.
    return ReadWholeFile(context.paths.tempFile(), MaxPlannerFileSize, content)
           && ReadCheckedPlanner(content, context.clock.today(), out) == PlannerOk;
}

} // namespace

DateRangeResult ApplyDateRange(StorageSession &session, const DateRangeRequest &request,
                               const std::function<void()> &runBackupWindow,
                               const std::function<void(bool busy)> &pointer)
{
    Context &context = session.context;
    // A negative removal count is treated as 0. An invalid count or start date returns before any
    // backup or pointer change.
    const int s = std::max(0, request.weeksRemovedAtStart);
    const int n = request.newWeekCount;
    const QDate start = ParseStartDate(request.newStartDate);
    if (n < 1 || n > MaxDateRangeWeeks || !start.isValid())
        return DateRangeResult::Unchanged;
    if (request.backupBeforeChange)
        BackUpFirst(session, runBackupWindow);
    Notify(pointer, true);

    // Everything happens on a copy: the planner stays as it was until the
    // resized one has been written and read back.
    Planner resized = context.planner;
    ResizeRows(resized, s, n);
    const QStringList leftBefore = MarkNotEmployed(resized, start, n);
    if (!leftBefore.isEmpty()) {
        Question question(pointer);
        context.showMessage(3, leftBefore.join(QStringLiteral(", ")));
    }
    // The old calendar is passed because the dates described in note questions refer to the notes'
    // positions before the resize.
    MoveNotes(context, resized, context.state.calendar, s, n, request.remindBeforeDeletingNotes, pointer);
    resized.startDate = request.newStartDate;
    resized.weekCount = n;

    const QString problem = PlannerProblem(resized);
    // A copy that fails validation is discarded after message 104, and the planner in memory is
    // untouched.
    if (!problem.isEmpty()) {
        Question question(pointer);
        context.showMessage(104, problem);
        return DateRangeResult::Unchanged;
    }
    const QString temp = context.paths.tempFile();
    const QString plannerPath = context.state.currentFilePath;
    context.state.lastFilePath = temp;
    // The resized planner reaches the temporary copy through RefreshTempCopy, and only that
    // written text is read back below.
    if (!RefreshTempCopy(context.paths, WritePlanner(resized, session.random))) {
        Question question(pointer);
        context.showMessage(123, WriteFailure(temp));
        return DateRangeResult::Unchanged;
    }
    Planner read;
    while (!ReadBack(context, read)) {
        int answer;
        {
            Question question(pointer);
            answer = ShowMessage(context.messenger, 9, plannerPath, temp);
        }
        switch (answer) {
        case AnswerAbort:
            return DateRangeResult::Exit;
        case AnswerRetry:
            // Each retry starts from an empty Planner, so nothing from a failed read carries into
            // the next attempt.
            read = Planner();
            continue;
        default:
            // Ignore: back to the old version, which is still the one in memory.
            return DateRangeResult::Unchanged;
        }
    }
    // The planner read back from disk replaces the one in memory, so memory matches the temporary
    // copy exactly.
    context.planner = std::move(read);
    return DateRangeResult::Applied;
}

} // namespace yw
