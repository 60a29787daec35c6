// The notes printout: every note with its symbol, its heading and its text
// wrapped to the page. A note taller than what is left of a page starts on
// a new page and runs on over as many pages as it needs, its heading
// repeated with "… continued"; every character is printed. The pages are
// laid out first (one pass over each note's text, which also counts them),
// then drawn and reported one at a time.

#include "clsprint.h"

#include "calendar.h"
#include "printfonts.h"

#include <algorithm>

namespace yw {
namespace {

// Prints every note of the planner. PrintAllNotes sets the printer's orientation, colour mode and
// font and builds the title. It then calls layoutNotes once, which wraps each note's text and
// splits the notes into per-page blocks. That call fills m_noteLines, m_blocks and
// m_pageFirstBlock and sets m_totalPages, which drawNotesPage reads, so it must come before any
// page is drawn. drawNoteSymbol and noteHeading supply each block's symbol line and heading. Every
// copy repeats all the pages, and failure and Cancel are checked after each page.
constexpr int Scale = PrintTarget::PageScale;
constexpr int LeftMargin = 100;
constexpr int RightMargin = 100;
constexpr int BottomMargin = 100;
constexpr int NoteIndent = 1000;

} // namespace

// Turns the wrapper's start and end offsets into substrings. layoutNotes keeps the offsets instead
// and cuts each line at draw time.
QStringList clsPrint::WrapText(const QString &text, qreal width, const PrintTarget &target)
{
    TextWrapper wrapper(target);
    const TextWrapper::Lines lines = wrapper.wrap(text, width);
    QStringList out;
    for (int i = 0; i < lines.count(); ++i)
        out.append(text.mid(lines.starts.at(i), lines.ends.at(i) - lines.starts.at(i)));
    return out;
}

void clsPrint::layoutNotes(PrintTarget &printer, qreal usable, qreal lineHeight)
{
    const Planner &planner = m_source.planner;
    TextWrapper wrapper(printer);
    m_noteLines.clear();
    m_noteLines.reserve(planner.notes.size());
    for (const Note &note : planner.notes)
        m_noteLines.append(wrapper.wrap(note.text, Scale - RightMargin - NoteIndent));

    // A note takes a blank line, its symbol line and its heading, then its
    // text lines; so does each part of a note carried on to the next page.
    m_blocks.clear();
    // Page 1 starts at block 0, and newPage appends the first block of each new page. After the
    // final append, page p's blocks are those from m_pageFirstBlock[p-1] up to, but not including,
    // m_pageFirstBlock[p].
    m_pageFirstBlock = {0};
    qreal room = usable;
    bool pageUsed = false;
    const auto newPage = [&] {
        m_pageFirstBlock.append(int(m_blocks.size()));
        room = usable;
        pageUsed = false;
    };
    // A page always takes at least one text line of a long note, so the
    // layout ends whatever the font.
    const auto linesThatFit = [&] { return qMax(1, int((room + 1e-6) / lineHeight) - 3); };
    // linesThatFit subtracts three lines for the blank line, the symbol and the heading. The 1e-6
    // keeps an exact fit from rounding down, so room for 10.5 lines gives 7 text lines.
    for (int i = 0; i < planner.notes.size(); ++i) {
        const int count = m_noteLines.at(i).count();
        const qreal h = (count + 3) * lineHeight;
        // Starts a new page when the whole note does not fit. The exception is a note taller than
        // a full page on an empty page, which starts splitting there rather than leaving that page
        // blank.
        if (room < h && (h <= usable || pageUsed))
            newPage();
        int first = 0;
        for (;;) {
            // The whole note goes in when it fits at its first block. Otherwise as many lines as
            // fit go in: 30 lines with room for 20 text lines put 20 here and 10 on the next page.
            const int n = room >= h && first == 0 ? count : qMin(count - first, linesThatFit());
            m_blocks.append({i, first, n, first > 0});
            room -= (n + 3) * lineHeight;
            pageUsed = true;
            first += n;
            if (first >= count)
                break;
            newPage();
        }
    }
    // "End of notes" needs two lines.
    if (room < 2 * lineHeight)
        newPage();
    m_pageFirstBlock.append(int(m_blocks.size()));
    // With no notes this gives one page, holding only "End of notes".
    m_totalPages = int(m_pageFirstBlock.size()) - 1;
}

void clsPrint::drawNotesPage(PrintTarget &target, int page, qreal top, qreal lineHeight)
{
    const Planner &planner = m_source.planner;
    drawHeader(target, page, QStringLiteral("Notes"));
    qreal y = top;
    // Leaves two line heights at the left, where the symbol's description and the heading start.
    const int textWidth = Scale - RightMargin - qRound(2 * lineHeight);
    for (int b = m_pageFirstBlock.at(page - 1); b < m_pageFirstBlock.at(page); ++b) {
        const NoteBlock &block = m_blocks.at(b);
        const Note &note = planner.notes.at(block.note);
        const QByteArray row = planner.gridDataRows.value(note.row);
        // A missing grid row or a column outside the row gives the code ' '.
        const char code = note.column >= 0 && note.column < row.size() ? row.at(note.column) : ' ';
        // The blank line, the symbol line and the heading match the three lines that layoutNotes
        // adds for each block.
        y += lineHeight;
        drawNoteSymbol(target, code, y, lineHeight);
        y += lineHeight;
        QString heading = noteHeading(note);
        if (block.continued) {
            // Drops the heading's final full stop before the suffix, so "… for X." becomes "… for
            // X … continued".
            if (heading.endsWith(QLatin1Char('.')))
                heading.chop(1);
            heading += QStringLiteral(" \u2026 continued");
        }
        {
            const FittedText fitted(target, heading, textWidth);
            target.drawText(QPointF(2 * lineHeight, y), fitted.text());
        }
        y += lineHeight;
        const TextWrapper::Lines &lines = m_noteLines.at(block.note);
        for (int k = block.firstLine; k < block.firstLine + block.lineCount; ++k) {
            target.drawText(QPointF(NoteIndent, y), note.text.mid(lines.starts.at(k), lines.ends.at(k) - lines.starts.at(k)));
            y += lineHeight;
        }
    }
    if (page == m_totalPages) {
        // A blank line and then "End of notes", within the two lines that layoutNotes kept free on
        // the last page.
        y += lineHeight;
        target.drawText(QPointF(LeftMargin, y), QStringLiteral("End of notes"));
    }
}

void clsPrint::drawNoteSymbol(PrintTarget &target, char code, qreal y, qreal side)
{
    const Planner &planner = m_source.planner;
    // The symbol box sits at the left margin, one line height square.
    const QRectF box(LeftMargin, y, side, side);
    Picture picture;
    QString description = QStringLiteral("(No symbol)");
    if (CellCode::isSymbol(code)) {
        picture = Picture{PictureId::HolidayRequested + (code - CellCode::FirstSymbol)};
        description = SymbolDescriptions().value(code - CellCode::FirstSymbol);
    } else if (CellCode::isMeeting(code)) {
        picture = Picture{code == CellCode::OtherMeeting ? PictureId::MeetingOther : PictureId::MeetingA + (code - 'a')};
        // Finds the description by meeting letter; the first meeting with that letter wins.
        const auto it = std::find_if(planner.meetings.begin(), planner.meetings.end(),
                                     [code](const Meeting &m) { return m.letter == code; });
        description = it != planner.meetings.end() ? it->description.trimmed() : QStringLiteral("(No description)");
    } else if (CellCode::isLabel(code)) {
        const int digit = code - '0';
        // Labels have a picture only in colour; otherwise the outlined box below is drawn.
        if (PrintInColour)
            picture = Picture{PictureId::Label0 + digit};
        const QString label = planner.colouredLabels.value(digit, UnusedLabel()).trimmed();
        // An unused label shows its colour name in brackets.
        description = label == UnusedLabel() ? QLatin1Char('(') + LabelColourNames().value(digit) + QLatin1Char(')')
                                             : label;
    } else if (code == CellCode::BankHoliday) {
        picture = Picture{PictureId::BankHoliday};
        description = QStringLiteral("Bank holiday");
    } else if (code == CellCode::NotAvailable) {
        picture = Picture{PictureId::NotAvailable};
        description = QStringLiteral("Not available");
    }
    // Without graphics, or when no picture was chosen, an outlined square takes the picture's
    // place.
    if (PrintGraphics && !picture.isNull()) {
        target.paintPicture(box, picture, PictureInk::Colour);
    } else {
        target.setDrawWidth(1);
        target.drawLine(box.topLeft(), box.topRight());
        target.drawLine(box.topRight(), box.bottomRight());
        target.drawLine(box.bottomRight(), box.bottomLeft());
        target.drawLine(box.bottomLeft(), box.topLeft());
    }
    const FittedText text(target, description, Scale - RightMargin - 2 * side);
    target.drawText(QPointF(2 * side, y), text.text());
}

QString clsPrint::noteHeading(const Note &note) const
{
    const NameLine line = m_source.planner.nameLines.value(note.row / 2);
    QString heading;
    // With initials "JS" and group "Ops" the heading starts "Note on JS, Ops,". With neither it
    // reads "(Unknown)". The " for " date and a full stop are then added.
    if (m_source.planner.showInits) {
        const QString initials = line.initials.trimmed();
        const QString group = line.group.trimmed();
        if (!initials.isEmpty())
            heading = QStringLiteral("Note on ") + initials + (group.isEmpty() ? QString() : QStringLiteral(", ") + group + QLatin1Char(','));
        else
            heading = group.isEmpty() ? QStringLiteral("(Unknown)") : QStringLiteral("Note on ") + group;
    } else {
        heading = QStringLiteral("Note on ") + line.name.trimmed();
    }
    return heading + QStringLiteral(" for ") + CellDateDescription(m_source.calendar, note.row, note.column)
           + QLatin1Char('.');
}

clsPrint::Result clsPrint::PrintAllNotes(PrintTarget &printer, Messenger &messenger, PrintProgress &progress)
{
    m_printing = true;
    printer.setOrientation(PrintOrientation);
    printer.setColorMode(PrintInColour ? PrintTarget::Colour : PrintTarget::Monochrome);
    // The clamped size is written back to the property.
    PrintFontSize = qBound(1, PrintFontSize, MaxPrintFontSize);
    printer.setFont({PrintFontName, PrintFontSize, PrintFontBold, PrintFontItalic});
    m_titleText = m_source.caption + QStringLiteral(" : ") + PrintedAtText(m_source.now);
    // The top leaves room for two title heights plus 300 units, and the rest, above the bottom
    // margin, is what layoutNotes fills.
    const qreal d = qRound(printer.textHeight(m_titleText));
    const qreal lineHeight = printer.textHeight(QStringLiteral("X"));
    const qreal top = 2 * d + 300;
    layoutNotes(printer, Scale - top - BottomMargin, lineHeight);

    for (int c = 1; c <= PrintCopies; ++c) {
        for (int p = 1; p <= m_totalPages; ++p) {
            // Per cent over all pages of all copies: page 2 of copy 2, with 3 pages and 2 copies,
            // gives (3+2)*100/6 = 83.
            progress.showProgress(((c - 1) * m_totalPages + p) * 100 / (m_totalPages * PrintCopies));
            drawNotesPage(printer, p, top, lineHeight);
            // No page break after the last page of the last copy, so no blank page follows.
            if (p < m_totalPages || c < PrintCopies)
                printer.newPage();
            if (printer.failed())
                return fail(printer, messenger);
            // Window events are delivered after every page, so Cancel stops
            // the run within one page.
            if (progress.cancelRequested())
                return cancel(printer);
        }
    }
    // A failing end of the document is reported like a failed page.
    if (!printer.endDoc())
        return fail(printer, messenger);
    m_documentStarted = false;
    return Result::Printed;
}

} // namespace yw
