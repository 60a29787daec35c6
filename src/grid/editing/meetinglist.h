#pragma once
// The coloured labels and meetings lists as their window edits them: ten
// rows, and in the meetings list an icon per row chosen by cycling through
// the icons no other row holds. Nothing reaches the planner before OK.

#include "planner.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <bitset>
#include <functional>

namespace yw {

class Messenger;

// A description left empty or all blanks reads "(Unused)".
QString UnusedIfBlank(const QString &description);

// Icon numbers: 0 is "=", 1..26 are "a".."z", 27 is no icon.
constexpr int NoIcon = 27;
int IconNumber(char code);
char CodeOfIcon(int icon);

class MeetingRows {
public:
    static constexpr int RowCount = Planner::MaxMeetings;

    // Rows beyond the meetings are "(Unused)" without an icon. Remembers the
    // letters as they were, for the clean-up on OK.
    void load(const QList<Meeting> &meetings);

    char code(int row) const { return m_rows[size_t(row)].code; }
    int icon(int row) const { return IconNumber(code(row)); }
    const QString &description(int row) const { return m_rows[size_t(row)].description; }
    void setDescription(int row, const QString &text) { m_rows[size_t(row)].description = text; }
    bool inUse(int icon) const { return icon >= 0 && icon < NoIcon && m_inUse.test(size_t(icon)); }

    // Releases the row's icon and steps forward (27 wraps to 0) or backward
    // (below 0 wraps to 27) to the next icon no row holds; 27 is always free.
    void cycleIcon(int row, bool forward);
    // No icon and "(Unused)".
    void clearRow(int row);
    // Icon order ("=" first, then "a".."z"), each row keeping its text; rows
    // without an icon are dropped and the places left are "(Unused)".
    void sort();

    // A row without an icon whose text is neither blank nor "(Unused)".
    bool descriptionWithoutIcon() const;
    QByteArray oldLetters() const { return m_oldLetters; }
    QByteArray newLetters() const;
    // Letters of the old list missing from the new one, in the old order.
    QByteArray removedLetters() const;
    // The rows with an icon, in order, texts as they stand.
    QList<Meeting> meetings() const;

private:
    struct Row {
        char code = ' ';
        QString description;
    };
    std::array<Row, RowCount> m_rows;
    std::bitset<NoIcon> m_inUse;
    QByteArray m_oldLetters;
};

// The letters that occur in any grid row, once each, in the order given.
QByteArray LettersStillUsed(const Planner &planner, const QByteArray &letters);

// Every cell holding one of the letters becomes empty; notes stay. Returns
// the number of cells cleared.
qint64 RemoveMeetingCodes(Planner &planner, const QByteArray &letters);

// OK of the meetings list: message 19 while a description has no icon;
// message 12 when removed meetings are still on the grid, and on Yes their
// cells are cleared (cleanUpStarts runs first, to hide the list;
// cellsCleared after, to show the grid) and message 16 reports how many.
// Then the planner's meetings become the rows'. False when the list stays
// open (message 19, or No).
bool ConfirmMeetings(Planner &planner, Messenger &messenger, const MeetingRows &rows,
                     const std::function<void()> &cellsCleared = {},
                     const std::function<void()> &cleanUpStarts = {});

} // namespace yw
