/*
 * Builds the wall chart as one HTML page in a QByteArray: a style sheet, a header with the title
 * lines and span, the chart and the key. ChartWriter writes the week and day headings and each
 * shown line's two half-day rows. A shared PictureDefinitions collects every picture a cell or key
 * item uses and turns each into one style rule. Only cells that show something are written, and
 * gap classes that ChartWriter records as it goes move them into place. The chart and key are
 * built before the style sheet is put together, because the picture and gap rules depend on what
 * they used.
 */
#include "webpage.h"

#include "calendar.h"
#include "celldrawing.h"
#include "cellview.h"
#include "clsprint.h"
#include "pictures.h"
#include "pngpicture.h"
#include "svgpicture.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <optional>

namespace yw {
namespace {

// Matches the 18px by 10px background size in the style sheet, and is drawn 1px in from the corner
// of a 20 by 12 half-day.
const QSize CellPictureSize(18, 10);
// The bitmaps' pixels per screen pixel: sharp on high-resolution screens too.
constexpr qreal ScreenPixelRatio = 2.0;
// The chart's geometry in pixels. The names column: one column, or group and
// initials. A half-day is 20 by 12 with its grid line right of and below it;
// a week is five of them, its last line dark.
constexpr int NameWidth = 160, GroupWidth = 112, InitialsWidth = 48;
constexpr int HalfDayWidth = 21, HalfDayHeight = 13, WeekWidth = 5 * HalfDayWidth;
// Lines are laid out in blocks: a browser lays out only the blocks in view,
// and knows the others' height without reading them.
constexpr int LinesPerBlock = 10;

QByteArray escaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

QByteArray px(int pixels)
{
    return QByteArray::number(pixels) + "px";
}

QByteArray pictureId(Picture picture)
{
    // Gives a distinct class for each base and overlay pair: base 5 with overlay 3 gives "p5n3",
    // and base 5 alone gives "p5".
    QByteArray id = "p" + QByteArray::number(int(picture.base));
    if (picture.overlay != PictureId::None)
        id += "n" + QByteArray::number(int(picture.overlay));
    return id;
}

// The empty half-days are not written: the grid lines and the shading of
// every other week are the background of a line's cells, and a cell that
// shows something is moved past the empty ones before it by its class.
QByteArray gapClass(int halfDays)
{
    // For example "g3", which gapDefinitions turns into a 63px left margin (3 × 21).
    return "g" + QByteArray::number(halfDays);
}

QByteArray styleSheet(bool initials, int weeks, bool firstWeekShaded, int lineCount)
{
    // Group and initials together are as wide as the single names column: 112 + 48 = 160.
    const int nameWidth = initials ? GroupWidth + InitialsWidth : NameWidth;
    const QByteArray cellsWidth = px(weeks * WeekWidth);
    const QByteArray chartWidth = px(nameWidth + weeks * WeekWidth);
    // In print the sticky headings become static, the week link targets are hidden and every block
    // is laid out, so all lines reach the paper.
    QByteArray css = R"(
body{font:12px Arial,Helvetica,sans-serif;margin:8px;color:#000;background:#fff}
h1{font-size:18px;margin:0}
.t2{font-size:14px;margin:2px 0}
.meta{color:#444;margin:4px 0 8px}
.chart{width:)" + chartWidth + R"(;border-top:1px solid #808080;border-left:1px solid #808080}
.hd{position:sticky;top:0;z-index:2}
.hd>div,.l{display:flex}
.hd b,.n{flex:none;box-sizing:border-box;font-weight:normal;white-space:nowrap;overflow:hidden;border-right:1px solid #808080;border-bottom:1px solid #808080;background:#ffff80}
.wk b{height:19px;line-height:18px}
.wk b.wh{position:relative;overflow:visible;width:)" + px(WeekWidth) + R"(;padding-left:2px}
.dy b{width:)" + px(HalfDayWidth) + R"(;height:15px;line-height:14px;font-size:10px;text-align:center;background:#fff;border-right-color:#c0c0c0}
.dy b:nth-child(5n+1){border-right-color:#808080}
.dy b.bh{background:#ffc0c0}
.hd b.c{position:sticky;left:0;z-index:3;width:)" + px(nameWidth) + R"(;color:#f00;text-align:center;padding:0;background:#ffff80}
.hd a.w{position:absolute;left:0;top:0;height:100%;scroll-margin-top:40px;scroll-margin-left:)" + px(nameWidth) + R"(}
.k{content-visibility:auto;contain-intrinsic-size:auto )" + chartWidth + " " + px(LinesPerBlock * 2 * HalfDayHeight) + R"(}
.n{position:sticky;left:0;z-index:1;width:)" + px(NameWidth) + R"(;height:26px;line-height:25px;padding:0 3px;text-overflow:ellipsis}
.s{flex:none;width:)" + cellsWidth + R"(;height:26px;background:linear-gradient(#c0c0c0,#c0c0c0) 0 12px/100% 1px no-repeat,linear-gradient(#808080,#808080) 0 25px/100% 1px no-repeat,linear-gradient(90deg,transparent 104px,#808080 104px) 0 0/105px 100%,linear-gradient(90deg,transparent 20px,#c0c0c0 20px) 0 0/21px 100%,linear-gradient(90deg,transparent 105px,#c0ffff 105px) )" + (firstWeekShaded ? "105px" : "0") + R"( 0/210px 100%}
.s p{display:flex;height:13px;margin:0}
.s i{flex:none;width:)" + px(HalfDayWidth) + ";height:" + px(HalfDayHeight) + R"(;background-repeat:no-repeat;background-position:1px 1px;background-size:18px 10px}
.key{margin-top:12px;display:flex;flex-wrap:wrap;gap:8px 32px}
.key h2{font-size:14px;margin:0 0 4px}
.key ul{list-style:none;margin:0;padding:0}
.key li{display:flex;align-items:center;gap:6px;margin:2px 0}
.key i{display:inline-block;width:18px;height:10px;border:1px solid #c0c0c0;background-repeat:no-repeat;background-size:18px 10px}
@media print{
@page{size:landscape;margin:10mm}
body{margin:0;font-size:9px}
.hd,.hd b.c,.n{position:static}
.hd a.w{display:none}
.k{content-visibility:visible}
.l{break-inside:avoid}
.hd b,.n,.s,.s i,.key i{-webkit-print-color-adjust:exact;print-color-adjust:exact}
.key{break-before:auto}
}
)";
    // A full block is 10 lines × 2 half-days × 13 = 260px high. The last, shorter block, which
    // write gives class z, gets its own height: 23 lines leave 3, so 78px. A multiple of 10 has no
    // such block and needs no rule.
    if (const int last = lineCount % LinesPerBlock)   // the last block's height
        css += ".k.z{contain-intrinsic-size:auto " + chartWidth + " " + px(last * 2 * HalfDayHeight) + "}\n";
    // Both name cells stay in view, with the initials placed 112px from the left, just past the
    // group.
    if (initials)
        css += ".n.g{width:" + px(GroupWidth) + "}\n.n.i{left:" + px(GroupWidth) + ";width:" + px(InitialsWidth)
               + ";text-align:center}\n";
    return css;
}

// The pictures a page uses, each given an id once.
class PictureDefinitions {
public:
    // The class that shows the picture, for a cell or a key item.
    QByteArray use(Picture picture)
    {
        // The id is also the class name. The list keeps the order of first use, so the rules come
        // out in the order the page first needs them.
        const QByteArray id = pictureId(picture);
        if (!m_ids.contains(id)) {
            m_ids.insert(id);
            m_order.append(picture);
        }
        return id;
    }
    // One style rule for each picture used: a bitmap on screen, where a
    // browser draws it far faster, and the drawing itself on paper.
    QByteArray definitions() const
    {
        QByteArray screen, print;
        for (const Picture &picture : m_order) {
            const QByteArray svg = "{background-image:url(\"" + PictureSvgDataUrl(picture, CellPictureSize) + "\")}\n";
            const QByteArray png = PicturePngDataUrl(picture, CellPictureSize, ScreenPixelRatio);
            // The screen rule uses the bitmap unless it comes back empty; the print rule always
            // uses the drawing.
            screen += '.' + pictureId(picture) + (png.isEmpty() ? svg : "{background-image:url(\"" + png + "\")}\n");
            print += '.' + pictureId(picture) + svg;
        }
        // The print rules come later with the same selectors, so on paper they override the screen
        // ones.
        return screen + "@media print{\n" + print + "}\n";
    }

private:
    QSet<QByteArray> m_ids;
    QList<Picture> m_order;
};

// The class attribute of an element with these classes, in the short form
// the HTML parser reads alike where it can: every byte counts per cell.
QByteArray classAttribute(const QByteArray &first, const QByteArray &second = {})
{
    // One class needs no quotes because it holds no blank, and no class gives no attribute at all.
    // Two classes, such as "p5" and "g2", give class="p5 g2" in quotes.
    if (first.isEmpty() || second.isEmpty()) {
        const QByteArray &only = first.isEmpty() ? second : first;
        return only.isEmpty() ? QByteArray() : " class=" + only;
    }
    return " class=\"" + first + ' ' + second + '"';
}

// The chart's lines: what every cell with the same code, note and shading
// shows is worked out once.
class ChartWriter {
public:
    ChartWriter(const Planner &planner, const WeekCalendar &calendar, const WebPageOptions &options,
                PictureDefinitions &pictures)
        : m_planner(planner), m_calendar(calendar), m_options(options), m_pictures(pictures)
    {
        // Note positions are packed once, so each cell tests for a note with one lookup.
        for (const Note &note : planner.notes)
            m_notes.insert(noteKey(note.row, note.column));
    }

    QByteArray write(const QList<int> &lines);
    // One style rule for each run of empty half-days a cell is moved past.
    QByteArray gapDefinitions() const;

private:
    // Puts the row in the high 32 bits and the column in the low 32.
    static quint64 noteKey(int row, int col) { return quint64(quint32(row)) << 32 | quint32(col); }
    QByteArray cellPicture(char code, bool note, bool shaded);
    QByteArray cellTitle(const QByteArray &person, int row, int column, char code, bool note);
    void writeHead(QByteArray &out, const QList<int> &lines) const;
    void writeHalfDays(QByteArray &out, const QByteArray &person, int row);

    const Planner &m_planner;
    const WeekCalendar &m_calendar;
    const WebPageOptions &m_options;
    PictureDefinitions &m_pictures;
    PictureStore m_store;
    QSet<quint64> m_notes;
    QSet<int> m_gaps;
    QHash<int, QByteArray> m_pictureCache;
    // One slot per code byte, empty until that code's description is first needed.
    std::array<std::optional<QByteArray>, 256> m_descriptions;
    QHash<int, QByteArray> m_dates;
};

QByteArray ChartWriter::cellPicture(char code, bool note, bool shaded)
{
    // Packs the code byte with a note bit and a shaded bit: code 65 with a note and no shading
    // gives 65 << 2 | 2 = 262.
    const int key = (quint8(code) << 2) | (note ? 2 : 0) | (shaded ? 1 : 0);
    if (const auto found = m_pictureCache.constFind(key); found != m_pictureCache.constEnd())
        return *found;
    const std::optional<Picture> picture = ResolveCellPicture(m_store, ChooseCellPicture(code, note, shaded));
    // An empty id is cached too, so a code without a picture is resolved only once and its cell is
    // written without a picture class.
    const QByteArray id = picture && !picture->isNull() ? m_pictures.use(*picture) : QByteArray();
    m_pictureCache.insert(key, id);
    return id;
}

QByteArray ChartWriter::cellTitle(const QByteArray &person, int row, int column, char code, bool note)
{
    // The date text depends only on the column and on which of a line's two rows this is, so it is
    // shared across lines.
    const int dateKey = 2 * column + row % 2;
    auto date = m_dates.constFind(dateKey);
    if (date == m_dates.constEnd())
        date = m_dates.insert(dateKey, escaped(CellDateDescription(m_calendar, row, column)));
    QByteArray description;
    // A note's text belongs to its cell and is built each time. Without a note, the description
    // depends only on the code and is kept per code byte.
    if (note) {
        description = escaped(CellDescription(m_planner, row, column, code));
    } else {
        std::optional<QByteArray> &cached = m_descriptions[quint8(code)];
        if (!cached)
            cached = escaped(CodeDescription(m_planner, code));
        description = *cached;
    }
    return person + ", " + *date + ": " + description;
}

QByteArray ChartWriter::gapDefinitions() const
{
    QList<int> gaps(m_gaps.begin(), m_gaps.end());
    // Sorted so that the same page always yields its rules in the same order.
    std::sort(gaps.begin(), gaps.end());
    QByteArray css;
    for (const int gap : gaps)
        css += '.' + gapClass(gap) + "{margin-left:" + px(gap * HalfDayWidth) + "}\n";
    return css;
}

void ChartWriter::writeHead(QByteArray &out, const QList<int> &lines) const
{
    // A week has five columns, so this is the first shown column.
    const int first = 5 * m_options.firstWeek;
    out += "<div class=\"hd\"><div class=\"wk\"><b class=\"c\">Week beginning</b>";
    for (int w = 0; w < m_options.weeks; ++w) {
        const int week = m_options.firstWeek + w;
        const QDate monday = m_calendar.plannerStart.addDays(7 * week);
        // The week's link target reaches from the week to the chart's right
        // end: a browser brings a target that is wider than the window to its
        // left edge (beside the names), and one near the end as far as it goes.
        out += "<b class=\"wh\"><a class=\"w\" id=\"" + WeekAnchor(monday).toUtf8() + "\" style=\"width:"
               + px((m_options.weeks - w) * WeekWidth) + "\"></a>"
               + escaped(m_calendar.weekDates.value(week, FormatWeekDate(monday))) + "</b>";
    }
    out += "</div>\n<div class=\"dy\"><b class=\"c\">"
           + escaped(m_planner.showInits ? QStringLiteral("Group / initials") : QStringLiteral("Name")) + "</b>";
    static const char *const days[] = {"M", "T", "W", "T", "F"};
    for (int c = 0; c < 5 * m_options.weeks; ++c) {
        const int column = first + c;
        // A day is marked a bank holiday when any shown line's first row has that code in its
        // column. Rows shorter than the column do not count.
        const bool bankHoliday = std::any_of(lines.begin(), lines.end(), [&](int k) {
            const QByteArray &codes = m_planner.gridDataRows.at(2 * k);
            return column < codes.size() && codes.at(column) == CellCode::BankHoliday;
        });
        const QByteArray title = escaped(DayName(c % 5 + 1) + QStringLiteral(" ")
                                         + FormatWeekDate(m_calendar.dateOfColumn(column))
                                         + (bankHoliday ? QStringLiteral(": Bank Holiday") : QString()));
        // Bank holidays get class bh and its shaded background; the title names the day either
        // way.
        out += QByteArray(bankHoliday ? "<b class=\"bh\" title=\"" : "<b title=\"") + title + "\">" + days[c % 5] + "</b>";
    }
    out += "</div></div>\n";
}

// A half-day row of a line: only the half-days that show something, each
// with its title.
void ChartWriter::writeHalfDays(QByteArray &out, const QByteArray &person, int row)
{
    const int first = 5 * m_options.firstWeek;
    const int columns = 5 * m_options.weeks;
    // A row the planner lacks reads as empty, so only its notes are written.
    const QByteArray codes = m_planner.gridDataRows.value(row);
    out += "<p>";
    // Counts the empty half-days since the last written cell, which the next written cell takes as
    // its left margin. If columns 0 and 1 are empty and column 2 shows something, that cell gets
    // g2, a 42px margin. Empty half-days after the last cell are not written at all.
    int gap = 0;
    for (int c = 0; c < columns; ++c) {
        const int column = first + c;
        const char code = column < codes.size() ? codes.at(column) : CellCode::Empty;
        const bool note = m_notes.contains(noteKey(row, column));
        if (code == CellCode::Empty && !note) {
            ++gap;
            continue;
        }
        QByteArray gapName;
        if (gap > 0) {
            m_gaps.insert(gap);
            gapName = gapClass(gap);
            gap = 0;
        }
        // The picture depends on the code, the note and whether the cell's week is shaded.
        out += "<i" + classAttribute(cellPicture(code, note, IsShadedWeek(column)), gapName) + " title=\""
               + cellTitle(person, row, column, code, note) + "\"></i>";
    }
    out += "</p>";
}

QByteArray ChartWriter::write(const QList<int> &lines)
{
    QByteArray out;
    // Estimates 120 bytes per line and week plus room for the headings, so the buffer rarely has
    // to grow.
    out.reserve(qsizetype(lines.size()) * m_options.weeks * 120 + 4096);
    out += "<div class=\"chart\">";
    writeHead(out, lines);
    // The previous shown line's index, or -1 before the first, handed on to NameColumnTexts.
    int above = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Every 10 lines open a block. The last block, when shorter, takes class z and the shorter
        // height from the style sheet.
        if (i % LinesPerBlock == 0)
            out += i + LinesPerBlock <= lines.size() ? "<div class=\"k\">\n" : "<div class=\"k z\">\n";
        const int k = lines.at(i);
        const NameLine &line = m_planner.nameLines.at(k);
        const NameColumnText names = NameColumnTexts(m_planner, k, above);
        above = k;
        // A group heading shows its group in parentheses in the cell titles.
        const QString personText = line.isGroupHeading() ? QLatin1Char('(') + line.group.trimmed() + QLatin1Char(')')
                                                         : line.name.trimmed();
        const QByteArray person = escaped(personText);
        // The one-based line number becomes the id, on the first name cell only.
        const QByteArray anchor = " id=\"n" + QByteArray::number(k + 1) + "\"";
        out += "<div class=\"l\">";
        if (m_planner.showInits)
            out += "<b class=\"n g\"" + anchor + " title=\"" + person + "\">" + escaped(names.first)
                   + "</b><b class=\"n i\" title=\"" + person + "\">" + escaped(names.second) + "</b>";
        else
            out += "<b class=\"n\"" + anchor + " title=\"" + person + "\">" + escaped(names.first) + "</b>";
        out += "<div class=\"s\">";
        // Line k owns grid rows 2k and 2k + 1, its two half-day rows.
        writeHalfDays(out, person, 2 * k);
        writeHalfDays(out, person, 2 * k + 1);
        out += "</div></div>\n";
        // Closes the block after its 10th line or after the last line.
        if (i % LinesPerBlock == LinesPerBlock - 1 || i == lines.size() - 1)
            out += "</div>\n";
    }
    out += "</div>\n";
    return out;
}

QByteArray keyItem(const QByteArray &picture, const QString &text)
{
    return "<li><i" + classAttribute(picture) + "></i>" + escaped(text) + "</li>";
}

QByteArray keySection(const Planner &planner, PictureDefinitions &pictures)
{
    QByteArray out = "<section class=\"key\"><div><h2>Symbols</h2><ul>";
    // Symbol pictures are consecutive ids from HolidayRequested, paired with the descriptions by
    // index.
    for (int i = 0; i < CellCode::SymbolCount; ++i)
        out += keyItem(pictures.use(Picture{PictureId::HolidayRequested + i}), SymbolDescriptions().at(i));
    // These fixed items follow the symbols whether or not the chart uses them.
    out += keyItem(pictures.use(Picture{PictureId::BankHoliday}), QStringLiteral("Bank Holiday"));
    out += keyItem(pictures.use(Picture{PictureId::NotAvailable}), QStringLiteral("Not available"));
    out += keyItem(pictures.use(Picture{PictureId::BlankNote}), QStringLiteral("Note (hover over the cell to read it)"));
    out += "</ul></div>";

    QByteArray labels;
    for (int i = 0; i < CellCode::LabelCount; ++i) {
        // Labels that the planner leaves unused or blank are left out of the key.
        const QString description = planner.colouredLabels.value(i, UnusedLabel()).trimmed();
        if (description != UnusedLabel() && !description.isEmpty())
            labels += keyItem(pictures.use(Picture{PictureId::Label0 + i}), description);
    }
    if (!labels.isEmpty())
        out += "<div><h2>Labels</h2><ul>" + labels + "</ul></div>";

    QByteArray meetings;
    for (const Meeting &meeting : planner.meetings) {
        // Meeting letters a to z map onto consecutive pictures from MeetingA. Any other letter
        // except the other-meeting code gets no item.
        const PictureId id = meeting.letter == CellCode::OtherMeeting ? PictureId::MeetingOther
                             : meeting.letter >= 'a' && meeting.letter <= 'z' ? PictureId::MeetingA + (meeting.letter - 'a')
                                                                              : PictureId::None;
        if (id != PictureId::None)
            meetings += keyItem(pictures.use(Picture{id}), meeting.description.trimmed());
    }
    // A section with no items is left out.
    if (!meetings.isEmpty())
        out += "<div><h2>Meetings</h2><ul>" + meetings + "</ul></div>";
    return out + "</section>\n";
}

} // namespace

WebPageOptions DefaultWebPageOptions(const Planner &planner, const WeekCalendar &calendar)
{
    WebPageOptions options;
    // Clamps the current week into the planner. With weekCount 60, current week 20 gives 40 weeks,
    // and current week 70 gives firstWeek 59 with 1 week. An empty planner still gives 1 week.
    options.firstWeek = qBound(0, calendar.currentWeekIndex, qMax(0, planner.weekCount - 1));
    options.weeks = qBound(1, planner.weekCount - options.firstWeek, WebPageOptions::MaxWeeks);
    return options;
}

QList<int> WebPageLines(const Planner &planner, const WebPageOptions &options)
{
    QList<int> lines;
    for (int k = 0; k < planner.nameCount(); ++k) {
        const NameLine &line = planner.nameLines.at(k);
        const int type = EmployeeTypeIndex(line);
        // Type index 0 matches the digit '1'. A line with no type index is dropped only when types
        // are filtered.
        if (!options.types.isEmpty() && (type < 0 || !options.types.contains(QChar('1' + type))))
            continue;
        if (!options.groups.isEmpty() && !options.groups.contains(line.group.trimmed()))
            continue;
        lines.append(k);
    }
    return lines;
}

QString WeekAnchor(const QDate &monday)
{
    return QLatin1Char('w') + monday.toString(Qt::ISODate);
}

QByteArray WebPage(const Planner &planner, const WeekCalendar &calendar, const WebPageOptions &requested,
                   const QDateTime &now)
{
    WebPageOptions options = requested;
    options.firstWeek = qBound(0, options.firstWeek, qMax(0, planner.weekCount - 1));
    // Unlike the defaults, weeks may drop to 0 here: weekCount 30, firstWeek 25 and weeks 10 give
    // 5, and an empty planner gives 0.
    options.weeks = qBound(0, qMin(options.weeks, WebPageOptions::MaxWeeks), planner.weekCount - options.firstWeek);
    const QList<int> lines = WebPageLines(planner, options);

    PictureDefinitions pictures;
    ChartWriter chart(planner, calendar, options, pictures);
    // The chart and key are built before the head, so the picture and gap rules below include
    // everything they used.
    const QByteArray table = chart.write(lines);
    const QByteArray key = keySection(planner, pictures);

    // The page title falls back when the first title line is blank, but the h1 below shows that
    // line as it is.
    const QString title = planner.name1.trimmed().isEmpty() ? QStringLiteral("Wall chart") : planner.name1.trimmed();
    const QDate firstMonday = calendar.plannerStart.addDays(7 * options.firstWeek);
    // This is the last shown week's Friday; the span names its Monday, four days back.
    const QDate lastFriday = firstMonday.addDays(7 * qMax(0, options.weeks - 1) + 4);
    const QString span = QStringLiteral("Weeks beginning %1 to %2 · %3 · Published %4")
                             .arg(FormatWeekDate(firstMonday), FormatWeekDate(lastFriday.addDays(-4)),
                                  lines.size() == 1 ? QStringLiteral("1 line") : QStringLiteral("%1 lines").arg(lines.size()),
                                  PrintedAtText(now));

    // IsShadedWeek of the first shown column sets which of the two background weeks is shaded.
    QByteArray page = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                      "<meta name=\"viewport\" content=\"width=device-width\">"
                      "<meta name=\"generator\" content=\"Yearwall\"><title>"
                      + escaped(title) + "</title><style>"
                      + styleSheet(planner.showInits, options.weeks, IsShadedWeek(5 * options.firstWeek), int(lines.size()))
                      + pictures.definitions() + chart.gapDefinitions()
                      + "</style></head>\n<body>\n";
    // Reserves room once the head is written, so appending the chart and key does not reallocate.
    page.reserve(table.size() + key.size() + 64 * 1024);
    page += "<header><h1>" + escaped(planner.name1.trimmed()) + "</h1><p class=\"t2\">" + escaped(planner.name2.trimmed())
            + "</p><p class=\"meta\">" + escaped(span) + "</p></header>\n";
    page += table;
    page += key;
    page += "</body></html>\n";
    return page;
}

} // namespace yw
