#pragma once
// The move window: shows the current name line between its would-be
// neighbours; the spinner or the Up and Down keys step it, OK confirms.

#include "planner.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

namespace yw {

class UpDown;

class frmMove : public QDialog {
    Q_OBJECT
public:
    frmMove(const Planner &planner, int currentIndex, QWidget *parent = nullptr);

    // The place the line goes to: its own index unless OK was pressed after a step.
    int MoveTarget() const { return m_moveTarget; }
    int TargetIndex() const { return m_target; }
    // One step up (-1) or down (+1).
    void step(int direction);

    QLabel *lblGroup[5], *lblInits[5], *lblName[5];
    UpDown *spnMove;
    QToolButton *spnMoveUp, *spnMoveDown;   // its two arrows
    QPushButton *cmdOK, *cmdCancel, *cmdHelp;

signals:
    void helpRequested(int topic);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showRows();

    const Planner &m_planner;
    int m_current;
    int m_target;
    int m_moveTarget;
};

} // namespace yw
