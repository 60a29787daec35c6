/*
 * Prints the planner's wall chart and draws preview pages of it. Name lines pass when they are in
 * a print group and of a printed employee type. They are cut into line pages of PrintLines lines,
 * and the week range is cut into strips of PrintWeeks weeks, with each strip repeating every line
 * page. CalculateTotalPages sets m_linePages and m_totalPages, which selectLines needs to size the
 * slots that lineAt reads. computeLayout caches one strip's geometry in m_layout, in page units of
 * Scale each way. PrintPlanner, PreviewPage and DrawPage set m_printing and the font before they
 * draw.
 */
#include "clsprint.h"

#include "bankholidays.h"
#include "calendar.h"
#include "messages.h"
#include "printfonts.h"

#include <QLocale>
#include <QSet>
#include <QtMath>
#include <algorithm>

namespace yw {
namespace {

// Opaque grey, used for boxed text, bank holidays and cells that are not available.
constexpr QRgb LightGrey = 0xFFE0E0E0;
// Page coordinates run 0 to this value across and down, whatever the page's real size.
constexpr int Scale = PrintTarget::PageScale;

int ceilDiv(int count, int per)
{
    // Rounds up: 7 lines at 3 per page need (7 + 2) / 3 = 3 pages, and 0 lines need 0.
    return (count + per - 1) / per;
}

// A number as printed with its sign position: " 1".
QString withSign(int n)
{
    // A space stands where a minus would, so 5 prints as " 5" and -5 as "-5".
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

} // namespace

int EmployeeTypeIndex(const NameLine &line)
{
    // Only a single digit 1 to 5 after trimming is a type, mapped to 0..4: "3" gives 2, while "",
    // "6" or "12" give -1.
    const QString type = line.employeeType.trimmed();
    return type.size() == 1 && type.at(0) >= QLatin1Char('1') && type.at(0) <= QLatin1Char('5')
               ? type.at(0).unicode() - '1'
               : -1;
}

QString PrintedAtText(const QDateTime &now)
{
    // The English locale fixes the day and month names whatever the system's language.
    return QLocale(QLocale::English).toString(now, QStringLiteral("ddd d MMM yyyy, h:mm ap"));
}

clsPrint::clsPrint(const PrintSource &source) : m_source(source) {}

void clsPrint::PrintGroupInit(int count)
{
    // One empty name per print group; a negative count gives none.
    m_groups = QStringList(qMax(0, count), QString());
}

void clsPrint::setPrintGroup(int index, const QString &name)
{
    // Indexes are 1-based; any outside 1..size are ignored.
    if (index >= 1 && index <= m_groups.size())
        m_groups[index - 1] = name;
}

bool clsPrint::includesType(const NameLine &line) const
{
    const int type = EmployeeTypeIndex(line);
    // The digit is looked for anywhere in PrintAction, including after a '*'.
    return type >= 0 && PrintAction.contains(QChar('1' + type));
}

QString clsPrint::actionDigits() const
{
    // The digits before the first '*', or the whole string when it has none.
    return PrintAction.section(QLatin1Char('*'), 0, 0);
}

int clsPrint::groupOf(const NameLine &line) const
{
    // An exact match with the trimmed group gives the first equal entry's index; a line in no
    // print group gives -1.
    return int(m_groups.indexOf(line.group.trimmed()));
}

// ---- Pages: lines, strips and the week range ------------------------------------

void clsPrint::CalculateTotalPages()
{
    // Both counts are reset first, so an early return leaves no pages.
    m_linePages = 0;
    m_totalPages = 0;
    if (m_groups.isEmpty() || PrintAction.isEmpty())
        return;
    // At least one line per page, so ceilDiv never divides by zero.
    const int per = qMax(1, PrintLines);
    const int groupCount = int(m_groups.size());
    int counted = 0;
    std::array<int, 5> types{};
    QList<int> groups(groupCount, 0);
    // One counter per group and type pair, group-major at group * 5 + type.
    QList<int> pairs(groupCount * 5, 0);
    for (const NameLine &line : m_source.planner.nameLines) {
        const int group = groupOf(line);
        // The same test that selectLines applies to the lines it places.
        if (group < 0 || !includesType(line))
            continue;
        const int type = EmployeeTypeIndex(line);
        ++counted;
        ++types[type];
        ++groups[group];
        ++pairs[group * 5 + type];
    }
    if (counted == 0)
        return;
    // Each block starts a new page: style 1 has a block per type, 2 per group, 3 per group and
    // type pair, and any other style one run. At 3 per page, types of 4 and 2 lines give 2 + 1 = 3
    // line pages under style 1, against ceilDiv(6, 3) = 2 in one run.
    switch (PrintStyle) {
    case 1:
        for (int count : types)
            m_linePages += ceilDiv(count, per);
        break;
    case 2:
        for (int count : groups)
            m_linePages += ceilDiv(count, per);
        break;
    case 3:
        for (int count : pairs)
            m_linePages += ceilDiv(count, per);
        break;
    default: m_linePages = ceilDiv(counted, per); break;
    }
    // Every strip repeats all line pages, so 3 line pages over 2 strips make 6 pages.
    m_totalPages = m_linePages * PrintStrips();
}

int clsPrint::rangeFirstWeek() const
{
    // A negative PrintFromWeek starts at the week leftmost in the view.
    return PrintFromWeek >= 0 ? PrintFromWeek : m_source.leftWeek;
}

int clsPrint::PrintStrips() const
{
    // Without an end week, a single strip of PrintWeeks weeks is printed.
    if (PrintToWeek < 0)
        return 1;
    const int weeks = PrintToWeek - rangeFirstWeek() + 1;
    // Weeks 10 to 22 at 4 per strip span 13 weeks, so ceilDiv(13, 4) = 4 strips; an end before the
    // start gives 0.
    return weeks > 0 ? ceilDiv(weeks, qMax(1, PrintWeeks)) : 0;
}

// For strip 3 of weeks 10 to 22 at 4 per strip, 22 - (10 + 12) + 1 = 1 week; a strip past the end
// gives 0.
int clsPrint::stripWeeks(int strip) const
{
    if (PrintToWeek < 0)
        return PrintWeeks;
    // The last strip holds what is left of the range.
    return qBound(0, PrintToWeek - (rangeFirstWeek() + strip * PrintWeeks) + 1, PrintWeeks);
}

void clsPrint::selectLines()
{
    const int per = qMax(1, PrintLines);
    // Slots hold name line indexes page by page, with -1 for a blank line, sized from m_linePages.
    m_slots = QList<int>(m_linePages * per, -1);
    int slot = 0;
    // The next block starts on a new page.
    const auto closePage = [&] { slot = ceilDiv(slot, per) * per; };
    const auto select = [&](auto accept) {
        // Filling stops when the slots run out, so extra lines are dropped.
        for (int i = 0; i < m_source.planner.nameCount() && slot < m_slots.size(); ++i) {
            const NameLine &line = m_source.planner.nameLines.at(i);
            if (groupOf(line) >= 0 && includesType(line) && accept(line))
                m_slots[slot++] = i;
        }
    };
    const QString digits = actionDigits();
    // Each type digit is kept once, in the order PrintAction gives it; other characters are
    // skipped.
    QSet<QChar> seen;
    QList<QChar> order;
    for (QChar digit : digits)
        if (digit >= QLatin1Char('1') && digit <= QLatin1Char('5') && !seen.contains(digit)) {
            seen.insert(digit);
            order.append(digit);
        }
    const auto ofType = [](QChar digit) {
        // Compares the trimmed type with the one digit, which agrees with EmployeeTypeIndex for
        // digits 1 to 5.
        return [digit](const NameLine &line) { return line.employeeType.trimmed() == QString(digit); };
    };
    switch (PrintStyle) {
    case 1:
        for (QChar digit : order) {
            select(ofType(digit));
            closePage();
        }
        break;
    case 2:
        for (int g = 0; g < m_groups.size(); ++g) {
            // Groups follow the order of the print groups, not the order of the lines.
            select([&](const NameLine &line) { return groupOf(line) == g; });
            closePage();
        }
        break;
    case 3:
        for (int g = 0; g < m_groups.size(); ++g)
            for (QChar digit : order) {
                const auto type = ofType(digit);
                select([&](const NameLine &line) { return groupOf(line) == g && type(line); });
                closePage();
            }
        break;
    // All chosen lines, in planner order, with no page breaks between them.
    default: select([](const NameLine &) { return true; }); break;
    }
}

int clsPrint::lineAt(int page, int row) const
{
    // Pages and rows are 1-based; anything out of range reads as a blank line.
    if (page < 1 || row < 1 || row > PrintLines)
        return -1;
    // Every strip has the same pages of lines.
    const int linePage = m_linePages > 0 ? (page - 1) % m_linePages + 1 : page;
    // With 3 line pages of 5 lines, page 7 is line page (6 % 3) + 1 = 1, so row 2 reads slot 1.
    const int slot = (linePage - 1) * PrintLines + row - 1;
    return slot < m_slots.size() ? m_slots.at(slot) : -1;
}

// ---- Set-up and layout -------------------------------------------------------

void clsPrint::setUp(PrintTarget &target, PrintTarget *printer)
{
    // Built once per set-up; computeLayout measures it for the title height.
    m_titleText = m_source.caption + QStringLiteral(" : ") + PrintedAtText(m_source.now);
    // When previewing, the font is bounded against the real printer, not the preview.
    boundFontSize(printer ? *printer : target);
    if (printer) {
        // The preview's font is made as much smaller as its page is, judged
        // by a run of "X" that fills one printed line.
        printer->setFont({PrintFontName, PrintFontSize, false, false});
        QString run = QStringLiteral("X");
        // Grows to the longest run of "X" that fits one printer page width, capped at 4000
        // characters.
        while (run.size() < 4000 && printer->textWidth(run + QLatin1Char('X')) <= Scale)
            run += QLatin1Char('X');
        int size = PrintFontSize;
        // Steps down from the printer's size at least once, until the run fits the preview page or
        // the size reaches 2.
        do {
            --size;
            target.setFont({PrintFontName, size, false, false});
        } while (!(target.textWidth(run) < Scale) && size > 2);
        // From here on, PrintFontSize holds the preview's size.
        PrintFontSize = size;
    }
    target.setFont({PrintFontName, PrintFontSize, PrintFontBold, PrintFontItalic});
    // -1 marks the layout stale, so the first drawPage computes it for its strip.
    m_layout.strip = -1;
}

void clsPrint::boundFontSize(PrintTarget &target)
{
    // No larger than the page carries: at most the ceiling, and small enough
    // for a name to fit its line.
    PrintFontSize = qBound(1, PrintFontSize, MaxPrintFontSize);
    // Steps down one size at a time until a line is at least as tall as an "X", or the size
    // reaches MinPrintFontSize.
    for (;;) {
        target.setFont({PrintFontName, PrintFontSize, PrintFontBold, PrintFontItalic});
        if (PrintFontSize <= MinPrintFontSize)
            break;
        // Strip 0 is laid out only to read lineHeight, which shrinks as the title height grows
        // with the font.
        computeLayout(target, 0);
        if (m_layout.lineHeight >= target.textHeight(QStringLiteral("X")))
            break;
        --PrintFontSize;
    }
    // The measuring layout is marked stale, so pages recompute their own.
    m_layout.strip = -1;
}

PrintFont clsPrint::cellFont(const PrintTarget &target) const
{
    // The printer prints cells at two thirds of the font; the preview keeps it.
    PrintFont font = target.font();
    // Integer steps: size 10 becomes 10 / 3 * 2 = 6, and sizes 1 and 2 become 1.
    if (m_printing)
        font.size = qMax(1, font.size / 3 * 2);
    return font;
}

void clsPrint::computeLayout(PrintTarget &target, int strip)
{
    Layout &l = m_layout;
    l.strip = strip;
    // Strip n starts n * PrintWeeks weeks after the range's first week.
    l.firstWeek = rangeFirstWeek() + strip * PrintWeeks;
    l.weeks = stripWeeks(strip);
    l.symbolSize = target.textHeight(QStringLiteral("X"));
    qreal name = 0, group = 0, initials = 0;
    for (const NameLine &line : m_source.planner.nameLines) {
        // Group headings are measured as "(group)", the way drawNames prints them.
        const QString shown = line.isGroupHeading() ? QLatin1Char('(') + line.group.trimmed() + QLatin1Char(')')
                                                    : line.name.trimmed();
        name = qMax(name, target.textWidth(shown));
        group = qMax(group, target.textWidth(line.group.trimmed()));
        initials = qMax(initials, target.textWidth(line.initials.trimmed()));
    }
    // d, the title's height, sets the heading band and the top and bottom margins.
    const int d = qRound(target.textHeight(m_titleText));
    l.titleHeight = d;
    l.left = l.right = 100;
    // Room for the title and the subtitle, each d high, with spacing.
    l.top = 2 * d + 300;
    const int keyLeft = l.left + qRound(target.textWidth(QStringLiteral("Key : ")));
    m_keyEntries.clear();
    // Four columns by five rows of key unless layoutSymbolKey changes them.
    l.keyColumns = 4;
    l.keyRows = 5;
    if (PrintKeyOfSymbols)
        layoutSymbolKey(target, keyLeft);
    // The bottom margin holds at least five text rows for the key.
    l.bottom = qMax(5, l.keyRows) * d + 200;
    l.nameWidth = qRound(name) + 200;
    l.groupWidth = qRound(group) + 200;
    l.initialsWidth = qRound(initials) + 200;
    // The names column is group plus initials when the planner shows initials, otherwise the
    // widest name.
    const int w = m_source.planner.showInits ? l.groupWidth + l.initialsWidth : l.nameWidth;
    // Weeks share what width is left: 9000 units over 8 weeks gives 1125 per week and 225 per day.
    l.weekWidth = qMax(0, (Scale - l.left - l.right - w) / qMax(1, l.weeks));
    l.dayWidth = l.weekWidth / 5;
    l.headingHeight = d + 200;
    l.dayRowsHeight = 0;
    if (PrintDayLetters) {
        const PrintFont font = target.font();
        // Measured in the cell font, which is smaller when printing, and the font is then
        // restored.
        target.setFont(cellFont(target));
        l.dayRowsHeight = 2 * qCeil(target.textHeight(QStringLiteral("X"))) + 100;   // each row holds its text whole
        target.setFont(font);
    }
    l.gridTop = l.top + l.headingHeight + l.dayRowsHeight;
    // Lines share the height between the grid top and the bottom margin; an odd unit is dropped
    // when a line splits into two half days.
    l.lineHeight = qMax(0, (Scale - l.gridTop - l.bottom) / qMax(1, PrintLines));
    l.halfDayHeight = l.lineHeight / 2;
    // x0 is the left edge of the first week column, right of the names.
    l.x0 = l.left + w;
}

// ---- Planner pages --------------------------------------------------------------

QString clsPrint::subtitle(int page) const
{
    const Planner &planner = m_source.planner;
    // Style 0 has no blocks, so the subtitle tells whether every planner line found a slot.
    if (PrintStyle == 0) {
        const auto filled = std::count_if(m_slots.begin(), m_slots.end(), [](int n) { return n >= 0; });
        return filled == planner.nameCount() ? QStringLiteral("All employees") : QStringLiteral("Selected employees");
    }
    // Other styles name the block by the page's first line; an empty page has no subtitle.
    const int first = lineAt(page, 1);
    if (first < 0)
        return {};
    const NameLine &line = planner.nameLines.at(first);
    const int type = EmployeeTypeIndex(line);
    // Descriptions are indexed 0..4, as EmployeeTypeIndex gives them.
    const QString typeText = type >= 0 ? planner.employeeTypeDescriptions.at(type).trimmed() : QString();
    const QString group = line.group.trimmed().isEmpty() ? QStringLiteral("(No group)") : line.group.trimmed();
    switch (PrintStyle) {
    case 1: return typeText;
    case 2: return group;
    default: return group + QStringLiteral(" / ") + typeText;
    }
}

void clsPrint::drawHeader(PrintTarget &target, int page, const QString &subtitleText)
{
    // Page 3 of 12 reads "Page  3 of  12", since the sign space adds to each gap.
    const QString pageText = QStringLiteral("Page ") + withSign(page) + QStringLiteral(" of ") + withSign(m_totalPages);
    // Right-aligned 100 units in from the page's right edge.
    const int pageX = Scale - qRound(target.textWidth(pageText)) - 100;
    {
        // The title keeps clear of the page number.
        const FittedText title(target, m_titleText, pageX - 300);
        target.drawText(QPointF(100, 100), title.text());
    }
    // Output has begun, so a later cancel aborts the job.
    m_documentStarted = true;
    target.drawText(QPointF(pageX, 100), pageText);
    if (!subtitleText.isEmpty()) {
        const FittedText subtitle(target, subtitleText, Scale - 200);
        // Centred across the page, one title height plus 200 below the top.
        target.drawText(QPointF((Scale - qRound(target.textWidth(subtitle.text()))) / 2,
                                qRound(target.textHeight(m_titleText)) + 200),
                        subtitle.text());
    }
}

void clsPrint::drawPage(PrintTarget &target, int page)
{
    // Pages run through every line page of a strip before the next strip: with 3 line pages, page
    // 5 is strip 1, line page 2.
    const int strip = m_linePages > 0 ? (page - 1) / m_linePages : 0;
    const int linePage = page - strip * m_linePages;
    // The layout is recomputed only when the strip changes.
    if (m_layout.strip != strip)
        computeLayout(target, strip);
    drawHeader(target, page, subtitle(linePage));
    drawWeekHeadings(target);
    if (PrintDayLetters)
        drawDayLetters(target);
    drawNames(target, linePage);
    drawCells(target, linePage);
    drawGridLines(target);
    drawKey(target);
}

void clsPrint::drawWeekHeadings(PrintTarget &target)
{
    const Layout &l = m_layout;
    for (int i = 0; i < l.weeks; ++i) {
        const FittedText heading(target, m_source.calendar.weekDates.value(l.firstWeek + i), l.weekWidth - 100);
        // Each date is centred in its week and fitted to 100 units less than the week's width.
        const int x = l.x0 + i * l.weekWidth + (l.weekWidth - qRound(target.textWidth(heading.text()))) / 2;
        const int y = l.top + (l.headingHeight - qRound(target.textHeight(heading.text()))) / 2;
        target.drawText(QPointF(x, y), heading.text());
    }
}

void clsPrint::drawDayLetters(PrintTarget &target)
{
    const Layout &l = m_layout;
    const PrintFont font = target.font();
    target.setFont(cellFont(target));
    const int y0 = l.top + l.headingHeight;
    // The two rows share the day band less 100 units of padding, 50 of it above.
    const int rowHeight = (l.dayRowsHeight - 100) / 2;
    static const char letters[] = "MTWTF";
    for (int c = 0; c < 5 * l.weeks; ++c) {
        // Five columns per week, so this is the planner's own cell column.
        const int column = 5 * l.firstWeek + c;
        const QRectF day(l.x0 + c * l.dayWidth, y0, l.dayWidth, l.dayRowsHeight);
        // A bank holiday is a "*" in every row of its day: the first row tells.
        if (IsBankHolidayColumn(m_source.planner, column, 0))
            target.fillBox(day, LightGrey);
        const QString texts[2] = {QString(QLatin1Char(letters[c % 5])),
                                  QString::number(m_source.calendar.dateOfColumn(column).day())};
        for (int row = 0; row < 2; ++row) {
            const FittedText text(target, texts[row], l.dayWidth - 40, rowHeight);
            target.drawText(QPointF(day.x() + int(l.dayWidth - qRound(target.textWidth(text.text()))) / 2,
                                    y0 + 50 + row * rowHeight),
                            text.text());
        }
    }
    target.setFont(font);
}

void clsPrint::drawNames(PrintTarget &target, int page)
{
    const Layout &l = m_layout;
    const Planner &planner = m_source.planner;
    for (int r = 1; r <= PrintLines; ++r) {
        const int n = lineAt(page, r);
        // An empty slot leaves its line blank.
        if (n < 0)
            continue;
        const NameLine &line = planner.nameLines.at(n);
        const int rowTop = l.gridTop + (r - 1) * l.lineHeight;
        // Text is centred in the line by the height of an "X".
        const auto textTop = [&] { return rowTop + (l.lineHeight - qRound(target.textHeight(QStringLiteral("X")))) / 2; };
        if (planner.showInits) {
            {
                // A leading space keeps the group clear of the left border.
                const FittedText group(target, QLatin1Char(' ') + line.group.trimmed(), l.groupWidth, l.lineHeight);
                target.drawText(QPointF(l.left, textTop()), group.text());
            }
            const FittedText initials(target, line.initials.trimmed(), l.initialsWidth, l.lineHeight);
            target.drawText(QPointF(l.left + l.groupWidth + (l.initialsWidth - qRound(target.textWidth(initials.text()))) / 2,
                                    textTop()),
                            initials.text());
        } else {
            const FittedText name(target, line.isGroupHeading() ? QStringLiteral(" (") + line.group.trimmed() + QLatin1Char(')')
                                                                : QLatin1Char(' ') + line.name.trimmed(),
                                  l.nameWidth, l.lineHeight);
            target.drawText(QPointF(l.left, textTop()), name.text());
        }
    }
}

void clsPrint::drawCells(PrintTarget &target, int page)
{
    const Layout &l = m_layout;
    const PrintFont font = target.font();
    // Only the printer shrinks the cell font; the preview draws cells in its own.
    if (m_printing)
        target.setFont(cellFont(target));
    const QPointF twips = target.twipsPerPixel();
    // One device pixel in page units, rounded, which insets each cell inside the grid lines.
    const QPointF pixel(qRound(twips.x()), qRound(twips.y()));
    const int firstColumn = 5 * l.firstWeek;
    for (int r = 1; r <= PrintLines; ++r) {
        const int n = lineAt(page, r);
        if (n < 0)
            continue;
        for (int h = 0; h < 2; ++h) {
            // Line n's codes are rows 2n and 2n + 1, drawn in the upper and lower halves of its
            // line.
            const QByteArray row = m_source.planner.gridDataRows.value(2 * n + h);
            for (int c = 0; c < 5 * l.weeks; ++c) {
                const int column = firstColumn + c;
                // Columns before the data or past its end are skipped, so a short row prints
                // blank.
                if (column < 0 || column >= row.size())
                    continue;
                const QPointF origin(l.x0 + c * l.dayWidth + pixel.x(),
                                     l.gridTop + (r - 1) * l.lineHeight + h * l.halfDayHeight + pixel.y());
                drawCell(target, row.at(column), QRectF(origin, QSizeF(l.dayWidth, l.halfDayHeight)), pixel);
            }
        }
    }
    if (m_printing)
        target.setFont(font);
}

void clsPrint::drawBoxedText(PrintTarget &target, const QRectF &cell, const QString &text)
{
    // A grey box with the text fitted and centred in it.
    target.fillBox(cell, LightGrey);
    const FittedText shown(target, text.trimmed(), cell.width(), cell.height());
    target.drawText(QPointF(cell.x() + int(cell.width() - qRound(target.textWidth(shown.text()))) / 2,
                            cell.y() + int(cell.height() - qRound(target.textHeight(shown.text()))) / 2),
                    shown.text());
}

void clsPrint::drawCell(PrintTarget &target, char code, const QRectF &cell, QPointF pixel)
{
    // Two pixels smaller each way than the cell, at an origin already one pixel in, leaving one
    // pixel clear on every side.
    const QRectF pictureBox(cell.topLeft(), cell.size() - QSizeF(2 * pixel.x(), 2 * pixel.y()));
    const auto colourPicture = [&](PictureId id) { target.paintPicture(pictureBox, Picture{id}, PictureInk::Colour); };
    const auto greyPicture = [&](int index) { target.paintPicture(pictureBox, PrintPicture(index), PictureInk::Grey); };
    if (CellCode::isSymbol(code)) {
        // Symbols count from 1: the first symbol code gives 1.
        const int n = code - CellCode::FirstSymbol + 1;
        // Without graphics a symbol prints as its short description, and with them as its colour
        // or grey picture.
        if (!PrintGraphics)
            drawBoxedText(target, cell, SymbolShortDescriptions().value(n - 1));
        else if (PrintInColour)
            colourPicture(PictureId::HolidayRequested + (n - 1));
        else
            greyPicture(n);
    } else if (code >= 'a' && code <= 'z') {
        // With graphics on, meetings a to z always use the colour picture, even on a monochrome
        // run.
        if (PrintGraphics)
            colourPicture(PictureId::MeetingA + (code - 'a'));
        else
            drawBoxedText(target, cell, QString(QLatin1Char(code)).toUpper());
    } else if (code == CellCode::OtherMeeting) {
        if (!PrintGraphics)
            drawBoxedText(target, cell, QStringLiteral("Mtg"));
        else if (PrintInColour)
            colourPicture(PictureId::MeetingOther);
        else
            greyPicture(17);
    } else if (CellCode::isLabel(code)) {
        // Digit codes are labels, printed one higher: code '0' prints "1".
        const int digit = code - '0';
        // In colour the label's RGB is made fully opaque and filled in.
        if (PrintInColour)
            target.fillBox(cell, 0xFF000000 | LabelColours().at(digit));
        else
            drawBoxedText(target, cell, QString::number(digit + 1));
    } else if (code == CellCode::BankHoliday) {
        // Without graphics a bank holiday is a plain grey box.
        if (!PrintGraphics)
            target.fillBox(cell, LightGrey);
        else if (PrintInColour)
            colourPicture(PictureId::BankHoliday);
        else
            greyPicture(16);
    } else if (code == CellCode::NotAvailable) {
        target.fillBox(cell, LightGrey);
    }
    // Blank cells, and capitals past "O" that have no picture, stay empty.
}

void clsPrint::drawGridLines(PrintTarget &target)
{
    const Layout &l = m_layout;
    // Thick lines are 3 pixels of the 600-dot printer, as wide on any page.
    const qreal twips = target.twipsPerPixel().x();
    // 1 in a preview, 3 on a printer, and otherwise 3 pixels of 2.4 twips scaled to this target:
    // at 1.2 twips per pixel, round(7.2 / 1.2) = 6.
    const int thick = !m_printing ? 1 : target.isPrinter() ? 3 : qMax(1, qRound(3 * 2.4 / qMax(0.1, twips)));
    const int xR = Scale - l.right;
    const int yB = Scale - l.bottom;
    const int yH = l.gridTop;
    // With day letters the day lines run up to the week headings.
    const int yDays = l.top + l.headingHeight;
    // Between group and initials, drawn only when initials are shown.
    const int xI = l.left + l.groupWidth;
    const auto line = [&](int width, qreal x1, qreal y1, qreal x2, qreal y2) {
        target.setDrawWidth(width);
        target.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    };
    // The frame, with its top over the weeks only, then the lines under the headings and right of
    // the names, all thick.
    line(thick, l.x0, l.top, xR, l.top);
    line(thick, l.left, yH, l.left, yB);
    line(thick, xR, l.top, xR, yB);
    line(thick, l.left, yB, xR, yB);
    line(thick, l.left, yH, xR, yH);
    if (m_source.planner.showInits)
        line(thick, xI, yH, xI, yB);
    line(thick, l.x0, l.top, l.x0, yB);
    if (PrintDayLetters)
        line(1, l.x0, yDays, xR, yDays);
    // Odd lines split a name line thinly across the weeks, and even ones part name lines thickly
    // from the left: with 3 lines, i runs 1 to 5, thin at 1, 3 and 5 and thick at 2 and 4.
    for (int i = 1; i <= 2 * PrintLines - 1; ++i) {
        const int y = yH + i * l.halfDayHeight;
        if (i % 2)
            line(1, l.x0, y, xR, y);
        else
            line(thick, l.left, y, xR, y);
    }
    // Day lines are thin and every fifth is a thick week line up to the top: with 2 weeks, i runs
    // 1 to 9 and 5 is thick.
    for (int i = 1; i <= 5 * l.weeks - 1; ++i) {
        const int x = l.x0 + i * l.dayWidth;
        if (i % 5)
            line(1, x, PrintDayLetters ? yDays : yH, x, yB);
        else
            line(thick, x, l.top, x, yB);
    }
    // Reset, so later drawing is not left thick.
    target.setDrawWidth(1);
}

// ---- Runs ------------------------------------------------------------------------

clsPrint::Result clsPrint::fail(PrintTarget &printer, Messenger &messenger)
{
    // A job that failed half-way is aborted, so nothing half-printed is kept.
    printer.killDoc();
    m_documentStarted = false;
    ShowMessage(messenger, 28);
    return Result::Failed;
}

clsPrint::Result clsPrint::cancel(PrintTarget &printer)
{
    // Only a started document is aborted; a cancel before any header was drawn leaves the job
    // alone.
    if (m_documentStarted)
        printer.killDoc();
    m_documentStarted = false;
    return Result::Cancelled;
}

clsPrint::Result clsPrint::PrintPlanner(PrintTarget &printer, Messenger &messenger, PrintProgress &progress)
{
    m_printing = true;
    printer.setOrientation(PrintOrientation);
    printer.setColorMode(PrintInColour ? PrintTarget::Colour : PrintTarget::Monochrome);
    // No preview target, so the font is bounded on the printer itself.
    setUp(printer, nullptr);
    // With no types chosen, nothing is drawn and the run counts as printed.
    if (PrintAction.isEmpty())
        return Result::Printed;
    selectLines();
    for (int c = 1; c <= PrintCopies; ++c) {
        for (int p = 1; p <= m_totalPages; ++p) {
            // Percent across all copies: page 2 of 4 in copy 2 of 2 gives (4 + 2) * 100 / 8 = 75;
            // with no pages the loop never divides.
            progress.showProgress(((c - 1) * m_totalPages + p) * 100 / (m_totalPages * PrintCopies));
            drawPage(printer, p);
            // A new page follows each page but the last of a copy; copies are parted below.
            if (p < m_totalPages)
                printer.newPage();
            if (printer.failed())
                return fail(printer, messenger);
            if (progress.cancelRequested())
                return cancel(printer);
        }
        // Copies are parted by a new page, and a copy with no pages adds none.
        if (c < PrintCopies && m_totalPages > 0 && !printer.newPage())
            return fail(printer, messenger);
    }
    if (!printer.endDoc())
        return fail(printer, messenger);
    // The job is complete, so a later cancel has nothing to abort.
    m_documentStarted = false;
    return Result::Printed;
}

void clsPrint::PreviewPage(PrintTarget &printer, PrintTarget &preview, int pageNumber)
{
    m_printing = false;
    const QSizeF paper = printer.size();
    // The longer side is 1800 units and the paper's proportions are kept: 210 by 297 gives about
    // 1273 by 1800. A zero size falls back to 1800 square.
    QSizeF box = paper.width() < paper.height() && paper.height() > 0
                     ? QSizeF(1800 * paper.width() / paper.height(), 1800)
                     : QSizeF(1800, paper.width() > 0 ? 1800 * paper.height() / paper.width() : 1800);
    // Turned when the printer's orientation differs from the one chosen for printing.
    if (printer.orientation() != PrintOrientation)
        box.transpose();
    preview.setSize(box);
    // The printer is passed so the preview's font is scaled from the printed one.
    setUp(preview, &printer);
    drawOnePage(preview, pageNumber);
}

void clsPrint::drawOnePage(PrintTarget &target, int pageNumber)
{
    // Cleared first, so a blank page shows when nothing is printed.
    target.clear();
    if (PrintAction.isEmpty())
        return;
    selectLines();
    if (m_totalPages == 0)
        return;
    // The page number is clamped into 1..m_totalPages.
    drawPage(target, qBound(1, pageNumber, m_totalPages));
    target.endDoc();
}

QSizeF clsPrint::PaperInOrientation(const PrintTarget &printer, int orientation)
{
    QSizeF paper = printer.size();
    // Width and height swap when the printer is in the other orientation.
    if (printer.orientation() != orientation)
        paper.transpose();
    return paper;
}

void clsPrint::DrawPage(PrintTarget &target, int pageNumber)
{
    // Draws one page as a print run would, with the smaller cell font and thick lines.
    m_printing = true;
    target.setColorMode(PrintInColour ? PrintTarget::Colour : PrintTarget::Monochrome);
    setUp(target, nullptr);
    drawOnePage(target, pageNumber);
}

} // namespace yw
