/*
 * Paints pictures by identity, renders them into images and keeps the lists of the picture store.
 * PaintPicture sends each cell picture to PaintCellPicture and any other id to PaintToolPicture,
 * with antialiasing on and the painter's state restored afterwards; a Picture paints its base and
 * then its overlay. The store's constructor fills each list in a fixed order, so an entry's
 * 1-based index is its place in that order. Lookups by key go through indexOf to an index and then
 * through entry, which turns any index out of range into no entry.
 */
#include "pictures.h"

#include "picturepainters.h"

#include <QPainter>

namespace yw {

void PaintPicture(QPainter &painter, const QRectF &rect, PictureId id)
{
    // Ids past Count are not valid drawings and an empty rect has nothing to fill, so both draw
    // nothing. This early return is also what lets an overlay of None be painted without any
    // effect.
    if (id == PictureId::None || id >= PictureId::Count || rect.isEmpty())
        return;
    // The cell and tool painters set pens, brushes and render hints freely; save and restore keep
    // those changes from reaching the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (IsCellPicture(id))
        PaintCellPicture(painter, rect, id);
    else
        PaintToolPicture(painter, rect, id);
    painter.restore();
}

void PaintPicture(QPainter &painter, const QRectF &rect, Picture picture)
{
    // The overlay is painted second so it lies on top, and the base shows through wherever the
    // overlay leaves pixels unpainted.
    PaintPicture(painter, rect, picture.base);
    PaintPicture(painter, rect, picture.overlay);
}

QSize PictureSize(PictureId id)
{
    return IsCellPicture(id) ? QSize(18, 10) : QSize(20, 20);
}

QImage RenderPicture(Picture picture, QSize size, qreal devicePixelRatio)
{
    // The device pixel size is the logical size times the ratio: 18 × 10 at 2.0 gives a 36 × 20
    // image. Sizes that round to empty, or are wider or taller than 4096 pixels, give a null
    // image.
    const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
    if (pixels.isEmpty() || pixels.width() > 4096 || pixels.height() > 4096)
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set on the image, the painter works in logical units, so the picture still
    // fills a rectangle of `size` logical pixels.
    image.setDevicePixelRatio(devicePixelRatio);
    // A freshly made QImage holds undefined pixels, so it is cleared first; every part the drawing
    // leaves unpainted then stays transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintPicture(painter, QRectF(QPointF(0, 0), QSizeF(size)), picture);
    return image;
}

unsigned LabelPictureColour(int digit)
{
    // The cell pictures' shades of the label colours.
    static constexpr unsigned colours[10] = {0xFF0000, 0xFFFF00, 0x00FF00, 0x0000FF, 0xFF00FF,
                                             0x00FFFF, 0x000000, 0x844200, 0xFF8400, 0x008400};
    // Digits outside 0..9 get 0xFFFFFF and never index past the table.
    return digit >= 0 && digit < 10 ? colours[digit] : 0xFFFFFF;
}

PictureStore::PictureStore()
{
    const auto letter = [](char c) { return QString(QLatin1Char(c)); };
    const QString mask = QStringLiteral("Mask");
    // Each letter key is added to both lists at the same step, so "A" is index 1 and "O" is index
    // 15 in each; the mark then becomes index 16 of GridSymbols.
    for (int i = 0; i < 15; ++i) {
        add(PictureList::GridSymbols, PictureId::HolidayRequested + i, letter(char('A' + i)));
        add(PictureList::Symbols, PictureId::HolidayRequested + i, letter(char('A' + i)));
    }
    add(PictureList::GridSymbols, PictureId::NoteMark, mask);

    add(PictureList::GridMeetings, PictureId::MeetingOther, QStringLiteral("="));
    add(PictureList::Meetings, PictureId::ToolMeetings, QStringLiteral("="));
    // GridMeetings holds "=" at index 1, then "a".."z" at 2..27 and the mark at 28; Meetings has
    // the same letters at the same indices.
    for (int i = 0; i < 26; ++i) {
        add(PictureList::GridMeetings, PictureId::MeetingA + i, letter(char('a' + i)));
        add(PictureList::Meetings, PictureId::MeetingA + i, letter(char('a' + i)));
    }
    add(PictureList::GridMeetings, PictureId::NoteMark, mask);

    for (int i = 0; i < 10; ++i) {
        // The ordinary mark would vanish on the blue label.
        add(PictureList::GridColours, PictureId::Label0 + i, letter(char('0' + i)),
            i == 3 ? QStringLiteral("UseMask2") : QString());
        add(PictureList::Colours, PictureId::Swatch0 + i, letter(char('0' + i)));
    }
    add(PictureList::GridColours, PictureId::NoteMark, mask);
    add(PictureList::GridColours, PictureId::NoteMark2, QStringLiteral("Mask2"));

    add(PictureList::GridMisc, PictureId::BankHoliday, QStringLiteral("BankHol"));
    add(PictureList::GridMisc, PictureId::NotAvailable, QStringLiteral("NotAv"));
    // Two entries with no key and no picture fill indices 3 and 4, so the mark lands at index 5.
    // indexOf never finds them, because it returns 0 for an empty key before searching.
    add(PictureList::GridMisc, PictureId::None);
    add(PictureList::GridMisc, PictureId::None);
    add(PictureList::GridMisc, PictureId::NoteMark, mask);

    add(PictureList::BlankPicFlag, PictureId::BlankNote);
    add(PictureList::BlankPicFlag, PictureId::BlankNoteShaded);

    add(PictureList::SymbolsMisc, PictureId::ToolBankHoliday, QStringLiteral("BankHol"));
    add(PictureList::SymbolsMisc, PictureId::ToolBlank, QStringLiteral("Blank"));
    add(PictureList::SymbolsMisc, PictureId::ToolUndo, QStringLiteral("UnDo"));
    add(PictureList::SymbolsMisc, PictureId::ToolNotAvailable, QStringLiteral("NotAv"));

    const char *basicKeys[] = {"Exit", "New", "Open", "Save", "Backup", "BackupA", "BackupC", "Print",
                               "PrintOpt", "Left", "Up", "Home", "Down", "Right", "Planner", "Edit"};
    for (int i = 0; i < 16; ++i)
        add(PictureList::ToolbarBasic, PictureId::ToolExit + i, QString::fromLatin1(basicKeys[i]));
    // These six entries have no key and can be reached only by index.
    for (int i = 0; i < 6; ++i)
        add(PictureList::ToolbarEdit, PictureId::ToolAddName + i);
}

void PictureStore::add(PictureList list, PictureId id, const QString &key, const QString &tag)
{
    // Entries are only ever appended, so indices already handed out keep their meaning; adding a
    // key twice leaves the second copy unreachable by key.
    m_lists[int(list)].append({key, tag, id});
}

const PictureStore::Entry *PictureStore::entry(PictureList list, int index) const
{
    const QList<Entry> &entries = m_lists[int(list)];
    // Index 0 and any index above the list's size give no entry, which makes picture, key and tag
    // return empty values.
    return index >= 1 && index <= entries.size() ? &entries.at(index - 1) : nullptr;
}

int PictureStore::count(PictureList list) const
{
    return int(m_lists[int(list)].size());
}

Picture PictureStore::picture(PictureList list, int index) const
{
    const Entry *e = entry(list, index);
    // Only the entry's drawing is used as the base; the result never has an overlay.
    return e ? Picture{e->id} : Picture{};
}

Picture PictureStore::picture(PictureList list, const QString &key) const
{
    // A missing key turns into index 0, which entry rejects, so the result is the null picture.
    return picture(list, indexOf(list, key));
}

int PictureStore::indexOf(PictureList list, const QString &key) const
{
    if (key.isEmpty())
        return 0;
    const QList<Entry> &entries = m_lists[int(list)];
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).key == key)
            return i + 1;
    return 0;
}

QString PictureStore::key(PictureList list, int index) const
{
    const Entry *e = entry(list, index);
    return e ? e->key : QString();
}

QString PictureStore::tag(PictureList list, int index) const
{
    const Entry *e = entry(list, index);
    return e ? e->tag : QString();
}

QSize PictureStore::size(PictureList list) const
{
    switch (list) {
    case PictureList::GridSymbols:
    case PictureList::GridMeetings:
    case PictureList::GridColours:
    case PictureList::GridMisc:
    // Every list of cell pictures is 18 × 10; all other lists, the toolbar and symbol lists, are
    // 20 × 20.
    case PictureList::BlankPicFlag: return {18, 10};
    default: return {20, 20};
    }
}

Picture PictureStore::Overlay(Picture base, Picture over)
{
    // A null side gives back the other side whole, overlay included.
    if (base.isNull())
        return over;
    if (over.isNull())
        return base;
    // When both sides have drawings, only their bases are kept: base's drawing underneath and
    // over's drawing on top. An overlay already on either side is dropped.
    return Picture{base.base, over.base};
}

} // namespace yw
