// The window the toolbar is drawn into: docked inside the host, floating
// as a small tool window, or frameless in a title bar. It keeps its drawing
// in a backing image and hands pointer and key input to the control.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QWidget>

#include <optional>

namespace Zorv {

class ToolbarWindow : public QWidget {
    Q_OBJECT

public:
    enum class Mode { Docked, Floating, DockedCaption, FloatingCaption };

    // One toolbar entry as assistive technology reads it.
    struct AccessibleButton {
        QString description;
        QRect rect;              // in the window's client coordinates
        bool separator = false;
        bool disabled = false;
        bool pressed = false;
        bool operator==(const AccessibleButton &) const = default;
    };
    // The control drawing into the window tells its entries, and presses
    // one when assistive technology asks, as a click on it would.
    class ButtonSource {
    public:
        virtual QList<AccessibleButton> accessibleButtons() const = 0;
        virtual void pressButton(int position) = 0;   // 1-based toolbar position

    protected:
        ~ButtonSource() = default;
    };

    ToolbarWindow(Mode mode, QWidget *host);
    ~ToolbarWindow() override;

    Mode mode() const { return m_mode; }

    // The backing image, sized to the client area; new area is button face.
    QImage &backing();
    void fillBacking(const QColor &colour);
    // Shows or hides the window. A window the window system minimised along
    // with its host comes back normal: shown minimised, it would take the
    // host down with it again.
    void setShown(bool shown);

    // Sets the tooltip only when the text differs.
    void setTooltipText(const QString &text);

    void setButtonSource(ButtonSource *source) { m_source = source; }
    ButtonSource *buttonSource() const { return m_source; }
    // The entries may have changed: tells assistive technology which did,
    // against the entries it last saw.
    void announceButtons();
    // Assistive technology has just seen the entries as they are.
    void takeAnnouncedButtons();

    // True while one of the window's own events is being handled (the host
    // may be called from it), when the window must not be deleted at once.
    bool isHandlingEvent() const { return m_handling > 0; }

signals:
    void pointerPressed(QPoint clientPoint);
    void pointerMoved(QPoint clientPoint);
    void pointerReleased(QPoint clientPoint);
    void keyPressed(int qtKey, bool keypad, Qt::KeyboardModifiers modifiers, const QString &text);
    void keyReleased(int qtKey, bool keypad, Qt::KeyboardModifiers modifiers);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    Mode m_mode;
    QImage m_backing;
    QString m_tooltip;
    int m_handling = 0;
    ButtonSource *m_source = nullptr;
    std::optional<QList<AccessibleButton>> m_announced;
};

} // namespace Zorv
