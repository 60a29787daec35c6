#pragma once
// The main window's menu tree, with the captions the planner has always had.

#include "commandrules.h"

#include <QList>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace yw {

struct MainMenus {
    QMenu *mnuFile = nullptr, *mnuEdit = nullptr, *mnuMove = nullptr, *mnuSymbols = nullptr,
          *mnuOptions = nullptr, *mnuHelp = nullptr;

    QAction *mnuFileNew, *mnuFileOpen, *mnuFileSave, *mnuFileSaveAs, *mnuFileBackup,
        *mnuFileRestore, *mnuFileReadNotes, *mnuFilePrintNotes, *mnuFilePrint, *mnuFileExit;
    QAction *mnuFileExportCsv, *mnuFileExportICalendar;
    QAction *mnuFilePublishWebPage;
    QAction *mnuRecentFile[10];
    QAction *mnuRecentSeparator;

    QAction *mnuEditUndo;   // the symbol Undo again, where people look for it
    QAction *mnuEditAddName, *mnuEditDeleteName, *mnuEditChangeName, *mnuEditMoveName,
        *mnuEditColouredLabels, *mnuEditMeetings, *mnuEditBankHoliday, *mnuEditImportBankHolidays;

    QAction *mnuMoveHomePosition, *mnuMoveStartDate, *mnuMoveEndDate, *mnuMoveCurrentDate,
        *mnuMoveMonthForwards, *mnuMoveMonthBackwards, *mnuMoveTopName, *mnuMoveLastName;

    QAction *mnuSymbol[7];
    QMenu *mnuSymbolLeaves, *mnuSymbolProjects, *mnuSymbolLabels, *mnuSymbolsMeetings;
    QAction *mnuSymbolLeave[5];
    QAction *mnuSymbolProject[4];
    QAction *mnuSymbolsLabel[10];
    QAction *mnuSymbolsMeeting[10];
    QAction *mnuSymbolDelete, *mnuSymbolRepeat, *mnuSymbolUndo;

    QAction *mnuOptionsDateRange, *mnuOptionsFile, *mnuOptionsShowInits, *mnuOptionsShowDays, *mnuOptionsLeaveTotals;
    QMenu *mnuOptionsAutoSave;
    QAction *mnuAutoSave[5];
    QActionGroup *autoSaveGroup;

    QAction *mnuHelpContents, *mnuHelpThisScreen, *mnuHelpGettingStarted, *mnuHelpHowToUse,
        *mnuHelpHowDoI, *mnuHelpSample, *mnuHelpAbout;

    void build(QMenuBar *bar);
    // MenuItemsDisable: the six menus while a planner is read.
    void disableAll();
    // The menu side of MenuItemsEnable.
    void apply(const CommandState &state);
    // Recent-file items: captions, with empty entries hidden.
    void showRecentFiles(const QList<QString> &paths);
    // Label captions: the description, or the colour name in parentheses when unused.
    void setLabelCaptions(const Planner &planner);
    // Meeting items: one per meeting, the submenu enabled only when there are any.
    void setMeetingCaptions(const QStringList &descriptions);
    void setAutoSaveMode(int mode);
    // Both Undo items follow the undo buffer.
    void setUndoEnabled(bool enabled);
};

} // namespace yw
