#pragma once
// The welcome window of a new installation: new planner, sample or browse.

#include <QDialog>

class QCheckBox;
class QLabel;
class QRadioButton;
class QPushButton;

namespace yw {

class frmWelcome : public QDialog {
    Q_OBJECT
public:
    // Without the new-planner window the first choice is offered disabled
    // and the sample planner is chosen instead.
    explicit frmWelcome(bool newPlannerAvailable = true, QWidget *parent = nullptr);

    // 1 new planner, 2 sample planner, 3 browse, 4 cancel.
    int WelcomeChoice() const { return m_choice; }
    bool dontShowAgain() const;

    QRadioButton *optNew;
    QRadioButton *optSample;
    QRadioButton *optBrowse;
    QLabel *lblNew;
    QLabel *lblSample;
    QLabel *lblBrowse;
    QCheckBox *chkNoShow;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    QPushButton *cmdHelp;

signals:
    void helpRequested(int topic);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void choose(int choice);

    int m_choice = 1;
    bool m_closingByProgram = false;
};

} // namespace yw
