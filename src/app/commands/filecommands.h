#pragma once
// The "files" family of the main window's commands: File New, Open, Save
// and Save As, the recent planners, Options File Details and Date Range,
// File Backup and Restore, the quick backup, and what the empty-file window
// chose. Each opens its window, applies the result and brings the window up
// to date.

#include <QString>

namespace yw {

class CommandHost;

class FileCommands {
public:
    explicit FileCommands(CommandHost &host) : w(host) {}

    // "Save before …": false when the action that asks must stop.
    bool SaveBefore(const QString &title);
    void FileOpen();
    // A recent planner, the sample or a planner named otherwise; true when it
    // was opened.
    bool OpenPath(const QString &path, bool sample);
    void FileSave();
    void FileSaveAs();
    // The empty-file window's "copy the names of another planner": the
    // names of the planner at source on the open, empty planner.
    void CopyNamesFrom(const QString &source);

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
    // The planner at path read in place of the open one; true when it was.
    bool openPlanner(const QString &path, bool sample);
    // File New once the question to save has been answered.
    void newPlannerAfterAsking();

    CommandHost &w;
};

} // namespace yw
