/*
 * Runs the print commands. FilePrint opens the print window and prints the week range it asks for
 * through printPlanner; QuickPrintOK prints the strip at the wall chart's left week;
 * FilePrintNotes prints all notes. Each run first asks for a PDF file when the printer choice
 * prints to a file, then builds a clsPrint from source() under an hourglass. It shows a progress
 * window with a live Cancel button and passes a messenger that shows message boxes with the normal
 * pointer. m_printer holds the printer setup choice for the session, and the print window reads
 * and replaces it through the services FilePrint gives it.
 */
#include "printcommands.h"

#include "frmprint.h"
#include "frmprintersetup.h"
#include "frmprintfont.h"
#include "frmstatus.h"
#include "outputfile.h"
#include "centreform.h"
#include "commandhost.h"
#include "context.h"
#include "plannerview.h"
#include "printsetup.h"
#include "saving.h"
#include "storagesession.h"
#include "systemprinter.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace yw {
namespace {

// The progress window of one print run, with its Cancel button live: window
// events are delivered before each page and after it.
class StatusProgress final : public PrintProgress {
public:
    // The window is non-modal, and events are processed once so it is painted before printing
    // starts.
    explicit StatusProgress(QWidget *parent) : m_window(parent)
    {
        m_window.setWindowTitle(QStringLiteral("Yearwall (Printing)"));
        m_window.lblDescription->setText(QStringLiteral("Initialising printing..."));
        m_window.setCancelVisible(true);
        m_window.setModal(false);
        m_window.show();
        m_window.repaint();
        QCoreApplication::processEvents();
    }
    // Each run scopes this object in its own block, so the progress window closes before the
    // result is reported.
    ~StatusProgress() override { m_window.close(); }

    void showProgress(int percent) override
    {
        m_window.lblDescription->setText(QStringLiteral("Printing..."));
        m_window.setProgress(percent);
        m_window.repaint();
        QCoreApplication::processEvents();
    }
    bool cancelRequested() override
    {
        // Processing events here lets a click on Cancel reach the window before its flag is read.
        QCoreApplication::processEvents();
        return m_window.cancelled();
    }

private:
    frmStatus m_window;
};

// The hourglass for a run; message boxes inside show the normal pointer.
struct BusyPointer {
    // The override cursor is pushed and popped by scope, so an early return or exception still
    // restores the pointer.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

// A PDF file as the printer takes what every output may take: never a planner.
bool PrintFileRefused(Context &context, const QString &pdfFile)
{
    // An empty name (a print to a printer) is never refused. Otherwise OutputRefusal gives the
    // reason the file may not be written, compared against the open planner's path, and an empty
    // reason means it may be.
    const QString why = pdfFile.isEmpty() ? QString() : OutputRefusal(pdfFile, context.state.currentFilePath);
    if (why.isEmpty())
        return false;
    MessageBoxText box;
    box.title = QStringLiteral("Yearwall (Printing)");
    box.text = QStringLiteral("The planner cannot be printed to the file %1: %2. Nothing has been printed. "
                              "Please choose another file.").arg(pdfFile, why);
    box.icon = MessageIcon::Warning;
    box.beep = true;
    context.messenger.show(box);
    return true;
}

// Message boxes of a run are shown with the normal pointer.
class PlainPointerMessenger final : public Messenger {
public:
    explicit PlainPointerMessenger(Messenger &inner) : m_inner(inner) {}
    int show(const MessageBoxText &box) override
    {
        // The arrow is pushed over the hourglass only while the box is open. Popping it brings the
        // hourglass back for the rest of the run.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const int answer = m_inner.show(box);
        QApplication::restoreOverrideCursor();
        return answer;
    }

private:
    Messenger &m_inner;
};

} // namespace

QWidget *PrintCommands::modalParent() const
{
    // The font and setup windows open over the print window.
    QWidget *modal = QApplication::activeModalWidget();
    // With no modal window open, the main dialog parent is used instead.
    return modal ? modal : m_host.dialogParent();
}

int PrintCommands::leftWeek() const
{
    // A negative left week from the chart is clamped to week 0.
    return qMax(0, m_host.wallChart().leftWeek());
}

PrintSource PrintCommands::source() const
{
    Context &context = m_host.session().context;
    // The print source takes the time from the context's clock at the moment of printing, so every
    // page of one run shares it.
    return {context.planner, context.state.calendar, leftWeek(), m_host.titleCaption(), context.clock.now()};
}

std::optional<QString> PrintCommands::printFile()
{
    // An empty string means "to the printer" and is distinct from nullopt, which stops the print.
    if (!m_printer.toFile)
        return QString();
    // Asked at every print, so no print replaces a file unasked.
    const QFileInfo last(m_printer.fileName.isEmpty() ? QDir::home().filePath(QStringLiteral("yearwall.pdf"))
                                                      : m_printer.fileName);
    // The first print to a file offers yearwall.pdf in the home folder; later prints offer the
    // last file chosen.
    FileDialogRequest request;
    request.save = true;
    request.title = QStringLiteral("Print to File");
    request.filter = QStringLiteral("PDF files (*.pdf)|*.pdf");
    request.initialFolder = last.absolutePath();
    request.fileName = last.fileName();
    request.confirmOverwrite = true;
    Context &context = m_host.session().context;
    const QString path = context.fileChooser.choose(request);
    // Both a cancelled dialog and a refused file stop the print. The file name is remembered only
    // once it is accepted.
    if (path.isEmpty() || PrintFileRefused(context, path))
        return std::nullopt;
    m_printer.fileName = path;
    return path;
}

bool PrintCommands::QuickPrintOK()
{
    return printPlanner(-1, -1);
}

bool PrintCommands::printPlanner(int from, int to)
{
    Context &context = m_host.session().context;
    const std::optional<QString> file = printFile();
    if (!file)
        return false;
    clsPrint print(source());
    BusyPointer busy;
    const int first = from >= 0 ? from : leftWeek();
    SetUpPrintParameters(print, clsINI(context.paths), context.planner, first);
    // An explicit range overrides the weeks SetUpPrintParameters set from the saved settings, so
    // the page count is worked out again. With (-1, -1) the saved settings start at the left week.
    if (from >= 0) {
        print.PrintFromWeek = from;
        print.PrintToWeek = to;
        print.CalculateTotalPages();
    }
    SystemPrinter printer(m_printer, *file);
    PlainPointerMessenger messenger(context.messenger);
    clsPrint::Result result;
    {
        StatusProgress progress(m_host.dialogParent());
        result = print.PrintPlanner(printer.target(), messenger, progress);
    }
    // The caller's result is whatever ReportPrintResult returns after telling the person how the
    // run ended.
    return ReportPrintResult(result, messenger);
}

void PrintCommands::FilePrintNotes()
{
    Context &context = m_host.session().context;
    // With no notes, message 36 is shown with "printed" and nothing is asked or printed.
    if (context.planner.notes.isEmpty()) {
        context.showMessage(36, QStringLiteral("printed"));
        return;
    }
    const std::optional<QString> file = printFile();
    if (!file)
        return;
    clsPrint print(source());
    BusyPointer busy;
    const clsINI ini(context.paths);
    print.PrintFontName = ini.IniPrintFontName();
    print.PrintFontSize = ini.IniPrintFontSize();
    print.PrintFontBold = ini.IniPrintFontBold();
    print.PrintFontItalic = ini.IniPrintFontItalic();
    print.PrintOrientation = ini.IniPrintOrientation();
    print.PrintInColour = ini.IniPrintInColour();
    print.PrintGraphics = ini.IniPrintGraphics();
    // A stored copy count of 0 or less still prints one copy.
    print.PrintCopies = qMax(1, ini.IniPrintCopies());
    SystemPrinter printer(m_printer, *file);
    PlainPointerMessenger messenger(context.messenger);
    clsPrint::Result result;
    {
        StatusProgress progress(m_host.dialogParent());
        result = print.PrintAllNotes(printer.target(), messenger, progress);
    }
    ReportPrintResult(result, messenger);
}

void PrintCommands::FilePrint()
{
    Context &context = m_host.session().context;
    if (context.planner.nameCount() == 0)
        return;
    // The print window can switch QuickPrint, so the setting is read before and after to tell the
    // host only on a change.
    const bool quickPrintBefore = clsINI(context.paths).IniQuickPrintOn();
    m_host.hideFloatingToolbars();
    frmPrint::Services services;
    services.saveAfterChange = [this] { SaveAfterChange(m_host.session()); };
    services.showHelp = [this](int topic) { m_host.showHelp(topic); };
    services.chooseFont = [this](const PrintFont &font) {
        frmPrintFont window(font, modalParent());
        window.exec();
        return window.font();
    };
    // The printer setup choice is stored in m_printer as soon as it is accepted, so it lasts for
    // the session even if nothing is printed.
    services.printerSetup = [this](const PrinterChoice &given) -> std::optional<PrinterChoice> {
        frmPrinterSetup window(given, SystemPrinter::printerNames(), modalParent());
        if (window.exec() != QDialog::Accepted)
            return std::nullopt;
        m_printer = window.choice();
        return m_printer;
    };
    services.printerChoice = [this] { return m_printer; };
    {
        // The window lives in its own block, so it is destroyed before the QuickPrint setting is
        // read again.
        frmPrint window(context, leftWeek(), m_host.titleCaption(), services, m_host.dialogParent());
        CentreForm(&window);
        // The window's Print button returns PrintRequested. While printPlanner returns false (for
        // example when no file was chosen), the window is prepared with PrintAgain and run again.
        // A successful print or any other result ends the loop.
        while (window.exec() == frmPrint::PrintRequested && !printPlanner(window.fromWeek(), window.toWeek()))
            window.PrintAgain();
    }
    const bool quickPrintNow = clsINI(context.paths).IniQuickPrintOn();
    if (quickPrintNow != quickPrintBefore)
        m_host.quickPrintChanged(quickPrintNow);
    m_host.restoreFloatingToolbars();
}

} // namespace yw
