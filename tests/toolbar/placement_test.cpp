// Docked, floating and caption placement of the toolbar window.
#include "placement.h"
#include "toolbartesting.h"

#include <QCloseEvent>
#include <QtTest/qtestspontaneevent.h>


using namespace Zorv;
using namespace ZorvTest;

namespace {

class PlacementTest : public ControlTest {};

TEST_F(PlacementTest, FloatingClientIsTheLayoutExtent)
{
    let("ToolbarAutoSize", false);
    let("ToolbarBPR", 4);
    addButtons(6);
    activate({1, 2, 3, 4, 5, 6});
    call("ShowToolbar");
    // With autosize off and 4 per row, six 25-pixel buttons make two rows, a 100 × 50 client.
    EXPECT_EQ(window()->size(), QSize(100, 50));
    EXPECT_TRUE(window()->isWindow());
    const int frameHeight = window()->frameGeometry().height() - 50;
    // ToolbarHeight is in twips, 15 per pixel here, and counts the frame as well as the client.
    EXPECT_EQ(get("ToolbarHeight").value.toInt(), (50 + frameHeight) * 15);
}

TEST_F(PlacementTest, TitleBarCloseOnlyHides)
{
    addButtons(1);
    activate({1});
    call("ShowToolbar");
    const QPoint place = window()->pos();
    // The window system's close, from the title bar or the system menu.
    QCloseEvent close;
    // Marking the event spontaneous makes it arrive like the window system's close, which is
    // refused and only hides the window, unlike the program's own close().
    QSpontaneKeyEvent::setSpontaneous(&close);
    qApp->notify(window(), &close);   // as delivered, keeping it spontaneous
    EXPECT_FALSE(close.isAccepted());
    EXPECT_FALSE(get("ToolbarVisible").value.toBool());
    call("ShowToolbar");
    EXPECT_TRUE(get("ToolbarVisible").value.toBool());
    // The same window comes back at the same place, because it was hidden rather than destroyed.
    EXPECT_EQ(window()->pos(), place);
    EXPECT_NE(control->toolbarWindow(), nullptr);
}

TEST_F(PlacementTest, AFloatingToolbarMinimisedWithItsHostComesBackNormal)
{
    addButtons(1);
    activate({1});
    call("ShowToolbar");
    // The window system minimises the host's tool windows along with it; the
    // host hides the toolbar meanwhile and shows it again once restored.
    window()->setWindowState(Qt::WindowMinimized);
    call("TempHideToolbar");
    call("TempShowToolbar");
    EXPECT_FALSE(window()->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(PlacementTest, FloatingWindowHasAFixedSize)
{
    addButtons(3);
    activate({1, 2, 3});
    call("ShowToolbar");
    // Equal minimum and maximum sizes keep the floating window from being resized.
    EXPECT_EQ(window()->minimumSize(), window()->size());
    EXPECT_EQ(window()->maximumSize(), window()->size());
}

TEST_F(PlacementTest, ANewChildOfTheHostDoesNotCoverTheDockedToolbar)
{
    let("ToolbarFixed", true);
    call("ShowToolbar");
    settle();
    auto *content = new QWidget(&host);
    content->setGeometry(0, 0, 400, 300);
    content->show();
    settle();
    // A widget's last child is drawn above its siblings, so the toolbar must end up last again
    // after the new child appears.
    EXPECT_EQ(host.children().last(), window());
}

TEST_F(PlacementTest, DockingRecreatesHiddenThenDocksAtTheTop)
{
    addButtons(3);
    activate({1, 2, 3});
    call("ShowToolbar");
    ASSERT_TRUE(let("ToolbarFixed", true).ok());
    // Changing ToolbarFixed while the toolbar is shown recreates the window hidden. The next
    // ShowToolbar places it at the top of the host as a child, across the full width and one
    // 25-pixel row high.
    EXPECT_FALSE(get("ToolbarVisible").value.toBool());
    call("ShowToolbar");
    EXPECT_FALSE(window()->isWindow());
    EXPECT_EQ(window()->parentWidget(), &host);
    EXPECT_EQ(window()->geometry(), QRect(0, 0, host.width(), 25));
}

TEST_F(PlacementTest, DockedToolbarFollowsAHostResize)
{
    let("ToolbarFixed", true);
    addButtons(2);
    activate({1, 2});
    call("ShowToolbar");
    settle();
    host.resize(520, 300);
    settle();
    EXPECT_EQ(window()->width(), 520);
    // The new area was drawn: the buttons are still there and the rest is face.
    const QImage image = window()->grab().toImage();
    EXPECT_EQ(image.pixelColor(1, 1), QApplication::palette().color(QPalette::Light));
    // x 510 lies well past the two buttons, so face there shows the newly gained width was
    // painted.
    EXPECT_EQ(image.pixelColor(510, 10), QApplication::palette().color(QPalette::Button));
}

TEST_F(PlacementTest, DockedMdiToolbarIsFourPixelsWider)
{
    let("ToolbarFixed", true);
    let("ToolbarUseMDI", true);
    call("ShowToolbar");
    EXPECT_EQ(window()->width(), host.width() + 4);
}

TEST_F(PlacementTest, DockedToolbarStaysAboveTheHostsChildren)
{
    let("ToolbarFixed", true);
    call("ShowToolbar");
    auto *content = new QWidget(&host);
    content->show();
    // Resizing after the child is shown must still leave the toolbar last, on top.
    host.resize(401, 300);
    settle();
    EXPECT_EQ(host.children().last(), window());
}

struct CaptionCase {
    HostTitleBar bar;
    int buttons;
    int margin;
};

class CaptionButtonsTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionButtonsTest, FollowTheHostsTitleBar)
{
    const CaptionButtons b = captionButtons(GetParam().bar);
    EXPECT_EQ(b.buttons, GetParam().buttons);
    EXPECT_EQ(b.leftMargin, GetParam().margin);
}

// Frame None gives neither buttons nor margin. The sizable cases all have margin 1, while the
// fixed-dialog and tool-window cases have it only with the first flag set.
INSTANTIATE_TEST_SUITE_P(
    TitleBars, CaptionButtonsTest,
    ::testing::Values(CaptionCase{{HostFrame::None, true, true, true}, 0, 0},
                      CaptionCase{{HostFrame::Sizable, false, true, false}, 0, 1},
                      CaptionCase{{HostFrame::Sizable, true, true, false}, 3, 1},
                      CaptionCase{{HostFrame::Sizable, true, false, true}, 2, 1},
                      CaptionCase{{HostFrame::Sizable, true, false, false}, 1, 1},
                      CaptionCase{{HostFrame::FixedDialog, true, false, true}, 2, 1},
                      CaptionCase{{HostFrame::FixedDialog, true, false, false}, 1, 1},
                      CaptionCase{{HostFrame::FixedDialog, false, false, false}, 0, 0},
                      CaptionCase{{HostFrame::ToolWindow, true, false, false}, 1, 1},
                      CaptionCase{{HostFrame::ToolWindow, false, false, false}, 0, 0}));

TEST(CaptionPlacementTest, RightAlignedAgainstTheButtons)
{
    // Host 600 x 400 px at (100, 50), client 592 wide, T = 18, three buttons.
    const QRect host(1500, 750, 9000, 6000);
    // Values are twips at 15 per pixel, and 810 is three 18-pixel buttons (3 × 18 × 15). The
    // 1500-twip window therefore ends just before them: x = 10500 − 810 − 1500 = 8190.
    const QRect place = placeInHostCaption(host, 8880, {3, 1}, 1500, 17, {15, 15, 18});
    EXPECT_EQ(place.width(), 1500);
    EXPECT_EQ(place.x(), 1500 + 9000 - 810 - 1500);
    // The top sits 60 twips, 4 pixels, below the host's outer top.
    EXPECT_EQ(place.y(), 750 + 60);
}

TEST(CaptionPlacementTest, CutToTheRoomInTheTitleBar)
{
    // The requested 6000 does not fit, so the width is cut to 2880 − 810 − 270 = 1800 twips.
    const QRect place = placeInHostCaption(QRect(0, 0, 3000, 3000), 2880, {3, 1}, 6000, 17, {15, 15, 18});
    EXPECT_EQ(place.width(), 2880 - 810 - 270);
}

TEST(CaptionPlacementTest, ScreenTopLeavesRoomForThreeButtons)
{
    const QRect place = placeAtScreenTop(QRect(0, 0, 1024 * 15, 768 * 15), 1500, 17, {15, 15, 18});
    // The height is 17 pixels × 15 = 255 twips, and the window keeps its 1500 width, ending 810
    // twips short of the screen's right edge.
    EXPECT_EQ(place, QRect(1024 * 15 - 810 - 1500, 0, 1500, 255));
}

TEST(CaptionPlacementTest, ScreenTopStaysOnAScreenRightOfAnother)
{
    const QRect place = placeAtScreenTop(QRect(1280 * 15, 0, 1024 * 15, 768 * 15), 1500, 17, {15, 15, 18});
    // x counts back from the second screen's own right edge, not from the first screen's.
    EXPECT_EQ(place.x(), 1280 * 15 + 1024 * 15 - 810 - 1500);
    EXPECT_EQ(place.y(), 0);
}

struct TitleBarCase {
    const char *name;
    QRect frame;
    QRect client;
    int expected;
};

// Gives each case its name in test output.
void PrintTo(const TitleBarCase &c, std::ostream *os)
{
    *os << c.name;
}

class TitleBarHeightTest : public ::testing::TestWithParam<TitleBarCase> {};

TEST_P(TitleBarHeightTest, ComesFromTheHostsFrame)
{
    EXPECT_EQ(measuredTitleBarHeight(GetParam().frame, GetParam().client, 18), GetParam().expected);
}

// The title bar is the client's top gap minus the side border: 79 − 50 = 29, less 4, gives 25.
// When that leaves nothing, as with no frame or a 1-pixel border all round, the 18 passed in is
// used.
INSTANTIATE_TEST_SUITE_P(
    Frames, TitleBarHeightTest,
    ::testing::Values(TitleBarCase{"TallTitleWithBorders", QRect(100, 50, 608, 434), QRect(104, 79, 600, 400), 25},
                      TitleBarCase{"TitleWithoutBorders", QRect(0, 0, 800, 622), QRect(0, 22, 800, 600), 22},
                      TitleBarCase{"NoFrameYet", QRect(10, 10, 300, 200), QRect(10, 10, 300, 200), 18},
                      TitleBarCase{"FramelessWithBorder", QRect(10, 10, 302, 202), QRect(11, 11, 300, 200), 18}),
    [](const ::testing::TestParamInfo<TitleBarCase> &info) { return std::string(info.param.name); });

} // namespace
