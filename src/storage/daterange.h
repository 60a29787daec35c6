#pragma once
// Changing the span of the open planner: the limits of the two choices of
// the date range window, and ApplyDateRange, which cuts or pads every grid
// row, marks again the days people are not employed, moves or deletes the
// notes outside the new span, and puts the result in place through the
// temporary copy. The real planner file is only rewritten by the next save.

#include <QDate>
#include <QString>

#include <functional>

namespace yw {

class StorageSession;

// The window's start choice i is the Monday i weeks after the planner start;
// finish choice i the Friday before start choice i (the last day of i weeks).
QDate StartChoiceDate(const QDate &plannerStart, int index);
QDate FinishChoiceDate(const QDate &plannerStart, int index);

// The most weeks a planner spans after a change of its date range.
constexpr int MaxDateRangeWeeks = 150;

// The two sliders' ranges.
struct DateRangeLimits {
    bool startShown = false;   // weeks can be dropped at the start
    // Above 0 only for a planner so far out of date that no 150 weeks from
    // its start reach the week after the current one: weeks must go first.
    int startMin = 0;
    int startMax = 0;
    int finishMin = 4;
    int finishMax = MaxDateRangeWeeks;
};

// On load, with the start choice at startMin.
DateRangeLimits InitialDateRangeLimits(int currentWeekIndex);
// After the start choice moved to start: the finish range.
void LimitFinishForStart(DateRangeLimits &limits, int start, int currentWeekIndex);

// The window's choice, handed to ApplyDateRange.
struct DateRangeRequest {
    int newWeekCount = 0;          // finish choice − start choice
    int weeksRemovedAtStart = 0;   // start choice
    QString newStartDate;          // yyyymmdd, the new first Monday
    bool backupBeforeChange = false;
    bool remindBeforeDeletingNotes = false;
};

// "You have selected n weeks for your planner, from Monday … to Friday …."
QString DateRangeSummary(int weeks, const QString &startText, const QString &finishText);

enum class DateRangeResult {
    Applied,     // the planner in memory has the new span and is marked changed
    Unchanged,   // nothing was applied; the planner is as it was (the message said why)
    Exit,        // the user chose to close the program (message 9, Abort)
};

// Backs up first when asked (the quick backup, or runBackupWindow when quick
// backup is off or fails), works on a copy of the planner, writes it to the
// temporary copy and reads it back (message 9 while that fails: Retry, Ignore
// keeps the planner as it was, Abort ends the program; message 123, with the
// cause, when the copy cannot be written at all). Only a read that
// worked replaces the planner; CurrentFilePath and the hold on the planner
// file never change. The caller refreshes the window and calls SaveAfterChange.
// pointer(true) shows the busy pointer once the backup is done, and
// pointer(false) the normal one around each question on the way.
DateRangeResult ApplyDateRange(StorageSession &session, const DateRangeRequest &request,
                               const std::function<void()> &runBackupWindow = {},
                               const std::function<void(bool busy)> &pointer = {});

} // namespace yw
