/*
 * Computes where toolbar entries go: metrics per style, how many buttons fit on a row, pixel
 * positions of every entry, hit tests against those positions and the single-row width in twips.
 * layoutButtons must run before hitTest, because hitTest reads the pixel positions that
 * layoutButtons stores in the entries.
 */
#include "buttonlayout.h"

#include <cmath>

namespace Zorv {

Metrics metricsForStyle(qint32 style, int titleBarHeight, const Metrics &current)
{
    switch (enmButtonToolbarStyles(style)) {
    case enmButtonToolbarStyles::zorvtWindows3x:
    case enmButtonToolbarStyles::zorvtWindows95:
    case enmButtonToolbarStyles::zorvtInternetExplorer: return Metrics{};
    case enmButtonToolbarStyles::zorvtCaptionToolbar: {
        const int t = titleBarHeight;
        // Caption style scales from the title bar height: with t = 20, buttons are 19 by 19,
        // images 17 by 17 and separators lround(8.0) = 8 wide.
        return Metrics{t - 1, t - 1, t - 3, t - 3, int(std::lround(0.4 * t))};
    }
    }
    return current;
}

int rowLimit(bool fixed, qint32 style, bool autoSize, qint32 buttonsPerRow, int screenWidth, const Metrics &m)
{
    if (fixed || style == qint32(enmButtonToolbarStyles::zorvtCaptionToolbar))
        return 0;
    if (autoSize)
        return m.buttonWidth > 0 ? screenWidth / 3 / m.buttonWidth : 0;
    return buttonsPerRow;
}

QSize layoutButtons(QList<ToolbarEntry> &entries, const Metrics &m, int limit)
{
    int x = 0;
    int y = 0;
    int inRow = 0;
    QSize extent(m.buttonWidth, m.buttonHeight);
    for (ToolbarEntry &e : entries) {
        e.pixelX = x;
        e.pixelY = y;
        if (e.isSeparator()) {
            // Separators take up width but do not count toward the row limit, so they never start
            // a new row.
            x += m.separatorWidth;
            continue;
        }
        extent = extent.expandedTo(QSize(x + m.buttonWidth, y + m.buttonHeight));
        ++inRow;
        if (limit != 0 && inRow >= limit) {
            x = 0;
            y += m.buttonHeight;
            inRow = 0;
        } else {
            x += m.buttonWidth;
        }
    }
    return extent;
}

int hitTest(const QList<ToolbarEntry> &entries, const Metrics &m, QPoint p)
{
    for (int i = 0; i < entries.size(); ++i) {
        const ToolbarEntry &e = entries.at(i);
        if (!e.isSeparator() && e.pixelX <= p.x() && p.x() <= e.pixelX + m.buttonWidth && e.pixelY <= p.y()
            && p.y() <= e.pixelY + m.buttonHeight)
            return i + 1;
    }
    return -1;
}

int singleRowTwips(const QList<ToolbarEntry> &entries, const Metrics &m, double twipsPerPixel)
{
    int width = 0;
    for (const ToolbarEntry &e : entries)
        width += int(std::lround((e.isSeparator() ? m.separatorWidth : m.buttonWidth) * twipsPerPixel));
    return width;
}

} // namespace Zorv
