// A range of weeks in one run (strips of the weeks a page, numbered through
// the document), the key of symbols and the day letters.

#include "printfixture.h"

#include <QRegularExpression>

using namespace yw;

namespace {

constexpr QRgb LightGrey = 0xFFE0E0E0;

// 20 weeks from Monday 1 January 2024; 25 lines in Sales at 10 a page.
class Strips : public PrintFixture {
protected:
    Strips()
    {
        planner.weekCount = 20;
        rebuildCalendar();
        addLines(25, QStringLiteral("Sales"), '1');
    }

    QStringList weekHeadings(int page) const
    {
        return target.texts(page).filter(QRegularExpression(QStringLiteral("^\\d+ [A-Z][a-z]{2} 2024$")));
    }
};

TEST_F(Strips, PagesRunThroughEveryStripAndTheLastStripIsShorter)
{
    clsPrint print = makePrint();
    print.PrintFromWeek = 0;
    print.PrintToWeek = 18;   // 19 weeks: four strips of 4, then 3
    print.CalculateTotalPages();
    ASSERT_EQ(print.PrintStrips(), 5);
    ASSERT_EQ(print.PrintTotalPages(), 15);
    ASSERT_EQ(print.PrintPlanner(target, messenger, progress), clsPrint::Result::Printed);
    EXPECT_EQ(target.count(DrawCall::NewPage), 14);
    EXPECT_TRUE(target.texts(7).contains(QStringLiteral("Page  7 of  15")));
    EXPECT_TRUE(target.texts(15).contains(QStringLiteral("Page  15 of  15")));
    // Each strip has the same pages of lines.
    EXPECT_EQ(print.lineAt(7, 1), 0);
    EXPECT_EQ(print.lineAt(9, 5), 24);
    EXPECT_EQ(print.lineAt(9, 6), -1);
    // The first page of each strip shows its weeks; every week appears once.
    QStringList weeks;
    for (int strip = 0; strip < 5; ++strip) {
        const QStringList headings = weekHeadings(3 * strip + 1);
        EXPECT_EQ(headings.size(), strip < 4 ? 4 : 3) << strip;
        EXPECT_EQ(weekHeadings(3 * strip + 3), headings) << strip;
        weeks += headings;
    }
    QStringList expected;
    for (int w = 0; w < 19; ++w)
        expected.append(calendar.weekDates.at(w));
    EXPECT_EQ(weeks, expected);
    // The shorter strip spreads its three weeks over the width: 14 day lines.
    const QList<DrawCall> lines = target.of(DrawCall::Line, 13);
    const auto dayLines = std::count_if(lines.begin(), lines.end(), [](const DrawCall &c) {
        return c.rect.left() == c.rect.right() && c.width == 1;
    });
    EXPECT_EQ(dayLines, 3 * 5 - 3);
    // Progress runs over the whole document.
    EXPECT_EQ(progress.percents.first(), 100 / 15);
    EXPECT_EQ(progress.percents.last(), 100);
}

TEST_F(Strips, WithoutAnEndTheRangeIsOneStripOfTheWeeksAPage)
{
    clsPrint print = makePrint(5);
    print.CalculateTotalPages();
    EXPECT_EQ(print.PrintStrips(), 1);
    EXPECT_EQ(print.PrintTotalPages(), 3);
    ASSERT_EQ(print.PrintPlanner(target, messenger, progress), clsPrint::Result::Printed);
    EXPECT_EQ(weekHeadings(1).first(), calendar.weekDates.at(5));

    clsPrint backwards = makePrint();
    backwards.PrintFromWeek = 6;
    backwards.PrintToWeek = 5;
    backwards.CalculateTotalPages();
    EXPECT_EQ(backwards.PrintTotalPages(), 0);
}

// ---- Key of symbols -----------------------------------------------------------

class SymbolKey : public PrintFixture {
protected:
    SymbolKey()
    {
        addLines(3, QStringLiteral("Sales"), '1');
        planner.colouredLabels[2] = QStringLiteral("Training day");
        planner.meetings.append({'a', QStringLiteral("Board")});
    }

    RecordingTarget print(bool keyOfSymbols, bool graphics, bool colour)
    {
        RecordingTarget page;
        clsPrint job = makePrint();
        job.PrintKeyOfSymbols = keyOfSymbols;
        job.PrintGraphics = graphics;
        job.PrintInColour = colour;
        job.CalculateTotalPages();
        EXPECT_EQ(job.PrintPlanner(page, messenger, progress), clsPrint::Result::Printed);
        return page;
    }

    // What the key draws: below the grid, which holds no cell codes here.
    static QList<DrawCall> keyPictures(const RecordingTarget &page)
    {
        return page.of(DrawCall::Pict);
    }
};

TEST_F(SymbolKey, ListsEveryStandardSymbolAndOnlyTheLabelsInUse)
{
    const RecordingTarget page = print(true, true, true);
    const QStringList texts = page.texts();
    for (const QString &description : SymbolDescriptions())
        EXPECT_TRUE(texts.contains(QStringLiteral(" : ") + description)) << description.toStdString();
    for (const char *text : {" : Bank holiday", " : Not available", " : Training day", " : Board"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(texts.contains(QStringLiteral(" : (Unused)")));
    QList<Picture> pictures;
    for (const DrawCall &call : keyPictures(page))
        pictures.append(call.picture);
    ASSERT_EQ(pictures.size(), 15 + 1 + 1);   // the symbols, the bank holiday, meeting "a"
    for (int n = 0; n < 15; ++n)
        EXPECT_EQ(pictures.at(n), Picture{PictureId::HolidayRequested + n});
    EXPECT_EQ(pictures.at(15), Picture{PictureId::BankHoliday});
}

TEST_F(SymbolKey, InMonochromeThePicturesAreTheGreyOnesAndWithoutGraphicsTheShortTexts)
{
    const RecordingTarget grey = print(true, true, false);
    const QList<DrawCall> pictures = keyPictures(grey);
    ASSERT_GE(pictures.size(), 16);
    for (int n = 0; n < 15; ++n) {
        EXPECT_EQ(pictures.at(n).picture, PrintPicture(n + 1));
        EXPECT_EQ(pictures.at(n).ink, PictureInk::Grey);
    }
    EXPECT_TRUE(grey.texts().contains(QStringLiteral(" 3 : Training day")));

    const RecordingTarget plain = print(true, false, false);
    EXPECT_EQ(plain.count(DrawCall::Pict), 0);
    EXPECT_TRUE(plain.texts().contains(QStringLiteral("Hdy? : Holiday requested")));
    EXPECT_TRUE(plain.texts().contains(QStringLiteral("PPres : Project presentation")));
    EXPECT_TRUE(plain.texts().contains(QStringLiteral("A : Board")));
}

TEST_F(SymbolKey, WithoutTheOptionTheKeyListsTheTenLabelsAndNoSymbol)
{
    const RecordingTarget page = print(false, true, false);
    const QStringList texts = page.texts();
    EXPECT_TRUE(texts.contains(QStringLiteral(" 1 : (Unused)")));
    EXPECT_TRUE(texts.contains(QStringLiteral(" 10 : (Unused)")));
    EXPECT_FALSE(texts.contains(QStringLiteral(" : Holiday requested")));
    EXPECT_EQ(keyPictures(page).size(), 1);   // meeting "a"
}

// ---- Day letters -------------------------------------------------------------------

TEST_F(PrintFixture, DayLettersShowEachDayAndShadeTheBankHolidays)
{
    addLines(3, QStringLiteral("Sales"), '1');
    // Monday 1 January 2024 is a bank holiday on every line.
    for (QByteArray &row : planner.gridDataRows)
        row[0] = '*';
    clsPrint print = makePrint();
    print.PrintDayLetters = true;
    print.PrintGraphics = false;
    print.CalculateTotalPages();
    ASSERT_EQ(print.PrintPlanner(target, messenger, progress), clsPrint::Result::Printed);
    const QList<DrawCall> texts = target.of(DrawCall::Text);
    // The first week heading, then its days: letter and number, at the cell size.
    const auto heading = std::find_if(texts.begin(), texts.end(), [](const DrawCall &c) { return c.text == "1 Jan 2024"; });
    ASSERT_NE(heading, texts.end());
    const qreal headingY = heading->rect.y();
    QStringList days;
    for (const DrawCall &call : texts)
        if (call.rect.y() > headingY && call.rect.y() < headingY + 1200 && call.fontSize == 6)
            days.append(call.text);
    ASSERT_EQ(days.size(), 2 * 20);
    EXPECT_EQ(days.mid(0, 10), (QStringList{"M", "1", "T", "2", "W", "3", "T", "4", "F", "5"}));
    EXPECT_EQ(days.mid(10, 2), (QStringList{"M", "8"}));
    // One shaded day in the heading band: the bank holiday's (its cells are grey boxes too).
    const QList<DrawCall> boxes = target.of(DrawCall::Box);
    const auto inHeadings = std::count_if(boxes.begin(), boxes.end(), [&](const DrawCall &c) {
        return c.colour == LightGrey && c.rect.top() > headingY && c.rect.bottom() < headingY + 1500;
    });
    EXPECT_EQ(inHeadings, 1);
}

} // namespace
