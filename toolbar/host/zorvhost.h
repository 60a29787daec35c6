// The host side of component hosting: finds a component plugin by its
// ProgID, creates a control bound to a host window, and turns the control's
// events into Qt signals. Knows nothing of any particular host program.
#pragma once

#include <zorvtoolbar/zorvcontrol.h>

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace Zorv {

// A property bag over a QVariantMap, for hosts that keep their own storage.
class MapPropertyBag : public PropertyBag {
public:
    QVariant readProperty(const QString &key) const override { return values.value(key); }
    void writeProperty(const QString &key, const QVariant &value, const QVariant &defaultValue) override;

    QVariantMap values;
};

// A created control and the signals of its events.
class HostedControl : public QObject, public EventSink {
    Q_OBJECT

public:
    explicit HostedControl(std::unique_ptr<Control> control, QObject *parent = nullptr);
    ~HostedControl() override;

    Control &control() { return *m_control; }

    DispatchResult invoke(qint32 dispatchId, CallKind kind, const QVariantList &args = {});
    DispatchResult call(const QString &member, const QVariantList &args = {});
    DispatchResult get(const QString &member);
    DispatchResult let(const QString &member, const QVariant &value);

    void raiseEvent(qint32 eventId, const QVariantList &args) override;

signals:
    // Every event by its dispatch id, then the typed signal of that event.
    void eventRaised(qint32 eventId, const QVariantList &args);
    void clicked(qint32 buttonIndex);
    void keyDown(qint16 keyCode, qint16 shift);
    void keyUp(qint16 keyCode, qint16 shift);
    void keyPress(qint16 keyAscii);
    void toolbarChanged();

private:
    std::unique_ptr<Control> m_control;
};

struct ComponentInfo {
    QString fileName;
    QString progId;
    QString classId;
};

class ComponentRegistry {
public:
    // Names extra component folders, separated by ':'.
    static constexpr char EnvironmentVariable[] = "ZORV_COMPONENT_PATH";

    explicit ComponentRegistry(QStringList folders = defaultFolders());

    // The executable's folder, <prefix>/lib/yearwall/components beside an
    // installed executable's bin folder, then the environment's folders.
    static QStringList defaultFolders();
    QStringList folders() const { return m_folders; }

    std::optional<ComponentInfo> find(const QString &progId) const;

    // Creates a control bound to hostWindow. With a bag the control loads
    // its stored properties from it, otherwise it starts with defaults.
    std::unique_ptr<HostedControl> create(const QString &progId, QWidget *hostWindow, const Ambient &ambient,
                                          const PropertyBag *bag = nullptr, QString *error = nullptr) const;

private:
    QStringList m_folders;
};

} // namespace Zorv
