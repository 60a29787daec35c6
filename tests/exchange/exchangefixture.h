/*
 * Builds planners for the exchange tests by appending name lines, each with a morning and an
 * afternoon grid row of spaces, and then setting codes and notes by date. Dates map to columns of
 * five working days a week counted from the start Monday. Lines must therefore be added after the
 * constructor has fixed the start and week count.
 */
#pragma once
// Small planners for the exchange tests: weeks from a given Monday, people
// in groups, cells set by date and half-day.

#include "planner.h"

#include <QDate>

namespace yw::test {

struct PlannerBuilder {
    Planner planner;

    PlannerBuilder(const QDate &monday, int weeks)
    {
        planner.startDate = monday.toString(QStringLiteral("yyyyMMdd"));
        planner.weekCount = weeks;
        ResetLabelDescriptions(planner);
    }

    PlannerBuilder &heading(const QString &group)
    {
        return line(NameLine::make(group, {}, {}, QStringLiteral("5")));
    }

    PlannerBuilder &person(const QString &group, const QString &name, const QString &initials)
    {
        return line(NameLine::make(group, name, initials, QStringLiteral("1")));
    }

    PlannerBuilder &line(const NameLine &nameLine)
    {
        planner.nameLines << nameLine;
        planner.gridDataRows << QByteArray(planner.columnCount(), ' ') << QByteArray(planner.columnCount(), ' ');
        return *this;
    }

    int column(const QDate &date) const
    {
        // Each 7 days is 5 columns; for example, Monday 12 January from a 5 January start is k 7,
        // column 5. The date should be a weekday on or after the start.
        const qint64 k = QDate::fromString(planner.startDate, QStringLiteral("yyyyMMdd")).daysTo(date);
        return int(5 * (k / 7) + k % 7);
    }

    // Half-days of line k from (first, half) to (last, half) inclusive: half 0 morning, 1 afternoon.
    PlannerBuilder &set(int k, const QDate &first, int firstHalf, const QDate &last, int lastHalf, char code)
    {
        // Half-day index h = 2 * column + half: an even h lands on morning row 2k, an odd one on
        // afternoon row 2k+1.
        for (int h = 2 * column(first) + firstHalf; h <= 2 * column(last) + lastHalf; ++h)
            planner.gridDataRows[2 * k + h % 2][h / 2] = code;
        return *this;
    }

    PlannerBuilder &days(int k, const QDate &first, const QDate &last, char code)
    {
        return set(k, first, 0, last, 1, code);
    }

    PlannerBuilder &bankHoliday(const QDate &date)
    {
        for (QByteArray &row : planner.gridDataRows)
            row[column(date)] = CellCode::BankHoliday;
        return *this;
    }

    // row is a grid row (2k for line k's morning, 2k+1 for its afternoon), not a line index.
    PlannerBuilder &note(int row, const QDate &date, const QString &text)
    {
        planner.notes << Note{row, column(date), text};
        return *this;
    }
};

} // namespace yw::test
