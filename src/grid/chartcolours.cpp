/*
 * Derives the chart colours from the desktop palette. The planner's fixed colours stay unless the
 * palette's window, base and highlight pairs each reach 7 to 1 contrast. In that case the grid
 * lines, selection, names and dates are picked to contrast with the backgrounds they sit on.
 * Contrast comes from each colour's relative luminance.
 */
#include "chartcolours.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace yw {

namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr double Readable = 4.5;

double Channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb colour)
{
    return 0.2126 * Channel(qRed(colour)) + 0.7152 * Channel(qGreen(colour)) + 0.0722 * Channel(qBlue(colour));
}

QRgb Rgb(const QPalette &palette, QPalette::ColorRole role)
{
    return palette.color(QPalette::Active, role).rgb();
}

// `wanted` when it stands out from every one of `backs`, else the better of
// black and white.
QRgb StandingOut(QRgb wanted, std::initializer_list<QRgb> backs)
{
    // worst is the lowest ratio a colour has against any of the backs, starting from 21, the
    // highest ratio possible.
    const auto worst = [&](QRgb colour) {
        double least = 21;
        for (QRgb back : backs)
            least = std::min(least, ContrastRatio(colour, back));
        return least;
    };
    if (worst(wanted) >= Readable)
        return wanted;
    // When the wanted colour fails, this picks whichever of black and white has the better worst
    // case, even if that is still below 4.5.
    return worst(Black) >= worst(White) ? Black : White;
}

} // namespace

double ContrastRatio(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Adding 0.05 to both keeps the ratio finite for black: black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsHighContrast(const QPalette &palette)
{
    constexpr double Strong = 7;
    return ContrastRatio(Rgb(palette, QPalette::Window), Rgb(palette, QPalette::WindowText)) >= Strong
        && ContrastRatio(Rgb(palette, QPalette::Base), Rgb(palette, QPalette::Text)) >= Strong
        && ContrastRatio(Rgb(palette, QPalette::Highlight), Rgb(palette, QPalette::HighlightedText)) >= Strong;
}

ChartColours ChartColoursFor(const QPalette &palette)
{
    ChartColours colours;
    colours.outside = Rgb(palette, QPalette::Window);
    if (!IsHighContrast(palette))
        return colours;
    // The desktop's own highlight where it shows on both week colours.
    colours.gridLines = Black;
    colours.selectionBack = StandingOut(Rgb(palette, QPalette::Highlight), {colours.week, colours.shadedWeek});
    // Each choice uses colours already settled, so the selection back must come before its text,
    // and both before the current name's colours.
    colours.selectionText = StandingOut(Rgb(palette, QPalette::HighlightedText), {colours.selectionBack});
    colours.nameText = StandingOut(Black, {colours.nameBack});
    colours.currentNameBack = StandingOut(colours.selectionBack, {colours.nameBack});
    colours.currentNameText = StandingOut(colours.selectionText, {colours.currentNameBack});
    colours.dateText = StandingOut(Black, {colours.dateBack});
    return colours;
}

} // namespace yw
