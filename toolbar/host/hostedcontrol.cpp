/*
 * Wraps a plugin-created Control so a Qt host can drive it. The wrapper owns the control and
 * registers itself as the control's event sink for its whole lifetime. It forwards calls either by
 * dispatch id or by member name. It re-emits each raised event first as the generic eventRaised
 * signal, then as the typed signal for that event id.
 */
#include "zorvhost.h"

namespace Zorv {

void MapPropertyBag::writeProperty(const QString &key, const QVariant &value, const QVariant &defaultValue)
{
    // Only values that differ from their default are stored, so the map holds just the changed
    // properties; writing a default back erases any earlier stored value.
    if (value == defaultValue)
        values.remove(key);
    else
        values.insert(key, value);
}

HostedControl::HostedControl(std::unique_ptr<Control> control, QObject *parent)
    : QObject(parent), m_control(std::move(control))
{
    m_control->setEventSink(this);
}

HostedControl::~HostedControl()
{
    m_control->setEventSink(nullptr);
}

DispatchResult HostedControl::invoke(qint32 dispatchId, CallKind kind, const QVariantList &args)
{
    return m_control->invoke(dispatchId, kind, args);
}

DispatchResult HostedControl::call(const QString &member, const QVariantList &args)
{
    return m_control->invoke(member, CallKind::Method, args);
}

DispatchResult HostedControl::get(const QString &member)
{
    return m_control->invoke(member, CallKind::PropertyGet);
}

DispatchResult HostedControl::let(const QString &member, const QVariant &value)
{
    return m_control->invoke(member, CallKind::PropertyLet, {value});
}

void HostedControl::raiseEvent(qint32 eventId, const QVariantList &args)
{
    emit eventRaised(eventId, args);
    // A missing argument gives an invalid QVariant, which converts to 0.
    const auto arg = [&](int i) { return args.value(i).value<qint16>(); };
    switch (eventId) {
    case EventId::Click: emit clicked(args.value(0).toInt()); break;
    case EventId::KeyDown: emit keyDown(arg(0), arg(1)); break;
    case EventId::KeyUp: emit keyUp(arg(0), arg(1)); break;
    case EventId::KeyPress: emit keyPress(arg(0)); break;
    case EventId::ToolbarChanged: emit toolbarChanged(); break;
    }
}

} // namespace Zorv
