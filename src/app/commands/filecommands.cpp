/*
 * Runs the File menu commands and the backup, restore, details and date-range windows behind them.
 * Most commands first ask through SaveBefore whether to save the open planner. They hide the
 * floating toolbars around their modal window and set state.dialogMode, plus a help context that
 * is put back once the window closes. Opening, restoring and changing the date range end in
 * refreshAfterLoad with mode "O", "R" or "C", given the quick print and quick backup settings as
 * they stood before the read. The backup window runs callbacks built here that back up, restore or
 * record a path, and each reports whether it succeeded.
 */
#include "filecommands.h"

#include "backup.h"
#include "centreform.h"
#include "clsini.h"
#include "commandhost.h"
#include "context.h"
#include "daterange.h"
#include "filedialog.h"
#include "filepaths.h"
#include "frmbackup.h"
#include "frmdates.h"
#include "frmnewfile.h"
#include "frmopenfile.h"
#include "gridcontrol.h"
#include "opening.h"
#include "plannercopy.h"
#include "plannerview.h"
#include "saving.h"
#include "storagesession.h"
#include "windowhelp.h"
#include "writeproblem.h"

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
    const QString chosen = ShowFileDialog(context, mode);
    // The dialog's no-file marker becomes an empty string, so callers only test isEmpty.
    return chosen == NoFileMarker() ? QString() : chosen;
}

} // namespace

bool FileCommands::SaveBefore(const QString &title)
{
    w.hideFloatingToolbars();
    // The answer decides whether the caller goes on; the title bar is redrawn either way.
    const bool goOn = yw::SaveBefore(w.session(), title);
    w.restoreFloatingToolbars();
    w.setTitleBar();
    return goOn;
}

bool FileCommands::openPlanner(const QString &path, bool sample)
{
    Context &c = w.context();
    // These settings are read before the open replaces the planner, so refreshAfterLoad can tell
    // which buttons change.
    const bool quickPrint = clsINI(c.paths).IniQuickPrintOn();
    const bool backupOn = c.planner.quickBackupOn;
    const QString backupPath = c.planner.quickBackupFilePath;
    // OpenPlannerFile returns 0 on success; a sample planner is then redated, and a failed redate
    // counts as a failed open.
    bool opened = OpenPlannerFile(w.session(), path, true) == 0;
    if (opened && sample)
        opened = RedateSamplePlanner(w.session(), path);
    if (!opened)
        return false;
    // currentFilePath changes only after a successful open.
    c.state.currentFilePath = path;
    QCoreApplication::processEvents();
    w.refreshAfterLoad(QStringLiteral("O"), quickPrint, backupOn, backupPath);
    return true;
}

void FileCommands::FileOpen()
{
    Context &c = w.context();
    if (!SaveBefore(QStringLiteral("Save before opening another planner")))
        return;
    w.hideFloatingToolbars();
    // The grid is disabled while the open window is up and enabled again afterwards, whether or
    // not a planner was opened.
    w.wallChart().Grid->setEnabled(false);
    // Browsing returns a path only if CheckPlannerHeader accepts it; the opener calls openPlanner
    // as a non-sample.
    frmOpenFile window(w.session().recentFiles.ListRecentPlanners(), [&c] {
        const QString chosen = ShowFileDialog(c, OpenPlannerDialog);
        return CheckPlannerHeader(c, chosen, true) ? chosen : QString();
    }, [this](const QString &path) { return openPlanner(path, false); }, w.dialogParent());
    // Help from the window's signal and from WindowHelp both reach showHelp.
    QObject::connect(&window, &frmOpenFile::helpRequested, w.dialogParent(), [this](int topic) { w.showHelp(topic); });
    new WindowHelp(&window, 110, c.state, [this](int topic) { w.showHelp(topic); });
    window.exec();
    w.restoreFloatingToolbars();
    w.wallChart().Grid->setEnabled(true);
}

bool FileCommands::OpenPath(const QString &path, bool sample)
{
    if (!SaveBefore(QStringLiteral("Save before opening another planner")))
        return false;
    // A planner that has no file of its own yet: a new one instead (the
    // question to save has been asked).
    if (path.trimmed().isEmpty() || IsTempFile(w.context().paths, path)) {
        // Returns false even when a new planner was made, because no file was opened.
        newPlannerAfterAsking();
        return false;
    }
    w.hideFloatingToolbars();
    const bool opened = openPlanner(path, sample);
    w.restoreFloatingToolbars();
    return opened;
}

void FileCommands::FileSave()
{
    w.hideFloatingToolbars();
    yw::FileSave(w.session());
    w.restoreFloatingToolbars();
    w.setTitleBar();
}

void FileCommands::FileSaveAs()
{
    w.hideFloatingToolbars();
    yw::FileSaveAs(w.session());
    w.restoreFloatingToolbars();
    w.setTitleBar();
}

void FileCommands::CopyNamesFrom(const QString &source)
{
    Context &c = w.context();
    // An empty source, a failed read or a source that gave no names stops here.
    if (source.isEmpty() || !ReadNamesFromPlanner(c, source) || c.planner.nameCount() == 0)
        return;
    PlannerView &view = w.wallChart();
    view.BlankGridDataRows();
    // The leftmost week is read before the rebuild and used to scroll back after it.
    const int week = view.leftWeek();
    view.rebuild();
    view.applyMove(MoveTarget{std::nullopt, 0, 5 * week});
    w.updateStatusBar();
    SaveAfterChange(w.session());
    w.menuItemsEnable();
}

bool FileCommands::ShowNewFileWindow(QChar mode)
{
    Context &c = w.context();
    const Planner &planner = c.planner;
    frmNewFile::Start start;
    // Mode "C", used by FileDetails, starts the window from the open planner's names, week count,
    // path and title-bar mode; other modes start blank apart from the flags below.
    if (mode == QLatin1Char('C')) {
        start.name1 = planner.name1;
        start.name2 = planner.name2;
        start.weeks = planner.weekCount;
        start.path = c.state.currentFilePath;
        start.titleBarMode = planner.titleBarMode;
        // True only when the settings' default file equals the current path exactly.
        start.isDefaultFile = clsINI(c.paths).IniDefaultFile() == c.state.currentFilePath;
    }
    start.hasNames = planner.nameCount() > 0;
    start.hasLabels = !planner.colouredLabels.isEmpty();
    start.hasMeetings = !planner.meetings.isEmpty();
    frmNewFile window(mode, start, [&c] { return Chosen(c, SavePlannerDialog); },
                      [this](const yw::FileDetails &details) { return ApplyFileDetails(w.session(), details); }, w.dialogParent());
    QObject::connect(&window, &frmNewFile::helpRequested, w.dialogParent(), [this](int topic) { w.showHelp(topic); });
    CentreForm(&window);
    // std::exchange sets help context 50 for the window and keeps the old one, which is put back
    // right after exec.
    const int mainHelp = std::exchange(c.state.helpContextId, 50);
    const bool applied = window.exec() == QDialog::Accepted;
    c.state.helpContextId = mainHelp;
    if (applied)
        return true;
    // A cancelled window leaves dialogMode "X", which newPlannerAfterAsking reads to bring back
    // the old current row.
    c.state.dialogMode = QStringLiteral("X");
    return false;
}

void FileCommands::NewPlanner()
{
    if (SaveBefore(QStringLiteral("Save before creating new planner")))
        newPlannerAfterAsking();
}

void FileCommands::newPlannerAfterAsking()
{
    Context &c = w.context();
    w.hideFloatingToolbars();
    w.menuItemsDisable();
    w.clearStatusBar();
    // A blank first recent entry opens the window in mode "F"; otherwise it opens in mode "N".
    const bool anyRecent = !w.session().recentFiles.entry(1).path.trimmed().isEmpty();
    c.state.dialogMode = anyRecent ? QStringLiteral("N") : QStringLiteral("F");
    // The row is remembered only when there are names; it is put back if the window is cancelled.
    const int rememberedRow = c.planner.nameCount() > 0 ? w.wallChart().currentName() : 0;
    if (ShowNewFileWindow(anyRecent ? QLatin1Char('N') : QLatin1Char('F')))
        w.rebuildAfterNewPlanner();
    // There are three outcomes: no names shows the empty-file window; otherwise, if dialogMode is
    // not "X", the first name becomes current and the planner is saved; else the remembered row
    // comes back.
    if (c.planner.nameCount() == 0) {
        w.showEmptyFileWindow();
    } else if (c.state.dialogMode != QLatin1String("X")) {
        w.wallChart().setCurrentName(0);
        w.updateStatusBar();
        SaveAfterChange(w.session());
    } else {
        w.wallChart().setCurrentName(rememberedRow);
    }
    w.menuItemsEnable();
    w.restoreFloatingToolbars();
    // The status bar is updated again once the menus and toolbars are back, in every branch.
    w.updateStatusBar();
}

void FileCommands::FileDetails()
{
    w.hideFloatingToolbars();
    w.context().state.dialogMode = QStringLiteral("C");
    if (ShowNewFileWindow(QLatin1Char('C'))) {
        w.setTitleBar();
        w.updateStatusBar();
    }
    w.restoreFloatingToolbars();
}

void FileCommands::DateRange()
{
    Context &c = w.context();
    // Without names there is no range to change, and declining the save question also stops here.
    if (c.planner.nameCount() == 0 || !SaveBefore(QStringLiteral("Save before changing the date range")))
        return;
    w.hideFloatingToolbars();
    c.state.dialogMode = QStringLiteral("N");
    // The window starts from the calendar's start, the week count and the current week index; its
    // messages go through showMessage.
    frmDates window(c.state.calendar.plannerStart, c.planner.weekCount, c.state.calendar.currentWeekIndex,
                    [&c](int number, const QString &argument) { return c.showMessage(number, argument); }, w.dialogParent());
    QObject::connect(&window, &frmDates::helpRequested, w.dialogParent(), [this](int topic) { w.showHelp(topic); });
    CentreForm(&window);
    const int mainHelp = std::exchange(c.state.helpContextId, 140);
    const bool confirmed = window.exec() == QDialog::Accepted;
    c.state.helpContextId = mainHelp;
    if (confirmed) {
        c.state.dialogMode = QStringLiteral("Y");
        // The backup window and the questions on the way show the normal pointer.
        const DateRangeResult result = ApplyDateRange(w.session(), window.request(), [this] { FileBackupCommand(); },
                                                      [this](bool busy) { w.setBusy(busy); });
        // Busy is switched off after ApplyDateRange whatever it returned, in case its callback
        // left it on.
        w.setBusy(false);
        // Exit closes the program without restoring the toolbars. Applied rebuilds in mode "C"
        // with the planner's present quick backup setting and saves. Any other result only
        // restores the toolbars.
        if (result == DateRangeResult::Exit) {
            w.closeProgram();
            return;
        }
        if (result == DateRangeResult::Applied) {
            w.refreshAfterLoad(QStringLiteral("C"), false, c.planner.quickBackupOn, c.planner.quickBackupFilePath);
            SaveAfterChange(w.session());
        }
    }
    w.restoreFloatingToolbars();
}

void FileCommands::ShowBackupWindow(QChar mode)
{
    Context &c = w.context();
    StorageSession &session = w.session();
    const bool backup = mode == QLatin1Char('B');
    // The quick backup path is shown only when backing up with quick backup on; otherwise the
    // default path derived from the planner's path is shown.
    const QString shown = backup && c.planner.quickBackupOn ? c.planner.quickBackupFilePath
                                                            : DefaultBackupPath(c.state.currentFilePath);
    // self stays null until the window below is built; run uses it only after a successful backup
    // or restore.
    frmBackup *self = nullptr;
    frmBackup::Actions actions;
    actions.browse = [&c, backup] { return Chosen(c, backup ? BackupPlannerDialog : RestorePlannerDialog); };
    actions.apply = [&session](bool on, const QString &path) { return ApplyQuickBackup(session, on, path); };
    // Captures session, c and self by reference, and these last until this method returns, after
    // the window has closed.
    actions.run = [&, mode](const QString &path) {
        const QString backupTitle = QStringLiteral("Yearwall (Backup)");
        const QString restoreTitle = QStringLiteral("Yearwall (Restore)");
        if (mode == QLatin1Char('B')) {
            QString keptRollback;
            // A non-empty keptRollback after a failure is passed to message 103.
            switch (BackupPlanner(session, path, &keptRollback)) {
            case BackupResult::SamePath:
                ShowBox(c.messenger, backupTitle, BackupText::samePath());
                return false;
            case BackupResult::Failed: {
                // An empty cause gives the general failure box; a named cause gives the refused
                // box.
                const QString cause = WriteProblem(path, &session.hold);
                ShowBox(c.messenger, backupTitle,
                        cause.isEmpty() ? BackupText::backupFailed() : BackupText::backupRefused(cause));
                if (!keptRollback.isEmpty())
                    c.showMessage(103, keptRollback);
                return false;
            }
            case BackupResult::Done:
                // The window is hidden before the success box is shown.
                self->hide();
                ShowBox(c.messenger, backupTitle, BackupText::backedUp());
                return true;
            }
            // Reached only for a result outside the three cases above.
            return false;
        }
        // Restore and mode "L" both refuse the planner's own path before anything else.
        if (SamePlannerPath(path, c.state.currentFilePath)) {
            ShowBox(c.messenger, restoreTitle, BackupText::sameRestore(), MessageIcon::Information);
            return false;
        }
        // Mode "L" only records the chosen path as current; nothing is copied or read.
        if (mode == QLatin1Char('L')) {
            c.state.currentFilePath = path;
            return true;
        }
        switch (RestorePlanner(session, path)) {
        case RestoreResult::SameFile:
            ShowBox(c.messenger, restoreTitle, BackupText::sameRestore(), MessageIcon::Information);
            return false;
        case RestoreResult::CopyFailed:
            ShowBox(c.messenger, backupTitle, BackupText::restoreFailed());
            return false;
        case RestoreResult::ReadFailed:
            // A failed read shows no box here.
            return false;
        case RestoreResult::Restored:
            break;
        }
        // After a restore the window hides, the chart rebuilds in mode "R" and the quick-backup
        // controls refresh. The planner is then saved and the user is told, and a restored planner
        // without names gets the empty-file window.
        self->hide();
        w.refreshAfterLoad(QStringLiteral("R"), false, c.planner.quickBackupOn, c.planner.quickBackupFilePath);
        // The restored planner brings its own quick-backup setting.
        SetQuickBackup();
        SaveAfterChange(session);
        ShowBox(c.messenger, restoreTitle, BackupText::restored(), MessageIcon::Information);
        if (c.planner.nameCount() == 0)
            w.showEmptyFileWindow();
        return true;
    };
    frmBackup window(mode, c.planner.quickBackupOn, shown, std::move(actions), w.dialogParent());
    self = &window;
    QObject::connect(&window, &frmBackup::helpRequested, w.dialogParent(), [this](int topic) { w.showHelp(topic); });
    CentreForm(&window);
    const int mainHelp = std::exchange(c.state.helpContextId, 130);
    const bool done = window.exec() == QDialog::Accepted;
    c.state.helpContextId = mainHelp;
    // A cancelled window in mode "L" sets dialogMode back to "C".
    if (!done && mode == QLatin1Char('L'))
        c.state.dialogMode = QStringLiteral("C");
}

void FileCommands::FileBackupCommand()
{
    Context &c = w.context();
    if (c.planner.nameCount() == 0)
        return;
    // The old setting is kept so that only a real change refreshes and saves. That means turning
    // quick backup on or off, or a new path while it is on; a path change while it is off is
    // ignored.
    const bool wasOn = c.planner.quickBackupOn;
    const QString wasPath = c.planner.quickBackupFilePath;
    w.hideFloatingToolbars();
    c.state.dialogMode = QStringLiteral("B");
    ShowBackupWindow(QLatin1Char('B'));
    if (c.planner.quickBackupOn != wasOn || (c.planner.quickBackupOn && c.planner.quickBackupFilePath != wasPath)) {
        SetQuickBackup();
        SaveAfterChange(w.session());
    }
    w.restoreFloatingToolbars();
}

void FileCommands::FileRestore()
{
    Context &c = w.context();
    if (!SaveBefore(QStringLiteral("Save before restoring a planner")))
        return;
    w.hideFloatingToolbars();
    // The restore window opens only when message 41 is answered yes.
    if (c.showMessage(41) == AnswerYes) {
        c.state.dialogMode = QStringLiteral("R");
        ShowBackupWindow(QLatin1Char('R'));
    }
    w.restoreFloatingToolbars();
    // The menus are enabled again in every case.
    w.menuItemsEnable();
}

void FileCommands::RunQuickBackup()
{
    switch (yw::RunQuickBackup(w.session())) {
    // With quick backup off, the full backup command runs instead; a failure adds nothing to the
    // status bar here.
    case QuickBackupResult::Off:
        FileBackupCommand();
        break;
    case QuickBackupResult::Done:
        w.setSelectionPanel(QStringLiteral("Backup completed."));
        break;
    case QuickBackupResult::Failed:
        break;
    }
}

void FileCommands::SetQuickBackup()
{
    w.quickBackupChanged();
    w.menuItemsEnable();
}

} // namespace yw
