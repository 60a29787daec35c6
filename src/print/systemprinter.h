#pragma once
// The printer a print run draws on: the one chosen in printer setup (or the
// system's default printer, looked up afresh for each run so it follows the
// default as it changes) on the chosen paper, or a PDF file when "Print to
// file" was chosen (written in one step when the document ends). Without a
// printer or a file, a stand-in of the chosen paper lends paper and font
// sizes to the preview; printing on it always fails.

#include "paintertarget.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <memory>

namespace yw {

// What printer setup chose, kept for the rest of the session.
struct PrinterChoice {
    QString printerName;          // empty: the system's default printer
    QPageSize::PageSizeId paper = QPageSize::A4;
    bool paperChosen = false;     // false: the printer's own paper (A4 for a file)
    int orientation = PrintTarget::Landscape;
    int copies = 1;
    bool toFile = false;          // print to a PDF file, named at each print
    QString fileName;             // the file named last, offered next time
    bool operator==(const PrinterChoice &) const = default;
};

class SystemPrinter {
public:
    // With toFile, `pdfFile` is the printer; an empty name makes a stand-in.
    explicit SystemPrinter(const PrinterChoice &choice = {}, const QString &pdfFile = {});
    ~SystemPrinter();

    // A printer is installed, or a PDF file is the printer.
    bool available() const { return m_printer != nullptr || !m_pdfFile.isEmpty(); }
    // Null without a printer.
    QPrinter *printer() { return m_printer.get(); }
    PrintTarget &target() { return *m_target; }

    // The names of the installed printers, the default first.
    static QStringList printerNames();

private:
    void makeWriter(const PrinterChoice &choice, bool standIn);

    std::unique_ptr<QPrinter> m_printer;
    QString m_pdfFile;
    QBuffer m_nowhere;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<PagedTarget> m_target;
};

} // namespace yw
