#pragma once
// The printing commands of the main window: the print window ("&Print..."
// and the print button with QuickPrint off), the quick printout (the print
// button with QuickPrint on, and the print window's Print) and the notes
// printout ("Pr&int Notes").

#include "clsprint.h"
#include "systemprinter.h"

#include <optional>

class QWidget;

namespace yw {

class CommandHost;

class PrintCommands {
public:
    explicit PrintCommands(CommandHost &host) : m_host(host) {}

    void FilePrint();
    bool QuickPrintOK();
    void FilePrintNotes();

    // What printer setup chose, kept for the rest of the session: the
    // printer, paper, orientation, copies and printing to a file.
    const PrinterChoice &printerChoice() const { return m_printer; }
    void setPrinterChoice(const PrinterChoice &choice) { m_printer = choice; }

private:
    PrintSource source() const;
    int leftWeek() const;
    QWidget *modalParent() const;
    // The PDF file of a print to a file, asked for at each print (empty for
    // a printer); nothing when the person cancels.
    std::optional<QString> printFile();
    // The planner printout with the saved settings, from week `from` to week
    // `to` in strips (-1, -1: the strip of the wall chart's left week).
    bool printPlanner(int from, int to);

    CommandHost &m_host;
    PrinterChoice m_printer;
};

} // namespace yw
