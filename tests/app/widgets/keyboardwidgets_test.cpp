// The small hand-made controls work from the keyboard: a spin steps with
// the arrow and page keys, a meeting's icon box cycles and clears.

#include "windowfixture.h"

#include "frmcolours.h"
#include "updown.h"

#include <QSignalSpy>
#include <QTest>

using namespace yw;
using namespace yw::test;

namespace {

// One key press on the spin, with how many up and down signals it should raise; the name becomes
// the test's suffix through the lambda at the end of the instantiation.
struct KeyCase {
    const char *name;
    Qt::Key key;
    int ups;
    int downs;
};

class UpDownKeys : public ::testing::TestWithParam<KeyCase> {};

// The spin must take Tab focus to be reachable from the keyboard; a single click of the case's key
// is then expected to raise exactly the listed counts. A key outside the arrow and page keys
// raises neither signal.
TEST_P(UpDownKeys, StepTheSpin)
{
    App();
    UpDown spin;
    EXPECT_TRUE(spin.focusPolicy() & Qt::TabFocus);
    QSignalSpy ups(&spin, &UpDown::up);
    QSignalSpy downs(&spin, &UpDown::down);
    QTest::keyClick(&spin, GetParam().key);
    EXPECT_EQ(ups.count(), GetParam().ups);
    EXPECT_EQ(downs.count(), GetParam().downs);
}

INSTANTIATE_TEST_SUITE_P(Keys, UpDownKeys,
                         ::testing::Values(KeyCase{"Up", Qt::Key_Up, 1, 0}, KeyCase{"PageUp", Qt::Key_PageUp, 1, 0},
                                           KeyCase{"Down", Qt::Key_Down, 0, 1},
                                           KeyCase{"PageDown", Qt::Key_PageDown, 0, 1},
                                           KeyCase{"OtherKey", Qt::Key_A, 0, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

// Space, Right and Plus step the icon forward and are expected to report a left-button click; Left
// and Minus step it back as a right-button click. Delete is expected to clear it through the
// double-click signal.
TEST(IconBoxKeys, CycleForwardBackwardAndClear)
{
    App();
    IconBox box;
    QSignalSpy clicks(&box, &IconBox::clicked);
    QSignalSpy clears(&box, &IconBox::doubleClicked);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Right, Qt::Key_Plus, Qt::Key_Left, Qt::Key_Minus})
        QTest::keyClick(&box, key);
    ASSERT_EQ(clicks.count(), 5);
    const QList<Qt::MouseButton> buttons = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                            Qt::RightButton};
    // The button each click carries is checked in key order, with the index printed on failure.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(clicks.at(i).at(0).value<Qt::MouseButton>(), buttons.at(i)) << i;
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(clears.count(), 1);
}

} // namespace
