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
// The screen's rectangle is in twips of the virtual desktop, so a screen
// that does not start at 0 keeps the toolbar on itself.
QRect placeAtScreenTop(const QRect &screenTwips, int rowWidthTwips, int buttonHeightPixels, const ScreenUnits &units);

// The height of a window's title bar in pixels from its outer frame and its
// client rectangle: the frame above the client less a side border. A window
// without a measurable frame (not shown yet, or frameless) gives `fallback`.
int measuredTitleBarHeight(const QRect &frame, const QRect &client, int fallback);

} // namespace Zorv
