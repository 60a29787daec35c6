#pragma once
// The small progress window shared by opening, restoring, resizing and printing.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace yw {

class frmStatus : public QDialog {
    Q_OBJECT
public:
    explicit frmStatus(QWidget *parent = nullptr);

    // "O" open, "R" restore, "C" change planner size.
    void setMode(const QString &mode);
    void setTitles(const QString &name1, const QString &name2);
    void setProgress(int percent);
    void setCancelVisible(bool visible);
    bool cancelled() const { return m_cancelled; }

    QLabel *lblDescription;
    QProgressBar *proStatus;
    QLabel *lblName1;
    QLabel *lblName2;
    QPushButton *cmdCancel;

private:
    bool m_cancelled = false;
};

} // namespace yw
