/*
 * Builds the leave-totals table from a planner's grid and formats it. CountLeave takes a column
 * range for one year from ColumnsOfYear and tallies every cell code per person across both
 * half-day rows. It then chooses the code columns and gathers the rows into group sections.
 * SortLeaveTotals later reorders those rows while keeping each section together, and headers,
 * cellText and LeaveTotalsText render the result. PlannerYears and MainPlannerYear offer the years
 * a caller can pass to CountLeave, and every count stays in half-days until FormatHalfDays turns
 * it into days.
 */
#include "leavetotals.h"

#include "symbolcaptions.h"

#include <algorithm>
#include <array>

namespace yw {

namespace {

// The Leave menu's five symbols, always shown first, in its order.
constexpr std::array<char, 5> LeaveCodes = {'A', 'B', 'H', 'I', 'C'};

// The first column whose date is on or after date (clamped to the planner).
int FirstColumnFrom(const QDate &start, const QDate &date, int count)
{
    // k counts days from the planner's first Monday; dates on or before it map to column 0.
    const qint64 k = start.daysTo(date);
    if (k <= 0)
        return 0;
    // With a Monday start, day 12 (a Saturday) gives 5*1+5 = 10, the same column as day 14.
    const qint64 column = 5 * (k / 7) + std::min<qint64>(k % 7, 5);   // a weekend goes to the next Monday
    // Clamping to count lets a year past the planner's end become an empty range at count.
    return int(std::min<qint64>(column, count));
}

// The columns [first, last) whose dates lie in year (every column for WholePlanner).
std::pair<int, int> ColumnsOfYear(const Planner &planner, int year)
{
    const int count = planner.columnCount();
    if (year == LeaveTotals::WholePlanner)
        return {0, count};
    const QDate start = PlannerStartOf(planner);
    // With no readable start, a specific year gets no columns and so counts nothing.
    if (!start.isValid())
        return {0, 0};
    // Columns run in date order, so one year is one unbroken range.
    return {FirstColumnFrom(start, QDate(year, 1, 1), count), FirstColumnFrom(start, QDate(year + 1, 1, 1), count)};
}

} // namespace

// Header order matches cellText's column numbers: three fixed columns, one per entry in columns,
// then Total at totalColumn().
QStringList LeaveTotals::headers() const
{
    QStringList out{QStringLiteral("Group"), QStringLiteral("Name"), QStringLiteral("Initials")};
    for (const LeaveColumn &column : columns)
        out << column.caption;
    out << QStringLiteral("Total");
    return out;
}

QString LeaveTotals::cellText(const LeaveTotalsRow &row, int column) const
{
    switch (column) {
    case GroupColumn: return row.group;
    case NameColumn: return row.name;
    case InitialsColumn: return row.initials;
    default: break;
    }
    if (column == totalColumn())
        return FormatHalfDays(row.totalHalfDays);
    // A code column beyond the row's halfDays reads as 0 through value().
    return FormatHalfDays(row.halfDays.value(column - FirstCodeColumn));
}

QList<int> PlannerYears(const Planner &planner)
{
    const QDate start = PlannerStartOf(planner);
    if (!start.isValid() || planner.weekCount <= 0)
        return {};
    QList<int> years;
    // The last day is the Friday of the final week, 7*(weeks-1)+4 days on; for 52 weeks that is
    // 361 days, so a start late in one year also yields the next year.
    const int last = start.addDays(7 * (planner.weekCount - 1) + 4).year();
    for (int y = start.year(); y <= last; ++y)
        years << y;
    return years;
}

int MainPlannerYear(const Planner &planner)
{
    // Starting from WholePlanner with zero columns, the result stays WholePlanner when no year has
    // any column.
    int best = LeaveTotals::WholePlanner;
    int bestColumns = 0;
    for (int year : PlannerYears(planner)) {
        const auto [first, last] = ColumnsOfYear(planner, year);
        // Strictly greater keeps the earlier year on a tie.
        if (last - first > bestColumns) {
            best = year;
            bestColumns = last - first;
        }
    }
    return best;
}

LeaveTotals CountLeave(const Planner &planner, int year)
{
    LeaveTotals totals;
    totals.year = year;
    const auto [first, last] = ColumnsOfYear(planner, year);

    // Half-days per code for each person: one pass over the cells.
    struct Person {
        int nameIndex;
        // Indexed by the cell byte as unsigned char, so every possible code has a slot.
        std::array<int, 256> counts{};
    };
    QList<Person> people;
    // Records which codes any person has in the range; group headings are skipped, so their cells
    // never add columns.
    std::array<bool, 256> occurs{};
    for (int k = 0; k < planner.nameCount(); ++k) {
        if (planner.nameLines[k].isGroupHeading())
            continue;
        Person person{k};
        for (int half = 0; half < 2; ++half) {
            // Rows 2k and 2k+1 are name k's two half-days; value() gives an empty row when one is
            // missing, and end stops at the row's own length.
            const QByteArray &row = planner.gridDataRows.value(2 * k + half);
            const int end = std::min(last, int(row.size()));
            const char *cells = row.constData();
            for (int c = first; c < end; ++c)
                ++person.counts[static_cast<unsigned char>(cells[c])];
        }
        for (int code = 0; code < 256; ++code)
            occurs[size_t(code)] = occurs[size_t(code)] || person.counts[size_t(code)] > 0;
        people << person;
    }

    // Columns: the leave symbols, the other symbols, labels, meetings in the
    // planner's order, then any other code found.
    QList<char> codes(LeaveCodes.begin(), LeaveCodes.end());
    // codes begins with the five leave codes even when none occurs; this adds a further code once,
    // only if it occurs and IsCountedCode accepts it.
    auto addIfFound = [&](char code) {
        if (occurs[static_cast<unsigned char>(code)] && IsCountedCode(code) && !codes.contains(code))
            codes << code;
    };
    for (char c = CellCode::FirstSymbol; c <= CellCode::LastSymbol; ++c)
        addIfFound(c);
    for (char c = '0'; c <= '9'; ++c)
        addIfFound(c);
    for (const Meeting &meeting : planner.meetings)
        addIfFound(meeting.letter);
    // The last sweep, over every byte but 0, picks up in byte order any counted code the earlier
    // passes missed.
    for (int c = 1; c < 256; ++c)
        addIfFound(char(c));
    // Each row's halfDays below is built in this same code order, so its indexes line up with
    // columns.
    for (char code : codes)
        totals.columns << LeaveColumn{code, SymbolCaption(planner, code)};

    // Rows, gathered into sections by group in order of first appearance.
    QStringList groups;
    // sections[i] holds the rows of groups[i], in planner order.
    QList<QList<LeaveTotalsRow>> sections;
    for (const Person &person : people) {
        const NameLine &line = planner.nameLines[person.nameIndex];
        // Texts are trimmed, so groups that differ only in surrounding spaces share a section.
        LeaveTotalsRow row{person.nameIndex, line.group.trimmed(), line.name.trimmed(), line.initials.trimmed(), {}, 0};
        for (char code : codes) {
            const int n = person.counts[static_cast<unsigned char>(code)];
            row.halfDays << n;
            // Only the five leave codes feed the total; other codes get a column but add nothing
            // to it.
            if (std::find(LeaveCodes.begin(), LeaveCodes.end(), code) != LeaveCodes.end())
                row.totalHalfDays += n;
        }
        qsizetype section = groups.indexOf(row.group);
        if (section < 0) {
            section = groups.size();
            groups << row.group;
            sections.append(QList<LeaveTotalsRow>());
        }
        sections[section] << row;
    }
    for (const auto &section : sections)
        totals.rows << section;
    return totals;
}

void SortLeaveTotals(LeaveTotals &totals, int column, bool descending)
{
    // A column outside 0..totalColumn() leaves the rows untouched.
    if (column < 0 || column > totals.totalColumn())
        return;
    // Section order: first appearance, or by group name when sorting on it.
    QStringList groups;
    // Section order is rebuilt from the rows' current order, so an earlier sort by group carries
    // into later sorts.
    for (const LeaveTotalsRow &row : totals.rows)
        if (!groups.contains(row.group))
            groups << row.group;
    auto sectionOf = [&](const LeaveTotalsRow &row) { return int(groups.indexOf(row.group)); };
    auto compareKey = [&](const LeaveTotalsRow &a, const LeaveTotalsRow &b) -> int {
        // Name and initials compare as displayed, using the locale's collation.
        if (column == LeaveTotals::NameColumn || column == LeaveTotals::InitialsColumn) {
            return QString::localeAwareCompare(totals.cellText(a, column), totals.cellText(b, column));
        }
        // Numeric columns compare half-day counts, with Total using totalHalfDays.
        const int x = column == totals.totalColumn() ? a.totalHalfDays : a.halfDays.value(column - LeaveTotals::FirstCodeColumn);
        const int y = column == totals.totalColumn() ? b.totalHalfDays : b.halfDays.value(column - LeaveTotals::FirstCodeColumn);
        return x < y ? -1 : (x > y ? 1 : 0);
    };
    // stable_sort keeps equal rows in their current order, which holds people in place when only
    // groups are compared.
    std::stable_sort(totals.rows.begin(), totals.rows.end(), [&](const LeaveTotalsRow &a, const LeaveTotalsRow &b) {
        if (column == LeaveTotals::GroupColumn) {
            const int order = QString::localeAwareCompare(a.group, b.group);
            return descending ? order > 0 : order < 0;
        }
        // Across sections the section order decides whatever descending says; only rows within one
        // group follow the key.
        if (sectionOf(a) != sectionOf(b))
            return sectionOf(a) < sectionOf(b);
        const int order = compareKey(a, b);
        return descending ? order > 0 : order < 0;
    });
}

// Integer division truncates, so 7 gives "3" followed by ".5", that is 3.5.
QString FormatHalfDays(int halfDays)
{
    return halfDays % 2 == 0 ? QString::number(halfDays / 2)
                             : QString::number(halfDays / 2) + QStringLiteral(".5");
}

QString LeaveTotalsText(const LeaveTotals &totals)
{
    // Tabs and line breaks inside a value would break the table's shape.
    auto clean = [](QString text) {
        // Each tab and line break in a value becomes a space.
        text.replace(QLatin1Char('\t'), QLatin1Char(' '));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return text;
    };
    QStringList lines;
    QStringList header;
    for (const QString &h : totals.headers())
        header << clean(h);
    lines << header.join(QLatin1Char('\t'));
    for (const LeaveTotalsRow &row : totals.rows) {
        QStringList cells;
        // One cell per column up to and including Total, matching the header's count.
        for (int c = 0; c <= totals.totalColumn(); ++c)
            cells << clean(totals.cellText(row, c));
        lines << cells.join(QLatin1Char('\t'));
    }
    // The text ends with a line break after the last row.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace yw
