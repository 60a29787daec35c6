#include "titlewidth.h"

#include <QFontMetrics>
#include <QWidget>

namespace yw {

int WidthForTitle(const QWidget &window, const QString &title)
{
    // The title bar's font is the window manager's; a bold form of the
    // window's own, a quarter wider, covers the usual themes.
    QFont font = window.font();
    font.setBold(true);
    constexpr int TitleBarButtons = 120;   // icon, and close, minimise and maximise places
    return QFontMetrics(font).horizontalAdvance(title) * 5 / 4 + TitleBarButtons;
}

} // namespace yw
