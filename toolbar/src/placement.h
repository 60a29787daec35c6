// Where the caption-style toolbars go, computed in twips from the host's
// title bar and the screen. Plain arithmetic, no windows.
#pragma once

#include <QRect>
#include <Qt>

namespace Zorv {

enum class HostFrame { None, Sizable, FixedDialog, ToolWindow };

struct HostTitleBar {
    HostFrame frame = HostFrame::Sizable;
    bool controlBox = true;
    bool minMaxButtons = true;
    bool helpButton = false;
};

// The title-bar description of a Qt top-level window.
HostTitleBar titleBarOf(Qt::WindowFlags flags);

struct CaptionButtons {
    int buttons;      // k: title-bar buttons on the right
    int leftMargin;   // g: title-bar heights kept free at the left
};

CaptionButtons captionButtons(const HostTitleBar &bar);

// Screen twips per pixel and the title-bar height T in pixels.
struct ScreenUnits {
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
    int titleBarHeight = 18;
};

// The toolbar in the host's title bar, right-aligned against its buttons
// and cut to the room there is. All rectangles in twips.
QRect placeInHostCaption(const QRect &hostOuter, int hostClientWidth, const CaptionButtons &bar, int rowWidthTwips,
                         int buttonHeightPixels, const ScreenUnits &units);

// The toolbar at the top of the screen, left of a maximised window's buttons.
QRect placeAtScreenTop(int screenWidthTwips, int rowWidthTwips, int buttonHeightPixels, const ScreenUnits &units);

} // namespace Zorv
