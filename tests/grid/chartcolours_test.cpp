// The wall chart's colours under light, dark and high-contrast palettes.

#include "chartcolours.h"

#include <gtest/gtest.h>

using namespace yw;

namespace {

// One desktop palette: the six colour roles the chart reads, as opaque ARGB values, and whether
// IsHighContrast should call it high contrast.
struct PaletteCase {
    const char *name;
    QRgb window, windowText, base, text, highlight, highlightedText;
    bool highContrast;
};

// Only these six roles are set; all others keep QPalette's defaults.
QPalette PaletteOf(const PaletteCase &c)
{
    QPalette p;
    p.setColor(QPalette::Window, QColor::fromRgb(c.window));
    p.setColor(QPalette::WindowText, QColor::fromRgb(c.windowText));
    p.setColor(QPalette::Base, QColor::fromRgb(c.base));
    p.setColor(QPalette::Text, QColor::fromRgb(c.text));
    p.setColor(QPalette::Highlight, QColor::fromRgb(c.highlight));
    p.setColor(QPalette::HighlightedText, QColor::fromRgb(c.highlightedText));
    return p;
}

// Two ordinary palettes and three high-contrast ones; the last has a dark navy highlight, to check
// that a usable desktop highlight is kept.
const PaletteCase Palettes[] = {
    {"Light", 0xFFEFEFEF, 0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFF308CC6, 0xFFFFFFFF, false},
    {"Dark", 0xFF353535, 0xFFFFFFFF, 0xFF2A2A2A, 0xFFFFFFFF, 0xFF2A82DA, 0xFFFFFFFF, false},
    {"HighContrastBlackOnWhite", 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFFFFFFFF, true},
    {"HighContrastWhiteOnBlack", 0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF1AEBFF, 0xFF000000, true},
    {"HighContrastNavyHighlight", 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFF000080, 0xFFFFFFFF, true},
};

class ChartColoursUnder : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(ChartColoursUnder, LinesSelectionAndCurrentNameStayVisible)
{
    const PaletteCase &c = GetParam();
    const ChartColours colours = ChartColoursFor(PaletteOf(c));
    EXPECT_EQ(IsHighContrast(PaletteOf(c)), c.highContrast);
    // The area outside the chart takes the window colour under every palette.
    EXPECT_EQ(colours.outside, c.window);
    if (!c.highContrast) {
        // The chart keeps its own light page; only the area around it follows the desktop.
        ChartColours own;
        own.outside = c.window;
        EXPECT_EQ(colours, own);
        return;
    }
    // Under high contrast each pair that must be told apart needs a ratio of at least 4.5, with
    // grid lines and selection checked against both week shades.
    constexpr double Readable = 4.5;
    for (QRgb cell : {colours.week, colours.shadedWeek}) {
        EXPECT_GE(ContrastRatio(colours.gridLines, cell), Readable);
        EXPECT_GE(ContrastRatio(colours.selectionBack, cell), Readable);
    }
    EXPECT_GE(ContrastRatio(colours.selectionText, colours.selectionBack), Readable);
    EXPECT_GE(ContrastRatio(colours.nameText, colours.nameBack), Readable);
    EXPECT_GE(ContrastRatio(colours.currentNameText, colours.currentNameBack), Readable);
    // The current name is told by its background, not by its text colour alone.
    EXPECT_GE(ContrastRatio(colours.currentNameBack, colours.nameBack), Readable);
    EXPECT_GE(ContrastRatio(colours.dateText, colours.dateBack), Readable);
}

INSTANTIATE_TEST_SUITE_P(ChartColours, ChartColoursUnder, ::testing::ValuesIn(Palettes),
                         [](const ::testing::TestParamInfo<PaletteCase> &info) { return std::string(info.param.name); });

TEST(ChartColours, TheDesktopsOwnHighlightIsKeptWhereItShows)
{
    // Palettes[4] is the navy-highlight case; Palettes[3] is the white-on-black one, whose light
    // highlight is replaced by black.
    EXPECT_EQ(ChartColoursFor(PaletteOf(Palettes[4])).selectionBack, 0xFF000080u);
    // A light highlight would vanish on the white weeks.
    EXPECT_EQ(ChartColoursFor(PaletteOf(Palettes[3])).selectionBack, 0xFF000000u);
}

TEST(ChartColours, ContrastRatioRunsFromOneToTwentyOne)
{
    // Equal colours give 1 and black against white 21, the two ends of the scale; the mixed pair
    // lands about 3.8.
    EXPECT_DOUBLE_EQ(ContrastRatio(0xFF000000, 0xFFFFFFFF), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(0xFF808080, 0xFF808080), 1.0);
    EXPECT_NEAR(ContrastRatio(0xFFFF0000, 0xFFFFFF80), 3.8, 0.1);
}

} // namespace
