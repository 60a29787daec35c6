/*
 * Window tests of the exchange commands: importing bank holidays from an iCalendar file, exporting
 * CSV and iCalendar, and the leave totals window. The fixture loads a planner file into a fresh
 * window and clears the recorded messages, so each test sees only what its command showed. Paths
 * queued on chooser.paths answer the file dialogs in order, and chooser.requests records what each
 * dialog asked for. The modal leave totals window is handled by a timer queued before the menu is
 * triggered.
 */
#include "frmleavetotals.h"
#include "windowfixture.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace yw::test {
namespace {

// The planner of WindowTest runs from Monday 4 March 2024 for ten weeks.
constexpr int GoodFriday = 19;    // Friday 29 March 2024
// Columns count weekdays only: Monday 4 March is column 0, Friday 29 March is 3 × 5 + 4 = 19 and
// the Monday after is 20.
constexpr int EasterMonday = 20;  // Monday 1 April 2024

// Returns the path so the file can be written and queued on chooser.paths in one expression; a
// failed open is recorded as a test failure but does not stop the test.
QString WriteText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

// Four all-day events with CRLF line ends: Good Friday and Easter Monday fall inside the planner,
// Saturday 30 March falls on a weekend and 25 December 2024 lies after the planner's ten weeks,
// giving the two skipped kinds the import test expects.
QByteArray Holidays()
{
    QByteArray events;
    for (const char *date : {"20240329", "20240401", "20240330", "20241225"})
        events += QByteArray("BEGIN:VEVENT\r\nUID:") + date + "@test\r\nDTSTAMP:20240101T000000Z\r\nDTSTART;VALUE=DATE:"
            + date + "\r\nSUMMARY:Holiday " + date + "\r\nEND:VEVENT\r\n";
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n" + events + "END:VCALENDAR\r\n";
}

QStringList Captions(QMenu *menu)
{
    QStringList out;
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            out << action->text();
    return out;
}

class ExchangeWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        writeSettings(QString());
        path = writePlanner(QStringLiteral("team.yrw"));
        ASSERT_TRUE(makeWindow().Load(path));
        messenger.shown.clear();
    }

    // One byte per grid row at column c, so the six rows give a six-character string such as
    // "******".
    QByteArray column(int c) const
    {
        QByteArray out;
        for (const QByteArray &row : window->planner().gridDataRows)
            out += row.at(c);
        return out;
    }

    QString path;
};

TEST_F(ExchangeWindowTest, TheMenusOfferTheNewCommandsBesideTheOldCaptions)
{
    MainMenus &m = window->menus();
    EXPECT_TRUE(Captions(m.mnuFile).contains(QStringLiteral("Export as CS&V...")));
    EXPECT_TRUE(Captions(m.mnuFile).contains(QStringLiteral("Export as iCa&lendar...")));
    EXPECT_EQ(Captions(m.mnuEdit).last(), QStringLiteral("&Import Bank Holidays..."));
    EXPECT_EQ(Captions(m.mnuOptions),
              (QStringList{"&Date Range...", "&File Details...", "&AutoSave", "&Show department/initials", "Show &days",
                           "Leave &Totals..."}));
    for (QAction *item : {m.mnuFileExportCsv, m.mnuFileExportICalendar, m.mnuEditImportBankHolidays, m.mnuOptionsLeaveTotals})
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
}

TEST_F(ExchangeWindowTest, ImportMarksTheHolidaysOnEveryLineAndReportsWhatItSkipped)
{
    // A mark placed before the import is expected to be replaced by the holiday symbol, as the
    // all-star column shows.
    window->planner().gridDataRows[2][GoodFriday] = 'B';
    chooser.paths << WriteText(dir(QStringLiteral("plans/holidays.ics")), Holidays());
    window->menus().mnuEditImportBankHolidays->trigger();

    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_EQ(chooser.requests[0].initialFolder, paths.programFolder) << "where the shipped calendar lies";
    EXPECT_EQ(column(GoodFriday), "******");
    EXPECT_EQ(column(EasterMonday), "******");
    // The day after Easter Monday stays blank, so only the calendar's dates are marked.
    EXPECT_EQ(column(EasterMonday + 1), "      ");
    EXPECT_TRUE(window->state().changed);
    EXPECT_FALSE(window->undoBuffer().canUndo()) << "no undo is recorded, as for the Bank Holiday symbol";
    ASSERT_EQ(messenger.shown.size(), 1);
    EXPECT_EQ(messenger.shown[0].title, QStringLiteral("Yearwall (Import Bank Holidays)"));
    EXPECT_TRUE(messenger.shown[0].text.startsWith(QStringLiteral("Marked 2 days as bank holidays.")));
    EXPECT_TRUE(messenger.shown[0].text.contains(QStringLiteral("on a weekend: 30 Mar 2024")));
    EXPECT_TRUE(messenger.shown[0].text.contains(QStringLiteral("outside the planner: 25 Dec 2024")));
}

TEST_F(ExchangeWindowTest, ACalendarThatIsNoCalendarChangesNothing)
{
    const QList<QByteArray> before = window->planner().gridDataRows;
    // CSV-like text under an .ics name must be refused as a whole, leaving the grid and the
    // changed flag as they were.
    chooser.paths << WriteText(dir(QStringLiteral("plans/holidays.ics")), "Christmas,2024-12-25\n");
    window->menus().mnuEditImportBankHolidays->trigger();
    EXPECT_EQ(window->planner().gridDataRows, before);
    EXPECT_FALSE(window->state().changed);
    ASSERT_EQ(messenger.shown.size(), 1);
    EXPECT_EQ(messenger.shown[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(messenger.shown[0].text.contains(QStringLiteral("not an iCalendar file")));
}

TEST_F(ExchangeWindowTest, ExportsWriteTheChosenFileOrSayWhyNot)
{
    // The three queued paths answer the three exports in turn; the last lies in a folder that does
    // not exist.
    chooser.paths << dir(QStringLiteral("plans/team.csv")) << dir(QStringLiteral("plans/team.ics"))
                  << dir(QStringLiteral("nowhere/team.ics"));
    window->menus().mnuFileExportCsv->trigger();
    window->menus().mnuFileExportICalendar->trigger();
    window->menus().mnuFileExportICalendar->trigger();
    ASSERT_EQ(chooser.requests.size(), 3);
    EXPECT_EQ(chooser.requests[0].fileName, QStringLiteral("team.csv"));
    EXPECT_TRUE(chooser.requests[0].confirmOverwrite);
    QFile csv(dir(QStringLiteral("plans/team.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The expected count is the header line plus 3 × 50 more line ends.
    EXPECT_EQ(csv.readAll().count("\r\n"), 1 + 3 * 50);
    QFile ics(dir(QStringLiteral("plans/team.ics")));
    ASSERT_TRUE(ics.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ics.readAll().startsWith("BEGIN:VCALENDAR"));
    ASSERT_EQ(messenger.shown.size(), 3);
    EXPECT_TRUE(messenger.shown[0].text.startsWith(QStringLiteral("Exported to")));
    EXPECT_EQ(messenger.shown[2].icon, MessageIcon::Warning);
    EXPECT_TRUE(messenger.shown[2].text.contains(QStringLiteral("could not be written")));
    // A failed export must not create the missing folder.
    EXPECT_FALSE(QDir(dir(QStringLiteral("nowhere"))).exists());
}

// Acts on the leave totals window once the menu has opened it.
void WhenTotalsShown(std::function<void(frmLeaveTotals &)> act)
{
    // Polls every 5 ms for the modal frmLeaveTotals, giving up after 2000 tries (about 10 s); it
    // must be started before the menu is triggered because the window blocks until it is closed.
    // The counter sits in a shared_ptr so every copy of the lambda counts the same tries, and the
    // timer deletes itself once done.
    auto *timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        auto *window = qobject_cast<frmLeaveTotals *>(QApplication::activeModalWidget());
        if (window || ++*tries > 2000) {
            timer->stop();
            timer->deleteLater();
            if (window)
                act(*window);
            else
                ADD_FAILURE() << "the leave totals were never shown";
        }
    });
    timer->start();
}

TEST_F(ExchangeWindowTest, LeaveTotalsOpenAtTheMainYearWithGroupsFilledInTheSizeOfLastTime)
{
    // "DB" puts D in the first cell and B in the second; only the B is expected to count, as the
    // 0.5 total below shows.
    window->planner().gridDataRows[0].replace(0, 2, "DB");   // Person 1: a conference and a half-day of leave
    WhenTotalsShown([](frmLeaveTotals &totals) {
        EXPECT_EQ(totals.cmbYear->currentText(), QStringLiteral("2024"));
        ASSERT_GE(totals.grdTotals->rowCount(), 2);
        EXPECT_EQ(totals.grdTotals->item(1, LeaveTotals::GroupColumn)->text(), QStringLiteral("Sales"));
        EXPECT_EQ(totals.grdTotals->item(1, totals.totals().totalColumn())->text(), QStringLiteral("0.5"));
        totals.resize(700, 420);
        totals.cmdClose->click();
    });
    window->menus().mnuOptionsLeaveTotals->trigger();
    // Closing the window must have stored its last size in the settings, which the second opening
    // then uses.
    EXPECT_EQ(clsINI(paths).IniLeaveTotalsSize(), QSize(700, 420));

    QSize shown;
    WhenTotalsShown([&shown](frmLeaveTotals &totals) {
        shown = totals.size();
        totals.cmdClose->click();
    });
    window->menus().mnuOptionsLeaveTotals->trigger();
    EXPECT_EQ(shown, QSize(700, 420));
}

TEST(LeaveTotalsWindow, ShowsThisYearsTotalsInGroupSectionsSortsCopiesAndExports)
{
    App();
    Planner planner;
    // Two weeks from Monday 30 December 2024 give ten weekday columns, with two grid rows per
    // person.
    planner.startDate = QStringLiteral("20241230");   // Monday 30 December 2024, two weeks
    planner.weekCount = 2;
    ResetLabelDescriptions(planner);
    const char *people[][2] = {{"Sales", "Ann"}, {"Admin", "Bob"}, {"Sales", "Cat"}};
    for (const auto &[group, name] : people) {
        planner.nameLines << NameLine::make(QLatin1String(group), QLatin1String(name), QString(), QStringLiteral("1"));
        planner.gridDataRows << QByteArray(10, ' ') << QByteArray(10, ' ');
    }
    // Ann's two half-days in 2024 add up to the total of 1, and Cat's three days on both of her
    // rows add up to 3 in 2025; one B is half a day, as in the 0.5 above.
    planner.gridDataRows[0].replace(0, 2, "BB");   // Ann: 30 and 31 December 2024, mornings
    planner.gridDataRows[4].replace(2, 3, "BBB");  // Cat: 1 to 3 January 2025, mornings
    planner.gridDataRows[5].replace(2, 3, "BBB");

    QList<LeaveTotals> exported;
    frmLeaveTotals window(planner, 2025, [&](const LeaveTotals &t) { exported << t; });
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Yearwall (Leave Totals)"));
    EXPECT_EQ(window.cmbYear->currentText(), QStringLiteral("2025"));
    ASSERT_EQ(window.grdTotals->rowCount(), 5) << "two group headings and three people";
    EXPECT_EQ(window.grdTotals->item(0, 0)->text(), QStringLiteral("Sales"));
    EXPECT_EQ(window.grdTotals->item(2, LeaveTotals::NameColumn)->text(), QStringLiteral("Cat"));
    EXPECT_EQ(window.grdTotals->item(2, window.totals().totalColumn())->text(), QStringLiteral("3"));

    // Clicking the total header chooses a sort order, which must survive switching the year to
    // 2024.
    window.grdTotals->horizontalHeader()->sectionClicked(window.totals().totalColumn());
    window.cmbYear->setCurrentIndex(window.cmbYear->findText(QStringLiteral("2024")));
    EXPECT_EQ(window.grdTotals->item(1, LeaveTotals::NameColumn)->text(), QStringLiteral("Ann"))
        << "the order chosen holds for another year";
    EXPECT_EQ(window.grdTotals->item(1, window.totals().totalColumn())->text(), QStringLiteral("1"));

    window.cmdCopy->click();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Group\tName\tInitials\tLeave Requested")));
    // The export callback receives the totals of the year shown, 2024 after the switch above.
    window.cmdExport->click();
    ASSERT_EQ(exported.size(), 1);
    EXPECT_EQ(exported[0].year, 2024);
}

} // namespace
} // namespace yw::test
