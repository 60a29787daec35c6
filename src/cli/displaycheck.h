#pragma once
// Whether the window can start here. Without a display the toolkit would
// abort with a core dump; the program says so in one line and exits 1.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace yw {

// The one line to print when no display is there to try (no DISPLAY for X11
// nor WAYLAND_DISPLAY for Wayland, as QT_QPA_PLATFORM chooses); empty when
// one is, or when the chosen platform needs none (offscreen, VNC, ...).
QString MissingDisplay();

// While it lives (around making the application object), a display that does
// not answer or a platform that cannot start prints one line and ends the
// program with exit code 1 instead of aborting. The toolkit's other messages
// meanwhile are held and passed on when it ends, so a refusal stays one line.
class WindowStartGuard {
public:
    WindowStartGuard();
    ~WindowStartGuard();
    WindowStartGuard(const WindowStartGuard &) = delete;
    WindowStartGuard &operator=(const WindowStartGuard &) = delete;

    // The line printed when the platform cannot start.
    static QString failureLine();

private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString message;
    };
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QtMessageHandler m_previous;
    QList<Held> m_held;
};

} // namespace yw
