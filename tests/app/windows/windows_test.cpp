// The windows around the wall chart: File Open's window, the names column,
// closing with the save question.

#include "windowfixture.h"

#include "frmopenfile.h"
#include "gridcontrol.h"
#include "plannerview.h"

#include <QListWidget>
#include <QMenu>
#include <QPushButton>

using namespace yw;
using namespace yw::test;

TEST_F(WindowTest, OpenFileWindowStaysForAnotherChoiceWhenOpeningFails)
{
    App();
    QList<RecentPlannerItem> recent = {{QStringLiteral("A (a.yrw)"), 1, QStringLiteral("/plans/a.yrw")},
                                       {QStringLiteral("B (b.yrw)"), 2, QStringLiteral("/plans/b.yrw")}};
    QStringList tried;
    // The open function records every path it is given and reports success only for b.yrw, so the
    // first choice fails and the second succeeds.
    frmOpenFile window(recent, {}, [&tried](const QString &path) {
        tried << path;
        return path.endsWith(QLatin1String("b.yrw"));
    });
    window.show();
    // OK stays disabled until a planner is chosen in the list.
    EXPECT_FALSE(window.cmdOK->isEnabled());
    window.lstPlanners->setCurrentRow(0);
    window.cmdOK->click();
    // After a failed open the window stays up with no result, ready for another choice.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.result(), 0);
    window.lstPlanners->setCurrentRow(1);
    window.cmdOK->click();
    EXPECT_EQ(tried, (QStringList{QStringLiteral("/plans/a.yrw"), QStringLiteral("/plans/b.yrw")}));
    EXPECT_EQ(window.result(), int(QDialog::Accepted));
}

TEST_F(WindowTest, NamesColumnShowsGroupsOncePerRunWithInitials)
{
    writeSettings(QString());
    ASSERT_TRUE(makeWindow().Load(writePlanner(QStringLiteral("groups.yrw"), 3)));
    Planner &p = window->planner();
    p.nameLines[0].group = NameLine::fit(QStringLiteral("Sales"), NameLine::GroupWidth);
    p.nameLines[1].group = NameLine::fit(QStringLiteral("Sales"), NameLine::GroupWidth);
    p.nameLines[2].group = NameLine::fit(QStringLiteral("Admin"), NameLine::GroupWidth);
    p.showInits = true;
    PlannerView *v = window->view();
    v->applyShowInits();
    // Sales runs over rows 0 and 1, so only row 0 shows it; Admin starts a new run in row 2.
    EXPECT_EQ(v->GridSide->textMatrix(0, 0), QStringLiteral("Sales"));
    EXPECT_EQ(v->GridSide->textMatrix(1, 0), QString());
    EXPECT_EQ(v->GridSide->textMatrix(2, 0), QStringLiteral("Admin"));
    EXPECT_EQ(v->GridSide->textMatrix(1, 1), QStringLiteral("P2"));
    EXPECT_EQ(v->lblWkBeg->text(), QStringLiteral("Department/initials"));

    // A group heading shows its group in parentheses without initials.
    p.nameLines[1].name = NameLine::fit(QString(), NameLine::NameWidth);
    // This turns initials off again, so the names column shows names and the heading changes.
    window->ToggleShowInits();
    EXPECT_EQ(v->GridSide->textMatrix(1, 0), QStringLiteral("(Sales)"));
    EXPECT_EQ(v->lblWkBeg->text(), QStringLiteral("Employee"));
    // Toggling is a change to the planner itself, so the planner is marked changed.
    EXPECT_TRUE(window->state().changed);   // the setting belongs to the planner
}

TEST(PlannerViewGeometry, NamesGridHoldsWholeNameRowsPlusOnePixel)
{
    // The numbers fit rows of 24 pixels: 100 holds four whole rows (96) plus one pixel, giving 97;
    // 97 again divides into four rows; 23 holds no whole row, leaving only the one pixel.
    EXPECT_EQ(PlannerView::SideGridHeight(100), 97);
    EXPECT_EQ(PlannerView::SideGridHeight(97) / PlannerView::NameRowHeight, 4);
    EXPECT_EQ(PlannerView::SideGridHeight(23), 1);
}

TEST_F(WindowTest, ClosingAChangedPlannerAsksAndCancelKeepsTheWindow)
{
    writeSettings(QString());
    const QString path = writePlanner(QStringLiteral("close.yrw"));
    ASSERT_TRUE(makeWindow().Load(path));
    // Putting symbol 2 on one selected cell is enough to mark the planner as changed.
    window->view()->setSelection({0, 0, 0, 0});
    window->ApplySymbol(2);
    ASSERT_TRUE(window->state().changed);
    // Cancel to the save question makes close() fail and keeps the window open.
    messenger.answers = {AnswerCancel};
    EXPECT_FALSE(window->close());
    ASSERT_FALSE(messenger.shown.isEmpty());
    EXPECT_EQ(messenger.shown.last().title, QStringLiteral("Yearwall (Save before exit)"));
    // Yes saves the planner and lets the window close.
    messenger.answers = {AnswerYes};
    EXPECT_TRUE(window->close());
    // Saved, and released for other programs.
    EXPECT_FALSE(window->state().changed);
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::WriteOwner);
}

TEST_F(WindowTest, PlannerWithoutNamesOffersToCopyTheNamesOfAnother)
{
    writeSettings(QString());
    const QString empty = writePlanner(QStringLiteral("empty.yrw"), 0);
    const QString source = writePlanner(QStringLiteral("source.yrw"), 4);
    ScriptedWindow &w = makeWindow();
    // The scripted empty-file window answers with choice 2 and the source's path, which copies the
    // source's four names into the empty planner.
    w.emptyFileChoice = 2;
    w.emptyFileSource = source;
    ASSERT_TRUE(w.Load(empty));
    EXPECT_EQ(w.emptyFileShown, 1);
    EXPECT_EQ(w.planner().weekCount, 10);   // a planner without names keeps its weeks
    ASSERT_EQ(w.planner().nameCount(), 4);
    // Each name has two data rows, so four names give eight; the last one is blank and 50 columns
    // wide.
    EXPECT_EQ(w.planner().gridDataRows.size(), 8);
    EXPECT_EQ(w.planner().gridDataRows[7], QByteArray(50, ' '));
    EXPECT_EQ(w.view()->GridSide->rows(), 4);
    EXPECT_TRUE(w.state().changed);
    EXPECT_TRUE(w.menus().mnuSymbols->menuAction()->isEnabled());
}

TEST_F(WindowTest, SecondProgramViewsAndGainsEditingWhenTheFirstReleases)
{
    writeSettings(QString());
    const QString path = writePlanner(QStringLiteral("shared.yrw"));
    ASSERT_TRUE(makeWindow().Load(path));
    ASSERT_TRUE(window->state().updateable);

    ScriptedMessenger otherMessenger;
    // A second window with its own messenger but the same paths, chooser and clock behaves like
    // another program opening the same file.
    ScriptedWindow other(paths, &otherMessenger, &chooser, &clock);
    ASSERT_TRUE(other.Load(path));
    EXPECT_FALSE(other.state().updateable);
    EXPECT_FALSE(other.menus().mnuSymbols->menuAction()->isEnabled());

    // Each tick checks again whether the file is free; the first window still holds it.
    other.sharePollTick();   // still held
    EXPECT_FALSE(other.state().updateable);
    ASSERT_TRUE(window->close());
    // Only once the first window has closed does a tick give the second window editing, enabling
    // Symbols and Save.
    other.sharePollTick();
    EXPECT_TRUE(other.state().updateable);
    EXPECT_TRUE(other.menus().mnuSymbols->menuAction()->isEnabled());
    EXPECT_TRUE(other.menus().mnuFileSave->isEnabled());
}
