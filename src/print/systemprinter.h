#pragma once
// The system's default printer through the desktop's print system, looked up
// afresh for each run so it follows the default as it changes, or a PDF file
// chosen as the printer (written in one step when the document ends).
// Without either, an A4 stand-in lends paper and font sizes to the preview;
// printing on it always fails.

#include "paintertarget.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <memory>

namespace yw {

class SystemPrinter {
public:
    // With a PDF file path, that file is the printer.
    explicit SystemPrinter(const QString &pdfFile = {});
    ~SystemPrinter();

    // A printer is installed or a PDF file chosen.
    bool available() const { return m_printer != nullptr || !m_pdfFile.isEmpty(); }
    // Null without a printer.
    QPrinter *printer() { return m_printer.get(); }
    PrintTarget &target() { return *m_target; }

private:
    std::unique_ptr<QPrinter> m_printer;
    QString m_pdfFile;
    QBuffer m_nowhere;
    std::unique_ptr<QPdfWriter> m_standIn;
    std::unique_ptr<PagedTarget> m_target;
};

} // namespace yw
