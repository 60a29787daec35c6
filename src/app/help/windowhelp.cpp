/*
 * WindowHelp is the child of a window and watches that window's activation; each time the window
 * becomes active it writes its topic into RunState's helpContextId. Unless made ContextOnly, and
 * only when a showHelp callback is given, it adds an F1 shortcut that sets the topic and calls
 * showHelp.
 */
#include "windowhelp.h"

#include "runstate.h"

#include <QEvent>
#include <QShortcut>
#include <QWidget>

namespace yw {

WindowHelp::WindowHelp(QWidget *window, int topic, RunState &state, std::function<void(int)> showHelp, Key key)
    : QObject(window), m_topic(topic), m_state(state)
{
    window->installEventFilter(this);
    if (window->isActiveWindow())
        m_state.helpContextId = topic;
    if (key == WithF1 && showHelp) {
        auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
        // WindowShortcut keeps F1 to this window, so each window opens its own topic.
        f1->setContext(Qt::WindowShortcut);
        connect(f1, &QShortcut::activated, this, [this, showHelp] {
            m_state.helpContextId = m_topic;
            showHelp(m_topic);
        });
    }
}

bool WindowHelp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        m_state.helpContextId = m_topic;
    return QObject::eventFilter(watched, event);
}

} // namespace yw
