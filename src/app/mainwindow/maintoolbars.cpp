/*
 * Creates three named toolbar controls from a component registry and drives them only through
 * dispatch-id calls (method, property get, property let) routed via call, which records and logs
 * failures. BuildToolbars styles the toolbars and fills them with buttons whose icons are vector
 * pictures from the picture store; it needs a successful create first, and most operations return
 * early otherwise. Activating buttons brings them back up, so the class keeps its own set of
 * disabled button indices per toolbar and reapplies it after each rearrangement. Floating toolbars
 * are placed in twips, computed from the host window's frame, the grid's position and the screen.
 * Keys pressed on any control are re-emitted through keyDown, and QtKeyOfKeyCode maps their codes
 * to Qt keys.
 */
#include "maintoolbars.h"

#include "pictures.h"

#include <zorvhost.h>

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace yw {

using Zorv::CallKind;
namespace DispId = Zorv::DispId;

namespace {

// Ordered like the Toolbar values (Basic, Planner, Edit); the same index selects the control in
// m_controls and the name in error messages.
constexpr const char *ControlNames[] = {"tlbBasic", "tlbPlanner", "tlbEdit"};

struct BasicButtonInfo {
    const char *pictureKey;
    const char *description;
};

// Array order sets the 1-based button indices on the Basic toolbar: Exit is 1, New 2, Save 4,
// Print 8, PrintOpt 9, Left to Right 10 to 14, Planner 15, Edit 16. The constants below and
// int(BackupButton), which is used directly as an index, depend on this order.
constexpr BasicButtonInfo BasicButtons[] = {
    {"Exit", "Close Yearwall"},
    {"New", "Start a new planner"},
    {"Open", "Open an existing planner"},
    {"Save", "Save the current planner"},
    {"Backup", "Backup or select backup options"},
    {"BackupA", "Backup now to floppy disk"},
    {"BackupC", "Backup now to local/network drive"},
    {"Print", "Print this planner now"},
    {"PrintOpt", "Print or select print options"},
    {"Left", "Move to first week"},
    {"Up", "Move to top"},
    {"Home", "Move to home position"},
    {"Down", "Move to bottom"},
    {"Right", "Move to last week"},
    {"Planner", "Show planner symbols toolbar"},
    {"Edit", "Show names editing toolbar"},
};

// Edit toolbar button i + 1 gets description i and picture i + 1 of the ToolbarEdit list.
constexpr const char *EditDescriptions[MainToolbars::EditButtons] = {
    "Add a new name", "Delete a name", "Change an existing name", "Move a name up or down the list",
    "Edit coloured labels list", "Edit meetings list",
};

constexpr int NewButton = 2;
constexpr int SaveButton = 4;
constexpr int FirstMoveButton = 10;
constexpr int LastMoveButton = 14;
constexpr int PlannerButton = 15;
constexpr int EditButton = 16;
constexpr int PrintNowButton = 8;
constexpr int PrintOptionsButton = 9;
// Clear and Undo follow the meetings.
constexpr int ButtonsAfterMeetings = 2;

// A picture of the store as an icon the toolbar control accepts. The
// drawing is vector, so it paints itself sharply at whatever size and
// device pixel ratio the control asks for.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(Picture picture) : m_picture(picture) {}

    // Mode and state are ignored, so a disabled or selected icon paints the same drawing.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        PaintPicture(*painter, rect, m_picture);
    }

    // The pixmap is filled transparent first, because QPixmap(size) leaves its pixels
    // uninitialised and the picture may not cover all of them.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    // QIcon calls clone when it needs its own engine; the copy carries the same picture.
    QIconEngine *clone() const override { return new PictureIconEngine(m_picture); }
    QString key() const override { return QStringLiteral("yw.picture"); }

private:
    Picture m_picture;
};

QVariant PictureIcon(Picture picture)
{
    // The QIcon takes ownership of the engine allocated here.
    return QVariant::fromValue(QIcon(new PictureIconEngine(picture)));
}

int ButtonState(bool enabled)
{
    // Enabled maps to zorvtUp, the plain unpressed state, and disabled maps to zorvtDisabled,
    // passed as a qint32.
    return qint32(enabled ? Zorv::enmButtonState::zorvtUp : Zorv::enmButtonState::zorvtDisabled);
}

} // namespace

// All values are in twips. Without another toolbar, the right edge sits 450 twips left of the
// screen's right edge, and the top sits at gridTop + borderHeight - borderWidth. With one, the
// toolbar is right-aligned with it just below. Example: other (10000, 3000, 2000x1000), size
// 1500x800, borderWidth 60 gives left 10500 and top 4060.
QPoint FloatingToolbarPosition(const FloatingPlacement &p)
{
    const QRect &screen = p.screen;
    const int width = p.size.width();
    const int height = p.size.height();
    if (!p.other) {
        return QPoint(screen.left() + screen.width() - width - 450,
                      screen.top() + p.gridTop + p.borderHeight - p.borderWidth);
    }
    const QRect &other = *p.other;
    int left = other.left() + other.width() - width;
    int top = other.top() + other.height() + p.borderWidth;
    if (top + height > screen.top() + screen.height())
        top = other.top() - height - p.borderWidth;
    left = std::max(left, screen.left());
    top = std::max(top, screen.top());
    if (left + width > screen.left() + screen.width())
        left = screen.left() + screen.width() - width;
    return QPoint(left, top);
}

MainToolbars::MainToolbars(QWidget *host, const PictureStore &pictures, QObject *parent)
    : QObject(parent), m_host(host), m_pictures(pictures)
{
}

// The controls close their windows; they hold them and the host weakly, so
// the host window may go first or last.
MainToolbars::~MainToolbars() = default;

// Returns true at once if the controls already exist. They are built into a local array and moved
// into m_controls only when all three succeed, so a failure leaves nothing half-created and
// destroys the controls made so far.
bool MainToolbars::create(QString *error)
{
    if (isCreated())
        return true;
    if (!m_host) {
        if (error)
            *error = QStringLiteral("The toolbars have no host window.");
        return false;
    }
    const Zorv::ComponentRegistry registry;
    std::array<std::unique_ptr<Zorv::HostedControl>, 3> controls;
    for (int t = 0; t < 3; ++t) {
        Zorv::Ambient ambient;
        ambient.name = QString::fromLatin1(ControlNames[t]);
        QString reason;
        controls[t] = registry.create(QString::fromLatin1(Zorv::ProgId), m_host, ambient, nullptr, &reason);
        if (!controls[t]) {
            if (error)
                *error = QStringLiteral("The toolbars are not available: %1").arg(reason);
            return false;
        }
    }
    m_controls = std::move(controls);
    // The connections follow ControlNames order: control 0 is Basic, 1 is Planner, 2 is Edit.
    connect(m_controls[0].get(), &Zorv::HostedControl::clicked, this, &MainToolbars::basicClicked);
    connect(m_controls[1].get(), &Zorv::HostedControl::clicked, this, &MainToolbars::plannerClicked);
    connect(m_controls[2].get(), &Zorv::HostedControl::clicked, this, &MainToolbars::editClicked);
    for (const auto &control : m_controls) {
        connect(control.get(), &Zorv::HostedControl::keyDown, this,
                [this](qint16 keyCode, qint16 shift) { emit keyDown(keyCode, shift); });
    }
    return true;
}

bool MainToolbars::isCreated() const
{
    // Checking the first control is enough, since create assigns all three together.
    return m_controls[0] != nullptr;
}

void MainToolbars::setGridWidget(QWidget *grid)
{
    m_grid = grid;
}

Zorv::HostedControl *MainToolbars::control(Toolbar toolbar) const
{
    // Null before create succeeds; toolbar must be Basic, Planner or Edit.
    return m_controls[int(toolbar)].get();
}

// Gives an empty QVariant when the control does not exist. A failed dispatch is stored in
// m_lastError as "name.member: error number: description" and logged, and result.value is still
// returned to the caller.
QVariant MainToolbars::call(Toolbar toolbar, qint32 dispatchId, CallKind kind, const QVariantList &args) const
{
    Zorv::HostedControl *hosted = control(toolbar);
    if (!hosted)
        return {};
    const Zorv::DispatchResult result = hosted->invoke(dispatchId, kind, args);
    if (!result.ok()) {
        m_lastError = QStringLiteral("%1.%2: error %3: %4")
                          .arg(QString::fromLatin1(ControlNames[int(toolbar)]),
                               hosted->control().memberName(dispatchId))
                          .arg(result.error->number)
                          .arg(result.error->description);
        qWarning("%s", qPrintable(m_lastError));
    }
    return result.value;
}

QVariant MainToolbars::invoke(Toolbar toolbar, qint32 dispatchId, const QVariantList &args) const
{
    return call(toolbar, dispatchId, CallKind::Method, args);
}

QVariant MainToolbars::get(Toolbar toolbar, qint32 dispatchId) const
{
    return call(toolbar, dispatchId, CallKind::PropertyGet);
}

void MainToolbars::let(Toolbar toolbar, qint32 dispatchId, const QVariant &value)
{
    call(toolbar, dispatchId, CallKind::PropertyLet, {value});
}

// A twip is 1/1440 inch, so at 96 logical dpi a pixel is 1440 / 96 = 15 twips; without a screen or
// dpi, 15 is used.
double MainToolbars::twipsPerPixel(bool vertical) const
{
    const QScreen *screen = m_host ? m_host->screen() : nullptr;
    const qreal dpi = !screen ? 0 : vertical ? screen->logicalDotsPerInchY() : screen->logicalDotsPerInchX();
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

void MainToolbars::addButton(Toolbar toolbar, const QVariant &picture, const QString &description)
{
    invoke(toolbar, DispId::AddButtonP, {picture, description});
}

// Basic is fixed and the other two are not. The Planner toolbar gets, in order, the bank holiday,
// SymbolCount symbols, LabelButtons colours, the meetings, then Clear and Undo, all activated.
// Undo starts disabled. The Edit toolbar gets EditButtons buttons.
void MainToolbars::BuildToolbars(const Planner &planner, BackupButton backup, bool quickPrint)
{
    if (!isCreated())
        return;
    const int style = qint32(Zorv::enmButtonToolbarStyles::zorvtWindows95);
    for (Toolbar t : {Toolbar::Basic, Toolbar::Planner, Toolbar::Edit}) {
        let(t, DispId::ToolbarStyle, style);
        let(t, DispId::ToolbarFixed, t == Toolbar::Basic);
    }
    let(Toolbar::Planner, DispId::ToolbarAutoSize, false);
    let(Toolbar::Planner, DispId::ToolbarBPR, 6);
    let(Toolbar::Planner, DispId::ToolbarCaption, QStringLiteral("Planner Symbols"));
    let(Toolbar::Edit, DispId::ToolbarAutoSize, false);
    let(Toolbar::Edit, DispId::ToolbarBPR, 4);
    let(Toolbar::Edit, DispId::ToolbarCaption, QStringLiteral("Editing"));
    // The docked toolbar shows no caption; assistive technology reads this name.
    if (QWidget *docked = control(Toolbar::Basic)->control().toolbarWindow())
        docked->setAccessibleName(QStringLiteral("Main toolbar"));

    for (const BasicButtonInfo &button : BasicButtons) {
        addButton(Toolbar::Basic, PictureIcon(m_pictures.picture(PictureList::ToolbarBasic,
                                                                 QString::fromLatin1(button.pictureKey))),
                  QString::fromLatin1(button.description));
    }
    ArrangeBasicToolbar(backup, quickPrint);

    addButton(Toolbar::Planner, PictureIcon(m_pictures.picture(PictureList::SymbolsMisc, QStringLiteral("BankHol"))),
              QStringLiteral("Bank holiday"));
    for (int i = 0; i < CellCode::SymbolCount; ++i)
        addButton(Toolbar::Planner, PictureIcon(m_pictures.picture(PictureList::Symbols, i + 1)),
                  SymbolDescriptions().at(i));
    for (int i = 0; i < LabelButtons; ++i)
        addButton(Toolbar::Planner, PictureIcon(m_pictures.picture(PictureList::Colours, i + 1)),
                  planner.colouredLabels.value(i, UnusedLabel()));
    addMeetingButtons(planner.meetings);
    activateAll(Toolbar::Planner);
    // Undo is the last button added, so undoButton, the available count, is its index.
    setButtonEnabled(Toolbar::Planner, undoButton(), false);

    for (int i = 0; i < EditButtons; ++i)
        addButton(Toolbar::Edit, PictureIcon(m_pictures.picture(PictureList::ToolbarEdit, i + 1)),
                  QString::fromLatin1(EditDescriptions[i]));
    activateAll(Toolbar::Edit);

    // Only Basic is shown; the floating toolbars stay hidden until ShowFloatingToolbar or
    // ShowFloatingToolbarAt.
    invoke(Toolbar::Basic, DispId::ShowToolbar);
    noteDockedHeight();
}

// Hides every Basic button, then activates the indices from BasicToolbarOrder in that order. The
// disabled set is then reapplied, because activation brings buttons up.
void MainToolbars::ArrangeBasicToolbar(BackupButton backup, bool quickPrint)
{
    if (!isCreated())
        return;
    invoke(Toolbar::Basic, DispId::DeactivateButton,
           {0, qint32(Zorv::enmDeactivateExtra::zorvtDeactivateAllButtons)});
    // The backup button shown carries the state of the one it replaces.
    const bool backupEnabled = isButtonEnabled(Toolbar::Basic, int(m_backup));
    m_disabled[int(Toolbar::Basic)].remove(int(m_backup));
    m_backup = backup;
    m_quickPrint = quickPrint;
    if (!backupEnabled)
        m_disabled[int(Toolbar::Basic)].insert(int(m_backup));
    for (int index : BasicToolbarOrder(backup, quickPrint))
        invoke(Toolbar::Basic, DispId::ActivateButton, {index});
    reapplyDisabled(Toolbar::Basic);
}

// The old backup button's disabled flag is dropped and its state moves to the new one.
// setButtonEnabled runs after the swap because swapBasicButton reapplies only the set, where
// neither index is listed by then.
void MainToolbars::SetBackupButton(BackupButton backup)
{
    if (!isCreated() || backup == m_backup)
        return;
    const int from = int(m_backup);
    const bool enabled = isButtonEnabled(Toolbar::Basic, from);
    m_disabled[int(Toolbar::Basic)].remove(from);
    m_backup = backup;
    swapBasicButton(from, int(backup));
    setButtonEnabled(Toolbar::Basic, int(backup), enabled);
}

void MainToolbars::SetQuickPrint(bool quickPrint)
{
    if (!isCreated() || quickPrint == m_quickPrint)
        return;
    m_quickPrint = quickPrint;
    // True puts Print now (8) where Print options (9) stood; false does the reverse.
    swapBasicButton(quickPrint ? PrintOptionsButton : PrintNowButton, quickPrint ? PrintNowButton : PrintOptionsButton);
}

// indexOf gives a 0-based place among the shown buttons, while ActivateButton takes a 1-based
// position. A from button in third place is found at 2, and to is activated at 3.
void MainToolbars::swapBasicButton(int from, int to)
{
    const QList<int> shown = shownButtons(Toolbar::Basic);
    const qsizetype position = shown.indexOf(from);
    if (position < 0)
        return;   // moved off the toolbar by the user: nothing to swap
    invoke(Toolbar::Basic, DispId::ActivateButton, {to, qint32(position + 1)});
    invoke(Toolbar::Basic, DispId::DeactivateButton, {from});
    reapplyDisabled(Toolbar::Basic);
}

void MainToolbars::addMeetingButtons(const QList<Meeting> &meetings)
{
    for (const Meeting &meeting : meetings) {
        // "=" is picture 1; a letter is its character code - 95, so "a" is 2.
        const int picture = meeting.letter == CellCode::OtherMeeting ? 1 : meeting.letter - 95;
        addButton(Toolbar::Planner, PictureIcon(m_pictures.picture(PictureList::Meetings, picture)),
                  meeting.description);
    }
    // Clear and Undo always come right after the meetings. This keeps Undo the last available
    // button, which undoButton and RebuildMeetingButtons rely on.
    addButton(Toolbar::Planner, PictureIcon(m_pictures.picture(PictureList::SymbolsMisc, QStringLiteral("Blank"))),
              QStringLiteral("Clear selected area"));
    addButton(Toolbar::Planner, PictureIcon(m_pictures.picture(PictureList::SymbolsMisc, QStringLiteral("UnDo"))),
              QStringLiteral("Undo last planner change"));
}

void MainToolbars::activateAll(Toolbar toolbar)
{
    // Activates indices 1 to count in order, so the shown order matches the order the buttons were
    // added.
    const int count = availableCount(toolbar);
    for (int index = 1; index <= count; ++index)
        invoke(toolbar, DispId::ActivateButton, {index});
}

void MainToolbars::RebuildMeetingButtons(const QList<Meeting> &meetings, bool undoEnabled)
{
    // The bar holds fewer buttons than those before the meetings plus Clear and Undo only when it
    // was never built, so nothing is rebuilt then.
    const int firstMeeting = FirstLabelButton + LabelButtons;
    if (!isCreated() || availableCount(Toolbar::Planner) < firstMeeting - 1 + ButtonsAfterMeetings)
        return;
    invoke(Toolbar::Planner, DispId::DeactivateButton,
           {0, qint32(Zorv::enmDeactivateExtra::zorvtDeactivateAllButtons)});
    // The old meetings, Clear and Undo, however many there were.
    for (int index = availableCount(Toolbar::Planner); index >= firstMeeting; --index)
        invoke(Toolbar::Planner, DispId::RemoveButton, {index});
    // The whole Planner set is cleared because every button is activated again below; Undo then
    // gets its state from undoEnabled.
    m_disabled[int(Toolbar::Planner)].clear();
    addMeetingButtons(meetings);
    activateAll(Toolbar::Planner);
    setButtonEnabled(Toolbar::Planner, undoButton(), undoEnabled);
}

void MainToolbars::UpdateLabelCaptions(const QStringList &labels)
{
    // There is no isCreated guard, but before create call finds no control and does nothing.
    for (int i = 0; i < LabelButtons; ++i)
        invoke(Toolbar::Planner, DispId::ChangeButtonDescription,
               {FirstLabelButton + i, labels.value(i, UnusedLabel())});
}

int MainToolbars::undoButton() const
{
    // Valid only while Undo stays the last available Planner button.
    return availableCount(Toolbar::Planner);
}

void MainToolbars::setUndoEnabled(bool enabled)
{
    if (isCreated())
        setButtonEnabled(Toolbar::Planner, undoButton(), enabled);
}

bool MainToolbars::isButtonEnabled(Toolbar toolbar, int index) const
{
    // The answer comes from the class's own set, not from the control, so it is only as accurate
    // as the setButtonEnabled calls made so far.
    return !m_disabled[int(toolbar)].contains(index);
}

void MainToolbars::setButtonEnabled(Toolbar toolbar, int index, bool enabled)
{
    // The set is updated before the control so a later reapplyDisabled repeats this state.
    if (enabled)
        m_disabled[int(toolbar)].remove(index);
    else
        m_disabled[int(toolbar)].insert(index);
    invoke(toolbar, DispId::ChangeButtonState, {index, ButtonState(enabled)});
}

// Activation brings a button up; the disabled ones are disabled again.
void MainToolbars::reapplyDisabled(Toolbar toolbar)
{
    // Only disables; buttons not in the set keep the state activation gave them.
    for (int index : std::as_const(m_disabled[int(toolbar)]))
        invoke(toolbar, DispId::ChangeButtonState, {index, ButtonState(false)});
}

// The Basic updates are bracketed by TempHideToolbar and TempShowToolbar. The five navigation
// buttons share one flag. The backup and print indices follow m_backup and m_quickPrint, so the
// variant on show gets the state. Edit button i + 1 takes editButtons[i].
void MainToolbars::applyCommandState(const CommandState &state)
{
    if (!isCreated())
        return;
    invoke(Toolbar::Basic, DispId::TempHideToolbar);
    setButtonEnabled(Toolbar::Basic, PlannerButton, state.basicPlanner);
    setButtonEnabled(Toolbar::Basic, EditButton, state.basicEdit);
    for (int index = FirstMoveButton; index <= LastMoveButton; ++index)
        setButtonEnabled(Toolbar::Basic, index, state.basicNavigation);
    setButtonEnabled(Toolbar::Basic, SaveButton, state.basicSave);
    setButtonEnabled(Toolbar::Basic, int(m_backup), state.basicBackup);
    setButtonEnabled(Toolbar::Basic, NewButton, state.basicNew);
    setButtonEnabled(Toolbar::Basic, m_quickPrint ? PrintNowButton : PrintOptionsButton, state.basicPrint);
    for (int i = 0; i < EditButtons; ++i)
        setButtonEnabled(Toolbar::Edit, i + 1, state.editButtons[i]);
    invoke(Toolbar::Basic, DispId::TempShowToolbar);
    // The floating Planner or Edit toolbar is hidden when its command is disabled, since its Basic
    // button can no longer bring it back.
    if (!state.basicPlanner)
        hideFloating(Toolbar::Planner);
    if (!state.basicEdit)
        hideFloating(Toolbar::Edit);
}

// Hidden now and after the next TempShowToolbar, even inside a
// HideFloatingToolbars / RestoreFloatingToolbars bracket.
void MainToolbars::hideFloating(Toolbar toolbar)
{
    let(toolbar, DispId::ToolbarVisible, false);
    invoke(toolbar, DispId::TempHideToolbar);
}

// The control measures in twips, so every pixel value from Qt is converted first. The other
// toolbar counts only if it is a floating one that is visible. The grid top comes from the grid
// widget when set, else from the host's top plus the docked toolbar's height.
void MainToolbars::ShowFloatingToolbar(Toolbar toolbar, Toolbar other)
{
    if (!isCreated() || !m_host || toolbar == Toolbar::Basic)
        return;
    const double tx = twipsPerPixel(false);
    const double ty = twipsPerPixel(true);
    const auto twipsX = [tx](int pixels) { return int(std::lround(pixels * tx)); };
    const auto twipsY = [ty](int pixels) { return int(std::lround(pixels * ty)); };

    QWidget *window = m_host->window();
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    FloatingPlacement placement;
    placement.size = QSize(get(toolbar, DispId::ToolbarWidth).toInt(), get(toolbar, DispId::ToolbarHeight).toInt());
    if (other != Toolbar::Basic && isToolbarVisible(other)) {
        placement.other = QRect(get(other, DispId::ToolbarLeft).toInt(), get(other, DispId::ToolbarTop).toInt(),
                                get(other, DispId::ToolbarWidth).toInt(), get(other, DispId::ToolbarHeight).toInt());
    }
    const QScreen *screen = window->screen();
    // Without a screen, an 800x600 pixel area is assumed.
    const QRect screenPixels = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    placement.screen = QRect(twipsX(screenPixels.x()), twipsY(screenPixels.y()), twipsX(screenPixels.width()),
                             twipsY(screenPixels.height()));
    placement.borderHeight = twipsY(outer.height() - inner.height());
    // Half the width difference is taken as the frame on one side.
    placement.borderWidth = twipsX(outer.width() - inner.width()) / 2;
    const int gridTop = m_grid ? m_grid->mapTo(window, QPoint(0, 0)).y()
                               : m_host->mapTo(window, QPoint(0, 0)).y() + dockedHeight();
    placement.gridTop = twipsY(gridTop);

    const auto place = [&] {
        const QPoint position = FloatingToolbarPosition(placement);
        let(toolbar, DispId::ToolbarLeft, position.x());
        let(toolbar, DispId::ToolbarTop, position.y());
    };
    place();
    invoke(toolbar, DispId::ShowToolbar);
    // A window shown for the first time may only now have its frame.
    const QSize shown(get(toolbar, DispId::ToolbarWidth).toInt(), get(toolbar, DispId::ToolbarHeight).toInt());
    if (shown != placement.size) {
        placement.size = shown;
        place();
    }
}

// Converts the twips to pixels and accepts the point only if a 60x16 pixel title-bar rectangle
// there fits wholly inside some screen's available area. At 15 twips per pixel, (3000, 1500)
// becomes (200, 100), covering 200 to 259 by 100 to 115. When it does not fit, false is returned
// and nothing moves.
bool MainToolbars::ShowFloatingToolbarAt(Toolbar toolbar, QPoint twips)
{
    if (!isCreated() || !m_host || toolbar == Toolbar::Basic)
        return false;
    // Its title bar must be within reach on one of the screens.
    const QPoint pixels(int(std::lround(twips.x() / twipsPerPixel(false))),
                        int(std::lround(twips.y() / twipsPerPixel(true))));
    const QRect titleBar(pixels, QSize(60, 16));
    bool onScreen = false;
    for (const QScreen *screen : QGuiApplication::screens())
        onScreen = onScreen || screen->availableGeometry().contains(titleBar);
    if (!onScreen)
        return false;
    let(toolbar, DispId::ToolbarLeft, twips.x());
    let(toolbar, DispId::ToolbarTop, twips.y());
    invoke(toolbar, DispId::ShowToolbar);
    return true;
}

QPoint MainToolbars::floatingPosition(Toolbar toolbar) const
{
    // In twips, the control's own units, as ShowFloatingToolbarAt expects.
    return QPoint(get(toolbar, DispId::ToolbarLeft).toInt(), get(toolbar, DispId::ToolbarTop).toInt());
}

// The pair nests: windows open windows, and only the outermost pair hides
// and restores, so an inner pair cannot take the saved state as "hidden".
void MainToolbars::HideFloatingToolbars()
{
    // The post-increment lets only the outermost call, which sees 0, hide; nested calls only
    // count.
    if (m_hideDepth++ > 0)
        return;
    invoke(Toolbar::Planner, DispId::TempHideToolbar);
    invoke(Toolbar::Edit, DispId::TempHideToolbar);
}

void MainToolbars::RestoreFloatingToolbars(bool hasNames)
{
    // A restore without a matching hide is ignored, and only the call that brings the depth back
    // to 0 restores.
    if (m_hideDepth == 0 || --m_hideDepth > 0)
        return;
    for (Toolbar toolbar : {Toolbar::Planner, Toolbar::Edit}) {
        // Without names the toolbars stay hidden, also when they were
        // visible before HideFloatingToolbars saved their state.
        if (!hasNames)
            hideFloating(toolbar);
        invoke(toolbar, DispId::TempShowToolbar);
    }
}

bool MainToolbars::isToolbarVisible(Toolbar toolbar) const
{
    return get(toolbar, DispId::ToolbarVisible).toBool();
}

int MainToolbars::dockedHeight() const
{
    if (!isCreated())
        return 0;
    // The control reports its height in twips; dividing by twips per pixel gives pixels, e.g. 420
    // / 15 = 28.
    return int(std::lround(get(Toolbar::Basic, DispId::ToolbarHeight).toInt() / twipsPerPixel(true)));
}

void MainToolbars::noteDockedHeight()
{
    // dockedHeightChanged fires only when the pixel height differs from the one last noted.
    const int height = dockedHeight();
    if (height != m_dockedHeight) {
        m_dockedHeight = height;
        emit dockedHeightChanged(height);
    }
}

// Returns the available-button index shown at each position 1 to count, in on-screen order, so a
// position can be found with indexOf.
QList<int> MainToolbars::shownButtons(Toolbar toolbar) const
{
    const qint32 countInfo = qint32(Zorv::enmSetButtonInfo::zorvtCount);
    const qint32 indexInfo = qint32(Zorv::enmSetButtonInfo::zorvtButtonIndex);
    const int count = invoke(toolbar, DispId::GetToolbarSetButtonInfo, {0, countInfo}).toInt();
    QList<int> indices;
    for (int position = 1; position <= count; ++position)
        indices.append(invoke(toolbar, DispId::GetToolbarSetButtonInfo, {position, indexInfo}).toInt());
    return indices;
}

// Counts every button added to the toolbar, shown or not; it is also the index of the last one.
int MainToolbars::availableCount(Toolbar toolbar) const
{
    return invoke(toolbar, DispId::GetToolbarAllButtonInfo, {0, qint32(Zorv::enmAllButtonInfo::zorvtCount)}).toInt();
}

QString MainToolbars::availableDescription(Toolbar toolbar, int index) const
{
    return invoke(toolbar, DispId::GetToolbarAllButtonInfo, {index, qint32(Zorv::enmAllButtonInfo::zorvtDescription)})
        .toString();
}

// Known codes come from the table; otherwise codes 0x30 to 0x5A are passed through and any other
// gives key 0. Shift bit 1 is Shift, 2 Control and 4 Alt, so code 37 with shift 3 gives Key_Left
// with Shift and Control.
std::pair<int, Qt::KeyboardModifiers> QtKeyOfKeyCode(int keyCode, int shift)
{
    // The toolbar reports keys by their classic virtual-key numbers.
    static const std::pair<int, int> keys[] = {
        {33, Qt::Key_PageUp}, {34, Qt::Key_PageDown}, {35, Qt::Key_End}, {36, Qt::Key_Home},
        {37, Qt::Key_Left}, {38, Qt::Key_Up}, {39, Qt::Key_Right}, {40, Qt::Key_Down},
        {46, Qt::Key_Delete}, {112, Qt::Key_F1}, {119, Qt::Key_F8}, {121, Qt::Key_F10}};
    int key = 0;
    for (const auto &[code, qtKey] : keys)
        if (code == keyCode)
            key = qtKey;
    if (key == 0 && keyCode >= 0x30 && keyCode <= 0x5A)
        key = keyCode;   // digits and letters share their codes
    Qt::KeyboardModifiers modifiers;
    if (shift & 1)
        modifiers |= Qt::ShiftModifier;
    if (shift & 2)
        modifiers |= Qt::ControlModifier;
    if (shift & 4)
        modifiers |= Qt::AltModifier;
    return {key, modifiers};
}

} // namespace yw
