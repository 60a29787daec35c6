#pragma once
// The "files" family of the main window's commands: File New, Options File
// Details and Date Range, File Backup and Restore, the quick backup. Each
// opens its window, applies the result and brings the window up to date.

#include <QString>

namespace yw {

class frmYearwall;

class FileCommands {
public:
    explicit FileCommands(frmYearwall &window) : w(window) {}

    // The file details window in mode "N", "F" or "C"; true when OK applied
    // it. Cancel leaves DialogMode "X".
    bool ShowNewFileWindow(QChar mode);
    // The backup window in mode "B", "R" or "L". Mode "L" leaves
    // CurrentFilePath at the chosen backup, or DialogMode "C" when cancelled.
    void ShowBackupWindow(QChar mode);

    void NewPlanner();
    void FileDetails();
    void DateRange();
    void FileBackupCommand();
    void FileRestore();
    void RunQuickBackup();
    // The docked toolbar's backup button for the current setting, in place of
    // the one the previous setting showed.
    void SetQuickBackup();

private:
    bool restore(const QString &path);
    void rebuildAfterNewPlanner(int previousMeetingCount);

    frmYearwall &w;
};

} // namespace yw
