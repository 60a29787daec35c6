// The press / move / release state machine and the Click event.
#include "keycodes.h"
#include "pointertracker.h"
#include "toolbartesting.h"

#include <QKeyEvent>
#include <QTest>

using namespace Zorv;
using namespace ZorvTest;

namespace {

// Fixture with three picture buttons placed as button 1, a separator (index 0), button 2 and
// button 3, then shown. The assertions read the button at x = 0 as model entry 1 and the one at x
// = 35 as entry 3, so entry numbers and button indices differ. Every pointer helper acts at y = 10
// with the left button.
class PointerTest : public ControlTest {
protected:
    PointerTest()
    {
        addButtons(3);
        activate({1, 0, 2, 3});   // buttons at x = 0, 35, 60; separator at 25
        call("ShowToolbar");
    }
    void press(int x) { QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 10)); }
    void move(int x) { QTest::mouseMove(window(), QPoint(x, 10)); }
    void release(int x) { QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 10)); }
};

// Pressing at x = 40 hits button 2, which is entry 3. It goes down on press and back up on
// release, and the Click carries the button index 2, not the entry number.
TEST_F(PointerTest, PressAndReleaseOnOneButtonClicksWithItsAvailableIndex)
{
    press(40);
    EXPECT_EQ(control->model().entry(3).state, enmButtonState::zorvtDown);
    release(40);
    EXPECT_EQ(control->model().entry(3).state, enmButtonState::zorvtUp);
    // Click comes from the timer, after the release was drawn.
    EXPECT_EQ(recorder.count(EventId::Click), 0);
    // settle() runs the event loop for 20 ms by default, so the click timer gets to fire.
    settle();
    ASSERT_EQ(recorder.count(EventId::Click), 1);
    EXPECT_EQ(recorder.events.back().args, QVariantList{2});
}

// Leaving the pressed button lifts it at once. Coming back before the release still raises no
// Click, so the first move away ends the press.
TEST_F(PointerTest, MovingAwayAndBackDoesNotClick)
{
    press(5);
    move(40);
    EXPECT_EQ(control->model().entry(1).state, enmButtonState::zorvtUp);
    move(5);
    release(5);
    settle();
    EXPECT_EQ(recorder.count(EventId::Click), 0);
}

TEST_F(PointerTest, ReleaseElsewhereDoesNotClick)
{
    press(5);
    release(40);
    settle();
    EXPECT_EQ(recorder.count(EventId::Click), 0);
    EXPECT_EQ(control->model().entry(1).state, enmButtonState::zorvtUp);
}

// x = 30 lies on the separator and x = 150 past the last button. Pressing and releasing at either
// changes no state and leaves no position hovered (-1).
TEST_F(PointerTest, SeparatorAndEmptySpaceChangeNothing)
{
    for (int x : {30, 150}) {
        press(x);
        release(x);
    }
    settle();
    EXPECT_EQ(recorder.count(EventId::Click), 0);
    for (const ToolbarEntry &e : control->model().entries())
        EXPECT_EQ(e.state, enmButtonState::zorvtUp);
    EXPECT_EQ(control->hoveredPosition(), -1);
}

TEST_F(PointerTest, DisabledButtonNeverClicks)
{
    // State -1 disables button 2, and a later press leaves it disabled instead of drawing it down.
    call("ChangeButtonState", {2, -1});
    press(40);
    EXPECT_EQ(control->model().entry(3).state, enmButtonState::zorvtDisabled);
    release(40);
    settle();
    EXPECT_EQ(recorder.count(EventId::Click), 0);
}

TEST_F(PointerTest, TooltipFollowsTheHoveredButton)
{
    // The tooltip is the description given to AddButtonP, and moving onto the separator at x = 30
    // clears it.
    move(40);
    EXPECT_EQ(window()->toolTip(), QStringLiteral("Button 2"));
    move(30);
    EXPECT_EQ(window()->toolTip(), QString());
}

TEST_F(PointerTest, KeysRaiseKeyDownKeyPressAndKeyUp)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    QApplication::sendEvent(window(), &press);
    QApplication::sendEvent(window(), &release);
    // Shift+A raises exactly three events in order. KeyDown carries two qint16 values: key code
    // 65, and 1 for the Shift modifier. KeyPress carries the typed character.
    ASSERT_EQ(recorder.events.size(), 3u);
    EXPECT_EQ(recorder.events[0].id, EventId::KeyDown);
    EXPECT_EQ(recorder.events[0].args, (QVariantList{QVariant::fromValue(qint16(65)), QVariant::fromValue(qint16(1))}));
    EXPECT_EQ(recorder.events[1].id, EventId::KeyPress);
    EXPECT_EQ(recorder.events[1].args.value(0).toInt(), int('A'));
    EXPECT_EQ(recorder.events[2].id, EventId::KeyUp);
}

TEST_F(PointerTest, DeleteRaisesNoKeyPress)
{
    // Some platforms give Delete the text DEL; it still types no character.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(window(), &press);
    // Only KeyDown is raised, with code 46, and no KeyPress follows it.
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].id, EventId::KeyDown);
    EXPECT_EQ(recorder.events[0].args.value(0).toInt(), 46);
}

struct KeyCodeCase {
    int qtKey;
    bool keypad;
    qint16 keyCode;
};

class KeyCodeTest : public ::testing::TestWithParam<KeyCodeCase> {};

// Codes name the physical key, not the character. Key_Exclam gives 49, the same as int('1'), and
// the keypad variants of 7 and * give codes other than their main-row keys.
TEST_P(KeyCodeTest, NamesTheKeyNotTheCharacter)
{
    EXPECT_EQ(keyCodeOfQtKey(GetParam().qtKey, GetParam().keypad), GetParam().keyCode);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodeTest,
    ::testing::Values(KeyCodeCase{Qt::Key_A, false, 65}, KeyCodeCase{Qt::Key_7, false, 55},
                      KeyCodeCase{Qt::Key_7, true, 103}, KeyCodeCase{Qt::Key_F10, false, 121},
                      KeyCodeCase{Qt::Key_Delete, false, 46}, KeyCodeCase{Qt::Key_Exclam, false, 49},
                      KeyCodeCase{Qt::Key_ParenRight, false, 48}, KeyCodeCase{Qt::Key_Asterisk, false, 56},
                      KeyCodeCase{Qt::Key_Asterisk, true, 106}, KeyCodeCase{Qt::Key_Plus, false, 187},
                      KeyCodeCase{Qt::Key_Question, false, 191}, KeyCodeCase{Qt::Key_Bar, false, 220}));

TEST(PointerTrackerTest, MoveWithinTheSameButtonRedrawsNothing)
{
    QList<ToolbarEntry> entries(2);
    entries[0].buttonIndex = 1;
    entries[1].buttonIndex = 2;
    PointerTracker tracker;
    // The first move redraws the newly hovered position and a repeated move redraws nothing.
    // Moving on redraws both the old and the new position.
    EXPECT_EQ(tracker.move(entries, 1).redraw, QList<int>{1});
    EXPECT_TRUE(tracker.move(entries, 1).redraw.isEmpty());
    EXPECT_EQ(tracker.move(entries, 2).redraw, (QList<int>{1, 2}));
}

TEST(PointerTrackerTest, StaleHoveredPositionIsIgnored)
{
    QList<ToolbarEntry> entries(3);
    for (int i = 0; i < 3; ++i)
        entries[i].buttonIndex = i + 1;
    PointerTracker tracker;
    tracker.press(entries, 3);
    entries.removeLast();   // the host removed the pressed button
    // Position 3 was pressed, but the list has since shrunk to two entries. The release redraws
    // only position 1 under the pointer and reports no click.
    const PointerOutcome out = tracker.release(entries, 1);
    EXPECT_EQ(out.redraw, QList<int>{1});
    EXPECT_FALSE(out.click.has_value());
}

} // namespace
