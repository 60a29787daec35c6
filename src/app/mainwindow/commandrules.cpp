#include "commandrules.h"

namespace yw {

CommandState MenuItemsEnable(bool u, bool n)
{
    CommandState s;
    s.save = s.backup = s.restore = s.editMenu = s.symbolsMenu = u;
    s.dateRange = s.fileDetails = s.autoSave = u;
    s.addName = s.colouredLabels = s.meetings = u;
    s.moveMenu = s.readNotes = s.printNotes = s.print = n;
    // Symbols and the commands on a name line need names as well as write access.
    s.symbolsMenu = s.deleteName = s.changeName = s.moveName = s.removeBankHoliday = u && n;
    s.dateRange = u && n;
    s.basicPlanner = u && n;
    s.basicEdit = u;
    s.basicNavigation = n;
    s.basicSave = s.basicBackup = u;
    // Adding names, labels and meetings need write access; the line commands need a line.
    s.editButtons[0] = s.editButtons[4] = s.editButtons[5] = u;
    s.editButtons[1] = s.editButtons[2] = s.editButtons[3] = u && n;
    return s;
}

BackupButton BackupButtonFor(bool quickBackupOn, bool removable)
{
    if (!quickBackupOn)
        return BackupButton::Backup;
    return removable ? BackupButton::BackupRemovable : BackupButton::BackupFixed;
}

QList<int> BasicToolbarOrder(BackupButton backup, bool quickPrint)
{
    return {1, 0, 2, 3, 4, 0, int(backup), quickPrint ? 8 : 9, 0, 10, 11, 12, 13, 14, 0, 15, 16};
}

QString NamePanelText(const Planner &planner, int sideRow)
{
    if (planner.nameLines.isEmpty())
        return QStringLiteral(" (No names on planner) ");
    const NameLine &line = planner.nameLines.at(qBound(0, sideRow, planner.nameCount() - 1));
    QString text = QStringLiteral(" Line %1 of %2 : %3").arg(sideRow + 1).arg(planner.nameCount())
                       .arg(line.name.trimmed());
    // The panel shows texts as typed, so an ampersand needs no doubling.
    const QString group = line.group.trimmed();
    if (!group.isEmpty() && group != QLatin1String("(None)"))
        text += QStringLiteral(" (") + group + QLatin1Char(')');
    return text + QLatin1Char(' ');
}

QString DatePanelText(int leftWeek, int weekColumns, const QString &weekDate)
{
    return QStringLiteral(" Week %1 of %2 : %3 ").arg(leftWeek + 1).arg(weekColumns).arg(weekDate);
}

} // namespace yw
