#pragma once
// The rules of the name line window without the window: its group list,
// initials, description line, and the checks that accept a line.

#include "planner.h"
#include "plannervalidator.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace yw {

class Clock;
class Messenger;
struct WeekCalendar;

// The three dates of a line, in the order the window shows them.
enum NameLineDate { StartDate = 0, FinishDate = 1, BirthDate = 2 };

// Trimmed groups of the lines, each once, in order of first appearance.
QStringList GroupList(const Planner &planner);

// Capitals of the first letter and of every letter after a blank; two
// blanks in a row give a blank.
QString InitialsOf(const QString &name);

// "Add a new employee name :", or "Add after " / "Change " + the current
// line's name and group + " :". mode is 'A' or 'C'.
QString LineDescription(const Planner &planner, char mode, int currentIndex);
// The description after Another added a line.
QString AddAfterDescription(const QString &name, const QString &group);

// The date of a stored "dd/mm/yyyy" text (blank: none).
QDate StoredDate(const QString &text);

// Why a text typed for a planner field cannot be kept (the validator's
// verdict for that kind of text), as a whole sentence naming the field, or
// an empty string.
QString FieldProblem(const QString &field, const QString &text, PlannerText kind);

// What the window holds when OK or Another is pressed.
struct NameLineEntry {
    QString group;
    QString name;
    QString initials;
    std::array<QString, 3> dates;   // as typed: start, finish, birth
    int type = 0;                   // the selected option, 0..3
    bool datesChanged = false;
};

struct NameLineVerdict {
    enum Outcome { Accepted, Stay, Cancel };
    Outcome outcome = Stay;
    NameLine line;                  // when accepted
    int startPosition = -1;         // day positions of the work dates
    int finishPosition = -1;
};

// Checks and questions in their order: empty line (message 17 in change
// mode, Cancel in add mode), texts the planner file cannot carry, invalid
// dates (23, 2, 43; a birth date after today is one), a start after the
// finish (18), a birth date under about fourteen years ago (44). mode is 'A'
// or 'C'.
NameLineVerdict AcceptNameLine(const NameLineEntry &entry, char mode, const WeekCalendar &calendar,
                               Messenger &messenger, const Clock &clock);

} // namespace yw
