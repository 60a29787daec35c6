/*
 * Carries out the file-level commands of frmYearwall. It holds only a reference to the main
 * window, so a fresh instance is built for each command. A typical command asks to save first,
 * hides the floating toolbars and sets state.dialogMode to the letter of the window it opens. It
 * shows that window modally with its own help topic swapped in and applies the answer through the
 * storage session helpers. It then refreshes the main window and saves. Backup and restore work is
 * done inside frmBackup's action callbacks, which report their outcome in plain boxes or catalogue
 * messages.
 */
#include "filecommands.h"

#include "backup.h"
#include "clsini.h"
#include "daterange.h"
#include "filedialog.h"
#include "frmbackup.h"
#include "frmdates.h"
#include "frmnewfile.h"
#include "frmyearwall.h"
#include "maintoolbars.h"
#include "plannerview.h"
#include "saving.h"

#include <QApplication>

#include <utility>

namespace yw {

namespace {

// A plain box of the backup window (not a catalogue message).
void ShowBox(Messenger &messenger, const QString &title, const QString &text, MessageIcon icon = MessageIcon::None)
{
    messenger.show({0, title, text, MessageButtons::OK, icon, false});
}

QString Chosen(Context &context, int mode)
{
    // The file dialog reports "no file" with a marker; this turns it into an empty string so
    // callers can test isEmpty.
    const QString chosen = ShowFileDialog(context, mode);
    return chosen == NoFileMarker() ? QString() : chosen;
}

// The busy pointer for the length of a scope.
struct BusyPointer {
    // Each instance pushes exactly one override cursor and its destructor pops it, so the pair
    // stays balanced however the scope is left.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// In mode C the window starts from the current planner's names, weeks, path and title mode, and is
// told whether this file is the settings' default file. In every mode it learns whether names,
// coloured labels and meetings exist. The window calls back to choose a save path and to apply the
// details through ApplyFileDetails.
bool FileCommands::ShowNewFileWindow(QChar mode)
{
    Context &c = w.context();
    const Planner &planner = c.planner;
    frmNewFile::Start start;
    if (mode == QLatin1Char('C')) {
        start.name1 = planner.name1;
        start.name2 = planner.name2;
        start.weeks = planner.weekCount;
        start.path = c.state.currentFilePath;
        start.titleBarMode = planner.titleBarMode;
        start.isDefaultFile = clsINI(c.paths).IniDefaultFile() == c.state.currentFilePath;
    }
    start.hasNames = planner.nameCount() > 0;
    start.hasLabels = !planner.colouredLabels.isEmpty();
    start.hasMeetings = !planner.meetings.isEmpty();
    frmNewFile window(mode, start, [&c] { return Chosen(c, SavePlannerDialog); },
                      [this](const yw::FileDetails &details) { return ApplyFileDetails(w.session(), details); }, &w);
    QObject::connect(&window, &frmNewFile::helpRequested, &w, [this](int topic) { w.ShowHelp(topic); });
    CentreForm(&window);
    // std::exchange sets help topic 50 for the window and returns the main window's topic, which
    // is put back once the window closes.
    const int mainHelp = std::exchange(c.state.helpContextId, 50);
    const bool applied = window.exec() == QDialog::Accepted;
    c.state.helpContextId = mainHelp;
    if (applied)
        return true;
    // Cancel marks dialogMode "X", which NewPlanner reads to tell a cancelled window from an
    // applied one.
    c.state.dialogMode = QStringLiteral("X");
    return false;
}

void FileCommands::rebuildAfterNewPlanner(int previousMeetingCount)
{
    Q_UNUSED(previousMeetingCount);   // the toolbar rebuilds its meeting buttons from the planner
    w.RebuildAfterNewPlanner();
}

// A refused save stops the command before anything changes. The window opens in mode N when the
// first recent-files entry has a path, else in mode F, and dialogMode records the same letter. The
// row in use is kept so a cancel can return to it; a planner with no names keeps row 0.
void FileCommands::NewPlanner()
{
    Context &c = w.context();
    if (!w.SaveBefore(QStringLiteral("Save before creating new planner")))
        return;
    w.HideFloatingToolbars();
    w.MenuItemsDisable();
    w.ClearStatusBar();
    const bool anyRecent = !w.session().recentFiles.entry(1).path.trimmed().isEmpty();
    c.state.dialogMode = anyRecent ? QStringLiteral("N") : QStringLiteral("F");
    const int rememberedRow = c.planner.nameCount() > 0 ? w.view()->currentName() : 0;
    const int meetings = int(c.planner.meetings.size());
    if (ShowNewFileWindow(anyRecent ? QLatin1Char('N') : QLatin1Char('F')))
        rebuildAfterNewPlanner(meetings);
    // The empty-planner case is tested first, so a planner with no names gets the empty-file
    // window even after a cancel.
    if (c.planner.nameCount() == 0) {
        w.ShowEmptyFileWindow();
    } else if (c.state.dialogMode != QLatin1String("X")) {
        w.view()->setCurrentName(0);
        w.UpdateStatusBar();
        // Only an applied new planner is saved; a cancel just returns to the remembered row.
        SaveAfterChange(w.session());
    } else {
        w.view()->setCurrentName(rememberedRow);
    }
    w.MenuItemsEnable();
    w.RestoreFloatingToolbars();
    w.UpdateStatusBar();
}

void FileCommands::FileDetails()
{
    w.HideFloatingToolbars();
    w.context().state.dialogMode = QStringLiteral("C");
    // The title and status bar are brought up to date only when OK applied new details.
    if (ShowNewFileWindow(QLatin1Char('C'))) {
        w.SetTitleBar();
        w.UpdateStatusBar();
    }
    w.RestoreFloatingToolbars();
}

void FileCommands::DateRange()
{
    Context &c = w.context();
    // A planner with no names, or a refused save, ends the command before the window opens.
    if (c.planner.nameCount() == 0 || !w.SaveBefore(QStringLiteral("Save before changing the date range")))
        return;
    w.HideFloatingToolbars();
    c.state.dialogMode = QStringLiteral("N");
    // The dates window starts from the calendar's planner start, the week count and the current
    // week index, and shows its messages through the context.
    frmDates window(c.state.calendar.plannerStart, c.planner.weekCount, c.state.calendar.currentWeekIndex,
                    [&c](int number, const QString &argument) { return c.showMessage(number, argument); }, &w);
    QObject::connect(&window, &frmDates::helpRequested, &w, [this](int topic) { w.ShowHelp(topic); });
    CentreForm(&window);
    const int mainHelp = std::exchange(c.state.helpContextId, 140);
    const bool confirmed = window.exec() == QDialog::Accepted;
    c.state.helpContextId = mainHelp;
    if (confirmed) {
        c.state.dialogMode = QStringLiteral("Y");
        const int meetings = int(c.planner.meetings.size());
        DateRangeResult result;
        {
            BusyPointer busy;
            // ApplyDateRange gets the backup command as a callback, so it can run the full backup
            // window during the change. The busy pointer covers only the apply step.
            result = ApplyDateRange(w.session(), window.request(), [this] { FileBackupCommand(); });
        }
        if (result == DateRangeResult::Exit) {
            // On Exit the main window is closed and the floating toolbars are not restored.
            w.close();
            return;
        }
        if (result == DateRangeResult::Applied) {
            // Refreshed in mode "C", which leaves the quick print and backup buttons alone and
            // skips the important-dates step.
            w.RefreshAfterLoad(QStringLiteral("C"), meetings, false, c.planner.quickBackupOn,
                               c.planner.quickBackupFilePath);
            SaveAfterChange(w.session());
        }
    }
    w.RestoreFloatingToolbars();
}

void FileCommands::ShowBackupWindow(QChar mode)
{
    Context &c = w.context();
    StorageSession &session = w.session();
    const bool backup = mode == QLatin1Char('B');
    // A backup with quick backup on starts from the quick-backup path. Restore, load and a backup
    // with it off start from the default backup path for the current file.
    const QString shown = backup && c.planner.quickBackupOn ? c.planner.quickBackupFilePath
                                                            : DefaultBackupPath(c.state.currentFilePath);
    // self is set right after the window is built and before exec, so the run action can hide the
    // window it belongs to.
    frmBackup *self = nullptr;
    frmBackup::Actions actions;
    // Mode B browses with the backup dialog; modes R and L browse with the restore dialog.
    actions.browse = [&c, backup] { return Chosen(c, backup ? BackupPlannerDialog : RestorePlannerDialog); };
    actions.apply = [&session](bool on, const QString &path) { return ApplyQuickBackup(session, on, path); };
    actions.run = [&, mode](const QString &path) {
        const QString backupTitle = QStringLiteral("Yearwall (Backup)");
        const QString restoreTitle = QStringLiteral("Yearwall (Restore)");
        if (mode == QLatin1Char('B')) {
            QString keptRollback;
            switch (BackupPlanner(session, path, &keptRollback)) {
            case BackupResult::SamePath:
                ShowBox(c.messenger, backupTitle, BackupText::samePath());
                return false;
            case BackupResult::Failed:
                ShowBox(c.messenger, backupTitle, BackupText::backupFailed());
                // A failed backup that kept a rollback copy also shows catalogue message 103 with
                // that copy's path.
                if (!keptRollback.isEmpty())
                    c.showMessage(103, keptRollback);
                return false;
            case BackupResult::Done:
                // The backup window is hidden before the success box, so the box does not sit over
                // it.
                self->hide();
                ShowBox(c.messenger, backupTitle, BackupText::backedUp());
                return true;
            }
            // Reached only for a result outside the three listed cases, which counts as not done.
            return false;
        }
        // For restore and load, a chosen file at the current planner's own path is refused with an
        // information box.
        if (SamePlannerPath(path, c.state.currentFilePath)) {
            ShowBox(c.messenger, restoreTitle, BackupText::sameRestore(), MessageIcon::Information);
            return false;
        }
        // Mode L only records the chosen backup as the current file; no planner is read here.
        if (mode == QLatin1Char('L')) {
            c.state.currentFilePath = path;
            return true;
        }
        // The meeting count is taken before the restore replaces the planner, for
        // RefreshAfterLoad.
        const int meetings = int(c.planner.meetings.size());
        switch (RestorePlanner(session, path)) {
        case RestoreResult::SameFile:
            ShowBox(c.messenger, restoreTitle, BackupText::sameRestore(), MessageIcon::Information);
            return false;
        case RestoreResult::CopyFailed:
            ShowBox(c.messenger, backupTitle, BackupText::restoreFailed());
            return false;
        case RestoreResult::ReadFailed:
            // A read failure closes nothing and shows no box here.
            return false;
        case RestoreResult::Restored:
            break;
        }
        self->hide();
        // Mode "R" in RefreshAfterLoad does not open the empty-file window, which is why that
        // check is made here after the success box.
        w.RefreshAfterLoad(QStringLiteral("R"), meetings, false, c.planner.quickBackupOn,
                           c.planner.quickBackupFilePath);
        // The restored planner brings its own quick-backup setting.
        SetQuickBackup();
        SaveAfterChange(session);
        ShowBox(c.messenger, restoreTitle, BackupText::restored(), MessageIcon::Information);
        if (c.planner.nameCount() == 0)
            w.ShowEmptyFileWindow();
        return true;
    };
    frmBackup window(mode, c.planner.quickBackupOn, shown, std::move(actions), &w);
    self = &window;
    QObject::connect(&window, &frmBackup::helpRequested, &w, [this](int topic) { w.ShowHelp(topic); });
    CentreForm(&window);
    // Help topic 130 is used while the backup window is open.
    const int mainHelp = std::exchange(c.state.helpContextId, 130);
    const bool done = window.exec() == QDialog::Accepted;
    c.state.helpContextId = mainHelp;
    // A cancelled load window sets dialogMode "C"; an accepted one leaves the current file at the
    // chosen backup.
    if (!done && mode == QLatin1Char('L'))
        c.state.dialogMode = QStringLiteral("C");
}

void FileCommands::FileBackupCommand()
{
    Context &c = w.context();
    if (c.planner.nameCount() == 0)
        return;
    // The quick-backup setting is kept so a change made in the window can be detected afterwards.
    const bool wasOn = c.planner.quickBackupOn;
    const QString wasPath = c.planner.quickBackupFilePath;
    w.HideFloatingToolbars();
    c.state.dialogMode = QStringLiteral("B");
    ShowBackupWindow(QLatin1Char('B'));
    // The button is updated and the planner saved when quick backup was turned on or off, or its
    // path changed while it is on. A path change while it is off is ignored.
    if (c.planner.quickBackupOn != wasOn || (c.planner.quickBackupOn && c.planner.quickBackupFilePath != wasPath)) {
        SetQuickBackup();
        SaveAfterChange(w.session());
    }
    w.RestoreFloatingToolbars();
}

void FileCommands::FileRestore()
{
    Context &c = w.context();
    if (!w.SaveBefore(QStringLiteral("Save before restoring a planner")))
        return;
    w.HideFloatingToolbars();
    // The restore window opens only after catalogue message 41 is answered Yes. The menus are
    // re-enabled whatever the answer.
    if (c.showMessage(41) == AnswerYes) {
        c.state.dialogMode = QStringLiteral("R");
        ShowBackupWindow(QLatin1Char('R'));
    }
    w.RestoreFloatingToolbars();
    w.MenuItemsEnable();
}

void FileCommands::RunQuickBackup()
{
    switch (yw::RunQuickBackup(w.session())) {
    // With quick backup off, the full backup window opens instead, so the user can set it up.
    case QuickBackupResult::Off:
        FileBackupCommand();
        break;
    case QuickBackupResult::Done:
        w.setSelectionPanel(QStringLiteral("Backup completed."));
        break;
    // Nothing more is done here on failure.
    case QuickBackupResult::Failed:
        break;
    }
}

void FileCommands::SetQuickBackup()
{
    // The docked toolbar may be missing; when it exists, its button is swapped only if it differs
    // from the one for the current setting.
    if (MainToolbars *toolbars = w.toolbars())
        if (toolbars->backupButton() != w.currentBackupButton())
            toolbars->SetBackupButton(w.currentBackupButton());
    w.MenuItemsEnable();
}

} // namespace yw
