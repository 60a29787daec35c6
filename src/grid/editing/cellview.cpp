/*
 * Turns a cell's code and notes into what the grid shows: a picture choice by code range, status
 * and tool tip text, the names column and label menu captions. CellToolTip remembers the last cell
 * it reported, so pointer moves within one cell yield no new tip.
 */
#include "cellview.h"

namespace yw {

bool IsShadedWeek(int column)
{
    // There are five columns per week: columns 5..9 are week 1 and shaded, 10..14 are week 2 and
    // plain.
    return (column / 5) % 2 == 1;
}

bool NoteAt(const Planner &planner, int row, int column)
{
    for (const Note &note : planner.notes)
        if (note.row == row && note.column == column)
            return true;
    return false;
}

CellPictureChoice ChooseCellPicture(char code, bool note, bool shadedWeek)
{
    using Action = CellPictureChoice::Action;
    if (code == CellCode::BankHoliday)
        return {Action::Set, PictureList::GridMisc, 1, note};
    if (code == CellCode::NotAvailable)
        return {Action::Set, PictureList::GridMisc, 2, note};
    // Picture indexes are 1-based: code FirstSymbol maps to picture 1, the next code to 2, and so
    // on.
    if (CellCode::isSymbol(code))
        return {Action::Set, PictureList::GridSymbols, code - CellCode::FirstSymbol + 1, note};
    if (code == CellCode::OtherMeeting)
        return {Action::Set, PictureList::GridMeetings, 1, note};
    if (code >= 'a' && code <= 'z')
        return {Action::Set, PictureList::GridMeetings, code - 'a' + 2, note};
    if (CellCode::isLabel(code))
        return {Action::Set, PictureList::GridColours, code - '0' + 1, note};
    if (code == CellCode::Empty) {
        if (!note)
            return {Action::Remove, PictureList::GridMisc, 0, false};
        // The blank note pictures carry the mark already.
        return {Action::Set, PictureList::BlankPicFlag, shadedWeek ? 2 : 1, false};
    }
    return {};
}

QString CellDescription(const Planner &planner, int row, int column, char code)
{
    QString text = CodeDescription(planner, code);
    QString notes;
    bool any = false;
    for (const Note &note : planner.notes) {
        if (note.row == row && note.column == column) {
            // Several notes on one cell are run together with no separator between them.
            notes += JoinLines(note.text);
            any = true;
        }
    }
    if (any)
        text += QStringLiteral(" (Note : ") + notes + QLatin1Char(')');
    return text;
}

QString LabelMenuCaption(const Planner &planner, int index)
{
    if (index < 0 || index >= CellCode::LabelCount)
        return {};
    // A label beyond colouredLabels counts as unused and shows its colour name in parentheses.
    const QString description =
        index < planner.colouredLabels.size() ? planner.colouredLabels.at(index) : UnusedLabel();
    if (description == UnusedLabel())
        return QLatin1Char('(') + LabelColourNames().at(index) + QLatin1Char(')');
    return description;
}

NameColumnText NameColumnTexts(const Planner &planner, int line, int above)
{
    const NameLine &shown = planner.nameLines.at(line);
    if (planner.showInits) {
        // With initials shown, the group is written once per run of lines sharing it; above = -1
        // always writes it.
        const bool sameGroup = above >= 0 && shown.group == planner.nameLines.at(above).group;
        return {sameGroup ? QString() : shown.group.trimmed(), shown.initials.trimmed()};
    }
    const QString name = shown.name.trimmed();
    return {name.isEmpty() ? QLatin1Char('(') + shown.group.trimmed() + QLatin1Char(')') : name, QString()};
}

std::optional<QString> CellToolTip::pointerMoved(const Planner &planner, const View &view, int x,
                                                 int y)
{
    // Floor division, so a pointer just above or left of the grid is outside.
    const auto cellIndex = [](int pos, int size) { return pos >= 0 ? pos / size : -1 - (-pos - 1) / size; };
    int row = view.topRow + cellIndex(y, CellHeight);
    const int col = view.leftCol + cellIndex(x, CellWidth);
    // The remembered cell is updated even when it lies outside the grid, so re-entering the grid
    // always yields a tip.
    if (row == m_lastRow && col == m_lastCol)
        return std::nullopt;
    m_lastRow = row;
    m_lastCol = col;

    if (row < 0 || row >= view.gridRows || col < 0 || col >= view.gridCols)
        return QString();
    // With spare rows only the last grid row is redirected: with 10 grid rows, row 9 reads data
    // row 7.
    if (view.spareRows && row > view.gridRows - 2)
        row = view.gridRows - 3;
    // The first spare row, and any row or column the planner does not hold,
    // reads as an empty cell.
    if (row < 0 || row >= planner.gridDataRows.size())
        return QString();
    const QByteArray &codes = planner.gridDataRows.at(row);
    if (col >= codes.size())
        return QString();
    const char code = codes.at(col);
    // An empty cell without a note gives an empty tip rather than the empty code's description.
    if (code == CellCode::Empty && !NoteAt(planner, row, col))
        return QString();
    return CellDescription(planner, row, col, code);
}

} // namespace yw
