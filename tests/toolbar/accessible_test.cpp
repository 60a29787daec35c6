// The toolbar as a screen reader sees it, in every window mode: a toolbar
// named by its caption whose buttons are named by their descriptions, with
// their pressed and disabled states and a press action that clicks them.
// (Without a desktop accessibility bus Qt sends no events: what a reader
// hears as it happens is checked over AT-SPI by tests/atspi.)
#include "toolbartesting.h"

#include <QAccessible>
#include <QTest>

using namespace Zorv;
using namespace ZorvTest;

namespace {

// One window mode: name labels the instance, fixed is passed as ToolbarFixed (false for the
// floating mode) and style as ToolbarStyle.
struct ModeCase {
    const char *name;
    bool fixed;
    qint32 style;
};

class ToolbarAccessibleTest : public ControlTest, public ::testing::WithParamInterface<ModeCase> {
protected:
    // Every test starts from the same toolbar: button 1, the separator (index 0), button 2 and
    // button 3, shown under the caption the name checks expect.
    ToolbarAccessibleTest()
    {
        let("ToolbarFixed", GetParam().fixed);
        let("ToolbarStyle", GetParam().style);
        let("ToolbarCaption", QStringLiteral("Planner Symbols"));
        addButtons(3);
        activate({1, 0, 2, 3});
        call("ShowToolbar");
    }

    // Not cached: each call asks Qt again for the toolbar window's interface.
    QAccessibleInterface *toolbar() const { return QAccessible::queryAccessibleInterface(window()); }
};

TEST_P(ToolbarAccessibleTest, ButtonsAreNamedPushButtonsOfANamedToolbar)
{
    QAccessibleInterface *t = toolbar();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->role(), QAccessible::ToolBar);
    EXPECT_EQ(t->text(QAccessible::Name), QStringLiteral("Planner Symbols"));
    ASSERT_EQ(t->childCount(), 4);
    // Names follow the activation order, and the separator at child 1 has an empty name.
    const QStringList names = {QStringLiteral("Button 1"), QString(), QStringLiteral("Button 2"),
                               QStringLiteral("Button 3")};
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface *b = t->child(i);
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->role(), i == 1 ? QAccessible::Separator : QAccessible::PushButton) << i;
        EXPECT_EQ(b->text(QAccessible::Name), names.at(i)) << i;
        EXPECT_EQ(b->parent(), t);
        EXPECT_EQ(t->indexOfChild(b), i);
        EXPECT_FALSE(b->state().disabled) << i;
    }
    // The second button lies after a 25-pixel button and a separator.
    const QRect r = t->child(2)->rect();
    // rect() is in screen coordinates, so the expected corner is mapped from the window. childAt
    // also takes screen coordinates and must find the same child at that rectangle's centre.
    EXPECT_EQ(r.topLeft(), window()->mapToGlobal(QPoint(25 + control->metrics().separatorWidth, 0)));
    EXPECT_EQ(t->childAt(r.center().x(), r.center().y()), t->child(2));
}

TEST_P(ToolbarAccessibleTest, PressActionClicksLikeTheMouse)
{
    // Child 3 holds the button with index 3, which the Click event must report as its only
    // argument.
    QAccessibleActionInterface *action = toolbar()->child(3)->actionInterface();
    ASSERT_NE(action, nullptr);
    ASSERT_EQ(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    action->doAction(QAccessibleActionInterface::pressAction());
    settle();
    ASSERT_EQ(recorder.count(EventId::Click), 1);
    EXPECT_EQ(recorder.events.back().args, QVariantList{3});
    EXPECT_EQ(toolbar()->child(1)->actionInterface(), nullptr) << "a separator does nothing";
}

TEST_P(ToolbarAccessibleTest, DisabledButtonsSaySoAndCannotBePressed)
{
    // Disabling the button at child 2 must mark it disabled and withdraw its press action. Calling
    // doAction anyway must still raise no Click.
    ASSERT_TRUE(call("ChangeButtonState", {2, qint32(enmButtonState::zorvtDisabled)}).ok());
    QAccessibleInterface *b = toolbar()->child(2);
    EXPECT_TRUE(b->state().disabled);
    EXPECT_TRUE(b->actionInterface()->actionNames().isEmpty());
    b->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    EXPECT_EQ(recorder.count(EventId::Click), 0);
    // The same interface object b follows the button back to enabled, so it reflects the button's
    // current state rather than a snapshot.
    ASSERT_TRUE(call("ChangeButtonState", {2, qint32(enmButtonState::zorvtUp)}).ok());
    EXPECT_FALSE(b->state().disabled);
}

TEST_P(ToolbarAccessibleTest, APressedButtonIsReportedPressed)
{
    QAccessibleInterface *b = toolbar()->child(0);
    EXPECT_FALSE(b->state().pressed);
    // (5, 10) lies inside the first, 25-pixel button, so child 0 reads as pressed only while the
    // mouse is down.
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    EXPECT_TRUE(b->state().pressed);
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
    EXPECT_FALSE(b->state().pressed);
}

TEST_P(ToolbarAccessibleTest, TheButtonsFollowTheHostsChanges)
{
    QAccessibleInterface *t = toolbar();
    ASSERT_TRUE(call("ChangeButtonDescription", {3, QStringLiteral("Undo last change")}).ok());
    EXPECT_EQ(t->child(3)->text(QAccessible::Name), QStringLiteral("Undo last change"));
    // Deactivating button 1 drops child 0: the separator moves to child 0, button 3 to child 2,
    // and child 3 no longer exists.
    ASSERT_TRUE(call("DeactivateButton", {1}).ok());
    ASSERT_EQ(t->childCount(), 3);
    EXPECT_EQ(t->child(0)->role(), QAccessible::Separator);
    EXPECT_EQ(t->child(2)->text(QAccessible::Name), QStringLiteral("Undo last change"));
    EXPECT_EQ(t->child(3), nullptr);
    // The new caption is read through a fresh toolbar() query.
    let("ToolbarCaption", QStringLiteral("Symbols"));
    EXPECT_EQ(toolbar()->text(QAccessible::Name), QStringLiteral("Symbols"));
}

// Every TEST_P above runs in each mode, and the lambda names the instances Floating, Docked and
// DockedFlat.
INSTANTIATE_TEST_SUITE_P(
    Toolbar, ToolbarAccessibleTest,
    ::testing::Values(ModeCase{"Floating", false, qint32(enmButtonToolbarStyles::zorvtWindows95)},
                      ModeCase{"Docked", true, qint32(enmButtonToolbarStyles::zorvtWindows95)},
                      ModeCase{"DockedFlat", true, qint32(enmButtonToolbarStyles::zorvtInternetExplorer)}),
    [](const ::testing::TestParamInfo<ModeCase> &info) { return std::string(info.param.name); });

// Outside ControlTest: a bare host and control whose ambient name tlbBasic serves as the toolbar's
// accessible name until the window is given one of its own, read through the same interface.
TEST(ToolbarAccessibleName, AHostMayNameTheToolbarItself)
{
    application();
    QWidget host;
    host.show();
    ToolbarControl control(&host, Ambient{QStringLiteral("tlbBasic"), true});
    control.initNew();
    ASSERT_NE(control.toolbarWindow(), nullptr);
    QAccessibleInterface *t = QAccessible::queryAccessibleInterface(control.toolbarWindow());
    EXPECT_EQ(t->text(QAccessible::Name), QStringLiteral("tlbBasic"));
    control.toolbarWindow()->setAccessibleName(QStringLiteral("Main toolbar"));
    EXPECT_EQ(t->text(QAccessible::Name), QStringLiteral("Main toolbar"));
}

} // namespace
