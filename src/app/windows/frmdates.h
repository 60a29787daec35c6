#pragma once
// The date range window: a new first Monday and last Friday for the open
// planner, chosen on two sliders, confirmed, and handed back as a request.

#include "daterange.h"

#include <QDate>
#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace yw {

class frmDates : public QDialog {
    Q_OBJECT
public:
    // ask shows a catalogue message with its argument and returns the answer.
    frmDates(const QDate &plannerStart, int weekCount, int currentWeekIndex,
             std::function<int(int number, const QString &argument)> ask, QWidget *parent = nullptr);

    // Set when the user confirmed (the window then ends Accepted).
    const DateRangeRequest &request() const { return m_request; }
    int startChoice() const;
    int finishChoice() const;

    QPushButton *cmdHelp;
    QGroupBox *fraDates;
    QLabel *lblStartDateDesc, *lblStartDate;
    QSlider *sliStart;
    QLabel *lblWeeks;
    QLabel *lblFinishDateDesc, *lblFinishDate;
    QSlider *sliFinish;
    QCheckBox *chkMessagesReminder;
    QCheckBox *chkBackup;
    QPushButton *cmdRestart;
    QPushButton *cmdCancel;
    QPushButton *cmdOK;

signals:
    void helpRequested(int topic);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void startChanged(bool released);
    void finishChanged();
    void updateChoice();
    void confirm();
    void restart();

    QDate m_plannerStart;
    int m_weekCount;
    int m_currentWeekIndex;
    std::function<int(int, const QString &)> m_ask;
    DateRangeLimits m_limits;
    DateRangeRequest m_request;
    bool m_loading = false;
    bool m_moved = false;   // a slider moved since load or Restart
};

} // namespace yw
