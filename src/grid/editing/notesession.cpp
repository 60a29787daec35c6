/*
 * Holds the note window's logic over a Planner it keeps by reference. NoteSymbolOf and
 * NoteCellText build what the window shows for a cell. NoteSession tracks a mode, a cell and,
 * while reading, a 1-based note number; openCell or openReading sets these first. ok, remove and
 * step then change planner.notes and return a Result telling the window whether to save, close or
 * show another note. save is shared by ok and step and hands blank text to remove, so an emptied
 * note is deleted the same way from either path.
 */
#include "notesession.h"

#include "calendar.h"
#include "notes.h"

namespace yw {

// The picture list, index and description follow the kind of code; a code matching no branch
// returns a default NoteSymbol with index 0 and no key, so hasPicture() is false.
NoteSymbol NoteSymbolOf(const Planner &planner, char code)
{
    NoteSymbol s;
    if (code == CellCode::BankHoliday) {
        s = {PictureList::SymbolsMisc, 0, QStringLiteral("BankHol"), QStringLiteral("Bank holiday")};
    } else if (CellCode::isSymbol(code)) {
        // 'A' is 65, so code - 64 gives picture index 1 for "A" while code - 'A' gives description
        // 0.
        s = {PictureList::Symbols, code - 64, {}, SymbolDescriptions().at(code - 'A')};
    } else if (CellCode::isMeeting(code)) {
        // A code no meeting uses any more still shows its icon, never the
        // description of another cell.
        s = {PictureList::Meetings, code == CellCode::OtherMeeting ? 1 : code - 95, {},
             QStringLiteral("(No description for this symbol)")};
        // The first meeting with the same letter supplies the description; with none, the
        // placeholder text set above stays.
        for (const Meeting &m : planner.meetings) {
            if (m.letter == code) {
                s.description = m.description;
                break;
            }
        }
    } else if (CellCode::isLabel(code)) {
        // Digit '0' gives Colours index 1; the description falls back to UnusedLabel() when the
        // planner has no label for that digit.
        s = {PictureList::Colours, code - '0' + 1, {}, planner.colouredLabels.value(code - '0', UnusedLabel())};
    } else if (code == CellCode::NotAvailable) {
        s = {PictureList::SymbolsMisc, 0, QStringLiteral("NotAv"), QStringLiteral("Not available on this date")};
    }
    return s;
}

QString NoteCellText(const Planner &planner, const WeekCalendar &calendar, int row, int column)
{
    QString text = QStringLiteral("Note on ");
    const int line = row / 2;
    if (line >= 0 && line < planner.nameCount()) {
        const NameLine &n = planner.nameLines.at(line);
        // A blank name adds nothing; showInits picks the initials instead of the name.
        if (!n.name.trimmed().isEmpty())
            text += (planner.showInits ? n.initials.trimmed() : n.name.trimmed()) + QStringLiteral(", ");
        const QString group = EscapeAmpersand(n.group.trimmed());
        // The "(None)" group is left out like an empty one.
        if (!group.isEmpty() && group != QLatin1String("(None)"))
            text += group + QStringLiteral(", ");
    }
    return text + QStringLiteral("for ") + CellDateDescription(calendar, row, column) + QLatin1Char('.');
}

bool IsEmptyNoteText(const QString &text)
{
    // Blanks and line breaks alone say nothing. Other spaces (an ideographic
    // space) are text like any other, for the validator to judge.
    for (const QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            return false;
    // An empty string also counts as empty.
    return true;
}

void NoteSession::openCell(int row, int column)
{
    m_row = row;
    m_column = column;
    // The number only means something while reading, so it is reset here.
    m_number = 0;
    m_mode = FindNote(m_planner, row, column) >= 0 ? QLatin1Char('U') : QLatin1Char('A');
}

bool NoteSession::openReading()
{
    // With no notes the mode is left as it was.
    if (m_planner.notes.isEmpty())
        return false;
    m_mode = QLatin1Char('R');
    showNumber(1);
    return true;
}

void NoteSession::showNumber(int number)
{
    // number must be 1..count(); the row and column follow the note so that save and remove, which
    // look notes up by cell, act on it.
    m_number = number;
    const Note &note = m_planner.notes.at(number - 1);
    m_row = note.row;
    m_column = note.column;
}

QString NoteSession::shownText() const
{
    if (reading())
        return m_number >= 1 && m_number <= count() ? m_planner.notes.at(m_number - 1).text : QString();
    const qsizetype at = FindNote(m_planner, m_row, m_column);
    return at >= 0 ? m_planner.notes.at(at).text : QString();
}

NoteSession::Result NoteSession::ok(const QString &text, bool edited)
{
    if (m_mode == QLatin1Char('A')) {
        Result r;
        r.close = true;
        // In mode 'A' the window closes whatever the text; an empty text adds nothing.
        if (!text.isEmpty()) {
            InsertNote(m_planner, Note{m_row, m_column, text});
            r.changed = true;
        }
        return r;
    }
    Result r = save(text, edited);
    // Only 'U' closes here; in the reading modes the window stays unless save deleted the last
    // note.
    if (m_mode == QLatin1Char('U'))
        r.close = true;
    return r;
}

NoteSession::Result NoteSession::remove()
{
    Result r;
    if (!DeleteNote(m_planner, m_row, m_column))
        return r;   // nothing left to delete at this cell
    r.changed = true;
    // After a delete while reading, the note now at the same number is shown, or the new last one:
    // with 3 notes showing 3, count becomes 2 and note 2 is shown.
    if (reading() && !m_planner.notes.isEmpty()) {
        m_mode = QLatin1Char('D');
        showNumber(qMin(m_number, count()));
        r.moved = true;
    } else {
        r.close = true;
    }
    return r;
}

NoteSession::Result NoteSession::save(const QString &text, bool edited)
{
    if (IsEmptyNoteText(text))
        return remove();
    Result r;
    const qsizetype at = FindNote(m_planner, m_row, m_column);
    // An unedited text is not written back, so OK on an unchanged note reports no change.
    if (edited && at >= 0) {
        m_planner.notes[at].text = text;
        r.changed = true;
    }
    return r;
}

NoteSession::Result NoteSession::step(int delta, const QString &text, bool edited)
{
    Result r;
    if (!reading())
        return r;
    if (edited) {
        r = save(text, edited);
        if (r.moved || r.close)
            return r;   // the emptied note is gone: its successor is shown
    }
    const int target = m_number + delta;
    // Stepping past either end keeps the shown note: from note 1, delta -1 gives 0 and returns
    // only what save reported.
    if (target < 1 || target > count())
        return r;
    showNumber(target);
    r.moved = true;
    return r;
}

} // namespace yw
