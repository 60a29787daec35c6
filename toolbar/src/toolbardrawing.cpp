// Layout, drawing and pointer and key input of the toolbar window.
#include "buttonpainter.h"
#include "keycodes.h"
#include "toolbarcontrol.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace Zorv {

namespace {

Colours desktopColours()
{
    // Colours are read from the application palette on every call, so a palette change shows at
    // the next draw.
    const QPalette palette = QGuiApplication::palette();
    return {palette.color(QPalette::Button), palette.color(QPalette::Light), palette.color(QPalette::Dark)};
}

} // namespace

void ToolbarControl::setMetrics()
{
    // Metrics follow the style and the title bar height; the previous metrics are passed in too.
    m_metrics = metricsForStyle(m_properties.toolbarStyle, titleBarHeight(), m_metrics);
}

QSize ToolbarControl::layoutButtons()
{
    setMetrics();
    const QScreen *screen = QGuiApplication::primaryScreen();
    // A missing primary screen gives the row limit a screen width of 0.
    const int limit = rowLimit(m_properties.toolbarFixed, m_properties.toolbarStyle, m_properties.toolbarAutoSize,
                               m_properties.toolbarBpr, screen ? screen->geometry().width() : 0, m_metrics);
    // The qualified name calls the free layout function rather than this method; its result is the
    // size the entries need.
    return Zorv::layoutButtons(m_model.entries(), m_metrics, limit);
}

void ToolbarControl::drawAllButtons()
{
    if (!isWindowMode())
        return;
    // Start from a clean face, as a window erases its background before a
    // repaint: a shorter or rearranged toolbar leaves no trace of removed
    // buttons.
    m_window->fillBacking(desktopColours().face);
    for (int position = 1; position <= m_model.toolbarCount(); ++position)
        drawButton(position);
    m_window->update();
    m_window->announceButtons();
}

void ToolbarControl::drawButton(int position)
{
    // Positions are 1-based, as in the model.
    if (!isWindowMode() || position < 1 || position > m_model.toolbarCount())
        return;
    setMetrics();
    const Colours colours = desktopColours();
    QImage &image = m_window->backing();
    const ToolbarEntry &e = m_model.entry(position);
    const QPoint cell(e.pixelX, e.pixelY);
    if (e.isSeparator()) {
        drawSeparator(image, cell, m_metrics, colours);
    } else {
        // The look depends on the hovered position, so a hover change needs the old and new
        // buttons redrawn.
        const Look look = chooseLook(m_properties.toolbarStyle, position == m_tracker.hovered(), e.state);
        const QPoint offset = drawFrame(image, m_properties.toolbarStyle, look, cell, m_metrics, colours);
        const QImage picture = pictureImage(e.buttonPicture, e.pictureFile,
                                            (QSizeF(m_metrics.imageWidth, m_metrics.imageHeight)
                                             * image.devicePixelRatio()).toSize());
        drawPicture(image, picture, e.state == enmButtonState::zorvtDisabled, cell + offset, m_metrics, colours);
    }
    const int width = e.isSeparator() ? m_metrics.separatorWidth : m_metrics.buttonWidth;
    // Only the cell is repainted; a separator's cell is separatorWidth wide instead of
    // buttonWidth.
    m_window->update(QRect(cell, QSize(width, m_metrics.buttonHeight)));
    m_window->announceButtons();
}

int ToolbarControl::hitTest(QPoint clientPoint)
{
    setMetrics();
    const int hit = Zorv::hitTest(m_model.entries(), m_metrics, clientPoint);
    // The tooltip follows every hit test and is cleared over no entry.
    m_window->setTooltipText(hit == -1 ? QString() : m_model.entry(hit).description);
    return hit;
}

void ToolbarControl::applyPointer(const PointerOutcome &outcome)
{
    for (int position : outcome.redraw)
        drawButton(position);
    if (outcome.click) {
        // A newer click replaces one still waiting for the timer.
        m_pendingClick = *outcome.click;
        m_raiseEvent.start();
    }
}

void ToolbarControl::onPress(QPoint p)
{
    applyPointer(m_tracker.press(m_model.entries(), hitTest(p)));
}

void ToolbarControl::onMove(QPoint p)
{
    // Moving over an inactive top-level toolbar activates it; an embedded window is not activated.
    if (m_window->isWindow() && !m_window->isActiveWindow())
        m_window->activateWindow();
    applyPointer(m_tracker.move(m_model.entries(), hitTest(p)));
}

void ToolbarControl::onRelease(QPoint p)
{
    applyPointer(m_tracker.release(m_model.entries(), hitTest(p)));
}

QList<ToolbarWindow::AccessibleButton> ToolbarControl::accessibleButtons() const
{
    QList<ToolbarWindow::AccessibleButton> buttons;
    for (const ToolbarEntry &e : m_model.entries()) {
        ToolbarWindow::AccessibleButton b;
        b.description = e.description;
        b.separator = e.isSeparator();
        // Rectangles use the current metrics and the positions from the last layout.
        b.rect = QRect(e.pixelX, e.pixelY, b.separator ? m_metrics.separatorWidth : m_metrics.buttonWidth,
                       m_metrics.buttonHeight);
        b.disabled = e.state == enmButtonState::zorvtDisabled;
        b.pressed = e.state == enmButtonState::zorvtDown;
        buttons << b;
    }
    return buttons;
}

// As a click does: Click follows one timer tick later, never for a
// separator or a disabled button.
void ToolbarControl::pressButton(int position)
{
    if (position < 1 || position > m_model.toolbarCount())
        return;
    const ToolbarEntry &e = m_model.entry(position);
    if (e.isSeparator() || e.state == enmButtonState::zorvtDisabled)
        return;
    m_pendingClick = e.buttonIndex;
    m_raiseEvent.start();
}

void ToolbarControl::onKeyPressed(int qtKey, bool keypad, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // A KeyDown handler may destroy the control; the guard keeps KeyPress from being raised on a
    // dead object.
    const QPointer<ToolbarControl> alive(this);
    raiseEvent(EventId::KeyDown,
               {QVariant::fromValue(keyCodeOfQtKey(qtKey, keypad)), QVariant::fromValue(shiftOfModifiers(modifiers))});
    if (alive && keyTypesCharacter(qtKey, text))
        raiseEvent(EventId::KeyPress, {QVariant::fromValue(qint16(text.at(0).unicode()))});
}

void ToolbarControl::onKeyReleased(int qtKey, bool keypad, Qt::KeyboardModifiers modifiers)
{
    raiseEvent(EventId::KeyUp,
               {QVariant::fromValue(keyCodeOfQtKey(qtKey, keypad)), QVariant::fromValue(shiftOfModifiers(modifiers))});
}

} // namespace Zorv
