// The key at the foot of each planner page: the coloured labels and the
// meetings in four columns, or, with the key of symbols, every standard
// symbol, the bank holiday, the day out of work, the labels in use and the
// meetings, flowing down as many columns as the page width carries.

#include "clsprint.h"

namespace yw {
namespace {

// Draws the key at the foot of each planner page. drawKey writes "Key : " and then either lays
// labels and meetings into four fixed columns or hands over to drawSymbolKey. drawSymbolKey draws
// the entries that layoutSymbolKey gathered into m_keyEntries, with the column and row counts it
// stored in m_layout, so layoutSymbolKey must run first. labelEntry and meetingEntry turn a
// 1-based label or meeting into a KeyEntry according to PrintInColour and PrintGraphics.
// drawKeyEntry draws every entry as an optional mark followed by text fitted to its column.
constexpr QRgb LightGrey = 0xFFE0E0E0;
constexpr int Scale = PrintTarget::PageScale;

// Gives a non-negative number a leading space so it lines up with negative ones: 3 gives " 3" and
// -3 gives "-3".
QString withSign(int n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

} // namespace

// The mark is a symbolSize square at (x, y), and the text follows it, or starts at x when there is
// no mark. FittedText fits the text into what is left of width: x=1000, width=2000 and side=150
// leave 1850.
void clsPrint::drawKeyEntry(PrintTarget &target, const KeyEntry &entry, int x, qreal y, int width)
{
    const qreal side = m_layout.symbolSize;
    const QRectF box(x, y, side, side);
    switch (entry.mark) {
    case KeyEntry::Pict: target.paintPicture(box, entry.picture, entry.ink); break;
    case KeyEntry::Square: target.fillBox(box, entry.colour); break;
    case KeyEntry::GreyBox: target.fillBox(box, LightGrey); break;
    case KeyEntry::None: break;
    }
    const qreal textX = entry.mark == KeyEntry::None ? x : x + side;
    const FittedText text(target, entry.text, x + width - textX);
    target.drawText(QPointF(textX, y), text.text());
}

clsPrint::KeyEntry clsPrint::labelEntry(int index) const
{
    // Index is 1-based but the labels are stored 0-based, and a missing label reads as
    // UnusedLabel().
    const QString description = m_source.planner.colouredLabels.value(index - 1, UnusedLabel()).trimmed();
    KeyEntry entry;
    if (PrintInColour) {
        entry.mark = KeyEntry::Square;
        // Sets the alpha byte so the label colour is opaque.
        entry.colour = 0xFF000000 | LabelColours().at(index - 1);
        entry.text = QStringLiteral(" : ") + description;
    } else {
        // Without colour there is no square, so the label number leads the text: label 7 reads " 7
        // : " and then its description.
        entry.text = withSign(index) + QStringLiteral(" : ") + description;
    }
    return entry;
}

clsPrint::KeyEntry clsPrint::meetingEntry(int index) const
{
    const Meeting &m = m_source.planner.meetings.at(index - 1);
    const QString description = m.description.trimmed();
    const bool other = m.letter == CellCode::OtherMeeting;
    KeyEntry entry;
    if (PrintGraphics) {
        entry.mark = KeyEntry::Pict;
        if (!other) {
            // Lettered meetings use consecutive picture ids from MeetingA, so 'c' takes MeetingA +
            // 2.
            entry.picture = Picture{PictureId::MeetingA + (m.letter - 'a')};
        } else if (PrintInColour) {
            entry.picture = Picture{PictureId::MeetingOther};
        } else {
            entry.picture = PrintPicture(17);
            entry.ink = PictureInk::Grey;
        }
        entry.text = QStringLiteral(" : ") + description;
    } else {
        // In a text-only key the other meeting reads "Mtg" and the rest read as their upper-case
        // letter, so 'b' gives "B : ".
        const QString letter = other ? QStringLiteral("Mtg") : QString(QLatin1Char(m.letter)).toUpper();
        entry.text = letter + QStringLiteral(" : ") + description;
    }
    return entry;
}

void clsPrint::drawKey(PrintTarget &target)
{
    const Layout &l = m_layout;
    const Planner &planner = m_source.planner;
    // The key sits in the bottom margin, 100 units below where the margin begins.
    const int y0 = Scale - l.bottom + 100;
    const QString keyText = QStringLiteral("Key : ");
    target.drawText(QPointF(l.left, y0), keyText);
    // k is the x just past "Key : ", where the first column starts.
    const int k = l.left + qRound(target.textWidth(keyText));
    if (PrintKeyOfSymbols) {
        drawSymbolKey(target, y0, k);
        return;
    }
    // Splits the span from k to the page scale into quarters with integer division. If Scale - k
    // were 9002, the columns would start at k, k+2250, k+4501 and k+6750.
    const int columns[4] = {k, k + (Scale - k) / 4, k + ((Scale - k) * 2) / 4, k + ((Scale - k) / 4) * 3};
    const auto widthOf = [&](int column) {
        // Each column runs to the start of the next one, and the last runs to the right margin,
        // less a 100-unit gap.
        return (column < 3 ? columns[column + 1] : Scale - l.right) - columns[column] - 100;
    };
    const qreal rowHeight = target.textHeight(QStringLiteral("X"));
    const int meetings = qMin(int(planner.meetings.size()), Planner::MaxMeetings);
    // Five rows: labels 1–5 and 6–10 fill the first two columns. Meetings 1–5 and 6–10 fill the
    // last two, each stopping once the meetings run out.
    for (int i = 1; i <= 5; ++i) {
        const qreal y = y0 + (i - 1) * rowHeight;
        drawKeyEntry(target, labelEntry(i), columns[0], y, widthOf(0));
        drawKeyEntry(target, labelEntry(i + 5), columns[1], y, widthOf(1));
        if (i <= meetings)
            drawKeyEntry(target, meetingEntry(i), columns[2], y,
                         widthOf(2));
        if (i + 5 <= meetings)
            drawKeyEntry(target, meetingEntry(i + 5), columns[3], y,
                         widthOf(3));
    }
}

QList<clsPrint::KeyEntry> clsPrint::symbolKeyEntries() const
{
    const Planner &planner = m_source.planner;
    QList<KeyEntry> entries;
    // The symbols as their cells show them: picture, grey picture or short text.
    for (int n = 1; n <= 15; ++n) {
        KeyEntry entry;
        const QString description = SymbolDescriptions().value(n - 1);
        if (!PrintGraphics) {
            entry.text = SymbolShortDescriptions().value(n - 1) + QStringLiteral(" : ") + description;
        } else {
            entry.mark = KeyEntry::Pict;
            // In colour the picture ids run on from HolidayRequested; otherwise a print picture is
            // drawn in grey ink.
            entry.picture = PrintInColour ? Picture{PictureId::HolidayRequested + (n - 1)} : PrintPicture(n);
            entry.ink = PrintInColour ? PictureInk::Colour : PictureInk::Grey;
            entry.text = QStringLiteral(" : ") + description;
        }
        entries.append(entry);
    }
    KeyEntry bankHoliday;
    // Without graphics the bank holiday is shown as a grey box.
    bankHoliday.mark = PrintGraphics ? KeyEntry::Pict : KeyEntry::GreyBox;
    bankHoliday.picture = PrintInColour ? Picture{PictureId::BankHoliday} : PrintPicture(16);
    bankHoliday.ink = PrintInColour ? PictureInk::Colour : PictureInk::Grey;
    bankHoliday.text = QStringLiteral(" : Bank holiday");
    entries.append(bankHoliday);
    KeyEntry notAvailable;
    notAvailable.mark = KeyEntry::GreyBox;
    notAvailable.text = QStringLiteral(" : Not available");
    entries.append(notAvailable);
    // The labels in use, then the meetings as the plain key lists them.
    for (int i = 1; i <= 10; ++i)
        if (planner.colouredLabels.value(i - 1, UnusedLabel()).trimmed() != UnusedLabel())
            entries.append(labelEntry(i));
    // As in the four-column key, only the first MaxMeetings meetings are listed.
    const int meetings = qMin(int(planner.meetings.size()), Planner::MaxMeetings);
    for (int i = 1; i <= meetings; ++i)
        entries.append(meetingEntry(i));
    return entries;
}

// The width of an entry is its mark plus its text, and each column needs the widest entry plus a
// 300-unit gap.
void clsPrint::layoutSymbolKey(PrintTarget &target, int k)
{
    Layout &l = m_layout;
    m_keyEntries = symbolKeyEntries();
    qreal widest = 0;
    for (const KeyEntry &entry : m_keyEntries)
        widest = qMax(widest, (entry.mark == KeyEntry::None ? 0 : l.symbolSize) + target.textWidth(entry.text));
    // As many columns as hold the widest entry, up to eight.
    l.keyColumns = qBound(1, int((Scale - l.right - k) / (widest + 300)), 8);
    // Rows are the entry count divided by the columns, rounded up: 24 entries in 5 columns take 5
    // rows.
    l.keyRows = (int(m_keyEntries.size()) + l.keyColumns - 1) / l.keyColumns;
}

void clsPrint::drawSymbolKey(PrintTarget &target, int y0, int k)
{
    const Layout &l = m_layout;
    // Splits the same span that layoutSymbolKey measured. qMax keeps the divisor at 1 or more.
    const int columnWidth = (Scale - l.right - k) / qMax(1, l.keyColumns);
    const qreal rowHeight = target.textHeight(QStringLiteral("X"));
    for (int i = 0; i < m_keyEntries.size(); ++i) {
        // Entries fill each column downwards before moving right: with 5 rows, entry 7 lands in
        // column 1, row 2.
        const int column = i / l.keyRows;
        const int row = i % l.keyRows;
        drawKeyEntry(target, m_keyEntries.at(i), k + column * columnWidth, y0 + row * rowHeight, columnWidth - 100);
    }
}

} // namespace yw
