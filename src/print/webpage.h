#pragma once
// The wall chart as one self-contained web page, for people who do not run
// the program: the title lines, week headings, names (or groups and
// initials), and each half-day that shows something with the picture the
// grid shows, defined once per page in the page's own style sheet.
// Built for a browser to open at once: the grid lines and week shading are
// each line's background, the empty half-days are not written, and the lines
// come in blocks a browser lays out only when they come into view.
// Names column and dates rows stay in view while the page scrolls; a cell's
// title tells the person, the half-day, the symbol and the note; the key of
// symbols, labels and meetings stands below the chart; a print style sheet
// lays it out on landscape pages. Every text from the planner is escaped.

#include "planner.h"
#include "weekcalendar.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace yw {

struct WebPageOptions {
    static constexpr int MaxWeeks = 52;

    int firstWeek = 0;    // the planner week at the left (0-based)
    int weeks = 1;        // 1..MaxWeeks, cut at the planner's end
    QString types;        // employee type digits "1".."5"; empty for every line
    QStringList groups;   // trimmed group names; empty for every group

    bool operator==(const WebPageOptions &) const = default;
};

// From the current week (the last week when the planner ended before it) to
// the planner's end, at most MaxWeeks weeks, every line.
WebPageOptions DefaultWebPageOptions(const Planner &planner, const WeekCalendar &calendar);

// The name lines (0-based) the page shows, in the planner's order.
QList<int> WebPageLines(const Planner &planner, const WebPageOptions &options);

// The page, UTF-8. The planner needs a valid calendar; the span is cut to the
// planner's weeks.
QByteArray WebPage(const Planner &planner, const WeekCalendar &calendar, const WebPageOptions &options,
                   const QDateTime &now);

// The id of a week's link target in its heading ("w2025-03-03"): the page
// opened with "#w2025-03-03" shows that week beside the names column (the
// last weeks as far to the left as the chart goes).
QString WeekAnchor(const QDate &monday);

} // namespace yw
