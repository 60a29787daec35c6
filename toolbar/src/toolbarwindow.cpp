/*
 * A QWidget whose parent and window flags follow the toolbar mode. It paints from a backing image
 * the control draws into and passes pointer and key input on as signals. The control registers as
 * button source, so accessibility can read the entries, and announceButtons reports changes
 * against the last snapshot. The event override counts nested handling so the owner can tell when
 * deleting the window must wait.
 */
#include "toolbarwindow.h"

#include "toolbaraccessible.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace Zorv {

namespace {

// Docked is a plain child. Floating is a tool window with only a title and close button. Both
// caption modes are frameless, and only the floating one stays on top.
Qt::WindowFlags flagsFor(ToolbarWindow::Mode mode)
{
    switch (mode) {
    case ToolbarWindow::Mode::Docked: return Qt::Widget;
    case ToolbarWindow::Mode::Floating:
        return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case ToolbarWindow::Mode::DockedCaption: return Qt::Tool | Qt::FramelessWindowHint;
    case ToolbarWindow::Mode::FloatingCaption: return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    }
    // Reached only with a value outside the four enumerators.
    return Qt::Widget;
}

} // namespace

// A docked window's parent is the host itself; the other modes use the host's top-level window,
// which then owns the tool window. A null host leaves it with no parent.
ToolbarWindow::ToolbarWindow(Mode mode, QWidget *host)
    : QWidget(mode == Mode::Docked ? host : (host ? host->window() : nullptr), flagsFor(mode)), m_mode(mode)
{
    // Before anything here could make assistive technology look at the window.
    AcquireToolbarAccessibility();
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(QStringLiteral("ZorvToolbar"));
}

ToolbarWindow::~ToolbarWindow()
{
    ReleaseToolbarAccessibility();
}

void ToolbarWindow::announceButtons()
{
    // Dropping the snapshot makes the next call while active only record the entries and announce
    // nothing.
    if (!m_source || !QAccessible::isActive()) {
        m_announced.reset();
        return;
    }
    QList<AccessibleButton> now = m_source->accessibleButtons();
    // Right after a reset there is nothing to compare, so nothing is announced.
    if (m_announced && now != *m_announced)
        AnnounceToolbarButtons(this, *m_announced, now);
    m_announced = std::move(now);
}

void ToolbarWindow::takeAnnouncedButtons()
{
    m_announced.reset();
    if (m_source)
        m_announced = m_source->accessibleButtons();
}

QImage &ToolbarWindow::backing()
{
    // Kept at the screen's resolution, so pictures drawn into it stay sharp
    // on a scaled display; its coordinates stay the window's own.
    const qreal ratio = devicePixelRatioF();
    // Example: a 200x30 client at ratio 1.5 needs a 300x45 image; a negative size counts as zero.
    const QSize client = (QSizeF(size().expandedTo(QSize(0, 0))) * ratio).toSize();
    if (m_backing.size() != client || m_backing.devicePixelRatio() != ratio) {
        QImage grown(client, QImage::Format_RGB32);
        grown.setDevicePixelRatio(ratio);
        grown.fill(palette().color(QPalette::Button));
        QPainter painter(&grown);
        // The old drawing is kept at the top left, and the grown area starts as button face.
        painter.drawImage(0, 0, m_backing);
        painter.end();
        m_backing = grown;
    }
    return m_backing;
}

void ToolbarWindow::fillBacking(const QColor &colour)
{
    backing().fill(colour);
}

void ToolbarWindow::setTooltipText(const QString &text)
{
    if (text == m_tooltip)
        return;
    m_tooltip = text;
    setToolTip(text);
}

void ToolbarWindow::setShown(bool shown)
{
    // Only a top-level window has a window state to clear.
    if (shown && isWindow() && (windowState() & Qt::WindowMinimized))
        setWindowState(windowState() & ~Qt::WindowMinimized);
    setVisible(shown);
}

bool ToolbarWindow::event(QEvent *event)
{
    // A deferred delete ends this window inside QWidget::event: nothing of
    // it may be touched afterwards.
    if (event->type() == QEvent::DeferredDelete)
        return QWidget::event(event);
    // A counter rather than a flag, so a nested event doesn't end the outer one's count early.
    ++m_handling;
    const bool handled = QWidget::event(event);
    --m_handling;
    return handled;
}

void ToolbarWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QImage &image = backing();
    const qreal ratio = image.devicePixelRatio();
    // The source rectangle is scaled into image pixels: an event rect at 10,0 sized 20x30 at ratio
    // 2 reads 20,0 sized 40x60.
    const QRectF source(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio);
    painter.drawImage(QRectF(event->rect()), image, source);
}

void ToolbarWindow::closeEvent(QCloseEvent *event)
{
    // Closing from the title bar or the system menu (the window system's own
    // close) only hides the toolbar; a close the program asks for, such as
    // the application quitting, goes through.
    if (event->spontaneous()) {
        // Ignoring the event keeps the window alive after the hide.
        event->ignore();
        hide();
        return;
    }
    QWidget::closeEvent(event);
}

void ToolbarWindow::mousePressEvent(QMouseEvent *event)
{
    emit pointerPressed(event->position().toPoint());
}

void ToolbarWindow::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved(event->position().toPoint());
}

void ToolbarWindow::mouseReleaseEvent(QMouseEvent *event)
{
    emit pointerReleased(event->position().toPoint());
}

void ToolbarWindow::keyPressEvent(QKeyEvent *event)
{
    // Accepted so the key doesn't travel on to the parent.
    event->accept();
    emit keyPressed(event->key(), event->modifiers() & Qt::KeypadModifier, event->modifiers(), event->text());
}

void ToolbarWindow::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    // Auto-repeat releases are dropped, while repeated presses still emit keyPressed.
    if (!event->isAutoRepeat())
        emit keyReleased(event->key(), event->modifiers() & Qt::KeypadModifier, event->modifiers());
}

} // namespace Zorv
