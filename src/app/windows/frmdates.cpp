/*
 * Builds a modal dialog with two sliders, a start week and a finish week counted against the
 * planner's start date, and turns a confirmed pair into a DateRangeRequest. The constructor loads
 * the limits from InitialDateRangeLimits and calls restart, which sets both sliders under
 * m_loading so that the load does not count as a move. Moving the start slider updates the start
 * label at once. The finish slider is re-ranged through LimitFinishForStart only when the start
 * slider is released. Every change ends in updateChoice, which keeps the week-count label and OK's
 * enabled state in step. confirm hides the window and asks through the injected callback; only
 * AnswerYes fills m_request and accepts, and any other answer rejects.
 */
#include "frmdates.h"

#include "editwindows.h"
#include "interaction.h"
#include "weekcalendar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace yw {

frmDates::frmDates(const QDate &plannerStart, int weekCount, int currentWeekIndex,
                   std::function<int(int, const QString &)> ask, QWidget *parent)
    : QDialog(parent), m_plannerStart(plannerStart), m_weekCount(weekCount),
      m_currentWeekIndex(currentWeekIndex), m_ask(std::move(ask))
{
    setObjectName(QStringLiteral("frmDates"));
    setWindowTitle(QStringLiteral("Yearwall (Date Range)"));
    setModal(true);

    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    fraDates = new QGroupBox(QStringLiteral("Select new date range for this planner"), this);
    lblStartDateDesc = new QLabel(QStringLiteral("New start date"), fraDates);
    lblStartDate = new QLabel(fraDates);
    sliStart = new QSlider(Qt::Horizontal, fraDates);
    lblWeeks = new QLabel(fraDates);
    lblWeeks->setAlignment(Qt::AlignCenter);
    lblFinishDateDesc = new QLabel(QStringLiteral("New finish date"), fraDates);
    lblFinishDate = new QLabel(fraDates);
    sliFinish = new QSlider(Qt::Horizontal, fraDates);
    chkMessagesReminder = new QCheckBox(QStringLiteral("Remind before deleting notes"), fraDates);
    chkBackup = new QCheckBox(QStringLiteral("Backup before changes"), fraDates);
    cmdRestart = new QPushButton(QStringLiteral("Restart"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    // Enter is OK's key, wherever the focus is (and nothing while OK waits).
    for (QPushButton *button : {cmdHelp, cmdRestart, cmdCancel})
        button->setAutoDefault(false);
    // Both sliders move one week per arrow key and four per page, with a tick every four steps, so
    // the two scales read alike.
    for (QSlider *slider : {sliStart, sliFinish}) {
        slider->setSingleStep(1);
        slider->setPageStep(4);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(4);
        slider->setMinimumWidth(360);
    }

    auto *grid = new QGridLayout(fraDates);
    grid->addWidget(lblStartDateDesc, 0, 0);
    grid->addWidget(lblStartDate, 0, 1, Qt::AlignRight);
    grid->addWidget(sliStart, 1, 0, 1, 2);
    grid->addWidget(lblWeeks, 2, 0, 1, 2);
    grid->addWidget(lblFinishDateDesc, 3, 0);
    grid->addWidget(lblFinishDate, 3, 1, Qt::AlignRight);
    grid->addWidget(sliFinish, 4, 0, 1, 2);
    grid->addWidget(chkMessagesReminder, 5, 0, 1, 2);
    grid->addWidget(chkBackup, 6, 0, 1, 2);
    auto *top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(cmdHelp);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdRestart);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraDates);
    layout->addLayout(buttons);
    MakeFixedDialog(this);
    SetTabOrder({cmdHelp, sliStart, sliFinish, chkMessagesReminder, chkBackup, cmdRestart, cmdOK, cmdCancel});

    // Load. A planner too far out of date to reach the current week within
    // 150 weeks of its start opens with the weeks it must lose gone.
    m_limits = InitialDateRangeLimits(m_currentWeekIndex);
    // Only the start slider's range is set here. The finish range is set in startChanged, so
    // restart must run after this line.
    sliStart->setRange(m_limits.startMin, m_limits.startMax);
    // A hidden start slider still feeds startChoice, and restart leaves it at startMin.
    sliStart->setVisible(m_limits.startShown);
    // Runs before the connections below, so loading fires none of the slots; restart calls the
    // change handlers itself.
    restart();

    // While the handle is dragged only the start label follows. The finish range is recomputed on
    // release, or at once for keyboard and click moves, where isSliderDown is false.
    connect(sliStart, &QSlider::valueChanged, this, [this] { startChanged(!sliStart->isSliderDown()); });
    // Release runs startChanged again with released true, because the valueChanged calls during
    // the drag passed false.
    connect(sliStart, &QSlider::sliderReleased, this, [this] { startChanged(true); });
    connect(sliFinish, &QSlider::valueChanged, this, &frmDates::finishChanged);
    connect(cmdRestart, &QPushButton::clicked, this, &frmDates::restart);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOK, &QPushButton::clicked, this, &frmDates::confirm);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { emit helpRequested(140); });
    // The finish is the choice most often changed.
    sliFinish->setFocus();
}

void frmDates::restart()
{
    // Start 0 and the present finish, as near as the limits allow; OK waits
    // for a slider to move.
    m_loading = true;
    sliStart->setValue(m_limits.startMin);
    // Called by hand because setValue emits nothing when the value is unchanged. The finish range
    // must also be set before the finish value is bounded on the next line.
    startChanged(true);
    // Keeps the present week count inside the new finish range; for example, weekCount 52 with a
    // range of 10..40 gives 40.
    sliFinish->setValue(qBound(sliFinish->minimum(), m_weekCount, sliFinish->maximum()));
    // Drops any move made before Restart, so OK stays disabled until a slider moves again.
    m_moved = false;
    // Refreshes the finish label and OK's state even when setValue left the value unchanged and
    // emitted nothing.
    finishChanged();
    m_loading = false;
}

int frmDates::startChoice() const
{
    return sliStart->value();
}

int frmDates::finishChoice() const
{
    return sliFinish->value();
}

void frmDates::startChanged(bool released)
{
    const int v = sliStart->value();
    lblStartDate->setText(FormatWeekDate(StartChoiceDate(m_plannerStart, v)));
    // Only on release is the finish range narrowed for the new start. The signal blocker keeps the
    // range change, which may clamp the finish value, from running finishChanged, so the finish
    // label is refreshed by hand.
    if (released) {
        LimitFinishForStart(m_limits, v, m_currentWeekIndex);
        const QSignalBlocker block(sliFinish);
        sliFinish->setRange(m_limits.finishMin, m_limits.finishMax);
        lblFinishDate->setText(FormatWeekDate(FinishChoiceDate(m_plannerStart, sliFinish->value())));
    }
    updateChoice();
}

void frmDates::finishChanged()
{
    lblFinishDate->setText(FormatWeekDate(FinishChoiceDate(m_plannerStart, sliFinish->value())));
    updateChoice();
}

void frmDates::updateChoice()
{
    // Changes made while loading do not count as a move.
    if (!m_loading)
        m_moved = true;
    // The span is the finish index minus the start index; for example, start 4 and finish 56 show
    // "52 weeks".
    lblWeeks->setText(QString::number(finishChoice() - startChoice()) + QStringLiteral(" weeks"));
    // OK needs a move since load or Restart and also a range other than the present one (start 0,
    // finish weekCount). Moving a slider away and back therefore leaves OK disabled.
    cmdOK->setEnabled(m_moved && (startChoice() != 0 || finishChoice() != m_weekCount));
}

void frmDates::confirm()
{
    // Enter reaches here through the default button only while it is enabled.
    if (!cmdOK->isEnabled())
        return;
    // Hidden before the question is asked, so only the question is on screen while the callback
    // waits.
    hide();
    const int start = startChoice();
    const int finish = finishChoice();
    const int n = finish - start;
    // The summary is built from the label texts, so it names the same dates the user saw.
    const QString summary = DateRangeSummary(n, lblStartDate->text(), lblFinishDate->text());
    // True when no week is removed at the start and the finish is not before the present end, so
    // no week is lost; this picks which message is asked.
    const bool onlyAdded = start == 0 && finish >= m_weekCount;
    // With no callback, or with any answer other than AnswerYes, the request stays unset and the
    // window ends Rejected.
    if (m_ask && m_ask(onlyAdded ? 31 : 30, summary) == AnswerYes) {
        m_request.newWeekCount = n;
        m_request.weeksRemovedAtStart = start;
        // The new start date is stored as yyyyMMdd text.
        m_request.newStartDate = StartChoiceDate(m_plannerStart, start).toString(QStringLiteral("yyyyMMdd"));
        m_request.backupBeforeChange = chkBackup->isChecked();
        m_request.remindBeforeDeletingNotes = chkMessagesReminder->isChecked();
        accept();
        return;
    }
    reject();
}

void frmDates::keyPressEvent(QKeyEvent *event)
{
    // F1 asks for the same help as the Help button and is not passed on to QDialog.
    if (event->key() == Qt::Key_F1) {
        emit helpRequested(140);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace yw
