#pragma once
// Window titles the window manager shows whole: a small window is made wide
// enough for its title and the title bar's buttons.

#include <QString>

class QWidget;

namespace yw {

// The least width at which window shows title in its title bar uncut: the
// title in a bold form of the window's font, with room to spare for a
// larger title font, the window's icon and its title-bar buttons.
int WidthForTitle(const QWidget &window, const QString &title);

} // namespace yw
