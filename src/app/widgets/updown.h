#pragma once
// An up-down spin: two small arrow buttons stacked, reporting each click.

#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace yw {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr) : QWidget(parent)
    {
        cmdUp = new QToolButton(this);
        cmdDown = new QToolButton(this);
        cmdUp->setArrowType(Qt::UpArrow);
        cmdDown->setArrowType(Qt::DownArrow);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (QToolButton *button : {cmdUp, cmdDown}) {
            button->setAutoRepeat(true);
            button->setFocusPolicy(Qt::NoFocus);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            layout->addWidget(button);
        }
        connect(cmdUp, &QToolButton::clicked, this, &UpDown::up);
        connect(cmdDown, &QToolButton::clicked, this, &UpDown::down);
    }

    QToolButton *cmdUp;
    QToolButton *cmdDown;

signals:
    void up();
    void down();
};

} // namespace yw
