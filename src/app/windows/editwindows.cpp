#include "editwindows.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace yw {

namespace {

// Brings a minimised dialog straight back: a window manager may offer to
// minimise any window, and a hidden modal dialog would leave the program
// waiting for it out of sight.
class NotMinimised : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWidget *>(watched);
        if (window && event->type() == QEvent::WindowStateChange && window->isMinimized())
            QTimer::singleShot(0, window, [window] {
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                window->activateWindow();
            });
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void KeepOnScreen(QWidget *window)
{
    window->installEventFilter(new NotMinimised(window));
}

void MakeFixedDialog(QDialog *window, bool sizedByLayout)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint);
    KeepOnScreen(window);
    if (QLayout *layout = window->layout(); layout && sizedByLayout)
        layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TabToChosenOption(const QList<QRadioButton *> &options)
{
    // Only the chosen option is a Tab stop; the arrow keys still reach the
    // others, and choosing one makes it the stop.
    const auto follow = [options] {
        for (QRadioButton *option : options)
            option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (QRadioButton *option : options)
        QObject::connect(option, &QRadioButton::toggled, option, follow);
    follow();
}

void SetTabOrder(const QList<QWidget *> &widgets)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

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
