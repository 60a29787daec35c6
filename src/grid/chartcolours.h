#pragma once
// The wall chart's colours for the desktop's palette. On a standard light or
// dark desktop the chart keeps the planner's own colours: a light page of
// white and light cyan weeks, light yellow names and dates, red dates and
// current name, silver grid lines and a mid-grey selection, so its pictures
// and black texts read the same on any desktop; only the area around the
// page follows the palette. Under a high-contrast palette the grid lines,
// the selection, the dates and the current name take colours that stand out
// by at least 4.5 to 1, and the current name is shown inverted, so finding
// it never depends on telling red from black.

#include <QPalette>
#include <QRgb>

namespace yw {

struct ChartColours {
    QRgb week = 0xFFFFFFFF;          // cells of even weeks
    QRgb shadedWeek = 0xFFC0FFFF;    // cells of odd weeks
    QRgb gridLines = 0xFFC0C0C0;
    QRgb selectionBack = 0xFF808080;
    QRgb selectionText = 0xFFFFFFFF;
    QRgb nameBack = 0xFFFFFF80;
    QRgb nameText = 0xFF000000;
    QRgb currentNameBack = 0xFFFFFF80;
    QRgb currentNameText = 0xFFFF0000;
    QRgb dateBack = 0xFFFFFF80;
    QRgb dateText = 0xFFFF0000;
    QRgb outside = 0xFFF0F0F0;       // beyond the last row and column
    bool operator==(const ChartColours &) const = default;
};

// The contrast ratio of two colours (1 to 21), from their relative luminance
// as accessibility guidelines define it.
double ContrastRatio(QRgb a, QRgb b);

// A palette whose window, base and highlight texts all stand out from their
// backgrounds by at least 7 to 1, as the desktops' high-contrast themes do.
bool IsHighContrast(const QPalette &palette);

ChartColours ChartColoursFor(const QPalette &palette);

} // namespace yw
