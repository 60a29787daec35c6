// Pixel checks of the rendered toolbar in every style and look.
#include "toolbartesting.h"

#include <QStyle>
#include <QTest>

using namespace Zorv;
using namespace ZorvTest;

namespace {

// Symbolic colours, resolved against the current application palette by colour(), so the cases
// need no fixed RGB values.
enum class Colour { Face, Light, Dark, Black, White };
// DisableAndPress disables the button first and then presses it, to check that a disabled button
// ignores the press.
enum class Action { None, Press, Hover, Disable, DisableAndPress };

struct PixelCase {
    qint32 style;
    Action action;
    QList<std::pair<QPoint, Colour>> pixels;
};

// Classic, clearly different desktop colours for the duration of a test.
class PaintingTest : public ControlTest {
protected:
    // Light is set to an off-white so it cannot be mistaken for the picture's pure white. The
    // destructor puts the saved palette back so that later tests see the original colours.
    PaintingTest() : m_saved(QApplication::palette())
    {
        QPalette palette = m_saved;
        palette.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
        palette.setColor(QPalette::Light, QColor(0xFF, 0xFF, 0xF0));
        palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
        QApplication::setPalette(palette);
    }
    ~PaintingTest() override { QApplication::setPalette(m_saved); }

    QColor colour(Colour c) const
    {
        const QPalette p = QApplication::palette();
        switch (c) {
        case Colour::Face: return p.color(QPalette::Button);
        case Colour::Light: return p.color(QPalette::Light);
        case Colour::Dark: return p.color(QPalette::Dark);
        case Colour::Black: return Qt::black;
        case Colour::White: return Qt::white;
        }
        // Reached only for a value outside the enum.
        return {};
    }

    // The style is set before the button exists, and (10, 10) lies inside the first 25-pixel
    // button. The mouse is pressed but not released, so the grab shows the button held down.
    QImage render(qint32 style, Action action, const QImage &picture = squarePicture())
    {
        let("ToolbarStyle", style);
        call("AddButtonP", {QIcon(QPixmap::fromImage(picture)), QStringLiteral("One")});
        activate({1});
        call("ShowToolbar");
        if (action == Action::Disable || action == Action::DisableAndPress)
            call("ChangeButtonState", {1, -1});
        if (action == Action::Press || action == Action::DisableAndPress)
            QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        if (action == Action::Hover)
            QTest::mouseMove(window(), QPoint(10, 10));
        return window()->grab().toImage();
    }

private:
    QPalette m_saved;
};

class StylePixels : public PaintingTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(StylePixels, MatchTheStyleTable)
{
    const QImage image = render(GetParam().style, GetParam().action);
    for (const auto &[point, expected] : GetParam().pixels)
        EXPECT_EQ(image.pixelColor(point), colour(expected)) << "pixel " << point.x() << "," << point.y();
}

using C = Colour;

// Points are window pixels within the one button. A pressed button draws its picture one pixel
// further down and right, so the black square inside it moves from 7 to 8.
INSTANTIATE_TEST_SUITE_P(
    Looks, StylePixels,
    ::testing::Values(
        // 32-bit look, raised: light top-left, double dark bottom-right, picture at (2, 2).
        PixelCase{1, Action::None,
                  {{{0, 0}, C::Face}, {{24, 24}, C::Face}, {{1, 1}, C::Light}, {{22, 1}, C::Light}, {{23, 1}, C::Dark},
                   {{1, 22}, C::Light}, {{1, 23}, C::Dark}, {{22, 5}, C::Dark}, {{2, 22}, C::Dark}, {{23, 23}, C::Face},
                   {{2, 2}, C::White}, {{7, 7}, C::Black}, {{16, 16}, C::Black}, {{17, 17}, C::White}}},
        // pressed: double dark top-left, light bottom-right, picture at (3, 3).
        PixelCase{1, Action::Press,
                  {{{1, 1}, C::Dark}, {{2, 2}, C::Dark}, {{21, 2}, C::Dark}, {{2, 21}, C::Dark}, {{23, 5}, C::Light},
                   {{5, 23}, C::Light}, {{7, 7}, C::White}, {{8, 8}, C::Black}, {{17, 17}, C::Black}}},
        // disabled: raised frame, embossed picture (light one pixel down-right of dark).
        PixelCase{1, Action::Disable,
                  {{{1, 1}, C::Light}, {{4, 4}, C::Face}, {{7, 7}, C::Dark}, {{16, 16}, C::Dark}, {{17, 17}, C::Light},
                   {{17, 8}, C::Light}, {{18, 18}, C::Face}}},
        // a disabled button is never pressed.
        PixelCase{1, Action::DisableAndPress, {{{1, 1}, C::Light}, {{7, 7}, C::Dark}, {{23, 5}, C::Dark}}},
        // 16-bit look: black-framed 24 x 24 square with a face gap right and bottom.
        PixelCase{0, Action::None,
                  {{{0, 0}, C::Black}, {{23, 10}, C::Black}, {{10, 23}, C::Black}, {{24, 10}, C::Face},
                   {{10, 24}, C::Face}, {{1, 1}, C::Light}, {{21, 1}, C::Light}, {{22, 10}, C::Dark}, {{1, 21}, C::Light},
                   {{1, 22}, C::Dark}, {{7, 7}, C::Black}, {{2, 2}, C::White}}},
        PixelCase{0, Action::Press,
                  {{{0, 0}, C::Black}, {{1, 1}, C::Dark}, {{22, 10}, C::Light}, {{10, 22}, C::Light}, {{7, 7}, C::Black}}},
        PixelCase{0, Action::Disable, {{{1, 1}, C::Light}, {{7, 7}, C::Dark}, {{17, 17}, C::Light}}},
        // flat look: not hovered, the raised lines are drawn in face.
        PixelCase{2, Action::None, {{{1, 1}, C::Face}, {{23, 5}, C::Face}, {{22, 5}, C::Face}, {{7, 7}, C::Black}}},
        PixelCase{2, Action::Hover, {{{1, 1}, C::Light}, {{23, 5}, C::Dark}, {{22, 5}, C::Dark}}},
        PixelCase{2, Action::Press, {{{1, 1}, C::Dark}, {{2, 2}, C::Dark}, {{23, 5}, C::Light}, {{8, 8}, C::Black}}},
        PixelCase{2, Action::Disable, {{{1, 1}, C::Face}, {{7, 7}, C::Dark}, {{17, 17}, C::Light}}}));

TEST_F(PaintingTest, CaptionStyleFramesTheWholeCell)
{
    // In caption style the cell is one pixel less than the title-bar height and fills the whole
    // image, with its frame reaching the very edges. The light top row stops at w − 2 and the last
    // column is dark; pressing swaps them.
    const int t = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int w = t - 1;
    QImage image = render(3, Action::None);
    ASSERT_EQ(image.height(), w);
    EXPECT_EQ(image.pixelColor(0, 0), colour(Colour::Light));
    EXPECT_EQ(image.pixelColor(w - 2, 0), colour(Colour::Light));
    EXPECT_EQ(image.pixelColor(w - 1, 0), colour(Colour::Face));
    EXPECT_EQ(image.pixelColor(w - 1, 5), colour(Colour::Dark));
    EXPECT_EQ(image.pixelColor(5, w - 1), colour(Colour::Dark));
    QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    image = window()->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), colour(Colour::Dark));
    EXPECT_EQ(image.pixelColor(w - 1, 5), colour(Colour::Light));
}

class PictureStretch : public PaintingTest, public ::testing::WithParamInterface<int> {};

TEST_P(PictureStretch, FillsTheImageArea)
{
    // Left half black, right half white, at any size: stretched to 20 x 20.
    const int size = GetParam();
    // The halves split at size / 2. After stretching into the 20-pixel area at (2, 2), the split
    // falls between x 11 and 12 for both the smaller and the larger picture.
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size / 2; ++x)
            picture.setPixelColor(x, y, Qt::black);
    const QImage image = render(1, Action::None, picture);
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(11, 21), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(12, 2), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(21, 21), QColor(Qt::white));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PictureStretch, ::testing::Values(10, 40));

TEST_F(PaintingTest, SeparatorIsFace)
{
    addButtons(2);
    activate({1, 0, 2});
    call("ShowToolbar");
    const QImage image = window()->grab().toImage();
    // The separator fills x 25 to 34 over the full height with face. The second button begins at
    // 35, so its light line is at 36.
    for (const QPoint p : {QPoint(25, 0), QPoint(34, 24), QPoint(30, 12)})
        EXPECT_EQ(image.pixelColor(p), colour(Colour::Face));
    EXPECT_EQ(image.pixelColor(36, 1), colour(Colour::Light));
}

TEST_F(PaintingTest, ShorterToolbarLeavesNoTraceOfRemovedButtons)
{
    // A docked window spans the host, so the area the third copy leaves behind stays inside the
    // window and must be repainted.
    let("ToolbarFixed", true);
    addButtons(1);
    activate({1, 1, 1});
    call("ShowToolbar");
    // Mode 0 removes one copy of button 1, leaving two that end at x 49. The third cell's former
    // pixels must now be face, while the second button's light line at 26 remains.
    ASSERT_TRUE(call("DeactivateButton", {1, 0}).ok());
    const QImage image = window()->grab().toImage();
    for (const QPoint p : {QPoint(51, 1), QPoint(57, 10), QPoint(73, 23)})
        EXPECT_EQ(image.pixelColor(p), colour(Colour::Face)) << "pixel " << p.x() << "," << p.y();
    EXPECT_EQ(image.pixelColor(26, 1), colour(Colour::Light));
}

} // namespace
