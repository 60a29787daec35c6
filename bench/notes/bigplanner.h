/*
 * Builds a fresh planner on each call: 500 name lines in groups of 25, rows filled from a
 * repeating code pattern, meeting "c" then written over it 10 000 times, and 1000 two-line notes
 * added through InsertNote.
 */
#pragma once
// The benchmarks' planner: 500 name lines over 150 weeks with 1000 notes
// spread over the chart, and meeting "c" in exactly 10 000 cells.

#include "notes.h"
#include "planner.h"

namespace yw::bench {

inline Planner BigPlanner()
{
    Planner p;
    p.startDate = QStringLiteral("20240101");
    p.weekCount = 150;
    ResetLabelDescriptions(p);
    p.meetings = {{'=', QStringLiteral("Staff")}, {'c', QStringLiteral("Club")}, {'d', QStringLiteral("Dinner")}};
    for (int i = 0; i < 500; ++i)
        p.nameLines << NameLine::make(QStringLiteral("Group %1").arg(i / 25), QStringLiteral("Person %1").arg(i),
                                      QStringLiteral("P%1").arg(i), QStringLiteral("1"));
    // Cell (r, c) takes codes[(r * 7 + c * 3) % length], where the length leaves out the
    // terminating null.
    static const char codes[] = "ABCDEFGHIJKLMNO  -*0123456789d=    ";
    for (int r = 0; r < 1000; ++r) {
        QByteArray row(p.columnCount(), ' ');
        for (int c = 0; c < row.size(); ++c)
            row[c] = codes[(r * 7 + c * 3) % (sizeof(codes) - 1)];
        p.gridDataRows.append(row);
    }
    for (int i = 0; i < 10000; ++i)
        p.gridDataRows[(i * 37) % 1000][(i * 53) % 750 + 0] = 'c';
    for (int i = 0; i < 1000; ++i)
        InsertNote(p, {(i * 389) % 1000, (i * 211) % 750, QStringLiteral("Note %1\r\nsecond line").arg(i)});
    return p;
}

} // namespace yw::bench
