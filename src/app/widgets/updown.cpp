#include "updown.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace yw {

UpDown::UpDown(QWidget *parent) : QWidget(parent)
{
    cmdUp = new QToolButton(this);
    cmdDown = new QToolButton(this);
    cmdUp->setArrowType(Qt::UpArrow);
    cmdDown->setArrowType(Qt::DownArrow);
    cmdUp->setAccessibleName(QStringLiteral("Up"));
    cmdDown->setAccessibleName(QStringLiteral("Down"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    for (QToolButton *button : {cmdUp, cmdDown}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
    }
    setFocusPolicy(Qt::StrongFocus);
    connect(cmdUp, &QToolButton::clicked, this, &UpDown::up);
    connect(cmdDown, &QToolButton::clicked, this, &UpDown::down);
}

void UpDown::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp: emit up(); break;
    case Qt::Key_Down:
    case Qt::Key_PageDown: emit down(); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void UpDown::paintEvent(QPaintEvent *)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    // The style's frame is faint on some desktops: a plain one shows everywhere.
    painter.setPen(palette().color(QPalette::Highlight));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void UpDown::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void UpDown::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace yw
