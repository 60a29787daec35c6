// The main window's floating toolbars around its commands: they come back
// after windows that open other windows, and they never keep the program
// from ending.

#include "windowfixture.h"

#include "frmopenfile.h"
#include "maintoolbars.h"

#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace yw;
using namespace yw::test;
using Toolbar = MainToolbars::Toolbar;

namespace {

class FloatingToolbarsTest : public WindowTest {
protected:
    // A window on a planner with names and both floating toolbars shown.
    void openWithBothShown()
    {
        writeSettings(QString());
        ASSERT_TRUE(makeWindow().Load(writePlanner(QStringLiteral("office.yrw"))));
        MainToolbars *toolbars = window->toolbars();
        ASSERT_NE(toolbars, nullptr) << "the toolbar component was not found";
        toolbars->ShowFloatingToolbar(Toolbar::Planner, Toolbar::Edit);
        toolbars->ShowFloatingToolbar(Toolbar::Edit, Toolbar::Planner);
        ASSERT_TRUE(bothShown());
    }

    bool bothShown() const
    {
        MainToolbars *toolbars = window->toolbars();
        return toolbars->isToolbarVisible(Toolbar::Planner) && toolbars->isToolbarVisible(Toolbar::Edit);
    }
};

TEST_F(FloatingToolbarsTest, ComeBackAfterSaveAs)
{
    openWithBothShown();
    chooser.paths << plan(QStringLiteral("copy.yrw"));
    window->FileSaveAs();
    ASSERT_EQ(chooser.requests.size(), 1);
    EXPECT_TRUE(QFile::exists(plan(QStringLiteral("copy.yrw"))));
    EXPECT_TRUE(bothShown());
}

TEST_F(FloatingToolbarsTest, ComeBackAfterFileOpen)
{
    openWithBothShown();
    chooser.paths << writePlanner(QStringLiteral("other.yrw"), 4, 12);
    QTimer::singleShot(0, qApp, [] {
        auto *open = qobject_cast<frmOpenFile *>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        open->cmdBrowse->click();
    });
    window->FileOpen();
    EXPECT_EQ(window->planner().nameCount(), 4);
    EXPECT_TRUE(bothShown());
}

TEST_F(FloatingToolbarsTest, ExitEndsTheProgram)
{
    openWithBothShown();
    QTimer::singleShot(0, qApp, [this] { window->menus().mnuFileExit->trigger(); });
    // Only ends a test that would otherwise hang; gone with the test.
    QTimer hang;
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    hang.start(3000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(window->isVisible());
}

QWidget *FloatingWindow(const QString &title)
{
    for (QWidget *widget : QApplication::allWidgets())
        if (widget->isWindow() && widget->windowTitle() == title)
            return widget;
    return nullptr;
}

// A first start shows the Planner Symbols; whether each floating toolbar is
// shown and where it stands is what the next start finds.
TEST_F(FloatingToolbarsTest, PlannerSymbolsShowAtAFirstStartAndThePlacesAreRemembered)
{
    writeSettings(QString());
    const QString planner = writePlanner(QStringLiteral("office.yrw"));
    ASSERT_TRUE(makeWindow().Load(planner));
    MainToolbars *toolbars = window->toolbars();
    ASSERT_NE(toolbars, nullptr) << "the toolbar component was not found";
    EXPECT_TRUE(toolbars->isToolbarVisible(Toolbar::Planner)) << "shown at a first start";
    EXPECT_FALSE(toolbars->isToolbarVisible(Toolbar::Edit));

    // The user closes the symbols and moves the editing toolbar.
    toolbars->ShowFloatingToolbar(Toolbar::Edit, Toolbar::Planner);
    QWidget *edit = FloatingWindow(QStringLiteral("Editing"));
    ASSERT_NE(edit, nullptr);
    edit->move(120, 90);
    FloatingWindow(QStringLiteral("Planner Symbols"))->hide();
    const QPoint editPlace = toolbars->floatingPosition(Toolbar::Edit);
    window->close();
    window.reset();

    ASSERT_TRUE(makeWindow().Load(planner));
    toolbars = window->toolbars();
    EXPECT_FALSE(toolbars->isToolbarVisible(Toolbar::Planner)) << "closed by the user last time";
    EXPECT_TRUE(toolbars->isToolbarVisible(Toolbar::Edit));
    EXPECT_EQ(toolbars->floatingPosition(Toolbar::Edit), editPlace);
}

TEST_F(FloatingToolbarsTest, APlaceOffEveryScreenFallsBackToTheUsualPlace)
{
    writeSettings(QString());
    clsINI(paths).setIniFloatingToolbar(QStringLiteral("Planner"), {true, true, 900000, 900000});
    ASSERT_TRUE(makeWindow().Load(writePlanner(QStringLiteral("office.yrw"))));
    MainToolbars *toolbars = window->toolbars();
    ASSERT_NE(toolbars, nullptr);
    ASSERT_TRUE(toolbars->isToolbarVisible(Toolbar::Planner));
    const QWidget *symbols = FloatingWindow(QStringLiteral("Planner Symbols"));
    ASSERT_NE(symbols, nullptr);
    EXPECT_TRUE(symbols->screen()->geometry().intersects(symbols->frameGeometry()));
}

} // namespace
