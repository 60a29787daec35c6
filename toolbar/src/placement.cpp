/*
 * Works out title-bar geometry from window flags and places the caption-style toolbars in twips.
 * titleBarOf turns Qt flags into a HostTitleBar. captionButtons turns that into the number of
 * button widths on the right and a left margin, both in title-bar heights. placeInHostCaption or
 * placeAtScreenTop then turn those into a rectangle. measuredTitleBarHeight provides the title-bar
 * height from real frame geometry, falling back to a given value.
 */
#include "placement.h"

#include <cmath>

namespace Zorv {

HostTitleBar titleBarOf(Qt::WindowFlags flags)
{
    HostTitleBar bar;
    // Only the masked bits give the window type; the other flags are hints.
    const Qt::WindowFlags type = flags & Qt::WindowType_Mask;
    // Frameless wins over the window type. Any type not listed keeps the default Sizable frame.
    if (flags & Qt::FramelessWindowHint)
        bar.frame = HostFrame::None;
    else if (type == Qt::Tool)
        bar.frame = HostFrame::ToolWindow;
    else if (type == Qt::Dialog || type == Qt::Sheet)
        bar.frame = HostFrame::FixedDialog;
    if (flags & Qt::CustomizeWindowHint) {
        // Only buttons asked for explicitly count. Either the system menu or the close button is
        // enough for a control box.
        bar.controlBox = flags & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        bar.minMaxButtons = flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
        bar.helpButton = flags & Qt::WindowContextHelpButtonHint;
    } else {
        // Without customisation a normal window has all three buttons and a
        // dialog only its close button.
        bar.minMaxButtons = bar.frame == HostFrame::Sizable;
        bar.helpButton = flags & Qt::WindowContextHelpButtonHint;
    }
    return bar;
}

CaptionButtons captionButtons(const HostTitleBar &bar)
{
    // Counts are in title-bar heights. A sizable window with min/max gives {3, 1}, and one with
    // only help gives {2, 1}.
    switch (bar.frame) {
    case HostFrame::None: return {0, 0};
    case HostFrame::Sizable:
        if (!bar.controlBox)
            return {0, 1};
        if (bar.minMaxButtons)
            return {3, 1};
        return {bar.helpButton ? 2 : 1, 1};
    case HostFrame::FixedDialog:
        if (!bar.controlBox)
            return {0, 0};
        return {bar.helpButton ? 2 : 1, 1};
    case HostFrame::ToolWindow: return bar.controlBox ? CaptionButtons{1, 1} : CaptionButtons{0, 0};
    }
    return {0, 0};
}

QRect placeInHostCaption(const QRect &hostOuter, int hostClientWidth, const CaptionButtons &bar, int rowWidthTwips,
                         int buttonHeightPixels, const ScreenUnits &u)
{
    // Converts to twips: 3 buttons at 18 pixels and 15 twips per pixel gives 810.
    const int p = int(std::lround(bar.buttons * u.titleBarHeight * u.twipsPerPixelY));
    const int q = int(std::lround(bar.leftMargin * u.titleBarHeight * u.twipsPerPixelY));
    // The side border is taken to be equal on both sides, and the same width is used as the offset
    // below the frame's top.
    const int side = (hostOuter.width() - hostClientWidth) / 2;
    int w = rowWidthTwips;
    // Limits the width to the client width minus the buttons and the left margin. With a client of
    // 3000, p = 810 and q = 270, a row of 2500 becomes 1920.
    if (w > hostClientWidth - p - q)
        w = hostClientWidth - p - q;
    const int h = int(std::lround(buttonHeightPixels * u.twipsPerPixelY));
    return QRect(hostOuter.x() + hostOuter.width() - p - w, hostOuter.y() + side, w, h);
}

QRect placeAtScreenTop(const QRect &screenTwips, int rowWidthTwips, int buttonHeightPixels, const ScreenUnits &u)
{
    const int w = rowWidthTwips;
    // Always leaves room for three buttons, as for a maximised window.
    const int buttons = int(std::lround(3 * u.titleBarHeight * u.twipsPerPixelY));
    const int h = int(std::lround(buttonHeightPixels * u.twipsPerPixelY));
    return QRect(screenTwips.x() + screenTwips.width() - buttons - w, screenTwips.y(), w, h);
}

int measuredTitleBarHeight(const QRect &frame, const QRect &client, int fallback)
{
    const int side = (frame.width() - client.width()) / 2;
    // With a frame 1000 wide, a client 984 wide and the client 39 below the frame, side is 8 and
    // the title is 31.
    const int title = client.y() - frame.y() - side;
    return title > 0 ? title : fallback;
}

} // namespace Zorv
