#pragma once
// The backup window: back the planner up and edit its quick-backup setting
// (mode "B"), restore a backup into the open planner (mode "R"), or choose
// the backup to start from (mode "L"). What the buttons do is the caller's:
// the window keeps the controls' rules.

#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace yw {

class frmBackup : public QDialog {
    Q_OBJECT
public:
    struct Actions {
        std::function<QString()> browse;                      // chosen path, or empty
        std::function<bool(const QString &path)> run;         // Backup or Restore: true closes the window
        std::function<bool(bool on, const QString &path)> apply;   // "&Apply": true when stored
    };

    // quickBackupOn and path fill the window in mode "B" (path: the stored
    // destination when on, else the default one); the restore modes show path.
    frmBackup(QChar mode, bool quickBackupOn, const QString &shownPath, Actions actions, QWidget *parent = nullptr);

    QString path() const;

    QPushButton *cmdHelp;
    QGroupBox *fraBackup;
    QLineEdit *txtBackup;
    QPushButton *cmdBrowse;
    QGroupBox *fraQuickBackup;
    QCheckBox *chkQuickBackup;
    QLabel *lblQuickBackup;
    QPushButton *cmdBackup;
    QPushButton *cmdCancel;
    QPushButton *cmdSave;

signals:
    void helpRequested(int topic);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void pathEdited();
    void focusBackup();

    QChar m_mode;
    Actions m_actions;
    bool m_suppress = true;
};

} // namespace yw
