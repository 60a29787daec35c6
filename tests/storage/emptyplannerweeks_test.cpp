// A planner without names keeps the weeks it was given: both writers put
// its week count on a label line, which this reader reads and every reader
// that skips labels (older readers of the layout) passes over.

#include "plannerfile.h"
#include "plannervalidator.h"
#include "scrambler.h"

#include <QDate>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace yw;

namespace {

const QDate Today(2030, 1, 1);

Planner EmptyPlanner(int weeks)
{
    Planner p;
    p.name1 = QStringLiteral("Design team");
    p.startDate = QStringLiteral("20240311");
    p.weekCount = weeks;
    ResetLabelDescriptions(p);
    return p;
}

enum class Writer { Saver, NewPlanner };

QByteArray Write(Planner p, Writer writer)
{
    QRandomGenerator random(7);
    return writer == Writer::Saver ? WritePlanner(p, random) : WriteNewPlanner(p, random);
}

// What a reader that skips every label line sees: the value lines alone.
QList<QByteArray> ValueLines(const QByteArray &file)
{
    QList<QByteArray> values;
    for (const QByteArray &line : file.split('\n'))
        if (!line.startsWith(LabelMarker))
            values << line;
    return values;
}

class EmptyPlannerWeeks : public testing::TestWithParam<Writer> {};

TEST_P(EmptyPlannerWeeks, ReadBackAsChosen)
{
    for (int weeks : {4, 56, 150}) {
        Planner back;
        ASSERT_EQ(ReadCheckedPlanner(Write(EmptyPlanner(weeks), GetParam()), Today, back), PlannerOk);
        EXPECT_EQ(back.weekCount, weeks);
        EXPECT_EQ(back.nameCount(), 0);
    }
}

TEST_P(EmptyPlannerWeeks, StandOnALabelLineThatOlderReadersSkip)
{
    const QByteArray kept = Write(EmptyPlanner(56), GetParam());
    const QByteArray weeksLine = EmptyPlannerWeeksLabel.toByteArray() + " 56 \r\n";
    ASSERT_TRUE(kept.contains("\xFE\xFE\xFEGrid data\r\n" + weeksLine + "\xFE\xFE\xFE" "End of file\r\n"));
    // A reader that skips labels sees exactly the values of the same planner
    // without its weeks: the file it always read, which it reads as 30 weeks.
    EXPECT_EQ(ValueLines(kept), ValueLines(Write(EmptyPlanner(30), GetParam())));
    QByteArray older = kept;
    older.replace(weeksLine, QByteArray());
    Planner back;
    ASSERT_EQ(ReadCheckedPlanner(older, Today, back), PlannerOk);
    EXPECT_EQ(back.weekCount, 30);
    // So does this reader when the label's text is another.
    QByteArray relabelled = kept;
    relabelled.replace(weeksLine, "\xFE\xFE\xFEPlanner notes 56 \r\n");
    ASSERT_EQ(ReadCheckedPlanner(relabelled, Today, back), PlannerOk);
    EXPECT_EQ(back.weekCount, 30);
}

TEST_P(EmptyPlannerWeeks, AreNotWrittenForAPlannerWithNames)
{
    Planner p = EmptyPlanner(12);
    p.nameLines << NameLine::make(QStringLiteral("Sales"), QStringLiteral("Ann"), QStringLiteral("A"), QStringLiteral("1"));
    p.gridDataRows = {QByteArray(60, ' '), QByteArray(60, ' ')};
    EXPECT_FALSE(Write(p, GetParam()).contains(EmptyPlannerWeeksLabel));
}

INSTANTIATE_TEST_SUITE_P(Writers, EmptyPlannerWeeks, testing::Values(Writer::Saver, Writer::NewPlanner),
                         [](const auto &info) { return info.param == Writer::Saver ? "Saver" : "NewPlanner"; });

struct LabelCase {
    const char *name;
    const char *number;
};

class UnusableWeeksLabel : public testing::TestWithParam<LabelCase> {};

TEST_P(UnusableWeeksLabel, ReadsAsThirtyWeeks)
{
    QByteArray file = Write(EmptyPlanner(56), Writer::Saver);
    file.replace(EmptyPlannerWeeksLabel.toByteArray() + " 56 ",
                 EmptyPlannerWeeksLabel.toByteArray() + QByteArray(GetParam().number));
    Planner back;
    ASSERT_EQ(ReadCheckedPlanner(file, Today, back), PlannerOk);
    EXPECT_EQ(back.weekCount, 30);
}

INSTANTIATE_TEST_SUITE_P(Labels, UnusableWeeksLabel,
                         testing::Values(LabelCase{"Zero", " 0 "}, LabelCase{"Negative", "-4 "},
                                         LabelCase{"NoNumber", " many "}, LabelCase{"Empty", ""},
                                         LabelCase{"BeyondTheLargestPlanner", " 6554 "}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(EmptyPlannerWeeksValidator, RefusesAWeekCountTheLabelCannotCarry)
{
    EXPECT_EQ(PlannerProblem(EmptyPlanner(56)), QString());
    EXPECT_TRUE(PlannerProblem(EmptyPlanner(0)).startsWith(QStringLiteral("weekCount:")));
    EXPECT_TRUE(PlannerProblem(EmptyPlanner(MaxWeekCount + 1)).startsWith(QStringLiteral("weekCount:")));
}

} // namespace
