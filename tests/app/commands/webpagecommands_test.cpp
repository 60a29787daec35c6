/*
 * Tests the publish-as-web-page command on a planner read from disk. SetUp builds the week
 * calendar and wires a context, storage session, exchange commands and web page commands over it.
 * The command's window is passed to `script`, which plays the user: it returns true to publish and
 * false to give up. The tests check the written page, the choices remembered in the settings, and
 * the message given when publishing fails.
 */
#include "calendar.h"
#include "clsini.h"
#include "exchangecommands.h"
#include "frmwebpage.h"
#include "plannerfile.h"
#include "storagesession.h"
#include "webpagecommands.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

namespace yw::test {
namespace {

// "Publish as Web Page..." on the planner of WindowTest (4 March 2024, ten
// weeks, Sales and Admin), today 20 March 2024: week 3 of 10.
class PublishWebPage : public WindowTest {
protected:
    Planner planner;
    RunState state;
    std::unique_ptr<Context> context;
    std::unique_ptr<StorageSession> session;
    std::unique_ptr<ExchangeCommands> exchange;
    std::unique_ptr<WebPageCommands> commands;
    // Must be set before each PublishWebPage call, because showWindow forwards to it.
    std::function<bool(frmWebPage &)> script;

    void SetUp() override
    {
        WindowTest::SetUp();
        // Today is 20 March 2024, in the third week from 4 March, so the window offers index 2 and
        // the remaining 8 of 10 weeks.
        clock.setToday(QDate(2024, 3, 20));
        writeSettings(QString());
        // Four name lines over ten weeks.
        const QString path = writePlanner(QStringLiteral("team.yrw"), 4, 10);
        QByteArray content;
        ASSERT_TRUE(ReadWholeFile(path, MaxPlannerFileSize, content));
        ASSERT_EQ(ReadCheckedPlanner(content, clock.today(), planner), PlannerOk);
        ASSERT_TRUE(BuildWeekCalendar(planner, state.calendar, clock.today(), messenger));
        state.currentFilePath = state.lastFilePath = path;
        context = std::make_unique<Context>(Context{planner, state, messenger, clock, chooser, paths});
        session = std::make_unique<StorageSession>(*context);
        // The exchange commands get a callback that does nothing with the list of ints they pass.
        exchange = std::make_unique<ExchangeCommands>(nullptr, *session, [](const QList<int> &) {});
        commands = std::make_unique<WebPageCommands>(nullptr, *session, *exchange);
        commands->showWindow = [this](frmWebPage &window) { return script(window); };
    }

    static QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, so a missing page fails the emptiness
        // assertion.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(PublishWebPage, OffersTheCurrentWeekToTheEndAndRemembersTheChoicesForNextTime)
{
    const QString out = dir(QStringLiteral("web/team-page.html"));
    QDir().mkpath(dir(QStringLiteral("web")));
    // The file chooser answers Browse with this path.
    chooser.paths = {out};
    script = [&](frmWebPage &window) {
        EXPECT_EQ(window.cmbFrom->currentIndex(), 2);
        EXPECT_EQ(window.spnWeeks->value(), 8);
        EXPECT_EQ(window.path(), QDir::toNativeSeparators(plan(QStringLiteral("team.html"))));
        EXPECT_EQ(window.lstGroups->count(), 2);
        window.cmdBrowse->click();
        window.spnWeeks->setValue(4);
        window.chkType[1]->setChecked(false);
        window.lstGroups->item(1)->setCheckState(Qt::Unchecked);   // Admin
        return true;
    };
    commands->PublishWebPage();
    const QString page = QString::fromUtf8(contentOf(out));
    ASSERT_FALSE(page.isEmpty()) << messenger.shown.value(0).text.toStdString();
    // Monday 18 March starts the third week, the first week published.
    EXPECT_TRUE(page.contains(QStringLiteral("id=\"w2024-03-18\"")));
    // One week heading for each of the four weeks chosen.
    EXPECT_EQ(page.count(QStringLiteral("<b class=\"wh\">")), 4);
    EXPECT_TRUE(page.contains(QStringLiteral("title=\"Person 1\"")));
    EXPECT_FALSE(page.contains(QStringLiteral("title=\"Person 2\"")));   // Admin
    ASSERT_EQ(messenger.shown.size(), 1);
    EXPECT_TRUE(messenger.shown.at(0).text.startsWith(QStringLiteral("Exported to")));

    const clsINI ini(paths);
    EXPECT_EQ(ini.IniWebPageFolder(), dir(QStringLiteral("web")));
    EXPECT_EQ(ini.IniWebPageWeeks(), 4);
    // Unchecking chkType[1] drops type 2 from the types stored.
    EXPECT_EQ(ini.IniWebPageTypes(), QStringLiteral("1345"));
    EXPECT_EQ(ini.IniAutoSave(), clsINI(paths).IniAutoSave());

    // Next time the window starts from what was used.
    script = [&](frmWebPage &window) {
        EXPECT_EQ(window.spnWeeks->value(), 4);
        EXPECT_FALSE(window.chkType[1]->isChecked());
        // The folder is remembered, and the file name again comes from the planner's name.
        EXPECT_EQ(window.path(), QDir::toNativeSeparators(dir(QStringLiteral("web/team.html"))));
        return false;
    };
    messenger.shown.clear();
    commands->PublishWebPage();
    // Returning false publishes nothing and shows no message.
    EXPECT_TRUE(messenger.shown.isEmpty());
}

TEST_F(PublishWebPage, AFailedWriteSaysWhyAndLeavesThePlannerAlone)
{
    const QString plannerPath = state.currentFilePath;
    const QByteArray before = contentOf(plannerPath);
    script = [&](frmWebPage &window) {
        window.txtPath->setText(plannerPath);   // an export never replaces a planner
        return true;
    };
    commands->PublishWebPage();
    // The planner's bytes must be untouched after the attempt.
    EXPECT_EQ(contentOf(plannerPath), before);
    ASSERT_EQ(messenger.shown.size(), 1);
    EXPECT_TRUE(messenger.shown.at(0).text.contains(QStringLiteral("planner file"))) << messenger.shown.at(0).text.toStdString();

    messenger.shown.clear();
    script = [&](frmWebPage &window) {
        for (QCheckBox *box : window.chkType)
            box->setChecked(false);
        // With no type checked, Publish is disabled.
        EXPECT_FALSE(window.cmdPublish->isEnabled());
        window.chkType[4]->setChecked(true);   // no line is of type 5
        return true;
    };
    commands->PublishWebPage();
    ASSERT_EQ(messenger.shown.size(), 1);
    EXPECT_TRUE(messenger.shown.at(0).text.contains(QStringLiteral("show no line")));
}

} // namespace
} // namespace yw::test
