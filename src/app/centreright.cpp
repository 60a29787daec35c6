/*
 * Places a window at mid-height of its screen's usable area, with its frame's right edge a few
 * pixels inside that area's right edge. Integer division makes the gap 6 pixels.
 */
#include "centreright.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace yw {

void CentreRight(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size().expandedTo(window->size());
    const int gap = 100 / 15;   // 100 twips
    window->move(area.right() + 1 - gap - frame.width(), area.top() + (area.height() - frame.height()) / 2);
}

} // namespace yw
