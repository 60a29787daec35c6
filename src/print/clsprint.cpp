#include "clsprint.h"

#include "calendar.h"
#include "messages.h"

#include <QLocale>
#include <algorithm>
#include <QSet>
#include <algorithm>

namespace yw {
namespace {

constexpr QRgb LightGrey = 0xFFE0E0E0;
constexpr int Scale = PrintTarget::PageScale;

int ceilDiv(int count, int per)
{
    return (count + per - 1) / per;
}

// A number as printed with its sign position: " 1".
QString withSign(int n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

} // namespace

int EmployeeTypeIndex(const NameLine &line)
{
    const QString type = line.employeeType.trimmed();
    return type.size() == 1 && type.at(0) >= QLatin1Char('1') && type.at(0) <= QLatin1Char('5')
               ? type.at(0).unicode() - '1'
               : -1;
}

QString PrintedAtText(const QDateTime &now)
{
    return QLocale(QLocale::English).toString(now, QStringLiteral("ddd d MMM yyyy, h:mm ap"));
}

clsPrint::clsPrint(const PrintSource &source) : m_source(source) {}

void clsPrint::PrintGroupInit(int count)
{
    m_groups = QStringList(qMax(0, count), QString());
}

void clsPrint::setPrintGroup(int index, const QString &name)
{
    if (index >= 1 && index <= m_groups.size())
        m_groups[index - 1] = name;
}

bool clsPrint::includesType(const NameLine &line) const
{
    const int type = EmployeeTypeIndex(line);
    return type >= 0 && PrintAction.contains(QChar('1' + type));
}

QString clsPrint::actionDigits() const
{
    return PrintAction.section(QLatin1Char('*'), 0, 0);
}

int clsPrint::groupOf(const NameLine &line) const
{
    return int(m_groups.indexOf(line.group.trimmed()));
}

void clsPrint::CalculateTotalPages()
{
    m_totalPages = 0;
    if (m_groups.isEmpty() || PrintAction.isEmpty())
        return;
    const int per = qMax(1, PrintLines);
    const int groupCount = int(m_groups.size());
    int counted = 0;
    std::array<int, 5> types{};
    QList<int> groups(groupCount, 0);
    QList<int> pairs(groupCount * 5, 0);
    for (const NameLine &line : m_source.planner.nameLines) {
        const int group = groupOf(line);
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
    switch (PrintStyle) {
    case 1:
        for (int count : types)
            m_totalPages += ceilDiv(count, per);
        break;
    case 2:
        for (int count : groups)
            m_totalPages += ceilDiv(count, per);
        break;
    case 3:
        for (int count : pairs)
            m_totalPages += ceilDiv(count, per);
        break;
    default: m_totalPages = ceilDiv(counted, per); break;
    }
}

void clsPrint::selectLines()
{
    const int per = qMax(1, PrintLines);
    m_slots = QList<int>(m_totalPages * per, -1);
    int slot = 0;
    // The next block starts on a new page.
    const auto closePage = [&] { slot = ceilDiv(slot, per) * per; };
    const auto select = [&](auto accept) {
        for (int i = 0; i < m_source.planner.nameCount() && slot < m_slots.size(); ++i) {
            const NameLine &line = m_source.planner.nameLines.at(i);
            if (groupOf(line) >= 0 && includesType(line) && accept(line))
                m_slots[slot++] = i;
        }
    };
    const QString digits = actionDigits();
    QSet<QChar> seen;
    QList<QChar> order;
    for (QChar digit : digits)
        if (digit >= QLatin1Char('1') && digit <= QLatin1Char('5') && !seen.contains(digit)) {
            seen.insert(digit);
            order.append(digit);
        }
    const auto ofType = [](QChar digit) {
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
    default: select([](const NameLine &) { return true; }); break;
    }
}

int clsPrint::lineAt(int page, int row) const
{
    const int slot = (page - 1) * PrintLines + row - 1;
    return page >= 1 && row >= 1 && row <= PrintLines && slot < m_slots.size() ? m_slots.at(slot) : -1;
}

// ---- Set-up and layout -------------------------------------------------------

void clsPrint::setUp(PrintTarget &target, PrintTarget *printer)
{
    target.setFont({PrintFontName, PrintFontSize, false, false});
    if (printer) {
        // The preview's font is made as much smaller as its page is, judged
        // by a run of "X" that fills one printed line.
        printer->setFont({PrintFontName, PrintFontSize, false, false});
        QString run = QStringLiteral("X");
        while (run.size() < 4000 && printer->textWidth(run + QLatin1Char('X')) <= Scale)
            run += QLatin1Char('X');
        int size = PrintFontSize;
        do {
            --size;
            target.setFont({PrintFontName, size, false, false});
        } while (!(target.textWidth(run) < Scale) && size > 2);
        PrintFontSize = size;
    }
    target.setFont({PrintFontName, PrintFontSize, PrintFontBold, PrintFontItalic});
    m_titleText = m_source.caption + QStringLiteral(" : ") + PrintedAtText(m_source.now);
}

void clsPrint::computeLayout(PrintTarget &target)
{
    Layout &l = m_layout;
    l.symbolSize = target.textHeight(QStringLiteral("X"));
    qreal name = 0, group = 0, initials = 0;
    for (const NameLine &line : m_source.planner.nameLines) {
        const QString shown = line.isGroupHeading() ? QLatin1Char('(') + line.group.trimmed() + QLatin1Char(')')
                                                    : line.name.trimmed();
        name = qMax(name, target.textWidth(shown));
        group = qMax(group, target.textWidth(line.group.trimmed()));
        initials = qMax(initials, target.textWidth(line.initials.trimmed()));
    }
    const int d = qRound(target.textHeight(m_titleText));
    l.titleHeight = d;
    l.left = l.right = 100;
    l.top = 2 * d + 300;
    l.bottom = 5 * d + 200;
    l.nameWidth = qRound(name) + 200;
    l.groupWidth = qRound(group) + 200;
    l.initialsWidth = qRound(initials) + 200;
    const int w = m_source.planner.showInits ? l.groupWidth + l.initialsWidth : l.nameWidth;
    l.weekWidth = qMax(0, (Scale - l.left - l.right - w) / qMax(1, PrintWeeks));
    l.dayWidth = l.weekWidth / 5;
    l.headingHeight = d + 200;
    l.lineHeight = qMax(0, (Scale - l.top - l.bottom - l.headingHeight) / qMax(1, PrintLines));
    l.halfDayHeight = l.lineHeight / 2;
    l.x0 = l.left + w;
}

// ---- Planner pages --------------------------------------------------------------

QString clsPrint::subtitle(int page) const
{
    const Planner &planner = m_source.planner;
    if (PrintStyle == 0) {
        const auto filled = std::count_if(m_slots.begin(), m_slots.end(), [](int n) { return n >= 0; });
        return filled == planner.nameCount() ? QStringLiteral("All employees") : QStringLiteral("Selected employees");
    }
    const int first = lineAt(page, 1);
    if (first < 0)
        return {};
    const NameLine &line = planner.nameLines.at(first);
    const int type = EmployeeTypeIndex(line);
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
    target.drawText(QPointF(100, 100), m_titleText);
    m_documentStarted = true;
    const QString pageText = QStringLiteral("Page ") + withSign(page) + QStringLiteral(" of ") + withSign(m_totalPages);
    target.drawText(QPointF(Scale - qRound(target.textWidth(pageText)) - 100, 100), pageText);
    if (!subtitleText.isEmpty())
        target.drawText(QPointF((Scale - qRound(target.textWidth(subtitleText))) / 2,
                                qRound(target.textHeight(m_titleText)) + 200),
                        subtitleText);
}

void clsPrint::drawPage(PrintTarget &target, int page, bool printing)
{
    const Layout &l = m_layout;
    const Planner &planner = m_source.planner;
    drawHeader(target, page, subtitle(page));

    for (int i = 0; i < PrintWeeks; ++i) {
        const QString heading = m_source.calendar.weekDates.value(m_source.leftWeek + i);
        const int x = l.x0 + i * l.weekWidth + (l.weekWidth - qRound(target.textWidth(heading))) / 2;
        const int y = l.top + (l.headingHeight - qRound(target.textHeight(heading))) / 2;
        target.drawText(QPointF(x, y), heading);
    }

    for (int r = 1; r <= PrintLines; ++r) {
        const int n = lineAt(page, r);
        if (n < 0)
            continue;
        const NameLine &line = planner.nameLines.at(n);
        const int y = l.top + l.headingHeight + (r - 1) * l.lineHeight
                      + (l.lineHeight - qRound(target.textHeight(QStringLiteral("X")))) / 2;
        if (planner.showInits) {
            target.drawText(QPointF(l.left, y), QLatin1Char(' ') + line.group.trimmed());
            const QString initials = line.initials.trimmed();
            target.drawText(QPointF(l.left + l.groupWidth + (l.initialsWidth - qRound(target.textWidth(initials))) / 2, y),
                            initials);
        } else {
            target.drawText(QPointF(l.left, y), line.isGroupHeading()
                                                    ? QStringLiteral(" (") + line.group.trimmed() + QLatin1Char(')')
                                                    : QLatin1Char(' ') + line.name.trimmed());
        }
    }

    drawCells(target, page, printing);
    drawGridLines(target, printing);
    drawKey(target);
}

void clsPrint::drawCells(PrintTarget &target, int page, bool printing)
{
    const Layout &l = m_layout;
    const PrintFont font = target.font();
    if (printing)
        target.setFont({font.name, qMax(1, font.size / 3 * 2), font.bold, font.italic});
    const QPointF twips = target.twipsPerPixel();
    const QPointF pixel(qRound(twips.x()), qRound(twips.y()));
    const int firstColumn = 5 * m_source.leftWeek;
    for (int r = 1; r <= PrintLines; ++r) {
        const int n = lineAt(page, r);
        if (n < 0)
            continue;
        for (int h = 0; h < 2; ++h) {
            const QByteArray row = m_source.planner.gridDataRows.value(2 * n + h);
            for (int c = 0; c < 5 * PrintWeeks; ++c) {
                const int column = firstColumn + c;
                if (column < 0 || column >= row.size())
                    continue;
                const QPointF origin(l.x0 + c * l.dayWidth + pixel.x(),
                                     l.top + l.headingHeight + (r - 1) * l.lineHeight + h * l.halfDayHeight + pixel.y());
                drawCell(target, row.at(column), QRectF(origin, QSizeF(l.dayWidth, l.halfDayHeight)), pixel);
            }
        }
    }
    if (printing)
        target.setFont(font);
}

void clsPrint::drawBoxedText(PrintTarget &target, const QRectF &cell, const QString &text)
{
    target.fillBox(cell, LightGrey);
    const QString shown = text.trimmed();
    target.drawText(QPointF(cell.x() + int(cell.width() - qRound(target.textWidth(shown))) / 2,
                            cell.y() + int(cell.height() - qRound(target.textHeight(shown))) / 2),
                    shown);
}

void clsPrint::drawCell(PrintTarget &target, char code, const QRectF &cell, QPointF pixel)
{
    const QRectF pictureBox(cell.topLeft(), cell.size() - QSizeF(2 * pixel.x(), 2 * pixel.y()));
    const auto colourPicture = [&](PictureId id) { target.paintPicture(pictureBox, Picture{id}, PictureInk::Colour); };
    const auto greyPicture = [&](int index) { target.paintPicture(pictureBox, PrintPicture(index), PictureInk::Grey); };
    if (CellCode::isSymbol(code)) {
        const int n = code - CellCode::FirstSymbol + 1;
        if (!PrintGraphics)
            drawBoxedText(target, cell, SymbolShortDescriptions().value(n - 1));
        else if (PrintInColour)
            colourPicture(PictureId::HolidayRequested + (n - 1));
        else
            greyPicture(n);
    } else if (code >= 'a' && code <= 'z') {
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
        const int digit = code - '0';
        if (PrintInColour)
            target.fillBox(cell, 0xFF000000 | LabelColours().at(digit));
        else
            drawBoxedText(target, cell, QString::number(digit + 1));
    } else if (code == CellCode::BankHoliday) {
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

void clsPrint::drawGridLines(PrintTarget &target, bool printing)
{
    const Layout &l = m_layout;
    const int thick = printing ? 3 : 1;
    const int xR = Scale - l.right;
    const int yB = Scale - l.bottom;
    const int yH = l.top + l.headingHeight;
    const int xI = l.left + l.groupWidth;
    const auto line = [&](int width, qreal x1, qreal y1, qreal x2, qreal y2) {
        target.setDrawWidth(width);
        target.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    };
    line(thick, l.x0, l.top, xR, l.top);
    line(thick, l.left, yH, l.left, yB);
    line(thick, xR, l.top, xR, yB);
    line(thick, l.left, yB, xR, yB);
    line(thick, l.left, yH, xR, yH);
    if (m_source.planner.showInits)
        line(thick, xI, yH, xI, yB);
    line(thick, l.x0, l.top, l.x0, yB);
    for (int i = 1; i <= 2 * PrintLines - 1; ++i) {
        const int y = yH + i * l.halfDayHeight;
        if (i % 2)
            line(1, l.x0, y, xR, y);
        else
            line(thick, l.left, y, xR, y);
    }
    for (int i = 1; i <= 5 * PrintWeeks - 1; ++i) {
        const int x = l.x0 + i * l.dayWidth;
        if (i % 5)
            line(1, x, yH, x, yB);
        else
            line(thick, x, l.top, x, yB);
    }
    target.setDrawWidth(1);
}

void clsPrint::drawKey(PrintTarget &target)
{
    const Layout &l = m_layout;
    const Planner &planner = m_source.planner;
    const int y0 = Scale - l.bottom + 100;
    const QString keyText = QStringLiteral("Key : ");
    target.drawText(QPointF(l.left, y0), keyText);
    const int k = l.left + qRound(target.textWidth(keyText));
    const int columns[4] = {k, k + (Scale - k) / 4, k + ((Scale - k) * 2) / 4, k + ((Scale - k) / 4) * 3};
    const qreal rowHeight = target.textHeight(QStringLiteral("X"));
    const qreal side = l.symbolSize;
    const auto label = [&](int index, int x, qreal y) {   // 1-based
        const QString description = planner.colouredLabels.value(index - 1, UnusedLabel()).trimmed();
        if (PrintInColour) {
            target.fillBox(QRectF(x, y, side, side), 0xFF000000 | LabelColours().at(index - 1));
            target.drawText(QPointF(x + side, y), QStringLiteral(" : ") + description);
        } else {
            target.drawText(QPointF(x, y), withSign(index) + QStringLiteral(" : ") + description);
        }
    };
    const auto meeting = [&](int index, int x, qreal y) {   // 1-based
        const Meeting &m = planner.meetings.at(index - 1);
        const QString description = m.description.trimmed();
        const bool other = m.letter == CellCode::OtherMeeting;
        if (PrintGraphics) {
            const QRectF box(x, y, side, side);
            if (!other)
                target.paintPicture(box, Picture{PictureId::MeetingA + (m.letter - 'a')}, PictureInk::Colour);
            else if (PrintInColour)
                target.paintPicture(box, Picture{PictureId::MeetingOther}, PictureInk::Colour);
            else
                target.paintPicture(box, PrintPicture(17), PictureInk::Grey);
            target.drawText(QPointF(x + side, y), QStringLiteral(" : ") + description);
        } else {
            const QString letter = other ? QStringLiteral("Mtg") : QString(QLatin1Char(m.letter)).toUpper();
            target.drawText(QPointF(x, y), letter + QStringLiteral(" : ") + description);
        }
    };
    const int meetings = qMin(int(planner.meetings.size()), Planner::MaxMeetings);
    for (int i = 1; i <= 5; ++i) {
        const qreal y = y0 + (i - 1) * rowHeight;
        label(i, columns[0], y);
        label(i + 5, columns[1], y);
        if (i <= meetings)
            meeting(i, columns[2], y);
        if (i + 5 <= meetings)
            meeting(i + 5, columns[3], y);
    }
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

clsPrint::Result clsPrint::PrintPlanner(PrintTarget &printer, Messenger &messenger, PrintProgress &progress)
{
    printer.setOrientation(PrintOrientation);
    printer.setColorMode(PrintInColour ? PrintTarget::Colour : PrintTarget::Monochrome);
    setUp(printer, nullptr);
    computeLayout(printer);
    if (PrintAction.isEmpty())
        return Result::Printed;
    selectLines();
    for (int c = 1; c <= PrintCopies; ++c) {
        for (int p = 1; p <= m_totalPages; ++p) {
            progress.showProgress(((c - 1) * m_totalPages + p) * 100 / (m_totalPages * PrintCopies));
            drawPage(printer, p, true);
            if (p < m_totalPages)
                printer.newPage();
            if (printer.failed())
                return fail(printer, messenger);
            if (progress.cancelRequested()) {
                if (m_documentStarted)
                    printer.killDoc();
                m_documentStarted = false;
                return Result::Cancelled;
            }
        }
        if (c < PrintCopies && m_totalPages > 0 && !printer.newPage())
            return fail(printer, messenger);
    }
    if (!printer.endDoc())
        return fail(printer, messenger);
    m_documentStarted = false;
    return Result::Printed;
}

void clsPrint::PreviewPage(PrintTarget &printer, PrintTarget &preview, int pageNumber)
{
    const QSizeF paper = printer.size();
    QSizeF box = paper.width() < paper.height() && paper.height() > 0
                     ? QSizeF(1800 * paper.width() / paper.height(), 1800)
                     : QSizeF(1800, paper.width() > 0 ? 1800 * paper.height() / paper.width() : 1800);
    if (printer.orientation() != PrintOrientation)
        box.transpose();
    preview.setSize(box);
    setUp(preview, &printer);
    computeLayout(preview);
    preview.clear();
    if (PrintAction.isEmpty())
        return;
    selectLines();
    if (m_totalPages == 0)
        return;
    drawPage(preview, qBound(1, pageNumber, m_totalPages), false);
    preview.endDoc();
}

// ---- Notes -------------------------------------------------------------------------

QStringList clsPrint::WrapText(const QString &text, qreal width, const PrintTarget &target)
{
    QStringList lines;
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A line break typed in the note starts a new printed line.
    for (const QString &paragraph : normal.split(QLatin1Char('\n'))) {
        qsizetype start = 0;
        qsizetype lastBlank = -1;
        for (qsizetype i = 0; i < paragraph.size(); ++i) {
            if (paragraph.at(i) == QLatin1Char(' ')) {
                lastBlank = i;
                continue;
            }
            if (target.textWidth(paragraph.mid(start, i - start + 1)) <= width)
                continue;
            // Cut after the last blank; a word wider than the line is cut
            // before the character that overflows (at least one per line).
            const qsizetype cut = lastBlank >= start ? lastBlank + 1 : qMax(i, start + 1);
            lines.append(paragraph.mid(start, cut - start));
            start = cut;
            lastBlank = -1;
            i = start - 1;
        }
        lines.append(paragraph.mid(start));
    }
    return lines;
}

qreal clsPrint::noteHeight(const QStringList &lines, qreal lineHeight) const
{
    return (lines.size() + 3) * lineHeight;
}

void clsPrint::drawNoteSymbol(PrintTarget &target, char code, qreal y, qreal side)
{
    const Planner &planner = m_source.planner;
    const QRectF box(100, y, side, side);
    Picture picture;
    QString description = QStringLiteral("(No symbol)");
    if (CellCode::isSymbol(code)) {
        picture = Picture{PictureId::HolidayRequested + (code - CellCode::FirstSymbol)};
        description = SymbolDescriptions().value(code - CellCode::FirstSymbol);
    } else if (CellCode::isMeeting(code)) {
        picture = Picture{code == CellCode::OtherMeeting ? PictureId::MeetingOther : PictureId::MeetingA + (code - 'a')};
        const auto it = std::find_if(planner.meetings.begin(), planner.meetings.end(),
                                     [code](const Meeting &m) { return m.letter == code; });
        description = it != planner.meetings.end() ? it->description.trimmed() : QStringLiteral("(No description)");
    } else if (CellCode::isLabel(code)) {
        const int digit = code - '0';
        if (PrintInColour)
            picture = Picture{PictureId::Label0 + digit};
        const QString label = planner.colouredLabels.value(digit, UnusedLabel()).trimmed();
        description = label == UnusedLabel() ? QLatin1Char('(') + LabelColourNames().value(digit) + QLatin1Char(')')
                                             : label;
    } else if (code == CellCode::BankHoliday) {
        picture = Picture{PictureId::BankHoliday};
        description = QStringLiteral("Bank holiday");
    } else if (code == CellCode::NotAvailable) {
        picture = Picture{PictureId::NotAvailable};
        description = QStringLiteral("Not available");
    }
    if (PrintGraphics && !picture.isNull()) {
        target.paintPicture(box, picture, PictureInk::Colour);
    } else {
        target.setDrawWidth(1);
        target.drawLine(box.topLeft(), box.topRight());
        target.drawLine(box.topRight(), box.bottomRight());
        target.drawLine(box.bottomRight(), box.bottomLeft());
        target.drawLine(box.bottomLeft(), box.topLeft());
    }
    target.drawText(QPointF(2 * side, y), description);
}

QString clsPrint::noteHeading(const Note &note) const
{
    const NameLine line = m_source.planner.nameLines.value(note.row / 2);
    QString heading;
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
    printer.setOrientation(PrintOrientation);
    printer.setColorMode(PrintInColour ? PrintTarget::Colour : PrintTarget::Monochrome);
    setUp(printer, nullptr);
    const Planner &planner = m_source.planner;
    const qreal d = qRound(printer.textHeight(m_titleText));
    const qreal lineHeight = printer.textHeight(QStringLiteral("X"));
    const qreal top = 2 * d + 300;
    const qreal usable = Scale - top - 100;
    const qreal wrapWidth = Scale - 100 - 1000;

    QList<QStringList> wrapped;
    wrapped.reserve(planner.notes.size());
    for (const Note &note : planner.notes)
        wrapped.append(WrapText(note.text, wrapWidth, printer));

    m_totalPages = 1;
    qreal room = usable;
    for (const QStringList &lines : wrapped) {
        const qreal h = noteHeight(lines, lineHeight);
        if (room < h) {
            ++m_totalPages;
            room = usable - h;
        } else {
            room -= h;
        }
    }
    if (room < 2 * lineHeight)
        ++m_totalPages;

    const QString notesTitle = QStringLiteral("Notes");
    for (int c = 1; c <= PrintCopies; ++c) {
        room = usable;
        int p = 1;
        qreal y = top;
        progress.showProgress(((c - 1) * m_totalPages + p) * 100 / (m_totalPages * PrintCopies));
        drawHeader(printer, p, notesTitle);
        for (int i = 0; i < planner.notes.size(); ++i) {
            const Note &note = planner.notes.at(i);
            const QByteArray row = planner.gridDataRows.value(note.row);
            const char code = note.column >= 0 && note.column < row.size() ? row.at(note.column) : ' ';
            const QStringList &lines = wrapped.at(i);
            const qreal h = noteHeight(lines, lineHeight);
            if (room < h) {
                ++p;
                progress.showProgress(((c - 1) * m_totalPages + p) * 100 / (m_totalPages * PrintCopies));
                printer.newPage();
                drawHeader(printer, p, notesTitle);
                y = top;
                room = usable - h;
            } else {
                room -= h;
            }
            y += lineHeight;
            drawNoteSymbol(printer, code, y, lineHeight);
            y += lineHeight;
            printer.drawText(QPointF(2 * lineHeight, y), noteHeading(note));
            y += lineHeight;
            for (const QString &text : lines) {
                printer.drawText(QPointF(1000, y), text);
                y += lineHeight;
            }
            if (printer.failed())
                return fail(printer, messenger);
            if (progress.cancelRequested()) {
                printer.killDoc();
                m_documentStarted = false;
                return Result::Cancelled;
            }
        }
        if (room < 2 * lineHeight) {
            printer.newPage();
            drawHeader(printer, ++p, notesTitle);
            y = top;
        }
        y += lineHeight;
        printer.drawText(QPointF(100, y), QStringLiteral("End of notes"));
        if (c < PrintCopies)
            printer.newPage();
        if (printer.failed())
            return fail(printer, messenger);
    }
    if (!printer.endDoc())
        return fail(printer, messenger);
    m_documentStarted = false;
    return Result::Printed;
}

} // namespace yw
