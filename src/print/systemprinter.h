#pragma once
// The system's default printer through the desktop's print system, looked up
// afresh for each run so it follows the default as it changes. Without any
// printer installed, an A4 stand-in lends paper and font sizes to the
// preview; printing on it always fails.

#include "paintertarget.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <memory>

namespace yw {

class SystemPrinter {
public:
    SystemPrinter();
    ~SystemPrinter();

    // A printer is installed.
    bool available() const { return m_printer != nullptr; }
    // Null without a printer.
    QPrinter *printer() { return m_printer.get(); }
    PrintTarget &target() { return *m_target; }

private:
    std::unique_ptr<QPrinter> m_printer;
    QBuffer m_nowhere;
    std::unique_ptr<QPdfWriter> m_standIn;
    std::unique_ptr<PagedTarget> m_target;
};

} // namespace yw
