/*
 * Exposes the toolbar window to assistive technology through a Qt accessibility factory that
 * answers only for ToolbarWindow widgets. The toolbar interface rereads its entries from the
 * window's button source on every query. It creates button interfaces on demand, one per 0-based
 * child index, registers them with QAccessible and caches their ids. A button interface keeps only
 * its window and 1-based position and reads its entry afresh when asked. AnnounceToolbarButtons
 * compares two entry lists and either drops the cached children with a reorder event or sends
 * per-button name and state events. A use counter installs the factory with the first window and
 * removes it with the last.
 */
#include "toolbaraccessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include <optional>

namespace Zorv {

namespace {

QList<ToolbarWindow::AccessibleButton> ButtonsOf(const ToolbarWindow *window)
{
    // No window or no button source gives an empty list, so callers treat both cases as a toolbar
    // without entries.
    return window && window->buttonSource() ? window->buttonSource()->accessibleButtons()
                                            : QList<ToolbarWindow::AccessibleButton>{};
}

// One toolbar entry, by its 1-based position; everything else is read from
// the window when asked.
class ToolbarButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ToolbarButtonAccessible(ToolbarWindow *window, int position) : m_window(window), m_position(position) {}

    // Validity is checked against the current entry list, so shrinking the list makes interfaces
    // for higher positions invalid.
    bool isValid() const override { return m_window && m_position >= 1 && m_position <= ButtonsOf(m_window).size(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_window ? m_window->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_window); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        const auto b = button();
        if (!b || b->separator)
            return {};
        // Name and Description both give the description; a separator or a vanished entry gives
        // empty text.
        return t == QAccessible::Name || t == QAccessible::Description ? b->description : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        const auto b = button();
        // Entry rectangles are in window client coordinates; the top-left is mapped to screen
        // coordinates, as assistive technology expects.
        return b ? QRect(m_window->mapToGlobal(b->rect.topLeft()), b->rect.size()) : QRect();
    }

    QAccessible::Role role() const override
    {
        const auto b = button();
        return b && b->separator ? QAccessible::Separator : QAccessible::PushButton;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        const auto b = button();
        if (!b) {
            s.invalid = true;
            return s;
        }
        // A button reads as disabled when either its own state or the whole window is disabled.
        s.disabled = b->disabled || !m_window->isEnabled();
        s.pressed = b->pressed;
        s.invisible = !m_window->isVisible();
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        const auto b = button();
        // Separators expose no action interface, so they offer no press.
        if (type == QAccessible::ActionInterface && b && !b->separator)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        const auto b = button();
        return b && !b->separator && !b->disabled ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString &name) override
    {
        const auto b = button();
        // The entry is checked again at call time, because the list may have changed since
        // actionNames was asked.
        if (name == pressAction() && b && !b->separator && !b->disabled && m_window->buttonSource())
            m_window->buttonSource()->pressButton(m_position);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    std::optional<ToolbarWindow::AccessibleButton> button() const
    {
        // Works on a fresh copy of the entries, so the returned value is a snapshot.
        const auto buttons = ButtonsOf(m_window);
        if (!m_window || m_position < 1 || m_position > buttons.size())
            return std::nullopt;
        return buttons.at(m_position - 1);
    }

    QPointer<ToolbarWindow> m_window;
    int m_position;
};

class ToolbarAccessible : public QAccessibleWidget {
public:
    explicit ToolbarAccessible(ToolbarWindow *window) : QAccessibleWidget(window, QAccessible::ToolBar)
    {
        window->takeAnnouncedButtons();
    }
    // Unregisters the button interfaces this toolbar created so none outlive it.
    ~ToolbarAccessible() override { forgetButtons(); }

    ToolbarWindow *toolbar() const { return static_cast<ToolbarWindow *>(widget()); }

    // Named by its caption (the floating window's title) in every mode.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName().isEmpty() ? widget()->windowTitle() : widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return int(ButtonsOf(toolbar()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // A cached id is reused only while QAccessible still knows it. Otherwise a new interface
        // for position index + 1 is registered, and its id replaces the cache entry.
        const auto found = m_buttons.constFind(index);
        if (found != m_buttons.constEnd())
            if (QAccessibleInterface *known = QAccessible::accessibleInterface(*found))
                return known;
        auto *created = new ToolbarButtonAccessible(toolbar(), index + 1);
        m_buttons.insert(index, QAccessible::registerAccessibleInterface(created));
        return created;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = m_buttons.constBegin(); it != m_buttons.constEnd(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // childAt receives screen coordinates, while entry rectangles are client coordinates.
        const QPoint p = toolbar()->mapFromGlobal(QPoint(x, y));
        const auto buttons = ButtonsOf(toolbar());
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons.at(i).rect.contains(p))
                return child(i);
        return nullptr;
    }

    // The entries were rearranged: positions are made anew.
    void forgetButtons()
    {
        for (const QAccessible::Id id : std::as_const(m_buttons))
            QAccessible::deleteAccessibleInterface(id);
        m_buttons.clear();
    }

private:
    // Mutable because the const method child creates and caches interfaces; keys are 0-based child
    // indices.
    mutable QHash<int, QAccessible::Id> m_buttons;
};

QAccessibleInterface *ToolbarFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("Zorv::ToolbarWindow") && object && object->isWidgetType())
        return new ToolbarAccessible(static_cast<ToolbarWindow *>(object));
    return nullptr;
}

int &Uses()
{
    static int uses = 0;
    return uses;
}

} // namespace

void AcquireToolbarAccessibility()
{
    // Post-increment installs the factory only on the 0 to 1 step. A second window moves the count
    // to 2 without installing again.
    if (Uses()++ == 0)
        QAccessible::installFactory(ToolbarFactory);
}

void ReleaseToolbarAccessibility()
{
    // Pre-decrement removes the factory only when the last use brings the count to 0.
    if (--Uses() == 0)
        QAccessible::removeFactory(ToolbarFactory);
}

void AnnounceToolbarButtons(ToolbarWindow *window, const QList<ToolbarWindow::AccessibleButton> &before,
                            const QList<ToolbarWindow::AccessibleButton> &now)
{
    // Without this toolbar's own interface there are no cached children and nothing to announce.
    auto *toolbar = dynamic_cast<ToolbarAccessible *>(QAccessible::queryAccessibleInterface(window));
    if (!toolbar)
        return;
    // A different count, or a separator at a different index, means positions no longer match. The
    // cached children are dropped and one reorder event tells clients to re-read them; removing
    // one of five buttons gives 4 != 5.
    bool rearranged = before.size() != now.size();
    for (int i = 0; !rearranged && i < now.size(); ++i)
        rearranged = before.at(i).separator != now.at(i).separator;
    if (rearranged) {
        toolbar->forgetButtons();
        QAccessibleEvent event(window, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
        return;
    }
    // Here both lists have the same size, so indices line up and only description, disabled and
    // pressed differences are announced.
    for (int i = 0; i < now.size(); ++i) {
        const ToolbarWindow::AccessibleButton &was = before.at(i);
        const ToolbarWindow::AccessibleButton &is = now.at(i);
        QAccessibleInterface *button = toolbar->child(i);
        if (!button)
            continue;
        if (was.description != is.description) {
            QAccessibleEvent event(button, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
        // Only the flags that actually changed are set in the state change event.
        QAccessible::State changes;
        changes.disabled = was.disabled != is.disabled;
        changes.pressed = was.pressed != is.pressed;
        if (changes.disabled || changes.pressed) {
            QAccessibleStateChangeEvent event(button, changes);
            QAccessible::updateAccessibility(&event);
        }
    }
}

} // namespace Zorv
