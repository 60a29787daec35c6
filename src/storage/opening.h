#pragma once
// Opening planner files: the quick checks, the partial readers and the full
// read into the Planner with everything that follows it.

#include "context.h"
#include "plannerfile.h"

#include <QString>

namespace yw {

class StorageSession;

// Whether the file begins with the planner header. Empty paths and the
// no-file marker are refused silently; a file that opens with a wrong header
// shows message 8 always; a file that cannot be read shows message 24 (the
// sample planner) or 8 when showMessages.
bool CheckPlannerHeader(Context &context, const QString &path, bool showMessages);

// True when the file is damaged: a start date after today (message 15) or
// anything else (end line missing, unreadable date or file: message 38);
// messages only when showMessages. An empty path is not damaged.
bool CheckPlannerIntegrity(Context &context, const QString &path, bool showMessages);

// Name1, Name2, TitleBarMode and StartDate only; errors give what was read.
PlannerTitles ReadPlannerTitles(const QString &path);

// Reads the whole planner. Returns PlannerOk, or after its message:
// ErrorNotPlanner (header), ErrorDamaged (integrity) or ErrorReadFailed
// (reading failed: message 38 when the file ended early, else 40, only when
// showMessages). On any failure the Planner and the run-time state are left
// as they were. On success: the planner held before is released (when this
// program held it), the new one claimed, the temporary copy refreshed,
// LastFilePath set, the recent list updated, the important dates collected
// and Changed cleared. CurrentFilePath is the caller's to set.
int OpenPlannerFile(StorageSession &session, const QString &path, bool showMessages);

// The checks and the full read of OpenPlannerFile into out, with their
// messages, and nothing else: no hold, no state, no temporary copy. Returns
// PlannerOk, ErrorNotPlanner, ErrorDamaged or ErrorReadFailed; content, when
// given, receives the file as read.
int ReadPlannerAside(Context &context, const QString &path, bool showMessages, Planner &out,
                     QByteArray *content = nullptr);

// Replaces NameLines with the names of another planner file; on failure
// message 6 and no names. The caller makes the grid rows.
bool ReadNamesFromPlanner(Context &context, const QString &path);

// Moves StartDate to this week's Monday, and the work start and finish
// dates of every name line by as many days, and saves the planner to path (the
// sample's entries always start in the current week). False when the save failed.
bool RedateSamplePlanner(StorageSession &session, const QString &path);

// "Yearwall v2.0 (Name1/Name2)".
QString TaskListTitle(const Planner &planner);

} // namespace yw
