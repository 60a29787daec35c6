// The toolbar window's creation, placement and stacking, kept in step with
// the host window through its move, resize and activation events.
#include "placement.h"
#include "toolbarcontrol.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyle>

#include <cmath>

namespace Zorv {

namespace {

QScreen *screenOf(const QWidget *widget)
{
    QScreen *screen = widget ? widget->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

double ToolbarControl::twipsPerPixelX() const
{
    const QScreen *screen = screenOf(m_window ? m_window.data() : m_host.data());
    return screen && screen->logicalDotsPerInchX() > 0 ? 1440.0 / screen->logicalDotsPerInchX() : 15.0;
}

double ToolbarControl::twipsPerPixelY() const
{
    const QScreen *screen = screenOf(m_window ? m_window.data() : m_host.data());
    return screen && screen->logicalDotsPerInchY() > 0 ? 1440.0 / screen->logicalDotsPerInchY() : 15.0;
}

int ToolbarControl::titleBarHeight() const
{
    // The window system draws the title bar: measure the host's, when it has one.
    const int metric = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    if (!m_hostForm || !m_hostForm->isVisible())
        return metric;
    return measuredTitleBarHeight(m_hostForm->frameGeometry(), m_hostForm->geometry(), metric);
}

ToolbarWindow::Mode ToolbarControl::modeFromProperties() const
{
    if (isCaptionStyle())
        return m_properties.toolbarFixed ? ToolbarWindow::Mode::DockedCaption : ToolbarWindow::Mode::FloatingCaption;
    return m_properties.toolbarFixed ? ToolbarWindow::Mode::Docked : ToolbarWindow::Mode::Floating;
}

void ToolbarControl::createToolbarWindow()
{
    m_window = new ToolbarWindow(modeFromProperties(), m_host);
    m_window->setButtonSource(this);
    m_tracker.reset();
    connect(m_window, &ToolbarWindow::pointerPressed, this, &ToolbarControl::onPress);
    connect(m_window, &ToolbarWindow::pointerMoved, this, &ToolbarControl::onMove);
    connect(m_window, &ToolbarWindow::pointerReleased, this, &ToolbarControl::onRelease);
    connect(m_window, &ToolbarWindow::keyPressed, this, &ToolbarControl::onKeyPressed);
    connect(m_window, &ToolbarWindow::keyReleased, this, &ToolbarControl::onKeyReleased);
    m_lastHostGeometry = HostGeometry();
    m_hostCheck.start();
}

void ToolbarControl::destroyToolbarWindow()
{
    if (!m_window)
        return;
    m_window->disconnect(this);
    m_window->setButtonSource(nullptr);
    m_window->hide();
    // Inside one of its own event handlers (a host's KeyDown handler changed
    // the style) the window goes once that event is over.
    if (m_window->isHandlingEvent())
        m_window->deleteLater();
    else
        delete m_window;
    m_window = nullptr;
}

void ToolbarControl::recreateToolbarWindow()
{
    destroyToolbarWindow();
    createToolbarWindow();
    applyStoredGeometry();
}

void ToolbarControl::applyStoredGeometry()
{
    m_window->move(int(std::lround(m_properties.toolbarLeft / twipsPerPixelX())),
                   int(std::lround(m_properties.toolbarTop / twipsPerPixelY())));
    m_window->resize(0, 0);
    m_window->setWindowTitle(m_properties.toolbarCaption);
}

void ToolbarControl::refreshToolbar()
{
    if (!isWindowMode())
        return;
    layoutButtons();
    positionToolbarWindow();
    drawAllButtons();
}

void ToolbarControl::positionToolbarWindow()
{
    if (!isWindowMode())
        return;
    switch (m_window->mode()) {
    case ToolbarWindow::Mode::Floating: sizeFloatingWindow(); break;
    case ToolbarWindow::Mode::FloatingCaption: placeAtScreenTop(); break;
    case ToolbarWindow::Mode::DockedCaption: placeInHostCaption(); break;
    case ToolbarWindow::Mode::Docked: placeDocked(); break;
    }
}

void ToolbarControl::sizeFloatingWindow()
{
    // The client area becomes exactly the extent, and stays so (no resizing
    // frame); the frame follows it and the window keeps its place.
    m_window->setFixedSize(layoutButtons());
}

void ToolbarControl::placeDocked()
{
    if (!m_host)
        return;
    int width = m_host->width();
    if (m_properties.toolbarUseMdi)
        width += 4;
    m_window->setGeometry(0, 0, width, m_metrics.buttonHeight);
}

void ToolbarControl::placeInHostCaption()
{
    if (!m_hostForm)
        return;
    const double tx = twipsPerPixelX();
    const double ty = twipsPerPixelY();
    const QRect outer = m_hostForm->frameGeometry();
    const QRect outerTwips(int(std::lround(outer.x() * tx)), int(std::lround(outer.y() * ty)),
                           int(std::lround(outer.width() * tx)), int(std::lround(outer.height() * ty)));
    const int clientTwips = int(std::lround(m_hostForm->width() * tx));
    setMetrics();
    const QRect place = Zorv::placeInHostCaption(outerTwips, clientTwips,
                                                 captionButtons(titleBarOf(m_hostForm->windowFlags())),
                                                 singleRowTwips(m_model.entries(), m_metrics, tx), m_metrics.buttonHeight,
                                                 {tx, ty, titleBarHeight()});
    m_window->setGeometry(int(std::lround(place.x() / tx)), int(std::lround(place.y() / ty)),
                          std::max(0, int(std::lround(place.width() / tx))), m_metrics.buttonHeight);
}

void ToolbarControl::placeAtScreenTop()
{
    const double tx = twipsPerPixelX();
    const double ty = twipsPerPixelY();
    const QScreen *screen = screenOf(m_window);
    const QRect pixels = screen ? screen->geometry() : QRect();
    const QRect screenTwips(int(std::lround(pixels.x() * tx)), int(std::lround(pixels.y() * ty)),
                            int(std::lround(pixels.width() * tx)), int(std::lround(pixels.height() * ty)));
    setMetrics();
    const QRect place = Zorv::placeAtScreenTop(screenTwips, singleRowTwips(m_model.entries(), m_metrics, tx),
                                               m_metrics.buttonHeight, {tx, ty, titleBarHeight()});
    m_window->setGeometry(int(std::lround(place.x() / tx)), int(std::lround(place.y() / ty)),
                          std::max(0, int(std::lround(place.width() / tx))), m_metrics.buttonHeight);
}

void ToolbarControl::keepZOrder()
{
    // The floating and caption windows are tool windows owned by the host's
    // window, so the window manager keeps them above it (and the floating
    // caption window is always on top). A docked window is a child and has
    // to stay above the host's own children.
    if (!isWindowMode() || m_window->isHidden() || m_window->mode() != ToolbarWindow::Mode::Docked)
        return;
    const QObjectList &siblings = m_window->parent()->children();
    if (!siblings.isEmpty() && siblings.last() != m_window)
        m_window->raise();
}

void ToolbarControl::checkHost()
{
    if (!isWindowMode() || !m_host || !m_hostForm)
        return;
    keepZOrder();
    if (!m_properties.toolbarFixed) {
        m_lastHostGeometry = HostGeometry();
        return;
    }
    const HostGeometry geometry{m_hostForm->frameGeometry(), m_host->size()};
    if (geometry == m_lastHostGeometry)
        return;
    if (isCaptionStyle())
        placeInHostCaption();
    else
        placeDocked();
    m_lastHostGeometry = geometry;
    drawAllButtons();
}

bool ToolbarControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host || watched == m_hostForm) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WindowActivate:
        case QEvent::WindowStateChange:
        case QEvent::ChildAdded:   // a new child of the host would cover a docked toolbar
            if (!m_hostCheck.isActive())
                m_hostCheck.start();
            break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Zorv
