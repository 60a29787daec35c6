#pragma once
// The file details window: a new planner (modes "N" and "F") or the details
// of the open one (mode "C"). It collects the values; OK hands them to the
// caller, which applies them and says whether the window may close.

#include "newplanner.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QFontMetrics;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace yw {

class UpDown;

class frmNewFile : public QDialog {
    Q_OBJECT
public:
    // What the window starts from.
    struct Start {
        QString name1, name2;            // mode "C"
        int weeks = 30;                  // mode "C": WeekCount
        QString path;                    // mode "C": CurrentFilePath
        QChar titleBarMode = QLatin1Char('Y');
        bool isDefaultFile = false;      // mode "C": DefaultFile is this planner
        bool hasNames = false, hasLabels = false, hasMeetings = false;   // mode "N"
    };

    // browse: the chosen path, or an empty string. apply: true when the
    // values were applied and the window may close.
    frmNewFile(QChar mode, const Start &start, std::function<QString()> browse,
               std::function<bool(const FileDetails &)> apply, QWidget *parent = nullptr);

    FileDetails details() const;
    int weeks() const;

    QPushButton *cmdHelp;
    QLabel *lblNewFile[7] = {};
    QLineEdit *txtName01;
    QLineEdit *txtName02;
    QLabel *lblWeeks;
    UpDown *spnWeeks;
    QPushButton *cmdBrowse;
    QLabel *lblFilePath;
    QGroupBox *fraTitle;
    QRadioButton *optTitle[5];
    QCheckBox *chkDefault;
    QCheckBox *chkCopyNames;
    QCheckBox *chkCopyColours;
    QCheckBox *chkCopyMeetings;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

signals:
    void helpRequested(int topic);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void nameChanged();
    void setPath(const QString &path);
    void setPathText();
    void stepWeeks(int step);
    void choiceClicked(bool focusOK);
    void browse();

    QChar m_mode;
    std::function<QString()> m_browse;
    std::function<bool(const FileDetails &)> m_apply;
    bool m_loading = true;
    QString m_path;             // the whole path; the box may show it shortened
    bool m_pathSet = false;
    int m_optionTextWidth = 0;  // the title options' text width before wrapping
};

// text on one line when it fits width, else on two: broken after the last
// "/" that keeps the first line within width, the second shortened in its
// middle when it is still too long.
QString TwoLineText(const QString &text, const QFontMetrics &metrics, int width);

// The option index for a TitleBarMode and back.
int TitleOptionOf(QChar titleBarMode);
QChar TitleBarModeOf(int option);

} // namespace yw
