// The main window as a screen reader walks it: the wall chart's three
// grids as tables with the planner's words, the toolbars' buttons, and the
// chart's colours under dark and high-contrast palettes.

#include "windowfixture.h"

#include "gridcontrol.h"
#include "maintoolbars.h"
#include "plannerview.h"

#include <QAccessible>
#include <QAction>
#include <QTest>

#include <functional>

using namespace yw;
using namespace yw::test;

namespace {

// The first interface below `root` (depth first) with this role and name.
QAccessibleInterface *FindAccessible(QAccessibleInterface *root, QAccessible::Role role, const QString &name)
{
    // A null root, e.g. an object with no accessible interface, yields no match.
    if (!root)
        return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child)
            continue;
        // Compares the role and the exact accessible name; the first match in depth-first order
        // wins.
        if (child->role() == role && child->text(QAccessible::Name) == name)
            return child;
        // Cells are reached through their table, not by walking them.
        if (child->role() != QAccessible::Table)
            if (QAccessibleInterface *found = FindAccessible(child, role, name))
                return found;
    }
    return nullptr;
}

QStringList ChildNames(QAccessibleInterface *parent, QAccessible::Role role)
{
    QStringList names;
    // Looks only at direct children, in order; a null parent gives an empty list.
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (parent->child(i)->role() == role)
            names << parent->child(i)->text(QAccessible::Name);
    return names;
}

class AccessibilityTest : public WindowTest {
protected:
    // A planner of `names` people over ten weeks from Monday 4 March 2024,
    // the chart sized so that `visible` names fit.
    void open(int names, int visible = 10)
    {
        writeSettings(QString());
        ASSERT_TRUE(makeWindow().Load(writePlanner(QStringLiteral("team.yrw"), names, 10)));
        PlannerView *v = window->view();
        // Sized so that the top margin, the week row, 30 more pixels and `visible` name rows fit,
        // e.g. 10 rows for open(3).
        v->setGeometry(0, 0, 1000, PlannerView::TopMargin + PlannerView::WeekRowHeight + 30
                                        + visible * PlannerView::NameRowHeight);
        // Lays the grids out again at the new size, before any cell or pixel is read.
        v->layoutGrids();
    }

    QAccessibleInterface *mainWindow() const { return QAccessible::queryAccessibleInterface(window.get()); }
    QAccessibleInterface *table(const char *name) const
    {
        return FindAccessible(mainWindow(), QAccessible::Table, QString::fromLatin1(name));
    }
    QAccessibleInterface *cell(int row, int column) const
    {
        QAccessibleInterface *chart = table("Wall chart");
        // Null when no wall chart table is found, so callers can assert on the cell.
        return chart ? chart->tableInterface()->cellAt(row, column) : nullptr;
    }
};

TEST_F(AccessibilityTest, TheWallChartIsATableOfHalfDaysNamedByPersonAndDay)
{
    open(3);
    QAccessibleInterface *chart = table("Wall chart");
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(chart->tableInterface(), nullptr);
    // Two half-day rows per person and five days per week: 3 people give 6 rows and 10 weeks give
    // 50 columns.
    EXPECT_EQ(chart->tableInterface()->rowCount(), 6);
    EXPECT_EQ(chart->tableInterface()->columnCount(), 50);
    // Row 3 is Person 2's afternoon (rows 2 and 3 are Person 2); column 7 is the third day of the
    // second week, Wednesday 13 March, as column 5 is Monday 11 March.
    QAccessibleInterface *c = cell(3, 7);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->role(), QAccessible::Cell);
    EXPECT_EQ(c->text(QAccessible::Name), QStringLiteral("Person 2, Wednesday 13 March afternoon, empty"));
    const auto headers = c->tableCellInterface();
    ASSERT_EQ(headers->rowHeaderCells().size(), 1);
    // The row header names the person and half day, the column header the full date.
    EXPECT_EQ(headers->rowHeaderCells().first()->text(QAccessible::Name), QStringLiteral("Person 2, afternoon"));
    ASSERT_EQ(headers->columnHeaderCells().size(), 1);
    EXPECT_EQ(headers->columnHeaderCells().first()->text(QAccessible::Name),
              QStringLiteral("Wednesday 13 March 2024"));

    // What is booked is said as soon as it is there, with its note.
    window->view()->setSelection({3, 7, 3, 7});
    // Books the selected cell through the menu, as a user would.
    window->menus().mnuSymbolLeave[1]->trigger();   // Leave Approved
    // The note is added to the planner directly, and the cell's name shows it at once, so the name
    // is built at each query.
    window->planner().notes.append(Note{3, 7, QStringLiteral("Dentist at 9")});
    EXPECT_EQ(c->text(QAccessible::Name),
              QStringLiteral("Person 2, Wednesday 13 March afternoon, Holiday approved, note: Dentist at 9"));
}

TEST_F(AccessibilityTest, TheSpareRowsBelowTheNamesAreNotPartOfTheTable)
{
    open(12, 5);
    // The grid keeps spare rows below the 24 of the 12 people.
    ASSERT_GT(window->view()->Grid->rows(), 24);
    EXPECT_EQ(table("Wall chart")->tableInterface()->rowCount(), 24);
    // No cell exists past the last person's afternoon row.
    EXPECT_EQ(cell(24, 0), nullptr);
}

TEST_F(AccessibilityTest, NamesAndWeekDatesAreTablesToo)
{
    open(3);
    QAccessibleInterface *names = table("Names");
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->tableInterface()->rowCount(), 3);
    // The whole name, also while the column shows the group and initials.
    ASSERT_TRUE(window->planner().showInits);
    // Column 0 gives the whole name, column 1 the initials shown.
    EXPECT_EQ(names->tableInterface()->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("Person 2"));
    EXPECT_EQ(names->tableInterface()->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("P2"));
    QAccessibleInterface *dates = table("Week beginning dates");
    ASSERT_NE(dates, nullptr);
    EXPECT_EQ(dates->tableInterface()->columnCount(), 10);
    // Column 1 is the second week, beginning 11 March.
    EXPECT_EQ(dates->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("11 Mar 2024"));
}

TEST_F(AccessibilityTest, TheCursorIsTheFocusWhileTheChartHasTheKeyboard)
{
    open(3);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The chart's keyboard widget must have focus for a cell to be reported as focused.
    window->view()->picCapture->setFocus();
    // Dragged (or extended with keys) from (4, 12) to (5, 14): the moving corner is the cursor.
    window->view()->setSelection({4, 12, 5, 14});
    EXPECT_TRUE(cell(5, 14)->state().focused);
    EXPECT_TRUE(cell(4, 12)->state().selected);
    EXPECT_FALSE(cell(4, 12)->state().focused);
    // Rows 4 to 5 and columns 12 to 14 make 2 times 3, six selected cells.
    EXPECT_EQ(table("Wall chart")->tableInterface()->selectedCellCount(), 6);
    EXPECT_EQ(window->view()->picCapture->accessibleName(), QStringLiteral("Wall chart keyboard"));
}

TEST_F(AccessibilityTest, EveryToolbarButtonIsAPushButtonNamedByItsDescription)
{
    open(3);
    MainToolbars *toolbars = window->toolbars();
    ASSERT_NE(toolbars, nullptr);
    QAccessibleInterface *docked = FindAccessible(mainWindow(), QAccessible::ToolBar, QStringLiteral("Main toolbar"));
    ASSERT_NE(docked, nullptr);
    QStringList expected;
    // Index 0 is left out of the expected names; the rest give, in order, the descriptions of the
    // shown buttons.
    for (int index : toolbars->shownButtons(MainToolbars::Toolbar::Basic))
        if (index != 0)
            expected << toolbars->availableDescription(MainToolbars::Toolbar::Basic, index);
    EXPECT_EQ(ChildNames(docked, QAccessible::PushButton), expected);

    // The floating ones are windows of the application, named by their captions.
    toolbars->ShowFloatingToolbar(MainToolbars::Toolbar::Planner, MainToolbars::Toolbar::Edit);
    toolbars->ShowFloatingToolbar(MainToolbars::Toolbar::Edit, MainToolbars::Toolbar::Planner);
    // Searched from the application, not the main window, because floating toolbars are windows of
    // their own.
    QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    QAccessibleInterface *symbols = FindAccessible(application, QAccessible::ToolBar, QStringLiteral("Planner Symbols"));
    QAccessibleInterface *editing = FindAccessible(application, QAccessible::ToolBar, QStringLiteral("Editing"));
    ASSERT_NE(symbols, nullptr);
    ASSERT_NE(editing, nullptr);
    EXPECT_TRUE(ChildNames(symbols, QAccessible::PushButton).contains(QStringLiteral("Holiday approved")));
    EXPECT_TRUE(ChildNames(editing, QAccessible::PushButton).contains(QStringLiteral("Add a new name")));

    // Pressing a button books the selection as a click does.
    window->view()->setSelection({0, 2, 1, 3});
    QAccessibleInterface *holiday = FindAccessible(symbols, QAccessible::PushButton, QStringLiteral("Holiday approved"));
    ASSERT_NE(holiday, nullptr);
    ASSERT_NE(holiday->actionInterface(), nullptr);
    // The button's disabled state is printed on failure, to show why the press action is missing.
    ASSERT_EQ(holiday->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()})
        << holiday->state().disabled;
    holiday->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The click follows one timer tick later, as after a mouse click.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->planner().gridDataRows[0].mid(2, 2) == "BB"; }, 2000));
    EXPECT_EQ(cell(1, 3)->text(QAccessible::Name), QStringLiteral("Person 1, Thursday 7 March afternoon, Holiday approved"));
}

// ---- Colours under the desktop's palette ----

struct PaletteCase {
    const char *name;
    QColor window, text, highlight, highlightedText;
    // The expected pixels for grid lines and the current name's background under this palette.
    QRgb lines, currentNameBack;
};

class ChartUnderPalette : public AccessibilityTest, public ::testing::WithParamInterface<PaletteCase> {
protected:
    void TearDown() override
    {
        QApplication::setPalette(saved);
        AccessibilityTest::TearDown();
    }
    // Taken when the fixture is made, before the test sets its palette, and put back in TearDown
    // so later tests see the original palette.
    QPalette saved = QApplication::palette();
};

TEST_P(ChartUnderPalette, LinesCurrentNameAndSelectionStayVisible)
{
    const PaletteCase &c = GetParam();
    QPalette palette;
    // Window, Base and Button take the background colour, the three text roles take the text
    // colour, and the highlight pair is set as given.
    for (auto [role, colour] : {std::pair{QPalette::Window, c.window}, {QPalette::Base, c.window},
                                {QPalette::Button, c.window}, {QPalette::WindowText, c.text},
                                {QPalette::Text, c.text}, {QPalette::ButtonText, c.text},
                                {QPalette::Highlight, c.highlight}, {QPalette::HighlightedText, c.highlightedText}})
        palette.setColor(role, colour);
    QApplication::setPalette(palette);
    open(3);
    PlannerView *v = window->view();
    v->setSelection({0, 5, 0, 5});
    // Grabbed viewports of the cell and name grids, so pixels are read as they are painted.
    const QImage cells = v->Grid->viewport()->grab().toImage();
    const QImage names = v->GridSide->viewport()->grab().toImage();
    // The line right of the first day in view; a bare cell of that week
    // (the view opens at today's week, the second, which is shaded).
    ASSERT_EQ(v->Grid->leftCol(), 5);
    EXPECT_EQ(cells.pixel(PlannerView::CellWidth - 1, 30), c.lines);
    // The bare cell keeps the same fixed colour under every palette.
    EXPECT_EQ(cells.pixel(PlannerView::CellWidth * 2 + 2, 30), qRgb(0xC0, 0xFF, 0xFF));
    // The top-left cell of the view is the one selected at column 5.
    EXPECT_NE(cells.pixel(2, 2), qRgb(255, 255, 255)) << "the selected cell shows as selected";
    // The current name (line 1) and another name.
    EXPECT_EQ(names.pixel(PlannerView::SideGridWidth - 10, 3), c.currentNameBack);
    EXPECT_EQ(names.pixel(PlannerView::SideGridWidth - 10, PlannerView::NameRowHeight + 3), qRgb(255, 255, 128));
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, ChartUnderPalette,
    ::testing::Values(PaletteCase{"Dark", QColor(0x35, 0x35, 0x35), Qt::white, QColor(0x2A, 0x82, 0xDA), Qt::white,
                                  qRgb(0xC0, 0xC0, 0xC0), qRgb(255, 255, 128)},
                      PaletteCase{"HighContrast", Qt::white, Qt::black, Qt::black, Qt::white, qRgb(0, 0, 0),
                                  qRgb(0, 0, 0)},
                      PaletteCase{"HighContrastInverse", Qt::black, Qt::white, QColor(0x1A, 0xEB, 0xFF), Qt::black,
                                  qRgb(0, 0, 0), qRgb(0, 0, 0)}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
