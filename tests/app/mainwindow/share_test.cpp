// Sharing a planner between two programs, as the main window shows it: F10
// releasing and taking back the planner, and a viewer following the
// holder's saves.

#include "windowfixture.h"

#include "fileaccess.h"
#include "gridcontrol.h"
#include "mainstatusbar.h"
#include "plannerhold.h"
#include "plannerview.h"

#include <QLabel>
#include <QTest>

using namespace yw;
using namespace yw::test;

namespace {

class ShareTest : public WindowTest {
protected:
    void open()
    {
        writeSettings(QString());
        path = writePlanner(QStringLiteral("shared.yrw"), 3, 20);
        ASSERT_TRUE(makeWindow().Load(path));
        ASSERT_TRUE(window->state().updateable);
    }

    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(window->view()->picCapture, Qt::Key(k), m);
    }

    QString shareStatus() const { return window->findChild<QLabel *>(QStringLiteral("ReadOnly"))->text(); }

    QString path;
};

TEST_F(ShareTest, F10ReleasesThePlannerUntilF10TakesItBack)
{
    open();
    key(Qt::Key_F10);
    EXPECT_FALSE(window->state().updateable);
    EXPECT_EQ(window->panelText(2), QStringLiteral("Planner released: other programs may now edit it."));
    EXPECT_FALSE(HolderOf(path).held);
    for (int i = 0; i < 3; ++i)   // half a minute of polls
        window->sharePollTick();
    EXPECT_FALSE(window->state().updateable) << "the poll must not take the planner back";
    EXPECT_FALSE(HolderOf(path).held);
    EXPECT_TRUE(shareStatus().startsWith(QStringLiteral("Released:"))) << shareStatus().toStdString();
    EXPECT_FALSE(window->menus().mnuFileSave->isEnabled());

    key(Qt::Key_F10);
    EXPECT_TRUE(window->state().updateable);
    EXPECT_TRUE(window->session().hold.holds(path));
    EXPECT_TRUE(ReadOnlyAttributeSet(path));
    EXPECT_TRUE(shareStatus().isEmpty());
    EXPECT_TRUE(window->menus().mnuFileSave->isEnabled());
}

TEST_F(ShareTest, AReleasedPlannerTakenByAnotherProgramShowsWhoHasIt)
{
    open();
    key(Qt::Key_F10);
    PlannerHold other;   // another program takes it
    ASSERT_EQ(other.claim(path), PlannerHold::Claim::Held);
    window->sharePollTick();
    EXPECT_TRUE(shareStatus().startsWith(QStringLiteral("Read only: in use by"))) << shareStatus().toStdString();
    other.release();
    window->sharePollTick();
    EXPECT_TRUE(window->state().updateable) << "an ordinary viewer takes it over once it is free";
}

// Another program holds the planner; this window views it where the user
// left it, and shows the holder's saved booking at the next poll.
TEST_F(ShareTest, AViewerShowsTheHoldersSaveAndStaysWhereTheUserWas)
{
    writeSettings(QString());
    path = writePlanner(QStringLiteral("shared.yrw"), 30, 20, QStringLiteral("20230904"));   // ended in January
    PlannerHold holder;
    ASSERT_EQ(holder.claim(path), PlannerHold::Claim::Held);
    ASSERT_TRUE(makeWindow().Load(path));
    ASSERT_FALSE(window->state().updateable);
    PlannerView *view = window->view();
    view->setGeometry(0, 0, 900, 300);
    view->Grid->setTopRow(8);
    view->Grid->setLeftCol(15);
    view->setCurrentName(5);
    view->setSelection({10, 16, 11, 18});
    const GridView before = view->viewState();
    window->sharePollTick();   // nothing saved yet
    const qsizetype boxes = messenger.shown.size();   // the out-of-date planner was announced at opening

    Planner saved = ReadPlannerFile(path);
    saved.gridDataRows[10].replace(16, 3, "BBB");   // the holder books Person 6's mornings
    QRandomGenerator random(7);
    ASSERT_EQ(ReplaceFile(path, WritePlanner(saved, random)), WriteResult::Ok);
    ASSERT_TRUE(holder.keep());

    window->sharePollTick();
    EXPECT_EQ(window->planner().gridDataRows[10].mid(16, 3), QByteArray("BBB"));
    EXPECT_EQ(view->viewState(), before) << "the same lines and weeks in view, the same current line";
    EXPECT_EQ(view->selection(), (GridSelection{10, 16, 11, 18}));
    EXPECT_TRUE(window->panelText(MainStatusBar::Selection).startsWith(QStringLiteral("Planner updated by ")));
    EXPECT_FALSE(window->state().updateable);
    EXPECT_EQ(messenger.shown.size(), boxes) << "a re-read announces nothing";
    holder.release();
}

} // namespace
