// One ZorvToolbar control: its interface members, stored properties, the
// toolbar window it owns and the events it raises to the host.
#pragma once

#include "buttonlayout.h"
#include "pointertracker.h"
#include "storedproperties.h"
#include "toolbarmodel.h"
#include "toolbarwindow.h"

#include <zorvtoolbar/zorvcontrol.h>

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace Zorv {

struct MemberSpec;

// The host window's outer frame and the client size the toolbar docks in.
struct HostGeometry {
    QRect outer;
    QSize client;
    bool operator==(const HostGeometry &) const = default;
};

class ToolbarControl : public QObject, public Control, private ToolbarWindow::ButtonSource {
    Q_OBJECT

public:
    ToolbarControl(QWidget *hostWindow, const Ambient &ambient);
    ~ToolbarControl() override;

    std::optional<qint32> dispatchId(const QString &memberName) const override;
    QString memberName(qint32 dispatchId) const override;
    DispatchResult invoke(qint32 dispatchId, CallKind kind, const QVariantList &args = {}) override;
    void setEventSink(EventSink *sink) override { m_sink = sink; }
    void initNew() override;
    void save(PropertyBag &bag) const override;
    void load(const PropertyBag &bag) override;
    QWidget *toolbarWindow() const override { return m_window; }

    // For tests that look inside.
    const ToolbarModel &model() const { return m_model; }
    const Metrics &metrics() const { return m_metrics; }
    int hoveredPosition() const { return m_tracker.hovered(); }
    QString helpFile() const { return m_helpFile; }
    // Opens the customise dialog; the dialog is handed to `opened` before it
    // runs, so tests and scripts can drive it.
    bool runCustomiseDialog();
    // The About box, modal; failures are ignored.
    void runAboutBox();

private:
    DispatchResult callMember(const MemberSpec &member, CallKind kind, const QVariantList &args);
    DispatchResult runMethod(qint32 id, const QVariantList &args);
    DispatchResult getProperty(qint32 id) const;
    DispatchResult letProperty(qint32 id, const QVariant &value);
    DispatchResult fail(qint32 number) const;
    void raiseEvent(qint32 eventId, const QVariantList &args = {});

    // Window life and placement.
    void startRunMode();
    void createToolbarWindow();
    void recreateToolbarWindow();
    void destroyToolbarWindow();
    void applyStoredGeometry();
    void refreshToolbar();
    void positionToolbarWindow();
    void sizeFloatingWindow();
    void placeDocked();
    void placeInHostCaption();
    void placeAtScreenTop();
    void keepZOrder();
    void checkHost();
    bool eventFilter(QObject *watched, QEvent *event) override;

    // ToolbarWindow::ButtonSource: the entries for assistive technology.
    QList<ToolbarWindow::AccessibleButton> accessibleButtons() const override;
    void pressButton(int position) override;

    // Layout, drawing and input.
    void setMetrics();
    QSize layoutButtons();
    void drawAllButtons();
    void drawButton(int position);
    int hitTest(QPoint clientPoint);
    void applyPointer(const PointerOutcome &outcome);
    void onPress(QPoint p);
    void onMove(QPoint p);
    void onRelease(QPoint p);
    void onKeyPressed(int qtKey, bool keypad, Qt::KeyboardModifiers modifiers, const QString &text);
    void onKeyReleased(int qtKey, bool keypad, Qt::KeyboardModifiers modifiers);

    bool isWindowMode() const { return m_runMode && m_window; }
    // The owner of the control's dialogs: the host form, which they centre on.
    QWidget *dialogParent() const;
    bool isCaptionStyle() const;
    ToolbarWindow::Mode modeFromProperties() const;
    double twipsPerPixelX() const;
    double twipsPerPixelY() const;
    int titleBarHeight() const;

    Ambient m_ambient;
    bool m_runMode;
    QPointer<QWidget> m_host;
    QPointer<QWidget> m_hostForm;
    StoredProperties m_properties;
    ToolbarModel m_model;
    Metrics m_metrics;
    PointerTracker m_tracker;
    QPointer<ToolbarWindow> m_window;
    // Open dialogs; they belong to the host form, not to the toolbar window,
    // so recreating the window leaves them alone, and the control's end
    // closes them.
    QPointer<QDialog> m_customise;
    QPointer<QDialog> m_about;
    bool m_savedVisible = false;
    QTimer m_raiseEvent;
    qint32 m_pendingClick = 0;
    QTimer m_hostCheck;
    HostGeometry m_lastHostGeometry;
    QString m_helpFile;
    EventSink *m_sink = nullptr;
};

} // namespace Zorv
