#pragma once
// The printing commands of the main window: the print window ("&Print..."
// and the print button with QuickPrint off), the quick printout (the print
// button with QuickPrint on, and the print window's Print) and the notes
// printout ("Pr&int Notes").

#include "clsprint.h"

namespace yw {

class CommandHost;

class PrintCommands {
public:
    explicit PrintCommands(CommandHost &host) : m_host(host) {}

    void FilePrint();
    bool QuickPrintOK();
    void FilePrintNotes();
    // The PDF file printed to, as Printer setup's "Print to File" chooses it;
    // empty for the system's printer.
    void setPrintFile(const QString &path) { m_pdfFile = path; }

private:
    PrintSource source() const;
    int leftWeek() const;

    CommandHost &m_host;
    // A PDF file chosen as the printer in printer setup; empty for the
    // system's default printer.
    QString m_pdfFile;
};

} // namespace yw
