/*
 * Runs the export, bank-holiday import and leave-totals commands. An export asks for a path,
 * builds the content under a busy pointer through a make function, then saveExport writes it and
 * reports in a message box. The import reads an iCalendar file up to the end of the planner's last
 * year and marks those days on the planner. It repaints the marked columns through the callback
 * given at construction and saves. The floating toolbars hide around every modal step through one
 * counter, so nested dialogs hide and restore them only once.
 */
#include "exchangecommands.h"

#include "calendarevents.h"
#include "clsini.h"
#include "csvexport.h"
#include "fileaccess.h"
#include "frmleavetotals.h"
#include "holidaycalendar.h"
#include "outputfile.h"
#include "saving.h"
#include "storagesession.h"
#include "windowhelp.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>

namespace yw {

namespace {

const QString CsvFilter = QStringLiteral("CSV files (*.csv)|*.csv|All files|*.*");
const QString CalendarFilter = QStringLiteral("iCalendar files (*.ics)|*.ics|All files|*.*");

// Shows the wait cursor for as long as the object lives; its destructor puts the previous cursor
// back when the block is left.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

} // namespace

QString ExportFolder(const Context &context)
{
    const QString last = context.state.lastFilePath;
    // An empty last path, or a planner still in the temp file, starts the dialog in the home
    // folder.
    if (last.isEmpty() || last == context.paths.tempFile())
        return QDir::homePath();
    return QFileInfo(last).absolutePath();
}

ExchangeCommands::ExchangeCommands(QWidget *window, StorageSession &session,
                                   std::function<void(const QList<int> &)> repaintColumns)
    : m_window(window), m_session(session), m_context(session.context), m_repaintColumns(std::move(repaintColumns))
{
}

void ExchangeCommands::hideToolbars()
{
    // The first of nested calls hides the toolbars. For example, the totals window brings the
    // count to 1 and its Export save dialog to 2, yet the toolbars hide only once. Calls must be
    // paired with restoreToolbars.
    if (m_hidden++ == 0)
        Notify(m_session.hooks.hideFloatingToolbars);
}

void ExchangeCommands::restoreToolbars()
{
    // The toolbars show again only when the count falls back to 0.
    if (--m_hidden == 0)
        Notify(m_session.hooks.restoreFloatingToolbars);
}

void ExchangeCommands::tell(const QString &title, const QString &text, bool warning)
{
    MessageBoxText box;
    // The window title gets the command's title in brackets, for example "Yearwall (Export as
    // CSV)".
    box.title = QStringLiteral("Yearwall (%1)").arg(title);
    box.text = text;
    box.icon = warning ? MessageIcon::Warning : MessageIcon::Information;
    box.beep = warning;
    hideToolbars();
    m_context.messenger.show(box);
    restoreToolbars();
}

QString ExchangeCommands::chooseExportPath(const QString &title, const QString &filter, const QString &extension)
{
    FileDialogRequest request;
    request.save = true;
    request.title = QStringLiteral("Yearwall (%1)").arg(title);
    request.filter = filter;
    request.initialFolder = ExportFolder(m_context);
    const QString current = m_context.state.currentFilePath;
    // The suggested name keeps the planner's base name, so a planner at /work/rota.dat suggests
    // rota.csv; an unsaved planner suggests planner.csv.
    const QString base = current.isEmpty() || current == m_context.paths.tempFile()
        ? QStringLiteral("planner") : QFileInfo(current).completeBaseName();
    request.fileName = base + extension;
    request.confirmOverwrite = true;
    hideToolbars();
    const QString path = m_context.fileChooser.choose(request);
    restoreToolbars();
    return path;
}

void ExchangeCommands::saveExport(const QString &title, const QString &path, const QByteArray &content)
{
    QString reason;
    bool written = false;
    {
        // The block ends the busy pointer before the message box opens.
        BusyPointer busy;
        written = WriteOutputFile(path, content, m_context.state.currentFilePath, &reason);
    }
    if (written)
        tell(title, QStringLiteral("Exported to %1.").arg(QDir::toNativeSeparators(path)), false);
    else
        tell(title, QStringLiteral("The file %1 could not be written: %2. Nothing was exported.")
                        .arg(QDir::toNativeSeparators(path), reason), true);
}

void ExchangeCommands::exportAs(const QString &title, const QString &filter, const QString &extension,
                                const std::function<QByteArray(QString *problem)> &make)
{
    const QString path = chooseExportPath(title, filter, extension);
    // An empty path means the dialog was cancelled: nothing is built and nothing is told.
    if (path.isEmpty())
        return;
    QString problem;
    QByteArray content;
    {
        BusyPointer busy;
        content = make(&problem);
    }
    // Empty content is taken as failure, whatever the problem text holds.
    if (content.isEmpty())
        tell(title, QStringLiteral("The export could not be made: %1. Nothing was exported.").arg(problem), true);
    else
        saveExport(title, path, content);
}

void ExchangeCommands::ExportCsv()
{
    exportAs(QStringLiteral("Export as CSV"), CsvFilter, QStringLiteral(".csv"),
             [this](QString *) { return PlannerDaysCsv(m_context.planner); });
}

void ExchangeCommands::ExportLeaveTotals(const LeaveTotals &totals)
{
    // The extension is added to the base name, so rota gives "rota leave totals.csv".
    exportAs(QStringLiteral("Export as CSV"), CsvFilter, QStringLiteral(" leave totals.csv"),
             [&totals](QString *) { return LeaveTotalsCsv(totals); });
}

void ExchangeCommands::ExportICalendar()
{
    exportAs(QStringLiteral("Export as iCalendar"), CalendarFilter, QStringLiteral(".ics"), [this](QString *problem) {
        // The calendar key is the planner's file name without its folder, and the time is read
        // once, in UTC.
        const QString key = QFileInfo(m_context.state.currentFilePath).fileName();
        return PlannerCalendar(m_context.planner, key, m_context.clock.now().toUTC(), problem);
    });
}

void ExchangeCommands::ImportBankHolidays()
{
    const QString title = QStringLiteral("Import Bank Holidays");
    Planner &planner = m_context.planner;
    if (planner.nameCount() == 0 || !m_context.state.updateable)
        return;
    FileDialogRequest request;
    request.title = QStringLiteral("Yearwall (%1)").arg(title);
    request.filter = CalendarFilter;
    // The program folder holds the calendar shipped with it.
    request.initialFolder = m_context.paths.programFolder;
    hideToolbars();
    const QString path = m_context.fileChooser.choose(request);
    restoreToolbars();
    if (path.isEmpty())
        return;

    // The size is checked before reading, so an oversized file is refused without being loaded;
    // ReadWholeFile is still given the same limit.
    if (QFileInfo(path).size() > MaxHolidayCalendarSize) {
        tell(title, QStringLiteral("The calendar %1 is larger than 8 MB, which no calendar of public holidays is. "
                                   "Nothing was changed.").arg(QDir::toNativeSeparators(path)), true);
        return;
    }
    QByteArray text;
    if (!ReadWholeFile(path, MaxHolidayCalendarSize, text)) {
        tell(title, QStringLiteral("The calendar %1 could not be read. Nothing was changed.")
                        .arg(QDir::toNativeSeparators(path)), true);
        return;
    }
    // Events are read up to 31 December of the planner's last year, taken from years.back(); with
    // no years the limit falls in year 1.
    const QList<int> years = PlannerYears(planner);
    HolidayCalendar calendar;
    HolidayMarking marking;
    {
        BusyPointer busy;
        calendar = ReadHolidayCalendar(text, QDate(years.isEmpty() ? 1 : years.back(), 12, 31));
        // Marking runs only when parsing found no problem, so a bad calendar leaves the planner
        // untouched.
        if (calendar.problem.isEmpty())
            marking = MarkBankHolidays(planner, calendar.days);
    }
    if (!calendar.problem.isEmpty()) {
        tell(title, calendar.problem + QStringLiteral(" Nothing was changed."), true);
        return;
    }
    // Only a marking that changed days repaints and saves; the report is shown either way.
    if (marking.changed()) {
        m_repaintColumns(marking.columns);
        SaveAfterChange(m_session);
    }
    tell(title, HolidayMarkingReport(marking, calendar), false);
}

void ExchangeCommands::ShowLeaveTotals()
{
    hideToolbars();
    // The year most of the planner covers, in the window's size of last time.
    frmLeaveTotals window(m_context.planner, MainPlannerYear(m_context.planner),
                          [this](const LeaveTotals &totals) { ExportLeaveTotals(totals); }, m_window);
    // F1 in the totals window opens LeaveTotalsHelpTopic through showHelp.
    new WindowHelp(&window, LeaveTotalsHelpTopic, m_context.state, showHelp);
    const QSize size = clsINI(m_context.paths).IniLeaveTotalsSize();
    // A remembered size is held within the screen's available size and kept no smaller than the
    // window's minimum size hint; an invalid size leaves the default.
    if (size.isValid())
        window.resize(size.boundedTo(window.screen()->availableSize()).expandedTo(window.minimumSizeHint()));
    window.exec();
    // The size is stored after the window closes, however it was closed.
    clsINI(m_context.paths).setIniLeaveTotalsSize(window.size());
    restoreToolbars();
}

} // namespace yw
