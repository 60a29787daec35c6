// Sharing a planner between two programs, as the main window shows it: F10
// releasing and taking back the planner.

#include "windowfixture.h"

#include "fileaccess.h"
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

} // namespace
