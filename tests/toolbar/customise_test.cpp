// The customise dialog: its working list and the flows through the control.
#include "customisedialog.h"
#include "toolbartesting.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace Zorv;
using namespace ZorvTest;

namespace {

// The available list: a Space row with button index 0, then B1..Bn with indices 1..n, so
// allRows(3) has four rows.
QList<CustomiseRow> allRows(int n)
{
    QList<CustomiseRow> rows{{QImage(), QStringLiteral("Space"), 0}};
    for (int i = 1; i <= n; ++i)
        rows.append({QImage(), QStringLiteral("B%1").arg(i), i});
    return rows;
}

// Rows already on the toolbar, one per given index and captioned as in allRows, so each matches
// its available row.
QList<CustomiseRow> currentRows(std::initializer_list<int> indices)
{
    QList<CustomiseRow> rows;
    for (int i : indices)
        rows.append({QImage(), QStringLiteral("B%1").arg(i), i});
    return rows;
}

// Selections count from 1. With nothing current, add() puts the first available row, Space (index
// 0), on the toolbar and selects it.
TEST(CustomiseModelTest, EmptyToolbarDisablesEditingAndAddsSpace)
{
    CustomiseModel model(allRows(3), {});
    EXPECT_FALSE(model.removeEnabled());
    EXPECT_FALSE(model.moveUpEnabled());
    EXPECT_FALSE(model.moveDownEnabled());
    model.add();
    ASSERT_EQ(model.currentCount(), 1);
    EXPECT_EQ(model.currentRows()[0].caption, QStringLiteral("Space"));
    EXPECT_EQ(model.currentRows()[0].buttonIndex, 0);
    EXPECT_EQ(model.selectedCurrent(), 1);
}

TEST(CustomiseModelTest, OneRowCannotMove)
{
    CustomiseModel model(allRows(3), currentRows({2}));
    EXPECT_TRUE(model.removeEnabled());
    EXPECT_FALSE(model.moveUpEnabled());
    EXPECT_FALSE(model.moveDownEnabled());
}

// Eleven rows scroll by one step. Once remove() leaves ten, scrolling is off and the position
// drops back to 0.
TEST(CustomiseModelTest, ElevenRowsScrollUntilOneIsRemoved)
{
    CustomiseModel model(allRows(11), currentRows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_TRUE(model.currentScrollEnabled());
    EXPECT_EQ(model.currentScrollMaximum(), 1);
    model.setCurrentScroll(1);
    model.remove();
    EXPECT_FALSE(model.currentScrollEnabled());
    EXPECT_EQ(model.currentScroll(), 0);
}

TEST(CustomiseModelTest, RemovingTheSelectedLastRowSelectsTheNewLast)
{
    CustomiseModel model(allRows(3), currentRows({1, 2, 3}));
    model.selectCurrent(3);
    model.remove();
    EXPECT_EQ(model.selectedCurrent(), 2);
    EXPECT_EQ(model.buttonIndices(), (QList<qint32>{1, 2}));
}

// Trace: add appends button 3 (1, 2, 3); moveUp on row 3 gives 1, 3, 2 and selects row 2; moveDown
// on row 1 gives 3, 1, 2; remove then drops row 2, button 1.
TEST(CustomiseModelTest, AddMoveAndRemoveRebuildTheList)
{
    CustomiseModel model(allRows(3), currentRows({1, 2}));
    model.selectAll(3);
    model.add();
    EXPECT_EQ(model.selectedCurrent(), 1);   // the selection stays
    model.selectCurrent(3);
    model.moveUp();
    EXPECT_EQ(model.selectedCurrent(), 2);
    model.selectCurrent(1);
    model.moveDown();
    EXPECT_EQ(model.buttonIndices(), (QList<qint32>{3, 1, 2}));
    model.remove();   // removes row 2
    EXPECT_EQ(model.buttonIndices(), (QList<qint32>{3, 2}));
}

// Out-of-range selections clamp to the ends: 9 to the last row 2, -4 to the first row 1. Thirteen
// available rows (Space plus 12) give a scroll maximum of 3, just as eleven current rows give 1.
TEST(CustomiseModelTest, SelectionOutOfRangeIsClamped)
{
    CustomiseModel model(allRows(2), currentRows({1, 2}));
    model.selectCurrent(9);
    EXPECT_EQ(model.selectedCurrent(), 2);
    model.selectCurrent(-4);
    EXPECT_EQ(model.selectedCurrent(), 1);
    EXPECT_EQ(CustomiseModel(allRows(12), {}).allScrollMaximum(), 3);
}

class CustomiseDialogTest : public ControlTest {
protected:
    // Toolbar of button 1, separator 0 and button 2, with button 2 given state -1. OK must leave
    // every button up, while cancelling leaves entry 3 disabled.
    CustomiseDialogTest()
    {
        addButtons(3);
        activate({1, 0, 2});
        call("ChangeButtonState", {2, -1});
        call("ShowToolbar");
    }

    // Runs the dialog; `steps` drives it once it is open.
    bool runDialog(std::function<void(CustomiseDialog *)> steps)
    {
        // runCustomiseDialog blocks in the dialog's own event loop, so the steps are queued with a
        // zero timer and run once that loop starts and the dialog is the active modal widget. A
        // failed ASSERT_NE leaves only this lambda, not the test.
        QTimer::singleShot(0, [steps] {
            auto *dialog = qobject_cast<CustomiseDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            steps(dialog);
        });
        // True when the dialog closed with OK and false for each way of cancelling, as the tests
        // below expect.
        return control->runCustomiseDialog();
    }

    static void click(CustomiseDialog *dialog, const char *name)
    {
        // Looks the push button up by object name; a wrong name gives a null pointer here.
        dialog->findChild<QPushButton *>(QLatin1String(name))->click();
    }
};

TEST_F(CustomiseDialogTest, OkWithoutChangesRebuildsWithEveryButtonUp)
{
    // Even with no edits, OK rebuilds: the order stays 1, 0, 2, the disabled button is set back to
    // up, and one ToolbarChanged is raised.
    EXPECT_TRUE(runDialog([](CustomiseDialog *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Customise"));
        click(d, "cmdOK");
    }));
    EXPECT_EQ(toolbarIndices(), (QList<qint32>{1, 0, 2}));
    EXPECT_EQ(control->model().entry(3).state, enmButtonState::zorvtUp);
    EXPECT_EQ(recorder.count(EventId::ToolbarChanged), 1);
}

TEST_F(CustomiseDialogTest, EditsReachTheToolbarOnlyOnOk)
{
    EXPECT_TRUE(runDialog([](CustomiseDialog *d) {
        // Select available row 3 by its caption, add it, move it up once.
        QWidget *all = d->findChild<QWidget *>(QStringLiteral("picAllButton"));
        // y = 3 * 20 + 10 is the middle of the row at index 3 in 20-pixel rows, which is B3 in the
        // available list.
        QTest::mouseClick(all, Qt::LeftButton, Qt::NoModifier, QPoint(40, 3 * 20 + 10));
        click(d, "cmdAddSetButton");
        QWidget *set = d->findChild<QWidget *>(QStringLiteral("picSetButton"));
        // The toolbar list now holds 1, 0, 2, 3, so the same y picks button 3, and moving it up
        // gives 1, 0, 3, 2.
        QTest::mouseClick(set, Qt::LeftButton, Qt::NoModifier, QPoint(40, 3 * 20 + 10));
        click(d, "cmdMoveUp");
        click(d, "cmdOK");
    }));
    EXPECT_EQ(toolbarIndices(), (QList<qint32>{1, 0, 3, 2}));
}

// The parameter picks the way to cancel: 0 the Cancel button, 1 Escape, 2 closing the window.
class CustomiseCancel : public CustomiseDialogTest, public ::testing::WithParamInterface<int> {};

TEST_P(CustomiseCancel, ChangesNothingAndRaisesNothing)
{
    const int way = GetParam();
    EXPECT_FALSE(runDialog([way](CustomiseDialog *d) {
        // A removal first, so cancelling has an edit to discard.
        click(d, "cmdRemoveSetButton");
        if (way == 0)
            click(d, "cmdCancel");
        else if (way == 1)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            d->close();
    }));
    EXPECT_EQ(toolbarIndices(), (QList<qint32>{1, 0, 2}));
    EXPECT_EQ(control->model().entry(3).state, enmButtonState::zorvtDisabled);
    EXPECT_EQ(recorder.count(EventId::ToolbarChanged), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, CustomiseCancel, ::testing::Values(0, 1, 2));

// At opening, add-all and remove-all are off. With three current rows, move up is off and move
// down on, and the current list has no active scroll bar.
TEST_F(CustomiseDialogTest, ButtonsStartInTheirStates)
{
    runDialog([](CustomiseDialog *d) {
        EXPECT_FALSE(d->findChild<QPushButton *>(QStringLiteral("cmdAddAllButton"))->isEnabled());
        EXPECT_FALSE(d->findChild<QPushButton *>(QStringLiteral("cmdRemoveAllButton"))->isEnabled());
        EXPECT_FALSE(d->findChild<QPushButton *>(QStringLiteral("cmdMoveUp"))->isEnabled());
        EXPECT_TRUE(d->findChild<QPushButton *>(QStringLiteral("cmdMoveDown"))->isEnabled());
        EXPECT_FALSE(d->findChild<QScrollBar *>(QStringLiteral("vsbSetButtons"))->isEnabled());
        // Cancel only closes the dialog here, and its return value is not checked.
        click(d, "cmdCancel");
    });
}

} // namespace
