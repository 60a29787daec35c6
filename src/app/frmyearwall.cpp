/*
 * The main window: it owns the planner, program state, shared context and storage session, and
 * builds the menus, the status bar, the optional toolbars and the planner view. The messenger,
 * file chooser and clock can be given from outside, as tests do; otherwise Qt-backed ones are
 * created and owned here. Menu items, toolbar buttons and keys lead to methods here or to the
 * command objects: per-call FileCommands, and long-lived name, label and note, exchange and web
 * page commands. The session reaches back through StorageHooks for status text, timers and
 * reloads. Load runs the start-up sequence and then makes the window usable; closing asks to save
 * and releases the planner.
 */
#include "frmyearwall.h"

#include "bankholidays.h"
#include "calendar.h"
#include "clsini.h"
#include "commandrules.h"
#include "exchangecommands.h"
#include "webpagecommands.h"
#include "filedialog.h"
#include "filepaths.h"
#include "fileaccess.h"
#include "filecommands.h"
#include "frmemptyfile.h"
#include "frmload.h"
#include "frmopenfile.h"
#include "frmstatus.h"
#include "frmwelcome.h"
#include "frmabout.h"
#include "gridcontrol.h"
#include "keycommands.h"
#include "labelnotecommands.h"
#include "maintoolbars.h"
#include "opening.h"
#include "placement.h"
#include "plannercopy.h"
#include "plannerview.h"
#include "saving.h"
#include "sharing.h"
#include "windowhelp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

namespace yw {

void StatusPanel::mousePressEvent(QMouseEvent *event)
{
    // The base handler runs first; the name and date panels use clicked to move the grid.
    QLabel::mousePressEvent(event);
    emit clicked();
}

void CentreForm(QWidget *window)
{
    // adjustSize comes first, so the centring uses the window's laid-out size. For example, a
    // 400×300 window on an area centred at (960,520) moves to (761,371). With no primary screen
    // the window is left where it is.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        window->adjustSize();
        window->move(screen->availableGeometry().center() - window->rect().center());
    }
}

namespace {
template <typename T, typename Base>
std::unique_ptr<Base> ownUnless(Base *given)
{
    // Returns an owned T only when nothing was given. The caller then takes a reference to
    // whichever object exists.
    return given ? nullptr : std::unique_ptr<Base>(new T);
}
} // namespace

// The context holds references to the planner, state, messenger, clock, chooser and paths, and the
// session and start-up objects are built from it. The panels are created later, in the body, so
// the hooks from makeHooks test the panel pointers before using them.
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
    // Whichever messenger or chooser turns out to be Qt-backed, given or owned, is parented to
    // this window.
    if (auto *qm = dynamic_cast<QtMessenger *>(&m_messenger))
        qm->setParent(this);
    if (auto *qc = dynamic_cast<QtFileChooser *>(&m_chooser))
        qc->setParent(this);

    m_state.helpFilePath = m_paths.helpFile();
    // 40 is the main window's help topic. Modal commands swap it out while they run and put it
    // back afterwards.
    m_state.helpContextId = 40;
    m_state.helpUsed = false;
    m_state.ClearSuppressStack();
    // Back in the main window, its own topic again (its F1 is a key command).
    new WindowHelp(this, 40, m_state, {}, WindowHelp::ContextOnly);

    m_menus.build(menuBar());
    connectMenus();

    // The client area: the docked toolbar across its top, the wall chart below.
    m_client = new QWidget(this);
    // The client widget is filtered so its resizes can re-place the view under the docked toolbar.
    m_client->installEventFilter(this);
    setCentralWidget(m_client);
    m_view = new PlannerView(m_planner, m_state, m_pictures, m_client);
    connect(m_view, &PlannerView::viewChanged, this, &frmYearwall::UpdateStatusBar);
    connect(m_view, &PlannerView::selectionReport, this, [this](const QString &text) { m_panels[2]->setText(text); });
    connect(m_view->picCapture, &CaptureBox::keyPressed, this, &frmYearwall::handleKey);
    // The hooks give the name commands the window's menus, status bar, undo reset, save, toolbar
    // hiding, busy pointer and help without a reference to the window.
    m_names = std::make_unique<NameCommands>(m_context, *m_view, this, NameCommandHooks{
        [this] { MenuItemsEnable(); }, [this] { UpdateStatusBar(); },
        [this] { m_undo.ResetUndo(); updateUndoState(); }, [this] { SaveAfterChange(m_session); },
        [this] { HideFloatingToolbars(); }, [this] { RestoreFloatingToolbars(); },
        [this](bool busy) { setBusy(busy); }, [this](int topic) { ShowHelp(topic); }});
    connect(m_view, &PlannerView::nameDoubleClicked, this, [this] {
        // Double-clicking a name opens the change dialog only when the planner is editable and has
        // names.
        if (m_state.updateable && m_planner.nameCount() > 0)
            m_names->ShowNameLineDialog('C');
    });

    statusBar()->setToolTip(QStringLiteral("Shows information about selected grid items"));
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new StatusPanel(this);
        m_panels[i]->setFrameShape(QFrame::StyledPanel);
        m_panels[i]->setTextFormat(Qt::PlainText);   // names and groups as typed
        // The selection panel is given stretch 2 and the others stretch 1, so it gets twice the
        // spare width of each.
        statusBar()->addWidget(m_panels[i], i == 2 ? 2 : 1);
    }
    m_panels[0]->setObjectName(QStringLiteral("Name"));
    m_panels[1]->setObjectName(QStringLiteral("Date"));
    m_panels[2]->setObjectName(QStringLiteral("Selection/Note"));
    // Who holds the planner while this program only views it.
    m_readOnlyPanel = new QLabel(this);
    m_readOnlyPanel->setObjectName(QStringLiteral("ReadOnly"));
    m_readOnlyPanel->setVisible(false);
    statusBar()->addPermanentWidget(m_readOnlyPanel);
    // Clicking the name panel jumps to the top name; clicking the date panel jumps to the current
    // date.
    connect(m_panels[0], &StatusPanel::clicked, this, [this] { Move(int(yw::Move::TopName)); });
    connect(m_panels[1], &StatusPanel::clicked, this, [this] { Move(int(yw::Move::CurrentDate)); });

    // Only the intervals are set here. The session starts and stops both timers through the
    // sharePollRunning and autoSaveRunning hooks.
    m_timAutoSave.setInterval(AutoSaveTimer::IntervalMs);
    m_timUpdateable.setInterval(SharePoll::IntervalMs);
    connect(&m_timAutoSave, &QTimer::timeout, this, &frmYearwall::autoSaveTick);
    connect(&m_timUpdateable, &QTimer::timeout, this, &frmYearwall::sharePollTick);
    // The toolbars are created before the label and note commands, which are handed m_toolbars
    // even when it ended up null.
    createToolbars();

    m_labelNotes = new LabelNoteCommands({m_context, m_session, m_pictures, *m_view, m_menus, m_toolbars, m_undo,
                                          [this] { HideFloatingToolbars(); }, [this] { RestoreFloatingToolbars(); },
                                          [this](int topic) { ShowHelp(topic); }, this},
                                         this);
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

StorageHooks frmYearwall::makeHooks()
{
    StorageHooks hooks;
    // The repaint shows the save status at once, before control returns to the event loop.
    hooks.saveStatus = [this](const QString &text) {
        if (m_panels[2]) {
            m_panels[2]->setText(text);
            m_panels[2]->repaint();
        }
    };
    hooks.recentFilesChanged = [this] { showRecentFiles(); };
    hooks.editingAllowed = [this] { MenuItemsEnable(); };
    hooks.heldFileChanged = [this] {
        if (m_panels[2])
            m_panels[2]->setText(QStringLiteral("Planner changed by another user: open it again to edit it."));
    };
    hooks.plannerReloaded = [this] { reloadView(); };
    // The read-only panel is visible only while its text is not empty.
    hooks.shareStatus = [this](const QString &text) {
        if (!m_readOnlyPanel)
            return;
        m_readOnlyPanel->setText(text);
        m_readOnlyPanel->setVisible(!text.isEmpty());
    };
    hooks.sharePollRunning = [this](bool on) { on ? m_timUpdateable.start() : m_timUpdateable.stop(); };
    hooks.autoSaveRunning = [this](bool on) { on ? m_timAutoSave.start() : m_timAutoSave.stop(); };
    hooks.autoSaveModeChecked = [this](int mode) { m_menus.setAutoSaveMode(mode); };
    hooks.hideFloatingToolbars = [this] { HideFloatingToolbars(); };
    hooks.restoreFloatingToolbars = [this] { RestoreFloatingToolbars(); };
    // No task-list title of its own: on this desktop the task list shows the
    // window's caption, and an application display name would be appended to it.
    return hooks;
}

void frmYearwall::createToolbars()
{
    m_toolbars = new MainToolbars(m_client, m_pictures, this);
    QString error;
    // On failure the toolbar object is deleted and the pointer nulled. Every later use tests
    // m_toolbars.
    if (!m_toolbars->create(&error)) {
        // The planner still works from its menus and keys without the component.
        qWarning("Yearwall: toolbars unavailable: %s", qPrintable(error));
        delete m_toolbars;
        m_toolbars = nullptr;
        return;
    }
    m_toolbars->setGridWidget(m_view->Grid);
    connect(m_toolbars, &MainToolbars::dockedHeightChanged, this, [this] { placeCentralView(); });
    connect(m_toolbars, &MainToolbars::basicClicked, this, &frmYearwall::basicClick);
    // Planner buttons count from 1, symbols from 0.
    connect(m_toolbars, &MainToolbars::plannerClicked, this, [this](int n) { ApplySymbol(n - 1); });
    connect(m_toolbars, &MainToolbars::editClicked, this, [this](int n) {
        switch (n) {
        case 1: m_names->ShowNameLineDialog('A'); break;
        case 2: m_names->DeleteNameLine(); break;
        case 3: m_names->ShowNameLineDialog('C'); break;
        case 4: m_names->MoveNameLine(); break;
        default: break;
        }
    });
    connect(m_toolbars, &MainToolbars::keyDown, this, [this](int keyCode, int shift) {
        const auto [key, modifiers] = QtKeyOfKeyCode(keyCode, shift);
        // The consumed flag is not asked for, so a key from the toolbar is handled whatever its
        // passOn setting.
        handleKey(key, modifiers, nullptr);
    });
}

void frmYearwall::placeCentralView()
{
    // The view sits under the docked toolbar's height, and its height never goes below 0. A
    // 800-pixel client with a 40-pixel toolbar gives a view at y 40 that is 760 high.
    const int top = m_toolbars ? m_toolbars->dockedHeight() : 0;
    m_view->setGeometry(0, top, m_client->width(), qMax(0, m_client->height() - top));
}

void frmYearwall::basicClick(int index)
{
    switch (index) {
    case 1:
        // Pending events are processed before the close starts.
        QCoreApplication::processEvents();
        close();
        break;
    case 2: FileCommands(*this).NewPlanner(); break;
    case 3: FileOpen(); break;
    case 4: FileSave(); break;
    // Indices 5, 6 and 7 all run the quick backup.
    case 5: case 6: case 7: QuickBackup(); break;
    case 8: m_printCommands.QuickPrintOK(); break;
    case 9: m_printCommands.FilePrint(); break;
    case 10: Move(int(yw::Move::StartDate)); break;
    case 11: Move(int(yw::Move::TopName)); break;
    case 12: Move(int(yw::Move::HomePosition)); break;
    case 13: Move(int(yw::Move::LastName)); break;
    case 14: Move(int(yw::Move::EndDate)); break;
    case 15:
        // Only the toolbar emits basicClicked, so m_toolbars exists here. The planner toolbar
        // floats only when it is not already visible; the edit toolbar is passed alongside it.
        if (!m_toolbars->isToolbarVisible(MainToolbars::Toolbar::Planner))
            m_toolbars->ShowFloatingToolbar(MainToolbars::Toolbar::Planner, MainToolbars::Toolbar::Edit);
        break;
    case 16:
        if (!m_toolbars->isToolbarVisible(MainToolbars::Toolbar::Edit))
            m_toolbars->ShowFloatingToolbar(MainToolbars::Toolbar::Edit, MainToolbars::Toolbar::Planner);
        break;
    default:
        break;
    }
}

std::pair<int, Qt::KeyboardModifiers> QtKeyOfKeyCode(int keyCode, int shift)
{
    // The toolbar reports keys by their classic virtual-key numbers.
    static const std::pair<int, int> keys[] = {
        {33, Qt::Key_PageUp}, {34, Qt::Key_PageDown}, {35, Qt::Key_End}, {36, Qt::Key_Home},
        {37, Qt::Key_Left}, {38, Qt::Key_Up}, {39, Qt::Key_Right}, {40, Qt::Key_Down},
        {46, Qt::Key_Delete}, {112, Qt::Key_F1}, {119, Qt::Key_F8}, {121, Qt::Key_F10}};
    int key = 0;
    for (const auto &[code, qtKey] : keys)
        if (code == keyCode)
            key = qtKey;
    // Key codes 0x30 to 0x5A are passed through unchanged, since Qt's key values for those
    // characters equal their codes. A code found nowhere gives key 0.
    if (key == 0 && keyCode >= 0x30 && keyCode <= 0x5A)
        key = keyCode;   // digits and letters share their codes
    // The shift argument is a bit mask: 1 for Shift, 2 for Control, 4 for Alt. For example, code
    // 39 with mask 3 gives Key_Right with Shift and Control.
    Qt::KeyboardModifiers modifiers;
    if (shift & 1)
        modifiers |= Qt::ShiftModifier;
    if (shift & 2)
        modifiers |= Qt::ControlModifier;
    if (shift & 4)
        modifiers |= Qt::AltModifier;
    return {key, modifiers};
}

void frmYearwall::connectMenus()
{
    MainMenus &m = m_menus;
    connect(m.mnuFileNew, &QAction::triggered, this, [this] { FileCommands(*this).NewPlanner(); });
    connect(m.mnuFileOpen, &QAction::triggered, this, &frmYearwall::FileOpen);
    connect(m.mnuFileBackup, &QAction::triggered, this, [this] { FileCommands(*this).FileBackupCommand(); });
    connect(m.mnuOptionsDateRange, &QAction::triggered, this, [this] { FileCommands(*this).DateRange(); });
    connect(m.mnuOptionsFile, &QAction::triggered, this, [this] { FileCommands(*this).FileDetails(); });
    connect(m.mnuFileSave, &QAction::triggered, this, &frmYearwall::FileSave);
    connect(m.mnuFileSaveAs, &QAction::triggered, this, &frmYearwall::FileSaveAs);
    connect(m.mnuFileRestore, &QAction::triggered, this, &frmYearwall::FileRestore);
    connect(m.mnuFilePrint, &QAction::triggered, this, [this] { m_printCommands.FilePrint(); });
    connect(m.mnuFilePrintNotes, &QAction::triggered, this, [this] { m_printCommands.FilePrintNotes(); });
    connect(m.mnuFileExit, &QAction::triggered, this, &QWidget::close);
    for (QAction *item : m.mnuRecentFile)
        connect(item, &QAction::triggered, this, [this, item] { OpenPath(item->data().toString(), false); });

    connect(m.mnuFileReadNotes, &QAction::triggered, this, [this] { m_labelNotes->ReadNotes(); });
    connect(m.mnuEditColouredLabels, &QAction::triggered, this, [this] { m_labelNotes->ColouredLabels(); });
    connect(m.mnuEditMeetings, &QAction::triggered, this, [this] { m_labelNotes->Meetings(); });
    connect(m.mnuEditAddName, &QAction::triggered, this, [this] { m_names->ShowNameLineDialog('A'); });
    connect(m.mnuEditDeleteName, &QAction::triggered, this, [this] { m_names->DeleteNameLine(); });
    connect(m.mnuEditChangeName, &QAction::triggered, this, [this] { m_names->ShowNameLineDialog('C'); });
    connect(m.mnuEditMoveName, &QAction::triggered, this, [this] { m_names->MoveNameLine(); });
    connect(m.mnuEditBankHoliday, &QAction::triggered, this, &frmYearwall::RemoveBankHoliday);
    // The exchange commands are created here, before their menu items are wired and before the web
    // page commands that need them. Their callback repaints whole columns, rows 0 to 2 × names −
    // 1; with 3 names that is rows 0 to 5.
    m_exchange = std::make_unique<ExchangeCommands>(this, m_session, [this](const QList<int> &columns) {
        for (int column : columns)
            m_view->repaintCells(CellRect::spanning(0, column, 2 * m_planner.nameCount() - 1, column));
    });
    connect(m.mnuFileExportCsv, &QAction::triggered, this, [this] { m_exchange->ExportCsv(); });
    connect(m.mnuFileExportICalendar, &QAction::triggered, this, [this] { m_exchange->ExportICalendar(); });
    connect(m.mnuEditImportBankHolidays, &QAction::triggered, this, [this] { m_exchange->ImportBankHolidays(); });
    connect(m.mnuOptionsLeaveTotals, &QAction::triggered, this, [this] { m_exchange->ShowLeaveTotals(); });
    m_exchange->showHelp = [this](int topic) { ShowHelp(topic); };
    m_webPage = std::make_unique<WebPageCommands>(this, m_session, *m_exchange);
    connect(m.mnuFilePublishWebPage, &QAction::triggered, this, [this] { m_webPage->PublishWebPage(); });

    const std::pair<QAction *, yw::Move> moves[] = {
        {m.mnuMoveHomePosition, yw::Move::HomePosition}, {m.mnuMoveStartDate, yw::Move::StartDate},
        {m.mnuMoveEndDate, yw::Move::EndDate}, {m.mnuMoveCurrentDate, yw::Move::CurrentDate},
        {m.mnuMoveMonthForwards, yw::Move::MonthForwards}, {m.mnuMoveMonthBackwards, yw::Move::MonthBackwards},
        {m.mnuMoveTopName, yw::Move::TopName}, {m.mnuMoveLastName, yw::Move::LastName}};
    for (const auto &[action, move] : moves)
        connect(action, &QAction::triggered, this, [this, move = move] { Move(int(move)); });

    for (int i = 0; i < 7; ++i)
        connect(m.mnuSymbol[i], &QAction::triggered, this, [this, i] { ApplySymbol(Placement::fromSymbolMenu(i)); });
    for (int i = 0; i < 5; ++i)
        connect(m.mnuSymbolLeave[i], &QAction::triggered, this, [this, i] { ApplySymbol(Placement::fromLeaveMenu(i)); });
    for (int i = 0; i < 4; ++i)
        connect(m.mnuSymbolProject[i], &QAction::triggered, this, [this, i] { ApplySymbol(Placement::fromProjectMenu(i)); });
    for (int i = 0; i < 10; ++i) {
        connect(m.mnuSymbolsLabel[i], &QAction::triggered, this, [this, i] { ApplySymbol(Placement::fromLabelMenu(i)); });
        connect(m.mnuSymbolsMeeting[i], &QAction::triggered, this, [this, i] { ApplySymbol(Placement::fromMeetingMenu(i)); });
    }
    connect(m.mnuSymbolDelete, &QAction::triggered, this,
            [this] { ApplySymbol(Placement::clear(int(m_planner.meetings.size()))); });
    connect(m.mnuSymbolUndo, &QAction::triggered, this,
            [this] { ApplySymbol(Placement::undo(int(m_planner.meetings.size()))); });

    for (int i = 0; i < 5; ++i)
        connect(m.mnuAutoSave[i], &QAction::triggered, this, [this, i] { SetAutoSave(m_session, i); });
    connect(m.mnuOptionsShowInits, &QAction::triggered, this, &frmYearwall::ToggleShowInits);

    connect(m.mnuHelpContents, &QAction::triggered, this, [this] { ShowHelp(0); });
    connect(m.mnuHelpThisScreen, &QAction::triggered, this, [this] { ShowHelp(40); });
    connect(m.mnuHelpGettingStarted, &QAction::triggered, this, [this] { ShowHelp(20); });
    connect(m.mnuHelpHowToUse, &QAction::triggered, this, [this] { ShowHelp(30); });
    connect(m.mnuHelpHowDoI, &QAction::triggered, this, [this] { ShowHelp(160); });
    // The sample file is prepared first, then opened with the sample flag so it is redated after
    // loading.
    connect(m.mnuHelpSample, &QAction::triggered, this, [this] { OpenPath(PrepareSampleFile(m_paths), true); });
    connect(m.mnuHelpAbout, &QAction::triggered, this, [this] {
        HideFloatingToolbars();
        frmAbout about(this);
        about.exec();
        RestoreFloatingToolbars();
    });
}

// ---- Entry sequence ------------------------------------------------------

bool frmYearwall::Load(const QString &commandLine)
{
    // A start-up run that stops returns false before the window is shown. Otherwise the view is
    // rebuilt with the menus disabled, the loading window closes and the toolbars are built from
    // the loaded planner.
    if (!m_startUp.run(commandLine))
        return false;
    MenuItemsDisable();
    rebuildView();
    closeLoading();
    if (m_toolbars)
        m_toolbars->BuildToolbars(m_planner, currentBackupButton(), clsINI(m_paths).IniQuickPrintOn());
    m_undo.ResetUndo();
    updateUndoState();
    SetTitleBar();
    UpdateStatusBar();
    SetAutoSave(m_session, -1);
    m_menus.mnuOptionsShowInits->setChecked(m_planner.showInits);
    showRecentFiles();
    setBusy(false);
    // Opens maximised. The normal geometry, which leaving the maximised state
    // gives back, keeps the frame and title bar on the screen; where no window
    // manager maximises, it nearly fills the screen.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // For example, a 1920×1040 area gives dx 120 and dy 65, so the normal geometry is
        // 1680×910, inset on every side.
        const int dx = available.width() / 16;
        const int dy = available.height() / 16;
        setGeometry(available.adjusted(dx, dy, -dx, -dy));
    }
    showMaximized();
    // m_loaded is set before the start-up finishes. From then on, closing the window asks to save
    // and releases the planner.
    m_loaded = true;
    m_startUp.finish();
    // A planner with no names goes straight to the empty-file window; otherwise the first name is
    // made current.
    if (m_planner.nameCount() == 0) {
        showEmptyFileWindow();
    } else {
        m_view->setCurrentName(0);
        UpdateStatusBar();
    }
    MenuItemsEnable();
    m_view->picCapture->setFocus();
    return true;
}

BackupButton frmYearwall::currentBackupButton() const
{
    // The removable-drive check is made only while quick backup is on.
    return BackupButtonFor(m_planner.quickBackupOn,
                           m_planner.quickBackupOn && IsRemovableDrive(m_planner.quickBackupFilePath));
}

void frmYearwall::rebuildView(const std::function<void(int)> &progress)
{
    // The week calendar is rebuilt before the view, whose rebuild gets the progress callback, and
    // before the label, meeting and show-initials menu captions.
    BuildWeekCalendar(m_context);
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
    // Busy pushes a wait cursor only when none is set. Not busy unwinds every override cursor on
    // the stack, whoever pushed it.
    if (busy && !QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!busy)
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}

int frmYearwall::showWelcome(bool *dontShowAgain)
{
    // The caller must pass a valid flag pointer; it receives the "don't show again" box, and the
    // welcome choice is returned.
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
    // The loading window has no parent and deletes itself when closed. It is painted at once so it
    // shows before the long load that follows.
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
    // Closing it leads to its deletion, so the pointer is dropped right after.
    if (m_loadWindow)
        m_loadWindow->close();
    m_loadWindow = nullptr;
}

bool frmYearwall::askEmptyFile(int *choice, QString *source)
{
    // Browsing gives a path only when its planner header checks out, and an empty string
    // otherwise. The outputs are written only when the window is accepted.
    frmEmptyFile window(recentListItems(), [this] {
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
    // dialogMode is cleared whether or not the window was confirmed.
    m_state.dialogMode.clear();
    if (!confirmed)
        return;   // closed without OK: left empty
    // "Add some now" opens the add-name dialog in dialogMode "A".
    if (choice == frmEmptyFile::AddSomeNow) {
        m_state.dialogMode = QStringLiteral("A");
        m_names->ShowNameLineDialog('A');
        return;
    }
    if (choice != frmEmptyFile::CopyNames || source.isEmpty())
        return;
    // Copying needs a source path, a successful read and at least one name; otherwise the planner
    // stays empty.
    if (!ReadNamesFromPlanner(m_context, source) || m_planner.nameCount() == 0)
        return;
    m_view->BlankGridDataRows();
    // The left week is taken before the rebuild, and the move goes to column 5 × week; week 3
    // gives column 15.
    const int week = m_view->leftWeek();
    m_view->rebuild();
    m_view->applyMove(MoveTarget{std::nullopt, 0, 5 * week});
    UpdateStatusBar();
    SaveAfterChange(m_session);
    MenuItemsEnable();
}

QList<RecentPlannerItem> frmYearwall::recentListItems() const
{
    return m_session.recentFiles.ListRecentPlanners();
}

void frmYearwall::showRecentFiles()
{
    const RecentFilesMenu menu = m_session.recentFiles.ShowRecentFilesOnMenu(m_paths);
    QList<QString> captions;
    // All ten menu slots are filled; a hidden slot gets an empty caption.
    for (int i = 0; i < 10; ++i)
        captions << (menu.visible[size_t(i)] ? menu.captions[size_t(i)] : QString());
    m_menus.showRecentFiles(captions);
}

// ---- Opening and saving --------------------------------------------------

bool frmYearwall::SaveBefore(const QString &title)
{
    // The toolbars are hidden around the save question, and the title is redone because a save can
    // change the file path. false means the caller must stop.
    HideFloatingToolbars();
    const bool goOn = yw::SaveBefore(m_session, title);
    RestoreFloatingToolbars();
    SetTitleBar();
    return goOn;
}

void frmYearwall::FileOpen()
{
    if (!SaveBefore(QStringLiteral("Save before opening another planner")))
        return;
    HideFloatingToolbars();
    // The grid is disabled while the open window is up and enabled again however it closes.
    m_view->Grid->setEnabled(false);
    frmOpenFile window(recentListItems(), [this] {
        const QString chosen = ShowFileDialog(m_context, OpenPlannerDialog);
        return CheckPlannerHeader(m_context, chosen, true) ? chosen : QString();
    }, [this](const QString &path) {
        // The meeting count, quick-print flag and quick-backup setting are taken before
        // OpenPlannerFile replaces the planner, so RefreshAfterLoad can compare old and new.
        const int meetings = int(m_planner.meetings.size());
        const bool quickPrint = clsINI(m_paths).IniQuickPrintOn();
        const bool backupOn = m_planner.quickBackupOn;
        const QString backupPath = m_planner.quickBackupFilePath;
        // Any non-zero result from OpenPlannerFile counts as a failure, and the current path stays
        // unchanged.
        if (OpenPlannerFile(m_session, path, true) != 0)
            return false;
        m_state.currentFilePath = path;
        QCoreApplication::processEvents();
        RefreshAfterLoad(QStringLiteral("O"), meetings, quickPrint, backupOn, backupPath);
        return true;
    }, this);
    QObject::connect(&window, &frmOpenFile::helpRequested, this, [this](int topic) { ShowHelp(topic); });
    new WindowHelp(&window, 110, m_state, [this](int topic) { ShowHelp(topic); });
    window.exec();
    RestoreFloatingToolbars();
    m_view->Grid->setEnabled(true);
}

bool frmYearwall::OpenPath(const QString &path, bool sample)
{
    if (!SaveBefore(QStringLiteral("Save before opening another planner")))
        return false;
    HideFloatingToolbars();
    bool opened = false;
    // An empty path or the temporary file opens nothing and returns false.
    if (path.trimmed().isEmpty() || IsTempFile(m_paths, path)) {
        // A new planner needs the file details window, not part of this program yet.
    } else {
        const int meetings = int(m_planner.meetings.size());
        const bool quickPrint = clsINI(m_paths).IniQuickPrintOn();
        const bool backupOn = m_planner.quickBackupOn;
        const QString backupPath = m_planner.quickBackupFilePath;
        opened = OpenPlannerFile(m_session, path, true) == 0;
        // For the sample, the open counts only when the redating also succeeds.
        if (opened && sample)
            opened = RedateSamplePlanner(m_session, path);
        if (opened) {
            m_state.currentFilePath = path;
            RefreshAfterLoad(QStringLiteral("O"), meetings, quickPrint, backupOn, backupPath);
        }
    }
    RestoreFloatingToolbars();
    return opened;
}

void frmYearwall::RefreshAfterLoad(const QString &mode, int previousMeetingCount, bool quickPrint,
                                   bool previousQuickBackupOn, const QString &previousQuickBackupPath)
{
    Q_UNUSED(previousMeetingCount);   // the toolbar rebuilds its meeting buttons from the planner
    setBusy(true);
    HideFloatingToolbars();
    MenuItemsDisable();
    ClearStatusBar();
    setWindowTitle(QStringLiteral("Yearwall"));
    // The view stays hidden while the status window shows the rebuild's progress, and the title is
    // reset until SetTitleBar fills it in again.
    m_view->setVisible(false);

    frmStatus status(this);
    status.setMode(mode);
    status.setTitles(m_planner.name1, m_planner.name2);
    status.show();
    status.repaint();
    rebuildView([&status](int percent) { status.setProgress(percent); });
    m_undo.ResetUndo();
    updateUndoState();
    SetTitleBar();
    UpdateStatusBar();
    status.close();
    m_view->setVisible(true);

    if (m_toolbars) {
        // Only after an open (mode "O") are the quick backup and quick print buttons brought over
        // from the old state. The meeting buttons and label captions are rebuilt in every mode.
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
    RestoreFloatingToolbars();
    MenuItemsEnable();
    setBusy(false);
    // An opened planner with names shows its important dates. A planner with no names gets the
    // empty-file window, except after a restore, where the restore shows it itself.
    if (m_planner.nameCount() > 0) {
        if (mode == QLatin1String("O"))
            ShowImportantDates(m_context);
    } else if (mode != QLatin1String("R")) {
        showEmptyFileWindow();
    }
    m_view->picCapture->setFocus();
}

void frmYearwall::FileSave()
{
    HideFloatingToolbars();
    yw::FileSave(m_session);
    RestoreFloatingToolbars();
    SetTitleBar();
}

void frmYearwall::FileSaveAs()
{
    HideFloatingToolbars();
    yw::FileSaveAs(m_session);
    RestoreFloatingToolbars();
    SetTitleBar();
}

void frmYearwall::FileRestore()
{
    FileCommands(*this).FileRestore();
}

void frmYearwall::QuickBackup()
{
    FileCommands(*this).RunQuickBackup();
}

void frmYearwall::RebuildAfterNewPlanner()
{
    // Like RefreshAfterLoad but with no status window. It ends by sending the read-only status
    // again, as the new planner may be held differently.
    m_view->setVisible(false);
    rebuildView();
    m_undo.ResetUndo();
    updateUndoState();
    if (m_toolbars) {
        m_toolbars->RebuildMeetingButtons(m_planner.meetings, m_undo.canUndo());
        m_toolbars->UpdateLabelCaptions(m_planner.colouredLabels);
        if (m_toolbars->backupButton() != currentBackupButton())
            m_toolbars->SetBackupButton(currentBackupButton());
    }
    m_view->setVisible(true);
    SetTitleBar();
    UpdateStatusBar();
    Notify(m_session.hooks.shareStatus, ReadOnlyStatus(m_session));
}

void frmYearwall::setSelectionPanel(const QString &text)
{
    m_panels[2]->setText(text);
}

void frmYearwall::ToggleHold()
{
    // The temporary file is never held or released.
    if (IsTempFile(m_paths, m_state.currentFilePath))
        return;
    if (m_state.updateable) {
        // The holder lets the planner go and becomes a viewer, saving first.
        if (!SaveBefore(QStringLiteral("Save before releasing the planner")))
            return;
        // A refused save keeps the hold. Otherwise the hold is released, the program becomes a
        // viewer and the share poll starts.
        ReleasePlannerFile(m_session);
        m_state.updateable = false;
        m_session.sharePoll.start();
        m_panels[2]->setText(QStringLiteral("Planner released: other programs may now edit it."));
    } else {
        // A viewer clears another program's hold only when the user knows
        // whose work may be lost.
        const PlannerHolder holder = HolderOf(m_state.currentFilePath, &m_session.hold);
        // The holder's description gets the time the hold began, in local time, when it is known.
        // Catalogue message 102 must be answered Yes before the hold is cleared.
        if (holder.held) {
            QString who = holder.describe();
            if (holder.owner && holder.owner->since.isValid())
                who += QStringLiteral(" since ")
                       + holder.owner->since.toLocalTime().toString(QStringLiteral("d MMMM yyyy hh:mm"));
            HideFloatingToolbars();
            const int answer = m_context.showMessage(102, who);
            RestoreFloatingToolbars();
            if (answer != AnswerYes)
                return;
            ClearHold(m_state.currentFilePath);
        }
        // The share poll ticks at once, without waiting for its timer.
        m_session.sharePoll.tick();
    }
    Notify(m_session.hooks.shareStatus, ReadOnlyStatus(m_session));
    MenuItemsEnable();
}

void frmYearwall::KeepReadOnly()
{
    // The planner stays marked in use, but by nobody: this program only views it.
    if (m_session.hold.holds(m_state.currentFilePath))
        m_session.hold.abandon();
    SetReadOnly(m_state.currentFilePath);
    m_state.updateable = false;
    Notify(m_session.hooks.shareStatus, ReadOnlyStatus(m_session));
    MenuItemsEnable();
}

void frmYearwall::reloadView()
{
    // The same place in the planner, where it still exists.
    const int topRow = m_view->Grid->topRow();
    const int leftCol = m_view->Grid->leftCol();
    const GridSelection selection = m_view->selection();
    const int current = m_view->currentName();
    rebuildView();
    if (m_toolbars) {
        m_toolbars->RebuildMeetingButtons(m_planner.meetings, m_undo.canUndo());
        m_toolbars->UpdateLabelCaptions(m_planner.colouredLabels);
    }
    m_undo.ResetUndo();
    updateUndoState();
    if (m_planner.nameCount() > 0) {
        m_view->setCurrentName(std::min(current, m_planner.nameCount() - 1));
        const int lastRow = 2 * m_planner.nameCount() - 1;
        const int lastCol = m_planner.columnCount() - 1;
        if (selection.normalised().bottom <= lastRow && selection.normalised().right <= lastCol)
            m_view->setSelection(selection);
        m_view->Grid->setTopRow(std::min(topRow, lastRow));
        m_view->Grid->setLeftCol(std::min(leftCol, lastCol));
    }
    SetTitleBar();
    UpdateStatusBar();
}

void frmYearwall::sharePollTick()
{
    m_session.sharePoll.tick();
}

void frmYearwall::autoSaveTick()
{
    m_session.autoSave.tick();
}

// ---- Editing and moving --------------------------------------------------

void frmYearwall::ApplySymbol(int p)
{
    // Nothing happens with no names or while the planner is only viewed.
    if (m_planner.nameCount() == 0 || !m_state.updateable)
        return;
    setBusy(true);
    const GridSelection selection = m_view->selection();
    const CellRect normal = selection.normalised();
    // The view shows the normalised selection, but the selection as it was is what ApplySymbol
    // receives.
    m_view->setSelection(GridSelection::fromRect(normal));
    const CellChange change = yw::ApplySymbol(m_planner, m_undo, selection, p);
    m_view->repaintCells(change.changed);
    m_view->reportSelection();
    updateUndoState();
    SaveAfterChange(m_session);
    setBusy(false);
}

void frmYearwall::RemoveBankHoliday()
{
    if (m_planner.nameCount() == 0)
        return;
    // The grid's current cell is used; when nothing changed, there is no repaint and no save.
    const CellChange change = yw::RemoveBankHoliday(m_planner, m_state.calendar, m_view->Grid->row(),
                                                    m_view->Grid->col());
    if (!change.anyChanged())
        return;
    m_view->repaintCells(change.changed);
    m_view->reportSelection();
    SaveAfterChange(m_session);
}

void frmYearwall::updateUndoState()
{
    // Both the menu item and the toolbar button follow the undo stack.
    m_menus.mnuSymbolUndo->setEnabled(m_undo.canUndo());
    if (m_toolbars)
        m_toolbars->setUndoEnabled(m_undo.canUndo());
}

void frmYearwall::Move(int move)
{
    const yw::Move m = yw::Move(move);
    // The target comes from the view's current layout and scroll state.
    m_view->applyMove(MoveTargetOf(m, m_view->layoutState(), m_view->viewState()));
}

void frmYearwall::ToggleShowInits()
{
    m_planner.showInits = !m_planner.showInits;
    m_menus.mnuOptionsShowInits->setChecked(m_planner.showInits);
    m_view->applyShowInits();
    SaveAfterChange(m_session);
}

void frmYearwall::handleKey(int key, Qt::KeyboardModifiers modifiers, bool *consumed)
{
    // One key can set several flags. They are handled in a fixed order: help, capture repaint,
    // file lock, move, then clear.
    const KeyCommand command = KeyCommandOf(key, modifiers);
    if (command.showHelp) {
        m_state.helpUsed = true;
        // Help opens at the current context topic, which any open modal command has swapped in.
        ShowHelp(m_state.helpContextId);
    }
    if (command.repaintCapture)
        m_view->picCapture->repaint();
    if (command.fileLock == KeyCommand::FileLock::ClearReadOnly)
        ToggleHold();
    else if (command.fileLock == KeyCommand::FileLock::SetReadOnly)
        KeepReadOnly();
    if (command.move)
        Move(int(*command.move));
    if (command.clearSelection)
        ApplySymbol(Placement::clear(int(m_planner.meetings.size())));
    if (consumed)
        *consumed = !command.passOn;
}

void frmYearwall::ShowHelp(int topic)
{
    // helpUsed makes closing the window close help too.
    m_state.helpUsed = true;
    m_help.show(m_state.helpFilePath, topic);
}

// ---- Menus, status bar and title -----------------------------------------

void frmYearwall::MenuItemsDisable()
{
    m_menus.disableAll();
}

void frmYearwall::MenuItemsEnable()
{
    // Menus and toolbar get the same state, computed from whether the planner is editable and has
    // names. The undo item and button are then set from the undo stack.
    CommandState state = yw::MenuItemsEnable(m_state.updateable, m_planner.nameCount() > 0);
    m_menus.apply(state);
    if (m_toolbars)
        m_toolbars->applyCommandState(state);
    updateUndoState();
}

void frmYearwall::UpdateStatusBar()
{
    m_panels[0]->setText(NamePanelText(m_planner, m_view->currentName()));
    const int week = m_view->leftWeek();
    // A left week past the end of the calendar gives an empty date.
    const QString date = week < m_state.calendar.weekDates.size() ? m_state.calendar.weekDates.at(week) : QString();
    m_panels[1]->setText(DatePanelText(week, m_view->GridTop->cols(), date));
    // In title mode "Y" the title is rebuilt each time the status bar is; the selection panel is
    // always cleared.
    if (m_planner.titleBarMode == QLatin1Char('Y'))
        SetTitleBar();
    m_panels[2]->clear();
}

void frmYearwall::ClearStatusBar()
{
    for (StatusPanel *panel : m_panels)
        panel->setText(QString(panel->text().size(), QLatin1Char(' ')));
}

void frmYearwall::SetTitleBar()
{
    const int week = m_view->leftWeek();
    const QStringList &dates = m_state.calendar.weekDates;
    // A left week out of range falls back to the first week's date, or to an empty string when
    // there are no dates.
    const QString date = week >= 0 && week < dates.size() ? dates.at(week) : (dates.isEmpty() ? QString() : dates.first());
    setWindowTitle(TitleBarCaption(m_planner.titleBarMode, m_planner, date, m_state.currentFilePath));
}

QString frmYearwall::panelText(int panel) const
{
    // Any panel number outside 0 to 2 gives an empty string.
    return panel >= 0 && panel < 3 ? m_panels[panel]->text() : QString();
}

void frmYearwall::HideFloatingToolbars()
{
    if (m_toolbars)
        m_toolbars->HideFloatingToolbars();
}

void frmYearwall::RestoreFloatingToolbars()
{
    if (m_toolbars)
        m_toolbars->RestoreFloatingToolbars(m_planner.nameCount() > 0);
}

// ---- Window events -------------------------------------------------------

void frmYearwall::closeEvent(QCloseEvent *event)
{
    // Before Load has finished there is no save question or release here; the destructor still
    // releases.
    if (m_loaded) {
        // A save that was asked for and failed keeps the window and its edits.
        if (!SaveBefore(QStringLiteral("Save before exit"))) {
            event->ignore();
            return;
        }
        ReleasePlannerFile(m_session);
    }
    // The help window is closed only if help was opened during this run.
    if (m_state.helpUsed)
        m_help.close();
    event->accept();
}

void frmYearwall::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized()) {
            // m_wasMinimised keeps the hide and restore to one pair for each minimise.
            if (m_wasMinimised)
                return;   // hidden once already: the hide and restore pairs nest
            m_wasMinimised = true;
            HideFloatingToolbars();
        } else if (m_wasMinimised) {
            m_wasMinimised = false;
            RestoreFloatingToolbars();
        }
    }
}

void frmYearwall::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The focus goes back to the capture box, which receives the planner's keys.
    if (m_view)
        m_view->picCapture->setFocus();
}

bool frmYearwall::eventFilter(QObject *watched, QEvent *event)
{
    // The event always continues to the base filter after the view is placed.
    if (watched == m_client && event->type() == QEvent::Resize && m_view)
        placeCentralView();
    return QMainWindow::eventFilter(watched, event);
}

} // namespace yw
