// The interface a host uses to drive a ZorvToolbar control created by its
// ProgID. Only Qt value types cross it: arguments and results are QVariants,
// pictures are QIcon values (a QPixmap or QImage is accepted too). A QIcon is
// a shared reference: the control keeps the host's icon until the button is
// removed, and an icon built on a QIconEngine paints itself at any size.
#pragma once

#include "zorvtypes.h"

#include <QString>
#include <QVariantList>
#include <QtPlugin>

class QWidget;

namespace Zorv {

enum class CallKind { Method, PropertyGet, PropertyLet };

// Receives the control's events by dispatch id, in the order they are raised.
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void raiseEvent(qint32 eventId, const QVariantList &args) = 0;
};

// Where the host keeps the control's stored properties.
class PropertyBag {
public:
    virtual ~PropertyBag() = default;
    // The stored value, or an invalid QVariant when the key is absent.
    virtual QVariant readProperty(const QString &key) const = 0;
    // Writes a value; a value equal to the default is removed instead.
    virtual void writeProperty(const QString &key, const QVariant &value, const QVariant &defaultValue) = 0;
};

// What the host tells the control about itself when it creates it.
struct Ambient {
    QString name;          // the control's name on the host window
    bool userMode = true;  // false inside a form designer: no toolbar window
};

class Control {
public:
    virtual ~Control() = default;

    // Dispatch id of a member name (case-insensitive), or nothing.
    virtual std::optional<qint32> dispatchId(const QString &memberName) const = 0;
    virtual QString memberName(qint32 dispatchId) const = 0;

    // Calls a member. Omitted optional arguments are invalid QVariants.
    virtual DispatchResult invoke(qint32 dispatchId, CallKind kind, const QVariantList &args = {}) = 0;

    DispatchResult invoke(const QString &memberName, CallKind kind, const QVariantList &args = {})
    {
        // An unknown name fails inside the control, with its source and help file.
        return invoke(dispatchId(memberName).value_or(DispId::Unknown), kind, args);
    }

    virtual void setEventSink(EventSink *sink) = 0;

    // Persistence: exactly one of initNew() or load() follows creation.
    virtual void initNew() = 0;
    virtual void save(PropertyBag &bag) const = 0;
    virtual void load(const PropertyBag &bag) = 0;

    // The toolbar window (for hosts that need its geometry or a snapshot);
    // null at design time.
    virtual QWidget *toolbarWindow() const = 0;
};

// The plugin's entry point, found through QPluginLoader.
class ComponentFactory {
public:
    virtual ~ComponentFactory() = default;
    // Creates a control bound to the host window; the caller owns it.
    virtual Control *createControl(QWidget *hostWindow, const Ambient &ambient) = 0;
};

} // namespace Zorv

#define ZorvComponentFactory_iid "org.zorv.ComponentFactory/1.0"
Q_DECLARE_INTERFACE(Zorv::ComponentFactory, ZorvComponentFactory_iid)
