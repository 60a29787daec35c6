#pragma once
// The program's dialogs opened on their own, over a planner of ten weeks
// from Monday 1 January 2024 that each test fills with the lines it needs.

#include "../windowfixture.h"

#include "calendar.h"
#include "pictures.h"

#include <ostream>

// Texts in failures read as text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace yw::test {

class DialogTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        App();
        clsINI(paths).CreateINIFile();
        planner.name1 = QStringLiteral("Team");
        planner.startDate = QStringLiteral("20240101");
        planner.weekCount = 10;
        ResetLabelDescriptions(planner);
        ScriptedMessenger quiet;
        BuildWeekCalendar(planner, state.calendar, QDate(2024, 1, 3), quiet);
    }

    void addLine(const QString &group, const QString &name, const QString &initials)
    {
        planner.nameLines << NameLine::make(group, name, initials, QStringLiteral("1"));
        planner.gridDataRows << QByteArray(planner.columnCount(), ' ') << QByteArray(planner.columnCount(), ' ');
    }

    Planner planner;
    RunState state;
    Context context{planner, state, messenger, clock, chooser, paths};
    PictureStore pictures;
};

} // namespace yw::test
