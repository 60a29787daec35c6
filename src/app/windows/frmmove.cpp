#include "frmmove.h"

#include "editwindows.h"
#include "movewindowrows.h"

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

    spnMoveUp = new QToolButton(this);
    spnMoveUp->setArrowType(Qt::UpArrow);
    spnMoveDown = new QToolButton(this);
    spnMoveDown->setArrowType(Qt::DownArrow);
    auto *spinner = new QVBoxLayout;
    spinner->setSpacing(0);
    spinner->addStretch();
    for (QToolButton *b : {spnMoveUp, spnMoveDown}) {
        b->setObjectName(QStringLiteral("spnMove"));
        b->setToolTip(QStringLiteral("Click to move this line up or down the list"));
        b->setAutoRepeat(true);
        spinner->addWidget(b);
    }
    spinner->addStretch();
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
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(spnMoveUp, &QToolButton::clicked, this, [this] { step(-1); });
    connect(spnMoveDown, &QToolButton::clicked, this, [this] { step(+1); });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        m_moveTarget = m_target;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { emit helpRequested(HelpTopic); });

    // The window sees the keys before its controls.
    installEventFilter(this);
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    showRows();
}

void frmMove::step(int direction)
{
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
        if (key == Qt::Key_F1) {
            emit helpRequested(HelpTopic);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace yw
