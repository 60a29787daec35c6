/*
 * Picks the device a print run draws on: a PDF writer into a memory buffer when a file is chosen
 * or no printer exists, else a QPrinter set to PagedTarget's resolution. Either way it builds the
 * PagedTarget that the printout draws on. For a named file, a finisher writes the buffered PDF to
 * that file after the document ends. It also lists printer names with the default first.
 */
#include "systemprinter.h"

#include "outputfile.h"

#include <QPageLayout>
#include <QPrinterInfo>

namespace yw {
namespace {

QPageLayout::Orientation pageOrientation(int orientation)
{
    return orientation == PrintTarget::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

} // namespace

SystemPrinter::SystemPrinter(const PrinterChoice &choice, const QString &pdfFile)
    : m_pdfFile(choice.toFile ? pdfFile : QString())
{
    if (choice.toFile) {
        makeWriter(choice, pdfFile.isEmpty());
        if (!m_pdfFile.isEmpty())
            m_target->setFinisher([this] {
                // The finisher runs after the painter has ended, so the buffer holds the whole
                // PDF.
                return WriteOutputFile(m_pdfFile, m_nowhere.data());
            });
        return;
    }
    // The chosen printer while it is installed, else the default one.
    QPrinterInfo info = choice.printerName.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(choice.printerName);
    if (info.isNull())
        info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
        if (!printers.isEmpty())
            info = printers.first();
    }
    if (info.isNull()) {
        makeWriter(choice, true);
        return;
    }
    m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    m_printer->setDocName(QStringLiteral("Yearwall"));
    m_printer->setResolution(PagedTarget::Resolution);
    // Resolution and full-page off meet the PagedTarget printer constructor's stated requirement.
    m_printer->setFullPage(false);
    if (choice.paperChosen)
        m_printer->setPageSize(QPageSize(choice.paper));
    m_printer->setPageOrientation(pageOrientation(choice.orientation));
    QPrinter *printer = m_printer.get();
    // The lambdas keep a raw pointer to the QPrinter, which m_printer owns.
    m_target = std::make_unique<PagedTarget>(
        *printer, PagedTarget::PrinterControl{[printer] { return printer->printerState() == QPrinter::Error; },
                                              [printer] { printer->abort(); }});
}

SystemPrinter::~SystemPrinter() = default;

void SystemPrinter::makeWriter(const PrinterChoice &choice, bool standIn)
{
    m_nowhere.open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(&m_nowhere);
    // A4 is used when no paper was chosen.
    m_writer->setPageSize(QPageSize(choice.paperChosen ? choice.paper : QPageSize::A4));
    m_writer->setPageOrientation(pageOrientation(choice.orientation));
    m_writer->setCreator(QStringLiteral("Yearwall"));
    m_target = std::make_unique<PagedTarget>(*m_writer, standIn ? PagedTarget::StandIn : PagedTarget::Print);
}

QStringList SystemPrinter::printerNames()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    const QString first = QPrinterInfo::defaultPrinterName();
    // The default printer moves to the front only when it is in the list.
    if (names.removeAll(first) > 0)
        names.prepend(first);
    return names;
}

} // namespace yw
