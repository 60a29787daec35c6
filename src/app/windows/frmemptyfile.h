#pragma once
// Asked when a planner has no names: add some, leave it empty, or copy the
// names of another planner.

#include "recentfiles.h"

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace yw {

class frmEmptyFile : public QDialog {
    Q_OBJECT
public:
    enum Choice { AddSomeNow = 0, LeaveEmpty = 1, CopyNames = 2 };

    // browse returns a checked planner path, or an empty string. Without the
    // add-name window "Add some now" is offered disabled.
    frmEmptyFile(const QList<RecentPlannerItem> &recent, std::function<QString()> browse,
                 bool addNamesAvailable = true, QWidget *parent = nullptr);

    Choice choice() const { return m_choice; }
    QString sourcePath() const { return m_source; }

    QLabel *lblEmptyFile;
    QRadioButton *optEmptyFile[3];
    QListWidget *lstPlanners;
    QPushButton *cmdBrowse;
    QPushButton *cmdOK;
    QPushButton *cmdHelp;

signals:
    void helpRequested(int topic);

private:
    void selectOption(int index);
    void chooseListRow(int row);

    QList<RecentPlannerItem> m_recent;
    std::function<QString()> m_browse;
    Choice m_choice = AddSomeNow;
    QString m_source;
};

} // namespace yw
