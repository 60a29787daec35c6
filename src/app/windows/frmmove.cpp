/*
 * Runs a modal window that steps the current name line up or down the list, previewing five rows
 * with the moving line in the middle. The spinner, the arrow keys and the Page keys all call step,
 * which moves m_target through SteppedTarget; showRows then refills the labels from
 * MoveWindowRows. m_target changes while the window is open, but m_moveTarget takes its value only
 * when OK is pressed, so Cancel leaves the line's own index. F1 and the Help button emit
 * helpRequested with the same topic.
 */
#include "frmmove.h"

#include "editwindows.h"
#include "movewindowrows.h"
#include "updown.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace yw {

namespace {

constexpr int HelpTopic = 80;
constexpr int PageStep = 5;

// Builds one boxed plain-text row label. moving picks the fill used for the middle row, so the
// line being moved stands out, and centred is used for the initials column.
QLabel *rowLabel(QWidget *parent, bool moving, bool centred)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, moving ? QColor(0xFF, 0xFF, 0x00) : QColor(0xFF, 0xFF, 0x80));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setMinimumHeight(20);
    if (centred)
        label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

frmMove::frmMove(const Planner &planner, int currentIndex, QWidget *parent)
    : QDialog(parent), m_planner(planner), m_current(currentIndex), m_target(currentIndex),
      m_moveTarget(currentIndex)
{
    setObjectName(QStringLiteral("frmMove"));
    setWindowTitle(QStringLiteral("Yearwall (Move Line)"));
    setModal(true);

    auto *rows = new QGridLayout;
    rows->setSpacing(0);
    // Each of the five rows has group and initials labels in two columns plus a name label
    // spanning both cells. showInits decides which set is visible, so only one set shows in a row
    // at a time.
    for (int r = 0; r < 5; ++r) {
        lblGroup[r] = rowLabel(this, r == 2, false);
        lblInits[r] = rowLabel(this, r == 2, true);
        lblName[r] = rowLabel(this, r == 2, false);
        rows->addWidget(lblGroup[r], r, 0);
        rows->addWidget(lblInits[r], r, 1);
        rows->addWidget(lblName[r], r, 0, 1, 2);
        lblGroup[r]->setVisible(planner.showInits);
        lblInits[r]->setVisible(planner.showInits);
        lblName[r]->setVisible(!planner.showInits);
    }
    rows->setColumnMinimumWidth(0, 130);
    rows->setColumnMinimumWidth(1, 60);

    spnMove = new UpDown(this);
    spnMove->setObjectName(QStringLiteral("spnMove"));
    spnMove->setToolTip(QStringLiteral("Click to move this line up or down the list"));
    spnMove->setFixedSize(22, 44);
    spnMoveUp = spnMove->cmdUp;
    spnMoveDown = spnMove->cmdDown;
    auto *spinner = new QVBoxLayout;
    spinner->setSpacing(0);
    spinner->addStretch();
    spinner->addWidget(spnMove);
    spinner->addStretch();
    // No label names the spin: a name of its own.
    spnMove->setAccessibleName(QStringLiteral("Move line"));
    spnMoveUp->setAccessibleName(QStringLiteral("Move line up"));
    spnMoveDown->setAccessibleName(QStringLiteral("Move line down"));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    cmdOK->setToolTip(QStringLiteral("Click to keep any changes"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setToolTip(QStringLiteral("Click to exit without making changes"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setToolTip(QStringLiteral("Click for help with this window"));
    for (QPushButton *b : {cmdCancel, cmdHelp})
        b->setAutoDefault(false);

    auto *top = new QHBoxLayout;
    top->addLayout(rows, 1);
    top->addLayout(spinner);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    MakeFixedDialog(this);
    SetTabOrder({spnMove, cmdOK, cmdCancel, cmdHelp});

    connect(spnMove, &UpDown::up, this, [this] { step(-1); });
    connect(spnMove, &UpDown::down, this, [this] { step(+1); });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_moveTarget = m_target;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { emit helpRequested(HelpTopic); });

    // The window sees the keys before its controls.
    installEventFilter(this);
    // Filters every child created so far, so the keys are caught whichever control has focus.
    // Children created after this line would not be filtered.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    // Fills the rows before the first show, while the target still equals the current index.
    showRows();
}

void frmMove::step(int direction)
{
    // Passes the planner's line count with the target; the result replaces m_target before the
    // rows are redrawn.
    m_target = SteppedTarget(m_target, direction, m_planner.nameCount());
    showRows();
}

void frmMove::showRows()
{
    const std::array<MoveRowText, 5> texts = MoveWindowRows(m_planner, m_current, m_target);
    for (int r = 0; r < 5; ++r) {
        lblGroup[r]->setText(ShownCaption(texts[size_t(r)].group));
        lblInits[r]->setText(texts[size_t(r)].initials);
        lblName[r]->setText(texts[size_t(r)].name);
    }
}

bool frmMove::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? -1 : +1);
            return true;
        }
        // A page of rows at a time.
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            // Steps one row at a time, redrawing after each. For example, PageDown from target 3
            // calls step(+1) five times.
            for (int i = 0; i < PageStep; ++i)
                step(key == Qt::Key_PageUp ? -1 : +1);
            return true;
        }
        if (key == Qt::Key_F1) {
            emit helpRequested(HelpTopic);
            return true;
        }
    }
    // Other events and other keys go on to the default handling.
    return QDialog::eventFilter(watched, event);
}

} // namespace yw
