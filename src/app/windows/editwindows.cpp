#include "editwindows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace yw {

void CentreRight(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    constexpr int EdgeGap = 100 / 15;   // 100 twips in pixels
    window->adjustSize();
    const QRect area = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size().expandedTo(window->size());
    window->move(area.right() - EdgeGap - frame.width() + 1, area.top() + (area.height() - frame.height()) / 2);
}

} // namespace yw

namespace yw {

QString ShownCaption(const QString &caption)
{
    QString shown = caption;
    return shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

} // namespace yw
