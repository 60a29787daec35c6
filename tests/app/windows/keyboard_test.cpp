// Each window worked from the keyboard alone: Tab visits every control in
// the order the window lays them out, and every spin steps with Up, Down,
// Page Up and Page Down.

#include "dialogfixture.h"

#include "frmaddline.h"
#include "frmbackup.h"
#include "frmcolours.h"
#include "frmdates.h"
#include "frmemptyfile.h"
#include "frminfo.h"
#include "frmmove.h"
#include "frmnewfile.h"
#include "frmprint.h"
#include "frmwelcome.h"
#include "helpviewer.h"
#include "monthcalendar.h"
#include "updown.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>

using namespace yw;
using namespace yw::test;

namespace {

using Names = QList<QPair<const QWidget *, QString>>;

// The name of w, or of the named control it is part of (a combo box's edit field).
QString NameOf(const QWidget *w, const Names &names)
{
    // Climbs the parents so that a part of a control, such as a combo box's edit field, reports
    // the control's name. The innermost listed widget wins.
    for (; w; w = w->parentWidget())
        for (const auto &[widget, name] : names)
            if (widget == w)
                return name;
    // Unlisted widgets show up in a walk under this name, so an unexpected stop is visible in the
    // result.
    return QStringLiteral("(unnamed)");
}

// Shows the window as the active one, as opening it does.
void Activate(QWidget &window)
{
    window.show();
    window.activateWindow();
    // Key presses need the active window; a failed assertion here only returns from this helper.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The controls Tab visits from `first`, once round the window, as
// "First > Second > …".
std::string TabWalk(QWidget &window, QWidget *first, const Names &names)
{
    Activate(window);
    // The walk starts from `first`, so controls placed before it, such as Help, appear at the end
    // after wrapping round.
    first->setFocus(Qt::TabFocusReason);
    QStringList walk{NameOf(QApplication::focusWidget(), names)};
    // Caps the walk at 80 presses, so a focus chain that never returns to the first control cannot
    // loop forever.
    for (int i = 0; i < 80; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString name = NameOf(QApplication::focusWidget(), names);
        // The walk ends when the first control's name comes back; that name is not repeated.
        if (name == walk.first())
            break;
        walk << name;
    }
    return walk.join(QStringLiteral(" > ")).toStdString();
}

// Formats the expected walk the same way as TabWalk, so a failure prints both strings side by
// side.
std::string Walk(const QStringList &names)
{
    return names.join(QStringLiteral(" > ")).toStdString();
}

// Presses a key where the focus is.
void Press(Qt::Key key)
{
    // Keys go to whatever has the focus, so tests set the focus before pressing.
    QTest::keyClick(QApplication::focusWidget(), key);
}

class KeyboardWalk : public DialogTest {
protected:
    // Eight Sales lines give the move window its last index of 7, and the three notes give the
    // note window three pages.
    void SetUp() override
    {
        DialogTest::SetUp();
        for (int i = 0; i < 8; ++i)
            addLine(QStringLiteral("Sales"), QStringLiteral("Person %1").arg(i + 1), QStringLiteral("P%1").arg(i + 1));
        planner.meetings = {{'a', QStringLiteral("Board")}};
        planner.notes = {{0, 1, QStringLiteral("one")}, {2, 1, QStringLiteral("two")}, {4, 3, QStringLiteral("three")}};
    }
};

TEST_F(KeyboardWalk, NewPlannerWindowFollowsItsLayoutAndItsWeeksSpinSteps)
{
    frmNewFile::Start start;
    start.hasNames = start.hasLabels = start.hasMeetings = true;
    frmNewFile w(QLatin1Char('N'), start, {}, {});
    w.txtName01->setText(QStringLiteral("Team"));   // OK becomes available
    const Names names = {{w.cmdHelp, "Help"}, {w.txtName01, "Name1"}, {w.txtName02, "Name2"}, {w.spnWeeks, "Weeks"},
                         {w.cmdBrowse, "Browse"}, {w.optTitle[0], "WeekDate"}, {w.optTitle[1], "Title1"},
                         {w.optTitle[2], "Title2"}, {w.optTitle[3], "FileName"}, {w.optTitle[4], "Yearwall"},
                         {w.chkDefault, "Default"},
                         {w.chkCopyNames, "CopyNames"}, {w.chkCopyColours, "CopyColours"},
                         {w.chkCopyMeetings, "CopyMeetings"}, {w.cmdOK, "OK"}, {w.cmdCancel, "Cancel"}};
    // The title options are one group, reached once through "WeekDate"; Help comes last because
    // the walk wraps round from Name1.
    EXPECT_EQ(TabWalk(w, w.txtName01, names), Walk({"Name1", "Name2", "Weeks", "Browse", "WeekDate", "Default", "CopyNames", "CopyColours",
                           "CopyMeetings", "OK", "Cancel", "Help"}));

    w.txtName02->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.spnWeeks);
    // Up adds 1 and Page Up adds 10, starting from 30: 31, 41, 40, then 30.
    const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Up, 31}, {Qt::Key_PageUp, 41}, {Qt::Key_Down, 40},
                                             {Qt::Key_PageDown, 30}};
    for (const auto &[key, weeks] : steps) {
        Press(key);
        EXPECT_EQ(w.weeks(), weeks);
        EXPECT_EQ(QApplication::focusWidget(), w.spnWeeks);   // ready for the next key
    }
    // Four steps of 10 down from 30 stop at the minimum.
    for (int i = 0; i < 4; ++i)
        Press(Qt::Key_PageDown);
    EXPECT_EQ(w.weeks(), MinNewPlannerWeeks);
    for (int i = 0; i < 14; ++i)
        Press(Qt::Key_PageUp);
    // Fourteen steps of 10 from the minimum reach 144.
    EXPECT_EQ(w.weeks(), 144);
    Press(Qt::Key_PageUp);   // as far as it goes
    EXPECT_EQ(w.weeks(), MaxNewPlannerWeeks);
    Press(Qt::Key_Up);
    EXPECT_EQ(w.weeks(), MaxNewPlannerWeeks);
}

TEST_F(KeyboardWalk, DateRangeWindowFollowsItsLayoutAndItsSlidersStep)
{
    int asked = 0;
    frmDates w(QDate(2024, 1, 1), 10, 5, [&](int, const QString &) { ++asked; return int(AnswerNo); });
    const Names names = {{w.cmdHelp, "Help"}, {w.sliStart, "Start"}, {w.sliFinish, "Finish"},
                         {w.chkMessagesReminder, "Remind"}, {w.chkBackup, "Backup"}, {w.cmdRestart, "Restart"},
                         {w.cmdOK, "OK"}, {w.cmdCancel, "Cancel"}};
    // OK is not in the walk because it is not yet available; it becomes available after the slider
    // changes below.
    EXPECT_EQ(TabWalk(w, w.sliStart, names), Walk({"Start", "Finish", "Remind", "Backup", "Restart", "Cancel", "Help"}));
    w.sliFinish->setFocus(Qt::TabFocusReason);
    // Right adds one week to the range, and Page Up takes it from 11 to 15 weeks.
    Press(Qt::Key_Right);
    EXPECT_EQ(w.lblWeeks->text(), QStringLiteral("11 weeks"));
    Press(Qt::Key_PageUp);
    EXPECT_EQ(w.lblWeeks->text(), QStringLiteral("15 weeks"));
    ASSERT_TRUE(w.cmdOK->isEnabled());
    Press(Qt::Key_Tab);   // on to the reminder, and so on to OK
    EXPECT_EQ(NameOf(QApplication::focusWidget(), names), QStringLiteral("Remind"));
}

TEST_F(KeyboardWalk, BackupWindowFollowsItsLayout)
{
    frmBackup w(QLatin1Char('B'), false, QStringLiteral("/media/stick/team.yrw"), {});
    w.chkQuickBackup->click();   // Apply becomes available
    const Names names = {{w.cmdHelp, "Help"}, {w.txtBackup, "Path"}, {w.cmdBrowse, "Browse"},
                         {w.chkQuickBackup, "QuickBackup"}, {w.cmdBackup, "Backup"}, {w.cmdCancel, "Cancel"},
                         {w.cmdSave, "Apply"}};
    EXPECT_EQ(TabWalk(w, w.txtBackup, names), Walk({"Path", "Browse", "QuickBackup", "Backup", "Cancel", "Apply", "Help"}));
}

TEST_F(KeyboardWalk, NameLineWindowGoesFromEachDateToItsCalendarButtonThenClearAndReset)
{
    const NameLine edited = NameLine::make(QStringLiteral("Sales"), QStringLiteral("Ann Lee"), QStringLiteral("AL"),
                                           QStringLiteral("3"), QStringLiteral("01/01/2024"), QStringLiteral("31/12/2024"),
                                           QStringLiteral("03/10/1970"));
    frmAddLine w(planner, state.calendar, messenger, clock, 'C', 0, edited);
    // Only a changed date has its Reset in the walk, so the finish and birth dates go straight
    // from Clear to the next date.
    w.txtDate[0]->setText(QStringLiteral("2/1/2024"));   // Reset becomes available for the start date
    Names names = {{w.cmbGroup, "Group"}, {w.txtName, "Name"}, {w.txtInits, "Initials"}, {w.cmdOK, "OK"},
                   {w.cmdCancel, "Cancel"}, {w.cmdAnother, "Another"}, {w.cmdHelp, "Help"}};
    const char *dates[] = {"Start", "Finish", "Birth"};
    for (int i = 0; i < 3; ++i) {
        const QString d = QString::fromLatin1(dates[i]);
        names << QPair<const QWidget *, QString>(w.txtDate[i], d)
              << QPair<const QWidget *, QString>(w.cmdCalendar[i], d + QStringLiteral("Calendar"))
              << QPair<const QWidget *, QString>(w.cmdClear[i], d + QStringLiteral("Clear"))
              << QPair<const QWidget *, QString>(w.cmdReset[i], d + QStringLiteral("Reset"));
    }
    for (int i = 0; i < 4; ++i)
        names << QPair<const QWidget *, QString>(w.optStatus[i], QStringLiteral("Type%1").arg(i + 1))
              << QPair<const QWidget *, QString>(w.cmdChange[i], QStringLiteral("Change%1").arg(i + 1));
    // Of the type options, only the checked "Type3", the edited line's type, is visited, while
    // every Change button is.
    EXPECT_EQ(TabWalk(w, w.cmbGroup, names), Walk({"Group", "Name", "Initials", "Start", "StartCalendar", "StartClear", "StartReset", "Finish",
                           "FinishCalendar", "FinishClear", "Birth", "BirthCalendar", "BirthClear", "Type3", "Change1",
                           "Change2", "Change3", "Change4", "OK", "Cancel", "Help"}));

    // The calendar opens from the keyboard and takes a day with Enter.
    w.cmdCalendar[1]->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Space);
    ASSERT_TRUE(w.CalendarOpen());
    // The calendar, or the widget it passes its focus to, has the focus.
    EXPECT_EQ(QApplication::focusWidget(), w.calDate->widget()->focusProxy() ? w.calDate->widget()->focusProxy()
                                                                              : w.calDate->widget());
    Press(Qt::Key_Right);
    Press(Qt::Key_Return);
    // Right moves one day on from the finish date, 31/12/2024, and Return takes 01/01/2025.
    EXPECT_EQ(w.txtDate[1]->text(), QStringLiteral("01/01/2025"));
}

TEST_F(KeyboardWalk, MoveWindowStepsWithItsSpinAndPagesFiveLinesAtATime)
{
    frmMove w(planner, 0);
    const Names names = {{w.spnMove, "Spin"}, {w.cmdOK, "OK"}, {w.cmdCancel, "Cancel"}, {w.cmdHelp, "Help"}};
    EXPECT_EQ(TabWalk(w, w.spnMove, names), Walk({"Spin", "OK", "Cancel", "Help"}));
    w.spnMove->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Down);
    EXPECT_EQ(w.TargetIndex(), 1);
    Press(Qt::Key_PageDown);
    EXPECT_EQ(w.TargetIndex(), 6);
    Press(Qt::Key_PageDown);
    EXPECT_EQ(w.TargetIndex(), 7);   // the last place
    Press(Qt::Key_PageUp);
    EXPECT_EQ(w.TargetIndex(), 2);
    Press(Qt::Key_Up);
    EXPECT_EQ(w.TargetIndex(), 1);
}

TEST_F(KeyboardWalk, MeetingsWindowGivesEachRowsIconBoxTheKeysOfTheMouse)
{
    state.dialogMode = QStringLiteral("M");
    frmColours w(context, pictures, QLatin1Char('M'));
    Names names = {{w.cmdOK, "OK"}, {w.cmdCancel, "Cancel"}, {w.cmdSort, "Sort"}, {w.cmdHelp, "Help"}};
    QStringList expected;
    // In meetings mode, each row's icon box and description are both visited, row by row.
    for (int i = 0; i < frmColours::Rows; ++i) {
        names << QPair<const QWidget *, QString>(w.picColour[i], QStringLiteral("Icon%1").arg(i + 1))
              << QPair<const QWidget *, QString>(w.txtDesc[i], QStringLiteral("Description%1").arg(i + 1));
        expected << QStringLiteral("Icon%1").arg(i + 1) << QStringLiteral("Description%1").arg(i + 1);
    }
    expected << "OK" << "Cancel" << "Sort" << "Help";
    EXPECT_EQ(TabWalk(w, w.picColour[0], names), Walk(expected));

    // Row 2 takes the first free icon forward ("=" then "b"), back, and clears.
    w.picColour[1]->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Space);
    Press(Qt::Key_Down);
    w.txtDesc[1]->setText(QStringLiteral("Audit"));
    w.picColour[1]->setFocus(Qt::TabFocusReason);
    // Up steps back to "=" and Delete clears the row, so Right again takes "=", the first free
    // icon, and the description is typed once more.
    Press(Qt::Key_Up);
    Press(Qt::Key_Delete);
    Press(Qt::Key_Right);
    w.txtDesc[1]->setText(QStringLiteral("Audit"));
    w.ok();
    // The existing meeting "a" is kept and row 2 adds "=" with its text.
    EXPECT_EQ(planner.meetings, (QList<Meeting>{{'a', QStringLiteral("Board")}, {'=', QStringLiteral("Audit")}}));
}

// Every key of an icon box, as the mouse button or double click it stands for.
TEST(IconBoxKeys, StandForTheMouseButtons)
{
    App();
    IconBox box;
    QSignalSpy clicks(&box, &IconBox::clicked);
    QSignalSpy clears(&box, &IconBox::doubleClicked);
    const std::pair<Qt::Key, Qt::MouseButton> keys[] = {
        {Qt::Key_Space, Qt::LeftButton}, {Qt::Key_Down, Qt::LeftButton}, {Qt::Key_Right, Qt::LeftButton},
        {Qt::Key_Plus, Qt::LeftButton},  {Qt::Key_Up, Qt::RightButton},  {Qt::Key_Left, Qt::RightButton},
        {Qt::Key_Minus, Qt::RightButton}};
    for (const auto &[key, button] : keys) {
        // Cleared before each key, so the one click counted belongs to that key.
        clicks.clear();
        QTest::keyClick(&box, key);
        ASSERT_EQ(clicks.count(), 1) << QKeySequence(key).toString().toStdString();
        EXPECT_EQ(clicks.at(0).at(0).value<Qt::MouseButton>(), button) << QKeySequence(key).toString().toStdString();
    }
    clicks.clear();
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace})
        QTest::keyClick(&box, key);
    EXPECT_EQ(clears.count(), 2);
    QTest::keyClick(&box, Qt::Key_A);   // no key of the box
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(clears.count(), 2);
}

TEST_F(KeyboardWalk, LabelsWindowVisitsTheDescriptionsOnly)
{
    state.dialogMode = QStringLiteral("C");
    // In labels mode, the icon boxes are not visited, only the descriptions.
    frmColours w(context, pictures, QLatin1Char('C'));
    Names names = {{w.cmdOK, "OK"}, {w.cmdCancel, "Cancel"}, {w.cmdHelp, "Help"}};
    QStringList expected;
    for (int i = 0; i < frmColours::Rows; ++i) {
        names << QPair<const QWidget *, QString>(w.txtDesc[i], QStringLiteral("Description%1").arg(i + 1));
        expected << QStringLiteral("Description%1").arg(i + 1);
    }
    expected << "OK" << "Cancel" << "Help";
    EXPECT_EQ(TabWalk(w, w.txtDesc[0], names), Walk(expected));
}

TEST_F(KeyboardWalk, NoteWindowGoesOkCancelDeleteHelpThenPagesThroughTheNotes)
{
    state.dialogMode = QStringLiteral("R");
    frmInfo w(context, pictures, -1, -1, false);
    const Names names = {{w.txtInfo, "Note"}, {w.cmdOK, "OK"}, {w.cmdCancel, "Cancel"}, {w.cmdDelete, "Delete"},
                         {w.cmdHelp, "Help"}, {w.spnNote, "Paging"}};
    EXPECT_EQ(TabWalk(w, w.txtInfo, names), Walk({"Note", "OK", "Cancel", "Delete", "Help", "Paging"}));
    w.spnNote->setFocus(Qt::TabFocusReason);
    // Up goes to the second note and shows its text, Page Up stops at the last note, Page Down
    // returns to the first, and Down cannot go below it.
    Press(Qt::Key_Up);
    EXPECT_EQ(w.lblNumber->text(), QStringLiteral("2/3"));
    EXPECT_EQ(w.txtInfo->toPlainText(), QStringLiteral("two"));
    // The focus stays on the spin, ready for the next key.
    EXPECT_EQ(QApplication::focusWidget(), w.spnNote);
    Press(Qt::Key_PageUp);
    EXPECT_EQ(w.lblNumber->text(), QStringLiteral("3/3"));
    Press(Qt::Key_PageDown);
    EXPECT_EQ(w.lblNumber->text(), QStringLiteral("1/3"));
    Press(Qt::Key_Down);
    EXPECT_EQ(w.lblNumber->text(), QStringLiteral("1/3"));
}

TEST_F(KeyboardWalk, PrintWindowsSpinsAreReachedWithTabAndStep)
{
    frmPrint::Services services;
    frmPrint w(context, 0, QStringLiteral("Yearwall"), services);
    Activate(w);
    w.cmdFonts->setFocus(Qt::TabFocusReason);
    QList<QWidget *> reached;
    // Tabs on from Fonts until all four spins have had the focus, giving up after 60 presses.
    for (int i = 0; i < 60 && reached.size() < 4; ++i) {
        Press(Qt::Key_Tab);
        for (UpDown *spin : {w.spnPreview, w.spnLines, w.spnWeeks, w.spnCopies})
            if (QApplication::focusWidget() == spin && !reached.contains(spin))
                reached << spin;
    }
    EXPECT_EQ(reached.size(), 4);
    // Expected values are taken from the labels before any key is pressed: Lines less 1, Weeks
    // plus 1, Copies plus 10.
    const std::tuple<UpDown *, QLabel *, Qt::Key, QString> steps[] = {
        {w.spnLines, w.lblLines, Qt::Key_Down, QString::number(w.lblLines->text().toInt() - 1)},
        {w.spnWeeks, w.lblWeeks, Qt::Key_Up, QString::number(w.lblWeeks->text().toInt() + 1)},
        {w.spnCopies, w.lblCopies, Qt::Key_PageUp, QString::number(w.lblCopies->text().toInt() + 10)}};
    for (const auto &[spin, label, key, expected] : steps) {
        spin->setFocus(Qt::TabFocusReason);
        Press(key);
        // Trimmed, since the label's text may carry spaces around the number.
        EXPECT_EQ(label->text().trimmed(), expected);
    }
}

TEST_F(KeyboardWalk, WelcomeAndEmptyFileWindowsReachEveryControl)
{
    frmWelcome welcome;
    const Names welcomeNames = {{welcome.optNew, "New"}, {welcome.optSample, "Sample"}, {welcome.optBrowse, "Browse"},
                                {welcome.chkNoShow, "DontShow"}, {welcome.cmdOK, "OK"}, {welcome.cmdCancel, "Cancel"},
                                {welcome.cmdHelp, "Help"}};
    // The three options are one group, reached once through the checked "New".
    EXPECT_EQ(TabWalk(welcome, welcome.optNew, welcomeNames), Walk({"New", "DontShow", "OK", "Cancel", "Help"}));

    frmEmptyFile empty({{QStringLiteral("A"), 1, QStringLiteral("/plans/a.yrw")}}, {});
    // Choosing the copy option brings the planner list and Browse into the walk.
    empty.optEmptyFile[2]->click();
    const Names emptyNames = {{empty.optEmptyFile[2], "Copy"}, {empty.lstPlanners, "Planners"},
                              {empty.cmdBrowse, "Browse"}, {empty.cmdOK, "OK"}, {empty.cmdHelp, "Help"}};
    EXPECT_EQ(TabWalk(empty, empty.optEmptyFile[2], emptyNames), Walk({"Copy", "Planners", "Browse", "OK", "Help"}));
    // The arrow keys move among the options and choose as they go.
    empty.optEmptyFile[2]->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Up);
    EXPECT_TRUE(empty.optEmptyFile[1]->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), empty.optEmptyFile[1]);
    Press(Qt::Key_Tab);   // on to OK: the list and Browse are for copying
    EXPECT_EQ(QApplication::focusWidget(), empty.cmdOK);
}

TEST_F(KeyboardWalk, HelpWindowReachesItsSearchBoxWithTabAndClosesWithEscape)
{
    auto *help = new HelpWindow(QStringLiteral(YEARWALL_SOURCE_DIR "/resources/help"));
    // Tracks the window so the test can tell whether Escape deleted it.
    QPointer<HelpWindow> alive(help);
    help->showTopic(0);
    Activate(*help);
    help->browser()->setFocus(Qt::TabFocusReason);
    // Tab steps through the page's links, then on to the search box.
    int links = 0;
    // Counts the anchors on the first topic's page, one per link Tab can visit.
    for (QTextBlock block = help->browser()->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            links += fragment.fragment().charFormat().isAnchor();
    int presses = 0;
    while (QApplication::focusWidget() != help->searchBox() && presses < 200) {
        Press(Qt::Key_Tab);
        ++presses;
    }
    // Up to 3 presses are allowed beyond one per link before the search box is reached; the loop
    // stops after 200 presses at most.
    EXPECT_LE(presses, links + 3) << "presses of Tab from the page to the search box";
    // Alt+S (its label's key) and Ctrl+F go there at once.
    help->browser()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(help->browser(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), help->searchBox());
    help->browser()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(help->browser(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), help->searchBox());
    QTest::keyClicks(help->searchBox(), QStringLiteral("holiday"));
    Press(Qt::Key_Return);
    EXPECT_TRUE(help->results()->isVisible());
    Press(Qt::Key_Escape);
    // Runs any pending deleteLater, so a window closed by Escape is gone before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Escape may either delete the window or only hide it.
    EXPECT_TRUE(!alive || !alive->isVisible());
    // Deletes the window if it is still alive; otherwise the pointer is null and nothing happens.
    delete alive.data();
}

} // namespace
