#include "printcommands.h"

#include "frmprint.h"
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
#include <QFontDialog>
#include <QLabel>
#include <QPrintDialog>

namespace yw {
namespace {

// The progress window of one print run, with its Cancel button live: window
// events are delivered before each page and after it.
class StatusProgress final : public PrintProgress {
public:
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
        QCoreApplication::processEvents();
        return m_window.cancelled();
    }

private:
    frmStatus m_window;
};

// The hourglass for a run; message boxes inside show the normal pointer.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

// A PDF file as the printer takes what every output may take: never a planner.
bool PrintFileRefused(Context &context, const QString &pdfFile)
{
    const QString why = pdfFile.isEmpty() ? QString() : OutputRefusal(pdfFile, context.state.currentFilePath);
    if (why.isEmpty())
        return false;
    MessageBoxText box;
    box.title = QStringLiteral("Yearwall (Printing)");
    box.text = QStringLiteral("The planner cannot be printed to the file %1: %2. Nothing has been printed. "
                              "Please choose another file in Printer setup.").arg(pdfFile, why);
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
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const int answer = m_inner.show(box);
        QApplication::restoreOverrideCursor();
        return answer;
    }

private:
    Messenger &m_inner;
};

} // namespace

int PrintCommands::leftWeek() const
{
    return qMax(0, m_host.wallChart().leftWeek());
}

PrintSource PrintCommands::source() const
{
    Context &context = m_host.session().context;
    return {context.planner, context.state.calendar, leftWeek(), m_host.titleCaption(), context.clock.now()};
}

bool PrintCommands::QuickPrintOK()
{
    Context &context = m_host.session().context;
    if (PrintFileRefused(context, m_pdfFile))
        return false;
    clsPrint print(source());
    BusyPointer busy;
    SetUpPrintParameters(print, clsINI(context.paths), context.planner, leftWeek());
    SystemPrinter printer(m_pdfFile);
    PlainPointerMessenger messenger(context.messenger);
    clsPrint::Result result;
    {
        StatusProgress progress(m_host.dialogParent());
        result = print.PrintPlanner(printer.target(), messenger, progress);
    }
    return ReportPrintResult(result, messenger);
}

void PrintCommands::FilePrintNotes()
{
    Context &context = m_host.session().context;
    if (context.planner.notes.isEmpty()) {
        context.showMessage(36, QStringLiteral("printed"));
        return;
    }
    if (PrintFileRefused(context, m_pdfFile))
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
    print.PrintCopies = qMax(1, ini.IniPrintCopies());
    SystemPrinter printer(m_pdfFile);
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
    const bool quickPrintBefore = clsINI(context.paths).IniQuickPrintOn();
    m_host.hideFloatingToolbars();
    frmPrint::Services services;
    services.saveAfterChange = [this] { SaveAfterChange(m_host.session()); };
    services.showHelp = [this](int topic) { m_host.showHelp(topic); };
    services.chooseFont = [this](const QFont &font) {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, font, m_host.dialogParent(), QStringLiteral("Font"),
                                                  QFontDialog::ScalableFonts);
        return ok ? chosen : font;
    };
    services.printerSetup = [this](int copies) -> std::optional<int> {
        // The default printer, or with none installed a PDF file, which the
        // dialog also offers besides any printer.
        QPrinter printer(QPrinter::HighResolution);
        if (!m_pdfFile.isEmpty() || !SystemPrinter().available()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(m_pdfFile.isEmpty() ? QDir::home().filePath(QStringLiteral("yearwall.pdf"))
                                                          : m_pdfFile);
        }
        printer.setCopyCount(copies);
        QPrintDialog dialog(&printer, m_host.dialogParent());
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        const QString chosen = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
        if (PrintFileRefused(m_host.session().context, chosen))
            return std::nullopt;
        m_pdfFile = chosen;
        // Copies are made by repeating pages.
        return printer.copyCount();
    };
    services.pdfFile = [this] { return m_pdfFile; };
    {
        frmPrint window(context, leftWeek(), m_host.titleCaption(), services, m_host.dialogParent());
        CentreForm(&window);
        while (window.exec() == frmPrint::PrintRequested && !QuickPrintOK())
            window.PrintAgain();
    }
    const bool quickPrintNow = clsINI(context.paths).IniQuickPrintOn();
    if (quickPrintNow != quickPrintBefore)
        m_host.quickPrintChanged(quickPrintNow);
    m_host.restoreFloatingToolbars();
}

} // namespace yw
