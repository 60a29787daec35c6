/*
 * Builds one fixed planner in memory for the storage benchmarks. The fill comes from a generator
 * seeded with 1, so every call gives the same planner: two grid rows per name line, each cell with
 * a one-in-four chance of taking a code drawn from a fixed string.
 */
#pragma once
// A large planner for the storage benchmarks: 500 name lines over 150 weeks
// from Monday 3 January 2022, cells a quarter full, ten meetings and notes.

#include "planner.h"

#include <QRandomGenerator>

namespace yw::bench {

constexpr int Names = 500;
constexpr int Weeks = 150;

inline Planner largePlanner()
{
    Planner p;
    p.name1 = QStringLiteral("Head office");
    p.name2 = QStringLiteral("All departments");
    p.startDate = QStringLiteral("20220103");
    p.weekCount = Weeks;
    p.colouredLabels = QStringList(10, UnusedLabel());
    for (int m = 0; m < Planner::MaxMeetings; ++m)
        p.meetings.append({char('a' + m), QStringLiteral("Meeting %1").arg(m)});
    const QByteArray codes = " -*ABCDEFGHIJKLMNO0123456789abcdefghij";
    QRandomGenerator random(1);
    for (int n = 0; n < Names; ++n) {
        p.nameLines.append(NameLine::make(QStringLiteral("Department %1").arg(n / 25),
                                          QStringLiteral("Employee number %1").arg(n), QStringLiteral("EN%1").arg(n),
                                          QString::number(1 + n % 5), QStringLiteral("04/01/2021"), QString(),
                                          QStringLiteral("12/05/1980")));
        for (int half = 0; half < 2; ++half) {
            // Five columns per week, so 750 columns per row and 1000 rows in all.
            QByteArray row(5 * Weeks, ' ');
            for (char &c : row)
                if (random.bounded(4) == 0)
                    c = codes[random.bounded(int(codes.size()))];
            p.gridDataRows.append(row);
        }
    }
    // Column 3 gives row 21; rows wrap at 2 * Names = 1000, and columns 0 to 747 in steps of 3
    // give 250 notes.
    for (int column = 0; column < 5 * Weeks; column += 3)
        p.notes.append({(column * 7) % (2 * Names), column, QStringLiteral("Note on column %1\r\nsecond line").arg(column)});
    return p;
}

} // namespace yw::bench
