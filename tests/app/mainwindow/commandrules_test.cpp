/*
 * Checks the pure rules behind the main window's commands, none of which needs a window. It covers
 * which menu items and buttons MenuItemsEnable turns on for a planner that is writable or
 * read-only and has names or none. It also covers which backup button and basic toolbar order the
 * settings give, and the exact texts of the status-bar panels and the title bar.
 */
#include "commandrules.h"

#include <gtest/gtest.h>

using namespace yw;

TEST(MenuItemsEnable, ReadOnlyPlannerWithNamesKeepsViewingOnly)
{
    // As the test names read, the first argument says whether the planner may be written and the
    // second whether it has names. A read-only planner with names keeps moving, reading, printing
    // and basic navigation, but loses the edit, symbol, save and backup items checked here.
    const CommandState s = MenuItemsEnable(false, true);
    EXPECT_TRUE(s.moveMenu && s.readNotes && s.printNotes && s.print);
    EXPECT_FALSE(s.editMenu || s.symbolsMenu || s.save || s.backup || s.restore);
    EXPECT_FALSE(s.dateRange || s.fileDetails || s.autoSave);
    EXPECT_FALSE(s.basicSave || s.basicPlanner || s.basicEdit || s.basicBackup);
    EXPECT_TRUE(s.basicNavigation);
}

TEST(MenuItemsEnable, WritablePlannerWithoutNamesOffersOnlyWhatNeedsNoLine)
{
    // Writable but empty: adding a name, coloured labels and meetings stay on. Deleting, changing
    // or moving a name, removing a bank holiday and editButtons 1 to 3 stay off, as do symbols,
    // dates, moving and printing.
    const CommandState s = MenuItemsEnable(true, false);
    EXPECT_TRUE(s.editMenu && s.addName && s.colouredLabels && s.meetings);
    EXPECT_FALSE(s.deleteName || s.changeName || s.moveName || s.removeBankHoliday);
    EXPECT_FALSE(s.symbolsMenu || s.dateRange || s.moveMenu || s.print);
    EXPECT_FALSE(s.basicNavigation || s.basicPlanner);
    EXPECT_TRUE(s.basicEdit && s.basicSave);
    EXPECT_FALSE(s.editButtons[1] || s.editButtons[2] || s.editButtons[3]);
}

TEST(BasicToolbar, BackupAndPrintButtonsFollowTheSettings)
{
    // With the first argument false the plain Backup button is expected. With it true, the second
    // argument picks BackupRemovable (true) or BackupFixed (false).
    EXPECT_EQ(BackupButtonFor(false, true), BackupButton::Backup);
    EXPECT_EQ(BackupButtonFor(true, true), BackupButton::BackupRemovable);
    EXPECT_EQ(BackupButtonFor(true, false), BackupButton::BackupFixed);
    // The whole order is pinned for a removable backup with quick print on. The next check shows
    // that with quick print off and a plain backup, 9 stands at position 7 where 8 stood.
    EXPECT_EQ(BasicToolbarOrder(BackupButton::BackupRemovable, true),
              (QList<int>{1, 0, 2, 3, 4, 0, 6, 8, 0, 10, 11, 12, 13, 14, 0, 15, 16}));
    EXPECT_EQ(BasicToolbarOrder(BackupButton::Backup, false).at(7), 9);
}

TEST(StatusTexts, PanelsAndTitlesReadExactly)
{
    Planner p;
    for (int i = 0; i < 12; ++i)
        p.nameLines << NameLine::make(QStringLiteral("Sales"), QStringLiteral("Person %1").arg(i), {}, QStringLiteral("1"));
    p.nameLines[2] = NameLine::make(QStringLiteral("Sales"), QStringLiteral("John Smith"), QStringLiteral("JS"), QStringLiteral("1"));
    EXPECT_EQ(NamePanelText(p, 2), QStringLiteral(" Line 3 of 12 : John Smith (Sales) "));
    // A group of "(None)", fitted to GroupWidth, drops the bracketed part altogether.
    p.nameLines[2].group = NameLine::fit(QStringLiteral("(None)"), NameLine::GroupWidth);
    EXPECT_EQ(NamePanelText(p, 2), QStringLiteral(" Line 3 of 12 : John Smith "));
    // With no name lines, index 0 gives a fixed text instead of a line count.
    EXPECT_EQ(NamePanelText(Planner{}, 0), QStringLiteral(" (No names on planner) "));
    EXPECT_EQ(DatePanelText(0, 52, QStringLiteral("4 Jan 1999")), QStringLiteral(" Week 1 of 52 : 4 Jan 1999 "));

    p.name1 = QStringLiteral("Sales team");
    p.name2 = QStringLiteral("North");
    const QString week = QStringLiteral("4 Jan 1999");
    // The first character picks the caption: '1' and '2' add the planner's two names, 'Y' the week
    // text, 'F' the file path, and a space just the program name. The strings are compared
    // exactly, including the spacing before the dash, which differs between '1' and '2'.
    EXPECT_EQ(TitleBarCaption(QLatin1Char('1'), p, week, {}), QStringLiteral("Yearwall  - Sales team"));
    EXPECT_EQ(TitleBarCaption(QLatin1Char('2'), p, week, {}), QStringLiteral("Yearwall - North"));
    EXPECT_EQ(TitleBarCaption(QLatin1Char('Y'), p, week, {}), QStringLiteral("Yearwall - 4 Jan 1999"));
    EXPECT_EQ(TitleBarCaption(QLatin1Char('F'), p, week, QStringLiteral("/srv/a.yrw")), QStringLiteral("Yearwall - /srv/a.yrw"));
    EXPECT_EQ(TitleBarCaption(QLatin1Char(' '), p, week, {}), QStringLiteral("Yearwall"));
}
