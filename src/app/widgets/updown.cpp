/*
 * Builds a focusable spin from two stacked arrow tool buttons whose clicks become the up and down
 * signals. The arrows take no focus, so keys reach the widget itself: keyPressEvent turns Up and
 * Down into one signal, and Page Up and Page Down into pageStep of them, with m_byKey raised
 * meanwhile. A rim in the highlight colour is painted while it has the focus, and both focus
 * events repaint so the rim comes and goes.
 */
#include "updown.h"

#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace yw {

UpDown::UpDown(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    cmdUp = new QToolButton(this);
    cmdDown = new QToolButton(this);
    cmdUp->setArrowType(Qt::UpArrow);
    cmdDown->setArrowType(Qt::DownArrow);
    setAccessibleDescription(QStringLiteral("Up and Down step, Page Up and Page Down step further"));
    cmdUp->setAccessibleName(QStringLiteral("Up"));
    cmdDown->setAccessibleName(QStringLiteral("Down"));
    auto *layout = new QVBoxLayout(this);
    // A rim of one pixel round the arrows shows the focus.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    for (QToolButton *button : {cmdUp, cmdDown}) {
        // Holding an arrow down repeats its click.
        button->setAutoRepeat(true);
        // The spin itself takes the focus, never one of its arrows.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
    }
    connect(cmdUp, &QToolButton::clicked, this, &UpDown::up);
    connect(cmdDown, &QToolButton::clicked, this, &UpDown::down);
}

void UpDown::keyPressEvent(QKeyEvent *event)
{
    int steps = 0;
    switch (event->key()) {
    case Qt::Key_Up: steps = 1; break;
    case Qt::Key_Down: steps = -1; break;
    case Qt::Key_PageUp: steps = m_pageStep; break;
    case Qt::Key_PageDown: steps = -m_pageStep; break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // steppingByKey reads true only while these signals run, so their slots can tell keys from
    // clicks.
    m_byKey = true;
    for (int i = 0; i < qAbs(steps); ++i) {
        if (steps > 0)
            emit up();
        else
            emit down();
    }
    m_byKey = false;
}

void UpDown::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Highlight));
    // The rectangle is shrunk by one pixel so its right and bottom edges fall inside the widget.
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
