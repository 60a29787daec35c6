// The sample planner re-dated to this week keeps its people consistent.

#include "storagetestfixture.h"

#include "clsini.h"
#include "opening.h"

using namespace yw;
using namespace yw::test;

// The start date moves forward 35 days, and the work start and finish each move by the same 35
// days, crossing the leap day to reach the expected values, while the birth date stays.
TEST_F(StorageTest, RedatingMovesWorkDatesWithThePlannerAndLeavesBirthDates)
{
    Planner planner = SamplePlanner();
    planner.startDate = QStringLiteral("20240205");   // five weeks before 13 March 2024
    NameLine &ann = planner.nameLines[0];
    ann.workStartDate = NameLine::fit(QStringLiteral("12/02/2024"), NameLine::DateWidth);
    ann.workFinishDate = NameLine::fit(QStringLiteral("23/02/2024"), NameLine::DateWidth);
    ann.birthDate = NameLine::fit(QStringLiteral("01/04/1980"), NameLine::DateWidth);
    const QString path = writePlanner(QStringLiteral("sample.yrw"), planner);
    // The settings file is created before the open and the re-dating run.
    clsINI(paths).CreateINIFile();
    ASSERT_EQ(OpenPlannerFile(p().session, path, true), PlannerOk);
    p().state.currentFilePath = path;

    ASSERT_TRUE(RedateSamplePlanner(p().session, path));
    const NameLine &moved = p().planner.nameLines[0];
    EXPECT_EQ(p().planner.startDate, QStringLiteral("20240311"));
    EXPECT_EQ(moved.workStartDate.trimmed(), QStringLiteral("18/03/2024"));
    EXPECT_EQ(moved.workFinishDate.trimmed(), QStringLiteral("29/03/2024"));
    EXPECT_EQ(moved.birthDate.trimmed(), QStringLiteral("01/04/1980"));
    // A name line with no work date stays empty rather than gaining a shifted date.
    EXPECT_TRUE(p().planner.nameLines[1].workStartDate.trimmed().isEmpty());
}
