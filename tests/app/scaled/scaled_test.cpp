// The program on a display scaled by 2: cells, toolbar buttons, help
// pictures and the print preview are drawn at the screen's full resolution
// from the vector drawings, never as enlarged bitmaps, and the wall chart
// keeps the cell counts it has at a scale of 1.

#include "../windowfixture.h"

#include "frmprint.h"
#include "gridcontrol.h"
#include "helpviewer.h"
#include "maintoolbars.h"
#include "plannerview.h"

#include <QLabel>
#include <QTimer>
#include <QUrl>

using namespace yw;
using namespace yw::test;

namespace {

// Before the application object: the whole binary runs at a scale of 2.
const bool scaled = [] {
    qputenv("QT_SCALE_FACTOR", "2");
    return true;
}();

// Aligned 2 × 2 blocks of device pixels in `area` that are not one colour.
// A bitmap drawn at a scale of 1 and enlarged has none.
int DetailedBlocks(const QImage &image, const QRect &area)
{
    int detailed = 0;
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const QRgb a = image.pixel(x, y);
            if (image.pixel(x + 1, y) != a || image.pixel(x, y + 1) != a || image.pixel(x + 1, y + 1) != a)
                ++detailed;
        }
    return detailed;
}

// What a 1200 × 700 window shows of a 40-name, 20-week planner at a scale of 1.
constexpr int NAMES_AT_SCALE_ONE = 23;   // under the dates and the row of days
constexpr int WEEKS_AT_SCALE_ONE = 10;

} // namespace

TEST(ScaledDisplay, GridCellPicturesHaveFullDetailAndCellsKeepTheirSize)
{
    App();
    ASSERT_TRUE(scaled);
    GridControl grid;
    grid.setScrollBars(GridControl::ScrollBars::None);
    grid.resize(100, 60);
    grid.setRows(3);
    grid.setCols(3);
    grid.setRowHeight(-1, 180);
    grid.setColWidth(-1, 300);
    grid.setCellPictureAt(1, 1, Picture{PictureId::MeetingA + 12});   // the letter "m"
    grid.show();
    ASSERT_EQ(grid.devicePixelRatioF(), 2.0);
    const QImage image = grid.grab().toImage();
    EXPECT_EQ(image.size(), QSize(200, 120));
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    // Three 20-pixel columns and 12-pixel rows fill the logical 60 × 36, as at a scale of 1.
    EXPECT_TRUE(grid.colIsVisible(2));
    EXPECT_TRUE(grid.rowIsVisible(2));
    // Cell (1, 1): logical x 20..38, y 12..22.
    EXPECT_GT(DetailedBlocks(image, QRect(40, 24, 36, 20)), 6);
}

TEST(ScaledDisplay, HelpPicturesComeAtTheScreensResolution)
{
    App();
    HelpBrowser browser;
    browser.show();
    const QImage image =
        browser.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("picture:tool:Open"))).value<QImage>();
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(image.size(), QSize(40, 40));
    EXPECT_GT(DetailedBlocks(image, image.rect()), 20);
}

class ScaledWindowTest : public WindowTest {};

TEST_F(ScaledWindowTest, ToolbarButtonsAreDrawnFromTheVectorPictures)
{
    writeSettings(QString());
    ASSERT_TRUE(makeWindow().Load(writePlanner(QStringLiteral("team.yrw"))));
    QWidget *docked = nullptr;
    for (QWidget *child : window->findChildren<QWidget *>())
        if (child->metaObject()->className() == QByteArray("Zorv::ToolbarWindow") && !child->isWindow())
            docked = child;
    ASSERT_NE(docked, nullptr) << "the docked toolbar";
    ASSERT_TRUE(docked->isVisible());
    const QImage image = docked->grab().toImage();
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(image.size(), docked->size() * 2);
    // The first button (Exit) sits at the toolbar's left end.
    const int height = qMin(docked->height(), 30);
    EXPECT_GT(DetailedBlocks(image, QRect(0, 0, 2 * height, 2 * height)), 20);
}

TEST_F(ScaledWindowTest, WallChartShowsAsManyNamesAsAtScaleOne)
{
    writeSettings(QString());
    ScriptedWindow &w = makeWindow();
    ASSERT_TRUE(w.Load(writePlanner(QStringLiteral("team.yrw"), 40, 20)));
    w.showNormal();
    w.resize(1200, 700);
    QCoreApplication::processEvents();
    // The same window at a scale of 1 shows NAMES_AT_SCALE_ONE names and
    // WEEKS_AT_SCALE_ONE weeks: sizes are logical at any scale.
    EXPECT_EQ(w.view()->GridSideNamesVisible(), NAMES_AT_SCALE_ONE);
    GridControl *grid = w.view()->Grid;
    int weeks = 0;
    while (grid->colIsVisible(grid->leftCol() + 5 * weeks + 4))
        ++weeks;
    EXPECT_EQ(weeks, WEEKS_AT_SCALE_ONE);
}

TEST_F(ScaledWindowTest, PrintPreviewIsReducedToTheScreensResolution)
{
    writeSettings(QString());
    ASSERT_TRUE(makeWindow().Load(writePlanner(QStringLiteral("team.yrw"))));
    bool checked = false;
    // Polled: the window settles (and may run events) before it waits.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *print = qobject_cast<frmPrint *>(QApplication::activeModalWidget());
        if (!print || !print->isVisible())
            return;
        poll.stop();
        QCoreApplication::processEvents();
        const QLabel *preview = print->picPreview;
        const QPixmap pixmap = preview->pixmap();
        EXPECT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.devicePixelRatio(), 2.0);
        EXPECT_EQ(pixmap.size(), preview->size() * 2);
        checked = true;
        print->reject();
    });
    poll.start(10);
    window->menus().mnuFilePrint->trigger();
    EXPECT_TRUE(checked);
}
