#include "systemprinter.h"

#include "outputfile.h"

#include <QPageSize>
#include <QPrinterInfo>

namespace yw {

SystemPrinter::SystemPrinter(const QString &pdfFile) : m_pdfFile(pdfFile)
{
    if (!pdfFile.isEmpty()) {
        m_nowhere.open(QIODevice::WriteOnly);
        m_standIn = std::make_unique<QPdfWriter>(&m_nowhere);
        m_standIn->setPageSize(QPageSize(QPageSize::A4));
        m_standIn->setCreator(QStringLiteral("Yearwall"));
        m_target = std::make_unique<PagedTarget>(*m_standIn);
        m_target->setFinisher([this] { return WriteOutputFile(m_pdfFile, m_nowhere.data()); });
        return;
    }
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
        if (!printers.isEmpty())
            info = printers.first();
    }
    if (!info.isNull()) {
        m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        m_printer->setDocName(QStringLiteral("Yearwall"));
        m_printer->setResolution(PagedTarget::Resolution);
        m_printer->setFullPage(false);
        QPrinter *printer = m_printer.get();
        m_target = std::make_unique<PagedTarget>(
            *printer, PagedTarget::PrinterControl{[printer] { return printer->printerState() == QPrinter::Error; },
                                                  [printer] { printer->abort(); }});
        return;
    }
    m_standIn = std::make_unique<QPdfWriter>(&m_nowhere);
    m_standIn->setPageSize(QPageSize(QPageSize::A4));
    m_target = std::make_unique<PagedTarget>(*m_standIn, PagedTarget::StandIn);
}

SystemPrinter::~SystemPrinter() = default;

} // namespace yw
