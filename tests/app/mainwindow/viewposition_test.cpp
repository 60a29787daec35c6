// The week in view as the panels and the title name it: whatever position
// the grids end up at after a resize or a scroll, with or without names.

#include "windowfixture.h"

#include "gridcontrol.h"
#include "plannerview.h"

#include <QScrollBar>

using namespace yw;
using namespace yw::test;

namespace {

struct ViewCase {
    const char *name;
    int names;
};

class ViewPositionTest : public WindowTest, public ::testing::WithParamInterface<ViewCase> {
protected:
    // 30 weeks from 28 August 2023: today (13 March 2024) lies in week 29 of 30.
    void open()
    {
        writeSettings(QString());
        const QString path = writePlanner(QStringLiteral("late.yrw"), GetParam().names, 30, QStringLiteral("20230828"));
        ASSERT_TRUE(makeWindow().Load(path));   // an empty planner is left empty
        view = window->view();
    }

    // The panels and the title name the week the weeks grid shows, and the
    // cells start at that week.
    void expectWeekReadBack()
    {
        const int week = view->GridTop->leftCol();
        const QString date = window->state().calendar.weekDates.value(week);
        EXPECT_EQ(view->Grid->leftCol(), 5 * week);
        EXPECT_EQ(window->panelText(1), DatePanelText(week, 30, date));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Yearwall - ") + date);
    }

    PlannerView *view = nullptr;
};

TEST_P(ViewPositionTest, AWiderViewLimitsTheWeekAndThePanelsReadItBack)
{
    open();
    view->setGeometry(0, 0, 320, 300);   // about one week in view
    view->scrollToCurrentWeek();
    ASSERT_EQ(view->GridTop->leftCol(), 28);
    expectWeekReadBack();

    view->setGeometry(0, 0, 2400, 600);   // maximised: the last week is in view long before week 29 is at the left
    EXPECT_LT(view->GridTop->leftCol(), 28);
    EXPECT_TRUE(view->GridTop->colIsVisible(29));
    expectWeekReadBack();
}

TEST_P(ViewPositionTest, TheScrollArrowsMoveByWeeks)
{
    open();
    view->setGeometry(0, 0, 700, 300);
    view->Grid->setLeftCol(0);
    ASSERT_EQ(view->GridTop->leftCol(), 0);
    view->Grid->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(view->GridTop->leftCol(), 1);
    expectWeekReadBack();
    view->Grid->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(view->GridTop->leftCol(), 0);
    expectWeekReadBack();
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutNames, ViewPositionTest,
                         ::testing::Values(ViewCase{"NoNames", 0}, ViewCase{"FiveNames", 5}),
                         [](const ::testing::TestParamInfo<ViewCase> &info) { return std::string(info.param.name); });

} // namespace
