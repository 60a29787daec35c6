#include "webpage.h"

#include "calendar.h"
#include "celldrawing.h"
#include "cellview.h"
#include "clsprint.h"
#include "pictures.h"
#include "svgpicture.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <optional>

namespace yw {
namespace {

const QSize CellPictureSize(18, 10);
// The names column's width in pixels: one column, or group and initials.
constexpr int NameWidth = 160, GroupWidth = 112, InitialsWidth = 48;

QByteArray escaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

QByteArray pictureId(Picture picture)
{
    QByteArray id = "p" + QByteArray::number(int(picture.base));
    if (picture.overlay != PictureId::None)
        id += "n" + QByteArray::number(int(picture.overlay));
    return id;
}

QByteArray styleSheet(bool initials)
{
    const int nameWidth = initials ? GroupWidth + InitialsWidth : NameWidth;
    QByteArray css = R"(
body{font:12px Arial,Helvetica,sans-serif;margin:8px;color:#000;background:#fff}
h1{font-size:18px;margin:0}
.t2{font-size:14px;margin:2px 0}
.meta{color:#444;margin:4px 0 8px}
.chart{border-collapse:separate;border-spacing:0;border-left:1px solid #808080;border-top:1px solid #808080}
.chart th,.chart td{padding:0;border-right:1px solid #c0c0c0;border-bottom:1px solid #c0c0c0}
.chart td{width:20px;min-width:20px;height:12px}
.chart td[class]{background-repeat:no-repeat;background-position:1px 1px;background-size:18px 10px}
.chart td:nth-of-type(5n+1),.chart thead tr.d th:nth-of-type(5n+2){border-left:1px solid #808080}
.chart tr.pm td,.chart tr.pm th{border-bottom-color:#808080}
.chart thead th{position:sticky;top:0;z-index:2;background:#ffff80;font-weight:normal;white-space:nowrap;height:18px}
.chart thead tr.d th{top:19px;height:14px;font-size:10px;background:#fff}
.chart thead tr.d th.bh{background:#ffc0c0}
.chart th.c{left:0;z-index:3;color:#f00;text-align:center}
.chart tbody th{position:sticky;left:0;z-index:1;background:#ffff80;font-weight:normal;text-align:left;white-space:nowrap;overflow:hidden;text-overflow:ellipsis;padding:0 3px;box-sizing:border-box}
.chart tbody th.i{text-align:center}
.chart a.w{position:absolute;left:0;top:0;height:100%;scroll-margin-top:40px;scroll-margin-left:)" + QByteArray::number(nameWidth) + R"(px}
col.s{background:#c0ffff}
.key{margin-top:12px;display:flex;flex-wrap:wrap;gap:8px 32px}
.key h2{font-size:14px;margin:0 0 4px}
.key ul{list-style:none;margin:0;padding:0}
.key li{display:flex;align-items:center;gap:6px;margin:2px 0}
.key i{display:inline-block;width:18px;height:10px;border:1px solid #c0c0c0;background-repeat:no-repeat;background-size:18px 10px}
@media print{
@page{size:landscape;margin:10mm}
body{margin:0;font-size:9px}
.chart thead{display:table-header-group}
.chart thead th,.chart tbody th{position:static}
.chart a.w{display:none}
.chart tr{break-inside:avoid}
col.s,.chart thead th,.chart thead tr.d th.bh,.chart td[class],.key i{-webkit-print-color-adjust:exact;print-color-adjust:exact}
.key{break-before:auto}
}
)";
    if (initials)
        css += ".chart tbody th.g{width:" + QByteArray::number(GroupWidth) + "px;min-width:" + QByteArray::number(GroupWidth)
               + "px;max-width:" + QByteArray::number(GroupWidth) + "px}\n.chart tbody th.i{left:" + QByteArray::number(GroupWidth)
               + "px;width:" + QByteArray::number(InitialsWidth) + "px;min-width:" + QByteArray::number(InitialsWidth)
               + "px;max-width:" + QByteArray::number(InitialsWidth) + "px}\n";
    else
        css += ".chart tbody th{width:" + QByteArray::number(NameWidth) + "px;min-width:" + QByteArray::number(NameWidth)
               + "px;max-width:" + QByteArray::number(NameWidth) + "px}\n";
    return css;
}

// The pictures a page uses, each given an id once.
class PictureDefinitions {
public:
    // The class attribute that shows the picture, for a cell or a key item.
    QByteArray use(Picture picture)
    {
        const QByteArray id = pictureId(picture);
        if (!m_ids.contains(id)) {
            m_ids.insert(id);
            m_order.append(picture);
        }
        // Short forms the HTML parser reads alike: every byte counts per cell.
        return " class=" + id;
    }
    // One style rule for each picture used.
    QByteArray definitions() const
    {
        QByteArray css;
        for (const Picture &picture : m_order)
            css += '.' + pictureId(picture) + "{background-image:url(\"" + PictureSvgDataUrl(picture, CellPictureSize)
                   + "\")}\n";
        return css;
    }

private:
    QSet<QByteArray> m_ids;
    QList<Picture> m_order;
};

// The chart's rows: what every cell with the same code, note and shading
// shows is worked out once.
class ChartWriter {
public:
    ChartWriter(const Planner &planner, const WeekCalendar &calendar, const WebPageOptions &options,
                PictureDefinitions &pictures)
        : m_planner(planner), m_calendar(calendar), m_options(options), m_pictures(pictures)
    {
        for (const Note &note : planner.notes)
            m_notes.insert(noteKey(note.row, note.column));
    }

    QByteArray write(const QList<int> &lines);

private:
    static quint64 noteKey(int row, int col) { return quint64(quint32(row)) << 32 | quint32(col); }
    QByteArray cellPicture(char code, bool note, bool shaded);
    QByteArray cellTitle(const QByteArray &person, int row, int column, char code, bool note);
    void writeHead(QByteArray &out, const QList<int> &lines) const;

    const Planner &m_planner;
    const WeekCalendar &m_calendar;
    const WebPageOptions &m_options;
    PictureDefinitions &m_pictures;
    PictureStore m_store;
    QSet<quint64> m_notes;
    QHash<int, QByteArray> m_pictureCache;
    std::array<std::optional<QByteArray>, 256> m_descriptions;
    QHash<int, QByteArray> m_dates;
};

QByteArray ChartWriter::cellPicture(char code, bool note, bool shaded)
{
    const int key = (quint8(code) << 2) | (note ? 2 : 0) | (shaded ? 1 : 0);
    if (const auto found = m_pictureCache.constFind(key); found != m_pictureCache.constEnd())
        return *found;
    const std::optional<Picture> picture = ResolveCellPicture(m_store, ChooseCellPicture(code, note, shaded));
    const QByteArray markup = picture && !picture->isNull() ? m_pictures.use(*picture) : QByteArray();
    m_pictureCache.insert(key, markup);
    return markup;
}

QByteArray ChartWriter::cellTitle(const QByteArray &person, int row, int column, char code, bool note)
{
    const int dateKey = 2 * column + row % 2;
    auto date = m_dates.constFind(dateKey);
    if (date == m_dates.constEnd())
        date = m_dates.insert(dateKey, escaped(CellDateDescription(m_calendar, row, column)));
    QByteArray description;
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

void ChartWriter::writeHead(QByteArray &out, const QList<int> &lines) const
{
    const int names = m_planner.showInits ? 2 : 1;
    const int first = 5 * m_options.firstWeek;
    out += "<colgroup><col span=\"" + QByteArray::number(names) + "\">";
    for (int w = 0; w < m_options.weeks; ++w)
        out += IsShadedWeek(first + 5 * w) ? "<col span=\"5\" class=\"s\">" : "<col span=\"5\">";
    out += "</colgroup>\n<thead><tr><th class=\"c\" colspan=\"" + QByteArray::number(names) + "\">Week beginning</th>";
    for (int w = 0; w < m_options.weeks; ++w) {
        const int week = m_options.firstWeek + w;
        const QDate monday = m_calendar.plannerStart.addDays(7 * week);
        // The week's link target reaches from the week to the chart's right
        // end: a browser brings a target that is wider than the window to its
        // left edge (beside the names), and one near the end as far as it goes.
        // (Each week is its heading's width and its 1px right border.)
        const QByteArray weeksLeft = QByteArray::number(m_options.weeks - w);
        out += "<th colspan=\"5\"><a class=\"w\" id=\"" + WeekAnchor(monday).toUtf8() + "\" style=\"width:calc("
               + weeksLeft + "00% + " + weeksLeft + "px)\"></a>"
               + escaped(m_calendar.weekDates.value(week, FormatWeekDate(monday))) + "</th>";
    }
    out += "</tr>\n<tr class=\"d\"><th class=\"c\" colspan=\"" + QByteArray::number(names) + "\">"
           + escaped(m_planner.showInits ? QStringLiteral("Group / initials") : QStringLiteral("Name")) + "</th>";
    static const char *const days[] = {"M", "T", "W", "T", "F"};
    for (int c = 0; c < 5 * m_options.weeks; ++c) {
        const int column = first + c;
        const bool bankHoliday = std::any_of(lines.begin(), lines.end(), [&](int k) {
            const QByteArray &codes = m_planner.gridDataRows.at(2 * k);
            return column < codes.size() && codes.at(column) == CellCode::BankHoliday;
        });
        const QByteArray title = escaped(DayName(c % 5 + 1) + QStringLiteral(" ")
                                         + FormatWeekDate(m_calendar.dateOfColumn(column))
                                         + (bankHoliday ? QStringLiteral(": Bank Holiday") : QString()));
        out += QByteArray(bankHoliday ? "<th class=\"bh\" title=\"" : "<th title=\"") + title + "\">" + days[c % 5] + "</th>";
    }
    out += "</tr></thead>\n";
}

QByteArray ChartWriter::write(const QList<int> &lines)
{
    QByteArray out;
    out.reserve(qsizetype(lines.size()) * m_options.weeks * 160 + 4096);
    out += "<table class=\"chart\">";
    writeHead(out, lines);
    out += "<tbody>\n";
    const int first = 5 * m_options.firstWeek;
    const int columns = 5 * m_options.weeks;
    int above = -1;
    for (const int k : lines) {
        const NameLine &line = m_planner.nameLines.at(k);
        const NameColumnText names = NameColumnTexts(m_planner, k, above);
        above = k;
        const QString personText = line.isGroupHeading() ? QLatin1Char('(') + line.group.trimmed() + QLatin1Char(')')
                                                         : line.name.trimmed();
        const QByteArray person = escaped(personText);
        for (int h = 0; h < 2; ++h) {
            const int row = 2 * k + h;
            const QByteArray codes = m_planner.gridDataRows.value(row);
            out += h == 0 ? "<tr class=\"am\">" : "<tr class=\"pm\">";
            if (h == 0) {
                const QByteArray anchor = " id=\"n" + QByteArray::number(k + 1) + "\"";
                if (m_planner.showInits)
                    out += "<th rowspan=\"2\" class=\"g\"" + anchor + " title=\"" + person + "\">" + escaped(names.first)
                           + "</th><th rowspan=\"2\" class=\"i\" title=\"" + person + "\">" + escaped(names.second) + "</th>";
                else
                    out += "<th rowspan=\"2\"" + anchor + " title=\"" + person + "\">" + escaped(names.first) + "</th>";
            }
            for (int c = 0; c < columns; ++c) {
                const int column = first + c;
                const char code = column < codes.size() ? codes.at(column) : CellCode::Empty;
                const bool note = m_notes.contains(noteKey(row, column));
                if (code == CellCode::Empty && !note) {
                    out += "<td>";
                    continue;
                }
                out += "<td title=\"" + cellTitle(person, row, column, code, note) + '"'
                       + cellPicture(code, note, IsShadedWeek(column)) + '>';
            }
            out += '\n';
        }
    }
    out += "</tbody></table>\n";
    return out;
}

QByteArray keyItem(const QByteArray &picture, const QString &text)
{
    return "<li><i" + picture + "></i>" + escaped(text) + "</li>";
}

QByteArray keySection(const Planner &planner, PictureDefinitions &pictures)
{
    QByteArray out = "<section class=\"key\"><div><h2>Symbols</h2><ul>";
    for (int i = 0; i < CellCode::SymbolCount; ++i)
        out += keyItem(pictures.use(Picture{PictureId::HolidayRequested + i}), SymbolDescriptions().at(i));
    out += keyItem(pictures.use(Picture{PictureId::BankHoliday}), QStringLiteral("Bank Holiday"));
    out += keyItem(pictures.use(Picture{PictureId::NotAvailable}), QStringLiteral("Not available"));
    out += keyItem(pictures.use(Picture{PictureId::BlankNote}), QStringLiteral("Note (hover over the cell to read it)"));
    out += "</ul></div>";

    QByteArray labels;
    for (int i = 0; i < CellCode::LabelCount; ++i) {
        const QString description = planner.colouredLabels.value(i, UnusedLabel()).trimmed();
        if (description != UnusedLabel() && !description.isEmpty())
            labels += keyItem(pictures.use(Picture{PictureId::Label0 + i}), description);
    }
    if (!labels.isEmpty())
        out += "<div><h2>Labels</h2><ul>" + labels + "</ul></div>";

    QByteArray meetings;
    for (const Meeting &meeting : planner.meetings) {
        const PictureId id = meeting.letter == CellCode::OtherMeeting ? PictureId::MeetingOther
                             : meeting.letter >= 'a' && meeting.letter <= 'z' ? PictureId::MeetingA + (meeting.letter - 'a')
                                                                              : PictureId::None;
        if (id != PictureId::None)
            meetings += keyItem(pictures.use(Picture{id}), meeting.description.trimmed());
    }
    if (!meetings.isEmpty())
        out += "<div><h2>Meetings</h2><ul>" + meetings + "</ul></div>";
    return out + "</section>\n";
}

} // namespace

WebPageOptions DefaultWebPageOptions(const Planner &planner, const WeekCalendar &calendar)
{
    WebPageOptions options;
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
    options.weeks = qBound(0, qMin(options.weeks, WebPageOptions::MaxWeeks), planner.weekCount - options.firstWeek);
    const QList<int> lines = WebPageLines(planner, options);

    PictureDefinitions pictures;
    ChartWriter chart(planner, calendar, options, pictures);
    const QByteArray table = chart.write(lines);
    const QByteArray key = keySection(planner, pictures);

    const QString title = planner.name1.trimmed().isEmpty() ? QStringLiteral("Wall chart") : planner.name1.trimmed();
    const QDate firstMonday = calendar.plannerStart.addDays(7 * options.firstWeek);
    const QDate lastFriday = firstMonday.addDays(7 * qMax(0, options.weeks - 1) + 4);
    const QString span = QStringLiteral("Weeks beginning %1 to %2 · %3 · Published %4")
                             .arg(FormatWeekDate(firstMonday), FormatWeekDate(lastFriday.addDays(-4)),
                                  lines.size() == 1 ? QStringLiteral("1 line") : QStringLiteral("%1 lines").arg(lines.size()),
                                  PrintedAtText(now));

    QByteArray page = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                      "<meta name=\"viewport\" content=\"width=device-width\">"
                      "<meta name=\"generator\" content=\"Yearwall\"><title>"
                      + escaped(title) + "</title><style>" + styleSheet(planner.showInits) + pictures.definitions()
                      + "</style></head>\n<body>\n";
    page.reserve(table.size() + key.size() + 64 * 1024);
    page += "<header><h1>" + escaped(planner.name1.trimmed()) + "</h1><p class=\"t2\">" + escaped(planner.name2.trimmed())
            + "</p><p class=\"meta\">" + escaped(span) + "</p></header>\n";
    page += table;
    page += key;
    page += "</body></html>\n";
    return page;
}

} // namespace yw
