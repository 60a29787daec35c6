// Button metrics per style, row layout of the toolbar entries and hit tests.
#pragma once

#include "toolbarmodel.h"

#include <QPoint>
#include <QSize>

namespace Zorv {

struct Metrics {
    int buttonWidth = 25;
    int buttonHeight = 25;
    int imageWidth = 20;
    int imageHeight = 20;
    int separatorWidth = 10;
};

// The metrics for a style; an unknown style keeps the current ones.
// titleBarHeight is the platform's caption height in pixels.
Metrics metricsForStyle(qint32 style, int titleBarHeight, const Metrics &current);

// Buttons per row: 0 means one row (docked or caption style).
int rowLimit(bool fixed, qint32 style, bool autoSize, qint32 buttonsPerRow, int screenWidth, const Metrics &m);

// Sets PixelX and PixelY of every entry and returns the extent a floating
// window needs.
QSize layoutButtons(QList<ToolbarEntry> &entries, const Metrics &m, int rowLimit);

// The 1-based position of the first button whose cell, both bounds
// inclusive, holds the point; -1 for none. Separators are never hit.
int hitTest(const QList<ToolbarEntry> &entries, const Metrics &m, QPoint point);

// Width in twips of all entries on one row, each entry's width converted
// and rounded to whole twips as it is added.
int singleRowTwips(const QList<ToolbarEntry> &entries, const Metrics &m, double twipsPerPixel);

} // namespace Zorv
