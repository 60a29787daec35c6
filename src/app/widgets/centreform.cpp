/*
 * Sizes a window to its contents, then centres it in the primary screen's free area, if there is
 * one.
 */
#include "centreform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace yw {

void CentreForm(QWidget *window)
{
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        window->adjustSize();
        window->move(screen->availableGeometry().center() - window->rect().center());
    }
}

} // namespace yw
