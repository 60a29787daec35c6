// The coloured labels, meetings and note windows, opened the way the person
// opens them (menus, the Editing toolbar, a double click on the chart) and
// driven through their controls by a scripted modal loop.

#include "windowfixture.h"

#include "fileaccess.h"
#include "frmcolours.h"
#include "frminfo.h"
#include "gridcontrol.h"
#include "labelnotecommands.h"
#include "maintoolbars.h"
#include "placement.h"
#include "plannervalidator.h"
#include "plannerview.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace yw;
using namespace yw::test;

namespace {

// Drives the label and note windows without a real modal loop: open() replaces the commands'
// showModal hook, so each window goes to drive, which onWindow sets before the action that opens
// it.
class LabelNoteTest : public WindowTest {
protected:
    // Opens a planner of three names over ten weeks; `prepare` changes it first.
    void open(const std::function<void(Planner &)> &prepare = {})
    {
        // Settings come first, then the file. With prepare, the file is read, changed and
        // rewritten before the window loads it, so the change comes in through a normal load.
        writeSettings(QString());
        path = writePlanner(QStringLiteral("labels.yrw"));
        if (prepare) {
            Planner p;
            QByteArray content;
            // ASSERT in a void function returns from open() at once, before any window is made.
            ASSERT_TRUE(ReadWholeFile(path, MaxPlannerFileSize, content));
            ASSERT_EQ(ReadPlanner(content, p), PlannerOk);
            prepare(p);
            // A fixed seed keeps the bytes WritePlanner produces the same from run to run.
            QRandomGenerator random(5);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(WritePlanner(p, random));
        }
        ASSERT_TRUE(makeWindow().Load(path));
        // Messages from loading are cleared so each test counts only its own.
        messenger.shown.clear();
        // Set after Load. From here on each window only increases windowsShown and, when drive is
        // set, is driven synchronously inside the command that opened it.
        commands().showModal = [this](QDialog &dialog) {
            ++windowsShown;
            if (drive)
                drive(dialog);
        };
    }

    LabelNoteCommands &commands() { return *window->labelNotes(); }
    Planner &planner() { return window->planner(); }

    // The next window opened is handed to `f` as its own class.
    template <typename Window>
    void onWindow(std::function<void(Window &)> f)
    {
        drive = [f](QDialog &dialog) {
            auto *w = qobject_cast<Window *>(&dialog);
            // A failed cast ends only this lambda: the test fails, but the command carries on.
            ASSERT_NE(w, nullptr);
            f(*w);
        };
    }

    // Reads the file on disk, for checks on what FileSave wrote.
    Planner saved()
    {
        Planner p;
        QByteArray content;
        EXPECT_TRUE(ReadWholeFile(path, MaxPlannerFileSize, content));
        EXPECT_EQ(ReadPlanner(content, p), PlannerOk);
        return p;
    }

    QString path;
    // Counts every window passed through showModal, cancelled ones included.
    int windowsShown = 0;
    std::function<void(QDialog &)> drive;
};

TEST_F(LabelNoteTest, RenamedLabelsShowOnTheMenuAndTheToolbar)
{
    // Label 1 starts as Audit, so the window must show the stored text.
    open([](Planner &p) { p.colouredLabels[1] = QStringLiteral("Audit"); });
    onWindow<frmColours>([](frmColours &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Yearwall (Coloured Labels)"));
        EXPECT_FALSE(w.cmdSort->isVisibleTo(&w));
        EXPECT_EQ(w.txtDesc[1]->text(), QStringLiteral("Audit"));
        w.txtDesc[0]->setText(QStringLiteral("Training days"));
        // Blank text empties the slot: label 1 becomes (Unused) in the list and its menu item
        // falls back to (Yellow).
        w.txtDesc[1]->setText(QStringLiteral("   "));
        w.ok();
    });
    window->menus().mnuEditColouredLabels->trigger();
    EXPECT_EQ(windowsShown, 1);
    EXPECT_EQ(planner().colouredLabels.mid(0, 3),
              (QStringList{"Training days", "(Unused)", "(Unused)"}));
    EXPECT_EQ(window->menus().mnuSymbolsLabel[0]->text(), QStringLiteral("Training days"));
    EXPECT_EQ(window->menus().mnuSymbolsLabel[1]->text(), QStringLiteral("(Yellow)"));
    // The toolbars may be absent; when they are present, buttons 17 and 18 carry labels 0 and 1.
    if (MainToolbars *t = window->toolbars()) {
        EXPECT_EQ(t->availableDescription(MainToolbars::Toolbar::Planner, 17), QStringLiteral("Training days"));
        EXPECT_EQ(t->availableDescription(MainToolbars::Toolbar::Planner, 18), QStringLiteral("(Unused)"));
    }
    EXPECT_TRUE(window->state().changed);
}

TEST_F(LabelNoteTest, CancelEscapeAndTheCloseBoxLeaveTheListsAlone)
{
    // One meeting, so the meetings window opens on a list that is not empty.
    open([](Planner &p) { p.meetings = {{'a', QStringLiteral("Board")}}; });
    const Planner before = planner();
    for (int way = 0; way < 3; ++way) {
        // Three ways out: way 0 is Cancel, 1 is Escape and 2 is the close box. Each must discard
        // both the typed text and the cleared icon.
        onWindow<frmColours>([way](frmColours &w) {
            w.show();   // as the modal loop shows it
            w.txtDesc[0]->setText(QStringLiteral("changed"));
            w.clearIcon(0);
            if (way == 0)
                w.cmdCancel->click();
            else if (way == 1)
                QTest::keyClick(&w, Qt::Key_Escape);
            else
                w.close();
        });
        window->menus().mnuEditMeetings->trigger();
        // Each way leaves dialogMode "X", as a cancel does.
        EXPECT_EQ(window->state().dialogMode, QStringLiteral("X")) << way;
    }
    // Nothing reached the planner in any of the three rounds.
    EXPECT_EQ(planner(), before);
    EXPECT_FALSE(window->state().changed);
}

TEST_F(LabelNoteTest, NewMeetingsGetButtonsAndMenuItemsAndUndoIsReset)
{
    open();
    // A symbol is placed first so undo holds something and its reset can be seen.
    window->view()->setSelection({0, 0, 0, 0});
    window->ApplySymbol(2);
    ASSERT_TRUE(window->undoBuffer().canUndo());
    onWindow<frmColours>([](frmColours &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Yearwall (Meetings)"));
        EXPECT_TRUE(w.lblMeetingsHelp->text().startsWith(QStringLiteral("Type a meeting description")));
        EXPECT_FALSE(w.cmdSort->isVisibleTo(&w));
        w.txtDesc[0]->setText(QStringLiteral("Board"));
        w.chooseIcon(0, Qt::LeftButton);     // =
        w.txtDesc[1]->setText(QStringLiteral("Team"));
        w.chooseIcon(1, Qt::RightButton);    // z
        w.ok();
    });
    // Button 6 of the Editing toolbar opens the meetings window; without toolbars the menu item
    // does.
    if (MainToolbars *t = window->toolbars())
        emit t->editClicked(6);
    else
        window->menus().mnuEditMeetings->trigger();
    ASSERT_EQ(windowsShown, 1);
    EXPECT_EQ(planner().meetings, (QList<Meeting>{{'=', QStringLiteral("Board")}, {'z', QStringLiteral("Team")}}));
    MainMenus &m = window->menus();
    EXPECT_TRUE(m.mnuSymbolsMeetings->menuAction()->isEnabled());
    EXPECT_EQ(m.mnuSymbolsMeeting[1]->text(), QStringLiteral("Team"));
    // With only two meetings, the third menu item is hidden.
    EXPECT_FALSE(m.mnuSymbolsMeeting[2]->isVisible());
    // The undo list may hold codes whose meaning the change took away.
    EXPECT_FALSE(m.mnuSymbolUndo->isEnabled());
    EXPECT_FALSE(window->undoBuffer().canUndo());
    if (MainToolbars *t = window->toolbars()) {
        // Thirty buttons are available on the Planner toolbar: 28 shows the second meeting, and
        // 30, Undo, is disabled after the reset.
        EXPECT_EQ(t->availableCount(MainToolbars::Toolbar::Planner), 30);
        EXPECT_EQ(t->availableDescription(MainToolbars::Toolbar::Planner, 28), QStringLiteral("Team"));
        EXPECT_FALSE(t->isButtonEnabled(MainToolbars::Toolbar::Planner, 30));   // Undo
    }
    EXPECT_TRUE(window->state().changed);
}

TEST_F(LabelNoteTest, RemovingAMeetingStillOnTheChartClearsItsCellsAfterYes)
{
    open([](Planner &p) {
        // Three cells hold c, d, c and a note sits on the first c, so removing Club touches two
        // cells and the note's cell.
        p.meetings = {{'c', QStringLiteral("Club")}, {'d', QStringLiteral("Dinner")}};
        p.gridDataRows[0].replace(0, 3, "cdc");
        p.notes = {{0, 0, QStringLiteral("on a club cell")}};
    });
    // No answers the first message 12 and Yes the second; message 16 then follows with the count.
    messenger.answers = {AnswerNo, AnswerYes};
    onWindow<frmColours>([this](frmColours &w) {
        EXPECT_TRUE(w.cmdSort->isVisibleTo(&w));
        // Clearing row 0's icon removes Club.
        w.clearIcon(0);
        w.ok();   // No: the list stays open, the chart unchanged
        EXPECT_EQ(planner().gridDataRows[0].left(3), QByteArray("cdc"));
        EXPECT_NE(w.result(), QDialog::Accepted);
        w.ok();   // Yes
        EXPECT_EQ(w.result(), QDialog::Accepted);
    });
    window->menus().mnuEditMeetings->trigger();
    // Message 12 appears twice, once per OK, then 16: the two c cells give "2 references".
    EXPECT_EQ(messenger.numbers(), (QList<int>{12, 12, 16}));
    EXPECT_TRUE(messenger.shown[0].text.startsWith(QStringLiteral("The meeting represented by the letter C ")));
    EXPECT_TRUE(messenger.shown[2].text.startsWith(QStringLiteral("2 references")));
    // Both c cells become spaces, the d between them stays, and the note keeps its cell.
    EXPECT_EQ(planner().gridDataRows[0].left(3), QByteArray(" d "));
    EXPECT_EQ(planner().notes.size(), 1);
    EXPECT_EQ(planner().meetings, (QList<Meeting>{{'d', QStringLiteral("Dinner")}}));
}

TEST_F(LabelNoteTest, DescriptionsTheFileCannotCarryAreRefused)
{
    open();
    // Two refused texts; the second holds Ω, which Windows-1252 lacks.
    const QString refused[] = {QStringLiteral("\u00FE\u00FE\u00FEBoard"), QStringLiteral("Board \u03A9")};
    // Each pass clears the messages, is refused once and then accepts the euro text, so exactly
    // one message 50 appears per pass.
    for (const QString &text : refused) {
        messenger.shown.clear();
        onWindow<frmColours>([&text](frmColours &w) {
            w.txtDesc[2]->setText(text);
            w.ok();
            EXPECT_NE(w.result(), QDialog::Accepted);
            w.txtDesc[2]->setText(QStringLiteral("Board \u20AC"));   // the euro sign is Windows-1252
            w.ok();
            EXPECT_EQ(w.result(), QDialog::Accepted);
        });
        window->menus().mnuEditColouredLabels->trigger();
        ASSERT_EQ(messenger.numbers(), QList<int>{50});
        // Slot 2 of the window is reported as coloured label 3.
        EXPECT_TRUE(messenger.shown[0].text.startsWith(QStringLiteral("The description of coloured label 3 ")));
    }
    EXPECT_EQ(planner().colouredLabels[2], QStringLiteral("Board \u20AC"));
}

TEST_F(LabelNoteTest, TheSeparatorIsTextWhereTheFileCanHoldIt)
{
    // A label alone on its line, a meeting's description and a note at the
    // end of theirs: a planner that holds one confirms its windows.
    open([](Planner &p) {
        p.colouredLabels[0] = QStringLiteral("Audit \u00FE review");
        p.meetings = {{'a', QStringLiteral("Board \u00FE room")}};
    });
    onWindow<frmColours>([](frmColours &w) {
        // The same character inside a word of a label.
        w.txtDesc[1]->setText(QStringLiteral("Stock\u00FEtake"));
        w.ok();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    });
    window->menus().mnuEditColouredLabels->trigger();
    // The meetings window is only confirmed, so it must accept a description that already holds
    // the character.
    onWindow<frmColours>([](frmColours &w) {
        w.ok();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    });
    window->menus().mnuEditMeetings->trigger();
    // A note holding it as well, on cell (0,1).
    onWindow<frmInfo>([](frmInfo &w) {
        w.txtInfo->setPlainText(QStringLiteral("Room \u00FE 4"));
        w.ok();
    });
    emit window->view()->cellDoubleClicked(0, 1);
    // No message at all across the three windows; on failure the text of the first one is printed.
    EXPECT_TRUE(messenger.shown.isEmpty()) << messenger.shown.value(0).text.toStdString();
    window->FileSave();
    // The save must succeed before the file is read back.
    ASSERT_FALSE(window->state().changed);
    const Planner p = saved();
    EXPECT_EQ(p.colouredLabels.mid(0, 2), (QStringList{"Audit \u00FE review", "Stock\u00FEtake"}));
    EXPECT_EQ(p.meetings, (QList<Meeting>{{'a', QStringLiteral("Board \u00FE room")}}));
    EXPECT_EQ(p.notes, (QList<Note>{{0, 1, QStringLiteral("Room \u00FE 4")}}));
}

TEST_F(LabelNoteTest, ANoteOfTextTheFileCannotCarryIsRefusedAndLaterSavesWork)
{
    open();
    // U+3000 is not in Windows-1252, whether alone or among other text.
    for (const QString &text : {QStringLiteral("\u3000"), QStringLiteral("Flight \u3000 at 9")}) {
        messenger.shown.clear();
        onWindow<frmInfo>([&text](frmInfo &w) {
            w.txtInfo->setPlainText(text);
            w.ok();
            EXPECT_NE(w.result(), QDialog::Accepted);   // the window stays for a correction
        });
        emit window->view()->cellDoubleClicked(0, 1);
        ASSERT_EQ(messenger.numbers(), QList<int>{50});
        EXPECT_TRUE(messenger.shown[0].text.startsWith(QStringLiteral("The note holds a character that Windows-1252 cannot hold")));
        // A refused note is not stored; the window keeps the text for correction.
        EXPECT_TRUE(planner().notes.isEmpty());
    }
    // Nothing stands in the way of a save.
    messenger.shown.clear();
    // A real change, so FileSave writes the file and clears changed.
    window->view()->setSelection({0, 0, 0, 0});
    window->ApplySymbol(2);
    window->FileSave();
    EXPECT_FALSE(window->state().changed);
    EXPECT_TRUE(messenger.shown.isEmpty()) << messenger.shown.value(0).text.toStdString();
}

TEST_F(LabelNoteTest, UndoAfterAMeetingIsDeletedBringsBackNoneOfItsCodes)
{
    open([](Planner &p) { p.meetings = {{'a', QStringLiteral("Board")}, {'b', QStringLiteral("Budget")}}; });
    window->view()->setSelection({0, 0, 0, 0});
    // Meeting menu item 1 is b, the second meeting.
    window->ApplySymbol(Placement::fromMeetingMenu(1));   // b
    ASSERT_EQ(planner().gridDataRows[0][0], 'b');
    // Symbol 2 written over b leaves b as what undo would bring back.
    window->ApplySymbol(2);                                // written over it
    ASSERT_NE(planner().gridDataRows[0][0], 'b');
    messenger.answers = {AnswerYes};
    onWindow<frmColours>([](frmColours &w) {
        // Clearing row 1 removes Budget, and the queued Yes confirms the clean-up.
        w.clearIcon(1);
        w.ok();
    });
    window->menus().mnuEditMeetings->trigger();
    EXPECT_FALSE(window->menus().mnuSymbolUndo->isEnabled());
    // Triggered even though it is disabled, to show that it restores nothing.
    window->menus().mnuSymbolUndo->trigger();
    EXPECT_NE(planner().gridDataRows[0][0], 'b');
    window->FileSave();
    // The saved file holds no b either.
    EXPECT_FALSE(saved().gridDataRows[0].contains('b'));
}

TEST_F(LabelNoteTest, ChangingTheLabelsResetsUndo)
{
    open();
    window->view()->setSelection({0, 0, 0, 0});
    window->ApplySymbol(2);
    ASSERT_TRUE(window->undoBuffer().canUndo());
    onWindow<frmColours>([](frmColours &w) {
        w.txtDesc[0]->setText(QStringLiteral("Audit"));
        w.ok();
    });
    // Undo is reset for a change to the labels just as for one to the meetings.
    window->menus().mnuEditColouredLabels->trigger();
    EXPECT_FALSE(window->undoBuffer().canUndo());
    EXPECT_FALSE(window->menus().mnuSymbolUndo->isEnabled());
}

TEST_F(LabelNoteTest, TheMeetingsWindowIsHiddenWhileItsCleanUpRuns)
{
    open([](Planner &p) {
        p.meetings = {{'c', QStringLiteral("Club")}};
        p.gridDataRows[0].replace(0, 1, "c");
    });
    messenger.answers = {AnswerYes};
    // Whether the meetings window is visible each time message 16 is shown.
    QList<bool> shownWith16;
    onWindow<frmColours>([&](frmColours &w) {
        w.show();   // as the modal loop shows it
        // Set inside the window's handler so that it can capture w.
        messenger.onShow = [&](const MessageBoxText &box) {
            if (box.number == 16)
                shownWith16 << w.isVisible();
        };
        w.clearIcon(0);
        w.ok();
    });
    window->menus().mnuEditMeetings->trigger();
    messenger.onShow = nullptr;
    // Message 16 is shown once, with the window hidden.
    EXPECT_EQ(shownWith16, QList<bool>{false});
}

TEST_F(LabelNoteTest, DoubleClickOnAnEmptyCellAddsANoteWithItsMark)
{
    // B on row 2, column 6 gives the cell a mark for the note window to describe.
    open([](Planner &p) { p.gridDataRows[2][6] = 'B'; });
    onWindow<frmInfo>([](frmInfo &w) {
        // Mode 'A' adds a new note: Delete is disabled and there is no spinner to page through
        // notes.
        EXPECT_EQ(w.session().mode(), QLatin1Char('A'));
        EXPECT_FALSE(w.cmdDelete->isEnabled());
        EXPECT_FALSE(w.spnNote->isVisibleTo(&w));
        EXPECT_EQ(w.lblButtonDesc->text(), QStringLiteral("Holiday approved"));
        EXPECT_EQ(w.lblDesc->text(), QStringLiteral("Note on P2, Admin, for Tuesday am, 12 Mar 2024."));
        // Typed with a line feed, stored with a carriage return before it, and shown back with the
        // line feed alone.
        w.txtInfo->setPlainText(QStringLiteral("Flight at 9\nBack Friday"));
        w.ok();
    });
    emit window->view()->cellDoubleClicked(2, 6);
    ASSERT_EQ(planner().notes.size(), 1);
    EXPECT_EQ(planner().notes[0], (Note{2, 6, QStringLiteral("Flight at 9\r\nBack Friday")}));
    EXPECT_TRUE(window->state().changed);
    // The grid cursor moves to the cell that was clicked.
    EXPECT_EQ(window->view()->Grid->row(), 2);
    EXPECT_EQ(window->view()->Grid->col(), 6);

    onWindow<frmInfo>([](frmInfo &w) {
        EXPECT_EQ(w.session().mode(), QLatin1Char('U'));
        EXPECT_TRUE(w.cmdDelete->isEnabled());
        EXPECT_EQ(w.txtInfo->toPlainText(), QStringLiteral("Flight at 9\nBack Friday"));
        w.txtInfo->setPlainText(QString());
        w.ok();   // an emptied note is deleted
    });
    emit window->view()->cellDoubleClicked(2, 6);
    EXPECT_TRUE(planner().notes.isEmpty());
}

TEST_F(LabelNoteTest, SymbolPicturesIncludeNotAvailableAndNoneForAnEmptyCell)
{
    // A '-' cell is not available; the second click falls on an empty cell.
    open([](Planner &p) { p.gridDataRows[3][1] = '-'; });
    onWindow<frmInfo>([](frmInfo &w) {
        // A picture for the mark, and no letter label.
        EXPECT_FALSE(w.imgButton->isHidden());
        EXPECT_FALSE(w.imgButton->pixmap().isNull());
        EXPECT_TRUE(w.lblButton->isHidden());
        EXPECT_EQ(w.lblButtonDesc->text(), QStringLiteral("Not available on this date"));
        w.cmdCancel->click();
    });
    emit window->view()->cellDoubleClicked(3, 1);
    onWindow<frmInfo>([](frmInfo &w) {
        // An empty cell shows no picture, no label and no description.
        EXPECT_TRUE(w.imgButton->isHidden());
        EXPECT_TRUE(w.lblButton->isHidden());
        EXPECT_EQ(w.lblButtonDesc->text(), QString());
        w.cmdCancel->click();
    });
    emit window->view()->cellDoubleClicked(3, 2);
    EXPECT_EQ(windowsShown, 2);
    EXPECT_TRUE(planner().notes.isEmpty());
}

TEST_F(LabelNoteTest, TenMeetingsLeaveNoHelpText)
{
    open([](Planner &p) {
        // Letters 'a' to 'j', so ten meetings.
        for (char c = 'a'; c < 'k'; ++c)
            p.meetings.append({c, QStringLiteral("Meeting %1").arg(QLatin1Char(c))});
    });
    onWindow<frmColours>([](frmColours &w) {
        EXPECT_EQ(w.lblMeetingsHelp->text(), QString());
        // newLetters lists all ten letters in use, and no help text is left.
        EXPECT_EQ(w.meetingRows().newLetters(), QByteArray("abcdefghij"));
        w.cmdCancel->click();
    });
    window->menus().mnuEditMeetings->trigger();
    EXPECT_EQ(windowsShown, 1);
}

TEST_F(LabelNoteTest, DoubleClickOnASpareRowDoesNothing)
{
    open();
    emit window->view()->cellDoubleClicked(6, 0);    // below the last of three lines
    emit window->view()->cellDoubleClicked(7, 0);
    // Column 999 lies past the last column.
    emit window->view()->cellDoubleClicked(0, 999);
    EXPECT_EQ(windowsShown, 0);
    EXPECT_TRUE(messenger.shown.isEmpty());
    // None of the three clicks opened a window or changed anything.
    EXPECT_FALSE(window->state().changed);
}

TEST_F(LabelNoteTest, ReadNotesWithoutNotesShowsMessage36Only)
{
    open();
    // The menu item stays enabled with no notes, and the command answers with message 36 instead
    // of a window.
    EXPECT_TRUE(window->menus().mnuFileReadNotes->isEnabled());
    window->menus().mnuFileReadNotes->trigger();
    EXPECT_EQ(windowsShown, 0);
    ASSERT_EQ(messenger.numbers(), QList<int>{36});
    EXPECT_EQ(messenger.shown[0].text, QStringLiteral("There are no notes on this planner to be read."));
}

TEST_F(LabelNoteTest, ReadingThreeNotesDeletingTheSecondAndThenTheLast)
{
    open([](Planner &p) {
        // The window pages through the notes in this listed order.
        p.notes = {{0, 1, QStringLiteral("one")}, {4, 1, QStringLiteral("two")}, {1, 8, QStringLiteral("three")}};
    });
    onWindow<frmInfo>([this](frmInfo &w) {
        EXPECT_EQ(w.lblNumber->text(), QStringLiteral("1/3"));
        EXPECT_TRUE(w.spnNote->isVisibleTo(&w));
        // Up moves to note 2.
        w.spnNote->cmdUp->click();
        EXPECT_EQ(w.lblNumber->text(), QStringLiteral("2/3"));
        EXPECT_EQ(w.txtInfo->toPlainText(), QStringLiteral("two"));
        // Deleting note 2 brings note 3 forward as the new 2 of 2.
        w.cmdDelete->click();
        EXPECT_EQ(w.lblNumber->text(), QStringLiteral("2/2"));
        EXPECT_EQ(w.txtInfo->toPlainText(), QStringLiteral("three"));
        // dialogMode is "D" after a delete in the read window.
        EXPECT_EQ(window->state().dialogMode, QStringLiteral("D"));
        // Deleting the last note steps back to the first.
        w.cmdDelete->click();
        EXPECT_EQ(w.lblNumber->text(), QStringLiteral("1/1"));
        EXPECT_EQ(w.txtInfo->toPlainText(), QStringLiteral("one"));
        // Cancel does not undo the deletes: one note remains and the planner is changed.
        w.cmdCancel->click();
    });
    window->menus().mnuFileReadNotes->trigger();
    ASSERT_EQ(windowsShown, 1);
    EXPECT_EQ(planner().notes, (QList<Note>{{0, 1, QStringLiteral("one")}}));
    EXPECT_TRUE(window->state().changed);
}

TEST_F(LabelNoteTest, ANoteLongerThanTheFileKeepsIsRefusedNotCut)
{
    open();
    onWindow<frmInfo>([](frmInfo &w) {
        // One character over MaxNoteLength is refused rather than cut, and the message gives the
        // limit as 32000.
        w.txtInfo->setPlainText(QString(MaxNoteLength + 1, QLatin1Char('x')));
        w.ok();
        EXPECT_NE(w.result(), QDialog::Accepted);
        w.txtInfo->setPlainText(QStringLiteral("Split \u000E field"));   // a byte the layout uses for line breaks
        w.ok();
        EXPECT_NE(w.result(), QDialog::Accepted);
        // Two refusals and then Cancel, so no note is stored.
        w.cmdCancel->click();
    });
    emit window->view()->cellDoubleClicked(0, 0);
    EXPECT_EQ(messenger.numbers(), (QList<int>{50, 50}));
    EXPECT_TRUE(messenger.shown[0].text.startsWith(QStringLiteral("The note is longer than 32000 characters")));
    EXPECT_TRUE(planner().notes.isEmpty());
}

TEST_F(LabelNoteTest, ANoteOfAReadOnlyPlannerOpensForReadingOnly)
{
    open([](Planner &p) { p.notes = {{1, 2, QStringLiteral("held")}}; });
    // Marked not updateable after loading, so the note window opens read only.
    window->state().updateable = false;
    onWindow<frmInfo>([](frmInfo &w) {
        EXPECT_TRUE(w.txtInfo->isReadOnly());
        EXPECT_FALSE(w.cmdDelete->isEnabled());
        w.txtInfo->setPlainText(QStringLiteral("changed anyway"));
        // OK after typing into the read-only box stores nothing.
        w.ok();
    });
    emit window->view()->cellDoubleClicked(1, 2);
    EXPECT_EQ(windowsShown, 1);
    emit window->view()->cellDoubleClicked(1, 3);   // no note: nothing to read
    EXPECT_EQ(windowsShown, 1);
    EXPECT_EQ(planner().notes, (QList<Note>{{1, 2, QStringLiteral("held")}}));
    EXPECT_FALSE(window->state().changed);
}

TEST_F(LabelNoteTest, LabelsMeetingsAndNotesReachTheSavedFile)
{
    // A note already on (5,9), to be deleted later through Read Notes.
    open([](Planner &p) { p.notes = {{5, 9, QStringLiteral("to go")}}; });
    onWindow<frmColours>([](frmColours &w) {
        w.txtDesc[0]->setText(QStringLiteral("Audit"));
        // Slots 0 and 3 are set, and 1 and 2 stay (Unused).
        w.txtDesc[3]->setText(QStringLiteral("Stocktake"));
        w.ok();
    });
    window->menus().mnuEditColouredLabels->trigger();
    onWindow<frmColours>([](frmColours &w) {
        w.txtDesc[0]->setText(QStringLiteral("Board"));
        w.chooseIcon(0, Qt::LeftButton);
        w.chooseIcon(0, Qt::LeftButton);   // a
        w.txtDesc[1]->setText(QStringLiteral("Staff"));
        w.chooseIcon(1, Qt::LeftButton);   // =
        w.ok();
    });
    window->menus().mnuEditMeetings->trigger();
    // Selecting (1,2) and placing meeting 0 writes a there.
    window->view()->setSelection({1, 2, 1, 2});
    window->ApplySymbol(Placement::fromMeetingMenu(0));
    onWindow<frmInfo>([](frmInfo &w) {
        // The note window describes the cell's mark by the meeting's description.
        EXPECT_EQ(w.lblButtonDesc->text(), QStringLiteral("Board"));
        w.txtInfo->setPlainText(QStringLiteral("Agenda"));
        w.ok();
    });
    emit window->view()->cellDoubleClicked(1, 2);
    onWindow<frmInfo>([](frmInfo &w) {
        // Up once to note 2, then delete it. The saved list keeps Agenda, so note 2 was the
        // earlier "to go".
        w.spnNote->cmdUp->click();
        w.cmdDelete->click();
    });
    window->menus().mnuFileReadNotes->trigger();
    window->FileSave();
    ASSERT_FALSE(window->state().changed);

    const Planner p = saved();
    EXPECT_EQ(p.colouredLabels.mid(0, 4), (QStringList{"Audit", "(Unused)", "(Unused)", "Stocktake"}));
    EXPECT_EQ(p.meetings, (QList<Meeting>{{'a', QStringLiteral("Board")}, {'=', QStringLiteral("Staff")}}));
    EXPECT_EQ(p.gridDataRows[1].at(2), 'a');
    EXPECT_EQ(p.notes, (QList<Note>{{1, 2, QStringLiteral("Agenda")}}));
}

} // namespace
