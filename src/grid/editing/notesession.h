#pragma once
// The note window's logic: the note of one cell (add 'A' or update 'U'), or
// all notes one after another (read 'R', and 'D' after a delete while
// reading). The window shows what this says and hands back the typed text.

#include "cellview.h"
#include "planner.h"
#include "weekcalendar.h"

#include <QString>

namespace yw {

// The symbol the note window shows for a cell code: a toolbar-size picture
// by index or, when key is set, by key (no picture when both are empty),
// and its description.
struct NoteSymbol {
    PictureList list = PictureList::SymbolsMisc;
    int index = 0;
    QString key;
    QString description;
    bool hasPicture() const { return index > 0 || !key.isEmpty(); }
    bool operator==(const NoteSymbol &) const = default;
};
NoteSymbol NoteSymbolOf(const Planner &planner, char code);

// "Note on " + who (initials or name, then group) + "for " + the cell date + ".".
QString NoteCellText(const Planner &planner, const WeekCalendar &calendar, int row, int column);

// A note text of blanks (spaces, tabs) and line breaks alone is empty: such
// a note is deleted.
bool IsEmptyNoteText(const QString &text);

class NoteSession {
public:
    explicit NoteSession(Planner &planner) : m_planner(planner) {}

    // From the grid: 'U' when the cell has a note, else 'A'.
    void openCell(int row, int column);
    // Reading from the first note ('R'); false when there are none.
    bool openReading();

    QChar mode() const { return m_mode; }
    bool reading() const { return m_mode == QLatin1Char('R') || m_mode == QLatin1Char('D'); }
    int row() const { return m_row; }
    int column() const { return m_column; }
    int number() const { return m_number; }   // 1-based while reading
    int count() const { return int(m_planner.notes.size()); }
    // The text of the shown note ("" in mode 'A').
    QString shownText() const;

    // What an action did to the planner and what the window does next.
    struct Result {
        bool changed = false;   // the planner changed: save it, redraw the note cell
        bool close = false;     // the window closes
        bool moved = false;     // another note is shown now: put its text in the box
    };

    // OK with the box's text and whether it was edited since it was put there.
    Result ok(const QString &text, bool edited);
    // Delete of the shown note.
    Result remove();
    // Spinner: delta +1 next, -1 previous. An edit is saved first; when that
    // deletes an emptied note, the note now in its place is shown instead.
    Result step(int delta, const QString &text, bool edited);

private:
    Result save(const QString &text, bool edited);
    void showNumber(int number);

    Planner &m_planner;
    QChar m_mode;
    int m_row = 0;
    int m_column = 0;
    int m_number = 0;
};

} // namespace yw
