// The wall chart as people work on it: booking with the keyboard alone, the
// selection following the current line, the status bar naming the
// selection, the days under the weeks, the desktop's shortcuts and the
// unsaved mark, and repeated bookings.

#include "windowfixture.h"

#include "chartcommands.h"
#include "frmrepeat.h"
#include "gridcontrol.h"
#include "keycommands.h"
#include "mainstatusbar.h"
#include "maintoolbars.h"
#include "placement.h"
#include "plannerview.h"

#include <QAction>
#include <QDateEdit>
#include <QImage>
#include <QMenu>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using namespace yw;
using namespace yw::test;

namespace {

// This fixture opens five people over twenty weeks, at week 2, with the chart sized so that
// exactly `visible` lines fit. Rows alternate morning and afternoon for each person, and columns
// are weekdays, five to a week.
class WallChartKeysTest : public WindowTest {
protected:
    // Five people over 20 weeks from Monday 4 March 2024; today (13 March)
    // is in week 2, which the chart opens at. `visible` lines fit.
    void open(int visible = 10, int names = 5)
    {
        writeSettings(QString());
        path = writePlanner(QStringLiteral("team.yrw"), names, 20);
        ASSERT_TRUE(makeWindow().Load(path));
        view = window->view();
        const int bar = view->Grid->horizontalScrollBar()->sizeHint().height();
        // The height is the sum of the margins, the header, the scroll bar and `visible` name
        // rows, so the asserted count fits exactly.
        view->setGeometry(0, 0, 1000, PlannerView::TopMargin + view->headerHeight() + bar + PlannerView::Margin
                                          + visible * PlannerView::NameRowHeight);
        view->layoutGrids();
        ASSERT_EQ(view->GridSideNamesVisible(), visible);
    }

    // times repeats the same key, so a run of presses is a single call.
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(view->picCapture, Qt::Key(k), m);
    }

    GridSelection selection() const { return view->selection(); }
    // span reads the status panel that names who and which half-days the selection covers.
    QString span() const { return window->panelText(MainStatusBar::Span); }

    QString path;
    PlannerView *view = nullptr;
};

// These are shorthands for the modifier sets the tests press.
const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// A fresh window: to the third person, a holiday Monday to Friday of the
// week in view, saved, all from the keyboard.
TEST_F(WallChartKeysTest, AHolidayForTheThirdPersonIsBookedWithTheKeyboardAlone)
{
    // The chart opens on the first line's Monday morning of week 2, column 5. Two Downs make the
    // third person current, whose rows are 4 and 5, and take the one-cell selection to row 4. Nine
    // Ctrl+Shift+Right presses extend it by half-days: Mon am to pm, Tue am, Tue pm, and so on to
    // Fri pm, ending at rowSel 5 and colSel 9.
    open();
    EXPECT_EQ(selection(), (GridSelection{0, 5, 0, 5})) << "the first line's Monday morning of the week in view";
    key(Qt::Key_Down, Qt::NoModifier, 2);
    EXPECT_EQ(view->currentName(), 2);
    EXPECT_EQ(selection(), (GridSelection{4, 5, 4, 5})) << "the selection follows the current line";
    key(Qt::Key_Right, CtrlShift, 9);   // Monday morning to Friday afternoon
    EXPECT_EQ(selection(), (GridSelection{4, 5, 5, 9}));
    EXPECT_EQ(span(), QStringLiteral("Person 3, Mon 11 Mar am to Fri 15 Mar pm"));

    // Leave Approved writes B into both of the third person's rows across the five days, and the
    // title gains the unsaved mark.
    window->menus().mnuSymbolLeave[1]->trigger();   // Leave Approved, as Alt+S, Leave, Leave Approved give it
    EXPECT_EQ(window->planner().gridDataRows[4].mid(5, 5), QByteArray("BBBBB"));
    EXPECT_EQ(window->planner().gridDataRows[5].mid(5, 5), QByteArray("BBBBB"));
    EXPECT_EQ(window->planner().gridDataRows[3].mid(5, 5), QByteArray("     ")) << "nobody else's";
    EXPECT_TRUE(window->windowTitle().startsWith(QLatin1Char('*')));

    // The window is made active first because Ctrl+S reaches the menu's shortcut only in the
    // active window.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    key(Qt::Key_S, Ctrl);
    EXPECT_FALSE(window->state().changed);
    EXPECT_FALSE(window->windowTitle().startsWith(QLatin1Char('*')));
    // Reading the file back shows that the save wrote the booking and did not only clear the
    // changed flag.
    EXPECT_EQ(ReadPlannerFile(path).gridDataRows[4].mid(5, 5), QByteArray("BBBBB"));
}

// Down moves by two rows, one line, keeping the afternoon row and the columns, so {1,6,1,8}
// becomes {3,6,3,8}. A selection of afternoons only is named that way in the span. Up on the first
// line changes nothing.
TEST_F(WallChartKeysTest, UpAndDownTakeTheSelectionToTheSameHalfDaysOfTheNewLine)
{
    open();
    view->setSelection({1, 6, 1, 8});   // the first person's afternoons, Tuesday to Thursday
    key(Qt::Key_Down);
    EXPECT_EQ(selection(), (GridSelection{3, 6, 3, 8}));
    EXPECT_EQ(span(), QStringLiteral("Person 2, Tue 12 Mar to Thu 14 Mar, afternoons"));
    key(Qt::Key_Up);
    EXPECT_EQ(selection(), (GridSelection{1, 6, 1, 8}));
    key(Qt::Key_Up);   // the first line: nothing moves
    EXPECT_EQ(selection(), (GridSelection{1, 6, 1, 8}));
}

TEST_F(WallChartKeysTest, TheCursorMovesByHalfDaysAndTheViewKeepsItInSight)
{
    // With three lines in view and eight names, Ctrl+Right steps by half-days. It goes from the
    // morning of the last visible day to its afternoon, then to the next day's morning, which is
    // off screen, so the view moves on by a whole week and leftCol stays a multiple of 5.
    open(3, 8);
    const int lastDay = view->Grid->lastVisibleCol();
    view->setSelection({0, lastDay, 0, lastDay});
    key(Qt::Key_Right, Ctrl);
    EXPECT_EQ(selection(), (GridSelection{1, lastDay, 1, lastDay})) << "the afternoon";
    key(Qt::Key_Right, Ctrl);
    EXPECT_EQ(selection().colSel, lastDay + 1);
    EXPECT_TRUE(view->Grid->colIsVisible(lastDay + 1)) << "the view moved on a week";
    EXPECT_EQ(view->Grid->leftCol() % 5, 0);

    // Ctrl+Down moves a whole line per press from the morning row (0, 2, 4, 6, 8), so the fifth
    // person is current and the view scrolls to show row 8. Only the name in the span is checked,
    // since the rest is compared with itself.
    key(Qt::Key_Down, Ctrl, 4);   // below the three lines in view
    EXPECT_EQ(selection().rowSel, 8);
    EXPECT_EQ(view->currentName(), 4);
    EXPECT_TRUE(view->Grid->rowIsVisible(8));
    EXPECT_EQ(span(), QStringLiteral("Person 5, ") + span().section(QStringLiteral(", "), 1));
}

// Plain Right scrolls by weeks without moving the cursor. Once the cursor lies left of the view,
// Ctrl+Right starts it again at the view's first column on row 0 rather than moving on from week
// 2.
TEST_F(WallChartKeysTest, ACursorLeftBehindByTheWeekKeysStartsAgainInView)
{
    open();
    key(Qt::Key_Right, Qt::NoModifier, 3);   // three weeks on; the cursor stays in week 2
    const int left = view->Grid->leftCol();
    ASSERT_GT(left, 5);
    key(Qt::Key_Right, Ctrl);
    EXPECT_EQ(selection(), (GridSelection{0, left, 0, left}));
}

TEST_F(WallChartKeysTest, ASymbolForASelectionOutOfViewScrollsItIntoViewFirst)
{
    open(3, 8);
    // Rows 14 and 15 are the eighth person, and columns 60 and 61 are Monday and Tuesday of week
    // index 12. Placing Seminar writes E in all four cells and scrolls so that the booking is
    // visible.
    view->setSelection({14, 60, 15, 61});   // the eighth person, twelve weeks on
    ASSERT_FALSE(view->Grid->rowIsVisible(14));
    window->menus().mnuSymbol[2]->trigger();   // Seminar
    EXPECT_EQ(window->planner().gridDataRows[14].mid(60, 2), QByteArray("EE"));
    EXPECT_TRUE(view->Grid->rowIsVisible(14));
    EXPECT_TRUE(view->Grid->colIsVisible(60));
}

TEST_F(WallChartKeysTest, AMouseSelectionMakesItsLineCurrentAndIsNamed)
{
    open();
    QWidget *cells = view->Grid->viewport();
    const QRect from = view->Grid->cellRect(2, 6), to = view->Grid->cellRect(3, 8);
    // The drag goes from row 2, column 6 to row 3, column 8, which is two rows by three columns.
    // The move event is built by hand so that it carries the held left button. The current line
    // becomes 2 / 2 = 1, Person 2.
    QTest::mousePress(cells, Qt::LeftButton, {}, from.center());
    QMouseEvent drag(QEvent::MouseMove, to.center(), cells->mapToGlobal(to.center()), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(cells, &drag);
    QTest::mouseRelease(cells, Qt::LeftButton, {}, to.center());
    EXPECT_EQ(view->currentName(), 1) << "the red name is the selection's";
    EXPECT_EQ(span(), QStringLiteral("Person 2, Tue 12 Mar am to Thu 14 Mar pm"));
    EXPECT_EQ(window->panelText(MainStatusBar::Selection), QStringLiteral("6 cells selected."));

    // Rows 0 to 5 cover three people, so the span counts them instead of naming one.
    view->setSelection({0, 5, 5, 9});
    view->reportSelection();
    EXPECT_EQ(span(), QStringLiteral("3 people, Mon 11 Mar am to Fri 15 Mar pm"));
}

TEST_F(WallChartKeysTest, AClickOnANameTakesTheSelectionThere)
{
    open();
    // Clicking name 3 moves the selection to that person's rows 6 and 7 and keeps its columns 6 to
    // 7.
    view->setSelection({0, 6, 1, 7});
    QWidget *names = view->GridSide->viewport();
    const QPoint third = view->GridSide->cellRect(3, 0).center();
    QTest::mouseClick(names, Qt::LeftButton, {}, third);
    EXPECT_EQ(view->currentName(), 3);
    EXPECT_EQ(selection(), (GridSelection{6, 6, 7, 7}));
}

TEST_F(WallChartKeysTest, DaysUnderTheWeeksShowLettersNumbersAndBankHolidaysInRed)
{
    // The days grid lines up column for column with the cell grid: the same column count, the same
    // first column and the same left edge. Row 0 holds weekday letters and row 1 day numbers;
    // column 7 is Wednesday 13 March.
    open();
    GridControl *days = view->GridDays;
    ASSERT_TRUE(days->isVisible());
    EXPECT_EQ(days->cols(), view->Grid->cols());
    EXPECT_EQ(days->leftCol(), view->Grid->leftCol());
    EXPECT_EQ(days->textMatrix(0, 7), QStringLiteral("W"));
    EXPECT_EQ(days->textMatrix(1, 7), QStringLiteral("13"));   // Wednesday 13 March
    EXPECT_EQ(days->geometry().left(), view->Grid->geometry().left());

    // Marking column 8 as a bank holiday in every row and refreshing gives that day a different
    // background from its neighbour; the pixel one in from each cell's left edge on the top line
    // is compared.
    for (QByteArray &row : window->planner().gridDataRows)
        row[8] = CellCode::BankHoliday;   // Thursday 14 March
    days->refresh();
    QImage image(days->viewport()->size(), QImage::Format_RGB32);
    days->viewport()->render(&image);
    // The background beside the letters.
    const QColor holiday = image.pixelColor(days->cellRect(0, 8).left() + 1, 1);
    const QColor ordinary = image.pixelColor(days->cellRect(0, 7).left() + 1, 1);
    EXPECT_EQ(holiday.rgb(), qRgb(0xFF, 0xC0, 0xC0)) << "red as on the published page";
    EXPECT_EQ(ordinary.rgb(), qRgb(0xFF, 0xFF, 0x80));

    // Scrolling the cell grid keeps the days grid at the same first column.
    view->Grid->setLeftCol(20);
    EXPECT_EQ(days->leftCol(), view->Grid->leftCol()) << "in step when scrolled";
}

TEST_F(WallChartKeysTest, ShowDaysSwitchesTheDaysOffAndOnAndIsRemembered)
{
    open();
    const int withDays = view->Grid->geometry().top();
    // Turning the days off moves the cell grid up by the two day rows. The names stay level with
    // their cells, the week headers stay over them, and the choice is written to the settings
    // file.
    window->menus().mnuOptionsShowDays->trigger();
    EXPECT_FALSE(window->menus().mnuOptionsShowDays->isChecked());
    EXPECT_FALSE(view->GridDays->isVisible());
    EXPECT_EQ(view->Grid->geometry().top(), withDays - 2 * PlannerView::DayRowHeight);
    EXPECT_EQ(view->GridSide->geometry().top(), view->Grid->geometry().top()) << "names beside their cells";
    EXPECT_EQ(view->GridTop->geometry().left(), view->Grid->geometry().left());
    EXPECT_FALSE(clsINI(paths).IniShowDays());

    // Destroying the window and loading again reads the option back from the settings, into both
    // the view and the menu check.
    window.reset();   // the next start remembers
    ASSERT_TRUE(makeWindow().Load(path));
    EXPECT_FALSE(window->view()->showDays());
    EXPECT_FALSE(window->menus().mnuOptionsShowDays->isChecked());
    window->menus().mnuOptionsShowDays->trigger();
    EXPECT_TRUE(window->view()->GridDays->isVisible());
    EXPECT_TRUE(clsINI(paths).IniShowDays());
}

// Each case names a menu item by a pointer to its MainMenus member, so that one test checks every
// item.
struct ShortcutCase {
    const char *name;
    QAction *MainMenus::*action;
    QKeySequence keys;
};

class Shortcuts : public WallChartKeysTest, public ::testing::WithParamInterface<ShortcutCase> {};

// Shown in its menu, and not a key of the chart's own table (which passes
// Ctrl with a letter on to the menus).
TEST_P(Shortcuts, AreOnTheirMenuItems)
{
    open();
    // The menu item must carry exactly the expected sequence. The chart's own key table must pass
    // Ctrl with that letter on, so that the press is left for the menu shortcut.
    EXPECT_EQ((window->menus().*GetParam().action)->shortcut(), GetParam().keys);
    const int letter = GetParam().keys[0].key();
    EXPECT_EQ(KeyCommandOf(letter, Qt::ControlModifier), KeyCommand{.passOn = true});
}

// Edit Undo and Symbols Undo both carry Ctrl+Z.
INSTANTIATE_TEST_SUITE_P(
    Desktop, Shortcuts,
    ::testing::Values(ShortcutCase{"New", &MainMenus::mnuFileNew, QKeySequence(Qt::CTRL | Qt::Key_N)},
                      ShortcutCase{"Open", &MainMenus::mnuFileOpen, QKeySequence(Qt::CTRL | Qt::Key_O)},
                      ShortcutCase{"Save", &MainMenus::mnuFileSave, QKeySequence(Qt::CTRL | Qt::Key_S)},
                      ShortcutCase{"Print", &MainMenus::mnuFilePrint, QKeySequence(Qt::CTRL | Qt::Key_P)},
                      ShortcutCase{"Undo", &MainMenus::mnuEditUndo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
                      ShortcutCase{"SymbolsUndo", &MainMenus::mnuSymbolUndo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
                      ShortcutCase{"Exit", &MainMenus::mnuFileExit, QKeySequence(Qt::CTRL | Qt::Key_Q)}),
    [](const ::testing::TestParamInfo<ShortcutCase> &info) { return std::string(info.param.name); });

TEST_F(WallChartKeysTest, CtrlZUndoesFromTheChartAndTheEditMenuOffersUndo)
{
    // Edit Undo starts disabled. Delete on an empty cell still adds an undo step, Conference then
    // writes D on the Monday morning, and Ctrl+Z from the chart takes back the last step, the
    // Conference.
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_FALSE(window->menus().mnuEditUndo->isEnabled());
    key(Qt::Key_Delete);   // nothing to clear, but one undo step
    window->menus().mnuSymbol[1]->trigger();   // Conference on the Monday morning
    ASSERT_EQ(window->planner().gridDataRows[0].at(5), 'D');
    EXPECT_TRUE(window->menus().mnuEditUndo->isEnabled());
    key(Qt::Key_Z, Ctrl);
    EXPECT_EQ(window->planner().gridDataRows[0].at(5), ' ');
}

TEST_F(WallChartKeysTest, CtrlQClosesTheWindow)
{
    // With the window active, Ctrl+Q closes and hides it.
    open();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    key(Qt::Key_Q, Ctrl);
    EXPECT_FALSE(window->isVisible());
}

// mode is the character stored in titleBarMode that chooses what the title shows.
struct TitleCase {
    const char *name;
    char mode;
};

class UnsavedMark : public WallChartKeysTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(UnsavedMark, StartsTheTitleWhileThereAreUnsavedChanges)
{
    // For each mode, the clean title equals titleCaption. An unsaved change puts '*' before the
    // title but not before the caption, and saving removes it again.
    open();
    // The mode is changed directly on the planner, so setTitleBar is called to rebuild the title.
    window->planner().titleBarMode = QLatin1Char(GetParam().mode);
    window->setTitleBar();
    const QString clean = window->windowTitle();
    EXPECT_FALSE(clean.startsWith(QLatin1Char('*')));
    EXPECT_EQ(clean, window->titleCaption());

    window->menus().mnuSymbol[3]->trigger();   // Training: an unsaved change
    EXPECT_EQ(window->windowTitle(), QLatin1Char('*') + clean);
    EXPECT_EQ(window->titleCaption(), clean) << "printouts carry the title without the mark";
    window->FileSave();
    EXPECT_EQ(window->windowTitle(), clean);
}

INSTANTIATE_TEST_SUITE_P(EveryTitleMode, UnsavedMark,
                         ::testing::Values(TitleCase{"WeekDate", 'Y'}, TitleCase{"Name1", '1'},
                                           TitleCase{"Name2", '2'}, TitleCase{"FilePath", 'F'},
                                           TitleCase{"ProgramOnly", ' '}),
                         [](const ::testing::TestParamInfo<TitleCase> &info) { return std::string(info.param.name); });

TEST_F(WallChartKeysTest, RepeatCopiesTheBookingWeeklyAsOneUndoStep)
{
    open();
    // Rows 0 to 9 are both halves of all five people, and column 6 is Tuesday of week 2.
    // RepeatBooking(1, 99) copies the booking every week up to the last column of twenty weeks.
    // The Tuesdays at columns 11, 16, ..., 96 make 18 weeks, and 10 rows × 18 = 180. Less the one
    // cell set not-available at row 2, column 16, that gives 179, and that cell keeps its code.
    view->setSelection({0, 6, 9, 6});   // every half-day of the Tuesday in view: a team day
    window->ApplySymbol(Placement::FirstLabel + 2);
    const QList<QByteArray> booked = window->planner().gridDataRows;
    window->planner().gridDataRows[2][16] = CellCode::NotAvailable;   // Person 2 gone in week 4
    ChartCommands(*window).RepeatBooking(1, 5 * 20 - 1);
    int set = 0;
    for (int r = 0; r < 10; ++r)
        for (int c = 11; c < 100; c += 5)
            set += window->planner().gridDataRows[r].at(c) == '2';
    EXPECT_EQ(set, 10 * 18 - 1) << "eighteen weeks after, but the day Person 2 is gone";
    EXPECT_EQ(window->planner().gridDataRows[2].at(16), CellCode::NotAvailable);
    EXPECT_EQ(window->panelText(MainStatusBar::Selection), QStringLiteral("Repeat: 179 half-days set."));
    // One undo reverts every copy. The not-available cell was set outside the undo record, so it
    // is cleared by hand before the comparison with the snapshot.
    window->menus().mnuEditUndo->trigger();
    window->planner().gridDataRows[2][16] = ' ';
    EXPECT_EQ(window->planner().gridDataRows, booked) << "one undo takes every copy back";
}

// Symbols, Repeat...: the window names what is repeated, offers the days from
// the first copy to the planner's end, and Cancel changes nothing.
TEST_F(WallChartKeysTest, TheRepeatWindowAsksHowOftenAndUntilWhen)
{
    open();
    view->setSelection({2, 5, 3, 5});   // Person 2's Monday 11 March
    window->menus().mnuSymbol[1]->trigger();   // Conference
    // The answer is queued with a zero-delay timer so that it runs once the modal Repeat window is
    // up, checks its fields and presses OK or Cancel.
    const auto answer = [](int weeks, QDate until, bool ok) {
        QTimer::singleShot(0, qApp, [=] {
            auto *repeat = qobject_cast<frmRepeat *>(QApplication::activeModalWidget());
            if (!repeat) {
                ADD_FAILURE() << "the Repeat window is not shown";
                return;
            }
            EXPECT_EQ(repeat->lblSelection->text(), QStringLiteral("Repeat Person 2, Mon 11 Mar am to pm"));
            // The earliest end is a week after the booked Monday. The latest is Friday 19 July,
            // the last day of twenty weeks from 4 March.
            EXPECT_EQ(repeat->txtUntil->minimumDate(), QDate(2024, 3, 18)) << "a week on";
            EXPECT_EQ(repeat->txtUntil->maximumDate(), QDate(2024, 7, 19)) << "the planner's last day";
            EXPECT_EQ(repeat->txtUntil->date(), QDate(2024, 7, 19));
            EXPECT_EQ(repeat->spnWeeks->minimum(), 1);
            EXPECT_EQ(repeat->spnWeeks->maximum(), 4);
            repeat->spnWeeks->setValue(weeks);
            repeat->txtUntil->setDate(until);
            (ok ? repeat->cmdOK : repeat->cmdCancel)->click();
        });
    };
    const QList<QByteArray> booked = window->planner().gridDataRows;
    // A cancelled answer leaves the grid equal to the snapshot.
    answer(3, QDate(2024, 5, 1), false);
    window->menus().mnuSymbolRepeat->trigger();
    EXPECT_EQ(window->planner().gridDataRows, booked) << "cancelled";

    // The answer is every two weeks until Sunday 14 April, cut back to Friday 12 April. Copies
    // fall on 25 March and 8 April, columns 15 and 25, in both halves, so 4 half-days are set, and
    // the Mondays of week indexes 1 to 7 read D, blank, D, blank, D, blank, blank.
    answer(2, QDate(2024, 4, 14), true);   // a Sunday: up to its Friday
    window->menus().mnuSymbolRepeat->trigger();
    QByteArray mondays;
    for (int week = 1; week < 8; ++week)
        mondays += window->planner().gridDataRows[2].at(5 * week);
    EXPECT_EQ(mondays, QByteArray("D D D  ")) << "every other Monday up to 12 April";
    EXPECT_EQ(window->planner().gridDataRows[3].at(15), 'D') << "the afternoon too";
    EXPECT_EQ(window->panelText(MainStatusBar::Selection), QStringLiteral("Repeat: 4 half-days set."));
}

} // namespace
