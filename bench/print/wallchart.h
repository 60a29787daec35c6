#pragma once
// The wall chart the web page benchmarks publish: 500 lines over 26 weeks,
// `filled` half-days in a hundred marked, two bank holidays on every line and
// a note on every fifth line.

#include "calendar.h"
#include "planner.h"
#include "scriptedmessenger.h"

#include <QDate>

struct BenchWallChart {
    yw::Planner planner;
    yw::WeekCalendar calendar;
    explicit BenchWallChart(int filled)
    {
        using namespace yw;
        planner.name1 = QStringLiteral("Benchmark");
        planner.startDate = QStringLiteral("20240101");
        planner.weekCount = 26;
        ResetLabelDescriptions(planner);
        planner.colouredLabels[1] = QStringLiteral("Working from home");
        for (int i = 0; i < 5; ++i)
            planner.meetings.append({char('a' + i), QStringLiteral("Meeting %1").arg(i + 1)});
        const QByteArray codes = "ABCDEFGHIJKLMNO0123456789abcde=-";
        for (int i = 0; i < 500; ++i) {
            planner.nameLines.append(NameLine::make(QStringLiteral("Group %1").arg(i / 50),
                                                    QStringLiteral("Person %1").arg(i), QStringLiteral("P%1").arg(i),
                                                    QString(QChar('1' + i % 5))));
            for (int h = 0; h < 2; ++h) {
                QByteArray row(planner.columnCount(), ' ');
                for (int c = 0; c < row.size(); ++c)
                    if ((i * 13 + c * 7) % 100 < filled)
                        row[c] = codes.at((i * 7 + c * 3 + h) % codes.size());
                if (filled > 0)   // two bank holidays on every line
                    row[2] = row[61] = CellCode::BankHoliday;
                planner.gridDataRows.append(row);
            }
            if (filled > 0 && i % 5 == 0)
                planner.notes.append({2 * i, (i * 3) % planner.columnCount(), QStringLiteral("Back at 2pm & then home")});
        }
        ScriptedMessenger quiet;
        BuildWeekCalendar(planner, calendar, QDate(2024, 1, 3), quiet);
    }
};
