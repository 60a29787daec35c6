#pragma once
// What the command families ask of the main window, and all they may reach
// of it: the planner and run-time state with the person's services, the
// storage session, the wall chart, the status bar and title, which commands
// are available, the undo state, the captions and buttons that follow the
// labels, meetings and quick settings, and the floating toolbars that hide
// around every modal window. The main window implements it; a test of a
// family may implement it with a few lines instead of a whole window.

#include <QString>

class QWidget;

namespace yw {

struct Context;
class PictureStore;
class PlannerView;
class StorageSession;
class UndoBuffer;

class CommandHost {
public:
    virtual ~CommandHost() = default;

    // The planner, run-time state, messenger, file chooser, clock and paths.
    virtual Context &context() = 0;
    virtual StorageSession &session() = 0;
    virtual const PictureStore &pictures() const = 0;
    virtual PlannerView &wallChart() = 0;
    virtual UndoBuffer &undo() = 0;
    // The parent of modal windows; its caption heads printouts.
    virtual QWidget *dialogParent() = 0;

    virtual void hideFloatingToolbars() = 0;
    virtual void restoreFloatingToolbars() = 0;
    virtual void showHelp(int topic) = 0;
    virtual void setBusy(bool busy) = 0;

    // The status bar's name and date panels (and the title in mode "Y").
    virtual void updateStatusBar() = 0;
    virtual void clearStatusBar() = 0;
    // The third panel: a selection, a note, or an outcome.
    virtual void setSelectionPanel(const QString &text) = 0;
    virtual void setTitleBar() = 0;
    // The title for the planner's title-bar mode without the unsaved mark:
    // printouts carry it in their heading.
    virtual QString titleCaption() = 0;
    // Who holds the planner while this program views it, shown apart.
    virtual void updateShareStatus() = 0;

    // Menus and toolbar buttons enabled for the planner and its hold, or
    // all off while a run changes the planner.
    virtual void menuItemsEnable() = 0;
    virtual void menuItemsDisable() = 0;
    // The Undo menu item and button follow the undo buffer.
    virtual void undoChanged() = 0;

    // Menu captions and toolbar buttons follow the planner's coloured
    // labels, its meetings, and the quick backup and quick print settings.
    virtual void labelsChanged() = 0;
    virtual void meetingsChanged() = 0;
    virtual void quickBackupChanged() = 0;
    virtual void quickPrintChanged(bool on) = 0;

    // The wall chart rebuilt for a planner read in mode "O" (opened), "R"
    // (restored) or "C" (date range changed): progress window, grids, undo,
    // toolbars, title; the quick print setting and the quick backup setting
    // before the read decide which buttons change.
    virtual void refreshAfterLoad(const QString &mode, bool quickPrint, bool previousQuickBackupOn,
                                  const QString &previousQuickBackupPath) = 0;
    // After a new planner replaced the open one: grids, undo, toolbars, title.
    virtual void rebuildAfterNewPlanner() = 0;
    // The empty-file window for a planner without names.
    virtual void showEmptyFileWindow() = 0;
    // Ends the program as its close box does.
    virtual void closeProgram() = 0;
};

} // namespace yw
