#pragma once
// The printing commands of the main window: the print window ("&Print..."
// and the print button with QuickPrint off), the quick printout (the print
// button with QuickPrint on, and the print window's Print) and the notes
// printout ("Pr&int Notes").

#include "clsprint.h"

namespace yw {

class frmYearwall;

class PrintCommands {
public:
    explicit PrintCommands(frmYearwall &window) : m_window(window) {}

    void FilePrint();
    bool QuickPrintOK();
    void FilePrintNotes();

private:
    PrintSource source() const;
    int leftWeek() const;

    frmYearwall &m_window;
    // A PDF file chosen as the printer in printer setup; empty for the
    // system's default printer.
    QString m_pdfFile;
};

} // namespace yw
