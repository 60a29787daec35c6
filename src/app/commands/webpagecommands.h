#pragma once
// File, "Publish as Web Page...": the window with the span, types, groups and
// file, then the page written in one step; the folder, weeks and types are
// remembered in the settings file for the next time.

#include <QString>
#include <functional>

class QWidget;

namespace yw {

class ExchangeCommands;
class StorageSession;
class frmWebPage;
struct Context;

class WebPageCommands {
public:
    // exchange writes the file and tells the outcome as the other exports do.
    WebPageCommands(QWidget *window, StorageSession &session, ExchangeCommands &exchange);

    void PublishWebPage();

    // Shows the window modally; true when Publish was pressed. Tests fill
    // and accept the window here instead.
    std::function<bool(frmWebPage &window)> showWindow;

private:
    QString defaultPath() const;
    void browse(frmWebPage &window);

    QWidget *m_window;
    Context &m_context;
    ExchangeCommands &m_exchange;
};

} // namespace yw
