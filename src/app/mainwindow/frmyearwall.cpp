/*
 * Builds the main window and runs the program through it. The constructor wires the services,
 * menus, status bar, chart view, timers and toolbars, and `Load` then runs the start-up sequence
 * and shows the window maximised. Menu, key and toolbar commands go to short-lived command objects
 * (`FileCommands`, `ChartCommands`) built over this window as their host. Those objects call back
 * through the host methods here to refresh menus, toolbars, status bar and title. The storage
 * session reports through the hooks from `makeHooks`, which start and stop timers and reload the
 * view. Remembered floating toolbar places wait in `m_floatingPending` until the window is loaded
 * and the planner can be edited with names, and are written back on close.
 */
#include "frmyearwall.h"

#include "calendar.h"
#include "centreform.h"
#include "chartcommands.h"
#include "clsini.h"
#include "exchangecommands.h"
#include "filecommands.h"
#include "filedialog.h"
#include "filepaths.h"
#include "fileaccess.h"
#include "frmemptyfile.h"
#include "frmload.h"
#include "frmstatus.h"
#include "frmwelcome.h"
#include "gridcontrol.h"
#include "labelnotecommands.h"
#include "maintoolbars.h"
#include "opening.h"
#include "plannerview.h"
#include "saving.h"
#include "selectionspan.h"
#include "sharing.h"
#include "webpagecommands.h"
#include "windowhelp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

namespace yw {

namespace {
// Gives the window a new `T` to own when no service was passed in, and null otherwise, so a
// service a caller passes stays the caller's. With a null messenger, for example, this returns a
// new `QtMessenger` and `m_messenger` below binds to it.
template <typename T, typename Base>
std::unique_ptr<Base> ownUnless(Base *given)
{
    return given ? nullptr : std::unique_ptr<Base>(new T);
}
} // namespace

// Members are initialised in header order: the owned services come before the references that may
// point at them, and `m_planner` and `m_state` come before `m_context`, `m_session` and
// `m_startUp`, which take them. `makeHooks` runs here, before `m_status` and `m_view` exist, which
// is why its hooks test those for null.
frmYearwall::frmYearwall(const AppPaths &paths, Messenger *messenger, FileChooser *chooser,
                         const Clock *clock, QWidget *parent)
    : QMainWindow(parent),
      m_paths(paths),
      m_ownMessenger(ownUnless<QtMessenger>(messenger)),
      m_ownChooser(ownUnless<QtFileChooser>(chooser)),
      m_ownClock(clock ? nullptr : std::make_unique<SystemClock>()),
      m_messenger(messenger ? *messenger : *m_ownMessenger),
      m_chooser(chooser ? *chooser : *m_ownChooser),
      m_clock(clock ? *clock : *m_ownClock),
      m_context{m_planner, m_state, m_messenger, m_clock, m_chooser, m_paths},
      m_session(m_context, makeHooks()),
      m_startUp(m_session, *this)
{
    setObjectName(QStringLiteral("frmYearwall"));
    setWindowTitle(QStringLiteral("Yearwall"));
    // Whichever messenger and chooser are in use, each of the Qt kind is made a child of this
    // window.
    if (auto *qm = dynamic_cast<QtMessenger *>(&m_messenger))
        qm->setParent(this);
    if (auto *qc = dynamic_cast<QtFileChooser *>(&m_chooser))
        qc->setParent(this);

    // The help state is set before any `WindowHelp` is attached, since that helper is given
    // `m_state`.
    m_state.helpFilePath = m_paths.helpFile();
    m_state.helpContextId = 40;
    m_state.helpUsed = false;
    m_state.ClearSuppressStack();
    // Back in the main window, its own topic again (its F1 is a key command).
    new WindowHelp(this, 40, m_state, {}, WindowHelp::ContextOnly);

    // The menu actions must exist before `connectMenus` connects them.
    m_menus.build(menuBar());
    connectMenus();
    m_status = std::make_unique<MainStatusBar>(statusBar());

    // The client area: the docked toolbar across its top, the wall chart below.
    m_client = new QWidget(this);
    // The filter lets `eventFilter` lay out the toolbar and chart again each time the client area
    // is resized.
    m_client->installEventFilter(this);
    setCentralWidget(m_client);
    m_view = new PlannerView(m_planner, m_state, m_pictures, m_client);
    // Show-days comes from the settings file, and the menu check then follows the view's value.
    m_view->setShowDays(clsINI(m_paths).IniShowDays());
    m_menus.mnuOptionsShowDays->setChecked(m_view->showDays());
    connect(m_view, &PlannerView::viewChanged, this, &frmYearwall::UpdateStatusBar);
    connect(m_view, &PlannerView::selectionReport, this, &frmYearwall::setSelectionPanel);
    connect(m_view, &PlannerView::selectionNamed, this,
            [this](const QString &text) { m_status->setText(MainStatusBar::Span, text); });
    // Keys typed on the chart's capture box go through `handleKey` to the chart commands.
    connect(m_view->picCapture, &CaptureBox::keyPressed, this, &frmYearwall::handleKey);
    m_names = std::make_unique<NameCommands>(*this);
    // The change-name dialog opens only while the planner can be updated and holds at least one
    // name.
    connect(m_view, &PlannerView::nameDoubleClicked, this, [this] {
        if (m_state.updateable && m_planner.nameCount() > 0)
            m_names->ShowNameLineDialog('C');
    });

    // The name and date panels act as shortcuts: a click moves to the top name or to the current
    // date.
    connect(m_status->panel(MainStatusBar::Name), &StatusPanel::clicked, this,
            [this] { Move(int(yw::Move::TopName)); });
    connect(m_status->panel(MainStatusBar::Date), &StatusPanel::clicked, this,
            [this] { Move(int(yw::Move::CurrentDate)); });

    // The autosave and share-poll timers only get their intervals here; the session starts and
    // stops them through the hooks.
    m_timAutoSave.setInterval(AutoSaveTimer::IntervalMs);
    m_timUpdateable.setInterval(SharePoll::IntervalMs);
    connect(&m_timAutoSave, &QTimer::timeout, this, &frmYearwall::autoSaveTick);
    connect(&m_timUpdateable, &QTimer::timeout, this, &frmYearwall::sharePollTick);
    // The heartbeat runs from construction for the window's whole life, its interval converted
    // from seconds to milliseconds.
    m_timHeartbeat.setInterval(LockHeartbeatSeconds * 1000);
    connect(&m_timHeartbeat, &QTimer::timeout, this, [this] { m_session.hold.heartbeat(); });
    m_timHeartbeat.start();
    // The toolbars are made before the label-note commands so that their edit button can be
    // connected below; `m_toolbars` may still be null.
    createToolbars();

    m_labelNotes = new LabelNoteCommands(*this, this);
    connect(m_view, &PlannerView::cellDoubleClicked, m_labelNotes, &LabelNoteCommands::CellNote);
    if (m_toolbars)
        connect(m_toolbars, &MainToolbars::editClicked, m_labelNotes, &LabelNoteCommands::editButton);
}

frmYearwall::~frmYearwall()
{
    // However the program ends (a start-up that stopped half-way too), the
    // planner it holds is let go.
    ReleasePlannerFile(m_session);
}

// Turns each storage-session event into a window update. The hooks may fire while start-up is
// still running, before the status bar or view exists, so the ones that touch them check for null
// first.
StorageHooks frmYearwall::makeHooks()
{
    StorageHooks hooks;
    hooks.saveStatus = [this](const QString &text) {
        if (m_status)
            m_status->showNow(MainStatusBar::Selection, text);
    };
    hooks.recentFilesChanged = [this] { showRecentFiles(); };
    hooks.changedMarked = [this] {
        if (m_view)
            setTitleBar();
    };
    hooks.editingAllowed = [this] { menuItemsEnable(); };
    hooks.heldFileChanged = [this] {
        if (m_status)
            setSelectionPanel(QStringLiteral("Planner changed by another user: open it again to edit it."));
    };
    hooks.plannerReloaded = [this] { reloadView(); };
    hooks.shareStatus = [this](const QString &text) {
        if (m_status)
            m_status->setShareStatus(text);
    };
    // The session decides when polling and autosave run; the window only owns the timers.
    hooks.sharePollRunning = [this](bool on) { on ? m_timUpdateable.start() : m_timUpdateable.stop(); };
    hooks.autoSaveRunning = [this](bool on) { on ? m_timAutoSave.start() : m_timAutoSave.stop(); };
    hooks.autoSaveModeChecked = [this](int mode) { m_menus.setAutoSaveMode(mode); };
    hooks.hideFloatingToolbars = [this] { hideFloatingToolbars(); };
    hooks.restoreFloatingToolbars = [this] { restoreFloatingToolbars(); };
    // No task-list title of its own: on this desktop the task list shows the
    // window's caption, and an application display name would be appended to it.
    return hooks;
}

// ---- Entry sequence ------------------------------------------------------

bool frmYearwall::Load(const QString &commandLine)
{
    // When start-up declines, nothing further is built or shown and the caller is told to end.
    if (!m_startUp.run(commandLine))
        return false;
    // Menus stay disabled while the view is built and are enabled again near the end.
    menuItemsDisable();
    rebuildView();
    closeLoading();
    if (m_toolbars)
        m_toolbars->BuildToolbars(m_planner, currentBackupButton(), clsINI(m_paths).IniQuickPrintOn());
    m_undo.ResetUndo();
    undoChanged();
    setTitleBar();
    UpdateStatusBar();
    SetAutoSave(m_session, -1);
    m_menus.mnuOptionsShowInits->setChecked(m_planner.showInits);
    showRecentFiles();
    // Clears every wait cursor stacked during start-up.
    setBusy(false);
    // Opens maximised. The normal geometry, which leaving the maximised state
    // gives back, keeps the frame and title bar on the screen; where no window
    // manager maximises, it nearly fills the screen.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // With an available area of 1920×1040, dx is 120 and dy is 65, so the normal geometry is
        // 1680×910 placed at (120,65).
        const int dx = available.width() / 16;
        const int dy = available.height() / 16;
        setGeometry(available.adjusted(dx, dy, -dx, -dy));
    }
    showMaximized();
    // Set before `menuItemsEnable` below, because `restoreFloatingToolbarPlaces` does nothing
    // until the window is loaded.
    m_loaded = true;
    m_startUp.finish();
    // An empty planner goes straight to the empty-file window; otherwise the first name becomes
    // current.
    if (m_planner.nameCount() == 0) {
        showEmptyFileWindow();
    } else {
        m_view->setCurrentName(0);
        UpdateStatusBar();
    }
    menuItemsEnable();
    m_view->picCapture->setFocus();
    return true;
}

namespace {
// The floating toolbars by their names in the settings file.
using Toolbar = MainToolbars::Toolbar;
// Planner first, then Edit; the strings are their keys in the settings file.
const std::pair<Toolbar, const char *> FloatingToolbars[] = {{Toolbar::Planner, "Planner"}, {Toolbar::Edit, "Edit"}};
} // namespace

// Applies the remembered places once per run. It returns early while there are no toolbars, the
// places were already applied, `Load` has not finished, the floating toolbars are hidden, or basic
// planner commands are off. Only then is the pending flag cleared, so a later call can still apply
// them.
void frmYearwall::restoreFloatingToolbarPlaces()
{
    if (!m_toolbars || !m_floatingPending || !m_loaded || m_toolbars->areFloatingHidden())
        return;
    if (!yw::MenuItemsEnable(m_state.updateable, m_planner.nameCount() > 0).basicPlanner)
        return;   // not while they cannot be shown: once editing with names begins
    m_floatingPending = false;
    const clsINI ini(m_paths);
    for (const auto &[toolbar, name] : FloatingToolbars) {
        const clsINI::FloatingToolbar place = ini.IniFloatingToolbar(QLatin1String(name));
        // With no remembered place, only the Planner toolbar is shown, as at a first start.
        const bool shown = place.known ? place.shown : toolbar == Toolbar::Planner;
        if (!shown || m_toolbars->isToolbarVisible(toolbar))
            continue;
        const Toolbar other = toolbar == Toolbar::Planner ? Toolbar::Edit : Toolbar::Planner;
        // A toolbar goes to its remembered point; when no point is known or placing it there
        // fails, it is placed by the other toolbar instead.
        if (!place.known || !m_toolbars->ShowFloatingToolbarAt(toolbar, QPoint(place.left, place.top)))
            m_toolbars->ShowFloatingToolbar(toolbar, other);
    }
}

// Skipped while places are still pending, so places that were never applied are not overwritten
// with default positions. Both toolbars are written as known, with their visibility and position.
void frmYearwall::saveFloatingToolbarPlaces()
{
    // Remembered only while they could be shown: a viewer, or a planner
    // without names, hides them without the user asking.
    if (!m_toolbars || !m_loaded || m_floatingPending
        || !yw::MenuItemsEnable(m_state.updateable, m_planner.nameCount() > 0).basicPlanner)
        return;
    clsINI ini(m_paths);
    for (const auto &[toolbar, name] : FloatingToolbars) {
        const QPoint at = m_toolbars->floatingPosition(toolbar);
        ini.setIniFloatingToolbar(QLatin1String(name), {true, m_toolbars->isToolbarVisible(toolbar), at.x(), at.y()});
    }
}

BackupButton frmYearwall::currentBackupButton() const
{
    // The removable-drive test is made only when quick backup is on.
    return BackupButtonFor(m_planner.quickBackupOn,
                           m_planner.quickBackupOn && IsRemovableDrive(m_planner.quickBackupFilePath));
}

// Rebuilds in a fixed order: the week calendar from today's date, then the chart, then the label
// and meeting captions in the menus. `SilentMessenger` answers OK to any message without showing
// it.
void frmYearwall::rebuildView(const std::function<void(int)> &progress, bool quiet)
{
    // An out-of-date planner is announced when opened, not at every re-read.
    class SilentMessenger final : public Messenger {
    public:
        int show(const MessageBoxText &) override { return AnswerOK; }
    } silent;
    BuildWeekCalendar(m_planner, m_state.calendar, m_clock.today(), quiet ? silent : m_messenger);
    m_view->rebuild(progress);
    m_menus.setLabelCaptions(m_planner);
    QStringList meetings;
    for (const Meeting &meeting : m_planner.meetings)
        meetings << meeting.description;
    m_menus.setMeetingCaptions(meetings);
    m_menus.mnuOptionsShowInits->setChecked(m_planner.showInits);
}

void frmYearwall::setBusy(bool busy)
{
    // The wait cursor is pushed at most once. Turning busy off pops every override cursor,
    // including any pushed elsewhere.
    if (busy && !QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!busy)
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}

int frmYearwall::showWelcome(bool *dontShowAgain)
{
    // Modal welcome window. `dontShowAgain` must be non-null, since it is written after `exec`
    // returns.
    frmWelcome welcome(true, this);
    CentreForm(&welcome);
    QObject::connect(&welcome, &frmWelcome::helpRequested, this, [this](int topic) { ShowHelp(topic); });
    new WindowHelp(&welcome, 15, m_state, [this](int topic) { ShowHelp(topic); });
    welcome.exec();
    QCoreApplication::processEvents();
    *dontShowAgain = welcome.dontShowAgain();
    return welcome.WelcomeChoice();
}

void frmYearwall::showFileDetails()
{
    FileCommands(*this).ShowNewFileWindow(QLatin1Char('F'));
}

void frmYearwall::showRestore()
{
    FileCommands(*this).ShowBackupWindow(QLatin1Char('L'));
}

void frmYearwall::showLoading(const QString &name1, const QString &name2)
{
    // The loading window deletes itself when closed; `repaint` draws it at once, before the long
    // load blocks the event loop.
    auto *load = new frmLoad;
    load->setAttribute(Qt::WA_DeleteOnClose);
    load->setTitles(name1, name2);
    CentreForm(load);
    load->show();
    load->repaint();
    m_loadWindow = load;
}

void frmYearwall::closeLoading()
{
    // Closing deletes the window, so the pointer is cleared and a second call does nothing.
    if (m_loadWindow)
        m_loadWindow->close();
    m_loadWindow = nullptr;
}

bool frmYearwall::askEmptyFile(int *choice, QString *source)
{
    // The browse callback returns an empty path when the chosen file fails the planner header
    // check.
    frmEmptyFile window(m_session.recentFiles.ListRecentPlanners(), [this] {
        const QString chosen = ShowFileDialog(m_context, OpenPlannerDialog);
        return CheckPlannerHeader(m_context, chosen, true) ? chosen : QString();
    }, true, this);
    QObject::connect(&window, &frmEmptyFile::helpRequested, this, [this](int topic) { ShowHelp(topic); });
    new WindowHelp(&window, 60, m_state, [this](int topic) { ShowHelp(topic); });
    if (window.exec() != QDialog::Accepted)
        return false;
    *choice = window.choice();
    *source = window.sourcePath();
    return true;
}

void frmYearwall::showEmptyFileWindow()
{
    int choice = frmEmptyFile::LeaveEmpty;
    QString source;
    const bool confirmed = askEmptyFile(&choice, &source);
    // The dialog mode is cleared whatever the answer, and is then set to "A" only for adding
    // names.
    m_state.dialogMode.clear();
    if (!confirmed)
        return;   // closed without OK: left empty
    if (choice == frmEmptyFile::AddSomeNow) {
        m_state.dialogMode = QStringLiteral("A");
        m_names->ShowNameLineDialog('A');
    } else if (choice == frmEmptyFile::CopyNames) {
        FileCommands(*this).CopyNamesFrom(source);
    }
}

void frmYearwall::showRecentFiles()
{
    // Fills ten slots, and a slot that is not visible is passed as an empty caption, which
    // `MainMenus` hides.
    const RecentFilesMenu menu = m_session.recentFiles.ShowRecentFilesOnMenu(m_paths);
    QList<QString> captions;
    for (int i = 0; i < 10; ++i)
        captions << (menu.visible[size_t(i)] ? menu.captions[size_t(i)] : QString());
    m_menus.showRecentFiles(captions);
}

// ---- Commands the menus, keys and tests run --------------------------------

void frmYearwall::FileOpen()
{
    FileCommands(*this).FileOpen();
}

bool frmYearwall::OpenPath(const QString &path, bool sample)
{
    return FileCommands(*this).OpenPath(path, sample);
}

void frmYearwall::FileSave()
{
    FileCommands(*this).FileSave();
}

void frmYearwall::FileSaveAs()
{
    FileCommands(*this).FileSaveAs();
}

void frmYearwall::FileRestore()
{
    FileCommands(*this).FileRestore();
}

void frmYearwall::ApplySymbol(int p)
{
    ChartCommands(*this).ApplySymbol(p);
}

void frmYearwall::RemoveBankHoliday()
{
    ChartCommands(*this).RemoveBankHoliday();
}

void frmYearwall::Move(int move)
{
    ChartCommands(*this).Move(move);
}

void frmYearwall::handleKey(int key, Qt::KeyboardModifiers modifiers, bool *consumed)
{
    // `consumed` may be null when the caller doesn't need to know whether the key was handled.
    const bool handled = ChartCommands(*this).HandleKey(key, modifiers);
    if (consumed)
        *consumed = handled;
}

void frmYearwall::ToggleShowInits()
{
    // Show-inits is stored in the planner, so the change goes through `SaveAfterChange`; show-days
    // below is kept in the settings file instead.
    m_planner.showInits = !m_planner.showInits;
    m_menus.mnuOptionsShowInits->setChecked(m_planner.showInits);
    m_view->applyShowInits();
    SaveAfterChange(m_session);
}

void frmYearwall::ToggleShowDays()
{
    m_view->setShowDays(!m_view->showDays());
    m_menus.mnuOptionsShowDays->setChecked(m_view->showDays());
    clsINI ini(m_paths);
    ini.setIniShowDays(m_view->showDays());
    // A settings-file write error is reported after the change has already been made in the view.
    if (ini.IniFileError())
        m_context.showMessage(1);
    m_view->picCapture->setFocus();
}

void frmYearwall::ShowHelp(int topic)
{
    // Marks help as used so that `closeEvent` closes the viewer.
    m_state.helpUsed = true;
    m_help.show(m_state.helpFilePath, topic);
}

void frmYearwall::sharePollTick()
{
    m_session.sharePoll.tick();
}

void frmYearwall::autoSaveTick()
{
    m_session.autoSave.tick();
}

// ---- The view after the planner changed as a whole -------------------------

void frmYearwall::refreshAfterLoad(const QString &mode, bool quickPrint, bool previousQuickBackupOn,
                                   const QString &previousQuickBackupPath)
{
    // Mode "O" is a planner opened and "R" is a restore. The window is made busy, the floating
    // toolbars are hidden, the menus disabled and the chart hidden while a progress window follows
    // the rebuild.
    setBusy(true);
    hideFloatingToolbars();
    menuItemsDisable();
    clearStatusBar();
    setWindowTitle(QStringLiteral("Yearwall"));
    m_view->setVisible(false);

    frmStatus status(this);
    status.setMode(mode);
    status.setTitles(m_planner.name1, m_planner.name2);
    status.show();
    status.repaint();
    // The progress lambda holds a reference to the local status window, which stays alive until
    // the rebuild returns.
    rebuildView([&status](int percent) { status.setProgress(percent); });
    m_undo.ResetUndo();
    undoChanged();
    setTitleBar();
    UpdateStatusBar();
    status.close();
    m_view->setVisible(true);

    if (m_toolbars) {
        // After an open, the backup button is replaced only when the old planner's button differs
        // from the new one's.
        if (mode == QLatin1String("O")) {
            // Quick print and quick backup buttons from the old state to the new.
            if (BackupButtonFor(previousQuickBackupOn, previousQuickBackupOn && IsRemovableDrive(previousQuickBackupPath))
                != currentBackupButton())
                m_toolbars->SetBackupButton(currentBackupButton());
            m_toolbars->SetQuickPrint(quickPrint);
        }
        m_toolbars->RebuildMeetingButtons(m_planner.meetings, m_undo.canUndo());
        m_toolbars->UpdateLabelCaptions(m_planner.colouredLabels);
    }
    restoreFloatingToolbars();
    menuItemsEnable();
    setBusy(false);
    // Important dates are shown only after an open with names. A planner with no names gets the
    // empty-file window, except after a restore.
    if (m_planner.nameCount() > 0) {
        if (mode == QLatin1String("O"))
            ShowImportantDates(m_context);
    } else if (mode != QLatin1String("R")) {
        showEmptyFileWindow();
    }
    m_view->picCapture->setFocus();
}

// The same rebuild as after a load, but without the progress window, toolbar hiding or menu
// changes.
void frmYearwall::rebuildAfterNewPlanner()
{
    m_view->setVisible(false);
    rebuildView();
    m_undo.ResetUndo();
    undoChanged();
    refreshToolbars();
    m_view->setVisible(true);
    setTitleBar();
    UpdateStatusBar();
    updateShareStatus();
}

void frmYearwall::refreshToolbars()
{
    if (!m_toolbars)
        return;
    m_toolbars->RebuildMeetingButtons(m_planner.meetings, m_undo.canUndo());
    m_toolbars->UpdateLabelCaptions(m_planner.colouredLabels);
    quickBackupChanged();
}

void frmYearwall::reloadView()
{
    // The same place in the planner, where it still exists.
    const int topRow = m_view->Grid->topRow();
    const int leftCol = m_view->Grid->leftCol();
    const GridSelection selection = m_view->selection();
    const int current = m_view->currentName();
    // Rebuilt quietly, so a re-read done by the share poll raises no calendar messages.
    rebuildView({}, true);
    if (m_toolbars) {
        m_toolbars->RebuildMeetingButtons(m_planner.meetings, m_undo.canUndo());
        m_toolbars->UpdateLabelCaptions(m_planner.colouredLabels);
    }
    m_undo.ResetUndo();
    undoChanged();
    if (m_planner.nameCount() > 0) {
        m_view->setCurrentName(std::min(current, m_planner.nameCount() - 1));
        // Each name takes two grid rows. With 3 names, `lastRow` is 5, so a saved top row of 8
        // becomes 5 and a current name of 4 becomes 2.
        const int lastRow = 2 * m_planner.nameCount() - 1;
        const int lastCol = m_planner.columnCount() - 1;
        // The selection is restored only while both its bottom and right edges still fall inside
        // the grid.
        if (selection.normalised().bottom <= lastRow && selection.normalised().right <= lastCol)
            m_view->setSelection(selection);
        m_view->Grid->setTopRow(std::min(topRow, lastRow));
        m_view->Grid->setLeftCol(std::min(leftCol, lastCol));
    }
    setTitleBar();
    UpdateStatusBar();
}

// ---- Menus, toolbars, status bar and title ---------------------------------

void frmYearwall::menuItemsEnable()
{
    // One command state, from whether the planner is updateable and has names, drives the menus
    // and the toolbars alike. Afterwards undo is refreshed and the floating places get their
    // chance.
    CommandState state = yw::MenuItemsEnable(m_state.updateable, m_planner.nameCount() > 0);
    m_menus.apply(state);
    if (m_toolbars)
        m_toolbars->applyCommandState(state);
    undoChanged();
    restoreFloatingToolbarPlaces();
}

void frmYearwall::undoChanged()
{
    m_menus.setUndoEnabled(m_undo.canUndo());
    if (m_toolbars)
        m_toolbars->setUndoEnabled(m_undo.canUndo());
}

void frmYearwall::labelsChanged()
{
    m_menus.setLabelCaptions(m_planner);
    if (m_toolbars)
        m_toolbars->UpdateLabelCaptions(m_planner.colouredLabels);
}

void frmYearwall::meetingsChanged()
{
    if (m_toolbars)
        m_toolbars->RebuildMeetingButtons(m_planner.meetings, m_undo.canUndo());
    QStringList descriptions;
    for (const Meeting &meeting : m_planner.meetings)
        descriptions << meeting.description;
    m_menus.setMeetingCaptions(descriptions);
}

void frmYearwall::quickBackupChanged()
{
    // The button is set only when it differs from what the planner now asks for.
    if (m_toolbars && m_toolbars->backupButton() != currentBackupButton())
        m_toolbars->SetBackupButton(currentBackupButton());
}

void frmYearwall::quickPrintChanged(bool on)
{
    if (m_toolbars)
        m_toolbars->SetQuickPrint(on);
}

void frmYearwall::updateShareStatus()
{
    m_status->setShareStatus(ReadOnlyStatus(m_session));
}

void frmYearwall::UpdateStatusBar()
{
    m_status->setText(MainStatusBar::Name, NamePanelText(m_planner, m_view->currentName()));
    const int week = m_view->leftWeek();
    // A left week beyond the calendar gives an empty date.
    const QString date = week < m_state.calendar.weekDates.size() ? m_state.calendar.weekDates.at(week) : QString();
    m_status->setText(MainStatusBar::Date, DatePanelText(week, m_view->GridTop->cols(), date));
    // In title mode 'Y' the title depends on the left week, so it is refreshed with the status bar
    // as the chart scrolls.
    if (m_planner.titleBarMode == QLatin1Char('Y'))
        setTitleBar();
    m_status->setText(MainStatusBar::Selection, QString());
    m_status->setText(MainStatusBar::Span, SelectionSpanText(m_planner, m_state.calendar, m_view->selection()));
}

QString frmYearwall::titleCaption()
{
    const int week = m_view->leftWeek();
    const QStringList &dates = m_state.calendar.weekDates;
    // An out-of-range week falls back to the first date, and an empty calendar gives an empty
    // date.
    const QString date = week >= 0 && week < dates.size() ? dates.at(week) : (dates.isEmpty() ? QString() : dates.first());
    return TitleBarCaption(m_planner.titleBarMode, m_planner, date, m_state.currentFilePath);
}

void frmYearwall::setTitleBar()
{
    // "*" first while there are unsaved changes, whatever the title mode.
    setWindowTitle((m_state.changed ? QStringLiteral("*") : QString()) + titleCaption());
}

void frmYearwall::hideFloatingToolbars()
{
    if (m_toolbars)
        m_toolbars->HideFloatingToolbars();
}

void frmYearwall::restoreFloatingToolbars()
{
    if (m_toolbars)
        m_toolbars->RestoreFloatingToolbars(m_planner.nameCount() > 0);
    restoreFloatingToolbarPlaces();   // the first names may have come while a window was open
}

// ---- Window events -------------------------------------------------------

void frmYearwall::closeEvent(QCloseEvent *event)
{
    // Saving, place saving and releasing happen only after `Load` finished; a start-up that
    // stopped half-way closes straight away.
    if (m_loaded) {
        // A save that was asked for and failed keeps the window and its edits.
        if (!FileCommands(*this).SaveBefore(QStringLiteral("Save before exit"))) {
            event->ignore();
            return;
        }
        // Places are saved while the toolbars still exist and show their final state.
        saveFloatingToolbarPlaces();
        ReleasePlannerFile(m_session);
    }
    if (m_state.helpUsed)
        m_help.close();
    event->accept();
}

void frmYearwall::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        // `m_wasMinimised` pairs one hide with one restore, however many state changes minimising
        // sends.
        if (isMinimized()) {
            if (m_wasMinimised)
                return;   // hidden once already: the hide and restore pairs nest
            m_wasMinimised = true;
            hideFloatingToolbars();
        } else if (m_wasMinimised) {
            m_wasMinimised = false;
            restoreFloatingToolbars();
        }
    }
}

void frmYearwall::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Returns the keyboard to the chart after a resize.
    if (m_view)
        m_view->picCapture->setFocus();
}

bool frmYearwall::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize && m_view)
        placeCentralView();
    return QMainWindow::eventFilter(watched, event);
}

} // namespace yw
