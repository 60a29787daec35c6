/*
 * Runs the "Publish as Web Page" command. Default options come from the planner and calendar, and
 * the weeks and types remembered in the settings file are laid over them. The window is then shown
 * through the replaceable showWindow, with the floating toolbars hidden around it. Once Publish is
 * pressed, the page is built in memory and handed to the exchange commands to write. The folder,
 * weeks and types are stored for next time only when a page was actually built.
 */
#include "webpagecommands.h"

#include "clsini.h"
#include "exchangecommands.h"
#include "frmwebpage.h"
#include "storagesession.h"
#include "webpage.h"
#include "windowhelp.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>

namespace yw {

namespace {
const QString Title = QStringLiteral("Publish as Web Page");
const QString PageFilter = QStringLiteral("Web pages (*.html;*.htm)|*.html;*.htm|All files|*.*");
} // namespace

// showWindow defaults to a modal exec that counts only Accepted as publishing; tests assign their
// own function afterwards.
WebPageCommands::WebPageCommands(QWidget *window, StorageSession &session, ExchangeCommands &exchange)
    : showWindow([](frmWebPage &w) { return w.exec() == QDialog::Accepted; }), m_window(window),
      m_context(session.context), m_exchange(exchange)
{
}

// The folder is the remembered one when it names an existing directory, otherwise the export
// folder. The file takes the current planner's name up to its last dot, or "planner" when there is
// no file or it is the temporary one. For example, "/plans/team.a.b" gives "team.a.html" in that
// folder.
QString WebPageCommands::defaultPath() const
{
    const clsINI ini(m_context.paths);
    QString folder = ini.IniWebPageFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = ExportFolder(m_context);
    const QString current = m_context.state.currentFilePath;
    const QString base = current.isEmpty() || current == m_context.paths.tempFile()
                             ? QStringLiteral("planner") : QFileInfo(current).completeBaseName();
    return QDir(folder).filePath(base + QStringLiteral(".html"));
}

// Opens the save dialog at the folder and name now in the window's path field and asks before
// overwriting. An empty answer, as from cancelling, leaves the field as it was.
void WebPageCommands::browse(frmWebPage &window)
{
    FileDialogRequest request;
    request.save = true;
    request.title = QStringLiteral("Yearwall (%1)").arg(Title);
    request.filter = PageFilter;
    const QFileInfo current(window.path());
    request.initialFolder = current.absolutePath();
    request.fileName = current.fileName();
    request.confirmOverwrite = true;
    const QString path = m_context.fileChooser.choose(request);
    if (!path.isEmpty())
        window.txtPath->setText(QDir::toNativeSeparators(path));
}

void WebPageCommands::PublishWebPage()
{
    const Planner &planner = m_context.planner;
    const WeekCalendar &calendar = m_context.state.calendar;
    WebPageOptions options = DefaultWebPageOptions(planner, calendar);
    {
        const clsINI ini(m_context.paths);
        // Only a positive stored count applies, clipped to the weeks left after the first week.
        // For example, 52 weeks with the first at 40 and 26 stored gives 12.
        if (const int weeks = ini.IniWebPageWeeks(); weeks > 0)
            options.weeks = qMin(weeks, planner.weekCount - options.firstWeek);
        options.types = ini.IniWebPageTypes();
    }
    frmWebPage window(planner, calendar, options, QDir::toNativeSeparators(defaultPath()), m_window);
    // The lambda holds the window by reference; the connection has the window as its context, so
    // it goes when the window does.
    QObject::connect(&window, &frmWebPage::browseRequested, &window, [this, &window] { browse(window); });
    new WindowHelp(&window, WebPageHelpTopic, m_context.state, m_exchange.showHelp);
    // The floating toolbars stay hidden only while the window is open and come back whatever
    // button closed it.
    m_exchange.hideToolbars();
    const bool publish = showWindow(window);
    m_exchange.restoreToolbars();
    if (!publish)
        return;

    // The window's choices replace the defaults, and its native-separator path is turned back to
    // forward slashes.
    options = window.options();
    const QString path = QDir::fromNativeSeparators(window.path());
    // When the chosen types and groups give no line, the user is told and nothing is written. The
    // settings are not remembered either.
    if (WebPageLines(planner, options).isEmpty()) {
        m_exchange.tell(Title, QStringLiteral("The chosen employee types and groups show no line, so nothing was "
                                              "published."), true);
        return;
    }
    QByteArray page;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The page's time stamp comes from the context clock, so a fixed clock gives a fixed page.
        page = WebPage(planner, calendar, options, m_context.clock.now());
        QApplication::restoreOverrideCursor();
    }
    {
        clsINI ini(m_context.paths);
        ini.setIniWebPageFolder(QFileInfo(path).absolutePath());
        // The weeks stored are the spinner's value as entered, not the clipped count in the
        // options.
        ini.setIniWebPageWeeks(window.spnWeeks->value());
        ini.setIniWebPageTypes(options.types);
    }
    m_exchange.saveExport(Title, path, page);
}

} // namespace yw
