// Metrics, row layout and hit testing.
#include "buttonlayout.h"

#include <gtest/gtest.h>

using namespace Zorv;

namespace {

// Only buttonIndex is set; layoutButtons fills in pixelX and pixelY, and an index of 0 is laid out
// as a 10-pixel separator rather than as a button.
QList<ToolbarEntry> entriesOf(std::initializer_list<int> buttonIndices)
{
    QList<ToolbarEntry> entries;
    for (int index : buttonIndices) {
        ToolbarEntry e;
        e.buttonIndex = index;
        entries.append(e);
    }
    return entries;
}

// With default Metrics, buttons are 25 pixels square and separators 10 wide. At a limit of 4,
// buttons 4 and 5 follow the separator at 60 and 85. Button 6 is the fifth button, so it wraps to
// y 25, and the extent is 85 + 25 wide by two rows.
TEST(LayoutTest, SeparatorsNeitherCountNorEndARow)
{
    QList<ToolbarEntry> entries = entriesOf({1, 2, 0, 4, 5, 6});
    const QSize extent = layoutButtons(entries, Metrics{}, 4);
    const QList<QPoint> expected{{0, 0}, {25, 0}, {50, 0}, {60, 0}, {85, 0}, {0, 25}};
    for (int i = 0; i < entries.size(); ++i)
        EXPECT_EQ(QPoint(entries[i].pixelX, entries[i].pixelY), expected[i]) << "entry " << i + 1;
    EXPECT_EQ(extent, QSize(110, 50));
}

TEST(LayoutTest, SeparatorAfterAFullRowStartsTheNextRowWithoutWidening)
{
    QList<ToolbarEntry> entries = entriesOf({1, 2, 0});
    // Two buttons fill the row, so the separator starts the next row. The extent still stays one
    // row high and 50 wide, because a separator adds neither height nor width.
    const QSize extent = layoutButtons(entries, Metrics{}, 2);
    EXPECT_EQ(QPoint(entries[2].pixelX, entries[2].pixelY), QPoint(0, 25));
    EXPECT_EQ(extent, QSize(50, 25));
}

TEST(LayoutTest, NoRowLimitKeepsOneRow)
{
    QList<ToolbarEntry> entries = entriesOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // A fixed toolbar gets a limit of 0, which never wraps, so the twelfth button sits at 11 × 25
    // = 275.
    layoutButtons(entries, Metrics{}, rowLimit(true, 1, false, 2, 1024, Metrics{}));
    EXPECT_EQ(entries.last().pixelY, 0);
    EXPECT_EQ(entries.last().pixelX, 275);
}

TEST(LayoutTest, OneRowInTwipsRoundsEachEntry)
{
    // At 110 dots per inch a 25-pixel button is 327.27 twips: four of them
    // are 4 x 327, not the rounded 1309 of the whole 100 pixels.
    const double twipsPerPixel = 1440.0 / 110;
    EXPECT_EQ(singleRowTwips(entriesOf({1, 2, 3, 4}), Metrics{}, twipsPerPixel), 1308);
    // At 15 twips per pixel, a button, a separator and a button are 25 + 10 + 25 = 60 pixels,
    // exactly 900 twips.
    EXPECT_EQ(singleRowTwips(entriesOf({1, 0, 2}), Metrics{}, 15), 900);
}

struct LimitCase {
    bool fixed;
    qint32 style;
    bool autoSize;
    int screenWidth;
    int expected;
};

class RowLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(RowLimitTest, FollowsModeAndScreen)
{
    const LimitCase &c = GetParam();
    EXPECT_EQ(rowLimit(c.fixed, c.style, c.autoSize, 6, c.screenWidth, Metrics{}), c.expected);
}

// An unfixed, autosized style-1 toolbar takes its limit from the screen width (640 → 8, 800 → 10,
// 1024 → 13). Without autosize it keeps the requested 6, and a fixed toolbar or style 3 gives 0.
INSTANTIATE_TEST_SUITE_P(Limits, RowLimitTest,
                         ::testing::Values(LimitCase{false, 1, true, 800, 10}, LimitCase{false, 1, true, 640, 8},
                                           LimitCase{false, 1, true, 1024, 13}, LimitCase{false, 1, false, 1024, 6},
                                           LimitCase{true, 1, false, 1024, 0}, LimitCase{false, 3, false, 1024, 0}));

TEST(MetricsTest, CaptionStyleFollowsTheTitleBar)
{
    const Metrics m = metricsForStyle(3, 18, Metrics{});
    EXPECT_EQ(m.buttonWidth, 17);
    EXPECT_EQ(m.buttonHeight, 17);
    EXPECT_EQ(m.imageWidth, 15);
    EXPECT_EQ(m.separatorWidth, 7);   // 0.4 x 18 = 7.2
    // An unknown style returns the metrics passed in unchanged, while style 0 sets its own
    // 25-pixel buttons whatever it is given.
    const Metrics unknown = metricsForStyle(9, 18, m);
    EXPECT_EQ(unknown.buttonWidth, 17);
    EXPECT_EQ(metricsForStyle(0, 18, m).buttonWidth, 25);
}

struct HitCase {
    QPoint point;
    int expected;
};

class HitTestTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTestTest, BoundsAreInclusiveAndEarlierEntryWins)
{
    QList<ToolbarEntry> entries = entriesOf({1, 2, 0, 3});
    layoutButtons(entries, Metrics{}, 0);   // x = 0, 25, 50 (separator), 60
    // hitTest returns the 1-based position of the entry, not its button index: the last entry
    // holds button 3 yet reports 4.
    EXPECT_EQ(hitTest(entries, Metrics{}, GetParam().point), GetParam().expected);
}

// Button edges are inclusive, so x 25 lies in both the first and second buttons and the first one
// wins. A point on the separator (x 50–59) or below y 25 gives -1.
INSTANTIATE_TEST_SUITE_P(Points, HitTestTest,
                         ::testing::Values(HitCase{{0, 0}, 1}, HitCase{{24, 24}, 1}, HitCase{{25, 10}, 1},
                                           HitCase{{26, 10}, 2}, HitCase{{50, 25}, 2}, HitCase{{55, 10}, -1},
                                           HitCase{{60, 10}, 4}, HitCase{{85, 25}, 4}, HitCase{{86, 10}, -1},
                                           HitCase{{10, 26}, -1}));

} // namespace
