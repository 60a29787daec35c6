#pragma once
// The main window's rules as plain functions: which commands are available,
// the toolbar arrangement, the status-bar texts.

#include "planner.h"
#include "titlecaption.h"

#include <QList>
#include <QString>

namespace yw {

// Which commands MenuItemsEnable leaves available.
struct CommandState {
    bool fileMenu = true, optionsMenu = true, helpMenu = true;
    bool editMenu = false, symbolsMenu = false, moveMenu = false;
    bool save = false, backup = false, restore = false;
    bool dateRange = false, fileDetails = false, autoSave = false;
    bool readNotes = false, printNotes = false, print = false;
    bool addName = false, deleteName = false, changeName = false, moveName = false;
    bool colouredLabels = false, meetings = false, removeBankHoliday = false;
    // tlbBasic: 4 Save, 10..14 navigation, 15 symbols toolbar, 16 editing toolbar,
    // and whichever backup button is shown.
    bool basicSave = false, basicNavigation = false, basicPlanner = false, basicEdit = false;
    bool basicBackup = false;
    // 2 New and the shown print button (8 or 9) need no planner at all.
    bool basicNew = true, basicPrint = true;
    // tlbEdit buttons 1..6.
    bool editButtons[6] = {};
};

CommandState MenuItemsEnable(bool updateable, bool hasNames);

// The tlbBasic activation order; 0 stands for a separator.
enum class BackupButton { Backup = 5, BackupRemovable = 6, BackupFixed = 7 };
BackupButton BackupButtonFor(bool quickBackupOn, bool removable);
QList<int> BasicToolbarOrder(BackupButton backup, bool quickPrint);

// Status bar panels.
QString NamePanelText(const Planner &planner, int sideRow);
QString DatePanelText(int leftWeek, int weekColumns, const QString &weekDate);

} // namespace yw
