// Pages and pictures drawn for real, checked at chosen pixels.

#include "paintertarget.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "printfixture.h"
#include "qtapp.h"

using namespace yw;

namespace {

bool isGrey(QRgb pixel)
{
    // Channels may differ by 1, which lets antialiased greys pass.
    return qAbs(qRed(pixel) - qGreen(pixel)) <= 1 && qAbs(qGreen(pixel) - qBlue(pixel)) <= 1;
}

class GreyArtwork : public ::testing::TestWithParam<int> {};

TEST_P(GreyArtwork, IsDrawnInGreysOnly)
{
    TestApp();
    QImage image(180, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // Draws each picture in grey ink on a white 180 by 100 image.
        PaintPicture(painter, QRectF(0, 0, 180, 100), PrintPicture(GetParam()), PictureInk::Grey);
    }
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ASSERT_TRUE(isGrey(pixel)) << x << "," << y;
            // Counts the pixels that are not white; more than 200 shows the picture was actually
            // drawn.
            inked += pixel != qRgb(255, 255, 255);
        }
    EXPECT_GT(inked, 200);
}

// The range is half-open, so it covers pictures 1 to PrintPictureCount.
INSTANTIATE_TEST_SUITE_P(PrintPictures, GreyArtwork, ::testing::Range(1, PrintPictureCount + 1),
                         [](const auto &info) { return "Picture" + std::to_string(info.param); });

class DrawnPage : public PrintFixture, public WithTestApp {
protected:
    // Prints three Sales lines onto an image and returns it.
    QImage print(bool colour)
    {
        addLines(3, QStringLiteral("Sales"), '1');
        planner.gridDataRows[0] = QByteArray(planner.columnCount(), '0');
        planner.gridDataRows[2] = QByteArray(planner.columnCount(), 'H');
        planner.gridDataRows[4] = QByteArray(planner.columnCount(), '*');
        clsPrint job = makePrint();
        job.PrintInColour = colour;
        job.CalculateTotalPages();
        ImageTarget page(QSizeF(16838, 11906));
        EXPECT_EQ(job.PrintPlanner(page, messenger, progress), clsPrint::Result::Printed);
        return page.image();
    }
};

TEST_F(DrawnPage, ColourPageFillsLabelCellsWithTheLabelColour)
{
    const QImage image = print(true);
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red += image.pixel(x, y) == qRgb(255, 0, 0);
    // 20 morning cells of label "0": several hundred pure red pixels.
    EXPECT_GT(red, 500);
}

TEST_F(DrawnPage, MonochromePageHasNoColour)
{
    const QImage image = print(false);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_TRUE(isGrey(image.pixel(x, y))) << x << "," << y;
            // Pixels with a grey value below 64 count as dark.
            dark += qGray(image.pixel(x, y)) < 64;
        }
    EXPECT_GT(dark, 2000);   // grid lines, texts and the sick faces' outlines
}

TEST_F(DrawnPage, WithoutAPrinterPrintShowsMessage28AndWritesNothing)
{
    addLines(3, QStringLiteral("Sales"), '1');
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter paper(&nowhere);
    // The StandIn mode makes this target act as though no printer exists.
    PagedTarget noPrinter(paper, PagedTarget::StandIn);
    clsPrint job = makePrint();
    job.CalculateTotalPages();
    EXPECT_EQ(job.PrintPlanner(noPrinter, messenger, progress), clsPrint::Result::Failed);
    EXPECT_EQ(messenger.numbers(), QList<int>{28});
    EXPECT_FALSE(noPrinter.finished());
    // Nothing may reach the PDF writer's buffer when printing fails.
    EXPECT_EQ(nowhere.size(), 0);
}

// The text of one page of a PDF file, as poppler's pdftotext reads it.
QString pdfPageText(const QString &pdf, int page)
{
    QProcess process;
    // Passing the same page to -f and -l extracts just that page, and "-" sends the text to
    // standard output.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                 QString::number(page), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(DrawnPage, ANoteThreePagesTallPrintsItsLastLineOnTheLastPage)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    addLines(1, QStringLiteral("Sales"), '1');
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.pdf"));
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    PagedTarget pages(writer);
    // Two and a half pages of text lines, in the printer's own line height.
    pages.setOrientation(PrintTarget::Landscape);
    pages.setFont({QStringLiteral("Arial"), 10, false, false});
    // Measures the real line height of the PDF device at 10 points.
    const qreal line = pages.textHeight(QStringLiteral("X"));
    // The header takes two lines plus 300 units and the margin 100, and the note's three heading
    // lines come off; at 200 units a line this is (32000 - 700 - 100) / 200 - 3 = 153.
    const int perPage = int((32000 - (2 * qRound(line) + 300) - 100) / line) - 3;
    // Two and a half pages, e.g. 153 gives 306 + 76 = 382 lines.
    const int count = 2 * perPage + perPage / 2;
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("line %1").arg(i));
    planner.notes.append({0, 0, lines.join(QStringLiteral("\r\n"))});
    clsPrint job = makePrint();
    ASSERT_EQ(job.PrintAllNotes(pages, messenger, progress), clsPrint::Result::Printed);
    ASSERT_EQ(job.PrintTotalPages(), 3);
    const QString last = pdfPageText(path, 3);
    EXPECT_TRUE(last.contains(QStringLiteral("line %1\n").arg(count))) << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("\u2026 continued"))) << last.toStdString();
    EXPECT_TRUE(last.contains(QStringLiteral("End of notes")));
    // Every line once, in the three pages.
    const QString all = pdfPageText(path, 1) + pdfPageText(path, 2) + last;
    for (int i = 1; i <= count; ++i)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("\\bline %1\\b").arg(i))), 1) << i;
}

} // namespace
