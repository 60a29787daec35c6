#pragma once
// The exchange commands of the main window: File, "Export as CSV..." and
// "Export as iCalendar..."; Edit, "Import Bank Holidays..."; Options,
// "Leave Totals...". Each asks for its file, does its work through the plain
// exchange classes and reports the outcome.

#include "leavetotals.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace yw {

class StorageSession;
struct Context;

// Folder of the planner last used, or the home folder for a planner not yet saved.
QString ExportFolder(const Context &context);

class ExchangeCommands {
public:
    // repaintColumns redraws the grid columns an import marked.
    ExchangeCommands(QWidget *window, StorageSession &session,
                     std::function<void(const QList<int> &columns)> repaintColumns);

    void ExportCsv();
    void ExportICalendar();
    void ImportBankHolidays();
    void ShowLeaveTotals();
    // Export of the leave totals window: the table as CSV.
    void ExportLeaveTotals(const LeaveTotals &totals);

    // Opens a help topic (the main window's ShowHelp); F1 in the totals window.
    std::function<void(int topic)> showHelp;

    // Writes the export, then says where it went or why it could not.
    void saveExport(const QString &title, const QString &path, const QByteArray &content);
    void tell(const QString &title, const QString &text, bool warning);
    // The floating toolbars hide once around a modal window, however many
    // open on top of it (the totals window's Export opens a file dialog).
    void hideToolbars();
    void restoreToolbars();

private:
    // The save dialog for an export; empty when cancelled.
    QString chooseExportPath(const QString &title, const QString &filter, const QString &extension);
    // Asks for the file, makes the content (empty, with the problem, on
    // failure) and saves it.
    void exportAs(const QString &title, const QString &filter, const QString &extension,
                  const std::function<QByteArray(QString *problem)> &make);

    QWidget *m_window;
    StorageSession &m_session;
    Context &m_context;
    std::function<void(const QList<int> &)> m_repaintColumns;
    int m_hidden = 0;
};

} // namespace yw
