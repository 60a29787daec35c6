#pragma once
// The main window's three toolbars: tlbBasic docked across the top of the
// window's client area, and the floating "Planner Symbols" (tlbPlanner) and
// "Editing" (tlbEdit). Each is a toolbar component created by its ProgID and
// driven only through its dispatch interface; clicks and keys come back as
// Qt signals.

#include "commandrules.h"
#include "planner.h"

#include <QObject>
#include <QPointer>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>
#include <utility>

class QWidget;

namespace Zorv {
class HostedControl;
enum class CallKind;
}

namespace yw {

// Qt's key and modifiers for a toolbar's virtual-key code and shift mask.
std::pair<int, Qt::KeyboardModifiers> QtKeyOfKeyCode(int keyCode, int shift);

class PictureStore;

// Where a floating toolbar goes when it is shown. All values in twips; the
// screen, the toolbars and the result in screen coordinates.
struct FloatingPlacement {
    QSize size;                // the toolbar's outer size
    std::optional<QRect> other; // the other floating toolbar, when it is visible
    QRect screen;
    int borderHeight = 0;      // host window: outer height - inner height
    int borderWidth = 0;       // host window: (outer width - inner width) div 2
    int gridTop = 0;           // top of the cell grid inside the host window
};

// Right-aligned just below the visible other toolbar (above it when there
// is no room below), kept on the screen; without the other toolbar, near
// the screen's right edge at the height of the grid.
QPoint FloatingToolbarPosition(const FloatingPlacement &placement);

class MainToolbars : public QObject {
    Q_OBJECT

public:
    enum class Toolbar { Basic, Planner, Edit };

    // Planner toolbar layout: 1 bank holiday, 2..16 the symbols, then the labels.
    static constexpr int LabelButtons = CellCode::LabelCount;
    static constexpr int FirstLabelButton = 17;
    static constexpr int EditButtons = 6;

    // `host` is the window's client area: the docked toolbar covers its top
    // dockedHeight() pixels; the floating ones belong to its window.
    MainToolbars(QWidget *host, const PictureStore &pictures, QObject *parent = nullptr);
    ~MainToolbars() override;

    // Creates the three controls by ProgID. False, with the reason, when the
    // component cannot be found or loaded; the window then runs without them.
    bool create(QString *error = nullptr);
    bool isCreated() const;

    // The cell grid, whose top places a floating toolbar with nothing beside it.
    void setGridWidget(QWidget *grid);

    // Properties and buttons of all three, once when the window loads. The
    // Undo button starts disabled; tlbBasic is shown.
    void BuildToolbars(const Planner &planner, BackupButton backup, bool quickPrint);
    // Puts tlbBasic's buttons on it in the standard order.
    void ArrangeBasicToolbar(BackupButton backup, bool quickPrint);
    // Swap the shown backup or print button in place when the setting changes.
    void SetBackupButton(BackupButton backup);
    void SetQuickPrint(bool quickPrint);
    // Replaces the meeting, Clear and Undo buttons; Undo gets `undoEnabled`.
    void RebuildMeetingButtons(const QList<Meeting> &meetings, bool undoEnabled);
    // Label button descriptions ("(Unused)" stays as it is).
    void UpdateLabelCaptions(const QStringList &labels);
    void setUndoEnabled(bool enabled);
    // The toolbar part of MenuItemsEnable. A floating toolbar whose show
    // button becomes disabled is hidden, so it cannot act on the planner.
    void applyCommandState(const CommandState &state);

    void ShowFloatingToolbar(Toolbar toolbar, Toolbar other);
    // Shows a floating toolbar at a remembered place (twips, screen
    // coordinates); false, showing nothing, when the place lies on no screen
    // now (a screen that has gone).
    bool ShowFloatingToolbarAt(Toolbar toolbar, QPoint twips);
    // Where a floating toolbar stands (twips, screen coordinates).
    QPoint floatingPosition(Toolbar toolbar) const;
    // Nested pairs: only the outermost hides and restores.
    void HideFloatingToolbars();
    void RestoreFloatingToolbars(bool hasNames);

    bool isToolbarVisible(Toolbar toolbar) const;
    // Inside a HideFloatingToolbars / RestoreFloatingToolbars bracket.
    bool areFloatingHidden() const { return m_hideDepth > 0; }
    int dockedHeight() const;
    BackupButton backupButton() const { return m_backup; }
    bool quickPrint() const { return m_quickPrint; }
    // Index of the Undo button on tlbPlanner (the number of its available buttons).
    int undoButton() const;
    // The enabled state last given to an available button.
    bool isButtonEnabled(Toolbar toolbar, int index) const;

    // Read back through the interface.
    QList<int> shownButtons(Toolbar toolbar) const;   // available indices; 0 a separator
    int availableCount(Toolbar toolbar) const;
    QString availableDescription(Toolbar toolbar, int index) const;
    // The last error a control raised, "" when every call succeeded.
    QString lastError() const { return m_lastError; }

signals:
    void basicClicked(int index);
    void plannerClicked(int index);
    void editClicked(int index);
    void keyDown(int keyCode, int shift);
    void dockedHeightChanged(int pixels);

private:
    Zorv::HostedControl *control(Toolbar toolbar) const;
    QVariant call(Toolbar toolbar, qint32 dispatchId, Zorv::CallKind kind, const QVariantList &args = {}) const;
    QVariant invoke(Toolbar toolbar, qint32 dispatchId, const QVariantList &args = {}) const;
    QVariant get(Toolbar toolbar, qint32 dispatchId) const;
    void let(Toolbar toolbar, qint32 dispatchId, const QVariant &value);
    double twipsPerPixel(bool vertical) const;

    void addButton(Toolbar toolbar, const QVariant &picture, const QString &description);
    void addMeetingButtons(const QList<Meeting> &meetings);
    void activateAll(Toolbar toolbar);
    void setButtonEnabled(Toolbar toolbar, int index, bool enabled);
    void reapplyDisabled(Toolbar toolbar);
    void swapBasicButton(int from, int to);
    void hideFloating(Toolbar toolbar);
    void noteDockedHeight();

    QPointer<QWidget> m_host;
    QPointer<QWidget> m_grid;
    const PictureStore &m_pictures;
    std::array<std::unique_ptr<Zorv::HostedControl>, 3> m_controls;
    std::array<QSet<int>, 3> m_disabled;
    BackupButton m_backup = BackupButton::Backup;
    bool m_quickPrint = false;
    int m_dockedHeight = 0;
    int m_hideDepth = 0;   // open HideFloatingToolbars without their restore
    mutable QString m_lastError;
};

} // namespace yw
