#pragma once
// An up-down spin: two small arrow buttons stacked, reporting each click.
// It takes the focus with Tab like any control: then the Up and Down keys
// work its arrows, and Page Up and Page Down work them pageStep() times; a
// focus frame shows while it has the keyboard. Its label, as buddy, names it
// for assistive technology.

#include <QToolButton>
#include <QWidget>

namespace yw {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);

    // How many steps Page Up and Page Down take (1 at first).
    int pageStep() const { return m_pageStep; }
    void setPageStep(int steps) { m_pageStep = qMax(1, steps); }
    // True while a key works the arrows: a window that moves the focus
    // elsewhere after a click leaves it here, for the next key.
    bool steppingByKey() const { return m_byKey; }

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

private:
    int m_pageStep = 1;
    bool m_byKey = false;
};

} // namespace yw
