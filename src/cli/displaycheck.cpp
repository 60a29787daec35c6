/*
 * Checks before the application object is made whether a display is there to try, and turns a
 * fatal toolkit message during platform start into one line and an exit. MissingDisplay walks the
 * platforms named in QT_QPA_PLATFORM, or xcb then wayland, and looks for the matching display
 * variable. WindowStartGuard installs a static message handler and records itself in a file-scope
 * pointer, because the handler has no other way to reach it. The handler ends the program on a
 * fatal message and holds every other message. The destructor restores the previous handler and
 * replays what was held. Each construction overwrites the pointer and each destruction clears it,
 * so guards must not overlap.
 */
#include "displaycheck.h"

#include "commandline.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace yw {

namespace {

// The live guard the static handler appends held messages to; null outside a guard's lifetime.
WindowStartGuard *activeGuard = nullptr;

// Formats one variable for the failure lines: with WAYLAND_DISPLAY set to wayland-0 it gives
// "WAYLAND_DISPLAY=wayland-0", and without it "WAYLAND_DISPLAY unset".
QString shown(const char *variable)
{
    const QLatin1String name(variable);
    return qEnvironmentVariableIsSet(variable) ? QStringLiteral("%1=%2").arg(name, qEnvironmentVariable(variable))
                                               : QStringLiteral("%1 unset").arg(name);
}

QString environment()
{
    return QStringList{shown("DISPLAY"), shown("WAYLAND_DISPLAY"), shown("QT_QPA_PLATFORM")}.join(QStringLiteral(", "));
}

const QString CommandsNeedNone = QStringLiteral(" The commands of 'yearwall --help' need none.");

} // namespace

QString MissingDisplay()
{
    // Entries are separated by ';' and empty ones are skipped; with none given, xcb and then
    // wayland are tried, as with no variable at all.
    QStringList platforms = qEnvironmentVariable("QT_QPA_PLATFORM").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (platforms.isEmpty())
        platforms = {QStringLiteral("xcb"), QStringLiteral("wayland")};
    for (const QString &entry : platforms) {
        // Only the text before ':' names the platform, so "xcb:arg" is taken as "xcb"; any name
        // starting with "wayland" counts as Wayland.
        const QString platform = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (platform == QLatin1String("xcb")) {
            if (!qEnvironmentVariableIsEmpty("DISPLAY"))
                return {};
        } else if (platform.startsWith(QLatin1String("wayland"))) {
            if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
                return {};
        } else {
            // A platform other than X11 or Wayland needs no display variable, so the first one met
            // ends the search as startable.
            return {};
        }
    }
    // Reached only when every listed platform is X11 or Wayland and its variable is empty or
    // unset.
    return QStringLiteral("yearwall: cannot open the window: there is no display (%1).").arg(environment())
           + CommandsNeedNone;
}

WindowStartGuard::WindowStartGuard()
{
    // The pointer is set before the handler is installed, so no message can reach the handler
    // before the guard is findable.
    activeGuard = this;
    m_previous = qInstallMessageHandler(&WindowStartGuard::handle);
}

WindowStartGuard::~WindowStartGuard()
{
    // The previous handler goes back first, so the replay below reaches it instead of coming back
    // here to be held again.
    qInstallMessageHandler(m_previous);
    activeGuard = nullptr;
    // The replay keeps type, category and text; file, line and function are not kept and are
    // passed as null.
    for (const Held &held : std::as_const(m_held))
        qt_message_output(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category.constData()), held.message);
}

QString WindowStartGuard::failureLine()
{
    return QStringLiteral("yearwall: cannot open the window: the display could not be reached (%1).").arg(environment())
           + CommandsNeedNone;
}

void WindowStartGuard::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Uses fwrite rather than Qt logging because this handler is the installed one. _Exit skips
    // destructors and exit handlers, so held messages are dropped and only the failure line
    // appears.
    if (type == QtFatalMsg) {
        const QByteArray line = (failureLine() + QLatin1Char('\n')).toLocal8Bit();
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        std::fflush(stderr);
        std::_Exit(ExitUsage);
    }
    // A message arriving when no guard is live is discarded.
    if (activeGuard)
        activeGuard->m_held.append({type, QByteArray(context.category), message});
}

} // namespace yw
