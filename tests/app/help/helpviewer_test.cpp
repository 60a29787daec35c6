// The help viewer and F1: a topic opens at its page's heading, back and
// forward and search work, the viewer is never blocked by a modal window,
// and every window gives F1 its own topic.

#include "windowfixture.h"

#include "frmopenfile.h"
#include "helpviewer.h"
#include "mainmenus.h"
#include "windowhelp.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QUrl>

using namespace yw;
using namespace yw::test;

namespace {

// The contents page in the source tree; the viewer is handed this path together with a topic
// number.
const QString HelpIndexFile = QStringLiteral(YEARWALL_SOURCE_DIR "/resources/help/index.html");

// Counts whether a window is blocked by a modal window, as the window
// system would: Qt tells a window when it becomes blocked or free.
class BlockWatch : public QObject {
public:
    bool blocked = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowBlocked)
            blocked = true;
        else if (event->type() == QEvent::WindowUnblocked)
            blocked = false;
        // Returning false lets every event go on to the window; the filter only watches.
        return false;
    }
};

} // namespace

class HelpViewerTest : public ::testing::Test {
protected:
    void SetUp() override { App(); }
    // Closes the viewer and runs pending events so the help window is gone before the next test
    // starts.
    void TearDown() override { viewer.close(); QCoreApplication::processEvents(); }
    HelpViewer viewer;
};

TEST_F(HelpViewerTest, TopicOpensItsPageWithTheHeadingAtTheTop)
{
    // Topic 40 opens main-window.html, the planner window's page.
    viewer.show(HelpIndexFile, 40);
    HelpWindow *w = viewer.window();
    ASSERT_NE(w, nullptr);
    // A short window so the page is longer than the view and the scroll position can be tested.
    w->resize(500, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->currentPage(), QStringLiteral("main-window.html"));
    EXPECT_EQ(w->browser()->documentTitle(), QStringLiteral("The planner window"));
    const QTextBlock heading = w->browser()->document()->begin();
    EXPECT_EQ(heading.text(), QStringLiteral("The planner window"));
    // The heading's colour comes from the style sheet all help pages share, not from the page
    // itself.
    EXPECT_EQ(heading.begin().fragment().charFormat().foreground().color(), QColor(0x00, 0x00, 0x80))
        << "the pages' shared style sheet";
    QScrollBar *bar = w->browser()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the page should be longer than the view";
    // Scrolled to the end first, so a reset to the top can be seen.
    bar->setValue(bar->maximum());
    // The same topic again, and then another: each starts at its heading.
    viewer.show(HelpIndexFile, 40);
    EXPECT_EQ(bar->value(), 0);
    bar->setValue(bar->maximum());
    viewer.show(HelpIndexFile, 120);
    EXPECT_EQ(w->currentPage(), QStringLiteral("print.html"));
    EXPECT_EQ(bar->value(), 0);
    // Every show reuses the one window rather than opening another.
    EXPECT_EQ(viewer.window(), w) << "one viewer window for every topic";
}

TEST_F(HelpViewerTest, BackForwardAndLinksFollowThePagesShown)
{
    viewer.show(HelpIndexFile, 0);
    HelpWindow *w = viewer.window();
    EXPECT_EQ(w->currentPage(), QStringLiteral("index.html"));
    // A relative source resolves against the help folder, as a link clicked in a page does.
    w->browser()->setSource(QUrl(QStringLiteral("task-share.html")));
    EXPECT_EQ(w->currentPage(), QStringLiteral("task-share.html"));
    EXPECT_TRUE(w->browser()->toPlainText().contains(QStringLiteral("read-only")));
    // Back and forward step through the pages shown, so the history holds the contents and the
    // followed link.
    w->browser()->backward();
    EXPECT_EQ(w->currentPage(), QStringLiteral("index.html"));
    w->browser()->forward();
    EXPECT_EQ(w->currentPage(), QStringLiteral("task-share.html"));
}

TEST_F(HelpViewerTest, SearchListsThePagesAndOpensTheBest)
{
    viewer.show(HelpIndexFile, 0);
    HelpWindow *w = viewer.window();
    w->searchBox()->setText(QStringLiteral("bank holiday"));
    // Return in the search box runs the search, shows the results list and opens the best-ranked
    // page, which matches the first search hit checked in the help pages tests.
    QTest::keyClick(w->searchBox(), Qt::Key_Return);
    EXPECT_TRUE(w->results()->isVisibleTo(w));
    ASSERT_GT(w->results()->count(), 1);
    EXPECT_EQ(w->currentPage(), QStringLiteral("task-holidays.html"));
    // A search with no hits still lists one line, the "(Nothing found)" entry, so the list is
    // never left empty.
    w->search(QStringLiteral("nosuchwordanywhere"));
    ASSERT_EQ(w->results()->count(), 1);
    EXPECT_EQ(w->results()->item(0)->text(), QStringLiteral("(Nothing found)"));
}

TEST_F(HelpViewerTest, MissingHelpSaysSoInsteadOfAnEmptyWindow)
{
    // With no help at that path the window still opens, showing a message rather than an empty
    // page.
    viewer.show(QStringLiteral("/nonexistent/help/index.html"), 60);
    EXPECT_TRUE(viewer.window()->browser()->toPlainText().contains(QStringLiteral("not installed")));
}

TEST_F(HelpViewerTest, PicturesAreDrawnAtTheScreensResolution)
{
    viewer.show(HelpIndexFile, 0);
    HelpBrowser *b = viewer.window()->browser();
    // picture:B is the holiday cell drawing, requested the way the browser asks for an image in a
    // page.
    const QImage image = b->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("picture:B"))).value<QImage>();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.devicePixelRatio(), b->devicePixelRatioF());
    // 36 by 20 is twice the key's 18 by 10, scaled by the screen's ratio, e.g. a ratio of 2 gives
    // a 72 by 40 image.
    EXPECT_EQ(image.size(), (QSizeF(36, 20) * b->devicePixelRatioF()).toSize());
    // An unknown key gives an empty result, not an image.
    EXPECT_TRUE(b->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("picture:nothing"))).isNull());
}

TEST_F(HelpViewerTest, OpenedFromAModalWindowTheHelpIsNotBlocked)
{
    QDialog modal;
    BlockWatch helpWatch;
    bool checked = false;
    // The timer fires inside modal.exec()'s event loop, so the dialog is already modal when the
    // help is opened.
    QTimer::singleShot(0, &modal, [&] {
        viewer.show(HelpIndexFile, 110);
        viewer.window()->installEventFilter(&helpWatch);
        QCoreApplication::processEvents();
        // A plain window opened now is blocked: the watch can see blocking.
        QWidget other;
        BlockWatch otherWatch;
        other.installEventFilter(&otherWatch);
        other.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(otherWatch.blocked);
        EXPECT_FALSE(helpWatch.blocked);
        EXPECT_TRUE(viewer.window()->isVisible());
        // Opened again while the modal window is up, it stays usable.
        viewer.show(HelpIndexFile, 120);
        QCoreApplication::processEvents();
        EXPECT_FALSE(helpWatch.blocked);
        checked = true;
        // Ends exec() so the test goes on; checked proves the timer's body ran before that.
        modal.reject();
    });
    modal.exec();
    EXPECT_TRUE(checked);
}

TEST_F(HelpViewerTest, HelpOpenBeforeAModalWindowIsFreedByF1InIt)
{
    viewer.show(HelpIndexFile, 40);
    BlockWatch watch;
    viewer.window()->installEventFilter(&watch);
    QDialog modal;
    bool blockedFirst = false;
    QTimer::singleShot(0, &modal, [&] {
        // Lets the WindowBlocked event reach the already open help window before its state is
        // read.
        QCoreApplication::processEvents();
        blockedFirst = watch.blocked;
        // Asking for help from inside the modal window frees the window that was blocked.
        viewer.show(HelpIndexFile, 15);
        QCoreApplication::processEvents();
        EXPECT_FALSE(watch.blocked);
        modal.reject();
    });
    modal.exec();
    EXPECT_TRUE(blockedFirst) << "a help window left open is blocked until asked for";
}

// WindowHelp gives any window its topic while active and its F1.
TEST(WindowHelpTest, ActiveWindowSetsTheTopicAndF1OpensIt)
{
    App();
    RunState state;
    QList<int> opened;
    QDialog dialog;
    // The callback records each topic that F1 asks for in place of opening the viewer.
    new WindowHelp(&dialog, 60, state, [&](int topic) { opened << topic; });
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Activating the window makes its topic the current one in the shared state.
    EXPECT_EQ(state.helpContextId, 60);
    // The state is changed by hand before F1 so that the check below shows F1 opens the window's
    // own topic, 60, not the current state value, and puts 60 back into the state.
    state.helpContextId = 40;
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_EQ(opened, QList<int>{60});
    EXPECT_EQ(state.helpContextId, 60);

    QDialog plain;
    // ContextOnly sets the topic while the window is active but leaves F1 alone, so the recorded
    // list stays at one entry.
    new WindowHelp(&plain, 70, state, {}, WindowHelp::ContextOnly);
    plain.show();
    plain.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&plain));
    EXPECT_EQ(state.helpContextId, 70);
    QTest::keyClick(&plain, Qt::Key_F1);
    EXPECT_EQ(opened, QList<int>{60}) << "a window that handles F1 itself gets no second F1";
}

// F1 in the program's windows, end to end through the main window.
class F1Test : public WindowTest {
protected:
    void openPlanner()
    {
        // Starts from empty settings so every F1 test opens the same way.
        writeSettings(QString());
        ASSERT_TRUE(makeWindow().Load(writePlanner(QStringLiteral("team.yrw"))));
    }
    // Presses F1 in the modal window the command opens, then closes it.
    void pressF1In(const std::function<void()> &command)
    {
        // The command below opens a modal window and does not return until it closes, so a timer,
        // polling every 10 ms, waits for that window and works inside it.
        auto *poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, [this, poll] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // Nothing to do until a visible modal dialog is up; the poll keeps running.
            if (!modal || !modal->isVisible())
                return;
            // Stopped and deleted at the first modal window, so F1 is pressed only once.
            poll->deleteLater();
            poll->stop();
            modal->activateWindow();
            QTest::qWaitForWindowActive(modal);
            // Read while the window is active, after activation has set its topic.
            topicWhileOpen = window->state().helpContextId;
            QTest::keyClick(modal, Qt::Key_F1);
            // Rejected one tick later, after F1 has been handled, which lets command() return.
            QTimer::singleShot(0, modal, [modal] { modal->reject(); });
        });
        poll->start(10);
        command();
    }
    int topicWhileOpen = 0;
};

TEST_F(F1Test, OpenFileWindowOpensItsTopic)
{
    openPlanner();
    // Help has not been used until F1 is pressed.
    EXPECT_FALSE(window->state().helpUsed);
    pressF1In([this] { window->FileOpen(); });
    // The open-file window's topic is 110, and F1 opens its page.
    EXPECT_EQ(topicWhileOpen, 110);
    EXPECT_TRUE(window->state().helpUsed);
    ASSERT_NE(window->help().window(), nullptr);
    EXPECT_EQ(window->help().window()->currentPage(), QStringLiteral("open-file.html"));
}

// Windows opened from a menu that have their own topic beyond the numbered ones.
struct MenuWindowCase {
    const char *name;
    // A pointer to a member of MainMenus, so each case names its menu item and the test reaches it
    // through the window's menus.
    QAction *MainMenus::*item;
    int topic;
    const char *page;
};

class F1MenuWindowTest : public F1Test, public ::testing::WithParamInterface<MenuWindowCase> {};

TEST_P(F1MenuWindowTest, OpensItsTopic)
{
    openPlanner();
    // Applies the member pointer to this window's menus and triggers the item, which opens the
    // case's window.
    pressF1In([this] { (window->menus().*GetParam().item)->trigger(); });
    EXPECT_EQ(topicWhileOpen, GetParam().topic);
    EXPECT_TRUE(window->state().helpUsed);
    EXPECT_EQ(window->help().window()->currentPage(), QString::fromLatin1(GetParam().page));
}

INSTANTIATE_TEST_SUITE_P(Windows, F1MenuWindowTest,
                         ::testing::Values(MenuWindowCase{"LeaveTotals", &MainMenus::mnuOptionsLeaveTotals,
                                                          LeaveTotalsHelpTopic, "leave-totals.html"},
                                           MenuWindowCase{"WebPage", &MainMenus::mnuFilePublishWebPage,
                                                          WebPageHelpTopic, "web-page.html"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(F1Test, MainWindowTakesItsTopicBackAndHelpMenuOpensPages)
{
    openPlanner();
    // Set to another window's topic so the main window's activation visibly takes it back to 40.
    window->state().helpContextId = 110;
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(window->state().helpContextId, 40);
    // Each Help menu item opens its own page in the one viewer window.
    window->menus().mnuHelpHowDoI->trigger();
    EXPECT_EQ(window->help().window()->currentPage(), QStringLiteral("how-do-i.html"));
    window->menus().mnuHelpGettingStarted->trigger();
    EXPECT_EQ(window->help().window()->currentPage(), QStringLiteral("getting-started.html"));
    window->menus().mnuHelpContents->trigger();
    EXPECT_EQ(window->help().window()->currentPage(), QStringLiteral("index.html"));
    EXPECT_TRUE(window->state().helpUsed);
}

TEST_F(F1Test, HelpUsedClosesWithTheProgram)
{
    openPlanner();
    window->show();
    window->menus().mnuHelpThisScreen->trigger();
    // QPointer becomes null if the help window is destroyed, so the check below stays valid either
    // way.
    QPointer<HelpWindow> help = window->help().window();
    ASSERT_TRUE(help && help->isVisible());
    EXPECT_EQ(help->currentPage(), QStringLiteral("main-window.html"));
    EXPECT_TRUE(window->close());
    // Runs pending deleteLater calls so a help window deleted with the program is gone before the
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!help || !help->isVisible());
}
