/*
 * Runs the program's start sequence on the shared context state. run() makes sure the settings
 * file exists, chooses the start planner (from the command line, the default file, the welcome
 * window or browsing), repeats recovery while the integrity check flags the file, then opens it.
 * The choices pass through context.state: currentFilePath, dialogMode (the windows leave "X" or
 * "C" when cancelled) and welcomeChoice. NoFileMarker() means the start is abandoned. Busy mode is
 * switched off around every window or message shown and back on afterwards. finish() must follow a
 * successful run(), since it compares the current path with the m_startPath that run() records.
 */
#include "startup.h"

#include "calendar.h"
#include "clsini.h"
#include "filedialog.h"
#include "filepaths.h"
#include "opening.h"
#include "sharing.h"
#include "storagesession.h"
#include "fileaccess.h"

namespace yw {

StartUp::StartUp(StorageSession &session, StartUpWindows &windows) : m_session(session), m_windows(windows) {}

bool StartUp::isTempFile(const QString &path) const
{
    return IsTempFile(m_session.context.paths, path);
}

QString StartUp::browse()
{
    return ShowFileDialog(m_session.context, OpenPlannerDialog);
}

// Any answer other than OK to message 46 ends the start without writing a settings file.
bool StartUp::CreateSettingsFile()
{
    m_windows.setBusy(false);
    if (m_session.context.showMessage(46) != AnswerOK)
        return false;
    m_windows.setBusy(true);
    clsINI ini(m_session.context.paths);
    ini.CreateINIFile();
    return true;
}

// A valid command-line planner wins. If the command line names something that is not a planner and
// the user answers Cancel to message 37, the default file is skipped and the file dialog opens at
// once. Otherwise the default file is tried. If it is not a planner, message 47 offers Yes (a new
// planner), No (browse) or anything else (end). A browsed file must also pass the header check, or
// the marker is returned.
QString StartUp::ChooseStartFile(const QString &commandLine, const QString &defaultFile)
{
    Context &c = m_session.context;
    bool browseNow = false;
    if (!commandLine.isEmpty()) {
        if (CheckPlannerHeader(c, commandLine, false))
            return commandLine;
        browseNow = c.showMessage(37, commandLine) == AnswerCancel;
    }
    if (!browseNow) {
        if (CheckPlannerHeader(c, defaultFile, false))
            return defaultFile;
        const int answer = c.showMessage(47, defaultFile.trimmed());
        if (answer == AnswerYes) {
            ShowNewPlannerDialog();
            // dialogMode is "X" when the file-details window was cancelled.
            return c.state.dialogMode == QLatin1String("X") ? NoFileMarker() : c.state.currentFilePath;
        }
        if (answer != AnswerNo)
            return NoFileMarker();
    }
    const QString chosen = browse();
    return CheckPlannerHeader(c, chosen, false) ? chosen : NoFileMarker();
}

// The command-line file is checked first. Cancel on message 37 leads to the file dialog, and any
// other answer leads to the welcome window.
QString StartUp::ChooseNamedFile(const QString &commandLine)
{
    Context &c = m_session.context;
    if (CheckPlannerHeader(c, commandLine, false))
        return commandLine;
    if (c.showMessage(37, commandLine) == AnswerCancel) {
        const QString chosen = browse();
        return CheckPlannerHeader(c, chosen, false) ? chosen : NoFileMarker();
    }
    // OK: the start the user chose, the welcome window.
    return RunWelcome() ? c.state.currentFilePath : NoFileMarker();
}

// With "don't show again" ticked, the INI default file is cleared for every choice except 4.
// Choices 1 to 3 lead to a path in currentFilePath and a true result. Choice 4, a cancelled new
// planner, or a browsed file that is not a planner all give false.
bool StartUp::RunWelcome()
{
    Context &c = m_session.context;
    m_windows.setBusy(false);
    bool dontShow = false;
    c.state.welcomeChoice = m_windows.showWelcome(&dontShow);
    if (dontShow && c.state.welcomeChoice != 4) {
        clsINI ini(c.paths);
        ini.setIniDefaultFile(QString());
    }
    m_windows.setBusy(true);
    switch (c.state.welcomeChoice) {
    case 1:
        ShowNewPlannerDialog();
        return c.state.dialogMode != QLatin1String("X");
    case 2:
        c.state.currentFilePath = PrepareSampleFile(c.paths);
        return true;
    case 3: {
        const QString chosen = browse();
        if (!CheckPlannerHeader(c, chosen, false))
            return false;
        c.state.currentFilePath = chosen;
        return true;
    }
    default:
        return false;
    }
}

// Message 14 offers No (restore a backup in mode "L", which succeeds unless the window leaves "C")
// or Yes (browse). Browsing repeats until a valid planner is chosen or the dialog returns the
// marker. Before each new attempt after the first, message 45 names the rejected file. Any other
// answer gives false.
bool StartUp::RecoverBadFile()
{
    Context &c = m_session.context;
    m_windows.setBusy(false);
    const int answer = c.showMessage(14, c.state.currentFilePath);
    bool ok = false;
    if (answer == AnswerNo) {
        c.state.dialogMode = QStringLiteral("L");
        m_windows.showRestore();
        ok = c.state.dialogMode != QLatin1String("C");
    } else if (answer == AnswerYes) {
        QString chosen;
        bool first = true;
        for (;;) {
            if (!first)
                c.showMessage(45, chosen);
            first = false;
            chosen = browse();
            if (chosen == NoFileMarker())
                break;
            if (CheckPlannerHeader(c, chosen, false)) {
                c.state.currentFilePath = chosen;
                ok = true;
                break;
            }
        }
    }
    m_windows.setBusy(true);
    return ok;
}

// Without a usable path, the new planner is set up at the temp file. When the window is cancelled
// ("X"), the previous currentFilePath is put back.
void StartUp::ShowNewPlannerDialog(const QString &path)
{
    Context &c = m_session.context;
    const QString remembered = c.state.currentFilePath;
    c.state.currentFilePath = !path.isEmpty() && path != NoFileMarker() ? path : c.paths.tempFile();
    c.state.dialogMode = QStringLiteral("F");
    m_windows.setBusy(false);
    m_windows.showFileDetails();
    m_windows.setBusy(true);
    if (c.state.dialogMode == QLatin1String("X"))
        c.state.currentFilePath = remembered;
}

bool StartUp::run(const QString &commandLine)
{
    Context &c = m_session.context;
    m_windows.setBusy(true);
    // The week calendar is reset to today before any planner is read.
    ResetWeekCalendar(c.state.calendar, c.clock.today());

    {
        clsINI ini(c.paths);
        // The settings file is created only when it is missing. A refusal ends the start.
        if (!ini.IniFileExists() && !CreateSettingsFile())
            return false;
    }
    c.state.welcomeChoice = 0;
    const QString defaultFile = clsINI(c.paths).IniDefaultFile();
    if (defaultFile != QLatin1String("Welcome")) {
        m_session.recentFiles.GetRecentFilesFromINI(c.paths);
        c.state.currentFilePath = ChooseStartFile(commandLine, defaultFile);
        if (c.state.currentFilePath == NoFileMarker())
            return false;
    } else if (!commandLine.isEmpty()) {
        // A planner named on the command line (a file manager's double click)
        // opens even on a start that would otherwise welcome the user.
        c.state.currentFilePath = ChooseNamedFile(commandLine);
        if (c.state.currentFilePath == NoFileMarker())
            return false;
    } else if (!RunWelcome()) {
        return false;
    }
    // The chosen path is recorded before recovery, which may put a different file in
    // currentFilePath. finish() relies on this.
    m_startPath = c.state.currentFilePath;

    // Each pass checks whatever file the last recovery left in currentFilePath.
    while (CheckPlannerIntegrity(c, c.state.currentFilePath, false)) {
        if (!RecoverBadFile())
            return false;
    }

    const PlannerTitles titles = ReadPlannerTitles(c.state.currentFilePath);
    m_windows.showLoading(titles.name1, titles.name2);
    const int error = OpenPlannerFile(m_session, c.state.currentFilePath, true);
    // A sample chosen from the welcome window (choice 2) is redated only after it has opened
    // without error.
    if (error == 0 && c.state.welcomeChoice == 2)
        RedateSamplePlanner(m_session, c.state.currentFilePath);
    if (error != 0) {
        m_windows.closeLoading();
        return false;
    }
    return true;
}

// A temp-file planner is marked changed so that it counts as unsaved. When recovery read another
// file, the original path is restored and claimed, and the planner is marked changed so that the
// recovered content is saved over it. Otherwise nothing needs saving and the important dates are
// shown.
void StartUp::finish()
{
    Context &c = m_session.context;
    if (isTempFile(c.state.currentFilePath)) {
        c.state.changed = true;
        return;
    }
    if (c.state.currentFilePath != m_startPath) {
        // The recovery read another file: it will be saved over the damaged
        // one, which is held instead (the claim lets the other file go).
        c.state.currentFilePath = m_startPath;
        ClaimPlannerFile(m_session, m_startPath);
        c.state.changed = true;
    } else {
        c.state.changed = false;
        ShowImportantDates(c);
    }
}

} // namespace yw
