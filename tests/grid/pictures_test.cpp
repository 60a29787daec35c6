/*
 * Checks the cell pictures four ways: images drawn by RenderPicture are compared pixel by pixel,
 * PictureStore lookups are checked by list, key and index, DrawCell is checked for the base and
 * overlay it gives a grid cell, and a grabbed GridControl is checked for where it places a cell's
 * picture. Every test first makes sure the one shared QApplication exists, because the drawings
 * need its font database and the grid is a widget.
 */
#include "celldrawing.h"
#include "drawcell.h"
#include "gridcontrol.h"
#include "pictures.h"
#include "qtapp.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace yw;

namespace {

// The default 18 × 10 size is the grid-cell picture size that the pixel coordinates in the tests
// below assume.
QImage Render(Picture picture, QSize size = QSize(18, 10))
{
    TestApp();   // the drawings' texts need the font database
    return RenderPicture(picture, size);
}

// Counts pixels that compare equal as QColor, so alpha counts too: a half-transparent pixel of the
// same RGB does not match.
int CountPixels(const QImage &image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

TEST(NoteMark, IsTheCornerTriangleOf36PixelsInItsColour)
{
    const struct { PictureId id; QColor colour; } marks[] = {
        {PictureId::NoteMark, QColor(0x00, 0x00, 0xFF)}, {PictureId::NoteMark2, QColor(0x00, 0x00, 0x80)}};
    for (const auto &mark : marks) {
        const QImage image = Render(Picture{mark.id});
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 18; ++x) {
                // Row y covers x from 10 + y to 17, so row 0 has 8 pixels and row 7 has 1. Rows 8
                // and 9 are empty, and 8 + 7 + … + 1 = 36 gives the count checked below.
                const bool inMark = y < 8 && x >= 10 + y;
                // Every pixel outside the triangle must be fully transparent, so a mark drawn
                // alone paints nothing else.
                EXPECT_EQ(image.pixelColor(x, y), inMark ? mark.colour : QColor(Qt::transparent))
                    << x << "," << y;
            }
        EXPECT_EQ(CountPixels(image, mark.colour), 36);
    }
}

TEST(PictureStore, ListsHoldTheirKeysIndicesAndTags)
{
    const PictureStore store;
    EXPECT_EQ(store.indexOf(PictureList::GridSymbols, QStringLiteral("Mask")), 16);
    EXPECT_EQ(store.indexOf(PictureList::GridMeetings, QStringLiteral("Mask")), 28);
    EXPECT_EQ(store.indexOf(PictureList::GridColours, QStringLiteral("Mask2")), 12);
    EXPECT_EQ(store.indexOf(PictureList::GridMisc, QStringLiteral("Mask")), 5);
    // Meeting keys map to offsets from MeetingA by letter, so "c" gives MeetingA + 2.
    EXPECT_EQ(store.picture(PictureList::GridMeetings, QStringLiteral("c")).base, PictureId::MeetingA + 2);
    EXPECT_EQ(store.picture(PictureList::ToolbarBasic, QStringLiteral("Planner")).base, PictureId::ToolPlanner);
    EXPECT_EQ(store.count(PictureList::ToolbarEdit), 6);
    EXPECT_EQ(store.tag(PictureList::GridColours, 4), QStringLiteral("UseMask2"));
    // An entry without a tag gives a null QString, not an error.
    EXPECT_EQ(store.tag(PictureList::GridColours, 5), QString());
    // Index 17 of GridSymbols and an unknown key both give a null Picture instead of failing.
    EXPECT_TRUE(store.picture(PictureList::GridSymbols, 17).isNull());
    EXPECT_TRUE(store.picture(PictureList::GridSymbols, QStringLiteral("nope")).isNull());
    EXPECT_EQ(store.size(PictureList::Symbols), QSize(20, 20));
}

// DrawCell's pictures: code, note, column, expected base and overlay.
struct DrawCase {
    char code;
    bool note;
    int column;
    PictureId base;
    PictureId overlay;
};

// Base classes are built before members, so WithTestApp creates the QApplication before the
// GridControl member is constructed.
class DrawCellTest : public ::testing::TestWithParam<DrawCase>, private WithTestApp {
protected:
    void SetUp() override
    {
        TestApp();
        grid.setRows(2);
        grid.setCols(10);
        planner.weekCount = 2;
        // Two rows of ten blank codes match the grid's 2 × 10 cells set just above.
        planner.gridDataRows = {QByteArray(10, ' '), QByteArray(10, ' ')};
        // Only meeting 'c' is described, yet the 'z' case still expects MeetingA + 25, so the
        // letter alone picks the picture.
        planner.meetings = {{'c', QStringLiteral("Board")}};
        ResetLabelDescriptions(planner);
    }
    GridControl grid;
    PictureStore store;
    Planner planner;
};

TEST_P(DrawCellTest, ShowsThePictureWithTheRightMark)
{
    const DrawCase &c = GetParam();
    // Conference is set first so a case where DrawCell draws nothing can be told apart: the cell
    // keeps Conference.
    grid.setCellPictureAt(1, c.column, Picture{PictureId::Conference});   // what was there before
    if (c.note)
        planner.notes = {{1, c.column, QStringLiteral("n")}};
    // Besides setting the picture, DrawCell moves the grid's current cell to (1, column), which
    // the next two checks rely on.
    DrawCell(grid, store, planner, c.code, 1, c.column);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), c.column);
    EXPECT_EQ(grid.cellPictureAt(1, c.column), (Picture{c.base, c.overlay}));
}

// Label 3 gets the darker NoteMark2 overlay while label 4 gets NoteMark. A blank cell with a note
// gets a whole blank-note picture with no overlay, plain in column 3 and shaded in column 7.
INSTANTIATE_TEST_SUITE_P(
    Codes, DrawCellTest,
    ::testing::Values(DrawCase{'B', true, 0, PictureId::HolidayApproved, PictureId::NoteMark},
                      DrawCase{'B', false, 0, PictureId::HolidayApproved, PictureId::None},
                      DrawCase{'3', true, 0, PictureId::Label0 + 3, PictureId::NoteMark2},
                      DrawCase{'4', true, 0, PictureId::Label0 + 4, PictureId::NoteMark},
                      DrawCase{'*', true, 0, PictureId::BankHoliday, PictureId::NoteMark},
                      DrawCase{'-', false, 0, PictureId::NotAvailable, PictureId::None},
                      DrawCase{'=', true, 0, PictureId::MeetingOther, PictureId::NoteMark},
                      DrawCase{'z', false, 0, PictureId::MeetingA + 25, PictureId::None},
                      DrawCase{' ', true, 3, PictureId::BlankNote, PictureId::None},
                      DrawCase{' ', true, 7, PictureId::BlankNoteShaded, PictureId::None},
                      DrawCase{' ', false, 7, PictureId::None, PictureId::None},
                      // No picture for these codes: the cell keeps what it showed.
                      DrawCase{'Q', true, 0, PictureId::Conference, PictureId::None},
                      DrawCase{'#', false, 0, PictureId::Conference, PictureId::None}));

TEST(CellPictures, BlankNotePicturesMatchTheWeekShading)
{
    const QImage plain = Render(Picture{PictureId::BlankNote});
    const QImage shaded = Render(Picture{PictureId::BlankNoteShaded});
    EXPECT_EQ(plain.pixelColor(0, 9), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(shaded.pixelColor(0, 9), QColor(0xC0, 0xFF, 0xFF));
    EXPECT_EQ(plain.pixelColor(17, 0), QColor(0x00, 0x00, 0xFF));
    EXPECT_EQ(shaded.pixelColor(17, 0), QColor(0x00, 0x00, 0xFF));
    // (9, 0) lies left of the triangle (row 0 starts at x 10), so it shows the shaded background.
    EXPECT_EQ(shaded.pixelColor(9, 0), QColor(0xC0, 0xFF, 0xFF));
}

TEST(CellPictures, MarkLaidOverASymbolLetsTheSymbolShow)
{
    const QImage bare = Render(Picture{PictureId::HolidayApproved});
    const QImage marked = Render(Picture{PictureId::HolidayApproved, PictureId::NoteMark});
    EXPECT_EQ(marked.pixelColor(17, 0), QColor(0x00, 0x00, 0xFF));
    // (9, 5) is outside the triangle (row 5 starts at x 15), so the overlay must leave it exactly
    // as the bare symbol drew it.
    EXPECT_EQ(marked.pixelColor(9, 5), bare.pixelColor(9, 5));   // the suitcase, untouched
    // Without this, two transparent pixels would pass the equality above.
    EXPECT_NE(bare.pixelColor(9, 5).alpha(), 0);
}

TEST(CellPictures, SpotChecksOfTheDrawings)
{
    const QImage swatch = Render(Picture{PictureId::Label0 + 7});
    EXPECT_EQ(swatch.pixelColor(9, 5), QColor(0x84, 0x42, 0x00));
    EXPECT_EQ(Render(Picture{PictureId::Label0}).pixelColor(0, 0), QColor(0xFF, 0x00, 0x00));

    const QImage holiday = Render(Picture{PictureId::BankHoliday});
    // The sun is checked against ranges, not an exact colour.
    const QColor sun = holiday.pixelColor(4, 3);
    EXPECT_GT(sun.red(), 200);
    EXPECT_GT(sun.green(), 200);
    EXPECT_LT(sun.blue(), 80);
    EXPECT_EQ(holiday.pixelColor(16, 8), QColor(0xD4, 0xD4, 0xD4));

    const QImage absent = Render(Picture{PictureId::NotAvailable});
    EXPECT_NE(absent.pixelColor(0, 0), absent.pixelColor(1, 0));   // chequer

    const QImage letter = Render(Picture{PictureId::MeetingA});
    EXPECT_EQ(letter.pixelColor(0, 0), QColor(0xD4, 0xD4, 0xD4));
    // At least one dark pixel on the middle row shows that the letter glyph was drawn.
    int dark = 0;
    for (int x = 0; x < 18; ++x)
        dark += letter.pixelColor(x, 5).lightness() < 100;
    EXPECT_GT(dark, 0);

    const QImage sick = Render(Picture{PictureId::SickLeave});
    EXPECT_GT(sick.pixelColor(9, 2).green(), 150);
    EXPECT_LT(sick.pixelColor(9, 2).red(), 100);
    EXPECT_EQ(sick.pixelColor(0, 5).alpha(), 0);   // transparent beside the face
}

TEST(CellPictures, EveryPictureDrawsAtEverySize)
{
    TestApp();
    const QSize sizes[] = {QSize(18, 10), QSize(20, 20), QSize(300, 167)};
    // Every id strictly between None and Count is drawn, at the cell size, the symbol-list size
    // and a large size.
    for (int id = int(PictureId::None) + 1; id < int(PictureId::Count); ++id) {
        for (QSize size : sizes) {
            const QImage image = Render(Picture{PictureId(id)}, size);
            ASSERT_EQ(image.size(), size);
            int painted = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    painted += image.pixelColor(x, y).alpha() > 0;
            // More than 2% of the pixels must be painted; with integer division that is over 3
            // pixels at 18 × 10 and over 1002 at 300 × 167.
            EXPECT_GT(painted, size.width() * size.height() / 50) << "picture " << id << " at " << size.width();
        }
    }
}

TEST(CellPictures, GridShowsTheCellPictureCentredInTheCell)
{
    TestApp();
    GridControl grid;
    grid.setScrollBars(GridControl::ScrollBars::None);
    grid.resize(100, 60);
    grid.setRows(3);
    grid.setCols(3);
    // Per the layout below, 180 and 300 come out as 12 and 20 pixels. Cell (1, 1) starts at (20,
    // 12), so row 0 and column 0 must have these sizes too.
    grid.setRowHeight(-1, 180);
    grid.setColWidth(-1, 300);
    grid.setCellPictureAt(1, 1, Picture{PictureId::Label0 + 3, PictureId::NoteMark2});
    // Moves the current cell off (1, 1) before the grab.
    grid.setRow(2);
    const QImage image = grid.grab().toImage();
    // Cell (1, 1) spans x 20..39, y 12..23 with its lines on x 39 and y 23;
    // the 18 × 10 picture sits at (20, 12) inside the 19 × 11 content.
    EXPECT_EQ(image.pixelColor(21, 20), QColor(0x00, 0x00, 0xFF));
    // Picture point (17, 0) lies in the NoteMark2 triangle; (21, 20) above is picture point (1,
    // 8), below the triangle, so it shows the label swatch.
    EXPECT_EQ(image.pixelColor(37, 12), QColor(0x00, 0x00, 0x80));
    // (5, 5) falls in cell (0, 0), which has no picture and stays white.
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
}

} // namespace
