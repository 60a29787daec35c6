// Name lines from the main window: the name line and move windows worked as
// a user would, and what reaches the planner, its grids and its file.

#include "frmaddline.h"
#include "frmmove.h"
#include "gridcontrol.h"
#include "maintoolbars.h"
#include "monthcalendar.h"
#include "plannerview.h"
#include "windowfixture.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace yw::test {
namespace {

// Joins the planner's lines in order with commas, trimmed; a group heading shows as its group in
// brackets. Four lines where the third is the Support heading give "Ann Lee,Bob Hill,(Support),Cy
// Dee".
QString Names(const Planner &p)
{
    QStringList names;
    for (const NameLine &line : p.nameLines)
        names << (line.isGroupHeading() ? QStringLiteral("(") + line.group.trimmed() + QLatin1Char(')')
                                        : line.name.trimmed());
    return names.join(QLatin1Char(','));
}

// Fills the window's boxes as typing would.
void Fill(frmAddLine &f, const QString &group, const QString &name,
          std::array<const char *, 3> dates = {nullptr, nullptr, nullptr})
{
    f.cmbGroup->setEditText(group);
    f.txtName->setText(name);
    // A null slot leaves that date box as it is, so callers fill only the dates they need.
    for (int i = 0; i < 3; ++i)
        if (dates[size_t(i)])
            f.txtDate[i]->setText(QString::fromLatin1(dates[size_t(i)]));
}

// Fixture for the name commands run from a full window. Each test sets drive before it triggers a
// command. The window's runDialog hook then counts the modal window and passes it to drive, which
// plays the user. savedPlanner reads the file back so a test can check what reached disk.
class NameLineWindowTest : public WindowTest {
protected:
    // Loads a planner of `names` people (4 Mar 2024, 10 weeks) in a window
    // whose modal windows `drive` works instead of a user.
    ScriptedWindow &open(int names)
    {
        writeSettings(QString());
        path = writePlanner(QStringLiteral("team.yrw"), names);
        ScriptedWindow &w = makeWindow();
        // The hook counts every window, even when drive is empty, so a test can check that a
        // command opened exactly one window or none.
        w.names().runDialog = [this](QDialog &d) {
            ++dialogs;
            if (drive)
                drive(d);
        };
        // EXPECT rather than ASSERT, so the window is still returned when loading fails.
        EXPECT_TRUE(w.Load(path));
        return w;
    }

    // Bank holiday in column c on every row.
    void markBankHoliday(int c)
    {
        // Each name line owns two data rows (four lines give eight rows below), so marking every
        // row covers both halves of every line.
        for (QByteArray &row : window->planner().gridDataRows)
            row[c] = CellCode::BankHoliday;
    }

    Planner savedPlanner()
    {
        // Saves through the window, then parses the file fresh. Assertions therefore see the bytes
        // on disk, not the window's memory. A failed read still returns a default Planner and only
        // records a failure.
        window->FileSave();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        Planner p;
        EXPECT_EQ(ReadPlanner(file.readAll(), p), PlannerOk);
        return p;
    }

    QString path;
    int dialogs = 0;
    // Plays the user in each modal window; when empty, the window returns with nothing done.
    std::function<void(QDialog &)> drive;
};

TEST_F(NameLineWindowTest, EmptyPlannerGetsThreePeopleAndAHeadingInARowAndTheFileHoldsThem)
{
    writeSettings(QString());
    path = writePlanner(QStringLiteral("empty.yrw"), 0);
    ScriptedWindow &w = makeWindow();
    w.emptyFileChoice = 0;   // Add some now
    QStringList descriptions;
    // One Add Line window takes all four entries. cmdAnother commits the current line and keeps
    // the window open for the next; cmdOK commits the last one and closes it.
    w.names().runDialog = [&](QDialog &d) {
        auto &f = dynamic_cast<frmAddLine &>(d);
        descriptions << f.lblDesc->text();
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Yearwall (Add Line)"));
        Fill(f, QStringLiteral("Sales"), QStringLiteral("Ann Lee"), {"4/3/2024", nullptr, nullptr});
        f.cmdAnother->click();
        // After the first commit, the description names the line just added as the place the next
        // one goes after.
        descriptions << f.lblDesc->text();
        EXPECT_EQ(f.cmbGroup->currentText(), QStringLiteral("Sales"));   // the last group stays
        // The name box is cleared after a commit, and an empty name keeps the date boxes disabled.
        EXPECT_FALSE(f.txtDate[0]->isEnabled());
        Fill(f, QStringLiteral("Sales"), QStringLiteral("Bob Hill"));
        f.cmdAnother->click();
        // A group with no name makes a group heading, which Names shows as "(Support)".
        Fill(f, QStringLiteral("Support"), QString());
        f.cmdAnother->click();
        Fill(f, QStringLiteral("Support"), QStringLiteral("Cy Dee"));
        f.cmdOK->click();
    };
    ASSERT_TRUE(w.Load(path));
    EXPECT_EQ(descriptions, (QStringList{QStringLiteral("Add a new employee name :"),
                                         QStringLiteral("Add after Ann Lee (Sales) :")}));
    EXPECT_EQ(Names(w.planner()), QStringLiteral("Ann Lee,Bob Hill,(Support),Cy Dee"));
    // Four lines at two rows each give eight rows, while the side grid has one row per line.
    EXPECT_EQ(w.planner().gridDataRows.size(), 8);
    EXPECT_EQ(w.view()->GridSide->rows(), 4);
    // The line added last, index 3, becomes the current line.
    EXPECT_EQ(w.view()->currentName(), 3);
    EXPECT_EQ(w.view()->GridSide->textMatrix(2, 0), QStringLiteral("Support"));   // initials shown: the group
    EXPECT_TRUE(w.menus().mnuEditDeleteName->isEnabled());
    EXPECT_TRUE(w.menus().mnuEditMoveName->isEnabled());
    EXPECT_TRUE(w.menus().mnuSymbols->menuAction()->isEnabled());
    EXPECT_TRUE(w.state().changed);

    const Planner saved = savedPlanner();
    EXPECT_EQ(Names(saved), QStringLiteral("Ann Lee,Bob Hill,(Support),Cy Dee"));
    // The start date typed as "4/3/2024" is stored zero padded as day/month/year.
    EXPECT_EQ(saved.nameLines[0].workStartDate.trimmed(), QStringLiteral("04/03/2024"));
    // The heading is stored with employee type "5".
    EXPECT_EQ(saved.nameLines[2].employeeType.trimmed(), QStringLiteral("5"));
    // Initials are built from the words of the name: "Cy Dee" gives "CD".
    EXPECT_EQ(saved.nameLines[3].initials.trimmed(), QStringLiteral("CD"));
    EXPECT_EQ(saved.gridDataRows, w.planner().gridDataRows);
}

TEST_F(NameLineWindowTest, AddingAfterLineThreeOfFiveShiftsNotesAndCopiesBankHolidays)
{
    ScriptedWindow &w = open(5);
    markBankHoliday(7);
    w.planner().notes = {{6, 1, QStringLiteral("line 4")}, {9, 2, QStringLiteral("line 5")}};
    w.view()->setCurrentName(2);
    // Applying a symbol fills the undo buffer, so the check at the end shows that adding a line
    // empties it.
    w.ApplySymbol(2);
    ASSERT_TRUE(w.undoBuffer().canUndo());
    drive = [](QDialog &d) {
        auto &f = dynamic_cast<frmAddLine &>(d);
        EXPECT_EQ(f.lblDesc->text(), QStringLiteral("Add after Person 3 (Sales) :"));
        Fill(f, QStringLiteral("Sales"), QStringLiteral("New Person"));
        f.cmdOK->click();
    };
    w.menus().mnuEditAddName->trigger();
    EXPECT_EQ(Names(w.planner()), QStringLiteral("Person 1,Person 2,Person 3,New Person,Person 4,Person 5"));
    // Inserting after index 2 puts two rows in front of the notes, so rows 6 and 9 become 8 and
    // 11.
    EXPECT_EQ(w.planner().notes[0].row, 8);
    EXPECT_EQ(w.planner().notes[1].row, 11);
    QByteArray expected(50, ' ');
    expected[7] = CellCode::BankHoliday;
    // The new line's rows 6 and 7 are blank except column 7, where the bank holiday is copied in.
    EXPECT_EQ(w.planner().gridDataRows[6], expected);
    EXPECT_EQ(w.planner().gridDataRows[7], expected);
    EXPECT_EQ(w.view()->currentName(), 3);
    EXPECT_TRUE(w.panelText(0).startsWith(QStringLiteral(" Line 4 of 6 : New Person")));
    EXPECT_FALSE(w.undoBuffer().canUndo());
}

TEST_F(NameLineWindowTest, AnAbsenceMarksOnlyTheDaysBetweenAfterMessage18)
{
    ScriptedWindow &w = open(2);
    markBankHoliday(12);
    w.view()->setCurrentName(1);
    messenger.answers = {AnswerYes};
    drive = [](QDialog &d) {
        auto &f = dynamic_cast<frmAddLine &>(d);
        // A start date after the finish date brings up message 18. Answering Yes marks only the
        // days strictly between the two dates.
        f.txtDate[StartDate]->setText(QStringLiteral("1 Apr 2024"));
        f.txtDate[FinishDate]->setText(QStringLiteral("15/3/2024"));
        f.cmdOK->click();
    };
    w.menus().mnuEditChangeName->trigger();
    EXPECT_EQ(messenger.numbers(), QList<int>{18});
    QByteArray expected(50, ' ');
    // Columns run five per week from Monday 4 March. Friday 15 March is column 9 and Monday 1
    // April is column 20, so columns 10 to 19 are marked.
    for (int c = 10; c < 20; ++c)
        expected[c] = CellCode::NotAvailable;
    // The bank holiday in column 12 survives the marking.
    expected[12] = CellCode::BankHoliday;
    EXPECT_EQ(w.planner().gridDataRows[2], expected);
    EXPECT_EQ(w.planner().gridDataRows[3], expected);
    // "1 Apr 2024" is stored in the day/month/year form.
    EXPECT_EQ(w.planner().nameLines[1].workStartDate, QStringLiteral("01/04/2024"));
}

TEST_F(NameLineWindowTest, ASaturdayStartMakesTheMondayAfterItTheFirstDayAndKeepsBankHolidays)
{
    ScriptedWindow &w = open(2);
    markBankHoliday(3);
    drive = [](QDialog &d) {
        // Saturday 16 March falls after column 9 (Friday 15 March). The first working day is
        // therefore Monday 18 March, column 10, and columns 0 to 9 before it are marked.
        dynamic_cast<frmAddLine &>(d).txtDate[StartDate]->setText(QStringLiteral("16/03/2024"));
        dynamic_cast<frmAddLine &>(d).cmdOK->click();
    };
    w.menus().mnuEditChangeName->trigger();   // line 1: the bank holidays come from line 2
    QByteArray expected(50, ' ');
    for (int c = 0; c < 10; ++c)
        expected[c] = CellCode::NotAvailable;
    expected[3] = CellCode::BankHoliday;
    EXPECT_EQ(w.planner().gridDataRows[0], expected);
}

TEST_F(NameLineWindowTest, ChangingANameWithoutTouchingDatesLeavesItsCellsAlone)
{
    ScriptedWindow &w = open(3);
    // Line index 1 owns rows 2 and 3; odd contents there show whether a rename rewrites them.
    w.planner().gridDataRows[2] = QByteArray(50, '-');
    w.planner().gridDataRows[3][5] = 'B';
    const QList<QByteArray> before = w.planner().gridDataRows;
    w.view()->setCurrentName(1);
    drive = [](QDialog &d) {
        auto &f = dynamic_cast<frmAddLine &>(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Yearwall (Change Line)"));
        EXPECT_FALSE(f.cmdAnother->isEnabled());
        EXPECT_EQ(f.txtInits->text(), QStringLiteral("P2"));   // the stored initials, not rebuilt ones
        f.txtName->setText(QStringLiteral("Renamed Person"));
        f.cmdOK->click();
    };
    // A double click on the side grid opens Change Line for the current line.
    w.view()->GridSide->dblClick();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(w.planner().gridDataRows, before);
    EXPECT_EQ(w.planner().nameLines[1].name.trimmed(), QStringLiteral("Renamed Person"));
    // After the rename, the initials are rebuilt from the new name, unlike the stored "P2" shown
    // when the window opened.
    EXPECT_EQ(w.planner().nameLines[1].initials.trimmed(), QStringLiteral("RP"));
    EXPECT_EQ(w.view()->GridSide->textMatrix(1, 1), QStringLiteral("RP"));
}

TEST_F(NameLineWindowTest, ABirthDateTenYearsAgoAsksAndNoKeepsTheWindowOpen)
{
    ScriptedWindow &w = open(1);
    messenger.answers = {AnswerNo};
    bool stillOpen = false;
    drive = [&](QDialog &d) {
        auto &f = dynamic_cast<frmAddLine &>(d);
        Fill(f, QStringLiteral("Sales"), QStringLiteral("Young Person"), {nullptr, nullptr, "13/3/2014"});
        f.cmdOK->click();
        // Checked before Cancel, because Cancel closes the window and sets its result anyway.
        stillOpen = !f.LineAccepted() && f.result() == 0;
        f.cmdCancel->click();
    };
    w.menus().mnuEditAddName->trigger();
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(messenger.numbers(), QList<int>{44});
    // With today 13 March 2024 in the fixture, a birth date of 13/3/2014 is ten years ago.
    EXPECT_TRUE(messenger.shown[0].text.contains(QStringLiteral("employee  10 years old")));
    EXPECT_EQ(w.planner().nameCount(), 1);
    EXPECT_FALSE(w.state().changed);
}

TEST_F(NameLineWindowTest, DeletingAsksFirstAndTheOnlyLineEmptiesTheGridsAndDisablesTheMenus)
{
    ScriptedWindow &w = open(1);
    w.planner().notes = {{1, 0, QStringLiteral("note")}};
    // The first delete is answered No and must leave the line; the second is answered Yes.
    messenger.answers = {AnswerNo, AnswerYes};
    w.menus().mnuEditDeleteName->trigger();
    EXPECT_EQ(w.planner().nameCount(), 1);
    w.menus().mnuEditDeleteName->trigger();
    EXPECT_EQ(messenger.numbers(), (QList<int>{10, 10}));
    EXPECT_EQ(messenger.shown[0].text, QStringLiteral("Are you sure you want to delete Person 1 (Sales)?"));
    EXPECT_EQ(w.planner().nameCount(), 0);
    EXPECT_TRUE(w.planner().notes.isEmpty());
    EXPECT_EQ(w.view()->GridSide->rows(), 0);
    EXPECT_EQ(w.view()->Grid->rows(), 0);
    EXPECT_FALSE(w.menus().mnuEditDeleteName->isEnabled());
    EXPECT_FALSE(w.menus().mnuSymbols->menuAction()->isEnabled());
    EXPECT_FALSE(w.menus().mnuMove->menuAction()->isEnabled());
    // Adding stays available so the empty planner can get lines again.
    EXPECT_TRUE(w.menus().mnuEditAddName->isEnabled());
    EXPECT_EQ(w.panelText(0), QStringLiteral(" (No names on planner) "));
    EXPECT_EQ(savedPlanner().nameCount(), 0);
}

TEST_F(NameLineWindowTest, MovingFirstToThirdAndLastToTopTakesCellsAndNotes)
{
    ScriptedWindow &w = open(5);
    // Line k gets its number in column 0 of its first row and a note on its second row whose text
    // is the same number. Later checks can then tell where each line's cells and notes went.
    for (int k = 0; k < 5; ++k) {
        w.planner().gridDataRows[2 * k][0] = char('1' + k);
        w.planner().notes.append({2 * k + 1, k, QString::number(k + 1)});
    }
    QStringList shown;
    drive = [&](QDialog &d) {
        auto &m = dynamic_cast<frmMove &>(d);
        EXPECT_EQ(m.windowTitle(), QStringLiteral("Yearwall (Move Line)"));
        QTest::keyClick(m.cmdOK, Qt::Key_Down);   // the window sees the keys first
        QTest::keyClick(m.cmdOK, Qt::Key_Down);
        // Two Down presses take Person 1 from index 0 to index 2. The labels show the lines around
        // its new place: P3, P1, P4.
        shown << m.lblInits[1]->text() + m.lblInits[2]->text() + m.lblInits[3]->text();
        m.cmdOK->click();
    };
    w.menus().mnuEditMoveName->trigger();
    EXPECT_EQ(shown, QStringList{QStringLiteral("P3P1P4")});
    EXPECT_EQ(Names(w.planner()), QStringLiteral("Person 2,Person 3,Person 1,Person 4,Person 5"));
    // Person 1's marker now sits in row 4, the first row of index 2.
    EXPECT_EQ(w.planner().gridDataRows[4][0], '1');
    EXPECT_EQ(w.view()->currentName(), 2);
    EXPECT_EQ(w.view()->GridSide->textMatrix(2, 1), QStringLiteral("P1"));

    // Index 4 is Person 5. Six presses are more than the four needed to reach the top.
    w.view()->setCurrentName(4);
    drive = [](QDialog &d) {
        auto &m = dynamic_cast<frmMove &>(d);
        for (int i = 0; i < 6; ++i)
            m.spnMoveUp->click();   // stops at the top
        m.cmdOK->click();
    };
    w.menus().mnuEditMoveName->trigger();
    EXPECT_EQ(Names(w.planner()), QStringLiteral("Person 5,Person 2,Person 3,Person 1,Person 4"));
    // Each note's row / 2 must point at the line whose number matches the note's text, which
    // proves the notes moved with their lines.
    for (const Note &note : w.planner().notes)
        EXPECT_EQ(w.planner().nameLines[note.row / 2].name.trimmed(), QStringLiteral("Person ") + note.text);
    EXPECT_EQ(w.planner().gridDataRows[0][0], '5');
    EXPECT_EQ(savedPlanner().notes, w.planner().notes);
}

TEST_F(NameLineWindowTest, MoveWithoutAStepOrClosedChangesNothingAndKeepsUndo)
{
    ScriptedWindow &w = open(3);
    // A symbol, then a save, gives an unchanged planner with undo available, so the test can see
    // that neither move path touches them.
    w.ApplySymbol(2);
    w.FileSave();
    const Planner before = w.planner();
    for (bool close : {false, true}) {
        drive = [close](QDialog &d) {
            auto &m = dynamic_cast<frmMove &>(d);
            m.step(+1);
            // One run steps down and back up, then clicks OK, for a net move of zero; the other
            // steps down and closes the window without OK.
            close ? (void)m.close() : m.step(-1);
            if (!close)
                m.cmdOK->click();
        };
        w.menus().mnuEditMoveName->trigger();
    }
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(w.planner(), before);
    EXPECT_FALSE(w.state().changed);
    EXPECT_TRUE(w.undoBuffer().canUndo());
}

TEST_F(NameLineWindowTest, APlannerHeldByAnotherProgramOpensNoNameWindow)
{
    open(2);
    ScriptedMessenger otherMessenger;
    // A second window on the same file, with its own messenger, finds the planner held and loads
    // it as not updateable.
    ScriptedWindow other(paths, &otherMessenger, &chooser, &clock);
    int otherDialogs = 0;
    other.names().runDialog = [&](QDialog &) { ++otherDialogs; };
    ASSERT_TRUE(other.Load(path));
    ASSERT_FALSE(other.state().updateable);
    // All four ways into the name commands are tried; none may open a window or show a message.
    other.view()->GridSide->dblClick();
    other.names().ShowNameLineDialog('A');
    other.names().DeleteNameLine();
    other.names().MoveNameLine();
    EXPECT_EQ(otherDialogs, 0);
    EXPECT_TRUE(otherMessenger.shown.isEmpty());
    EXPECT_EQ(other.planner().nameCount(), 2);
    EXPECT_FALSE(other.menus().mnuEditAddName->isEnabled());
}

TEST_F(NameLineWindowTest, EditingToolbarButtonsOneToFourRunTheNameCommands)
{
    ScriptedWindow &w = open(2);
    ASSERT_NE(w.toolbars(), nullptr);
    for (int button = 1; button <= 4; ++button)
        EXPECT_TRUE(w.toolbars()->isButtonEnabled(MainToolbars::Toolbar::Edit, button)) << button;
    QStringList opened;
    drive = [&](QDialog &d) {
        opened << d.windowTitle();
        // Every window opened is rejected, so no command changes the planner.
        d.reject();
    };
    // One button asks message 10 instead of opening a window; No keeps both lines.
    messenger.answers = {AnswerNo};
    for (int button = 1; button <= 4; ++button)
        emit w.toolbars()->editClicked(button);
    // Three buttons open Add, Change and Move in that order.
    EXPECT_EQ(opened, (QStringList{QStringLiteral("Yearwall (Add Line)"), QStringLiteral("Yearwall (Change Line)"),
                                   QStringLiteral("Yearwall (Move Line)")}));
    EXPECT_EQ(messenger.numbers(), QList<int>{10});
    EXPECT_EQ(w.planner().nameCount(), 2);
}

// ---- The name line window on its own ----

class AddLineWindowTest : public testing::Test {
protected:
    void SetUp() override { App(); }

    // Builds a one-line planner (Ann Lee, Sales, type 1) with a 10-week calendar from 4 March
    // 2024. Mode 'A' adds and 'C' changes; in change mode `edited` supplies the boxes.
    std::unique_ptr<frmAddLine> make(char mode, const NameLine &edited = NameLine())
    {
        planner.startDate = QStringLiteral("20240304");
        planner.weekCount = 10;
        planner.nameLines = {NameLine::make(QStringLiteral("Sales"), QStringLiteral("Ann Lee"), QStringLiteral("AL"),
                                            QStringLiteral("1"))};
        calendar.plannerStart = QDate(2024, 3, 4);
        calendar.weekCount = 10;
        return std::make_unique<frmAddLine>(planner, calendar, messenger, clock, mode, 0, edited);
    }

    Planner planner;
    WeekCalendar calendar;
    ScriptedMessenger messenger;
    // The fixed today is where the calendar opens for an empty date box.
    FixedClock clock{QDate(2024, 3, 13)};
};

TEST_F(AddLineWindowTest, TypingANameRebuildsInitialsAndEnablesTheRest)
{
    auto f = make('A');
    EXPECT_FALSE(f->txtDate[0]->isEnabled());
    EXPECT_FALSE(f->optStatus[1]->isEnabled());
    // Typed initials are overwritten as soon as the name changes.
    f->txtInits->setText(QStringLiteral("XX"));
    f->txtName->setText(QStringLiteral("mary jane"));
    EXPECT_EQ(f->txtInits->text(), QStringLiteral("MJ"));
    EXPECT_TRUE(f->txtDate[2]->isEnabled());
    EXPECT_TRUE(f->cmdCalendar[1]->isEnabled());
    EXPECT_TRUE(f->cmdChange[3]->isEnabled());
    f->txtDate[0]->setText(QStringLiteral("1/4/2024"));
    EXPECT_TRUE(f->cmdClear[0]->isEnabled());
    // Clearing the name empties the initials and dates and disables the date boxes again, but
    // keeps the group.
    f->txtName->clear();
    EXPECT_TRUE(f->txtInits->text().isEmpty());
    EXPECT_TRUE(f->txtDate[0]->text().isEmpty());
    EXPECT_FALSE(f->txtDate[0]->isEnabled());
    EXPECT_EQ(f->cmbGroup->currentText(), QStringLiteral("Sales"));
}

TEST_F(AddLineWindowTest, TheCalendarStartsAtTheBoxOrTodayAndAClickFillsTheBox)
{
    auto f = make('A');
    f->txtName->setText(QStringLiteral("Bob"));
    f->txtDate[1]->setText(QStringLiteral("3 Oct 2025"));
    // While the calendar is open, the other date boxes and calendar buttons are disabled, the
    // arrow points up and the box's label is bold.
    f->cmdCalendar[1]->click();
    ASSERT_TRUE(f->CalendarOpen());
    EXPECT_EQ(f->calDate->date(), QDate(2025, 10, 3));
    EXPECT_FALSE(f->txtDate[0]->isEnabled());
    EXPECT_FALSE(f->cmdCalendar[2]->isEnabled());
    EXPECT_EQ(f->cmdCalendar[1]->arrowType(), Qt::UpArrow);
    EXPECT_TRUE(f->lblDate[1]->font().bold());
    f->calDate->setDay(17);
    // A click on a day writes it as day/month/year and leaves the calendar open until its button
    // is pressed again.
    emit f->calDate->widget()->clicked(f->calDate->date());
    EXPECT_EQ(f->txtDate[1]->text(), QStringLiteral("17/10/2025"));
    EXPECT_TRUE(f->CalendarOpen());
    f->cmdCalendar[1]->click();
    EXPECT_FALSE(f->CalendarOpen());
    EXPECT_TRUE(f->txtDate[0]->isEnabled());
    EXPECT_FALSE(f->lblDate[1]->font().bold());

    f->cmdCalendar[2]->click();   // an empty box: today
    EXPECT_EQ(f->calDate->date(), QDate(2024, 3, 13));
}

TEST_F(AddLineWindowTest, ResetInChangeModeRestoresTheStoredDate)
{
    auto f = make('C', NameLine::make(QStringLiteral("Sales"), QStringLiteral("Ann Lee"), QStringLiteral("AL"),
                                      QStringLiteral("2"), {}, {}, QStringLiteral("05/06/1980")));
    // Type "2" checks optStatus[1], one below the type number.
    EXPECT_EQ(f->txtDate[BirthDate]->text(), QStringLiteral("05/06/1980"));
    EXPECT_TRUE(f->optStatus[1]->isChecked());
    EXPECT_TRUE(f->cmdClear[BirthDate]->isEnabled());
    EXPECT_FALSE(f->cmdClear[StartDate]->isEnabled());
    // Reset is enabled only while the box differs from the stored date.
    EXPECT_FALSE(f->cmdReset[BirthDate]->isEnabled());
    f->cmdClear[BirthDate]->click();
    EXPECT_TRUE(f->txtDate[BirthDate]->text().isEmpty());
    EXPECT_TRUE(f->cmdReset[BirthDate]->isEnabled());
    f->cmdReset[BirthDate]->click();
    EXPECT_EQ(f->txtDate[BirthDate]->text(), QStringLiteral("05/06/1980"));
    EXPECT_FALSE(f->cmdReset[BirthDate]->isEnabled());
    EXPECT_TRUE(f->cmdClear[BirthDate]->isEnabled());
}

TEST_F(AddLineWindowTest, AGroupHeadingKeepsItsDatesDisabled)
{
    auto f = make('C', NameLine::make(QStringLiteral("Research"), {}, {}, QStringLiteral("5")));
    EXPECT_FALSE(f->txtDate[0]->isEnabled());
    EXPECT_FALSE(f->cmdClear[2]->isEnabled());
    // The description names the planner's line (Ann Lee), not the edited heading.
    EXPECT_EQ(f->lblDesc->text(), QStringLiteral("Change Ann Lee (Sales) :"));
}

TEST_F(AddLineWindowTest, ChangeAsksForADescriptionAndKeepsItOnlyWhenStorable)
{
    auto f = make('A');
    f->txtName->setText(QStringLiteral("Bob"));
    // The first answer is accepted. Of the three that follow, none replaces the label, and only
    // one message is shown across all four.
    QList<std::optional<QString>> answers = {QStringLiteral("Consultant"), QString(), std::nullopt,
                                             QStringLiteral("Bad\u00FEtype")};
    QString prompt;
    // Replaces the text prompt so each click takes the next scripted answer.
    f->askText = [&](const QString &p, const QString &title, const QString &) {
        prompt = p + QLatin1Char('|') + title;
        return answers.takeFirst();
    };
    for (int i = 0; i < 4; ++i)
        f->cmdChange[2]->click();
    EXPECT_EQ(prompt, QStringLiteral("Type in the new description:|Yearwall (Employee type)"));
    EXPECT_EQ(f->optStatus[2]->text(), QStringLiteral("Consultant"));
    EXPECT_EQ(messenger.shown.size(), 1);
    f->cmdOK->click();
    ASSERT_TRUE(f->LineAccepted());
    // The accepted description is handed out at index 2 once the window is accepted.
    EXPECT_EQ(f->typeDescriptions()[2], QStringLiteral("Consultant"));
}

} // namespace
} // namespace yw::test
