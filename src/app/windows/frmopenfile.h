#pragma once
// File Open's window: the recent planners and a Browse button.

#include "recentfiles.h"

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace yw {

class frmOpenFile : public QDialog {
    Q_OBJECT
public:
    // browse returns a checked planner path or an empty string; open tries a
    // path and returns false to have the window shown again.
    frmOpenFile(const QList<RecentPlannerItem> &recent, std::function<QString()> browse,
                std::function<bool(const QString &)> open, QWidget *parent = nullptr);

    QString selection() const { return m_selection; }

    QLabel *lblRecentFiles;
    QListWidget *lstPlanners;
    QPushButton *cmdBrowse;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    QPushButton *cmdHelp;

signals:
    void helpRequested(int topic);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ok();

    QList<RecentPlannerItem> m_recent;
    std::function<QString()> m_browse;
    std::function<bool(const QString &)> m_open;
    QString m_selection;
};

} // namespace yw
