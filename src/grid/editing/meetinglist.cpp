/*
 * Edits the meetings list in memory and applies it only on OK. MeetingRows keeps RowCount rows of
 * code and text, plus a bitset of the icons held, so that cycling can skip icons another row has.
 * load records the letters as they were, and removedLetters compares them with the rows as they
 * are now. ConfirmMeetings then asks the user, clears cells through LettersStillUsed and
 * RemoveMeetingCodes, and only then copies the rows into the planner.
 */
#include "meetinglist.h"

#include "messages.h"

#include <algorithm>

namespace yw {

QString UnusedIfBlank(const QString &description)
{
    return description.trimmed().isEmpty() ? UnusedLabel() : description;
}

int IconNumber(char code)
{
    if (code == CellCode::OtherMeeting)
        return 0;
    // In ASCII, 'a' is 97, so 'a' gives 1 and 'z' gives 26, the inverse of CodeOfIcon's icon + 96.
    if (code >= 'a' && code <= 'z')
        return code - 96;
    return NoIcon;
}

char CodeOfIcon(int icon)
{
    if (icon == 0)
        return CellCode::OtherMeeting;
    if (icon >= 1 && icon <= 26)
        return char(icon + 96);
    // A blank code means no icon, as in an unused row.
    return ' ';
}

void MeetingRows::load(const QList<Meeting> &meetings)
{
    m_inUse.reset();
    m_oldLetters.clear();
    for (const Meeting &m : meetings)
        if (m.letter != ' ')
            m_oldLetters.append(m.letter);
    for (int i = 0; i < RowCount; ++i) {
        Row &row = m_rows[size_t(i)];
        if (i < meetings.size()) {
            row = {meetings.at(i).letter, meetings.at(i).description};
            if (IconNumber(row.code) != NoIcon)
                m_inUse.set(size_t(IconNumber(row.code)));
        } else {
            row = {' ', UnusedLabel()};
        }
    }
}

void MeetingRows::cycleIcon(int row, bool forward)
{
    int n = icon(row);
    if (n != NoIcon)
        m_inUse.reset(size_t(n));
    // NoIcon is always free, so the search ends within one round.
    do {
        // Forward runs 0, 1, …, 26, 27, then back to 0; backward runs 27, 26, …, 0, then back to
        // 27. Example: a row holds 'b' (2) and another row holds 'c' (3). Stepping forward
        // releases 2, skips 3 and lands on 4, which is 'd'.
        n = forward ? (n == NoIcon ? 0 : n + 1) : (n == 0 ? NoIcon : n - 1);
    } while (n != NoIcon && m_inUse.test(size_t(n)));
    if (n != NoIcon)
        m_inUse.set(size_t(n));
    m_rows[size_t(row)].code = CodeOfIcon(n);
}

void MeetingRows::clearRow(int row)
{
    const int n = icon(row);
    if (n != NoIcon)
        m_inUse.reset(size_t(n));
    m_rows[size_t(row)] = {' ', UnusedLabel()};
}

void MeetingRows::sort()
{
    std::array<Row, RowCount> sorted;
    // Rows with an icon are packed to the front in their order. end marks the first place left
    // over, and every place from there on becomes an unused row.
    auto end = std::copy_if(m_rows.begin(), m_rows.end(), sorted.begin(),
                            [](const Row &r) { return IconNumber(r.code) != NoIcon; });
    std::stable_sort(sorted.begin(), end,
                     [](const Row &a, const Row &b) { return IconNumber(a.code) < IconNumber(b.code); });
    for (auto it = end; it != sorted.end(); ++it)
        *it = {' ', UnusedLabel()};
    m_rows = sorted;
}

bool MeetingRows::descriptionWithoutIcon() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const Row &r) {
        const QString text = r.description.trimmed();
        // A blank or "(Unused)" text without an icon is an empty row, not an error.
        return r.code == ' ' && !text.isEmpty() && text != UnusedLabel();
    });
}

QByteArray MeetingRows::newLetters() const
{
    QByteArray letters;
    for (const Row &r : m_rows)
        if (r.code != ' ')
            letters.append(r.code);
    return letters;
}

QByteArray MeetingRows::removedLetters() const
{
    // Example: old letters "=ab" and new letters "b=" give removed letters "a".
    const QByteArray kept = newLetters();
    QByteArray removed;
    for (char c : m_oldLetters)
        if (!kept.contains(c))
            removed.append(c);
    return removed;
}

QList<Meeting> MeetingRows::meetings() const
{
    QList<Meeting> out;
    for (const Row &r : m_rows)
        if (r.code != ' ')
            out.append({r.code, r.description});
    return out;
}

QByteArray LettersStillUsed(const Planner &planner, const QByteArray &letters)
{
    QByteArray used;
    for (char c : letters) {
        if (used.contains(c))
            continue;
        for (const QByteArray &row : planner.gridDataRows) {
            if (row.contains(c)) {
                used.append(c);
                break;
            }
        }
    }
    return used;
}

qint64 RemoveMeetingCodes(Planner &planner, const QByteArray &letters)
{
    if (letters.isEmpty())
        return 0;
    // The table is indexed by the byte read as unsigned, so bytes above 127 never give a negative
    // index. Each cell then costs one lookup, however many letters there are.
    std::array<bool, 256> gone{};
    for (char c : letters)
        gone[quint8(c)] = true;
    qint64 count = 0;
    for (QByteArray &row : planner.gridDataRows) {
        char *cells = row.data();   // detaches once per row
        for (qsizetype i = 0, n = row.size(); i < n; ++i) {
            if (gone[quint8(cells[i])]) {
                cells[i] = CellCode::Empty;
                ++count;
            }
        }
    }
    return count;
}

bool ConfirmMeetings(Planner &planner, Messenger &messenger, const MeetingRows &rows,
                     const std::function<void()> &cellsCleared, const std::function<void()> &cleanUpStarts)
{
    if (rows.descriptionWithoutIcon()) {
        ShowMessage(messenger, 19);
        return false;
    }
    // Only removed letters that some cell still holds lead to the question. Removed letters that
    // no cell holds are dropped without a message.
    const QByteArray used = LettersStillUsed(planner, rows.removedLetters());
    if (!used.isEmpty()) {
        // The letters appear upper-case in the message. Returning false here leaves the planner
        // untouched, because its meetings change only further down.
        if (ShowMessage(messenger, 12, QString::fromLatin1(used).toUpper()) != AnswerYes)
            return false;
        if (cleanUpStarts)
            cleanUpStarts();
        const qint64 removed = RemoveMeetingCodes(planner, used);
        if (cellsCleared)
            cellsCleared();
        ShowMessage(messenger, 16, QString::number(removed));
    }
    planner.meetings = rows.meetings();
    return true;
}

} // namespace yw
