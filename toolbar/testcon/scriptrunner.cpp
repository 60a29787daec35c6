/*
 * Runs test scripts one line at a time. runLine trims and splits a line, then picks a handler by
 * the lowercased first word, and each command ends by printing one result line through print.
 * Member calls go to the hosted control, either by dispatch id or by name. The pointer, key, snap
 * and geometry commands act on the control's toolbar window and print a script error when there is
 * none. m_held carries the mouse button state from press through move to release, and "modal"
 * queues dialog actions that a timer applies once a modal widget is active.
 */
#include "scriptrunner.h"

#include "../src/keycodes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace Zorv {

namespace {

// Reads words[i] as a decimal integer. Returns false when the word is absent or not a number, in
// which case *value may already hold 0.
bool toInt(const QList<ScriptWord> &words, int i, int *value)
{
    if (i >= words.size())
        return false;
    bool ok = false;
    *value = words.at(i).text.toInt(&ok);
    return ok;
}

// The text a key produces, for KeyPress.
QString keyText(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        // Ctrl with a letter types its control character, as a keyboard does.
        if (modifiers & Qt::ControlModifier)
            return QString(QChar(qtKey - Qt::Key_A + 1));
        // Qt's letter key codes run in alphabet order from Key_A, so the offset from Key_A picks
        // the lowercase letter; Shift uppercases it.
        const QChar c(u'a' + (qtKey - Qt::Key_A));
        return modifiers & Qt::ShiftModifier ? QString(c.toUpper()) : QString(c);
    }
    // Digits, space and the keypad's operators type themselves.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || qtKey == Qt::Key_Space
        || ((modifiers & Qt::KeypadModifier) && qtKey >= Qt::Key_Asterisk && qtKey <= Qt::Key_Slash))
        return QString(QChar(qtKey));
    // Any other key, an arrow for example, produces empty text.
    switch (qtKey) {
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    default: return QString();
    }
}

} // namespace

ScriptRunner::ScriptRunner(HostedControl &control, QWidget *host, QTextStream &out)
    : m_control(control), m_host(host), m_out(out)
{
    // Events are printed as soon as they arrive, so their lines can fall between a command and its
    // result line.
    connect(&m_control, &HostedControl::eventRaised, this, &ScriptRunner::onEvent);
}

void ScriptRunner::print(const QString &line)
{
    m_out << line << '\n';
    // Flushing after every line makes each line readable on the stream before the next command
    // runs.
    m_out.flush();
}

void ScriptRunner::printResult(const DispatchResult &result)
{
    // An error wins over a value; a result with an invalid value prints "ok".
    if (result.error)
        print(QStringLiteral("error %1 %2").arg(result.error->number).arg(result.error->description));
    else if (result.value.isValid())
        print(QStringLiteral("= ") + formatValue(result.value));
    else
        print(QStringLiteral("ok"));
}

void ScriptRunner::onEvent(qint32 eventId, const QVariantList &args)
{
    QString line = QStringLiteral("event ") + eventName(eventId);
    for (const QVariant &arg : args)
        line += QLatin1Char(' ') + formatValue(arg);
    print(line);
}

void ScriptRunner::runLine(const QString &line)
{
    const QString trimmed = line.trimmed();
    // A line whose first non-blank character is '#' is a comment.
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
        return;
    QList<ScriptWord> words;
    QString error;
    if (!splitScriptLine(trimmed, &words, &error)) {
        print(QStringLiteral("script error: ") + error);
        return;
    }
    const QString command = words.first().text.toLower();
    int a = 0;
    int b = 0;
    if (command == QLatin1String("call"))
        member(CallKind::Method, words);
    else if (command == QLatin1String("get"))
        member(CallKind::PropertyGet, words);
    else if (command == QLatin1String("let"))
        member(CallKind::PropertyLet, words);
    else if (command == QLatin1String("press") || command == QLatin1String("move") || command == QLatin1String("release"))
        pointer(command, words);
    else if (command == QLatin1String("key"))
        key(words);
    else if (command == QLatin1String("wait") && toInt(words, 1, &a)) {
        wait(a);
        print(QStringLiteral("ok"));
    }
    else if (command == QLatin1String("snap") && words.size() == 2)
        snap(words.at(1).text);
    else if (command == QLatin1String("geometry"))
        geometry();
    else if (command == QLatin1String("host") && toInt(words, 1, &a) && toInt(words, 2, &b)) {
        // Resizes the host's top-level window. wait(0) then handles the pending resize events
        // before "ok" is printed.
        m_host->window()->resize(a, b);
        wait(0);
        print(QStringLiteral("ok"));
    } else if (command == QLatin1String("modal") && words.size() > 1) {
        for (int i = 1; i < words.size(); ++i)
            m_modalActions.append(words.at(i).text);
        // The actions stay queued after this command returns, and driveModal applies them later
        // from the event loop.
        QTimer::singleShot(10, this, &ScriptRunner::driveModal);
        print(QStringLiteral("ok"));
    } else
        print(QStringLiteral("script error: unknown command: ") + trimmed);
}

void ScriptRunner::member(CallKind kind, const QList<ScriptWord> &words)
{
    // words[1] names the member, and any words after it are arguments.
    if (words.size() < 2) {
        print(QStringLiteral("script error: member missing"));
        return;
    }
    QVariantList args;
    for (int i = 2; i < words.size(); ++i) {
        QVariant value;
        QString error;
        // The first bad argument stops the command, and no call is made.
        if (!scriptArgument(words.at(i), &value, &error)) {
            print(QStringLiteral("script error: ") + error);
            return;
        }
        args.append(value);
    }
    const MemberRef ref = scriptMember(words.at(1).text);
    // A numeric reference is dispatched by id through m_control; any other reference is dispatched
    // by name through its control().
    printResult(ref.id ? m_control.invoke(*ref.id, kind, args) : m_control.control().invoke(ref.name, kind, args));
}

void ScriptRunner::pointer(const QString &command, const QList<ScriptWord> &words)
{
    QWidget *window = m_control.control().toolbarWindow();
    int x = 0;
    int y = 0;
    // X and Y are in the toolbar window's own coordinates.
    if (!window || !toInt(words, 1, &x) || !toInt(words, 2, &y)) {
        print(QStringLiteral("script error: press, move and release take X Y on a toolbar window"));
        return;
    }
    // "move" keeps these defaults and reports whatever button m_held holds. Because release clears
    // m_held before the event is built, the release event reports no buttons still held.
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    if (command == QLatin1String("press")) {
        type = QEvent::MouseButtonPress;
        button = Qt::LeftButton;
        m_held = Qt::LeftButton;
    } else if (command == QLatin1String("release")) {
        type = QEvent::MouseButtonRelease;
        button = Qt::LeftButton;
        m_held = Qt::NoButton;
    }
    const QPointF local(x, y);
    QMouseEvent event(type, local, window->mapToGlobal(local), button, m_held, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
    print(QStringLiteral("ok"));
}

void ScriptRunner::key(const QList<ScriptWord> &words)
{
    QWidget *window = m_control.control().toolbarWindow();
    int code = 0;
    int shift = 0;
    // SHIFT is optional and defaults to 0.
    if (!window || !toInt(words, 1, &code) || (words.size() > 2 && !toInt(words, 2, &shift))) {
        print(QStringLiteral("script error: key takes CODE [SHIFT] on a toolbar window"));
        return;
    }
    const int qtKey = qtKeyOfKeyCode(qint16(code));
    Qt::KeyboardModifiers modifiers = modifiersOfShift(qint16(shift));
    // keyText gives the keypad operators their text only when the keypad modifier is set.
    if (code >= 96 && code <= 111)
        modifiers |= Qt::KeypadModifier;
    const QString text = keyText(qtKey, modifiers);
    // The press and the release carry the same key, modifiers and text.
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(window, &release);
    print(QStringLiteral("ok"));
}

void ScriptRunner::wait(int milliseconds)
{
    // A negative time counts as 0. With 0 the loop still processes events once, and the final call
    // processes events once more.
    const QDeadlineTimer deadline(std::max(0, milliseconds));
    do {
        // Each pass may block for up to the remaining time, but never for less than 1 ms.
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(std::max<qint64>(1, deadline.remainingTime())));
    } while (!deadline.hasExpired());
    QCoreApplication::processEvents();
}

void ScriptRunner::snap(const QString &path)
{
    QWidget *window = m_control.control().toolbarWindow();
    if (!window) {
        print(QStringLiteral("script error: no toolbar window"));
        return;
    }
    // save returns false when the image cannot be written, and the error line then names the path.
    const bool saved = window->grab().toImage().save(path, "PNG");
    print(saved ? QStringLiteral("ok") : QStringLiteral("script error: cannot write ") + path);
}

void ScriptRunner::geometry()
{
    QWidget *window = m_control.control().toolbarWindow();
    if (!window) {
        print(QStringLiteral("script error: no toolbar window"));
        return;
    }
    // For a child widget, frameGeometry is relative to its parent, so it is mapped to global
    // coordinates. The line printed is the outer x, y, width and height, then the client width and
    // height.
    QRect outer = window->frameGeometry();
    if (!window->isWindow())
        outer.moveTopLeft(window->parentWidget()->mapToGlobal(outer.topLeft()));
    print(QStringLiteral("%1 %2 %3 %4 client %5 %6")
              .arg(outer.x())
              .arg(outer.y())
              .arg(outer.width())
              .arg(outer.height())
              .arg(window->width())
              .arg(window->height()));
}

void ScriptRunner::driveModal()
{
    QWidget *modal = QApplication::activeModalWidget();
    // With no modal widget yet, the runner polls every 10 ms while actions remain and stops once
    // the queue is empty.
    if (!modal) {
        if (!m_modalActions.isEmpty())
            QTimer::singleShot(10, this, &ScriptRunner::driveModal);
        return;
    }
    // Actions: a button's text clicks it; all:N and current:N press a row.
    while (!m_modalActions.isEmpty() && QApplication::activeModalWidget() == modal) {
        const QString action = m_modalActions.takeFirst();
        const int colon = int(action.indexOf(QLatin1Char(':')));
        const QString panelName = action.startsWith(QLatin1String("all:")) ? QStringLiteral("picAllButton")
                                  : action.startsWith(QLatin1String("current:")) ? QStringLiteral("picSetButton")
                                                                                  : QString();
        if (!panelName.isEmpty()) {
            QWidget *panel = modal->findChild<QWidget *>(panelName);
            // all:N uses N as the row and current:N uses N-1. For example, all:2 presses at y=50
            // and current:2 presses at y=30; rows are 20 px apart and each press lands 10 px into
            // its row at x=40.
            const int row = action.mid(colon + 1).toInt() - (panelName == QLatin1String("picSetButton") ? 1 : 0);
            // A missing panel still uses up its action.
            if (panel) {
                const QPointF at(40, row * 20 + 10);
                QMouseEvent event(QEvent::MouseButtonPress, at, panel->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                                  Qt::NoModifier);
                QApplication::sendEvent(panel, &event);
            }
            continue;
        }
        // The first button whose text matches exactly is clicked; no match gives no message.
        for (QAbstractButton *button : modal->findChildren<QAbstractButton *>()) {
            if (button->text() == action) {
                button->click();
                break;
            }
        }
        // "Esc" also sends an Escape key press to the modal widget, after clicking any button with
        // that text.
        if (action == QLatin1String("Esc")) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(modal, &esc);
        }
    }
    if (!m_modalActions.isEmpty())
        QTimer::singleShot(10, this, &ScriptRunner::driveModal);
}

} // namespace Zorv
