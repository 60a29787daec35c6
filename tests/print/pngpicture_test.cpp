/*
 * Checks that the base64 PNG data URL produced for a picture holds exactly the pixels that
 * RenderPicture draws at the same size and pixel ratio. The URL's prefix is removed, the rest is
 * decoded, and both images are converted to one format before being compared. WithTestApp is mixed
 * in ahead of the gtest base.
 */
#include "pictures.h"
#include "pngpicture.h"
#include "qtapp.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace yw;

namespace {

class PngPictureTest : public WithTestApp, public ::testing::Test {};

// The bitmap a page shows is the grid's drawing at twice the pixels, whole.
TEST_F(PngPictureTest, IsTheDrawingAtTheGivenPixelRatio)
{
    for (const Picture picture : {Picture{PictureId::HolidayApproved}, Picture{PictureId::BankHoliday},
                                  Picture{PictureId::HolidayRequested, PictureId::NoteMark}}) {
        const QByteArray url = PicturePngDataUrl(picture, QSize(18, 10), 2.0);
        const QByteArray prefix = "data:image/png;base64,";
        ASSERT_TRUE(url.startsWith(prefix));
        const QImage image = QImage::fromData(QByteArray::fromBase64(url.mid(prefix.size())), "PNG");
        // 18 by 10 at a pixel ratio of 2.0 gives a 36 by 20 bitmap.
        ASSERT_EQ(image.size(), QSize(36, 20));
        QImage drawn = RenderPicture(picture, QSize(18, 10), 2.0);
        // Sets the drawn image's ratio to 1.0 to match the decoded PNG's.
        drawn.setDevicePixelRatio(1.0);
        // Converting both images to one format keeps a difference in format from failing the
        // comparison.
        EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32));
    }
}

} // namespace
