/*
 * Gives the printout tests a ready planner of eight weeks from 1 Jan 2024, its week calendar, a
 * scripted messenger, a scripted progress window and a recording target. Tests add lines with
 * addLines, which keeps the two grid rows of each line in step with the names, then call makePrint
 * for a clsPrint with default settings and override what they need.
 */
#pragma once
// Small planners for the printout tests, and a progress window stand-in.

#include "calendar.h"
#include "clsprint.h"
#include "planner.h"
#include "recordingtarget.h"
#include "scriptedmessenger.h"

#include <gtest/gtest.h>

namespace yw {

struct ScriptedProgress final : PrintProgress {
    QList<int> percents;
    int cancelAfterPage = 0;   // 1-based count of finished pages, 0 never
    int pagesDone = 0;
    void showProgress(int percent) override { percents.append(percent); }
    // Each call counts one finished page; with cancelAfterPage 2 the second call returns true, and
    // with 0 no call ever does, since the count is already 1 after the first call.
    bool cancelRequested() override { return ++pagesDone == cancelAfterPage; }
};

class PrintFixture : public ::testing::Test {
protected:
    Planner planner;
    WeekCalendar calendar;
    ScriptedMessenger messenger;
    ScriptedProgress progress;
    RecordingTarget target;

    PrintFixture()
    {
        planner.name1 = QStringLiteral("Team");
        planner.startDate = QStringLiteral("20240101");
        planner.weekCount = 8;
        ResetLabelDescriptions(planner);
        rebuildCalendar();
    }

    void rebuildCalendar()
    {
        ScriptedMessenger quiet;
        // A separate messenger keeps calendar messages out of the one the tests inspect.
        BuildWeekCalendar(planner, calendar, QDate(2024, 1, 3), quiet);
    }

    // Adds `count` lines of the group and employee type.
    void addLines(int count, const QString &group, char type, const QString &name = QStringLiteral("Person"))
    {
        for (int i = 0; i < count; ++i) {
            // Numbering from nameCount() keeps names unique across calls, e.g. Person1 with
            // initials P1; an empty name gives unnamed lines.
            const QString lineName = name.isEmpty() ? QString() : name + QString::number(planner.nameCount() + 1);
            const QString initials = name.isEmpty() ? QString() : QStringLiteral("P%1").arg(planner.nameCount() + 1);
            planner.nameLines.append(NameLine::make(group, lineName, initials, QString(QChar(type))));
            // Each line needs two blank grid rows, each as wide as columnCount().
            planner.gridDataRows.append(QByteArray(planner.columnCount(), ' '));
            planner.gridDataRows.append(QByteArray(planner.columnCount(), ' '));
        }
    }

    // Defaults are 10 lines and 4 weeks with the groups Sales and Support; the print action is
    // given as a fixed string.
    clsPrint makePrint(int leftWeek = 0)
    {
        clsPrint print({planner, calendar, leftWeek, QStringLiteral("Yearwall - 1 Jan 2024"),
                        QDateTime(QDate(2024, 1, 3), QTime(14, 5))});
        print.PrintAction = QStringLiteral("12345");
        print.PrintLines = 10;
        print.PrintWeeks = 4;
        const QStringList groups = {QStringLiteral("Sales"), QStringLiteral("Support")};
        print.PrintGroupInit(int(groups.size()));
        for (int i = 0; i < groups.size(); ++i)
            print.setPrintGroup(i + 1, groups.at(i));
        return print;
    }
};

} // namespace yw
