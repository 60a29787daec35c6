#pragma once
// The program's entry sequence as logic: make sure the settings file exists,
// choose the start planner (command line, default file, welcome window,
// recovery of a damaged file) and read it. The windows it opens on its side
// paths sit behind StartUpWindows, so tests can script them.

#include <QString>

namespace yw {

class StorageSession;

class StartUpWindows {
public:
    virtual ~StartUpWindows() = default;
    virtual void setBusy(bool busy) { Q_UNUSED(busy); }
    // The welcome window; returns WelcomeChoice (1 new, 2 sample, 3 browse, 4 cancel).
    virtual int showWelcome(bool *dontShowAgain) = 0;
    // The file details window for a new planner; leaves DialogMode ("X" when cancelled).
    virtual void showFileDetails() = 0;
    // The restore window in start-up mode "L"; leaves DialogMode ("C" when cancelled)
    // and CurrentFilePath at the chosen backup.
    virtual void showRestore() = 0;
    // The loading window while the start planner is read.
    virtual void showLoading(const QString &name1, const QString &name2) { Q_UNUSED(name1); Q_UNUSED(name2); }
    virtual void closeLoading() {}
};

class StartUp {
public:
    StartUp(StorageSession &session, StartUpWindows &windows);

    // Steps up to reading the start planner: settings file, choice of the
    // planner, recovery of a damaged one, reading it. False: the program ends
    // (every message has been shown).
    bool run(const QString &commandLine);
    // After the main window is shown: the recovered planner is saved over the
    // damaged file, otherwise the important dates are announced.
    void finish();

    bool CreateSettingsFile();
    QString ChooseStartFile(const QString &commandLine, const QString &defaultFile);
    bool RunWelcome();
    // On a start that shows the welcome window: the planner named on the
    // command line, or (when it is no planner) the welcome window or a file
    // the user browses to; the no-file marker when the program is to end.
    QString ChooseNamedFile(const QString &commandLine);
    bool RecoverBadFile();
    void ShowNewPlannerDialog(const QString &path = {});

    QString startPath() const { return m_startPath; }

private:
    QString browse();
    bool isTempFile(const QString &path) const;

    StorageSession &m_session;
    StartUpWindows &m_windows;
    QString m_startPath;
};

} // namespace yw
