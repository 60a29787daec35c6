#pragma once
// Creating a planner and changing the details of the open one, as the file
// details window's OK does it, without the window: the values typed are
// checked, the file is written and held, or moved with its hold.

#include <QString>

namespace yw {

class StorageSession;

// What the file details window hands over on OK.
struct FileDetails {
    QChar mode = QLatin1Char('F');   // 'N' new, 'F' first planner, 'C' details of the open planner
    QString name1;                   // as typed
    QString name2;
    int weeks = 30;                  // new modes only
    QChar titleBarMode = QLatin1Char('Y');
    QString path;                    // as shown; empty: none given
    bool makeDefault = false;
    bool copyNames = false;
    bool copyColours = false;
    bool copyMeetings = false;

    bool isNew() const { return mode != QLatin1Char('C'); }
};

// The fewest and most weeks a new planner may have.
constexpr int MinNewPlannerWeeks = 4;
constexpr int MaxNewPlannerWeeks = 150;

// A clear message for a value the planner file cannot carry (a title with a
// line break, the field separator, a character outside Windows-1252, more
// than 30 characters; weeks out of range), or an empty string.
QString FileDetailsProblem(const FileDetails &details);

// OK of the file details window. Checks first (a problem is shown and
// nothing changes), then in mode 'C' moves the file when asked (messages 33,
// 34, 35), sets the titles and the title-bar mode and writes DefaultFile
// (message 1 on failure), then lists the planner and marks it changed.
// In the new modes the planner is built aside and written first, at the path
// or in the temporary copy, and held; only once that worked does it replace
// the open planner, whose file is then let go. False when nothing was
// applied (the window stays open). previousMeetingCount receives the
// number of meetings before the change.
bool ApplyFileDetails(StorageSession &session, const FileDetails &details, int *previousMeetingCount = nullptr);

} // namespace yw
