#pragma once
// The main window: the wall chart, its menus, toolbars and status bar, and
// the one planner and run-time state of the program.

#include "context.h"
#include "helpviewer.h"
#include "commandrules.h"
#include "mainmenus.h"
#include "namecommands.h"
#include "pictures.h"
#include "planner.h"
#include "printcommands.h"
#include "qtfilechooser.h"
#include "qtmessenger.h"
#include "runstate.h"
#include "startup.h"
#include "storagesession.h"
#include "undobuffer.h"

#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <memory>

namespace yw {

class LabelNoteCommands;
class ExchangeCommands;
class WebPageCommands;
class MainToolbars;
class PlannerView;
class frmStatus;

// Places a window at the centre of the screen.
void CentreForm(QWidget *window);

// Qt's key and modifiers for a toolbar's virtual-key code and shift mask.
std::pair<int, Qt::KeyboardModifiers> QtKeyOfKeyCode(int keyCode, int shift);

// A status-bar panel that reports clicks.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

class frmYearwall : public QMainWindow, private StartUpWindows {
    Q_OBJECT
public:
    // Services are the program's own unless a test passes its scripted ones.
    frmYearwall(const AppPaths &paths, Messenger *messenger = nullptr, FileChooser *chooser = nullptr,
                const Clock *clock = nullptr, QWidget *parent = nullptr);
    ~frmYearwall() override;

    // The entry sequence; false when the program is to end before showing a window.
    bool Load(const QString &commandLine);

    Planner &planner() { return m_planner; }
    RunState &state() { return m_state; }
    HelpViewer &help() { return m_help; }
    StorageSession &session() { return m_session; }
    PlannerView *view() { return m_view; }
    MainMenus &menus() { return m_menus; }
    MainToolbars *toolbars() { return m_toolbars; }
    LabelNoteCommands *labelNotes() { return m_labelNotes; }
    NameCommands &names() { return *m_names; }
    const UndoBuffer &undoBuffer() const { return m_undo; }
    QString panelText(int panel) const;

    // Commands, as the menus, toolbars and keys run them.
    void ApplySymbol(int p);
    void FileOpen();
    bool OpenPath(const QString &path, bool sample);
    void FileSave();
    void FileSaveAs();
    // "Save before …": false when the action that asks must stop.
    bool SaveBefore(const QString &title);
    // F10: the holder lets the planner go; a viewer, once the user agrees,
    // clears another program's hold and takes the planner.
    void ToggleHold();
    // F10 with a modifier: the planner marked in use, this program viewing.
    void KeepReadOnly();
    void FileRestore();
    void RemoveBankHoliday();
    void Move(int move);
    void QuickBackup();
    void ShowHelp(int topic);
    void ToggleShowInits();
    void handleKey(int key, Qt::KeyboardModifiers modifiers, bool *consumed);
    void sharePollTick();
    void autoSaveTick();

    void MenuItemsEnable();
    void MenuItemsDisable();
    void UpdateStatusBar();
    void ClearStatusBar();
    void SetTitleBar();
    void HideFloatingToolbars();
    void RestoreFloatingToolbars();
    void RefreshAfterLoad(const QString &mode, int previousMeetingCount, bool quickPrint,
                          bool previousQuickBackupOn, const QString &previousQuickBackupPath);
    // After a new planner replaced the open one: grids, undo, toolbars, title.
    void RebuildAfterNewPlanner();
    void ShowEmptyFileWindow() { showEmptyFileWindow(); }
    void setSelectionPanel(const QString &text);
    // The docked toolbar's backup button for the planner's quick-backup setting.
    BackupButton currentBackupButton() const;
    Context &context() { return m_context; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // StartUpWindows
    void setBusy(bool busy) override;
    int showWelcome(bool *dontShowAgain) override;
    void showFileDetails() override;
    void showRestore() override;
    void showLoading(const QString &name1, const QString &name2) override;
    void closeLoading() override;

    // The empty-file window: false when closed without OK; else the option
    // chosen (0 add, 1 leave, 2 copy) and the planner to copy names from.
    virtual bool askEmptyFile(int *choice, QString *source);

    StorageHooks makeHooks();
    void connectMenus();
    void createToolbars();
    void rebuildView(const std::function<void(int)> &progress = {});
    // After the share poll read the planner again.
    void reloadView();
    void showEmptyFileWindow();
    void updateUndoState();
    void showRecentFiles();
    QList<RecentPlannerItem> recentListItems() const;
    QString browseForPlanner();
    void placeCentralView();
    void basicClick(int index);

    AppPaths m_paths;
    std::unique_ptr<Messenger> m_ownMessenger;
    std::unique_ptr<FileChooser> m_ownChooser;
    std::unique_ptr<Clock> m_ownClock;
    Messenger &m_messenger;
    FileChooser &m_chooser;
    const Clock &m_clock;
    Planner m_planner;
    RunState m_state;
    Context m_context;
    StorageSession m_session;
    StartUp m_startUp;
    PictureStore m_pictures;
    UndoBuffer m_undo;
    MainMenus m_menus;
    PrintCommands m_printCommands{*this};
    std::unique_ptr<ExchangeCommands> m_exchange;
    std::unique_ptr<WebPageCommands> m_webPage;
    QWidget *m_client = nullptr;
    PlannerView *m_view = nullptr;
    MainToolbars *m_toolbars = nullptr;   // a child QObject of the window
    LabelNoteCommands *m_labelNotes = nullptr;
    std::unique_ptr<NameCommands> m_names;
    StatusPanel *m_panels[3] = {};
    QLabel *m_readOnlyPanel = nullptr;
    QTimer m_timAutoSave;
    QTimer m_timUpdateable;
    HelpViewer m_help;
    QWidget *m_loadWindow = nullptr;
    bool m_wasMinimised = false;
    bool m_loaded = false;
};

} // namespace yw
