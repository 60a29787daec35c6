#pragma once
// The main window: the wall chart, its menus, toolbars and status bar, and
// the one planner and run-time state of the program. It conducts: the
// command families do the work through the CommandHost it implements.

#include "commandhost.h"
#include "context.h"
#include "helpviewer.h"
#include "commandrules.h"
#include "mainmenus.h"
#include "mainstatusbar.h"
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

#include <QMainWindow>
#include <QTimer>
#include <memory>

namespace yw {

class LabelNoteCommands;
class ExchangeCommands;
class WebPageCommands;
class MainToolbars;
class PlannerView;

class frmYearwall : public QMainWindow, public CommandHost, private StartUpWindows {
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
    PlannerView *view() { return m_view; }
    MainMenus &menus() { return m_menus; }
    MainToolbars *toolbars() { return m_toolbars; }
    LabelNoteCommands *labelNotes() { return m_labelNotes; }
    NameCommands &names() { return *m_names; }
    const UndoBuffer &undoBuffer() const { return m_undo; }
    QString panelText(int panel) const { return m_status->text(panel); }

    // Commands, as the menus, toolbars and keys run them.
    void ApplySymbol(int p);
    void FileOpen();
    bool OpenPath(const QString &path, bool sample);
    void FileSave();
    void FileSaveAs();
    void FileRestore();
    void RemoveBankHoliday();
    void Move(int move);
    void ShowHelp(int topic);
    void ToggleShowInits();
    // Options, Show days: the days under the weeks on or off, remembered.
    void ToggleShowDays();
    void handleKey(int key, Qt::KeyboardModifiers modifiers, bool *consumed);
    void UpdateStatusBar();
    void sharePollTick();
    void autoSaveTick();

    // CommandHost
    Context &context() override { return m_context; }
    StorageSession &session() override { return m_session; }
    const PictureStore &pictures() const override { return m_pictures; }
    PlannerView &wallChart() override { return *m_view; }
    UndoBuffer &undo() override { return m_undo; }
    QWidget *dialogParent() override { return this; }
    void hideFloatingToolbars() override;
    void restoreFloatingToolbars() override;
    void showHelp(int topic) override { ShowHelp(topic); }
    void setBusy(bool busy) override;
    void updateStatusBar() override { UpdateStatusBar(); }
    void clearStatusBar() override { m_status->clear(); }
    void setSelectionPanel(const QString &text) override { m_status->setText(MainStatusBar::Selection, text); }
    void setTitleBar() override;
    QString titleCaption() override;
    void updateShareStatus() override;
    void menuItemsEnable() override;
    void menuItemsDisable() override { m_menus.disableAll(); }
    void undoChanged() override;
    void labelsChanged() override;
    void meetingsChanged() override;
    void quickBackupChanged() override;
    void quickPrintChanged(bool on) override;
    void refreshAfterLoad(const QString &mode, bool quickPrint, bool previousQuickBackupOn,
                          const QString &previousQuickBackupPath) override;
    void rebuildAfterNewPlanner() override;
    void showEmptyFileWindow() override;
    void closeProgram() override { close(); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // StartUpWindows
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
    // quiet: the week calendar says nothing (a planner read again behind the user's back).
    void rebuildView(const std::function<void(int)> &progress = {}, bool quiet = false);
    // After the share poll read the planner again.
    void reloadView();
    // Meeting buttons, label captions and the backup button for the planner now open.
    void refreshToolbars();
    // The floating toolbars as the last run left them; at a first start the
    // Planner Symbols toolbar is shown. Waits until they may be shown.
    void restoreFloatingToolbarPlaces();
    void saveFloatingToolbarPlaces();
    void showRecentFiles();
    void placeCentralView();
    void basicClick(int index);
    // The docked toolbar's backup button for the planner's quick-backup setting.
    BackupButton currentBackupButton() const;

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
    std::unique_ptr<MainStatusBar> m_status;
    QTimer m_timAutoSave;
    QTimer m_timUpdateable;
    // Touches the held planner's lock file, so programs on other computers
    // see this one still runs.
    QTimer m_timHeartbeat;
    HelpViewer m_help;
    QWidget *m_loadWindow = nullptr;
    bool m_wasMinimised = false;
    bool m_floatingPending = true;   // the remembered toolbar places are still to be applied
    bool m_loaded = false;
};

} // namespace yw
