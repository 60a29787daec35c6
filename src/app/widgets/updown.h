#pragma once
// An up-down spin: two small arrow buttons stacked, reporting each click.
// It is one stop of the Tab order: Up and Page Up step up, Down and Page
// Down step down, and a focus frame shows while it has the keyboard. Its
// label, as buddy, names it for assistive technology.

#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace yw {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);

    QToolButton *cmdUp;
    QToolButton *cmdDown;

signals:
    void up();
    void down();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace yw
